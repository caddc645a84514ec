/*
 * Reads and writes two small text files: a table of downlink frequencies in Hz keyed by satellite
 * name, and the station control settings as key=value lines. DownlinkTable keeps its pairs in
 * order; ParseDownlinks fills a table from "<hz> <name>" lines and collects the bad ones, and
 * LoadDownlinks falls back to the built-in table when the file cannot be read. ParseStationControl
 * starts from the defaults of StationControlSettings and takes only values that pass their checks.
 * Each Format function writes the text that its parser reads back, and each Save sends that text
 * through WriteFileSafely.
 */
#include "settings/station_control_files.h"
#include "orbit/plain_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace settings {

namespace {

// A frequency is accepted from 1 kHz (1000 Hz) to 300 GHz (300000000000 Hz).
constexpr std::int64_t kLowestHz = 1000;
constexpr std::int64_t kHighestHz = 300000000000;

std::optional<double> Number(const std::string& text, double low, double high)
{
    // A text longer than 32 characters, a text that does not parse, or a value outside low..high
    // gives nothing, so the caller keeps its current value.
    if (text.size() > 32) return std::nullopt;
    const std::optional<double> value = orbit::ReadPlainNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::string Shortest(double value)
{
    char text[32];
    const orbit::PlainNumbers plain;
    // "%g" gives at most six significant digits: 0.5 is written "0.5" and 45 is written "45".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

DownlinkTable DownlinkTable::Defaults()
{
    DownlinkTable t;
    t.entries_ = {{"NOAA 15", 137620000},
                  {"NOAA 18", 137912500},
                  {"NOAA 19", 137100000},
                  {"METEOR-M2 3", 137900000},
                  {"METEOR-M2 4", 137100000},
                  {"METOP-B", 1701300000},
                  {"METOP-C", 1701300000},
                  {"NOAA 20 (JPSS-1)", 7812000000},
                  {"NOAA 21 (JPSS-2)", 7812000000}};
    return t;
}

bool DownlinkTable::Retired(const std::string& name)
{
    return name == "NOAA 15" || name == "NOAA 18" || name == "NOAA 19";
}

std::optional<std::int64_t> DownlinkTable::For(const std::string& name) const
{
    // Set never adds a second entry under a name, so the first match is the only one.
    for (const auto& [entryName, hz] : entries_)
        if (entryName == name) return hz;
    return std::nullopt;
}

void DownlinkTable::Set(const std::string& name, std::optional<std::int64_t> hz)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&name](const auto& e) { return e.first == name; });
    // An empty frequency removes the name. An existing name keeps its place in the order, and a
    // new one goes at the end, which is the order FormatDownlinks writes.
    if (!hz) {
        if (found != entries_.end()) entries_.erase(found);
    } else if (found != entries_.end()) {
        found->second = *hz;
    } else {
        entries_.emplace_back(name, *hz);
    }
}

DownlinksRead ParseDownlinks(const std::string& text)
{
    DownlinksRead result;
    const DownlinkTable defaults = DownlinkTable::Defaults();
    int number = 0;
    for (const std::string& line : TextLines(text)) {
        ++number;
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::size_t blank = line.find(' ');
        std::int64_t hz = 0;
        // A good line has one to twelve digits, then a blank, then a name made of the rest of the
        // line, blanks included: "137100000 NOAA 19" gives 137100000 for "NOAA 19". Twelve digits
        // at most also keeps hz far from overflowing.
        bool good = blank != 0 && blank != std::string::npos && blank <= 12 && blank + 1 < line.size();
        for (std::size_t i = 0; good && i < blank; ++i) {
            if (line[i] < '0' || line[i] > '9') good = false;
            else hz = hz * 10 + (line[i] - '0');
        }
        if (good && hz >= kLowestHz && hz <= kHighestHz) {
            // A later good line for the same name overwrites an earlier one.
            result.Table.Set(line.substr(blank + 1), hz);
            continue;
        }
        // The satellite the line names keeps its built-in frequency, unless a good line gave it one.
        BadDownlinkLine bad{number, line, {}};
        // Lines such as "abc NOAA 19" or "999 NOAA 19" still name a satellite. A good line further
        // down the file can still replace the built-in value put here.
        if (blank != std::string::npos && blank + 1 < line.size()) {
            const std::string name = line.substr(blank + 1);
            const std::optional<std::int64_t> builtIn = defaults.For(name);
            if (builtIn && !result.Table.For(name)) {
                result.Table.Set(name, builtIn);
                bad.BuiltInKeptFor = name;
            }
        }
        result.BadLines.push_back(std::move(bad));
    }
    return result;
}

std::string FormatDownlinks(const DownlinkTable& table)
{
    std::string text;
    for (const auto& [name, hz] : table.Entries()) text += std::to_string(hz) + " " + name + "\n";
    return text;
}

DownlinksRead LoadDownlinks(const std::string& path)
{
    DownlinksRead result;
    const FileRead read = ReadFile(path);
    // A missing file gives the built-in table with no Problem; an unreadable one gives the
    // built-in table together with the read's reason.
    if (read.State == FileRead::Status::Read) return ParseDownlinks(read.Contents);
    result.Table = DownlinkTable::Defaults();
    if (read.State == FileRead::Status::Unreadable) result.Problem = read.Reason;
    return result;
}

WriteResult SaveDownlinks(const std::string& path, const DownlinkTable& table)
{
    return WriteFileSafely(path, FormatDownlinks(table));
}

std::optional<Endpoint> ParseEndpoint(const std::string& text)
{
    const std::size_t colon = text.rfind(':');
    // The last colon splits off the port, and at most five characters may follow it. A bracketed
    // host loses its brackets: "[::1]:4533" gives host "::1" and port 4533.
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size() || text.size() - colon > 6)
        return std::nullopt;
    Endpoint e;
    e.Host = text.substr(0, colon);
    if (e.Host.size() >= 2 && e.Host.front() == '[' && e.Host.back() == ']') e.Host = e.Host.substr(1, e.Host.size() - 2);
    if (e.Host.empty() || e.Host.find_first_of(" \t[]") != std::string::npos) return std::nullopt;
    for (std::size_t i = colon + 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        e.Port = e.Port * 10 + (text[i] - '0');
    }
    // Port 0 is refused, and so is any five-digit value above 65535.
    if (e.Port < 1 || e.Port > 65535) return std::nullopt;
    return e;
}

StationControlSettings ParseStationControl(const std::string& text)
{
    StationControlSettings s;
    for (const std::string& line : TextLines(text)) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "enabled") {
            // Keys must match exactly, with no blanks around '='. Only the value "1" enables; any
            // other value disables.
            s.Enabled = value == "1";
        } else if (key == "rotator" || key == "rig") {
            // An empty value clears the endpoint, while an invalid one is ignored and the earlier
            // value stays.
            if (value.empty() || ParseEndpoint(value)) (key == "rotator" ? s.Rotator : s.Rig) = value;
        } else if (key == "threshold") {
            if (const auto v = Number(value, 0.1, 90)) s.ThresholdDegrees = *v;
        } else if (key == "interval") {
            // The cast truncates, so "2.9" gives 2 seconds.
            if (const auto v = Number(value, 1, 60)) s.IntervalSeconds = static_cast<int>(*v);
        } else if (key == "park") {
            const std::size_t blank = value.find(' ');
            if (blank == std::string::npos) continue;
            const auto az = Number(value.substr(0, blank), 0, 360);
            const auto el = Number(value.substr(blank + 1), 0, 90);
            // Azimuth and elevation are split at the first blank, and they are applied only when
            // both are valid; "180" alone, without an elevation, changes nothing.
            if (az && el) s.ParkAzimuth = *az, s.ParkElevation = *el;
        }
    }
    return s;
}

std::string FormatStationControl(const StationControlSettings& s)
{
    return std::string("enabled=") + (s.Enabled ? "1" : "0") + "\nrotator=" + s.Rotator + "\nrig=" + s.Rig +
           "\nthreshold=" + Shortest(s.ThresholdDegrees) + "\ninterval=" + std::to_string(s.IntervalSeconds) +
           "\npark=" + Shortest(s.ParkAzimuth) + " " + Shortest(s.ParkElevation) + "\n";
}

StationControlSettings LoadStationControl(const std::string& path)
{
    // A file that cannot be read gives the defaults, and unlike LoadDownlinks no reason is kept.
    const std::optional<std::string> text = ReadWholeFile(path);
    return text ? ParseStationControl(*text) : StationControlSettings{};
}

WriteResult SaveStationControl(const std::string& path, const StationControlSettings& s)
{
    return WriteFileSafely(path, FormatStationControl(s));
}

}  // namespace settings
