#include "listings/keplers.h"

#include <charconv>
#include <cmath>

#include "listings/list_text.h"
#include "orbit/calendar.h"

namespace listings {

namespace {

std::string Degrees(float value, const char* pattern)
{
    return FormatNumber(value, pattern) + kDegree;
}

// " label" padded with blanks so that the value starts at the value column.
std::string WindowLine(const std::string& label, const std::string& value)
{
    std::string line = ' ' + label;
    const int width = kKeplerValueColumn - 1;
    if (CharacterCount(line) < width) line.append(static_cast<std::size_t>(width - CharacterCount(line)), ' ');
    return line + value;
}

// The eccentricity with the digits of the element set: the shortest decimal that reads back as
// the stored number, so no digits of single-precision noise follow; at most nine places.
std::string EccentricityText(float eccentricity)
{
    const std::string rounded = FormatNumber(eccentricity, "0.#########");
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, eccentricity, std::chars_format::fixed);
    if (error != std::errc()) return rounded;
    const std::string shortest(digits, end);
    const std::size_t point = shortest.find('.');
    if (point == std::string::npos || shortest.size() - point - 1 > 9 || shortest[0] == '-') return rounded;
    return shortest;
}

}  // namespace

double SemiMajorAxisKm(double meanMotion)
{
    return std::nearbyint(331.25 * std::pow(1440.0 / meanMotion, 2.0 / 3.0));
}

std::string SemiMajorAxisText(double meanMotion)
{
    // A mean motion of 0 (a blank field) or a damaged one has no orbit to measure: no number.
    const double axis = SemiMajorAxisKm(meanMotion);
    return std::isfinite(axis) ? FormatNumber(axis, "##### km") : std::string(" km");
}

std::vector<KeplerElement> KeplerElements(const orbit::ElementSet& set)
{
    return {
        {"Designation", set.CatalogNumber},
        {"Epoch", FormatNumber(set.Epoch, "####.########")},
        {"Drag", FormatNumber(set.Decay, "0.########")},
        {"Revolutions", FormatNumber(static_cast<double>(set.EpochRevolution), "######")},
        {"Inclination", Degrees(set.Inclination, "####.####")},
        {"R.A.A.N.", Degrees(set.RightAscension, "###.####")},
        {"Eccentricity", EccentricityText(set.Eccentricity)},
        {"Arg of Perigee", Degrees(set.ArgumentOfPerigee, "###.####")},
        {"Mean Anomaly", Degrees(set.MeanAnomaly, "###.####")},
        {"Mean Motion", FormatNumber(set.MeanMotion, "##.########")},
        {"Semi major axis", SemiMajorAxisText(set.MeanMotion)},
    };
}

double ClockDayCount(const orbit::ClockState& clock)
{
    return orbit::DayNumber(clock.ClockYear, clock.ClockMonth, clock.ClockDay) +
           (clock.ClockHour * 60 + clock.ClockMinute) / 1440.0;
}

std::vector<KeplerElement> KeplerEpochElements(const orbit::ElementSet& set, double atDay)
{
    const char* const kEpochLabel = "Epoch (UT)";
    const char* const kAgeLabel = "Age";
    constexpr int kFirstCalendarYear = 1901;
    if (set.EpochYear < kFirstCalendarYear || set.EpochYear > orbit::kLastCalendarYear ||
        !(set.EpochDay >= 1.0 && set.EpochDay < 367.0) || !std::isfinite(atDay))
        return {{kEpochLabel, "unknown"}, {kAgeLabel, "unknown"}};
    // Whole seconds of the epoch from the start of its year; a second that rounds up to the next
    // day carries into it.
    const long long seconds = std::llround((set.EpochDay - 1.0) * 86400.0);
    const auto day = static_cast<std::int32_t>(orbit::DayNumber(set.EpochYear, 1, 1) + seconds / 86400);
    const orbit::CalendarDate date = orbit::DateOfDayNumber(day);
    const long long time = seconds % 86400;
    const std::string epoch = ZeroPad(date.Year, 4) + "-" + ZeroPad(date.Month, 2) + "-" + ZeroPad(date.Day, 2) + " " +
                              ZeroPad(static_cast<int>(time / 3600), 2) + ":" + ZeroPad(static_cast<int>(time / 60 % 60), 2) +
                              ":" + ZeroPad(static_cast<int>(time % 60), 2);
    const double age = atDay - (orbit::DayNumber(set.EpochYear, 1, 1) + set.EpochDay - 1.0);
    // Tenths of a day, rounded: a hair under zero reads 0.0, not -0.0.
    const long long tenths = std::llround(age * 10.0);
    const std::string sign = tenths < 0 ? "-" : "";
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    const std::string days = sign + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) +
                             " days";
    return {{kEpochLabel, epoch}, {kAgeLabel, days}};
}

std::vector<std::string> BuildKeplerLines(const orbit::ElementSet& set, double atDay)
{
    std::vector<std::string> lines(2);
    for (const KeplerElement& element : KeplerElements(set)) lines.push_back(WindowLine(element.Label, element.Value));
    lines.emplace_back();
    lines.push_back(WindowLine("Element set dated", EpochMonthDay(set.EpochDay)));
    for (const KeplerElement& element : KeplerEpochElements(set, atDay))
        lines.push_back(WindowLine(element.Label, element.Value));
    return lines;
}

}  // namespace listings
