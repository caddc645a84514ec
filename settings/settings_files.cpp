#include "settings/settings_files.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>

#include "settings/safe_file.h"
#include "settings/station_checks.h"
#include "settings/write_report.h"
#include "orbit/element_set.h"
#include "orbit/numeric.h"
#include "orbit/time_zones.h"
#include "orbit/plain_numbers.h"

namespace settings {

namespace {

// Reads the settings texts: text fields that end at a comma or the line end, whole lines, and a
// stream of 16-bit numbers separated by commas, blanks or line ends.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view text) : text_(text) {}

    // Leading blanks skipped; ends at a comma or the line end, which are consumed.
    bool TextField(std::string& field)
    {
        SkipBlanks();
        if (AtEnd()) return false;
        const std::size_t start = position_;
        while (!AtEnd() && text_[position_] != ',' && !AtLineEnd()) ++position_;
        field = Trimmed(text_.substr(start, position_ - start));
        if (!AtEnd() && text_[position_] == ',') ++position_;
        else SkipLineEnd();
        return true;
    }

    // The rest of the current line.
    bool Line(std::string& line)
    {
        if (AtEnd()) return false;
        const std::size_t start = position_;
        while (!AtEnd() && !AtLineEnd()) ++position_;
        line = std::string(text_.substr(start, position_ - start));
        SkipLineEnd();
        return true;
    }

    bool Number(std::int16_t& value)
    {
        while (!AtEnd() && (IsBlank(text_[position_]) || AtLineEnd())) ++position_;
        if (AtEnd()) return false;
        const std::size_t start = position_;
        while (!AtEnd() && !IsBlank(text_[position_]) && text_[position_] != ',' && !AtLineEnd()) ++position_;
        const std::string_view token = text_.substr(start, position_ - start);
        SkipBlanks();
        if (!AtEnd() && text_[position_] == ',') ++position_;

        double number = 0;
        if (!ParseNumber(token, number)) return false;
        const double whole = std::nearbyint(number);   // halves to the even neighbour
        if (!(whole >= -32768.0 && whole <= 32767.0)) return false;
        value = static_cast<std::int16_t>(whole);
        return true;
    }

private:
    static bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
    bool AtEnd() const { return position_ >= text_.size(); }
    bool AtLineEnd() const { return text_[position_] == '\r' || text_[position_] == '\n'; }
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(text_[position_])) ++position_;
    }
    void SkipLineEnd()
    {
        if (AtEnd()) return;
        if (text_[position_] == '\r') {
            ++position_;
            if (!AtEnd() && text_[position_] == '\n') ++position_;
        } else if (text_[position_] == '\n') {
            ++position_;
        }
    }
    static std::string Trimmed(std::string_view s)
    {
        while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
        return std::string(s);
    }
    // A whole token that is a decimal number: sign, digits with at most one point, exponent.
    static bool ParseNumber(std::string_view token, double& number)
    {
        std::size_t i = 0;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        bool digits = false;
        bool point = false;
        for (; i < token.size(); ++i) {
            const char ch = token[i];
            if (ch >= '0' && ch <= '9') digits = true;
            else if (ch == '.' && !point) point = true;
            else break;
        }
        if (!digits) return false;
        if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
            ++i;
            if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
            bool exponentDigits = false;
            for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) exponentDigits = true;
            if (!exponentDigits) return false;
        }
        if (i != token.size()) return false;
        number = orbit::LeadingNumber(token);
        return true;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

// A number as the writer puts it: a leading blank when it is not negative.
std::string Written(std::int16_t value)
{
    return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

template <std::size_t N>
std::string WrittenList(const std::array<std::int16_t, N>& values, std::size_t count)
{
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) line += ' ';
        line += Written(values[i]);
    }
    return line;
}

constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string FormatStationSettings(const StationSettings& s)
{
    std::string text;
    for (const std::string& line :
         {s.LatitudeText, s.LongitudeText, s.StationName, Written(s.AltitudeMetres), Written(s.MarkerStyle),
          Written(s.LocalTimeMode) + ' ' + Written(s.DaylightSavingOption), WrittenList(s.ButtonSet, kSatelliteButtons),
          Written(s.MapCentre), Written(s.SetFilter), Written(s.ZoneShift), Written(s.MinimumElevation),
          Written(s.ReliefMap)}) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

std::string FormatWindowState(const WindowState& w)
{
    std::string text;
    for (const std::string& line :
         {Written(w.WindowLeft) + ' ' + Written(w.WindowTop), WrittenList(w.ButtonShown, kSatelliteButtons), Written(w.TimeBarLocal),
          Written(w.AlertsOn), Written(w.SunShown), Written(w.MoonShown), Written(w.TrackOrbits), Written(w.UpdateWhenDue),
          Written(w.PassDetails)}) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

namespace {

// Empty when the station's coordinate text starts with a number that gives a place on the
// Earth; otherwise what is wrong.
std::string CoordinateProblem(const char* what, const std::string& text, double limit)
{
    if (!StartsWithNumber(text)) return std::string("the station ") + what + " \"" + text + "\" is not a number";
    const double value = orbit::LeadingNumber(text);
    if (std::isfinite(value) && value >= -limit && value <= limit) return {};
    char range[32];
    const orbit::PlainNumbers plain;
    std::snprintf(range, sizeof range, "%g and %g", -limit, limit);
    return std::string("the station ") + what + " \"" + text + "\" is not between " + range;
}

// Empty when a setting lies in low..high; otherwise what is wrong.
std::string RangeProblem(const char* what, std::int16_t value, int low, int high)
{
    if (value >= low && value <= high) return {};
    return std::string("the ") + what + " " + std::to_string(value) + " is not between " + std::to_string(low) +
           " and " + std::to_string(high);
}

}  // namespace

std::optional<StationSettings> ParseStationSettings(std::string_view text, std::string* why)
{
    SettingsReader r(text);
    StationSettings s;
    bool ok = r.TextField(s.LatitudeText) && r.TextField(s.LongitudeText) && r.Line(s.StationName) &&
              r.Number(s.AltitudeMetres) && r.Number(s.MarkerStyle) && r.Number(s.LocalTimeMode) &&
              r.Number(s.DaylightSavingOption);
    for (std::size_t i = 0; ok && i < kSatelliteButtons; ++i) ok = r.Number(s.ButtonSet[i]);
    ok = ok && r.Number(s.MapCentre) && r.Number(s.SetFilter) && r.Number(s.ZoneShift) &&
         r.Number(s.MinimumElevation) && r.Number(s.ReliefMap);
    if (!ok) {
        if (why) *why = "a value is missing or is not a 16-bit number";
        return std::nullopt;
    }
    for (const std::string& problem : {CoordinateProblem("latitude", s.LatitudeText, 90.0),
                                       CoordinateProblem("longitude", s.LongitudeText, 180.0),
                                       RangeProblem("time mode", s.LocalTimeMode, 0, 1),
                                       RangeProblem("daylight-saving flag", s.DaylightSavingOption, 0, 1),
                                       RangeProblem("zone shift", s.ZoneShift, -1, 1)}) {
        if (problem.empty()) continue;
        if (why) *why = problem;
        return std::nullopt;
    }
    s.ButtonSet[kSatelliteButtons] = 0;
    return s;
}

WindowStateRead ParseWindowState(std::string_view text)
{
    SettingsReader r(text);
    WindowStateRead result;
    WindowState& w = result.State;
    std::int16_t left = 0;
    std::int16_t top = 0;
    if (!r.Number(left) || !r.Number(top)) return result;
    w.WindowLeft = left;
    w.WindowTop = top;
    result.PositionRead = true;
    for (std::size_t i = 0; i < kSatelliteButtons; ++i) {
        if (!r.Number(w.ButtonShown[i])) return result;
    }
    // The switches count only when all of them were read; otherwise they keep their defaults.
    WindowState switches;
    if (r.Number(switches.TimeBarLocal) && r.Number(switches.AlertsOn) && r.Number(switches.SunShown) &&
        r.Number(switches.MoonShown) && r.Number(switches.TrackOrbits)) {
        w.TimeBarLocal = switches.TimeBarLocal;
        w.AlertsOn = switches.AlertsOn;
        w.SunShown = switches.SunShown;
        w.MoonShown = switches.MoonShown;
        w.TrackOrbits = switches.TrackOrbits;
        result.Complete = true;
        // Written after the others came in: a text without it, or with something else there,
        // leaves the updates off.
        if (!r.Number(w.UpdateWhenDue)) w.UpdateWhenDue = 0;
        else if (!r.Number(w.PassDetails)) w.PassDetails = 0;
    }
    return result;
}

orbit::StationValues StationValuesFrom(const StationSettings& s)
{
    orbit::StationValues v;
    v.StationLatitude = orbit::LeadingNumber(s.LatitudeText);
    v.StationLongitude = orbit::LeadingNumber(s.LongitudeText);
    v.StationHeight = s.AltitudeMetres;
    v.DaylightSaving = s.DaylightSavingOption;
    v.LocalTimeMode = s.LocalTimeMode;
    v.ZoneIndex = orbit::SaturatingInt16(orbit::ZoneFromLongitude(s.LongitudeText) + static_cast<double>(s.ZoneShift));
    return v;
}

namespace {

// What became of an existing file that could not be read.
struct Keeping {
    bool Replace = true;    // its replacement may be written
    bool Kept = false;      // it stands under its damaged-copy name
    std::string Failure;    // why it could not be kept (then it is not replaced)
};

// Keeps an existing file that could not be read under its damaged-copy name (replacing an
// older copy) before the defaults are written over it: as a second name of the file, so that
// the file's name never stands empty while the defaults are written; renamed where the file
// system has no second names. When it cannot be kept the defaults stay in memory only, so
// that nothing is lost. A folder in the way is not moved; the write of the defaults then fails
// and is told. Nothing is told here: the caller tells once the new file stands.
Keeping KeepDamaged(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return {};
    const std::string copy = DamagedCopyPath(path);
    ::unlink(copy.c_str());
    if (::link(path.c_str(), copy.c_str()) == 0) return {true, true, {}};
    if (std::rename(path.c_str(), copy.c_str()) == 0) return {true, true, {}};
    return {false, false, std::strerror(errno)};
}

// Tells what KeepDamaged did, then the outcome of the write of the defaults.
void TellKeeping(WriteReport* report, const std::string& path, const std::string& reason, const Keeping& kept,
                 const WriteResult* written)
{
    if (!report) return;
    if (kept.Kept) report->KeptDamaged(path, DamagedCopyPath(path), reason);
    if (!kept.Replace) report->NotKept(path, kept.Failure);
    if (written) report->Written(path, *written);
}

}  // namespace

std::string DamagedCopyPath(const std::string& path)
{
    return path + ".damaged";
}

SettingsFile::SettingsFile(std::string path, bool writable, WriteReport* report)
    : path_(std::move(path)), writable_(writable), report_(report)
{
}

orbit::StationValues SettingsFile::ReadStationSettings()
{
    const auto read = [this]() -> std::optional<StationSettings> {
        FileRead file = ReadFile(path_);
        lastStatus_ = file.State;
        lastReason_ = file.Reason;
        if (file.State != FileRead::Status::Read) return std::nullopt;
        std::optional<StationSettings> settings = ParseStationSettings(file.Contents, &lastReason_);
        if (!settings) lastStatus_ = FileRead::Status::Unreadable;
        return settings;
    };
    std::optional<StationSettings> settings = read();
    const FileRead::Status status = lastStatus_;
    const std::string reason = lastReason_;
    if (!settings && writable_) {
        const Keeping kept = status == FileRead::Status::Missing ? Keeping{} : KeepDamaged(path_);
        if (kept.Replace) {
            const WriteResult written = WriteFileSafely(path_, FormatStationSettings(StationSettings{}));
            if (written) settings = read();
            TellKeeping(report_, path_, reason, kept, &written);
        } else {
            TellKeeping(report_, path_, reason, kept, nullptr);
        }
    }
    // What the first read found is what the caller is told.
    lastStatus_ = status;
    lastReason_ = reason;
    settings_ = settings.value_or(StationSettings{});
    return StationValuesFrom(settings_);
}

WriteResult SettingsFile::WriteStationSettings()
{
    if (!writable_) return WriteResult{false, "the settings file is only read"};
    return WriteFileSafely(path_, FormatStationSettings(settings_));
}

WindowStateRead ReadWindowStateFile(const std::string& path, WriteReport* report)
{
    const FileRead file = ReadFile(path);
    WindowStateRead result = file.State == FileRead::Status::Read ? ParseWindowState(file.Contents) : WindowStateRead{};
    if (result.Complete) return result;
    const std::string reason = file.State == FileRead::Status::Read ? "its values are incomplete" : file.Reason;
    const Keeping kept = file.State == FileRead::Status::Missing ? Keeping{} : KeepDamaged(path);
    if (!kept.Replace) {
        TellKeeping(report, path, reason, kept, nullptr);
        return result;
    }
    const WriteResult written = WriteFileSafely(path, FormatWindowState(WindowState{}));
    TellKeeping(report, path, reason, kept, &written);
    return result;
}

WriteResult WriteWindowStateFile(const std::string& path, const WindowState& state)
{
    return WriteFileSafely(path, FormatWindowState(state));
}

}  // namespace settings
