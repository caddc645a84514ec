// zenitrak-predict: pass predictions, ephemeris lines and satellite states on the command line,
// for scripts that drive a reception station. It reads the tracker's settings file and an
// element file and writes nothing but its output.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "settings/notifier.h"
#include "settings/settings_files.h"
#include "elements/element_file.h"
#include "listings/next_pass.h"
#include "listings/pass_texts.h"
#include "listings/predict_lines.h"
#include "listings/station_control_lines.h"
#include "settings/safe_file.h"
#include "orbit/calendar.h"
#include "orbit/orbital_model.h"
#include "predict/predict_monthly.h"
#include "predict/predict_lists.h"
#include "predict/predict_printed.h"
#include "predict/predict_listing.h"
#include "predict/predict_plan.h"
#include "predict/predict_schedule.h"
#include "predict/predict_commands.h"
#include "predict/predict_options.h"
#include "predict/predict_old_sets.h"
#include "predict/predict_track.h"
#include "predict/predict_transmitters.h"
#include "predict/predict_update.h"
#include "predict/predict_messages.h"

namespace {

using predict::Fail;
using predict::Note;


// A failed write of standard output, with the system's reason ("No space left on device").
int OutputFailed()
{
    return Fail(std::string("cannot write the output: ") + std::strerror(errno));
}

// Keeps the loader's messages instead of showing them.
class RecordingNotifier final : public settings::Notifier {
public:
    void Information(const std::string& title, const std::string&) override { Titles.push_back(title); }
    void Stop(const std::string& title, const std::string&) override { Titles.push_back(title); }
    std::vector<std::string> Titles;
};

void PrintLine(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

// The sets to compute, in file order: every loaded slot, or the ones named by --sat. Sets
// error when a name matches no loaded set.
std::vector<int> ChosenSlots(const orbit::OrbitalModel& model, const predict::Options& o, std::string& error)
{
    const orbit::SetTable& sets = model.setTable();
    const auto named = [&o](const std::string& name) {
        return std::find(o.Names.begin(), o.Names.end(), name) != o.Names.end();
    };
    std::vector<int> slots;
    for (int slot = 1; slot <= sets.Count; ++slot)
        if (o.Names.empty() || named(sets[slot].Name)) slots.push_back(slot);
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

// The model's instant on a local date at the computer clock's time of day.
void SetDay(orbit::OrbitalModel& model, const predict::Options& o)
{
    model.SetInstantFromDate(predict::ListDate(model, o));
}

// Whether a set still has an orbit round the Earth at the instant the command asks for: the
// start of its day or months, the state's instant, or now. The selection stays as it is.
bool OrbitHoldsWhenAsked(orbit::OrbitalModel& model, const predict::Options& o, int slot)
{
    model.SetUpSatellite(slot);
    if (o.Action == predict::Command::State) {
        orbit::ComputeInstant& instant = model.computeInstant();
        instant.InstantDayNumber = orbit::DayNumber(o.At.Year, o.At.Month, o.At.Day);
        instant.InstantFraction = static_cast<float>((o.At.Hour + o.At.Minute / 60.0) / 24.0);
    } else if (o.Action == predict::Command::Monthly && o.From) {
        orbit::LocalDateTime day = model.Now();
        day.Year = o.From->Year, day.Month = o.From->Month, day.Day = o.From->Day;
        model.SetInstantFromDate(day);
    } else {
        SetDay(model, o);
    }
    return model.OrbitHoldsNow();
}

// Each command computes the set set up in the model and prints its lines; false when the set's
// results are not numbers that can be shown.
bool Passes(orbit::OrbitalModel& model, const predict::Options& o, int slot)
{
    SetDay(model, o);
    std::int16_t hour = 0;
    model.ScanDay(hour);
    for (const std::string& line : listings::PassLines(model.setTable()[slot].Name, model.dayPassTable()))
        PrintLine(line);
    return true;
}

bool Ephemeris(orbit::OrbitalModel& model, const predict::Options& o, int slot)
{
    SetDay(model, o);
    auto hour = static_cast<std::int16_t>(o.FromHour);
    model.ScanDay(hour);
    const orbit::DayPassTable& t = model.dayPassTable();
    PrintLine(listings::EphemerisNameLine(model.setTable()[slot].Name));
    for (int line = 1; line <= t.EphemerisStepCount && line <= orbit::kMaxEphemerisLines; ++line)
        PrintLine(listings::PlainText(listings::EphemerisLineText(t, line)));
    return true;
}

bool State(orbit::OrbitalModel& model, const predict::Options& o, int slot)
{
    orbit::ComputeInstant& instant = model.computeInstant();
    instant.InstantDayNumber = orbit::DayNumber(o.At.Year, o.At.Month, o.At.Day);
    instant.InstantFraction = static_cast<float>((o.At.Hour + o.At.Minute / 60.0) / 24.0);
    model.Propagate();
    model.LookAngles();
    const orbit::SatelliteState& s = model.satelliteState();
    if (!listings::StateShowable(s)) return false;
    const std::string& name = model.setTable()[slot].Name;
    const std::optional<std::int64_t> downlink = o.Downlinks.For(name);
    PrintLine(downlink ? listings::StateLineWithDownlink(name, s, *downlink) : listings::StateLine(name, s));
    return true;
}

bool Next(orbit::OrbitalModel& model, const predict::Options&, int slot)
{
    PrintLine(listings::NextLine(model.setTable()[slot].Name, listings::NextPassText(model.FindNextPasses(), model.zoneSettings())));
    return true;
}

// The settings file: one named with --settings must be read; the default one may be missing,
// and when it cannot be read the defaults are used with a warning.
bool SettingsAccepted(const settings::SettingsFile& settings, const predict::Options& o, std::string& error)
{
    using Status = settings::FileRead::Status;
    if (settings.LastReadStatus() == Status::Read) return true;
    const std::string problem = "cannot read the settings file " + o.SettingsPath + ": " + settings.LastReadReason();
    if (o.SettingsNamed) {
        error = problem;
        return false;
    }
    if (settings.LastReadStatus() == Status::Unreadable)
        Note("warning: " + problem + "; the defaults are used");
    return true;
}

int Run(predict::Options& o)
{
    orbit::SystemClock systemClock;
    orbit::FixedClock fixedClock;
    const orbit::Clock& clock = o.Now ? static_cast<const orbit::Clock&>(fixedClock) : systemClock;

    // The tracker's start-up order; the settings file is only read.
    settings::SettingsFile settings(o.SettingsPath, /*writable=*/false);
    orbit::OrbitalModel model(clock, settings);
    model.InitModel();
    std::string settingsError;
    if (!SettingsAccepted(settings, o, settingsError)) return Fail(settingsError);
    if (o.AllSets) settings.settings().SetFilter = 1;
    // --now is a reading of the station's clock: its instant by the station's zone.
    if (o.Now) fixedClock.Set(orbit::UtSecondOf(model, *o.Now));
    model.ResetClock();
    model.FillZoneNames();
    model.ShowClock();   // the zone label from the filled names, as the tracker's first tick shows it

    const settings::FileRead elementFile = settings::ReadFile(o.ElementsPath);
    if (elementFile.State != settings::FileRead::Status::Read)
        return Fail("cannot read the element file " + o.ElementsPath + ": " + elementFile.Reason);
    RecordingNotifier notifier;
    elements::ElementLibrary library(model, settings, notifier, ".");
    library.ElementFilePath = o.ElementsPath;
    model.setTable().Count = 0;
    const elements::LoadResult loaded = library.LoadElementFile();
    if (loaded.RecordsLeftOut())
        Note(elements::MakeRecordsLeftOutMessage(o.ElementsPath, loaded.RecordsWithoutTleForm, loaded.UnusableRecords).Text);
    if (loaded.TimerOff || !notifier.Titles.empty()) {
        std::string why = "no element set was accepted from " + o.ElementsPath;
        if (settings.settings().SetFilter == 0) why += " (only weather satellites and the ISS; --all takes every set)";
        return Fail(why);
    }

    if (loaded.LeftOut > 0)
        Note(elements::MakeLeftOutMessage(o.ElementsPath, loaded.LeftOut).Text);

    std::string error;
    const std::vector<int> chosen = ChosenSlots(model, o, error);
    if (!error.empty()) return Fail(error);
    // Names reach terminals and other programs: matched by --sat as they stand in the file,
    // then shown plainly by every command.
    listings::ShowTextsPlainly(model.setTable(), settings.settings());
    // A set whose elements cannot be used is told on stderr and skipped by every command.
    std::vector<int> slots;
    // So is one whose orbit no longer holds at the instant asked for (the elements themselves
    // are still shown by keplers).
    for (const int slot : chosen) {
        const std::string& name = model.setTable()[slot].Name;
        if (!model.ElementsUsable(slot))
            Note(listings::UnusableElementsText(name));
        else if (o.Action != predict::Command::Keplers && !OrbitHoldsWhenAsked(model, o, slot))
            Note(listings::NoOrbitText(name));
        else
            slots.push_back(slot);
    }
    if (slots.empty()) return Fail("no set could be computed");
    // The age of the elements does not matter to the transmitters of the sets.
    if (o.Action != predict::Command::Transmitters) predict::WarnOfOldSets(model, o, slots);

    if (o.Action == predict::Command::State || o.Action == predict::Command::Track)
        o.Downlinks = predict::WithPickedDownlinks(predict::ReadDownlinks(o), model, slots, o);
    if (o.Action == predict::Command::Transmitters) {
        const int status = predict::RunTransmitters(model, o, slots);
        return std::fflush(stdout) != 0 ? OutputFailed() : status;
    }
    if (o.Action == predict::Command::Track) return predict::RunTrack(model, o, slots);
    if (o.Action == predict::Command::Skyplot) return predict::RunSkyplot(model, o, slots);

    if (o.Action == predict::Command::Listing) {
        const std::string failure = predict::RunListing(model, settings.settings(), o, slots);
        if (!failure.empty()) return Fail(failure);
        return std::fflush(stdout) != 0 ? OutputFailed() : 0;
    }

    if (o.Action == predict::Command::Coming) {
        const int status = predict::RunComing(model, o, slots);
        if (std::fflush(stdout) != 0) return OutputFailed();
        return status;
    }
    if (o.Action == predict::Command::Schedule || o.Action == predict::Command::Plan) {
        const int status = o.Action == predict::Command::Plan ? predict::RunPlan(model, settings.settings(), o, slots)
                                                               : predict::RunSchedule(model, o, slots);
        if (std::fflush(stdout) != 0) return OutputFailed();
        return status;
    }

    if (o.Action == predict::Command::Monthly) {
        error = predict::RunMonthly(model, settings.settings(), o, slots);
        if (!error.empty()) return Fail(error);
        if (std::fflush(stdout) != 0) return OutputFailed();
        return 0;
    }
    if (!o.PdfPath.empty()) return predict::RunPrintedView(model, settings.settings(), o, slots);
    if (o.Action == predict::Command::PassList || o.Action == predict::Command::TimeList ||
        o.Action == predict::Command::Keplers) {
        const int status = predict::RunListCommand(model, settings.settings(), o, slots);
        if (std::fflush(stdout) != 0) return OutputFailed();
        return status;
    }

    using CommandFunction = bool (*)(orbit::OrbitalModel&, const predict::Options&, int);
    CommandFunction command = Passes;
    switch (o.Action) {
    case predict::Command::Passes: command = Passes; break;
    case predict::Command::Ephemeris: command = Ephemeris; break;
    case predict::Command::State: command = State; break;
    case predict::Command::Next: command = Next; break;
    default: break;
    }
    // A set whose numbers come out unusable at the instant asked for is told and skipped too.
    int computed = 0;
    for (const int slot : slots) {
        model.Select(slot);
        model.SetUpSatellite(slot);
        if (model.SetUpSucceeded() && command(model, o, slot)) {
            ++computed;
            continue;
        }
        Note(listings::UnusableElementsText(model.setTable()[slot].Name));
    }
    if (std::fflush(stdout) != 0) return OutputFailed();
    if (computed == 0) return Fail("no set could be computed");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (predict::IsUpdateCommand(args)) return predict::RunUpdateCommand(args, orbit::SystemClock{});
        const predict::ParsedOptions parsed = predict::ParseOptions(args);
        if (!parsed.Error.empty()) return Fail(parsed.Error);
        if (parsed.Values.Help) {
            if (std::fputs(predict::UsageText().c_str(), stdout) < 0 || std::fflush(stdout) != 0) return OutputFailed();
            return 0;
        }
        predict::Options options = parsed.Values;
        const std::string targetError = predict::OutputTargetsProblem(options);
        if (!targetError.empty()) return Fail(targetError);
        const std::string folderError = predict::UseProgramFolder(options);
        if (!folderError.empty()) return Fail(folderError);
        return Run(options);
    } catch (const std::exception& e) {
        return Fail(std::string("stopped: ") + e.what());
    }
}
