#include "orbit/calendar.h"
#include "orbit/numeric.h"
#include "orbit/orbital_model.h"

namespace orbit {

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

void OrbitalModel::PutClockOnCalendar()
{
    clock_.ClockDayNumber = DayNumber(clock_.ClockYear, clock_.ClockMonth, clock_.ClockDay);
    DateFromDayNumber(clock_.ClockDayNumber);
}

void OrbitalModel::FillZoneNames()
{
    zone_.ZoneNames = GenericZoneNames();
}

void OrbitalModel::ResetClock()
{
    SetInstantFromDate(computerClock_.Now());
    clock_.ClockYear = instant_.InstantYear;
    clock_.ClockMonth = instant_.InstantMonth;
    clock_.ClockDay = instant_.InstantDay;
    // Local time just after midnight in a zone one hour ahead of UT shows 00 on the local date;
    // other hours outside 0..23 are kept as they are.
    clock_.ClockHour = instant_.InstantHour == -1 ? std::int16_t{0} : instant_.InstantHour;
    clock_.ClockMinute = instant_.InstantMinute;
    ShowClock();
    clock_.ClockDayNumber = DayNumber(clock_.ClockYear, clock_.ClockMonth, clock_.ClockDay);
}

bool OrbitalModel::AdvanceClockMinute(std::int16_t MinuteTicked)
{
    if (MinuteTicked == 1) return false;
    clock_.ClockMinute = static_cast<std::int16_t>(clock_.ClockMinute + 1);
    CarryClock(clock_, CarryDirection::Forward, MinuteCarry::BySixty);
    PutClockOnCalendar();
    ShowClock();
    return true;
}

void OrbitalModel::ShowClock()
{
    ClockTexts& texts = clockTexts_;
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
        texts.Ep[0] = std::to_string(local.Year);
        texts.Ep[1] = TwoDigits(local.Month);
        texts.Ep[2] = TwoDigits(local.Day);
        texts.Ep[3] = TwoDigits(hour);
    } else {
        texts.Ep[0] = std::to_string(clock_.ClockYear);
        texts.Ep[1] = TwoDigits(clock_.ClockMonth);
        texts.Ep[2] = TwoDigits(clock_.ClockDay);
        texts.Ep[3] = TwoDigits(clock_.ClockHour);
    }
    texts.Ep[4] = TwoDigits(clock_.ClockMinute);

    if (zone_.LocalTimeMode == 1) {
        const std::string name = ZoneName(zone_);
        texts.Label1 = name;
        zone_.ZoneText = ZoneLabel(name);
        texts.Label2 = ClockTimeText(computerClock_.Now());
    } else {
        zone_.ZoneText = "   (UT) ";
    }
}

}  // namespace orbit
