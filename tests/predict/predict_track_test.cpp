// zenitrak-predict track, skyplot and the downlink columns of state, run as processes; track
// drives Hamlib's dummy daemons on 127.0.0.1, whose rotator and radio are read back afterwards.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "orbit/sky_position.h"
#include "station_control/hamlib_link.h"
#include "support/fake_daemon.h"
#include "support/hamlib_daemons.h"
#include "support/run_predictor.h"
#include "support/temp_folder.h"

namespace {

// Standard error without the warnings of sets far from the date predicted for, which a test
// against the computer clock gets from the fixture's old sets.
std::string WithoutOldSetWarnings(const std::string& err)
{
    std::istringstream lines(err);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find(": warning: the elements of ") == std::string::npos) kept += line + "\n";
    return kept;
}

using test_support::HamlibDaemon;
using test_support::Result;
using test_support::RunPredictor;
using test_support::Split;
using test_support::TempFolder;
using test_support::TestData;

class TrackTest : public ::testing::Test {
protected:
    TrackTest() { folder_.Write("elements.txt", TestData("elements-2025-12.txt")); }

    Result Predict(std::vector<std::string> args) const
    {
        std::vector<std::string> words{"--elements", "elements.txt"};
        words.insert(words.end(), args.begin(), args.end());
        return RunPredictor(folder_.path(), words);
    }

    // The fields of `state` for NOAA 19 at a UT minute "YYYY-MM-DD hh:mm".
    std::vector<std::string> State(const std::string& at) const
    {
        const Result r = Predict({"--sat", "NOAA 19", "state", "--at", at});
        EXPECT_EQ(r.Status, 0) << r.Err;
        return Split(Split(r.Out, '\n').at(0), '\t');
    }

    TempFolder folder_;
};

double Number(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

TEST_F(TrackTest, StateGainsTheDownlinkColumnsOfSetsWithAFrequency)
{
    Result r = Predict({"state", "--at", "2025-12-28 13:05"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    std::map<std::string, std::vector<std::string>> lines;
    for (const std::string& line : Split(r.Out, '\n')) lines[Split(line, '\t')[0]] = Split(line, '\t');
    ASSERT_EQ(lines.count("NOAA 19"), 1u);
    const std::vector<std::string>& noaa19 = lines["NOAA 19"];
    ASSERT_EQ(noaa19.size(), 11u);
    EXPECT_EQ(noaa19[9], "137100000");
    const double heard = 137100000.0 * (1.0 - Number(noaa19[8]) / orbit::kSpeedOfLight);
    EXPECT_NEAR(Number(noaa19[10]), heard, 1.0);
    EXPECT_EQ(lines["METOP-B"].size(), 11u);   // HRPT, 1701.3 MHz
    EXPECT_EQ(lines["METOP-B"][9], "1701300000");
    EXPECT_EQ(lines["ISS (ZARYA)"].size(), 9u);
    // The built-in downlinks that have ended are told on stderr, as the tracking panel marks them.
    EXPECT_EQ(WithoutOldSetWarnings(r.Err),
              "zenitrak-predict: warning: NOAA 15: its built-in downlink 137.6200 MHz is retired and no longer transmits\n"
              "zenitrak-predict: warning: NOAA 18: its built-in downlink 137.9125 MHz is retired and no longer transmits\n"
              "zenitrak-predict: warning: NOAA 19: its built-in downlink 137.1000 MHz is retired and no longer transmits\n");

    // Downlinks.cfg beside the settings decides which sets have one.
    folder_.Write("Downlinks.cfg", "1701300000 METOP-B\n");
    r = Predict({"state", "--at", "2025-12-28 13:05"});
    for (const std::string& line : Split(r.Out, '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        EXPECT_EQ(fields.size(), fields[0] == "METOP-B" ? 11u : 9u) << line;
    }

    // A bad line is told on stderr by its number, and the satellite it names keeps its built-in
    // frequency.
    folder_.Write("Downlinks.cfg", "1701300000 METOP-B\n137.1MHz NOAA 19\n");
    r = Predict({"--sat", "NOAA 19", "state", "--at", "2025-12-28 13:05"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(WithoutOldSetWarnings(r.Err), "zenitrak-predict: warning: Downlinks.cfg, line 2, is not a frequency in Hz, "
                                            "a blank and a name: \"137.1MHz NOAA 19\"; NOAA 19 keeps its built-in frequency\n"
                                            "zenitrak-predict: warning: NOAA 19: its built-in downlink 137.1000 MHz is "
                                            "retired and no longer transmits\n");
    ASSERT_EQ(Split(Split(r.Out, '\n').at(0), '\t').size(), 11u) << r.Out;
    EXPECT_EQ(Split(Split(r.Out, '\n').at(0), '\t')[9], "137100000");
}

TEST_F(TrackTest, FollowsANoaa19PassWithTheDummyDaemons)
{
    HamlibDaemon rotctld("rotctld"), rigctld("rigctld");
    ASSERT_TRUE(rotctld.Running() && rigctld.Running()) << "rotctld and rigctld (libhamlib-utils) are needed";
    // The pass of 09:38 to 09:51 UT (south-east, 26 degrees), from 90 s before its AOS, with an
    // update every 10 s: at 120 times real speed, 83 ms, for a dummy radio that takes some 40 ms
    // a command.
    const Result r = Predict({"--sat", "NOAA 19", "track", "--rotator", rotctld.Address(), "--rig", rigctld.Address(),
                              "--park", "30,0", "--interval", "10", "--simulate-from", "2025-12-28 09:36:30",
                              "--speed", "120"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "zenitrak-predict: warning: NOAA 19: its built-in downlink 137.1000 MHz is retired and no "
                     "longer transmits\n");

    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : Split(r.Out, '\n')) lines.push_back(Split(line, '\t'));
    ASSERT_GT(lines.size(), 100u);
    std::string aos, los, lastF;
    std::string lastFTime;
    int pointingsCompared = 0, tuningsCompared = 0;
    double lastAzimuth = -1;
    for (const std::vector<std::string>& f : lines) {
        ASSERT_EQ(f.size(), 3u);
        ASSERT_EQ(f[0].size(), 20u) << f[0];
        if (f[1] == "AOS") aos = f[0];
        if (f[1] == "LOS") los = f[0];
        const bool wholeMinute = f[0].substr(17) == "00Z";
        const std::string minute = f[0].substr(0, 10) + " " + f[0].substr(11, 5);
        if (f[1] == "rig") {
            ASSERT_EQ(f[2].substr(0, 2), "F ");
            lastF = f[2].substr(2);
            lastFTime = f[0];
            if (wholeMinute) {
                // Within 1 Hz of f * (1 - rr / c) as state gives it at that instant.
                EXPECT_NEAR(Number(lastF), Number(State(minute).at(10)), 1.0) << f[0];
                ++tuningsCompared;
            }
        }
        if (f[1] == "rotator") {
            std::istringstream words(f[2]);
            std::string p;
            double az = 0, el = 0;
            words >> p >> az >> el;
            ASSERT_EQ(p, "P");
            if (lastAzimuth >= 0) {
                EXPECT_LE(std::fabs(az - lastAzimuth), 180.0);
            }
            lastAzimuth = az;
            if (wholeMinute && !aos.empty() && los.empty()) {
                // Within the threshold of the azimuth and elevation of state (whole degrees).
                const std::vector<std::string> state = State(minute);
                EXPECT_LE(std::fabs(az - Number(state.at(5))), 5.0) << f[0];
                EXPECT_LE(std::fabs(el - Number(state.at(6))), 5.0) << f[0];
                ++pointingsCompared;
            }
        }
    }
    EXPECT_GE(pointingsCompared, 3);
    EXPECT_GE(tuningsCompared, 10);
    ASSERT_FALSE(aos.empty());
    EXPECT_EQ(aos.substr(0, 15), "2025-12-28T09:3");   // AOS a little before 09:38
    EXPECT_EQ(los.substr(0, 15), "2025-12-28T09:5");
    EXPECT_EQ(lastFTime, los);   // the radio is tuned the last time at LOS
    EXPECT_EQ(lines.back()[2], "P 30.00 0.00");

    // The radio kept the last frequency; the rotator ends at the park position.
    station_control::HamlibLink rig({"127.0.0.1", rigctld.Port()});
    const station_control::Reply f = rig.Exchange("f");
    ASSERT_TRUE(f.Ok) << f.Error;
    EXPECT_EQ(std::to_string(f.Hz), lastF);
    station_control::HamlibLink rotator({"127.0.0.1", rotctld.Port()});
    station_control::Reply p;
    for (int i = 0; i < 120; ++i) {   // the dummy turns 6 degrees a second
        p = rotator.Exchange("p");
        ASSERT_TRUE(p.Ok) << p.Error;
        if (std::fabs(p.Azimuth - 30) < 0.5 && std::fabs(p.Elevation) < 0.5) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_NEAR(p.Azimuth, 30, 0.5);
    EXPECT_NEAR(p.Elevation, 0, 0.5);
}

// --now sets the predictor's clock, and track follows the first pass after it as from
// --simulate-from: the same lines, whatever the speed.
TEST_F(TrackTest, NowStartsTheClockTrackFollows)
{
    HamlibDaemon rotctld("rotctld");
    ASSERT_TRUE(rotctld.Running()) << "rotctld (libhamlib-utils) is needed";
    const std::vector<std::string> follow{"--sat", "NOAA 19", "track", "--rotator", rotctld.Address(), "--interval", "10"};
    std::vector<std::string> fromNow{"--now", "2025-12-28 09:36:30"};
    fromNow.insert(fromNow.end(), follow.begin(), follow.end());
    fromNow.insert(fromNow.end(), {"--speed", "60"});
    const Result now = Predict(fromNow);
    ASSERT_EQ(now.Status, 0) << now.Err;
    const std::vector<std::string> lines = Split(now.Out, '\n');
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "2025-12-28T09:36:30Z\trotator\tP 22.70 0.00");
    EXPECT_NE(now.Out.find("2025-12-28T09:37:23Z\tAOS\tNOAA 19\n"), std::string::npos) << now.Out;
    EXPECT_NE(now.Out.find("2025-12-28T09:52:02Z\tLOS\tNOAA 19\n"), std::string::npos) << now.Out;

    std::vector<std::string> simulated = follow;
    simulated.insert(simulated.end(), {"--simulate-from", "2025-12-28 09:36:30", "--speed", "3600"});
    const Result fromSimulated = Predict(simulated);
    ASSERT_EQ(fromSimulated.Status, 0) << fromSimulated.Err;
    EXPECT_EQ(now.Out, fromSimulated.Out);
}

// With the station's plan on, track follows only a pass the plan chooses: the 09:37 pass of
// NOAA 19, below the satellite's minimum in StationPlan.cfg, is left for the 11:18 one.
TEST_F(TrackTest, ThePlanChoosesThePassFollowed)
{
    HamlibDaemon rotctld("rotctld");
    ASSERT_TRUE(rotctld.Running()) << "rotctld (libhamlib-utils) is needed";
    folder_.Write("StationPlan.cfg", "minimum NOAA 19 = 40\n");
    const Result r = Predict({"--sat", "NOAA 19", "track", "--rotator", rotctld.Address(), "--interval", "10",
                              "--simulate-from", "2025-12-28 09:36:30", "--speed", "3600"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.find("2025-12-28T09:37:23Z\tAOS"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("2025-12-28T11:17:58Z\tAOS\tNOAA 19\n"), std::string::npos) << r.Out;
}

TEST_F(TrackTest, APassAcrossNorthNeverTurnsTheRotatorFully)
{
    HamlibDaemon rotctld("rotctld");
    ASSERT_TRUE(rotctld.Running()) << "rotctld (libhamlib-utils) is needed";
    // 13:00 to 13:11 UT: from 2 degrees through north to 262, highest at 317.
    const Result r = Predict({"--sat", "NOAA 19", "track", "--rotator", rotctld.Address(), "--threshold", "2",
                              "--simulate-from", "2025-12-28 12:59:00", "--speed", "3600"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    std::vector<double> azimuths;
    for (const std::string& line : Split(r.Out, '\n')) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f[1] != "rotator") continue;
        std::istringstream words(f[2]);
        std::string p;
        double az = 0, el = 0;
        words >> p >> az >> el;
        azimuths.push_back(az);
    }
    ASSERT_GT(azimuths.size(), 20u);
    EXPECT_EQ(azimuths.front(), 360);   // waits at the stop for the stretch east of north
    double travel = 0;
    for (std::size_t i = 1; i + 1 < azimuths.size(); ++i) {   // the last is the park position
        EXPECT_GE(azimuths[i], 0.0);
        EXPECT_LE(azimuths[i], 360.0);
        EXPECT_LE(std::fabs(azimuths[i] - azimuths[i - 1]), 180.0);
        travel += std::fabs(azimuths[i] - azimuths[i - 1]);
    }
    EXPECT_LT(travel, 120.0);   // 360 down to 262: no full turn
}

// The notes of a run on stderr, without the warnings of old sets.
std::vector<std::string> Notes(const Result& r)
{
    return Split(WithoutOldSetWarnings(r.Err), '\n');
}

// The last seconds of the 09:37 pass, rotator only, from `from` ("hh:mm:ss" UT) at `speed`.
std::vector<std::string> LastSeconds(const std::string& address, const std::string& from, const std::string& speed)
{
    return {"--sat", "NOAA 19", "track", "--rotator", address, "--simulate-from", "2025-12-28 " + from, "--speed", speed};
}

TEST_F(TrackTest, ALostDaemonIsTriedAgainAfterGrowingWaitsAndFollowedWhenItAnswers)
{
    const std::string nobody = "127.0.0.1:" + std::to_string(test_support::FreePort());
    Result r = Predict(LastSeconds(nobody, "09:37:00", "3600"));
    EXPECT_EQ(r.Status, 2);
    std::vector<std::string> notes = Notes(r);
    ASSERT_GE(notes.size(), 6u) << r.Err;
    for (const int i : {0, 1, 2, 3, 4, 5}) {
        const std::string wait = std::to_string(std::min(60, 5 << i));
        EXPECT_EQ(notes[i], "zenitrak-predict: Rotator at " + nobody + ": Connection refused; trying again in " + wait + " s");
    }
    EXPECT_EQ(r.Out.find("rotator"), std::string::npos) << "nothing was sent";

    // A daemon away for the first second (30 s of the clock) is tried again and followed.
    test_support::FakeDaemon away(false);
    std::thread back([&away] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        away.Listen(true);
    });
    r = Predict(LastSeconds(away.Address(), "09:50:30", "30"));
    back.join();
    EXPECT_EQ(r.Status, 0) << r.Err;
    notes = Notes(r);
    ASSERT_GE(notes.size(), 2u) << r.Err;
    EXPECT_EQ(notes.back(), "zenitrak-predict: Rotator at " + away.Address() + " answers again");
    EXPECT_NE(r.Out.find("\tLOS\tNOAA 19\n"), std::string::npos) << r.Out;
    EXPECT_EQ(away.Commands().back(), "+P 0.00 0.00");   // parked
    EXPECT_EQ(away.Connections(), 1);
}

TEST_F(TrackTest, ARefusalIsToldAndTheOneConnectionKept)
{
    test_support::FakeDaemon daemon;
    test_support::FakeDaemon::Behaviour refuseOnce;
    refuseOnce.Refuse = "P";
    refuseOnce.RefuseTimes = 1;
    daemon.Set(refuseOnce);
    const Result r = Predict(LastSeconds(daemon.Address(), "09:51:00", "60"));
    EXPECT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> notes = Notes(r);
    ASSERT_EQ(notes.size(), 1u) << r.Err;
    EXPECT_EQ(notes[0].rfind("zenitrak-predict: Rotator at " + daemon.Address() + ", P ", 0), 0u) << notes[0];
    EXPECT_NE(notes[0].find(": refused with error -1 (invalid parameter)"), std::string::npos) << notes[0];
    EXPECT_EQ(daemon.Connections(), 1);
}

// A rotator whose readings are nonsense is turned off after five, though it takes every pointing.
TEST_F(TrackTest, FiveFailedReadBacksInARowTurnTheRotatorOff)
{
    test_support::FakeDaemon daemon;
    test_support::FakeDaemon::Behaviour nonsense;
    nonsense.Position = "1e308 -1e308";
    daemon.Set(nonsense);
    const Result r = Predict(LastSeconds(daemon.Address(), "09:45:00", "3600"));
    EXPECT_EQ(r.Status, 2);
    const std::vector<std::string> notes = Notes(r);
    ASSERT_EQ(notes.size(), 6u) << r.Err;
    EXPECT_EQ(notes[0], "zenitrak-predict: Rotator at " + daemon.Address() +
                            ", p: the rotator reads azimuth 1e+308, elevation -1e+308, beyond its range");
    EXPECT_EQ(notes[5], "zenitrak-predict: Rotator control is off after five failed read-backs in a row");
    const std::vector<std::string> commands = daemon.Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "+p"), 5);
    EXPECT_EQ(commands.size(), 9u);   // each reading but the fifth followed by a pointing
    EXPECT_EQ(daemon.Connections(), 1);
}

// Replies of 1.8 s to updates due every second: the pointing skips to the present and says so,
// and the run ends at LOS in real time instead of falling further behind.
TEST_F(TrackTest, SlowRepliesSkipToThePresent)
{
    test_support::FakeDaemon daemon;
    test_support::FakeDaemon::Behaviour slow;
    slow.DelayMs = 1800;
    daemon.Set(slow);
    const Result r = Predict(LastSeconds(daemon.Address(), "09:51:55", "1"));
    EXPECT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> notes = Notes(r);
    ASSERT_FALSE(notes.empty());
    for (const std::string& note : notes)
        EXPECT_TRUE(std::regex_match(note, std::regex("zenitrak-predict: The pointing was [0-9]+ s late and skipped to the present")))
            << note;
    EXPECT_NE(r.Out.find("2025-12-28T09:52:02Z\tLOS\tNOAA 19\n"), std::string::npos) << r.Out;
    // Seven seconds to LOS: read seven times when following every second, over 12 s.
    const std::vector<std::string> commands = daemon.Commands();
    EXPECT_LE(std::count(commands.begin(), commands.end(), "+p"), 4);
}

TEST_F(TrackTest, WrongUseIsTold)
{
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    const std::vector<Row> rows = {
        {{"track", "--rotator", "localhost:4533"}, "the command track needs one --sat NAME"},
        {{"--sat", "NOAA 19", "track"}, "the command track needs --rotator HOST:PORT or --rig HOST:PORT"},
        {{"--sat", "NOAA 19", "track", "--rig", "localhost"}, "--rig \"localhost\" is not HOST:PORT"},
        {{"--sat", "NOAA 19", "track", "--rig", "a:1", "--speed", "5"}, "option --speed needs --simulate-from or --now"},
        {{"--sat", "NOAA 19", "track", "--rig", "a:1", "--interval", "0.5"},
         "--interval \"0.5\" is not a whole number of seconds 1 to 60"},
        {{"--sat", "NOAA 19", "track", "--rig", "a:1", "--threshold", "0"},
         "--threshold \"0\" is not a number of degrees 0.1 to 90"},
        {{"--sat", "NOAA 19", "track", "--rig", "a:1", "--svg", "x.svg"},
         "option --svg does not belong to the command track"},
        {{"--sat", "NOAA 19", "passes", "--rotator", "a:1"}, "option --rotator does not belong to the command passes"},
        {{"--sat", "NOAA 19", "skyplot"}, "the command skyplot needs --svg FILE"},
        {{"--sat", "ISS (ZARYA)", "track", "--rig", "127.0.0.1:1"},
         "No downlink frequency is known for ISS (ZARYA) (Downlinks.cfg)"},
    };
    for (const Row& row : rows) {
        const Result r = Predict(row.args);
        EXPECT_EQ(r.Status, 2) << row.error;
        EXPECT_EQ(WithoutOldSetWarnings(r.Err), std::string("zenitrak-predict: ") + row.error + "\n");
        EXPECT_EQ(r.Out, "");
    }
}

// The minute points of a written plot: time, azimuth, elevation.
std::vector<std::vector<std::string>> PlotPoints(const std::string& svg)
{
    static const std::regex point("data-time=\"([0-9:]+)\" data-azimuth=\"([0-9]+)\" data-elevation=\"([0-9]+)\"");
    std::vector<std::vector<std::string>> points;
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), point); m != std::sregex_iterator(); ++m)
        points.push_back({(*m)[1], (*m)[2], (*m)[3]});
    return points;
}

// The ephemeris lines of a pass starting at `aos` ("hh:mm"): time, azimuth, elevation.
std::vector<std::vector<std::string>> EphemerisPass(const std::string& out, const std::string& aos)
{
    std::vector<std::vector<std::string>> pass;
    for (const std::string& line : Split(out, '\n')) {
        if (line.size() < 20) continue;
        std::istringstream words(line.substr(8));
        std::string time, phase, range, elevation, azimuth;
        words >> time >> phase >> range >> elevation >> azimuth;
        if (pass.empty() && time != aos) continue;
        // The pass ends where the minutes stop following each other.
        const auto minutes = [](const std::string& t) { return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3)); };
        if (!pass.empty() && minutes(time) != minutes(pass.back()[0]) + 1) break;
        pass.push_back({time, azimuth, elevation});
    }
    return pass;
}

TEST_F(TrackTest, SkyPlotPointsAreTheEphemerisMinuteByMinute)
{
    struct Row {
        std::vector<std::string> when;   // --now or --date
        std::string date, fromHour, aos;
    };
    const std::vector<Row> rows = {
        {{"--now", "2025-12-28 12:00:00"}, "2025-12-28", "13", "13:00"},
        {{"--now", "2025-12-28 12:00:00", "skyplot", "--date", "2025-12-29"}, "2025-12-29", "9", "09:26"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args{"--sat", "NOAA 19"};
        args.insert(args.end(), row.when.begin(), row.when.end());
        if (row.when.size() == 2) args.push_back("skyplot");
        args.insert(args.end(), {"--svg", "pass.svg"});
        const Result plot = Predict(args);
        ASSERT_EQ(plot.Status, 0) << plot.Err;
        const std::string svg = folder_.Read("pass.svg");
        const Result ephemeris =
            Predict({"--now", "2025-12-28 12:00:00", "--sat", "NOAA 19", "ephemeris", "--date", row.date, "--from-hour", row.fromHour});
        const std::vector<std::vector<std::string>> expected = EphemerisPass(ephemeris.Out, row.aos);
        ASSERT_GT(expected.size(), 5u) << row.aos;
        EXPECT_EQ(PlotPoints(svg), expected) << row.aos;
        EXPECT_NE(svg.find("AOS " + row.aos), std::string::npos);
        EXPECT_NE(svg.find("LOS " + expected.back()[0]), std::string::npos);
        EXPECT_NE(svg.find("<desc id=\"desc\">NOAA 19 pass: AOS " + row.aos), std::string::npos);
        EXPECT_EQ(svg.find("NOW"), std::string::npos);
    }
}

TEST_F(TrackTest, SkyPlotShowsThePresentPlaceOfAPassUnderWayAndKeepsTheFileItCannotReplace)
{
    const Result r = Predict({"--now", "2025-12-28 13:05:00", "--sat", "NOAA 19", "skyplot", "--svg", "now.svg"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::string svg = folder_.Read("now.svg");
    EXPECT_NE(svg.find("AOS 13:00"), std::string::npos);
    EXPECT_NE(svg.find(">NOW 14\xC2\xB0</text>"), std::string::npos);
    EXPECT_NE(svg.find("; now at azimuth 317\xC2\xB0 elevation 14\xC2\xB0."), std::string::npos);

    const Result refused = Predict({"--now", "2025-12-28 13:05:00", "--sat", "NOAA 19", "skyplot", "--svg", "no/such/folder.svg"});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Err.rfind("zenitrak-predict: cannot write no/such/folder.svg: ", 0), 0u) << refused.Err;
}

}  // namespace
