/*
 * Keeps the time-bar clock. Minute and hour overflow is carried up to the day, and the date is put
 * back on the calendar by a round trip through the day count. The clock can also be reset from the
 * computer clock. AdvanceClockMinute runs the carry, the calendar step and ShowClock in that
 * order. ShowClock copies clock_ into shownClock_, shifted by the zone offset when the bar is
 * local, and sets the zone the list headings name.
 */
#include "orbit/calendar.h"
#include "orbit/numeric.h"
#include "orbit/orbital_model.h"

namespace orbit {

// Any direction other than Backward carries upward, and any other than Forward carries downward.
// With BySixty, minute 61 becomes 1 and hour 23 then becomes 0 with the day one on. The day itself
// may leave its month here; the return says only whether the hour wrapped.
bool CarryClock(ClockState& c, CarryDirection direction, MinuteCarry minutes)
{
    const auto add = [](std::int16_t& field, int amount) { field = static_cast<std::int16_t>(field + amount); };
    const bool forward = direction != CarryDirection::Backward;
    const bool backward = direction != CarryDirection::Forward;
    const bool bySixty = minutes == MinuteCarry::BySixty;
    if (forward && c.ClockMinute > 59) {
        if (bySixty) add(c.ClockMinute, -60);
        else c.ClockMinute = 0;
        add(c.ClockHour, 1);
    }
    if (backward && c.ClockMinute < 0) {
        if (bySixty) add(c.ClockMinute, 60);
        else c.ClockMinute = 59;
        add(c.ClockHour, -1);
    }
    bool dayChanged = false;
    if (forward && c.ClockHour > 23) {
        add(c.ClockHour, -24);
        add(c.ClockDay, 1);
        dayChanged = true;
    }
    if (backward && c.ClockHour < 0) {
        add(c.ClockHour, 24);
        add(c.ClockDay, -1);
        dayChanged = true;
    }
    return dayChanged;
}

void PutOnCalendar(ClockState& c)
{
    // The day count absorbs a day 0 or 32 left by CarryClock, and reading it back gives the true
    // date.
    c.ClockDayNumber = DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay);
    const CalendarDate date = DateOfDayNumber(c.ClockDayNumber);
    c.ClockYear = SaturatingInt16(date.Year);
    c.ClockMonth = static_cast<std::int16_t>(date.Month);
    c.ClockDay = static_cast<std::int16_t>(date.Day);
}

void OrbitalModel::PutClockOnCalendar()
{
    PutOnCalendar(clock_);
}

void OrbitalModel::FillZoneNames()
{
    zone_.GenericNames = true;
}

void OrbitalModel::ResetClock()
{
    SetInstantFromDate(Now());
    // The clock holds the computer's UTC.
    const LocalDateTime ut = ReadingOf(computerClock_.Now());
    clock_.ClockYear = SaturatingInt16(ut.Year);
    clock_.ClockMonth = static_cast<std::int16_t>(ut.Month);
    clock_.ClockDay = static_cast<std::int16_t>(ut.Day);
    clock_.ClockHour = static_cast<std::int16_t>(ut.Hour);
    clock_.ClockMinute = static_cast<std::int16_t>(ut.Minute);
    ShowClock();
    clock_.ClockDayNumber = DayNumber(clock_.ClockYear, clock_.ClockMonth, clock_.ClockDay);
}

bool OrbitalModel::AdvanceClockMinute(std::int16_t MinuteTicked)
{
    // 1 is the timer's latch: the clock stays where it is, and false tells the caller there is
    // nothing to redraw.
    if (MinuteTicked == 1) return false;
    clock_.ClockMinute = static_cast<std::int16_t>(clock_.ClockMinute + 1);
    CarryClock(clock_, CarryDirection::Forward, MinuteCarry::BySixty);
    PutClockOnCalendar();
    ShowClock();
    return true;
}

void OrbitalModel::ShowClock()
{
    ShownClock& shown = shownClock_;
    shown.Shown = true;
    if (TimeBarLocal) {
        // The local date is shown as the calendar has it, across month and year ends.
        int hour = clock_.ClockHour + zone_.Offset();
        int dayShift = 0;
        if (hour >= 24) {
            hour -= 24;
            dayShift = 1;
        } else if (hour < 0) {
            hour += 24;
            dayShift = -1;
        }
        const CalendarDate local =
            DateOfDayNumber(DayNumber(clock_.ClockYear, clock_.ClockMonth, clock_.ClockDay) + dayShift);
        shown.Year = local.Year;
        shown.Month = local.Month;
        shown.Day = local.Day;
        shown.Hour = hour;
    } else {
        shown.Year = clock_.ClockYear;
        shown.Month = clock_.ClockMonth;
        shown.Day = clock_.ClockDay;
        shown.Hour = clock_.ClockHour;
    }
    shown.Minute = clock_.ClockMinute;

    // Only mode 1 names the zone and shows the computer time; every other mode clears the heading
    // zone.
    if (zone_.LocalTimeMode == 1) {
        const NamedZone zone{true, zone_.ZoneIndex, zone_.DaylightSaving, zone_.GenericNames};
        shown.ZoneNamed = true;
        shown.LabelZone = zone;
        zone_.HeadingZone = zone;
        shown.ComputerTimeShown = true;
        shown.ComputerTime = Now();
    } else {
        zone_.HeadingZone = NamedZone{};
    }
}

}  // namespace orbit
