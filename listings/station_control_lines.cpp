#include "listings/station_control_lines.h"

#include <cmath>
#include <cstdio>

#include "listings/predict_lines.h"
#include "orbit/calendar.h"
#include "settings/station_control_files.h"
#include "orbit/plain_numbers.h"

namespace listings {

namespace {

std::string TwoDigit(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::string StateLineWithDownlink(const std::string& name, const orbit::SatelliteState& s, std::int64_t downlinkHz)
{
    const double heard = orbit::DopplerFrequency(static_cast<double>(downlinkHz), s.RangeRate);
    return StateLine(name, s) + "\t" + std::to_string(downlinkHz) + "\t" + std::to_string(std::llround(heard));
}

std::string IsoSecondTime(orbit::UtSecond when)
{
    const orbit::UtSecond day = when >= 0 ? when / 86400 : -((-when + 86399) / 86400);
    const auto second = static_cast<int>(when - day * 86400);
    const orbit::CalendarDate d = orbit::DateOfDayNumber(static_cast<std::int32_t>(day));
    return std::to_string(d.Year) + "-" + TwoDigit(d.Month) + "-" + TwoDigit(d.Day) + "T" + TwoDigit(second / 3600) +
           ":" + TwoDigit(second / 60 % 60) + ":" + TwoDigit(second % 60) + "Z";
}

std::string TrackCommandLine(orbit::UtSecond when, const std::string& device, const std::string& command)
{
    return IsoSecondTime(when) + "\t" + device + "\t" + Shown(command);
}

std::string TrackEventLine(orbit::UtSecond when, const std::string& event, const std::string& name)
{
    return IsoSecondTime(when) + "\t" + event + "\t" + Shown(name);
}

std::string RangeRateText(double rangeRate)
{
    if (!std::isfinite(rangeRate)) return "";
    char text[48];
    const orbit::PlainNumbers plain;
    std::snprintf(text, sizeof text, "%.3f km/s", rangeRate);
    return text;
}

std::string DownlinkText(std::int64_t downlinkHz, double rangeRate)
{
    if (downlinkHz <= 0 || !std::isfinite(rangeRate)) return "";
    char text[48];
    const orbit::PlainNumbers plain;
    std::snprintf(text, sizeof text, "%.4f MHz",
                  orbit::DopplerFrequency(static_cast<double>(downlinkHz), rangeRate) / 1e6);
    return text;
}

std::string DeviceProblemText(const std::string& device, const std::string& endpoint, const std::string& reason)
{
    return device + " at " + Shown(endpoint) + ": " + Shown(reason);
}

std::string DeviceOffText(const std::string& device)
{
    return device + " control is off after five errors in a row";
}

std::string FollowingText(const std::string& name)
{
    return "Station control follows " + Shown(name);
}

std::string NextPassWaitText(const std::string& name, const std::string& aos)
{
    return "Station control: next pass of " + Shown(name) + " at " + aos;
}

std::string WaitingForRealTimeText()
{
    return "Station control waits until the time bar follows the computer clock";
}

std::string NoPassText(const std::string& name)
{
    return "No pass of " + Shown(name) + " in the next two days";
}

std::string DownlinksUnreadableText(const std::string& reason)
{
    return std::string("Cannot read ") + settings::kDownlinksFileName + ": " + Shown(reason) +
           "; the default frequencies are used";
}

std::string NoDownlinkText(const std::string& name)
{
    return "No downlink frequency is known for " + Shown(name) + " (" + settings::kDownlinksFileName + ")";
}

}  // namespace listings
