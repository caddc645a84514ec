#pragma once
// Time zones and the time-bar clock's state.
#include <array>
#include <cstdint>
#include <string_view>

#include "orbit/clock.h"

namespace orbit {

// A zone as a text names it (listings::ZoneName): a named zone ("BST"), or one called by its
// offset ("UT+02") once FillZoneNames has run.
struct NamedZone {
    bool Local = false;                 // local time: the zone is named; otherwise UT
    std::int16_t ZoneIndex = 11;
    std::int16_t DaylightSaving = 0;
    bool GenericNames = false;          // FillZoneNames had run
};

struct ZoneSettings {
    std::int16_t ZoneIndex = 11;       // 0..23; standard offset from UT is ZoneIndex - 11 hours
    std::int16_t DaylightSaving = 0;   // 1 = one hour added to the zone offset
    std::int16_t LocalTimeMode = 0;    // lists and tables: 0 = UT, 1 = local time
    bool GenericNames = false;         // FillZoneNames ran: zones without a name go by their offset
    NamedZone HeadingZone;             // the zone of the list headings, as the clock last showed it

    // Hours the display time is ahead of UT when local time is shown.
    int Offset() const { return ZoneIndex - 11 + DaylightSaving; }
    // Hours added to a display hour to give the UT hour of the scans.
    int DisplayToUt() const { return (11 - ZoneIndex - DaylightSaving) * LocalTimeMode; }
};

// The time-bar clock, in UT.
struct ClockState {
    std::int16_t ClockYear{}, ClockMonth{}, ClockDay{}, ClockHour{}, ClockMinute{};
    std::int32_t ClockDayNumber{};
};

// Which ends of the hour and the day a carry looks at: the direction of a step, or both.
enum class CarryDirection { Forward, Backward, Both };
// How a minute outside 0..59 comes back into the hour: by 60 minutes (10:62 becomes 11:02), or
// to the hour's edge (10:62 becomes 11:00 and 10:-3 becomes 9:59, as the running time bar does).
enum class MinuteCarry { BySixty, ToEdge };
// Carries the minute into the hour and the hour into the day, once each, at the ends the
// direction names. The date is left as it is (a day 32 or a day 0 may result); true when the
// day changed.
bool CarryClock(ClockState& clock, CarryDirection direction, MinuteCarry minutes);

// What the time bar and the computer-clock frame show, as ShowClock last set it; listings
// makes the texts (listings::ClockTextsOf).
struct ShownClock {
    bool Shown = false;               // ShowClock has run
    int Year{}, Month{}, Day{}, Hour{}, Minute{};   // the five fields, in UT or local time
    bool ZoneNamed = false;           // a show in local time named the zone
    NamedZone LabelZone;              // the zone it named
    bool ComputerTimeShown = false;   // a show in local time showed the computer's time
    LocalDateTime ComputerTime;
};

// ClockDayNumber from the clock's date, and the date back on the calendar (day 32 becomes the
// first of the next month, day 0 the last of the month before).
void PutOnCalendar(ClockState& clock);

// Zone number 0..23 of a station longitude given as its settings text.
int ZoneFromLongitude(std::string_view longitudeText);
// Days in a month as the time bar counts them: every fourth year is a leap year, and a month
// number outside 1..12 counts like February.
int MonthLength(int year, int month);

}  // namespace orbit
