/*
 * Provides the track and skyplot commands and the options they take. TakeStationOption and
 * CheckStationOptions read and check the station options while the command line is parsed.
 * RunTrack follows the next pass of a single set with a StationSession that drives hamlib rotator
 * and rig links. The run is paced by a clock that may be simulated or sped up, and PrintedSession
 * reports each event. RunSkyplot draws the next pass within two days as an SVG file.
 */
#include "predict/predict_track.h"

#include "predict/predict_commands.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "display/station_plan_run.h"
#include "listings/predict_lines.h"
#include "orbit/pass_search.h"
#include "listings/sky_plot.h"
#include "listings/station_control_lines.h"
#include "orbit/sky_position.h"
#include "settings/safe_file.h"
#include "station_control/hamlib_link.h"
#include "station_control/station_session.h"
#include "orbit/plain_numbers.h"
#include "predict/predict_messages.h"
#include "predict/predict_plan.h"

namespace predict {

namespace {


// Each line is flushed at once, so a program reading the pipe sees every event as it happens.
void PrintLine(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Only digits and dots are allowed, up to 16 characters, so a sign, an exponent or spaces are
// refused before the number is read. The range is inclusive: "90" passes for 0.1..90, while "-1"
// and "1e2" fail at the character check.
std::optional<double> Decimal(const std::string& text, double low, double high)
{
    if (text.size() > 16 || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    const std::optional<double> value = orbit::ReadPlainNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The one set the command follows, selected in the model; nothing (told) when there is not one.
std::optional<int> OneSet(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    // Needs exactly one --sat name that resolves to exactly one slot; the failure is reported and
    // its status is dropped, because the caller returns kFailed itself.
    if (o.Names.size() != 1 || slots.size() != 1) {
        Fail("the command " + std::string(o.Action == Command::Track ? "track" : "skyplot") +
             " needs one --sat NAME");
        return std::nullopt;
    }
    model.Select(slots.front());
    if (!model.SetUpSatellite(slots.front()) || !model.SetUpSucceeded()) {
        Fail(listings::UnusableElementsText(model.setTable()[slots.front()].Name));
        return std::nullopt;
    }
    return slots.front();
}

// What the track command prints of its session: each command sent but the rotator's readings
// on stdout, with the AOS and LOS; what goes wrong with the devices, and late pointings, on stderr.
class PrintedSession final : public station_control::SessionEvents {
public:
    // Only a reference to the options is kept, so they must outlive the session.
    PrintedSession(std::string name, const Options& o) : name_(std::move(name)), o_(o) {}

    void CommandSent(orbit::UtSecond when, station_control::Device device, const std::string& command) override
    {
        // Position queries are not printed, so the rotator's regular polling does not flood the
        // output.
        if (command == station_control::kPositionQuery) return;
        PrintLine(listings::TrackCommandLine(when, device == station_control::Device::Rotator ? "rotator" : "rig", command));
    }
    void PassBegun(const orbit::PassSpan& span) override { PrintLine(listings::TrackEventLine(span.Aos, "AOS", name_)); }
    void PassEnded(const orbit::PassSpan& span) override { PrintLine(listings::TrackEventLine(span.Los, "LOS", name_)); }
    void CommandFailed(station_control::Device device, const std::string& command, const std::string& reason) override
    {
        Note(listings::CommandFailedText(Caption(device), Endpoint(device), command, reason));
    }
    void DeviceTurnedOff(station_control::Device device) override
    {
        Note(listings::DeviceOffText(device == station_control::Device::Rotator));
    }
    void DeviceLost(station_control::Device device, const std::string& reason, int retrySeconds) override
    {
        Note(listings::DeviceRetryText(Caption(device), Endpoint(device), reason, retrySeconds));
    }
    void DeviceBack(station_control::Device device) override
    {
        Note(listings::DeviceBackText(Caption(device), Endpoint(device)));
    }
    // The lateness is the number of clock seconds between when the pointing was due and when it
    // happened.
    void PointingLate(orbit::UtSecond due, orbit::UtSecond at) override { Note(listings::PointingLateText(at - due)); }

private:
    static std::string Caption(station_control::Device device)
    {
        return listings::DeviceCaption(device == station_control::Device::Rotator);
    }
    const std::string& Endpoint(station_control::Device device) const
    {
        return device == station_control::Device::Rotator ? o_.Rotator : o_.Rig;
    }

    std::string name_;
    const Options& o_;
};

}  // namespace

// Returns true for every option in this group, even when its value is wrong. In that case `error`
// is set and the field gets a fallback value, such as 5 degrees for the threshold or 1 for the
// interval.
bool TakeStationOption(const std::string& option, const std::string& value, Options& o, std::string& error)
{
    if (option == "--rotator" || option == "--rig") {
        // The value is stored even when it is refused, because the error line stops the run
        // anyway.
        if (!settings::ParseEndpoint(value)) error = option + " " + Quoted(value) + " is not HOST:PORT";
        (option == "--rotator" ? o.Rotator : o.Rig) = value;
    } else if (option == "--threshold") {
        const std::optional<double> v = Decimal(value, 0.1, 90);
        if (!v) error = "--threshold " + Quoted(value) + " is not a number of degrees 0.1 to 90";
        o.Threshold = v.value_or(5);
    } else if (option == "--interval") {
        const std::optional<double> v = Decimal(value, 1, 60);
        // Whole numbers only: "2.5" passes Decimal but fails here.
        if (!v || *v != std::floor(*v)) error = "--interval " + Quoted(value) + " is not a whole number of seconds 1 to 60";
        o.Interval = static_cast<int>(v.value_or(1));
    } else if (option == "--park") {
        // The value is split at the first comma, so "180,45" gives azimuth 180 and elevation 45.
        // Without a comma, both parts are missing and the value is refused, and a second comma
        // makes the elevation part unreadable.
        const std::size_t comma = value.find(',');
        const std::optional<double> az = comma == std::string::npos ? std::nullopt : Decimal(value.substr(0, comma), 0, 360);
        const std::optional<double> el = comma == std::string::npos ? std::nullopt : Decimal(value.substr(comma + 1), 0, 90);
        if (!az || !el) error = "--park " + Quoted(value) + " is not AZIMUTH,ELEVATION (0..360,0..90)";
        o.ParkAzimuth = az.value_or(0);
        o.ParkElevation = el.value_or(0);
    } else if (option == "--simulate-from") {
        o.SimulateFrom = ParseSecondTime(value);
        if (!o.SimulateFrom)
            error = "--simulate-from " + Quoted(value) + " is not a local time YYYY-MM-DD hh:mm:ss of 1901 to 2099";
    } else if (option == "--speed") {
        const std::optional<double> v = Decimal(value, 1, 3600);
        if (!v || *v != std::floor(*v)) error = "--speed " + Quoted(value) + " is not a whole number 1 to 3600";
        o.Speed = static_cast<int>(v.value_or(1));
    } else if (option == "--svg") {
        if (value.empty()) error = "option --svg needs a file name";
        o.SvgPath = value;
    } else {
        return false;
    }
    return true;
}

// Returns the first problem found, or empty: an option the command does not use, --speed without a
// start instant, track with no device, or skyplot with no file.
std::string CheckStationOptions(const Options& o, const std::set<std::string>& given, const std::string& command)
{
    for (const char* option :
         {"--rotator", "--rig", "--threshold", "--interval", "--park", "--simulate-from", "--speed", "--svg"})
        if (given.count(option) && !CommandUses(o.Action, option))
            return std::string("option ") + option + " does not belong to the command " + command;
    // Speed only means something with a clock that can run ahead: either --simulate-from or --now.
    if (given.count("--speed") && !given.count("--simulate-from") && !given.count("--now"))
        return "option --speed needs --simulate-from or --now";
    if (o.Action == Command::Track && o.Rotator.empty() && o.Rig.empty())
        return "the command track needs --rotator HOST:PORT or --rig HOST:PORT";
    if (o.Action == Command::Skyplot && o.SvgPath.empty()) return "the command skyplot needs --svg FILE";
    return {};
}

// A missing or unreadable downlinks file only warns; the table that comes back is used as it is.
settings::DownlinkTable ReadDownlinks(const Options& o)
{
    const std::string path = settings::JoinPath(FolderOf(o.SettingsPath), settings::kDownlinksFileName);
    settings::DownlinksRead read = settings::LoadDownlinks(path);
    if (!read.Problem.empty())
        Note("warning: cannot read " + path + ": " + read.Problem + "; the default frequencies are used");
    for (const std::string& text : listings::BadDownlinkLinesTexts(read.BadLines)) Note("warning: " + text);
    return read.Table;
}

int RunTrack(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    const std::optional<int> slot = OneSet(model, o, slots);
    if (!slot) return kFailed;
    const std::string name = model.setTable()[*slot].Name;
    // The downlink is looked up only when a rig is driven, and 0 means none is known for the set.
    const std::int64_t downlink = o.Rig.empty() ? 0 : o.Downlinks.For(name).value_or(0);
    if (!o.Rig.empty() && downlink == 0) return Fail(listings::NoDownlinkText(name));

    // The clock: the predictor's own (the computer's, or the instant of --now), or --simulate-from;
    // it runs from there --speed times faster than real time.
    const orbit::UtSecond start = o.SimulateFrom ? orbit::UtSecondOf(model, *o.SimulateFrom) : model.computerClock().Now();
    const double speed = o.Speed;
    // A steady clock keeps the pace unaffected by changes to the computer's wall clock.
    const auto realStart = std::chrono::steady_clock::now();

    const orbit::SetAtStation set = orbit::PrepareSet(model.setTable()[*slot], model.station());
    // With the station's plan on, only a pass that `plan` with the same --sat chooses.
    const std::optional<std::vector<station_control::ChosenSpan>> chosen =
        display::ChosenSpansOf(model, slots, *slot, start / 60, StationPlanOf(o));
    const std::optional<station_control::FollowedPass> pass =
        station_control::NextFollowedPass(set, start, chosen ? &*chosen : nullptr);
    // There is no pass left to follow, so nothing is sent to the devices.
    if (!pass) return Fail(listings::NoPassText(name));

    station_control::FollowSettings follow;
    follow.Rotator = !o.Rotator.empty();
    follow.Rig = !o.Rig.empty();
    follow.ThresholdDegrees = o.Threshold;
    follow.IntervalSeconds = o.Interval;
    follow.Park = {o.ParkAzimuth, o.ParkElevation};
    std::unique_ptr<station_control::HamlibLink> rotator, rig;
    // Dereferences the parsed endpoint, which relies on TakeStationOption having refused any
    // endpoint that ParseEndpoint cannot read.
    if (follow.Rotator) rotator = std::make_unique<station_control::HamlibLink>(*settings::ParseEndpoint(o.Rotator));
    if (follow.Rig) rig = std::make_unique<station_control::HamlibLink>(*settings::ParseEndpoint(o.Rig));
    // The session keeps `printed` and the links by reference or pointer, so they are declared
    // before it and outlive it.
    PrintedSession printed(name, o);
    station_control::StationSession session(follow, rotator.get(), rig.get(), printed);
    session.Follow(set, *pass, start, downlink);

    // Each update at its instant of the clock. When the replies were so slow that the update due
    // is behind the clock, the update is made at the present instant instead, told as late: two
    // seconds behind, or a second of real time for a run faster than real time, so that the
    // machine's load does not change what such a run prints.
    using Seconds = std::chrono::duration<double>;
    // Clock time is real elapsed seconds times the speed, rounded down: at speed 10 with 2.35 s
    // elapsed, it gives start + 23.
    const auto present = [&] {
        const double elapsed = Seconds(std::chrono::steady_clock::now() - realStart).count();
        return start + static_cast<orbit::UtSecond>(std::floor(elapsed * speed));
    };
    // The second argument is how many clock seconds one real second stands for at this speed.
    session.FollowClock(present, static_cast<orbit::UtSecond>(speed));
    // The loop runs until the session has no next update or every driven device is off.
    for (std::optional<orbit::UtSecond> at = start; at && !session.AllOff(); at = session.NextUpdate()) {
        // Sleeps until the real moment of update `at`. For example, at = start + 30 at speed 10
        // wakes 3 real seconds after realStart.
        std::this_thread::sleep_until(realStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      Seconds(static_cast<double>(*at - start) / speed)));
        const orbit::UtSecond now = present();
        session.Update(set, now - *at >= session.lateSeconds() ? now : *at);
    }
    // The links are closed before the output is flushed and the outcome is judged.
    if (rotator) rotator->Close();
    if (rig) rig->Close();
    if (std::fflush(stdout) != 0) return Fail("cannot write the output");
    // A device turned off, or lost at the end, failed the pass.
    bool failed = false;
    for (const station_control::Device device : {station_control::Device::Rotator, station_control::Device::Rig})
        failed = failed || session.Off(device) || session.Lost(device);
    return failed ? kFailed : 0;
}

int RunSkyplot(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    const std::optional<int> slot = OneSet(model, o, slots);
    if (!slot) return kFailed;
    const std::string name = model.setTable()[*slot].Name;
    // The clock's present instant is read once and used both as the default start and for the
    // satellite's present position.
    const orbit::UtSecond nowSecond = model.computerClock().Now();
    // From now, or from the start of --date in the station's time.
    const orbit::UtSecond fromSecond =
        o.Date ? orbit::UtSecondOf(model, orbit::LocalDateTime{o.Date->Year, o.Date->Month, o.Date->Day, 0, 0, 0}) : nowSecond;
    const orbit::SetAtStation set = orbit::PrepareSet(model.setTable()[*slot], model.station());
    // Passes are searched in whole minutes over two days (2 × 1440 minutes) from the start minute,
    // and only the first one is drawn.
    const std::vector<orbit::Pass> passes = orbit::PassesBetween(set, fromSecond / 60, fromSecond / 60 + 2 * 1440);
    if (passes.empty()) return Fail(listings::NoPassText(name));
    const orbit::Pass& pass = passes.front();

    const std::vector<orbit::TrackPoint> track = orbit::PassTrack(set, pass.Aos, pass.Los);
    if (track.empty()) return Fail(listings::UnusableElementsText(name));
    std::optional<orbit::SkyPosition> place;
    // The present position is marked only inside the pass; Los * 60 + 59 also includes the seconds
    // of the LOS minute.
    if (nowSecond >= pass.Aos * 60 && nowSecond <= pass.Los * 60 + 59) place = orbit::ObserveAt(set, nowSecond);
    const std::string svg = listings::SkyPlotSvg(listings::MakeSkyPlot(model.zoneSettings(), name, track, place));
    // "-" sends the SVG to standard output, and both the write and the flush must succeed.
    if (o.SvgPath == kStandardOutput) {
        if (std::fwrite(svg.data(), 1, svg.size(), stdout) != svg.size() || std::fflush(stdout) != 0)
            return Fail("cannot write the output");
        return 0;
    }
    // Any other name is written through settings::WriteOutputFile, and its reason is reported on
    // failure.
    const settings::WriteResult written = settings::WriteOutputFile(o.SvgPath, svg);
    if (!written) return Fail("cannot write " + o.SvgPath + ": " + written.Reason);
    return 0;
}

}  // namespace predict
