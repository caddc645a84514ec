// Any bytes as an element file, a station and a date, through the lists the predictor prints:
// the pass list, the list by time, the Keplerian elements, the 7-day listing, the monthly list
// and the schedule as TSV, JSON and iCalendar. The sets are loaded, filtered and their names
// shown as the predictor does; every output must show finite numbers, hold no control
// character other than tab, CR and LF, and be valid UTF-8.
//
// Input: byte 0-1 the day (from 2025-12-28, about five years either way), 2 the latitude, 3 the
// longitude, 4 the minimum elevation, 5 the time settings, 6 the list, 7 the hour; then the
// station's name up to the first line feed, then the element file.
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
#include "fuzz_check.h"
#include "listings/clock_texts.h"
#include "display/listing_days.h"
#include "listings/day_listing.h"
#include "listings/keplers.h"
#include "listings/monthly_lines.h"
#include "listings/pass_lists.h"
#include "listings/predict_lines.h"
#include "listings/schedule.h"
#include "monthly/monthly_lists.h"
#include "orbit/calendar.h"
#include "orbit/orbital_model.h"
#include "settings/notifier.h"
#include "settings/safe_file.h"
#include "settings/settings_files.h"
#include "tests/support/utf8.h"

namespace {

using fuzz::Require;

// Throws away every message the loader raises, so a broken element file never halts the run; only
// the lists built afterwards are checked.
class QuietNotifier final : public settings::Notifier {
public:
    void Information(const std::string&, const std::string&) override {}
    void Stop(const std::string&, const std::string&) override {}
};

// A file of this process on a memory file system where there is one, removed at the end.
std::string WorkFile(const char* suffix)
{
    // With an error code, a failed check on /dev/shm just falls through to the temporary folder.
    // The process id in the name keeps parallel fuzzing processes apart, and the suffix keeps this
    // process's files apart.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    return (base / ("zenitrak-lists-fuzz-" + std::to_string(::getpid()) + suffix)).string();
}

const std::string& ElementsFile()
{
    // The path is never deleted, so it still exists when the atexit handler runs. Both statics are
    // set up once, so the file is registered for removal only once, however many inputs run.
    static const std::string* const path = new std::string(WorkFile(".txt"));
    static const int removed = std::atexit([] { std::remove(path->c_str()); });
    (void)removed;
    return *path;
}

bool Holds(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Whether a name could itself show a word the finiteness check looks for.
bool NamesANumberWord(std::string_view text)
{
    // The match is case-sensitive and covers only these four spellings; "Nan" or "Inf" would pass.
    for (const char* word : {"nan", "inf", "NAN", "INF"})
        if (Holds(text, word)) return true;
    return false;
}

// Refuses C0 control bytes other than tab, CR and LF, and also DEL (127). Bytes of 128 and up are
// left to the strict UTF-8 check. The number words are looked for only when no shown name could
// contain them, so that a satellite named "Infinity" does not count as a non-finite number.
void Check(const std::string& text, bool namesClean, const char* what)
{
    for (const char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        Require(!((code < 32 && ch != '\t' && ch != '\r' && ch != '\n') || code == 127), what);
    }
    Require(test_support::StrictUtf8(text), what);
    if (namesClean) Require(!NamesANumberWord(text), what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Eight header bytes come before the station name.
    if (size < 8) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Both bytes are read little-endian as a signed 16-bit value, and % 2000 keeps the result in
    // -1999..1999 days. For example, 0xFF 0xFF gives -1, the day before; 0xD0 0x07 gives 2000 %
    // 2000 = 0.
    const int dayOffset = static_cast<std::int16_t>(data[0] | (data[1] << 8)) % 2000;
    const std::string_view rest = input.substr(8);
    // When there is no line feed, all of the rest is the station name and the element text is
    // empty.
    const std::size_t lineEnd = rest.find('\n');
    const std::string_view stationName = rest.substr(0, lineEnd == std::string_view::npos ? rest.size() : lineEnd);
    const std::string_view elementText = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);

    settings::StationSettings station;
    // data[2] % 161 is 0..160, so the latitude is -80..80. A byte of 200 gives 39 - 80 = -41.
    station.LatitudeText = std::to_string(static_cast<int>(data[2] % 161) - 80);
    // Integer arithmetic spans 0..360 before the shift, so 0 gives -180, 128 gives 180 - 180 = 0,
    // and 255 gives 180.
    station.LongitudeText = std::to_string(static_cast<int>(data[3] * 360 / 255) - 180);
    station.StationName = std::string(stationName);
    station.MinimumElevation = static_cast<std::int16_t>(data[4] % 41);
    // Bit 0 sets the local time mode and bit 1 the daylight-saving option. ZoneShift takes
    // (data[5] >> 2) % 3 - 1, which is -1..1. Bit 7 is part of that value and is also the monthly
    // flag further down.
    station.LocalTimeMode = static_cast<std::int16_t>(data[5] & 1);
    station.DaylightSavingOption = static_cast<std::int16_t>((data[5] >> 1) & 1);
    station.ZoneShift = static_cast<std::int16_t>((data[5] >> 2) % 3 - 1);
    // Filter 1 is the value that the element-file fuzzer requires to accept every set.
    station.SetFilter = 1;

    // An input whose file cannot be written is skipped instead of being tested against stale
    // contents.
    if (!settings::WriteFileSafely(ElementsFile(), elementText)) return 0;
    const orbit::CalendarDate day = orbit::DateOfDayNumber(orbit::DayNumber(2025, 12, 28) + dayOffset);
    // The clock stands at minute 30 of hour data[7] % 24 on the chosen day.
    orbit::FixedClock clock({day.Year, day.Month, day.Day, data[7] % 24, 30, 0});
    settings::SettingsFile settingsFile(WorkFile(".missing.cfg"), /*writable=*/false);
    orbit::OrbitalModel model(clock, settingsFile);
    model.InitModel();
    settingsFile.settings() = station;
    // The station settings are swapped in after InitModel, and the model is then set up with them,
    // so the station from the input is the one modelled.
    model.InitModelWith(settings::StationValuesFrom(station));
    model.ResetClock();
    model.FillZoneNames();
    model.ShowClock();

    QuietNotifier notifier;
    elements::ElementLibrary library(model, settingsFile, notifier, ".");
    library.ElementFilePath = ElementsFile();
    // The count is cleared first, so the loader starts from an empty set table.
    model.setTable().Count = 0;
    library.LoadElementFile();
    // shownStation is read after this call, so the lists use the settings as they stand once the
    // texts are shown.
    listings::ShowTextsPlainly(model.setTable(), settingsFile.settings());
    const settings::StationSettings& shownStation = settingsFile.settings();

    // The first three sets the predictor would compute: usable, with an orbit on the day.
    std::vector<int> slots;
    bool namesClean = !NamesANumberWord(shownStation.StationName);
    // Picks at most three slots. Sets with unusable elements, or whose orbit does not hold at the
    // current instant, are skipped, and the names of only the picked ones affect namesClean.
    for (int slot = 1; slot <= model.setTable().Count && slots.size() < 3; ++slot) {
        if (!model.ElementsUsable(slot)) continue;
        model.Select(slot);
        model.SetUpSatellite(slot);
        model.SetInstantFromDate(model.Now());
        if (!model.OrbitHoldsNow()) continue;
        slots.push_back(slot);
        namesClean = namesClean && !NamesANumberWord(model.setTable()[slot].Name) &&
                     !NamesANumberWord(model.setTable()[slot].CatalogNumber);
    }
    // With no set to list, there is nothing to check.
    if (slots.empty()) return 0;

    listings::ListContext context;
    context.ListDate = model.Now();
    context.ZoneText = listings::ZoneText(model.zoneSettings());
    context.MinimumElevation = shownStation.MinimumElevation;
    // Each list scans a whole day from hour 0 for one slot, at the list date, after selecting and
    // setting up that slot again.
    const auto scan = [&](int slot) {
        model.Select(slot);
        model.SetUpSatellite(slot);
        model.SetInstantFromDate(context.ListDate);
        std::int16_t hour = 0;
        model.ScanDay(hour);
    };

    std::string text;
    // Selectors 0 to 4 pick one list each. Selectors 5, 6 and 7 all reach the schedule, written as
    // TSV, JSON and iCalendar respectively.
    switch (data[6] % 8) {
    case 0:   // passlist, and the passes lines
        for (const int slot : slots) {
            scan(slot);
            const std::string& name = model.setTable()[slot].Name;
            // The pass lines are added before the refusal check, so they are checked even for a
            // set whose pass block is refused.
            for (const std::string& line : listings::PassLines(name, model.dayPassTable())) text += line + "\n";
            if (listings::ListRefused(model.setTable()[slot].Inclination)) continue;
            for (const std::string& line : listings::BuildPassBlock(model.dayPassTable(), name, context).Lines)
                text += line + "\n";
        }
        Check(text, namesClean, "a pass list");
        break;
    case 1: {   // timelist
        for (const int slot : slots) {
            scan(slot);
            const listings::TimeLines lines =
                listings::BuildTimeLines(model.dayPassTable(), model.setTable()[slot].Name, context);
            for (const std::string& line : lines.Shown) text += line + "\n";
            // The print form adds each pass line and its name, and both are checked like the shown
            // lines.
            for (const listings::PrintedPass& pass : lines.PrintForm) text += pass.Line + "\n" + pass.Name + "\n";
        }
        Check(text, namesClean, "a list by time");
        break;
    }
    case 2:   // keplers
        for (const int slot : slots) {
            text += model.setTable()[slot].Name + "\n";
            for (const std::string& line : listings::BuildKeplerLines(model.setTable()[slot], listings::ClockDayCount(model.clockState()))) text += line + "\n";
        }
        Check(text, namesClean, "the Keplerian elements");
        break;
    case 3:   // listing
        text = listings::ListingText(display::ListingDays(model, slots, model.Now(), 7, shownStation.MinimumElevation),
                                     listings::StationTextsOf(shownStation));
        Check(text, namesClean, "the 7-day listing");
        break;
    case 4: {   // monthly, of the first set
        model.Select(slots.front());
        model.SetUpSatellite(slots.front());
        monthly::MonthlyLists lists({model, shownStation, notifier, ".", [] {}});
        // If the list cannot be opened for a file, the case ends without any check.
        if (!lists.OpenFor(listings::kToFile)) break;
        const monthly::MonthlyLists::Opening opening = lists.Open();
        monthly::CompileTargets targets;
        targets.FileText = &text;
        // Bit 7 of data[5] is the flag handed to Compile, so the same byte also affects ZoneShift.
        lists.Compile(opening.Day, (data[5] & 0x80) != 0, targets);
        Check(text, namesClean, "the monthly list");
        break;
    }
    default: {   // schedule
        model.SetInstantFromDate(model.Now());
        const orbit::ComputeInstant& instant = model.computeInstant();
        // Passes are searched from this UT minute to 1440 minutes later, which is one day, for
        // each picked set.
        const orbit::UtMinute now =
            orbit::UtMinuteOf(instant.InstantDayNumber, instant.InstantHour, instant.InstantMinute);
        std::vector<listings::ScheduledPass> passes;
        for (const int slot : slots) {
            const orbit::ElementSet& set = model.setTable()[slot];
            const std::vector<orbit::Pass> found =
                orbit::PassesBetween(orbit::PrepareSet(set, model.station()), now, now + 1440);
            for (listings::ScheduledPass& pass : listings::NamedPasses(set, found)) passes.push_back(std::move(pass));
        }
        if (data[6] % 8 == 7) {
            text = listings::ScheduleIcs(passes, now);
        } else {
            for (const listings::ScheduledPass& pass : passes)
                text += (data[6] % 8 == 6 ? listings::ScheduleJsonLine(pass) : listings::ScheduleTsvLine(pass)) + "\n";
        }
        Check(text, namesClean, "the schedule");
        break;
    }
    }
    return 0;
}
