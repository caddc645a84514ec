/*
 * Builds the station-control texts: tab-separated "state" and "track" lines stamped with an
 * ISO-8601 UTC second, the tracking panel's range-rate and Doppler-shifted downlink strings,
 * device failure, retry and recovery messages, status-line joining, and notices about the
 * downlinks file. Names, endpoints, commands and reasons go through PlainText before they are
 * joined. Device and event words and the AOS text are inserted as the caller gives them. Each
 * function builds its text from its arguments alone, so none depends on another having been called
 * first.
 */
#include "listings/station_control_lines.h"

#include <cmath>
#include <cstdio>

#include "listings/predict_lines.h"
#include "orbit/calendar.h"
#include "settings/station_control_files.h"
#include "orbit/plain_numbers.h"

namespace listings {

namespace {

// Zero-pads to at least two digits: 7 gives "07". A wider value is not cut, so 123 gives "123".
std::string TwoDigit(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::string StateLineWithDownlink(const std::string& name, const orbit::SatelliteState& s, std::int64_t downlinkHz)
{
    // The heard frequency comes from DopplerFrequency with the state's range rate and is rounded
    // to the nearest whole Hz by llround before it is printed beside the nominal frequency.
    const double heard = orbit::DopplerFrequency(static_cast<double>(downlinkHz), s.RangeRate);
    return StateLine(name, s) + "\t" + std::to_string(downlinkHz) + "\t" + std::to_string(std::llround(heard));
}

std::string IsoSecondTime(orbit::UtSecond when)
{
    // Floor division, because C++ integer division truncates toward zero. For when = -1, day =
    // -((1 + 86399) / 86400) = -1 and second = -1 + 86400 = 86399, which prints 23:59:59 of the
    // previous day. Plain when / 86400 would give day 0 and second -1. For when = 90061, day = 1
    // and second = 3661, which prints 01:01:01.
    const orbit::UtSecond day = when >= 0 ? when / 86400 : -((-when + 86399) / 86400);
    const auto second = static_cast<int>(when - day * 86400);
    const orbit::CalendarDate d = orbit::DateOfDayNumber(static_cast<std::int32_t>(day));
    return std::to_string(d.Year) + "-" + TwoDigit(d.Month) + "-" + TwoDigit(d.Day) + "T" + TwoDigit(second / 3600) +
           ":" + TwoDigit(second / 60 % 60) + ":" + TwoDigit(second % 60) + "Z";
}

std::string TrackCommandLine(orbit::UtSecond when, const std::string& device, const std::string& command)
{
    // The device word is inserted as given, and only the command text goes through PlainText.
    return IsoSecondTime(when) + "\t" + device + "\t" + PlainText(command);
}

std::string TrackEventLine(orbit::UtSecond when, const std::string& event, const std::string& name)
{
    return IsoSecondTime(when) + "\t" + event + "\t" + PlainText(name);
}

std::string RangeRateText(double rangeRate)
{
    // A non-finite range rate gives an empty text, so the panel shows nothing rather than "nan
    // km/s".
    if (!std::isfinite(rangeRate)) return "";
    char text[48];
    const orbit::PlainNumbers plain;
    std::snprintf(text, sizeof text, "%.3f km/s", rangeRate);
    return text;
}

std::string DownlinkText(std::int64_t downlinkHz, double rangeRate, bool retired)
{
    // The text is empty when no frequency is known (zero or negative Hz) or when the range rate is
    // not finite.
    if (downlinkHz <= 0 || !std::isfinite(rangeRate)) return "";
    char text[48];
    const orbit::PlainNumbers plain;
    // The shifted frequency in Hz is divided by 1e6 and printed with four decimals: 137102300 Hz
    // prints as "137.1023 MHz".
    std::snprintf(text, sizeof text, "%.4f MHz",
                  orbit::DopplerFrequency(static_cast<double>(downlinkHz), rangeRate) / 1e6);
    return std::string(text) + (retired ? " (retired)" : "");
}

std::string DeviceCaption(bool rotator)
{
    return rotator ? "Rotator" : "Radio";
}

std::string DeviceProblemText(const std::string& device, const std::string& endpoint, const std::string& reason)
{
    return device + " at " + PlainText(endpoint) + ": " + PlainText(reason);
}

std::string CommandFailedText(const std::string& device, const std::string& endpoint, const std::string& command,
                              const std::string& reason)
{
    return device + " at " + PlainText(endpoint) + ", " + PlainText(command) + ": " + PlainText(reason);
}

std::string DeviceRetryText(const std::string& device, const std::string& endpoint, const std::string& reason,
                            long long secondsLeft)
{
    // A positive secondsLeft gives "in 20 s" for 20. Zero or less gives "at the next update",
    // because the wait is already over.
    return DeviceProblemText(device, endpoint, reason) + "; trying again " +
           (secondsLeft > 0 ? "in " + std::to_string(secondsLeft) + " s" : std::string("at the next update"));
}

std::string DeviceBackText(const std::string& device, const std::string& endpoint)
{
    return device + " at " + PlainText(endpoint) + " answers again";
}

std::string DeviceOffText(bool rotator)
{
    // The count "five" is fixed in the text and is not taken from any argument.
    return DeviceCaption(rotator) + " control is off after five failed " + (rotator ? "read-backs" : "tunings") +
           " in a row";
}

std::string PointingLateText(long long seconds)
{
    return "The pointing was " + std::to_string(seconds) + " s late and skipped to the present";
}

std::string StatusLine(const std::vector<std::string>& parts)
{
    std::string line;
    for (const std::string& part : parts) {
        // Empty parts are skipped so that no doubled ". " separators appear. {"A", "", "B"} gives
        // "A. B", and all-empty parts give "".
        if (part.empty()) continue;
        if (!line.empty()) line += ". ";
        line += part;
    }
    return line;
}

std::string FollowingText(const std::string& name)
{
    return "Station control follows " + PlainText(name);
}

std::string NextPassWaitText(const std::string& name, const std::string& aos)
{
    // The AOS is used exactly as passed, already formatted by the caller, and is not passed
    // through PlainText.
    return "Station control: next pass of " + PlainText(name) + " at " + aos;
}

std::string WaitingForRealTimeText()
{
    return "Station control waits until the time bar follows the computer clock";
}

std::string NoPassText(const std::string& name)
{
    return "No pass of " + PlainText(name) + " in the next two days";
}

std::string DownlinksUnreadableText(const std::string& reason)
{
    return std::string("Cannot read ") + settings::kDownlinksFileName + ": " + PlainText(reason) +
           "; the default frequencies are used";
}

std::vector<std::string> BadDownlinkLinesTexts(const std::vector<settings::BadDownlinkLine>& lines)
{
    // At most three bad lines get their own text. Each quoted line is cut to 60 characters plus
    // "...", and the line is cut before PlainText runs.
    constexpr std::size_t kShown = 3;
    constexpr std::size_t kLongestQuoted = 60;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
        const settings::BadDownlinkLine& bad = lines[i];
        const std::string quoted = bad.Text.size() > kLongestQuoted ? bad.Text.substr(0, kLongestQuoted) + "..." : bad.Text;
        std::string text = std::string(settings::kDownlinksFileName) + ", line " + std::to_string(bad.Number) +
                           ", is not a frequency in Hz, a blank and a name: \"" + PlainText(quoted) + "\"";
        // The built-in note is added only when the parser recorded a satellite whose built-in
        // frequency was kept.
        if (!bad.BuiltInKeptFor.empty()) text += "; " + PlainText(bad.BuiltInKeptFor) + " keeps its built-in frequency";
        texts.push_back(std::move(text));
    }
    // Lines beyond the first three are counted in one summary text. Five bad lines give three
    // texts and then "2 more lines are ... were skipped". Four bad lines give "1 more line is ...
    // was skipped".
    if (lines.size() > kShown) {
        const std::size_t more = lines.size() - kShown;
        texts.push_back(std::string(settings::kDownlinksFileName) + ": " + std::to_string(more) + " more " +
                        (more == 1 ? "line is" : "lines are") + " not a frequency and a name and " +
                        (more == 1 ? "was" : "were") + " skipped");
    }
    return texts;
}

std::string NoDownlinkText(const std::string& name)
{
    return "No downlink frequency is known for " + PlainText(name) + " (" + settings::kDownlinksFileName + ")";
}

}  // namespace listings
