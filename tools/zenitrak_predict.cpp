// zenitrak-predict: pass predictions, ephemeris lines and satellite states on the command line,
// for scripts that drive a reception station. It reads the tracker's settings file and an
// element file and writes nothing but its output.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/notifier.h"
#include "settings/settings_files.h"
#include "elements/element_file.h"
#include "listings/next_pass.h"
#include "orbit/calendar.h"
#include "orbit/orbital_model.h"
#include "tools/predict_listing.h"
#include "tools/predict_options.h"

namespace {

// The exit status of every failure, from a bad option to an unwritable output; success returns 0.
constexpr int kBadUse = 2;

// One line on stderr and the exit status for every failure.
int Fail(const std::string& message)
{
    // Each message starts with the program name, so a script's log shows where it came from.
    std::fprintf(stderr, "zenitrak-predict: %s\n", message.c_str());
    return kBadUse;
}

// Keeps the loader's messages instead of showing them.
class RecordingNotifier final : public settings::Notifier {
public:
    // Any message is recorded as its title. Run treats any recorded title as a failed load.
    void Information(const std::string& title, const std::string&) override { Titles.push_back(title); }
    void Stop(const std::string& title, const std::string&) override { Titles.push_back(title); }
    std::vector<std::string> Titles;
};

void PrintLine(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

std::string Fixed(double value, int decimals)
{
    char text[64];
    // The precision comes from the argument: Fixed(1.23456, 3) gives "1.235".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The sets to compute, in file order: every loaded slot, or the ones named by --sat. Sets
// error when a name matches no loaded set.
std::vector<int> ChosenSlots(const orbit::OrbitalModel& model, const predict::Options& o, std::string& error)
{
    const orbit::SetTable& sets = model.setTable();
    const auto named = [&o](const std::string& name) {
        return std::find(o.Names.begin(), o.Names.end(), name) != o.Names.end();
    };
    // The first pass keeps the element file's order, not the order of --sat. Every set whose name
    // matches is kept, so duplicate set names give more than one slot.
    std::vector<int> slots;
    for (int slot = 1; slot <= sets.Count; ++slot)
        if (o.Names.empty() || named(sets[slot].Name)) slots.push_back(slot);
    // The second pass checks each requested name in turn and reports only the first one that is
    // missing. For example, --sat "NOAA 19" --sat FOO keeps NOAA 19's slot and sets an error
    // naming FOO.
    for (const std::string& name : o.Names) {
        bool loaded = false;
        for (const int slot : slots) loaded = loaded || sets[slot].Name == name;
        if (!loaded) {
            error = "no set named \"" + name + "\" was loaded from " + o.ElementsPath;
            break;
        }
    }
    return slots;
}

// A file that can be opened for reading and is not a folder.
bool Readable(const std::string& path)
{
    std::error_code ec;
    // A folder is rejected first, and the error_code stops a failed check from throwing.
    if (std::filesystem::is_directory(path, ec)) return false;
    return std::ifstream(path, std::ios::binary).is_open();
}

// The model's instant on a local date at the computer clock's time of day.
void SetDay(orbit::OrbitalModel& model, const predict::Options& o)
{
    orbit::LocalDateTime day = model.computerClock().Now();
    // Only the date is replaced: a clock at 13:05 with --date 2026-01-03 gives 2026-01-03 13:05.
    if (o.Date) day.Year = o.Date->Year, day.Month = o.Date->Month, day.Day = o.Date->Day;
    model.SetInstantFromDate(day);
}

void Passes(orbit::OrbitalModel& model, const predict::Options& o, int slot)
{
    SetDay(model, o);
    // The pass scan starts at hour 0, so it covers the whole day.
    std::int16_t hour = 0;
    model.ScanDay(hour);
    const orbit::DayPassTable& t = model.dayPassTable();
    const std::string& name = model.setTable()[slot].Name;
    // Bounded by both the count and kMaxPasses, so a large count cannot index past the 1-based
    // table.
    for (int n = 1; n <= t.PassCount && n <= orbit::kMaxPasses; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Columns, separated by tabs: set name, pass number, AOS, LOS, highest elevation, crossing
        // longitude and direction.
        PrintLine(name + '\t' + std::to_string(n) + '\t' + t.AosText[i] + '\t' + t.LosText[i] + '\t' +
                  std::to_string(t.PassMaxElevation[i]) + '\t' + std::to_string(t.CrossingLongitude[i]) + '\t' +
                  t.PassDirection[i]);
    }
}

void Ephemeris(orbit::OrbitalModel& model, const predict::Options& o, int slot)
{
    SetDay(model, o);
    // The ephemeris scan starts at the --from hour.
    auto hour = static_cast<std::int16_t>(o.FromHour);
    model.ScanDay(hour);
    const orbit::DayPassTable& t = model.dayPassTable();
    PrintLine(model.setTable()[slot].Name);
    for (int line = 1; line <= t.EphemerisLineCount && line <= orbit::kMaxEphemerisLines; ++line)
        PrintLine(t.EphemerisLines[static_cast<std::size_t>(line)]);
}

void State(orbit::OrbitalModel& model, const predict::Options& o, int slot)
{
    orbit::ComputeInstant& instant = model.computeInstant();
    // Sets the instant directly instead of through SetDay. The seconds of At are dropped: 06:30
    // gives (6 + 30/60) / 24 = 0.2708 of the day.
    instant.InstantDayNumber = orbit::DayNumber(o.At.Year, o.At.Month, o.At.Day);
    instant.InstantFraction = static_cast<float>((o.At.Hour + o.At.Minute / 60.0) / 24.0);
    // Propagate comes before LookAngles, so the angles use the new position.
    model.Propagate();
    model.LookAngles();
    const orbit::SatelliteState& s = model.satelliteState();
    PrintLine(model.setTable()[slot].Name + '\t' + std::to_string(s.OrbitNumber) + '\t' + Fixed(s.Radius, 3) + '\t' +
              std::to_string(s.SubLatitude) + '\t' + std::to_string(s.SubLongitude) + '\t' +
              std::to_string(s.Azimuth) + '\t' + std::to_string(s.Elevation) + '\t' + Fixed(s.Range, 3) + '\t' +
              Fixed(s.RangeRate, 4));
}

void Next(orbit::OrbitalModel& model, const predict::Options&, int slot)
{
    // Ignores the options; the text comes from the model's current instant and selected set.
    PrintLine(model.setTable()[slot].Name + '\t' + listings::NextPassText(model));
}

int Run(const predict::Options& o)
{
    orbit::SystemClock systemClock;
    // The fixed clock is always built, with a default time when --now is absent, but it is chosen
    // only when --now was given.
    orbit::FixedClock fixedClock(o.Now.value_or(orbit::LocalDateTime{}));
    const orbit::Clock& clock = o.Now ? static_cast<const orbit::Clock&>(fixedClock) : systemClock;

    // The tracker's start-up order; the settings file is only read.
    settings::SettingsFile settings(o.SettingsPath, /*writable=*/false);
    orbit::OrbitalModel model(clock, settings);
    // InitModel runs before --all changes the filter, so the change lands on the settings already
    // read and before the element load uses them.
    model.InitModel();
    if (o.AllSets) settings.settings().SetFilter = 1;
    model.ResetClock();
    model.FillZoneNames();
    model.ShowClock();   // the zone label from the filled names, as the tracker's first tick shows it

    // Checked before loading, so a missing path or a folder gives its own message.
    if (!Readable(o.ElementsPath)) return Fail("cannot read the element file " + o.ElementsPath);
    RecordingNotifier notifier;
    elements::ElementLibrary library(model, settings, notifier, ".");
    library.ElementFilePath = o.ElementsPath;
    // Empties the set table, so only the sets of this file are counted.
    model.setTable().Count = 0;
    const elements::LoadResult loaded = library.LoadElementFile();
    // Any recorded loader message counts as failure, as well as a stopped timer.
    if (loaded.TimerOff || !notifier.Titles.empty()) {
        std::string why = "no element set was accepted from " + o.ElementsPath;
        if (settings.settings().SetFilter == 0) why += " (only weather satellites and the ISS; --all takes every set)";
        return Fail(why);
    }

    std::string error;
    const std::vector<int> slots = ChosenSlots(model, o, error);
    if (!error.empty()) return Fail(error);
    // The listing takes every chosen slot at once, so it returns before the per-slot loop.
    if (o.Action == predict::Command::Listing) {
        const std::string failure = predict::RunListing(model, settings.settings(), o, slots);
        if (!failure.empty()) return Fail(failure);
        return std::fflush(stdout) != 0 ? Fail("cannot write the output") : 0;
    }

    using CommandFunction = void (*)(orbit::OrbitalModel&, const predict::Options&, int);
    // Each Command value has a case. Listing has already returned above, so its case keeps the
    // Passes default.
    CommandFunction command = Passes;
    switch (o.Action) {
    case predict::Command::Passes: command = Passes; break;
    case predict::Command::Ephemeris: command = Ephemeris; break;
    case predict::Command::State: command = State; break;
    case predict::Command::Next: command = Next; break;
    case predict::Command::Listing: break;
    }
    for (const int slot : slots) {
        // Both are set before each command, so the model computes for this set and not the one
        // before it.
        model.SelectedSlot = slot;
        model.SelectSatellite(slot);
        command(model, o, slot);
    }
    // A failed flush, such as a full disk, turns into a failure status instead of a silent 0.
    if (std::fflush(stdout) != 0) return Fail("cannot write the output");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const predict::ParsedOptions parsed = predict::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
        // A parse error is reported before --help, as the header states.
        if (!parsed.Error.empty()) return Fail(parsed.Error);
        if (parsed.Values.Help) {
            std::fputs(predict::kUsage, stdout);
            return 0;
        }
        return Run(parsed.Values);
    } catch (const std::exception& e) {
        // Any exception becomes one line and status 2, like every other failure.
        return Fail(std::string("stopped: ") + e.what());
    }
}
