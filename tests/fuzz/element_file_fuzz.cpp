// Any bytes as an element file: read field by field into aligned sets, passed through the set
// filter, and every set read handed to the orbital model, which must take hostile elements
// without crashing, hanging or undefined behaviour, at one of several stations. The bytes are
// also written to a real file, read back, loaded as the tracker loads a file (500-set limit,
// button check, built-in fallback) and saved as the default element file. Every number a line
// would show is a finite number, or the set is marked as one whose elements cannot be used.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_file.h"
#include "elements/omm_sets.h"
#include "fuzz_check.h"
#include "../support/fixed_station_settings.h"
#include "../support/scan_difference.h"
#include "listings/next_pass.h"
#include "listings/pass_texts.h"
#include "listings/predict_lines.h"
#include "orbit/orbital_model.h"
#include "settings/safe_file.h"
#include "settings/settings_files.h"

namespace {

using fuzz::Require;

// Sets that go into the model.
constexpr std::size_t kSetsModelled = 8;
// Sets read before the reader is told to stop.
constexpr int kSetsRead = 40;

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

void CheckField(const std::string& field)
{
    Require(!field.empty(), "the field reader gave an empty field");
    Require(field.find_first_of(",\r\n") == std::string::npos, "a field holds a comma or a line end");
    Require(!IsBlank(field.front()) && !IsBlank(field.back()), "a field starts or ends with a blank");
}

bool PointAt(const std::string& line, std::size_t position)
{
    return line.size() >= position && line[position - 1] == '.';
}

// A plain second reading of the same rules, to compare with: fields end at a comma or a line
// end (CR LF counting as one), outer blanks and tabs are dropped, empty fields skipped. Each
// field keeps the offset just past its closing comma or line end.
struct Field {
    std::string Text;
    std::size_t End;
};

std::vector<Field> ReferenceFields(std::string_view text)
{
    std::vector<Field> fields;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = start;
        while (stop < text.size() && text[stop] != ',' && text[stop] != '\r' && text[stop] != '\n') ++stop;
        std::size_t end = stop;
        if (end < text.size()) {
            end += (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        }
        std::size_t first = start;
        std::size_t last = stop;
        while (first < last && IsBlank(text[first])) ++first;
        while (last > first && IsBlank(text[last - 1])) --last;
        if (last > first) fields.push_back({std::string(text.substr(first, last - first)), end});
        start = end;
    }
    return fields;
}

// The set reading of the loader on the reference fields: three fields, then shifting one field
// at a time until line 1's 24th and line 2's 12th characters are points, unless line 1's 24th
// or 35th character already is one.
elements::ReadEnd ReferenceSets(std::string_view text, int limit, std::vector<elements::SetLines>& sets)
{
    const std::vector<Field> fields = ReferenceFields(text);
    std::size_t next = 0;
    std::size_t position = 0;
    const auto take = [&](std::string& line) {
        if (next == fields.size()) return false;
        line = fields[next].Text;
        position = fields[next++].End;
        return true;
    };
    while (position < text.size()) {
        if (static_cast<int>(sets.size()) == limit) return elements::ReadEnd::Stopped;
        elements::SetLines set;
        if (!take(set.Name) || !take(set.Line1) || !take(set.Line2)) return elements::ReadEnd::Broken;
        if (!PointAt(set.Line1, 35) && !PointAt(set.Line1, 24)) {
            do {
                set.Name = set.Line1;
                set.Line1 = set.Line2;
                if (!take(set.Line2)) return elements::ReadEnd::Broken;
            } while (!(PointAt(set.Line1, 24) && PointAt(set.Line2, 12)));
        }
        sets.push_back(set);
    }
    return elements::ReadEnd::EndOfText;
}

void CheckPassTable(const orbit::DayPassTable& t)
{
    Require(t.PassCount >= 0 && t.PassCount <= orbit::kMaxPasses, "pass count out of 0..30");
    Require(t.EphemerisStepCount >= 0 && t.EphemerisStepCount <= orbit::kMaxEphemerisLines,
            "ephemeris line count out of 0..300");
    for (int i = 1; i <= t.PassCount; ++i) {
        const std::string direction = listings::DirectionLetter(t, i);
        Require(direction == "S" || direction == "N", "a recorded pass without its direction");
    }
}

// The text as a file read gives it: without a byte-order mark at the start.
std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

// No control character in a text the program shows, and no "nan" or "inf" among its numbers:
// a line that starts with a name (its first field, which holds no tab) is checked after it.
void CheckShown(const std::string& text, const char* what, bool startsWithName = false)
{
    for (const char ch : text) Require(static_cast<unsigned char>(ch) >= 32 || ch == '\t', "a control character shown");
    const std::size_t tab = text.find('\t');
    const std::string numbers = !startsWithName ? text : tab == std::string::npos ? std::string() : text.substr(tab);
    for (const char* word : {"nan", "inf", "NAN", "INF"}) Require(numbers.find(word) == std::string::npos, what);
}

// Stations the sets are modelled at, picked by the input: Birmingham, Sydney with daylight
// saving, the North Pole, and the date line at 60 S.
orbit::StationValues StationFor(std::size_t pick)
{
    static const orbit::StationValues kStations[] = {
        {52.4, -2.0, 80, 11, 0, 0},
        {-33.87, 151.21, 58, 21, 1, 1},
        {90.0, 0.0, 0, 11, 0, 0},
        {-60.0, 180.0, 3000, 23, 0, 1},
    };
    return kStations[pick % 4];
}

void RunModel(const std::vector<elements::SetLines>& sets, std::size_t stationPick)
{
    orbit::FixedClock clock({2025, 12, 28, 12, 0, 0});
    test_support::FixedStationSettings station(StationFor(stationPick));
    orbit::OrbitalModel model(clock, station);
    model.InitModel();
    model.ResetClock();
    model.FillZoneNames();

    int count = 0;
    for (const elements::SetLines& set : sets) {
        if (static_cast<std::size_t>(count) == kSetsModelled) break;
        model.StoreElementSet(++count, set.Name, set.Line1, set.Line2);
    }
    model.setTable().Count = count;

    for (int slot = 1; slot <= count; ++slot) {
        model.Select(slot);
        model.SetUpSatellite(slot);
        const bool usable = model.SetUpSucceeded();
        Require(usable == model.ElementsUsable(slot), "the set-up and the usability check disagree");

        model.SetInstantFromDate(model.Now());
        model.computeInstant().InstantFraction = 0.5F;
        model.Propagate();
        model.LookAngles();
        const orbit::SatelliteState& s = model.satelliteState();
        Require(s.Azimuth >= 0 && s.Azimuth <= 359, "azimuth out of 0..359");
        Require(s.SubLongitude >= 0 && s.SubLongitude <= 359, "sub-satellite longitude out of 0..359");
        const std::string& name = model.setTable()[slot].Name;
        if (!usable) {
            CheckShown(listings::UnusableElementsText(name), "the unusable-set text", true);
        } else if (listings::StateShowable(model.satelliteState())) {
            CheckShown(listings::StateLine(name, model.satelliteState()), "a state line", true);
        }

        // The whole-day scan (about 1440 propagations) and the next pass for the first set
        // only, to keep the fuzzer fast; a short scan from 22:30 for every set.
        if (slot == 1) {
            // The day scan leaving out minutes against the scan of every minute: the same table.
            orbit::OrbitalModel everyMinute = model;
            std::int16_t plainHour = 0;
            everyMinute.scanMethod = orbit::ScanMethod::EveryMinute;
            everyMinute.ScanDay(plainHour);
            const orbit::DayPassTable& plain = everyMinute.dayPassTable();
            const orbit::SatelliteState& plainState = everyMinute.satelliteState();
            std::int16_t hour = 0;
            model.ScanDay(hour);
            Require(hour == 24, "the day scan did not end at hour 24");
            Require(test_support::ScanDifference(plain, model.dayPassTable()).empty(),
                    "the skip-ahead day scan and the scan of every minute disagree");
            Require(plainState.Elevation == model.satelliteState().Elevation &&
                        test_support::Same(plainState.PositionX, model.satelliteState().PositionX),
                    "the skip-ahead day scan ends on another minute");
            CheckPassTable(model.dayPassTable());
            if (usable) {
                const orbit::DayPassTable& t = model.dayPassTable();
                for (const std::string& line : listings::PassLines(name, t)) CheckShown(line, "a pass line", true);
                for (int line = 1; line <= t.EphemerisStepCount; ++line)
                    CheckShown(listings::EphemerisLineText(t, line), "an ephemeris line");
                CheckShown(listings::NextLine(name, listings::NextPassText(model.FindNextPasses(), model.zoneSettings())), "the next-pass line", true);
            }
        }

        orbit::OrbitalModel everyMinuteFrom = model;
        std::int16_t plainFromHour = 22;
        std::int16_t plainFromMinute = 30;
        everyMinuteFrom.scanMethod = orbit::ScanMethod::EveryMinute;
        everyMinuteFrom.ScanFrom(plainFromHour, plainFromMinute);
        const orbit::DayPassTable& plainFrom = everyMinuteFrom.dayPassTable();
        std::int16_t fromHour = 22;
        std::int16_t fromMinute = 30;
        model.ScanFrom(fromHour, fromMinute);
        Require(test_support::ScanDifference(plainFrom, model.dayPassTable()).empty(),
                "the skip-ahead scan from 22:30 and the scan of every minute disagree");
        Require(fromHour == 24 && fromMinute == 0, "the scan from a time did not end at 24:00");
        CheckPassTable(model.dayPassTable());
    }
}

class SilentNotifier final : public settings::Notifier {
public:
    void Information(const std::string& title, const std::string&) override { Titles.push_back(title); }
    void Stop(const std::string& title, const std::string&) override { Titles.push_back(title); }
    std::vector<std::string> Titles;
};

// A folder of this process for the files, on a memory file system where there is one, so that
// the flushes of the writes cost nothing.
const std::string& WorkFolder()
{
    // Kept to the end of the process, when the folder is removed.
    static const std::string* const folder = [] {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                          : std::filesystem::temp_directory_path();
        const std::filesystem::path path = base / ("zenitrak-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return new std::string(path.string());
    }();
    static const int removed = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(*folder, ignored);
    });
    (void)removed;
    return *folder;
}

// The bytes as a file: read back whole, loaded as the tracker loads an element file, and saved
// as the default element file.
void RunFiles(std::string_view text, std::size_t expectedSets)
{
    const std::string source = settings::JoinPath(WorkFolder(), "source.txt");
    const std::string defaultFile = settings::JoinPath(WorkFolder(), elements::kDefaultElementFileName);
    Require(static_cast<bool>(settings::WriteFileSafely(source, text)), "the source file could not be written");
    const std::optional<std::string> read = settings::ReadWholeFile(source);
    Require(read.has_value(), "a file just written could not be read");
    Require(*read == WithoutByteOrderMark(text), "the file read back differs from what was written");

    orbit::FixedClock clock({2025, 12, 28, 12, 0, 0});
    settings::SettingsFile settingsFile(settings::JoinPath(WorkFolder(), "none.cfg"), /*writable=*/false);
    orbit::OrbitalModel model(clock, settingsFile);
    model.InitModel();
    model.ResetClock();
    settings::StationSettings& s = settingsFile.settings();
    s.SetFilter = static_cast<std::int16_t>(text.size() % 2);
    for (std::size_t i = 0; i < settings::kSatelliteButtons; ++i) s.ButtonSet[i] = static_cast<std::int16_t>((text.size() * (i + 3)) % 13);
    SilentNotifier notifier;
    elements::ElementLibrary library(model, settingsFile, notifier, WorkFolder());
    library.ElementFilePath = source;
    model.setTable().Count = 0;
    const elements::LoadResult loaded = library.LoadElementFile();
    const orbit::SetTable& table = model.setTable();
    Require(table.Count >= 1 && table.Count <= elements::kMaxLoadedSets, "loaded count out of 1..500");
    if (loaded.TimerOff) {
        Require(table.Count == 1 && table[1].Name == elements::kBuiltInSet.Name, "the fallback is not the built-in set");
        Require(loaded.WriteSettings && s.ButtonSet[0] == 1, "the fallback did not put the built-in set on button 0");
    }
    if (loaded.ButtonsChecked)
        for (std::size_t b = 0; b <= 7; ++b) Require(s.ButtonSet[b] <= table.Count, "a checked button beyond the count");
    Require(model.SelectedSlot() >= 1 && model.SelectedSlot() <= table.Count, "the selected slot is no loaded set");
    library.FillSetList();
    Require(library.SetListNames().size() == static_cast<std::size_t>(table.Count), "the set list misses sets");

    // The save: a source without sets never replaces the default file.
    const std::string kOld = "the old default file\r\n";
    Require(static_cast<bool>(settings::WriteFileSafely(defaultFile, kOld)), "the default file could not be written");
    const elements::SaveResult saved = library.SaveDefaultElementFile();
    const std::optional<std::string> after = settings::ReadWholeFile(defaultFile);
    Require(after.has_value(), "the default file is gone after a save");
    if (expectedSets == 0) {
        Require(saved.State == elements::SaveResult::Outcome::NoSets && *after == kOld,
                "a source without sets replaced the default file");
    } else {
        Require(saved.State == elements::SaveResult::Outcome::Saved && !after->empty(), "a source with sets was not saved");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The field reader on its own, against the reference fields.
    {
        const std::vector<Field> expected = ReferenceFields(text);
        elements::FieldReader reader(text);
        std::string field;
        std::size_t fields = 0;
        while (reader.Next(field)) {
            CheckField(field);
            Require(fields < expected.size() && field == expected[fields].Text, "a field differs from the reference");
            ++fields;
        }
        Require(fields == expected.size(), "fewer fields than the reference");
        Require(reader.AtEnd(), "the field reader stopped before the end of the text");
    }

    std::vector<elements::SetLines> sets;
    int asked = 0;
    const elements::ReadEnd end = elements::ReadElementSets(
        text, [&] { return ++asked <= kSetsRead; },
        [&](const elements::SetLines& set) {
            CheckField(set.Name);
            CheckField(set.Line1);
            CheckField(set.Line2);
            Require(PointAt(set.Line1, 24) || PointAt(set.Line1, 35), "a set given out without alignment");
            sets.push_back(set);
        });
    Require(sets.size() <= static_cast<std::size_t>(kSetsRead), "more sets than the reader was allowed");
    Require(end != elements::ReadEnd::Stopped || static_cast<int>(sets.size()) == kSetsRead,
            "the reader stopped without being told to");

    std::vector<elements::SetLines> expected;
    Require(ReferenceSets(text, kSetsRead, expected) == end, "the read ends otherwise than the reference");
    Require(expected.size() == sets.size(), "another number of sets than the reference");
    for (std::size_t i = 0; i < sets.size(); ++i) {
        Require(sets[i].Name == expected[i].Name && sets[i].Line1 == expected[i].Line1 &&
                    sets[i].Line2 == expected[i].Line2,
                "a set differs from the reference");
    }

    for (const elements::SetLines& set : sets) {
        elements::PassesSetFilter(0, set);
        Require(elements::PassesSetFilter(1, set), "the filter 'all' refused a set");
        Require(!elements::PassesSetFilter(2, set), "an unknown filter accepted a set");
    }

    RunModel(sets, size);

    // Every set of the text (OMM records as their two-line sets), without the reader's stop,
    // decides whether a save may happen.
    std::size_t allSets = 0;
    elements::ReadElementSets(
        elements::ElementsAsTle(WithoutByteOrderMark(text)).Text, [] { return true; },
        [&allSets](const elements::SetLines&) { ++allSets; });
    RunFiles(text, allSets);
    return 0;
}
