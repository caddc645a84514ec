// Commands at AOS and LOS: the words of a typed line, the placeholders, and the runs as the
// clock passes a pass's AOS and LOS in real time or not.
#include "display/pass_commands.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_controller.h"
#include "elements/transmitters.h"
#include "listings/pass_command_lines.h"
#include "orbit/calendar.h"
#include "settings/settings_files.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace display {
namespace {

// Words are split on runs of whitespace. Double quotes group, and a backslash inside them escapes
// only " and \, leaving \n as typed. Single quotes keep everything literally, and quoted pieces
// that touch join, so 'it''s' gives its. An empty pair of quotes still gives an empty word.
TEST(PassCommandWords, SplitByTheQuotingRules)
{
    struct Case {
        std::string Line;
        std::vector<std::string> Words;
    };
    const Case cases[] = {
        {"  rec  --out  file ", {"rec", "--out", "file"}},
        {"rec \"two words\" 'it''s' a\\ b", {"rec", "two words", "its", "a b"}},
        {"rec \"say \\\"hi\\\" \\\\ \\n\" '\"$x; y\\'", {"rec", "say \"hi\" \\ \\n", "\"$x; y\\"}},
        {"rec \"\" ''", {"rec", "", ""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        std::string error;
        // An empty line splits into no words and still counts as success.
        EXPECT_TRUE(SplitCommandWords(c.Line, words, error)) << c.Line;
        EXPECT_EQ(words, c.Words) << c.Line;
    }
    // An unclosed quote of either kind fails and must leave an error text behind.
    for (const std::string line : {"rec \"open", "rec 'open"}) {
        std::vector<std::string> words;
        std::string error;
        EXPECT_FALSE(SplitCommandWords(line, words, error)) << line;
        EXPECT_FALSE(error.empty());
    }
}

// Only the shape of the line is judged here. An empty or blank line, or one with placeholders,
// gives no problem text; an unclosed quote or an empty first word is named.
TEST(PassCommandWords, TheDialogRefusesALineWithoutAProgram)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"   ", ""},
        {"rec --out {aos}", ""},
        {"rec \"open", "a \" is not closed"},
        {"rec 'open", "a ' is not closed"},
        {"\"\" arg", "it names no program"},
    };
    for (const auto& [line, problem] : cases) EXPECT_EQ(CommandLineProblem(line), problem) << line;
}

// The first word, the program, keeps its placeholders as typed, so "{name}" stays. Text inside a
// substituted value, like the {los} in the name, is not expanded again, and an unknown placeholder
// like {other} is kept.
TEST(PassCommandWords, PlaceholdersAreReplacedWithinEachArgumentOnly)
{
    listings::ScheduledPass pass;
    pass.Name = "NOAA 19 {los} \"x\"";
    pass.Catalog = "33591";
    pass.Aos = orbit::UtMinuteOf(orbit::DayNumber(2025, 12, 28), 13, 0);
    pass.Los = pass.Aos + 11;
    pass.MaxElevation = 40;
    pass.AosAzimuth = 7;
    pass.LosAzimuth = 190;
    pass.Heading = orbit::PassDirection::Southbound;
    CommandPass command = PlainCommandPass(pass);
    const std::vector<std::string> words = {"{name}", "--name={name}", "{aos}/{los}", "{maxel}{direction}", "{catalog}",
                                            "{other}", "{downlink}", "{aosaz}-{losaz}", "{duration}"};
    const std::vector<std::string> expected = {"{name}", "--name=NOAA 19 {los} \"x\"",
                                               "2025-12-28T13:00:00Z/2025-12-28T13:11:00Z", "40S", "33591", "{other}",
                                               "137100000", "7-190", "660"};
    // {duration} counts seconds from AosDue to LosDue: 11 minutes gives 660, and moving the AOS 30
    // s earlier and the LOS 45 s later gives 660 + 75 = 735. {downlink} is the number passed as
    // the third argument.
    EXPECT_EQ(ExpandPlaceholders(words, command, 137100000), expected);
    // The duration runs from the AOS command to the LOS command: with a lead and a lag.
    command.AosDue -= 30;
    command.LosDue += 45;
    EXPECT_EQ(ExpandPlaceholders({"rec", "{duration}", "{downlink}"}, command, 0),
              (std::vector<std::string>{"rec", "735", "0"}));
}

// Starts the program as a real process and waits for it, so its file is there afterwards.
class WaitingStarter final : public ProcessStarter {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments, std::string& error) override
    {
        // Program and arguments go into one vector of strings because argv needs mutable char
        // pointers that stay valid through execvp. The list ends with a null pointer, as execvp
        // requires.
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        // In the child, execvp returns only on failure, and _exit(127) then ends the child without
        // running the test process's exit handlers.
        if (pid == 0) {
            execvp(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        // A failed fork, a failed wait, a child that does not exit normally or an exit code of 127
        // all count as not started. A program that itself exits with 127 is therefore reported as
        // unable to run.
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 127) {
            error = "cannot run " + program;
            return false;
        }
        ++Started;
        return true;
    }
    // Counts only successful starts, so tests can compare it with the runs they expect.
    int Started = 0;
};

// A tracker with the December 2025 sets, NOAA 15 and NOAA 19 (slots 1 and 3) shown on the
// first two buttons, NOAA 19 as a hostile name; its pass
// on 28 December runs from 13:00 to 13:11 UT.
struct Station {
    explicit Station(std::int16_t first = 1, std::int16_t second = 3)
    {
        std::string file = test_support::TestData("elements-2025-12.txt");
        // Only the first "NOAA 19" in the element file is replaced by a name full of shell
        // characters, so the tests can check it reaches the program as one literal argument.
        file.replace(file.find("NOAA 19"), 7, kHostile);
        folder.Write("Default.kep", file);
        settings::StationSettings s;
        s.ButtonSet = {first, second};
        // The settings and window-state files are written before controller.Start and Activate
        // run, so they are in the folder when the tracker starts.
        folder.Write(settings::kSettingsFileName, settings::FormatStationSettings(s));
        settings::WindowState w;
        w.ButtonShown = {1, 1};
        folder.Write(settings::kWindowStateFileName, settings::FormatWindowState(w));
        controller.Start();
        controller.Activate();
    }
    // Minute by minute from 12:58 to 13:13, a tick at every minute's start and middle.
    std::vector<PassCommandRun> Drive(PassCommandRunner& runner, const settings::PassCommandSettings& s, bool realTime)
    {
        std::vector<PassCommandRun> runs;
        // The minute runs past 59 and the hour is 12 + minute / 60, so 58 gives 12:58 and 73 gives
        // 13:13. With ticks at :00 and :30 that makes 32 ticks, each covering only slot 3.
        for (int minute = 58; minute <= 73; ++minute)
            for (const int second : {0, 30}) {
                clock.Set({2025, 12, 28, 12 + minute / 60, minute % 60, second});
                for (PassCommandRun& run : runner.Tick(s, realTime, tracker.model, clock, {3})) runs.push_back(run);
            }
        return runs;
    }
    static constexpr const char* kHostile = "NOAA 19; rm -rf x";
    // Members are built in declaration order: the folder, clock and notifier come before the
    // tracker that takes them, and the tracker comes before the controller.
    test_support::TempFolder folder;
    orbit::FixedClock clock{{2025, 12, 28, 12, 0, 30}};
    test_support::RecordingNotifier notifier;
    Tracker tracker{clock, folder.path(), notifier};
    DisplayController controller{tracker};
};

TEST(PassCommandRunner, RunsOnceAtAosInRealTimeWithTheNameAsOneArgument)
{
    Station station;
    const std::string out = station.folder.File("args.txt");
    settings::PassCommandSettings s;
    s.Enabled = true;
    // The shell takes the output file as $0 and appends each argument followed by "|", then a
    // newline, so the file shows exactly how the arguments were split.
    s.AosCommand = "/bin/sh -c 'for a in \"$@\"; do printf \"%s|\" \"$a\" >> \"$0\"; done; echo >> \"$0\"' \"" + out +
                   "\" {name} {aos} {catalog}";

    WaitingStarter stepping;
    PassCommandRunner notReal(stepping);
    // With the time not real, the same minutes start nothing and create no file.
    EXPECT_TRUE(station.Drive(notReal, s, false).empty());
    EXPECT_EQ(stepping.Started, 0);
    EXPECT_FALSE(station.folder.Exists("args.txt"));

    WaitingStarter starter;
    PassCommandRunner runner(starter);
    const std::vector<PassCommandRun> runs = station.Drive(runner, s, true);
    // No LOS command is set, so the AOS is the only run.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].Started);
    EXPECT_EQ(runs[0].Event, "AOS");
    EXPECT_EQ(starter.Started, 1);
    // The name, with its ";" and spaces, arrives as a single argument and is not run by the shell.
    EXPECT_EQ(station.folder.Read("args.txt"), "NOAA 19; rm -rf x|2025-12-28T13:00:00Z|33591|\n");

    // Switched off: nothing.
    s.Enabled = false;
    PassCommandRunner off(starter);
    EXPECT_TRUE(station.Drive(off, s, true).empty());
}

TEST(PassCommandRunner, LosRunsAtTheLastMinuteAndAFailureIsToldOnceAndLogged)
{
    Station station;
    settings::PassCommandSettings s;
    s.Enabled = true;
    s.AosCommand = "/no/such/program {name}";
    s.LosCommand = "true {los}";
    WaitingStarter starter;
    PassCommandRunner runner(starter);
    // "/no/such/program" cannot be executed, so the AOS run is not started and, as this command's
    // first failure, is flagged to be told.
    const std::vector<PassCommandRun> runs = station.Drive(runner, s, true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Event, "AOS");
    EXPECT_FALSE(runs[0].Started);
    EXPECT_TRUE(runs[0].FirstFailure);
    EXPECT_EQ(runs[1].Event, "LOS");
    EXPECT_TRUE(runs[1].Started);
    EXPECT_EQ(runs[1].Words, (std::vector<std::string>{"true", "2025-12-28T13:11:00Z"}));

    const std::string log = station.folder.File("PassCommands.log");
    // The log is appended to, not replaced: writing runs[1] again adds a third, identical line.
    ASSERT_TRUE(AppendPassCommandLog(log, runs));
    ASSERT_TRUE(AppendPassCommandLog(log, {runs[1]}));
    // Each line gives the start time, the event and the pass name. It then says "started" or
    // "could not start" with the words quoted, and a failure adds its error after a colon.
    EXPECT_EQ(station.folder.Read("PassCommands.log"),
              "2025-12-28T13:00:00Z AOS NOAA 19; rm -rf x: could not start \"/no/such/program\" \"NOAA 19; rm -rf x\": "
              "cannot run /no/such/program\n"
              "2025-12-28T13:11:00Z LOS NOAA 19; rm -rf x: started \"true\" \"2025-12-28T13:11:00Z\"\n"
              "2025-12-28T13:11:00Z LOS NOAA 19; rm -rf x: started \"true\" \"2025-12-28T13:11:00Z\"\n");

    // The same command failing at the next pass is not told again.
    listings::ScheduledPass nextPass;
    nextPass.Name = "NOAA 19";
    nextPass.Catalog = "33591";
    nextPass.Aos = 100;
    nextPass.Los = 110;
    const std::vector<CommandPass> next = {PlainCommandPass(nextPass)};
    // RunDue is given the minute directly. The runner remembers the failing command, so the same
    // failure at another pass is not FirstFailure.
    const std::vector<PassCommandRun> again = runner.RunDue(s, 100, next);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_FALSE(again[0].Started);
    EXPECT_FALSE(again[0].FirstFailure);
}

}  // namespace
}  // namespace display

namespace display {
namespace {

// An AOS command with an unclosed quote (written before the dialog checked it) is refused and
// logged; the LOS command still runs. Ticks held past a command's minute run it late, with the
// time it really started in the log; an AOS whose pass is over is not run late.
TEST(PassCommandRunner, AFailedCommandLeavesLaterOnesAndHeldTicksRunThemLate)
{
    Station station;
    settings::PassCommandSettings s;
    s.Enabled = true;
    s.AosCommand = "true \"{name}";
    s.LosCommand = "true {los}";
    WaitingStarter starter;
    PassCommandRunner runner(starter);
    // The unclosed quote fails before any program is started, so the starter counts only the LOS
    // command.
    const std::vector<PassCommandRun> runs = station.Drive(runner, s, true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(runs[0].Started);
    EXPECT_EQ(runs[0].Error, "a \" is not closed");
    EXPECT_TRUE(runs[0].FirstFailure);
    EXPECT_TRUE(runs[1].Started);
    EXPECT_EQ(starter.Started, 1);

    s.AosCommand = "true {aos}";
    // The lambda captures s by reference, so it uses the AOS command set on the line above, and
    // always covers slot 3.
    const auto tick = [&](PassCommandRunner& r, int minute, int second) {
        station.clock.Set({2025, 12, 28, 12 + minute / 60, minute % 60, second});
        return r.Tick(s, true, station.tracker.model, station.clock, {3});
    };
    PassCommandRunner held(starter);
    EXPECT_TRUE(tick(held, 59, 10).empty());
    // A tick held across the AOS minute still runs it. The log then gives the real start time,
    // then ", due" and the planned time.
    const std::vector<PassCommandRun> late = tick(held, 63, 20);   // held from 12:59 to 13:03
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].Event, "AOS");
    EXPECT_TRUE(late[0].Started);
    // The LOS still runs nine minutes late.
    const std::vector<PassCommandRun> lateLos = tick(held, 80, 5);   // held from 13:03 to 13:20
    ASSERT_EQ(lateLos.size(), 1u);
    EXPECT_EQ(lateLos[0].Event, "LOS");
    const std::string log = station.folder.File("PassCommands.log");
    ASSERT_TRUE(AppendPassCommandLog(log, {late[0], lateLos[0]}));
    EXPECT_EQ(station.folder.Read("PassCommands.log"),
              "2025-12-28T13:03:20Z, due 2025-12-28T13:00:00Z AOS NOAA 19; rm -rf x: started \"true\" \"2025-12-28T13:00:00Z\"\n"
              "2025-12-28T13:20:05Z, due 2025-12-28T13:11:00Z LOS NOAA 19; rm -rf x: started \"true\" \"2025-12-28T13:11:00Z\"\n");

    PassCommandRunner overRun(starter);
    EXPECT_TRUE(tick(overRun, 59, 10).empty());
    // Going from 12:59:10 straight to 13:12 puts the whole pass behind the clock, so the AOS is
    // dropped and only the LOS runs late.
    const std::vector<PassCommandRun> afterPass = tick(overRun, 72, 0);   // held past the LOS
    ASSERT_EQ(afterPass.size(), 1u);
    EXPECT_EQ(afterPass[0].Event, "LOS");
    PassCommandRunner tooLate(starter);
    EXPECT_TRUE(tick(tooLate, 59, 10).empty());
    // The cases allow the LOS to run nine minutes late but not sixteen.
    EXPECT_TRUE(tick(tooLate, 87, 0).empty());   // 16 minutes after the LOS
    PassCommandRunner stepped(starter);
    EXPECT_TRUE(tick(stepped, 59, 10).empty());
    station.clock.Set({2025, 12, 28, 13, 2, 0});
    // This tick with realTime false at 13:02 uses up the AOS, so the real-time tick at 13:03 does
    // not run it late.
    EXPECT_TRUE(stepped.Tick(s, false, station.tracker.model, station.clock, {3}).empty());
    EXPECT_TRUE(tick(stepped, 63, 0).empty());   // the AOS went by while the time was not real
}

TEST(PassCommandRunner, RealTimeIsTheRunModeAtTheComputerClock)
{
    Station station;
    station.clock.Set({2025, 12, 28, 12, 0, 30});
    station.tracker.model.ResetClock();
    // AtComputerClock needs both the real-time run mode and the model's time still matching the
    // clock. Moving the clock five minutes without ResetClock makes it false.
    EXPECT_TRUE(AtComputerClock(station.tracker));
    station.tracker.state.RunMode = kForward;
    EXPECT_FALSE(AtComputerClock(station.tracker));
    station.tracker.state.RunMode = kRealTime;
    station.clock.Set({2025, 12, 28, 12, 5, 30});   // the time bar left behind, as after a step
    EXPECT_FALSE(AtComputerClock(station.tracker));

    settings::PassCommandSettings s;
    station.tracker.model.Select(3);
    // With default settings only the selected slot is covered; AllShown covers every slot on a
    // shown button, here 1 and 3.
    EXPECT_EQ(CoveredSlots(station.tracker, s), std::vector<int>{3});
    s.AllShown = true;
    EXPECT_EQ(CoveredSlots(station.tracker, s), (std::vector<int>{1, 3}));
}

// Records what it is asked to start.
class RecordingStarter final : public ProcessStarter {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments, std::string&) override
    {
        // Program and arguments are joined with "|", and Start always reports success, so each run
        // adds exactly one line.
        std::string line = program;
        for (const std::string& a : arguments) line += "|" + a;
        Lines.push_back(line);
        return true;
    }
    std::vector<std::string> Lines;
};

// NOAA 18 (10:23-10:36 UT on 28 December) and METOP-B (10:33-10:47) shown: their passes overlap,
// and METOP-B, the higher, wins. With the plan on only METOP-B's commands run, 30 s before its AOS
// and 45 s after its LOS, with its values; with the plan off both satellites' do, at AOS and LOS.
TEST(PassCommandRunner, WithThePlanOnOnlyChosenPassesRunWithTheLeadAndLag)
{
    Station station(2, 4);
    settings::PassCommandSettings s;
    s.Enabled = true;
    s.AllShown = true;
    s.AosCommand = "rec {name} {catalog} {aos} {los} {aosaz} {losaz} {maxel} {downlink} {duration}";
    s.LosCommand = "stop {name}";
    const auto drive = [&](const PassCommandStation& plan) {
        RecordingStarter starter;
        PassCommandRunner runner(starter);
        std::vector<std::string> started;
        // Ticks come every 15 s from 10:20:00 to 10:50:00, 121 in all. Because every start
        // succeeds, starter.Lines.back() is the line of the run just returned.
        for (int second = 0; second <= 30 * 60; second += 15) {
            station.clock.Set({2025, 12, 28, 10, 20 + second / 60, second % 60});
            for (const PassCommandRun& run : runner.Tick(s, true, station.tracker.model, station.clock, {2, 4}, plan))
                started.push_back(listings::PassCommandStartText(run.StartedAt, run.StartedSecond, run.When) + " " +
                                  starter.Lines.back());
        }
        return started;
    };

    PassCommandStation on;
    on.Plan = settings::ParseStationPlan("plan = on\nlead = 30\nlag = 45\n").Plan;
    on.PlanSlots = {2, 4};
    on.Downlinks = settings::ParseDownlinks("1701300000 METOP-B\n").Table;
    // METOP-B's AOS of 10:33 less the 30 s lead gives 10:32:30, and its LOS of 10:47 plus the 45 s
    // lag gives 10:47:45. {duration} is 840 + 30 + 45 = 915 s, and {downlink} comes from the
    // Downlinks table.
    EXPECT_EQ(drive(on), (std::vector<std::string>{
                             "2025-12-28T10:32:30Z rec|METOP-B|38771|2025-12-28T10:33:00Z|2025-12-28T10:47:00Z|10|220|42|"
                             "1701300000|915",
                             "2025-12-28T10:47:45Z stop|METOP-B"}));

    // Only NOAA 18 covered: the plan, judging both shown satellites, leaves it nothing.
    RecordingStarter starter;
    PassCommandRunner runner(starter);
    // With only slot 2 covered, the plan still weighs slots 2 and 4, so NOAA 18 loses to METOP-B
    // and nothing runs in any minute.
    for (int minute = 20; minute <= 50; ++minute) {
        station.clock.Set({2025, 12, 28, 10, minute, 0});
        EXPECT_TRUE(runner.Tick(s, true, station.tracker.model, station.clock, {2}, on).empty());
    }

    PassCommandStation off = on;
    off.Plan.On = false;
    // With the plan off, both passes run at their exact AOS and LOS minutes, and the runs come out
    // in time order across the two satellites.
    const std::vector<std::string> all = drive(off);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].substr(0, 37), "2025-12-28T10:23:00Z rec|NOAA 18|2865");
    EXPECT_EQ(all[1].substr(0, 32), "2025-12-28T10:33:00Z rec|METOP-B");
    EXPECT_EQ(all[2], "2025-12-28T10:36:00Z stop|NOAA 18");
    EXPECT_EQ(all[3], "2025-12-28T10:47:00Z stop|METOP-B");
}

// {downlink} is the transmitter picked for the satellite while the SatNOGS list offers it, else
// the satellite's line of Downlinks.cfg.
TEST(PassCommandRunner, DownlinkIsThePickedTransmitterElseTheDownlinksFile)
{
    listings::ScheduledPass pass;
    pass.Name = "NOAA 19";
    pass.Catalog = "33591";
    // Pass times count minutes: a day count times 1440, plus 600 minutes into that day.
    pass.Aos = 46000LL * 1440 + 600;
    pass.Los = pass.Aos + 12;
    settings::PassCommandSettings s;
    s.Enabled = true;
    s.AosCommand = "rec {name} {downlink}";
    const elements::TransmittersRead kept = elements::ReadTransmitters(test_support::TestData("satnogs-transmitters.json"));
    ASSERT_TRUE(kept.Problem.empty()) << kept.Problem;

    const struct {
        const char* what;
        settings::TransmitterPicks picks;
        const char* line;
    } cases[] = {
        {"HRPT picked", {{33591, "b6GBM3nkjKsfFJE6kdnq7S"}}, "rec|NOAA 19|1698000000"},
        {"nothing picked", {}, "rec|NOAA 19|137105000"},
        {"picked one no longer offered", {{33591, "Ye8mN4jtVvWZhR3qB7UucP"}}, "rec|NOAA 19|137105000"},
        {"picked for another satellite", {{28654, "Lq2xyYfu7ZuNQKn4Bz9Yh3"}}, "rec|NOAA 19|137105000"},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh station and runner. A pick counts only when its catalog number
        // is the pass's and its transmitter is still in the kept list; otherwise the Downlinks
        // line gives 137105000.
        PassCommandStation station;
        station.Downlinks = settings::ParseDownlinks("137105000 NOAA 19\n").Table;
        station.Picking.Kept = kept.List;
        station.Picking.Picks = c.picks;
        RecordingStarter starter;
        PassCommandRunner runner(starter);
        ASSERT_EQ(runner.RunDue(s, pass.Aos, {PlainCommandPass(pass)}, 0, station).size(), 1u) << c.what;
        EXPECT_EQ(starter.Lines, std::vector<std::string>{c.line}) << c.what;
    }
}

}  // namespace
}  // namespace display
