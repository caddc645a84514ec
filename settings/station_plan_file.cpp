/*
 * Reads and writes the station's plan file as "key = value" lines, and answers which rule,
 * priority and minimum elevation apply to a satellite. ParseStationPlan checks each line and
 * collects bad lines with their number and reason instead of stopping. ParseMask turns the horizon
 * mask into points sorted by azimuth. FormatStationPlan writes the settings back with the same
 * keys, using the shortest number texts that read back equal, so a saved plan parses to the same
 * settings. LoadStationPlan and SaveStationPlan join these to ReadFile and WriteFileSafely.
 */
#include "settings/station_plan_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "orbit/plain_numbers.h"

namespace settings {

namespace {

// A number text longer than this is refused without being read.
constexpr std::size_t kLongestNumber = 32;

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Only values within low..high, both ends included, pass; a text ReadPlainNumber does not take, or
// a value out of range, gives nothing.
std::optional<double> Number(const std::string& text, double low, double high)
{
    if (text.size() > kLongestNumber) return std::nullopt;
    const std::optional<double> value = orbit::ReadPlainNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// Takes whole seconds from 0 to 3600: "60" gives 60, while "60.5" is in range but fails the floor
// test and gives nothing.
std::optional<int> WholeSeconds(const std::string& text)
{
    const std::optional<double> value = Number(text, 0, kLongestWaitSeconds);
    if (!value || std::floor(*value) != *value) return std::nullopt;
    return static_cast<int>(*value);
}

// The fewest digits that read back as the same number.
std::string Shortest(double value)
{
    const orbit::PlainNumbers plain;
    char text[40];
    // Starts at 6 significant digits and adds one until the text reads back as the same value: 0.9
    // stops at "0.9", while a value needing all 17 digits ends the loop with its 17-digit text.
    for (int digits = 6; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (orbit::ReadPlainNumber(text) == value) break;
    }
    return text;
}

bool AllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string WithoutLeadingZeros(const std::string& digits)
{
    // "0033591" gives "33591", and a run of zeros gives "0", so that it still matches another run
    // of zeros.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

SatelliteRule* FindRule(std::vector<SatelliteRule>& rules, const std::string& satellite)
{
    for (SatelliteRule& rule : rules)
        if (rule.Satellite == satellite) return &rule;
    return nullptr;
}

}  // namespace

const SatelliteRule* StationPlanSettings::RuleFor(const std::string& name, const std::string& catalog) const
{
    // The catalogue number is trimmed, but the name is compared exactly as given. Rules are tried
    // in order and the first match of either kind wins: a rule "33591" matches catalogue "033591".
    const std::string number = Trimmed(catalog);
    for (const SatelliteRule& rule : Satellites) {
        if (rule.Satellite == name) return &rule;
        if (AllDigits(rule.Satellite) && AllDigits(number) &&
            WithoutLeadingZeros(rule.Satellite) == WithoutLeadingZeros(number))
            return &rule;
    }
    return nullptr;
}

double StationPlanSettings::PriorityOf(const std::string& name, const std::string& catalog) const
{
    const SatelliteRule* rule = RuleFor(name, catalog);
    // Only the first matching rule is used: if it sets a minimum but no priority, the result is
    // 0.5, even if a later rule for the same satellite by catalogue number gives a priority.
    return rule && rule->Priority ? *rule->Priority : kDefaultPriority;
}

double StationPlanSettings::MinimumOf(const std::string& name, const std::string& catalog) const
{
    const SatelliteRule* rule = RuleFor(name, catalog);
    return rule && rule->Minimum ? *rule->Minimum : DefaultMinimum;
}

void StationPlanSettings::SetPriority(const std::string& satellite, double priority)
{
    if (SatelliteRule* rule = FindRule(Satellites, satellite)) {
        rule->Priority = priority;
        return;
    }
    // Ahead of the file's lines, so that it wins over a line naming the same set otherwise.
    Satellites.insert(Satellites.begin(), SatelliteRule{satellite, priority, std::nullopt});
}

void StationPlanSettings::SetEveryMinimum(double degrees)
{
    DefaultMinimum = degrees;
    // With each rule's own minimum cleared, MinimumOf falls back to DefaultMinimum for every
    // satellite. Priorities stay, and a rule left with neither field writes no line on save.
    for (SatelliteRule& rule : Satellites) rule.Minimum.reset();
}

std::optional<std::vector<MaskPoint>> ParseMask(const std::string& text, std::string& why)
{
    std::vector<MaskPoint> points;
    std::size_t start = 0;
    // A blank text is an empty mask, the bare horizon.
    if (Trimmed(text).empty()) return points;
    while (start <= text.size()) {
        // Each comma ends a point and the end of the text ends the last one; a trailing comma
        // leaves an empty point, which has no colon and fails.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string point = Trimmed(text.substr(start, comma - start));
        start = comma + 1;
        const std::size_t colon = point.find(':');
        if (colon == std::string::npos) {
            why = "the mask point \"" + point + "\" is not azimuth:elevation";
            return std::nullopt;
        }
        const std::optional<double> azimuth = Number(Trimmed(point.substr(0, colon)), 0, 360);
        const std::optional<double> elevation = Number(Trimmed(point.substr(colon + 1)), 0, 90);
        // Number lets 360 through, but 360 is the same azimuth as 0, so it is refused here.
        if (!azimuth || *azimuth >= 360 || !elevation) {
            why = "the mask point \"" + point + "\" needs an azimuth from 0 to below 360 and an elevation from 0 to 90";
            return std::nullopt;
        }
        for (const MaskPoint& p : points)
            if (p.Azimuth == *azimuth) {
                why = "the mask names azimuth " + Shortest(*azimuth) + " twice";
                return std::nullopt;
            }
        // The count is checked before adding, so the 360th point is taken and a 361st fails the
        // whole mask.
        if (points.size() == static_cast<std::size_t>(kMostMaskPoints)) {
            why = "the mask has more than " + std::to_string(kMostMaskPoints) + " points";
            return std::nullopt;
        }
        points.push_back({*azimuth, *elevation});
        if (comma == text.size()) break;
    }
    // Points may come in any order: "90:10, 0:5" ends up as 0:5 then 90:10.
    std::sort(points.begin(), points.end(), [](const MaskPoint& a, const MaskPoint& b) { return a.Azimuth < b.Azimuth; });
    return points;
}

StationPlanRead ParseStationPlan(const std::string& text)
{
    StationPlanRead result;
    StationPlanSettings& plan = result.Plan;
    int number = 0;
    // Blank and comment lines are counted too, so a bad line's number is its line in the file.
    for (const std::string& line : TextLines(text)) {
        ++number;
        const std::string trimmed = Trimmed(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // Records the untrimmed line with its 1-based number; the value it would have set keeps
        // its default or what an earlier line gave.
        const auto bad = [&result, &line, number](const std::string& why) {
            result.BadLines.push_back({number, line, why});
        };
        // The value follows the last "=": a satellite's name may hold one.
        const std::size_t eq = trimmed.rfind('=');
        if (eq == std::string::npos) {
            bad("it is not \"key = value\"");
            continue;
        }
        // For "priority A=B = 0.9" the key is "priority A=B" and the value is "0.9".
        const std::string key = Trimmed(trimmed.substr(0, eq)), value = Trimmed(trimmed.substr(eq + 1));
        if (key == "plan") {
            if (value == "on" || value == "off") plan.On = value == "on";
            else bad("plan is not on or off");
        } else if (key == "minimum") {
            if (const auto v = Number(value, 0, 90)) plan.DefaultMinimum = *v;
            else bad("minimum is not a number of degrees from 0 to 90");
        } else if (key == "aos elevation") {
            if (const auto v = Number(value, 0, 90)) plan.AosElevation = *v;
            else bad("aos elevation is not a number of degrees from 0 to 90");
        } else if (key == "mask") {
            std::string why;
            if (auto mask = ParseMask(value, why)) plan.Mask = std::move(*mask);
            else bad(why);
        } else if (key == "wait" || key == "lead" || key == "lag") {
            int& seconds = key == "wait" ? plan.WaitSeconds : key == "lead" ? plan.LeadSeconds : plan.LagSeconds;
            if (const auto v = WholeSeconds(value)) seconds = *v;
            else bad(key + " is not a whole number of seconds from 0 to " + std::to_string(kLongestWaitSeconds));
        } else if (key.rfind("priority ", 0) == 0 || key.rfind("minimum ", 0) == 0) {
            const bool priority = key[0] == 'p';
            // The name is everything after the key's first space, trimmed: "priority  NOAA 19"
            // names "NOAA 19".
            const std::string satellite = Trimmed(key.substr(key.find(' ')));
            if (HoldsControlCharacter(satellite)) {
                bad("the satellite's name holds a control character");
                continue;
            }
            const std::optional<double> v = priority ? Number(value, 0, 1) : Number(value, 0, 90);
            if (!v) {
                bad(priority ? "the priority is not a number from 0 to 1"
                             : "the minimum is not a number of degrees from 0 to 90");
                continue;
            }
            // A later line for the same name fills or replaces only the field it names. FindRule
            // compares names exactly, so "33591" and "NOAA 19" stay two separate rules.
            SatelliteRule* rule = FindRule(plan.Satellites, satellite);
            if (!rule) {
                // The limit applies only to new satellites; a line for a satellite already named
                // is still taken.
                if (plan.Satellites.size() == static_cast<std::size_t>(kMostSatelliteRules)) {
                    bad("more than " + std::to_string(kMostSatelliteRules) + " satellites are named");
                    continue;
                }
                plan.Satellites.push_back({satellite, std::nullopt, std::nullopt});
                rule = &plan.Satellites.back();
            }
            (priority ? rule->Priority : rule->Minimum) = *v;
        } else {
            bad("the key \"" + key + "\" is not known");
        }
    }
    return result;
}

std::string FormatStationPlan(const StationPlanSettings& plan)
{
    std::string text = "# The station's plan: see \"The station's plan\" in the README\n";
    text += std::string("plan = ") + (plan.On ? "on" : "off") + "\n";
    for (const SatelliteRule& rule : plan.Satellites) {
        // A name that could not be read back as one key is not written.
        if (Trimmed(rule.Satellite) != rule.Satellite || rule.Satellite.empty() ||
            rule.Satellite.find_first_of("\r\n") != std::string::npos)
            continue;
        if (rule.Priority) text += "priority " + rule.Satellite + " = " + Shortest(*rule.Priority) + "\n";
        if (rule.Minimum) text += "minimum " + rule.Satellite + " = " + Shortest(*rule.Minimum) + "\n";
    }
    text += "minimum = " + Shortest(plan.DefaultMinimum) + "\n";
    text += "aos elevation = " + Shortest(plan.AosElevation) + "\n";
    // An empty mask writes "mask =" alone, which ParseMask reads back as an empty list.
    text += "mask =";
    for (std::size_t i = 0; i < plan.Mask.size(); ++i)
        text += (i == 0 ? " " : ", ") + Shortest(plan.Mask[i].Azimuth) + ":" + Shortest(plan.Mask[i].Elevation);
    text += "\nwait = " + std::to_string(plan.WaitSeconds) + "\nlead = " + std::to_string(plan.LeadSeconds) +
            "\nlag = " + std::to_string(plan.LagSeconds) + "\n";
    return text;
}

std::string StationPlanPathBeside(const std::string& settingsPath)
{
    // A bare file name has no folder, so the plan file goes in ".".
    const std::filesystem::path folder = std::filesystem::path(settingsPath).parent_path();
    return JoinPath(folder.empty() ? std::string(".") : folder.string(), kStationPlanFileName);
}

StationPlanRead LoadStationPlan(const std::string& path)
{
    const FileRead read = ReadFile(path);
    // A missing file is neither read nor unreadable: it gives the defaults, with no Problem and no
    // bad lines.
    if (read.State == FileRead::Status::Read) return ParseStationPlan(read.Contents);
    StationPlanRead result;
    if (read.State == FileRead::Status::Unreadable) result.Problem = read.Reason;
    return result;
}

WriteResult SaveStationPlan(const std::string& path, const StationPlanSettings& plan)
{
    return WriteFileSafely(path, FormatStationPlan(plan));
}

}  // namespace settings
