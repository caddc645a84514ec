/*
 * Renders the operator's view as lines of text. ComingPassLines walks view.Plan, looks up each
 * planned candidate in view.Scheduled, and shifts the UT minutes into the lists' time with
 * ShownMinute before HourMinute and DayText split them into a day and a time of day.
 * StationStatusText builds the status strip from a StationStatus snapshot: first the pass part,
 * then the device parts, which appear only while station control runs. CountdownText serves both
 * the pass countdowns and the device retry delays.
 */
#include "listings/operator_view.h"

#include <algorithm>
#include <cstdio>

#include "listings/clock_texts.h"
#include "listings/list_text.h"
#include "listings/predict_lines.h"
#include "listings/schedule.h"
#include "orbit/calendar.h"
#include "orbit/plain_numbers.h"

namespace listings {

namespace {

constexpr const char* kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// A UT minute in the lists' time.
orbit::UtMinute ShownMinute(orbit::UtMinute ut, const orbit::ZoneSettings& zone)
{
    // LocalTimeMode scales the shift: with 0 the minute stays UT, and with 1 an offset of 2 adds
    // 120 minutes.
    return ut + static_cast<orbit::UtMinute>(zone.Offset()) * 60 * zone.LocalTimeMode;
}

std::string HourMinute(orbit::UtMinute shown)
{
    // The double modulo keeps negative minutes within 0..1439: -30 becomes 1410, shown as "23:30".
    const orbit::UtMinute ofDay = ((shown % 1440) + 1440) % 1440;
    return TwoDigits(static_cast<int>(ofDay / 60)) + ":" + TwoDigits(static_cast<int>(ofDay % 60));
}

// "Mon 29 Dec" of a minute in the lists' time.
std::string DayText(orbit::UtMinute shown)
{
    // Floor division, so a minute before day 0 falls on day -1 rather than day 0.
    const orbit::UtMinute day = shown >= 0 ? shown / 1440 : -((-shown + 1439) / 1440);
    const orbit::CalendarDate d = orbit::DateOfDayNumber(static_cast<std::int32_t>(day));
    // Weekday counts from 0 = Sunday, matching the order of kWeekdayNames.
    return std::string(kWeekdayNames[Weekday(d.Year, d.Month, d.Day)]) + " " + TwoDigits(d.Day) + " " +
           MonthName(d.Month);
}

// Trims the blank padding of the zone label so it fits inside a sentence; an all-blank label gives
// an empty text.
std::string Zone(const orbit::ZoneSettings& zone)
{
    std::string text = ZoneText(zone);
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Only pads; a longer text is returned whole and pushes the next column to the right.
std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string DeviceText(const char* caption, const DeviceStatus& device, orbit::UtSecond now)
{
    // The order of the checks sets precedence: off after errors wins over a pending retry, which
    // wins over the plain connection state.
    std::string text = std::string(" \xC2\xB7 ") + caption + ": ";
    if (device.Off) return text + "off after errors";
    // A retry time already passed shows "0:00" because CountdownText clamps negative values.
    if (device.RetryAt) return text + "not connected, retrying in " + CountdownText(*device.RetryAt - now);
    return text + (device.Connected ? "connected" : "not connected");
}

}  // namespace

std::vector<std::string> ComingPassLines(const PlanView& view, bool marked, orbit::UtMinute from,
                                         const orbit::ZoneSettings& zone)
{
    std::vector<std::string> lines;
    const orbit::UtMinute shownFrom = ShownMinute(from, zone);
    lines.push_back("Coming passes, 24 hours from " + DayText(shownFrom) + " " + HourMinute(shownFrom) + " " + Zone(zone));
    // The name column is at least 16 wide and grows to the longest plain name plus one, so at
    // least one blank always separates a name from the Plan column.
    std::size_t nameWidth = 16;
    for (const ScheduledPass& pass : view.Scheduled) nameWidth = std::max(nameWidth, PlainText(pass.Name).size() + 1);
    const std::string columns = "Day         AOS    LOS    Max  ";
    lines.push_back(marked ? columns + Padded("Satellite", nameWidth) + "Plan" : columns + "Satellite");
    // The plan's passes are in order of AOS, then of name.
    for (const planning::PlannedPass& planned : view.Plan) {
        // at() throws std::out_of_range if a planned candidate index lies outside Scheduled.
        const ScheduledPass& pass = view.Scheduled.at(planned.Candidate);
        const orbit::UtMinute aos = ShownMinute(pass.Aos, zone);
        char elevation[16];
        // %2d pads to two characters, so an elevation of 5 shows as " 5°".
        std::snprintf(elevation, sizeof elevation, "%2d\xC2\xB0", pass.MaxElevation);
        std::string line = DayText(aos) + "  " + HourMinute(aos) + "  " + HourMinute(ShownMinute(pass.Los, zone)) + "  " +
                           elevation + "  ";
        if (!marked) {
            lines.push_back(line + PlainText(pass.Name));
            continue;
        }
        line += Padded(PlainText(pass.Name), nameWidth);
        const std::string reason = PlanReason(view, planned);
        // An empty reason from PlanReason marks a pass the plan chose.
        lines.push_back(line + (reason.empty() ? "chosen" : "dropped: " + reason));
    }
    // An empty plan still gives the heading and column lines before this message.
    if (view.Plan.empty()) lines.emplace_back("No pass in the next 24 hours");
    return lines;
}

std::string CountdownText(std::int64_t seconds)
{
    // -5 clamps to "0:00"; 312 gives "5:12"; 3725 gives hours 1, minutes 2, seconds 5, written
    // "1:02:05".
    if (seconds < 0) seconds = 0;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::string ss = TwoDigits(static_cast<int>(seconds % 60));
    // Below an hour, the minutes carry no leading zero.
    if (hours == 0) return std::to_string(minutes) + ":" + ss;
    return std::to_string(hours) + ":" + TwoDigits(static_cast<int>(minutes)) + ":" + ss;
}

std::string StationStatusText(const StationStatus& status, const orbit::ZoneSettings& zone)
{
    std::string text;
    const auto at = [&](orbit::UtSecond when) {
        // The minute shown is the one the second falls in.
        const orbit::UtMinute minute = when >= 0 ? when / 60 : -((-when + 59) / 60);
        return ", at " + HourMinute(ShownMinute(minute, zone)) + " " + Zone(zone);
    };
    if (!status.PassName) {
        text = "No pass in the next 24 hours";
    } else if (status.Now < status.Aos) {
        text = PlainText(*status.PassName) + " AOS in " + CountdownText(status.Aos - status.Now) + at(status.Aos);
    } else {
        text = PlainText(*status.PassName) + " pass in progress, LOS in " + CountdownText(status.Los - status.Now) +
               at(status.Los);
    }
    if (!status.ControlRuns) return text;
    if (status.Rotator.Driven) {
        text += DeviceText("Rotator", status.Rotator, status.Now);
        // The position is added only for a connected rotator that is neither off nor waiting to
        // retry and that has a reading.
        if (!status.Rotator.Off && !status.Rotator.RetryAt && status.Rotator.Connected && status.RotatorPosition) {
            const orbit::PlainNumbers plain;
            char position[64];
            std::snprintf(position, sizeof position, ", az %.1f\xC2\xB0 el %.1f\xC2\xB0", status.RotatorPosition->first,
                          status.RotatorPosition->second);
            text += position;
        }
    }
    // The radio always comes after the rotator, and each is shown only when driven.
    if (status.Rig.Driven) text += DeviceText("Radio", status.Rig, status.Now);
    return text;
}

}  // namespace listings
