#include "display/time_bar.h"

#include <cmath>

#include "orbit/calendar.h"

namespace display {

std::optional<OrbitStep> OrbitStepOf(double meanMotion)
{
    // Halves round away from zero, so 0.5 revolutions a day still make one whole revolution.
    if (!(meanMotion >= 0.5)) return std::nullopt;
    const double whole = std::round(meanMotion);
    const double hours = std::trunc(24.0 / whole);
    const double minutes = std::round((24.0 / meanMotion - hours) * 60.0);
    return OrbitStep{static_cast<int>(hours), static_cast<int>(minutes)};
}

float ClockFraction(const orbit::ClockState& c)
{
    return (static_cast<float>(c.ClockMinute) / 60.0f + static_cast<float>(c.ClockHour)) / 24.0f;
}

bool TimeBar::Step(TimeBarStep what, StepDirection stepDirection)
{
    orbit::OrbitalModel& model = tracker_.model;
    const int direction = static_cast<int>(stepDirection);
    std::optional<OrbitStep> orbitStep;
    if (what == TimeBarStep::Orbit) {
        orbitStep = OrbitStepOf(model.SelectedSet().MeanMotion);
        // Without a whole revolution a day (an empty slot among them) there is no orbit step.
        if (!orbitStep) return true;
    }

    orbit::ClockState& c = model.clockState();
    const orbit::ClockState before = c;
    const auto add = [direction](std::int16_t& field, int amount) {
        field = static_cast<std::int16_t>(field + direction * amount);
    };
    switch (what) {
    case TimeBarStep::Year: add(c.ClockYear, 1); break;
    case TimeBarStep::Month: add(c.ClockMonth, 1); break;
    case TimeBarStep::Day: add(c.ClockDay, 1); break;
    case TimeBarStep::Hour: add(c.ClockHour, 1); break;
    case TimeBarStep::Minute: add(c.ClockMinute, 1); break;
    case TimeBarStep::Orbit:
        add(c.ClockMinute, orbitStep->Minutes);
        add(c.ClockHour, orbitStep->Hours);
        break;
    }

    // One carry each, in the direction of the step only.
    const bool forward = direction > 0;
    orbit::CarryClock(c, forward ? orbit::CarryDirection::Forward : orbit::CarryDirection::Backward,
                      orbit::MinuteCarry::BySixty);
    if (forward && c.ClockMonth > 12) {
        c.ClockMonth = 1;
        add(c.ClockYear, 1);   // one year up
    }
    if (!forward && c.ClockMonth < 1) {
        c.ClockMonth = 12;
        add(c.ClockYear, 1);   // one year down: the step's direction is negative
    }
    // A day 0 or past the month's end goes back on the calendar.
    model.PutClockOnCalendar();
    // The calendar ends with 2099: a step past it leaves the clock where it was.
    if (c.ClockYear > orbit::kLastCalendarYear) {
        c = before;
        return false;
    }
    tracker_.state.MarkMapForRedraw();
    model.ShowClock();
    return true;
}

void TimeBar::SwitchZone()
{
    orbit::OrbitalModel& model = tracker_.model;
    model.TimeBarLocal = !model.TimeBarLocal;
}

bool TimeBar::SetRunMode(int index)
{
    if (index < kFastBackward || index > kFastForward) return false;
    DisplayState& state = tracker_.state;
    state.RunButton = static_cast<std::int16_t>(index);
    state.RunMode = static_cast<std::int16_t>(index);
    if (index == kRealTime) state.MarkMapForRedraw();
    return true;
}

void TimeBar::Reset()
{
    tracker_.model.ResetClock();
    tracker_.state.MarkMapForRedraw();
    SetRunMode(kRealTime);
}

bool TimeBar::SearchAos(AosSearch which)
{
    const bool forward = which == AosSearch::Next;
    orbit::OrbitalModel& model = tracker_.model;
    DisplayState& state = tracker_.state;
    int previous = model.satelliteState().Elevation;
    const double lastElevation = state.LastElevation;
    state.MarkMapForRedraw();
    state.LastElevation = -99;

    // The search steps copies of the clock, the instant and the place; the model takes them only
    // when a rise is found.
    AosSearchPlace place{model.clockState(), model.computeInstant(), model.satelliteState()};
    for (int step = 0; step < kAosSearchMinutes; ++step) {
        // Going back, a rise is a minute above the horizon after one that is not; the search
        // lands on it, the minute Next A.O.S. and the lists give, and never on the starting minute.
        const int later = previous;
        const bool stepFound = AosSearchStep(place, forward, previous);
        const bool riseBehind = !forward && step > 0 && later > 0 && previous <= 0;
        if (riseBehind) AosSearchStep(place, true, previous);
        if (forward ? stepFound : riseBehind) {
            model.clockState() = place.Clock;
            model.computeInstant() = place.Instant;
            model.satelliteState() = place.State;
            state.Shown.ShownLongitude = place.State.SubLongitude;
            state.Shown.ShownLatitude = place.State.SubLatitude;
            return true;
        }
    }
    // No rise within the bound: the pass alerts do not take the return for a rise either.
    state.LastElevation = lastElevation;
    return false;
}

bool TimeBar::AosSearchStep(AosSearchPlace& place, bool forward, int& previousElevation) const
{
    const orbit::OrbitalModel& model = tracker_.model;
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    orbit::ClockState& c = place.Clock;
    c.ClockMinute = static_cast<std::int16_t>(c.ClockMinute + (forward ? 1 : -1));
    place.Instant.InstantFraction = ClockFraction(c);
    orbit::PropagateState(model.currentSatellite(), place.Instant, model.constants(), place.State);
    // The look angles, as everywhere, only while the selection is a loaded set.
    if (model.HasSelectedSet()) orbit::ComputeLookAngles(model.station(), place.State);
    const int elevation = place.State.Elevation;
    const bool found = sign(elevation) != sign(previousElevation) && (forward ? elevation > 0 : elevation < 0);
    previousElevation = elevation;

    if (orbit::CarryClock(c, forward ? orbit::CarryDirection::Forward : orbit::CarryDirection::Backward,
                          orbit::MinuteCarry::BySixty)) {
        place.Instant.InstantDayNumber = orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay);
        // The date goes back on the calendar at once (the instant is the same), as in the tick.
        orbit::PutOnCalendar(c);
    }
    return found;
}

void TimeBar::AfterTick()
{
    orbit::OrbitalModel& model = tracker_.model;
    orbit::ClockState& c = model.clockState();
    static constexpr int kRunModeMinutes[] = {-5, -1, 0, 1, 5};
    const int mode = tracker_.state.RunMode;
    if (mode >= kFastBackward && mode <= kFastForward)
        c.ClockMinute = static_cast<std::int16_t>(c.ClockMinute + kRunModeMinutes[mode]);
    // Past a month's end the date is put back on the calendar at once, so the time bar never
    // shows a day 32 or a day 0.
    if (orbit::CarryClock(c, orbit::CarryDirection::Both, orbit::MinuteCarry::ToEdge)) model.PutClockOnCalendar();
    model.ShowClock();
}

bool TimeBar::HoldAtCalendarEnd()
{
    orbit::OrbitalModel& model = tracker_.model;
    orbit::ClockState& c = model.clockState();
    if (c.ClockYear <= orbit::kLastCalendarYear) return false;
    c.ClockYear = orbit::kLastCalendarYear;
    c.ClockMonth = 12;
    c.ClockDay = 31;
    c.ClockHour = 23;
    c.ClockMinute = 59;
    model.PutClockOnCalendar();
    model.computeInstant().InstantDayNumber = c.ClockDayNumber;
    model.ShowClock();
    tracker_.state.MarkMapForRedraw();
    if (tracker_.state.RunMode == kRealTime) return false;
    SetRunMode(kRealTime);
    return true;
}

}  // namespace display
