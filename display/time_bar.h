#pragma once
// The time bar: steps of the clock by year, month, day, hour, minute or one orbit, the zone it
// shows, the run modes, the reset to the computer clock and the search for the selected
// satellite's next or previous rise (AOS).
#include <optional>

#include "display/tracker.h"

namespace display {

// The AOS search gives up after two days of minute steps.
inline constexpr int kAosSearchMinutes = 2 * 24 * 60;

// One orbit of the time bar's orbit step: whole hours and minutes (the minutes may be negative).
struct OrbitStep {
    int Hours{};
    int Minutes{};
};
// The orbit step for a mean motion in revolutions per day; none below 0.5, where the whole
// revolutions per day would be 0.
std::optional<OrbitStep> OrbitStepOf(double meanMotion);

// The time-bar instant as a day fraction, computed and kept in single precision.
float ClockFraction(const orbit::ClockState& clock);

// What one step of the time bar moves; the values are the indices of its spin buttons.
enum class TimeBarStep { Year = 0, Month = 1, Day = 2, Hour = 3, Minute = 4, Orbit = 5 };
enum class StepDirection { Down = -1, Up = 1 };
// Which rise the AOS search looks for; the values are the indices of its buttons.
enum class AosSearch { Previous = 0, Next = 1 };

class TimeBar {
public:
    explicit TimeBar(Tracker& tracker) : tracker_(tracker) {}

    // One step of year, month, day, hour, minute or one orbit, up or down.
    // False when the step would pass the end of 2099, where the calendar ends; the clock stays.
    [[nodiscard]] bool Step(TimeBarStep what, StepDirection direction);
    // The zone label: UT/GMT and LOCAL in turn. The clock stays in UT.
    void SwitchZone();
    // Run modes 0..4; false for any other index (nothing changes).
    bool SetRunMode(int index);
    // Back to the computer clock, in real time.
    void Reset();
    // Steps minute by minute to the selected satellite's next (forward) or previous rise, at most
    // two days. True when found; otherwise the clock, the instant, the satellite state and the
    // last elevation are as they were.
    bool SearchAos(AosSearch which);
    // The clock after a tick's redraw: the run mode's minutes, a minute past either end of the
    // hour carried as one minute (10:62 becomes 11:00), the date put back on the calendar.
    void AfterTick();
    // The calendar ends with 2099: a clock that ran past it (a run mode, or real time from a set
    // date) is held at its last minute and a run stops. True when a run was stopped, to be told.
    bool HoldAtCalendarEnd();

private:
    // Where the AOS search stands: the time-bar clock, the instant and the satellite's place.
    struct AosSearchPlace {
        orbit::ClockState Clock;
        orbit::ComputeInstant Instant;
        orbit::SatelliteState State;
    };
    // Steps the search one minute; returns whether that minute is the AOS.
    bool AosSearchStep(AosSearchPlace& place, bool forward, int& previousElevation) const;

    Tracker& tracker_;
};

}  // namespace display
