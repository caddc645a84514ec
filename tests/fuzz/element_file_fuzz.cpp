// Any bytes as an element file: read field by field into aligned sets, passed through the set
// filter, and every set read handed to the orbital model, which must take hostile elements
// without crashing, hanging or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_file.h"
#include "fuzz_check.h"
#include "orbit/orbital_model.h"

namespace {

using fuzz::Require;

// Sets that go into the model.
constexpr std::size_t kSetsModelled = 3;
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
    Require(t.EphemerisLineCount >= 0 && t.EphemerisLineCount <= orbit::kMaxEphemerisLines,
            "ephemeris line count out of 0..300");
    for (int i = 1; i <= t.PassCount; ++i) {
        const std::string& direction = t.PassDirection[static_cast<std::size_t>(i)];
        Require(direction == "S" || direction == "N", "a recorded pass without its direction");
    }
}

void RunModel(const std::vector<elements::SetLines>& sets)
{
    orbit::FixedClock clock({2025, 12, 28, 12, 0, 0});
    orbit::FixedStationSettings station;
    orbit::OrbitalModel model(clock, station);
    model.InitModel();
    model.ResetClock();

    int count = 0;
    for (const elements::SetLines& set : sets) {
        if (static_cast<std::size_t>(count) == kSetsModelled) break;
        model.StoreElementSet(++count, set.Name, set.Line1, set.Line2);
    }
    model.setTable().Count = count;

    for (int slot = 1; slot <= count; ++slot) {
        model.SelectedSlot = slot;
        model.SelectSatellite(slot);

        model.SetInstantFromDate(clock.Now());
        model.computeInstant().InstantFraction = 0.5F;
        model.Propagate();
        model.LookAngles();
        const orbit::SatelliteState& s = model.satelliteState();
        Require(s.Azimuth >= 0 && s.Azimuth <= 359, "azimuth out of 0..359");
        Require(s.SubLongitude >= 0 && s.SubLongitude <= 359, "sub-satellite longitude out of 0..359");

        // The whole-day scan (about 1440 propagations) for the first set only, to keep the
        // fuzzer fast; a short scan from 22:30 for every set.
        if (slot == 1) {
            std::int16_t hour = 0;
            model.ScanDay(hour);
            Require(hour == 24, "the day scan did not end at hour 24");
            CheckPassTable(model.dayPassTable());
        }

        std::int16_t fromHour = 22;
        std::int16_t fromMinute = 30;
        model.ScanFrom(fromHour, fromMinute);
        Require(fromHour == 24 && fromMinute == 0, "the scan from a time did not end at 24:00");
        CheckPassTable(model.dayPassTable());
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

    RunModel(sets);
    return 0;
}
