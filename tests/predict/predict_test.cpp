// zenitrak-predict run as a process in a temporary folder, as a script would run it.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/settings_files.h"
#include "predict/sample_predictor_test.h"
#include "support/run_predictor.h"
#include "support/temp_folder.h"

namespace {

using test_support::TempFolder;
using test_support::TestData;
using test_support::Result;
using test_support::RunPredictor;
using test_support::Split;

// Splits the text at each newline and is used for both stdout and stderr, so a count of its lines
// stands for the number of printed lines.
std::vector<std::string> Lines(const std::string& text)
{
    return Split(text, '\n');
}

// The sets of the sample element file in file order. Tests compare NameOrder and line counts with
// it, and index 5, the ISS, is the one set without a downlink frequency.
const std::vector<std::string> kNames = {"NOAA 15",     "NOAA 18",     "NOAA 19",     "METOP-B",
                                         "METOP-C",     "ISS (ZARYA)", "METEOR-M2 3", "METEOR-M2 4",
                                         "NOAA 20 (JPSS-1)", "NOAA 21 (JPSS-2)"};

// A low-inclination set whose name the weather filter refuses.
const std::string kOtherSet =
    "HUBBLE\n"
    "1 20580U 90037B   25361.50000000  .00001000  00000+0  50000-4 0  9990\n"
    "2 20580  28.4700 100.0000 0002500  90.0000 270.0000 15.10000000 10000\n";

// Relies on its base for Predict, folder_ and FolderContents. It adds only Output, for runs that
// are expected to succeed.
class PredictTest : public test_support::SamplePredictorTest {
protected:
    // Output of a run that must succeed silently.
    std::vector<std::string> Output(const std::vector<std::string>& args,
                                    const std::string& now = "2025-12-28 12:00:00") const
    {
        // The default clock is noon on 2025-12-28, so the commands that depend on the clock (next,
        // passes without --date) give fixed answers.
        const Result r = Predict(args, now);
        // A process ended by a signal would leave Status meaningless, so a normal exit is checked
        // first.
        EXPECT_TRUE(r.Exited);
        EXPECT_EQ(r.Status, 0) << r.Err;
        // Warnings about retired downlinks are the only stderr text allowed. Anything else in
        // stderr fails the test.
        EXPECT_EQ(test_support::WithoutRetiredDownlinkWarnings(r.Err), "");
        return Lines(r.Out);
    }
};

// True only for a non-empty run of ASCII digits. "" and "-1" both give false, so a negative or
// missing field is caught.
bool Whole(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "hh:mm" with 00..23 and 00..59.
bool IsTime(const std::string& text)
{
    // Comparing the two-digit fields as strings orders them like numbers because both sides always
    // have two digits. "23:59" passes, while "24:00" and "07:60" fail.
    return text.size() == 5 && text[2] == ':' && Whole(text.substr(0, 2)) && Whole(text.substr(3)) &&
           text.substr(0, 2) <= "23" && text.substr(3) <= "59";
}

// Names of the lines' first fields, each once, in the order met.
std::vector<std::string> NameOrder(const std::vector<std::string>& lines)
{
    // Only consecutive repeats are collapsed. A set whose lines were split by another set's lines
    // would appear twice, so comparing with kNames also proves each set's lines are contiguous.
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        const std::string name = Split(line, '\t')[0];
        if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
}

// One state line per set at a fixed instant. The lines must follow the element file's order, not
// the order of any other list.
TEST_F(PredictTest, StateGivesOneLinePerSetInFileOrder)
{
    // The sample settings keep UT, so this instant is the same for every run.
    const std::vector<std::string> lines = Output({"state", "--at", "2025-12-28 12:00"});
    ASSERT_EQ(lines.size(), kNames.size());
    EXPECT_EQ(NameOrder(lines), kNames);
    // The sets with a downlink frequency (the defaults: all but the ISS) add it and the
    // frequency heard.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(Split(lines[i], '\t').size(), i == 5 ? 9u : 11u) << lines[i];
    // Exact values for NOAA 18 at noon, field by field, so any change in the propagation or in
    // rounding shows up here.
    EXPECT_EQ(lines[1], "NOAA 18\t6219\t7234.343\t80\t89\t14\t-10\t4618.617\t-6.4970\t137912500\t137915489");
    EXPECT_EQ(lines[5], "ISS (ZARYA)\t54529\t6796.861\t5\t322\t224\t-24\t6066.880\t3.0221");
}

// The state command and the ephemeris step for the same minute must give the same elevation,
// azimuth, range and range rate, to within the ephemeris rounding.
TEST_F(PredictTest, StateAgreesWithTheEphemerisStepOfTheSameMinute)
{
    // The ephemeris line of 23:53: elevation 8, azimuth 138, range 1623, range rate -0.4,
    // latitude 41 and west longitude 351 (9 east).
    const std::vector<std::string> ephemeris = Output({"--sat", "ISS (ZARYA)", "ephemeris", "--from-hour", "23"});
    // The name line, then the lines from 23:00 on. Index 4 is the step at 23:53.
    ASSERT_GE(ephemeris.size(), 5u);
    EXPECT_EQ(ephemeris[4], "        23:53     72    1623   8  138  -0.4   417    41   351");
    // State prints the range as 1622.820 where the ephemeris shows 1623, the range rate -0.4294
    // against -0.4, and longitude 9 east against 351 west.
    EXPECT_EQ(Output({"--sat", "ISS (ZARYA)", "state", "--at", "2025-12-28 23:53"}),
              std::vector<std::string>{"ISS (ZARYA)\t54537\t6795.550\t41\t9\t138\t8\t1622.820\t-0.4294"});
}

// The two-digit epoch year is resolved against --now, not against the time asked for, so the same
// --at gives a valid orbit or none depending on the clock.
TEST_F(PredictTest, TheClockOfNowDecidesTheEpochCentury)
{
    // With the clock in 2024 the epoch year 25 lies in the century before: a 1925 epoch, a
    // century before the instant, where the drag term has long left no orbit.
    const std::vector<std::string> args{"--sat", "ISS (ZARYA)", "state", "--at", "2025-12-28 12:00"};
    // With the clock in 2025 the epoch is 2025 and one state line comes out.
    EXPECT_EQ(Output(args, "2025-12-28 12:00:00").size(), 1u);
    // With the clock in 2024 the epoch becomes 1925. The set is named as failing, then a summary
    // line follows, and the status is 2.
    const Result r = Predict(args, "2024-12-28 12:00:00");
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(Lines(r.Err), (std::vector<std::string>{
                                "zenitrak-predict: The orbit of ISS (ZARYA) lies inside the Earth or beyond escape at that time",
                                "zenitrak-predict: no set could be computed"}));
}

// Each pair of cases sits on the two sides of the end of 2099. For example, seven days from 25
// December end on the 31st, while seven days from the 26th would reach 1 January 2100.
TEST_F(PredictTest, SpansPastTheYear2099AreRefused)
{
    // One run: its arguments, its clock, and whether the last supported date must refuse it.
    struct Case {
        std::vector<std::string> args;
        const char* now;
        bool refused;
    };
    // Schedule spans count from the clock's noon: three days from 28 December stay in 2099 and
    // four do not. Monthly with two months from November covers November and December, and a third
    // month would be January 2100.
    const Case cases[] = {
        {{"listing", "--days", "7"}, "2099-12-25 12:00:00", false},
        {{"listing", "--days", "7"}, "2099-12-26 12:00:00", true},
        {{"schedule", "--days", "3"}, "2099-12-28 12:00:00", false},
        {{"schedule", "--days", "4"}, "2099-12-28 12:00:00", true},
        {{"--sat", "NOAA 19", "monthly", "--months", "2"}, "2099-11-01 12:00:00", false},
        {{"--sat", "NOAA 19", "monthly", "--months", "3"}, "2099-11-01 12:00:00", true},
    };
    for (const Case& c : cases) {
        // The third argument from the end is the command name. For {"listing", "--days", "7"} that
        // is index 0; for the five-word monthly case it is index 2.
        SCOPED_TRACE(c.args[c.args.size() - 3] + " from " + c.now);
        const Result r = Predict(c.args, c.now);
        EXPECT_EQ(r.Status, c.refused ? 2 : 0) << r.Err;
        // Whether a run is accepted or refused, no 2100 date may leak into stdout.
        EXPECT_EQ(r.Out.find("2100") == std::string::npos, true);
        // The message about the 2099 limit appears exactly when the run is refused.
        EXPECT_EQ(r.Err.find("Dates after December 31, 2099 cannot be computed.") != std::string::npos, c.refused) << r.Err;
    }
}

// The passes command for all sets on one day, checked field by field.
TEST_F(PredictTest, PassesListEveryPassOfTheDayPerSet)
{
    const std::vector<std::string> lines = Output({"passes", "--date", "2025-12-28"});
    // The count is exact for the sample file. NOAA 18's pass that starts at 23:51 the day before
    // belongs to the 27th, not to this day.
    ASSERT_EQ(lines.size(), 83u);   // NOAA 18's pass from 23:51 the day before is that day's
    // Sets appear in file order, and each set's passes are contiguous.
    EXPECT_EQ(NameOrder(lines), kNames);
    std::string previousName;
    int previousPass = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // Seven fields: name, pass number, AOS, LOS, maximum elevation, a degree value, and the
        // direction letter.
        const std::vector<std::string> f = Split(line, '\t');
        ASSERT_EQ(f.size(), 7u);
        ASSERT_TRUE(Whole(f[1]) && Whole(f[4]) && Whole(f[5]));
        EXPECT_TRUE(IsTime(f[2]) && IsTime(f[3]));
        const int pass = std::stoi(f[1]);
        EXPECT_EQ(pass, f[0] == previousName ? previousPass + 1 : 1);
        EXPECT_LE(f[2], f[3]);
        // Passes are not filtered by a minimum elevation, so a maximum of 1 degree is still
        // listed.
        EXPECT_GE(std::stoi(f[4]), 1);   // every pass, none below a minimum elevation
        EXPECT_LE(std::stoi(f[5]), 359);
        // The direction is always one of the two letters, S or N.
        EXPECT_TRUE(f[6] == "S" || f[6] == "N");
        previousName = f[0];
        previousPass = pass;
    }
    // Exact lines taken from the start, middle and near end of the list, to pin down the
    // formatting.
    EXPECT_EQ(lines[0], "NOAA 15\t1\t05:00\t05:01\t1\t218\tS");
    EXPECT_EQ(lines[33], "METOP-B\t7\t20:21\t20:35\t82\t10\tN");
    EXPECT_EQ(lines[49], "ISS (ZARYA)\t7\t23:50\t23:56\t8\t331\tN");
}

// Without --date the day comes from the clock's date, and the whole day is listed, not only what
// remains after the clock.
TEST_F(PredictTest, PassesDefaultToTheClockDate)
{
    EXPECT_EQ(Output({"passes"}), Output({"passes", "--date", "2025-12-28"}));
    // At 06:00 on the 29th, the ISS passes from 01:25 onward are still listed. This shows the
    // clock chooses the day, not the first pass.
    EXPECT_EQ(Output({"--sat", "ISS (ZARYA)", "passes"}, "2025-12-29 06:00:00"),
              (std::vector<std::string>{"ISS (ZARYA)\t1\t01:25\t01:34\t32\t308\tN",
                                        "ISS (ZARYA)\t2\t03:01\t03:10\t69\t284\tN",
                                        "ISS (ZARYA)\t3\t04:38\t04:47\t57\t261\tN",
                                        "ISS (ZARYA)\t4\t06:14\t06:23\t24\t236\tN",
                                        "ISS (ZARYA)\t5\t07:52\t07:57\t4\t212\tN",
                                        "ISS (ZARYA)\t6\t23:03\t23:08\t4\t338\tN"}));
}

// The ISS is scanned minute by minute, so each of its ephemeris lines is one minute from AOS
// through LOS, with both ends included.
TEST_F(PredictTest, EphemerisStepsEveryMinuteOfEachPass)
{
    // The ISS is scanned minute by minute, so its lines are the minutes from AOS to LOS of its
    // passes, in order.
    const std::vector<std::string> passes = Output({"--sat", "ISS (ZARYA)", "passes"});
    std::vector<std::string> expected;
    for (const std::string& line : passes) {
        const std::vector<std::string> f = Split(line, '\t');
        // "hh:mm" becomes minutes since midnight. "23:50" gives 23*60 + 50 = 1430.
        const int aos = std::stoi(f[2].substr(0, 2)) * 60 + std::stoi(f[2].substr(3));
        const int los = std::stoi(f[3].substr(0, 2)) * 60 + std::stoi(f[3].substr(3));
        // The loop includes LOS itself, so a pass from 23:50 to 23:56 gives seven minutes.
        for (int t = aos; t <= los; ++t) {
            char text[16];
            std::snprintf(text, sizeof text, "%02d:%02d", t / 60, t % 60);
            expected.push_back(text);
        }
    }
    const std::vector<std::string> lines = Output({"--sat", "ISS (ZARYA)", "ephemeris"});
    // One extra line because the set's name comes first.
    ASSERT_EQ(lines.size(), expected.size() + 1);
    EXPECT_EQ(lines[0], "ISS (ZARYA)");
    // The time field takes characters 8 to 12 of each step line.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i + 1].substr(8, 5), expected[i]) << lines[i + 1];
}

TEST_F(PredictTest, EphemerisFromAnHourGivesEachNameThenItsLines)
{
    // Eight lines: the name and seven steps, the first of them 23:50.
    const std::vector<std::string> iss = Output({"--sat", "ISS (ZARYA)", "ephemeris", "--from-hour", "12"});
    ASSERT_EQ(iss.size(), 8u);
    EXPECT_EQ(iss[1], " 54537  23:50     63    2123   2  177  -4.6   417    34     1");

    // Every set: its name line, then lines whose time field lies at or after 12:00.
    const std::vector<std::string> lines = Output({"ephemeris", "--from-hour", "12"});
    // Lines that are exactly a set's name mark the start of that set's block.
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        if (std::find(kNames.begin(), kNames.end(), line) != kNames.end()) {
            names.push_back(line);
            continue;
        }
        // A step line seen before any name line means a block without its name.
        ASSERT_FALSE(names.empty()) << line;
        // Every step comes at or after the asked hour. The string compare is valid because the
        // field is always "hh:mm".
        EXPECT_GE(line.substr(8, 5), "12:00") << line;
    }
    // Every set has a name line, in file order, even though --from-hour drops its earlier steps.
    EXPECT_EQ(names, kNames);
}

// Next prints one line per set: the first pass at or after the clock, as "AOS to LOS" followed by
// the zone label.
TEST_F(PredictTest, NextShowsTheFirstPassFromNow)
{
    const std::vector<std::string> next = Output({"next"}, "2025-12-28 12:00:00");
    const std::vector<std::string> passes = Output({"passes"}, "2025-12-28 12:00:00");
    ASSERT_EQ(next.size(), kNames.size());
    // The UT label is padded to the width of longer labels such as "(UT+03)", which is why spaces
    // surround it.
    EXPECT_EQ(next[0], "NOAA 15\t14:50 to 14:53   (UT) ");
    // Every set of the sample passes again before midnight: the first pass at or after 12:00.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        SCOPED_TRACE(kNames[i]);
        // Built from the passes list for the same day. This assumes every set has another pass
        // before midnight, as the comment above notes.
        std::string expected;
        for (const std::string& line : passes) {
            const std::vector<std::string> f = Split(line, '\t');
            // The expected.empty() check keeps the first matching pass only. The lines of a set
            // come in time order, so that is the earliest pass from 12:00 on.
            if (f[0] == kNames[i] && f[2] >= "12:00" && expected.empty()) expected = f[2] + " to " + f[3];
        }
        EXPECT_EQ(next[i], kNames[i] + "\t" + expected + "   (UT) ");
    }
}

// Choosing sets with --sat keeps file order, not the order of the options. Asking for the ISS
// first still prints NOAA 18 first.
TEST_F(PredictTest, SatKeepsTheNamedSetsInFileOrder)
{
    const std::vector<std::string> all = Output({"state", "--at", "2025-12-28 12:00"});
    const std::vector<std::string> chosen =
        Output({"--sat", "ISS (ZARYA)", "--sat", "NOAA 18", "state", "--at", "2025-12-28 12:00"});
    // all[1] is NOAA 18 and all[5] is the ISS, the same lines as in the full run.
    EXPECT_EQ(chosen, (std::vector<std::string>{all[1], all[5]}));
}

// The HUBBLE set's second line gives an inclination of 28.47 degrees. The default filter drops it
// silently, and --all or the settings choice keeps it.
TEST_F(PredictTest, AllAcceptsWhatTheWeatherFilterRefuses)
{
    folder_.Write("mixed.txt", TestData("elements-2025-12.txt") + kOtherSet);
    folder_.Write("other.txt", kOtherSet);
    // Turns any leading options into a state run and returns the names it printed.
    const auto names = [this](std::vector<std::string> args) {
        args.insert(args.end(), {"state", "--at", "2025-12-28 12:00"});
        return NameOrder(Output(args));
    };
    std::vector<std::string> withOther = kNames;
    withOther.push_back("HUBBLE");
    // Without --all the mixed file gives exactly the sample sets, with no error about HUBBLE.
    EXPECT_EQ(names({"--elements", "mixed.txt"}), kNames);
    EXPECT_EQ(names({"--elements", "mixed.txt", "--all"}), withOther);
    // A file holding only HUBBLE succeeds with --all. Without it, the run would find no set, as a
    // bad-invocation case shows.
    EXPECT_EQ(names({"--elements", "other.txt", "--all"}), std::vector<std::string>{"HUBBLE"});

    // The settings file's "all satellites" choice does the same.
    settings::StationSettings every;
    // The settings file's all-satellites choice does what --all does.
    every.SetFilter = 1;
    // Written under the default settings name, so it is read without --settings.
    folder_.Write("ZeniTrak.cfg", settings::FormatStationSettings(every));
    EXPECT_EQ(names({"--elements", "mixed.txt"}), withOther);
}

// ---- The tracker's own lists ----

TEST_F(PredictTest, PassListGivesEachSetsBlockAsTheWindowShowsIt)
{
    // The block's pass lines hold the same AOS and LOS as the passes command, in order.
    const std::vector<std::string> passes = Output({"--sat", "NOAA 19", "passes"});
    // The tracker window's pass list for the clock's day: title, two heading lines, a blank line,
    // one line per pass, and a dashed closing line.
    const std::vector<std::string> block = Output({"--sat", "NOAA 19", "passlist"});
    // The five extra lines are the four above the passes and the dashed line below them.
    ASSERT_EQ(block.size(), passes.size() + 5);
    EXPECT_EQ(block[0], "      NOAA 19  ( Sun, December 28, 2025 )");
    EXPECT_EQ(block[1], "    AOS      LOS      Eqx    Maximum  Duration");
    EXPECT_EQ(block[2], "     (UT)     (UT)   (deg.W) Elevation   (min)");
    EXPECT_EQ(block[3], "");
    // The degree signs are followed by two no-break spaces (U+00A0), so the column widths count
    // characters, not bytes.
    EXPECT_EQ(block[5], "   09:38    09:51      167\u00B0\u00A0\u00A0     26\u00B0        13");
    // The dashed line is 62 characters long, and counting these lines counts the blocks.
    EXPECT_EQ(block.back(), std::string(62, '-'));
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const std::vector<std::string> f = Split(passes[i], '\t');
        // The first 17 characters are three spaces, AOS, four spaces and LOS, which must match the
        // passes command's AOS and LOS.
        EXPECT_EQ(block[i + 4].substr(0, 17), "   " + f[2] + "    " + f[3]);
    }

    // Another day, and the station's minimum elevation from the settings file.
    EXPECT_EQ(Output({"--sat", "NOAA 19", "passlist", "--date", "2025-12-29"})[0],
              "      NOAA 19  ( Mon, December 29, 2025 )");
    // A minimum elevation of 20 in the default settings file filters passlist. The passes command
    // is not filtered this way, so the expected count comes from it.
    settings::StationSettings high;
    high.MinimumElevation = 20;
    folder_.Write("ZeniTrak.cfg", settings::FormatStationSettings(high));
    // The passes were read before the settings file was written, so this counts NOAA 19's passes
    // that reach 20 degrees or more.
    std::size_t kept = 0;
    for (const std::string& line : passes) kept += std::stoi(Split(line, '\t')[4]) >= 20;
    const std::vector<std::string> all = Output({"passlist"});
    // Each set still gets its block, even if the filter leaves it with no pass lines.
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string(62, '-')), static_cast<long>(kNames.size()));
    EXPECT_EQ(Output({"--sat", "NOAA 19", "passlist"}).size(), kept + 5);
}

// --details: every pass line ends with the AOS and LOS azimuths and the time of the highest
// elevation that schedule gives the same pass; the rest of the block is as without it.
TEST_F(PredictTest, PassDetailsAreTheSchedulesAzimuthsAndHighestPoint)
{
    // All three lists cover the 29th. The schedule does so by starting its clock at that day's
    // midnight.
    const std::vector<std::string> plain = Output({"--sat", "NOAA 19", "passlist", "--date", "2025-12-29"});
    const std::vector<std::string> detailed = Output({"--sat", "NOAA 19", "passlist", "--date", "2025-12-29", "--details"});
    const std::vector<std::string> schedule =
        Output({"--sat", "NOAA 19", "schedule", "--days", "1"}, "2025-12-29 00:00:00");
    ASSERT_EQ(detailed.size(), plain.size());
    // The schedule gives one record per pass line of the block, so pass line i lines up with
    // schedule record i.
    ASSERT_EQ(plain.size(), schedule.size() + 5);
    // --details only appends to each line. The plain text before the appended part must stay byte
    // for byte the same.
    EXPECT_EQ(detailed[1], plain[1] + "   AOS Az  LOS Az  Max at");
    EXPECT_EQ(detailed[2], plain[2] + "    (deg)   (deg)    (UT)");
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const std::vector<std::string> f = Split(schedule[i], '\t');
        // Azimuths are zero-padded to three digits. For example, "24" becomes "024" and "158"
        // stays as it is.
        const auto padded = [](const std::string& degrees) { return std::string(3 - degrees.size(), '0') + degrees; };
        // Schedule fields 3 and 5 are the AOS and LOS azimuths. Field 7 is the ISO time of the
        // highest point, and its characters 11 to 15 give "hh:mm".
        EXPECT_EQ(detailed[i + 4], plain[i + 4] + "    " + padded(f[3]) + "\u00B0    " + padded(f[5]) + "\u00B0   " +
                                       f[7].substr(11, 5));
    }
    const std::vector<std::string> times = Output({"--sat", "NOAA 19", "timelist", "--details"});
    ASSERT_GE(times.size(), 2u);
    // Timelist takes the same three details and places them between the direction letter and the
    // set name.
    EXPECT_EQ(times[1], "  A.O.S. = 09:38   13 min    elev = 26\u00B0   S   AOS az 024\u00B0  LOS az 158\u00B0  max at 09:44   NOAA 19");
    // An option that belongs to another command is an error for schedule.
    const Result misplaced = Predict({"schedule", "--details"});
    EXPECT_EQ(misplaced.Err, "zenitrak-predict: option --details does not belong to the command schedule\n");
}

TEST_F(PredictTest, PassListSkipsSetsBelowThirtyDegrees)
{
    folder_.Write("mixed.txt", TestData("elements-2025-12.txt") + kOtherSet);
    folder_.Write("other.txt", kOtherSet);
    // In a mixed list the passlist names the low-inclination set on stderr and goes on. The other
    // set's output is unchanged, and the status is 0.
    const Result mixed = Predict({"--elements", "mixed.txt", "--all", "--sat", "HUBBLE", "--sat", "NOAA 19", "passlist"});
    EXPECT_EQ(mixed.Status, 0);
    EXPECT_EQ(mixed.Err, "zenitrak-predict: HUBBLE: This is not a Polar Orbiting satellite - A.O.S. predictions "
                         "cannot be made.\n");
    EXPECT_EQ(Lines(mixed.Out), Output({"--sat", "NOAA 19", "passlist"}));

    // When no set is left to list, both list commands end with status 2, one stderr line and no
    // stdout.
    for (const char* command : {"passlist", "timelist"}) {
        const Result refused = Predict({"--elements", "other.txt", "--all", command});
        EXPECT_EQ(refused.Status, 2) << command;
        EXPECT_EQ(refused.Out, "") << command;
        EXPECT_EQ(Lines(refused.Err).size(), 1u) << command;
    }
}

// Timelist merges the passes of all chosen sets into one list ordered by AOS, not by set.
TEST_F(PredictTest, TimeListMergesTheSetsByAos)
{
    const std::vector<std::string> lines = Output({"--sat", "NOAA 19", "--sat", "METOP-B", "timelist"});
    // Merging neither drops nor adds passes: the count equals the passes lines for the same sets.
    EXPECT_EQ(lines.size(), Output({"--sat", "NOAA 19", "--sat", "METOP-B", "passes"}).size());
    // A plain string sort works because every line starts "  A.O.S. = hh:mm".
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_EQ(lines[0], "  A.O.S. = 07:15   06 min    elev = 04\u00B0   S   METOP-B");
    EXPECT_EQ(lines[1], "  A.O.S. = 08:01   02 min    elev = 01\u00B0   S   NOAA 19");

    // Twelve sets at most, as the satellite buttons: the rest are named on stderr.
    std::string more = TestData("elements-2025-12.txt");
    // NOAA 15 is the file's first set, so the text before "NOAA 18" is its three lines.
    const std::string noaa15 = more.substr(0, more.find("NOAA 18"));
    // substr(7) drops the seven-character name "NOAA 15" and keeps its element lines under each
    // new name. That makes thirteen sets: C is the twelfth and D is left out.
    for (const char* name : {"NOAA 15 B", "NOAA 15 C", "NOAA 15 D"}) more += name + noaa15.substr(7);
    folder_.Write("thirteen.txt", more);
    const Result r = Predict({"--elements", "thirteen.txt", "timelist"});
    EXPECT_EQ(r.Status, 0);
    // Going past twelve is a warning only, and the status stays 0.
    EXPECT_EQ(r.Err, "zenitrak-predict: timelist lists the first 12 sets and leaves out 1 more\n");
    EXPECT_NE(r.Out.find("NOAA 15 C"), std::string::npos);
    EXPECT_EQ(r.Out.find("NOAA 15 D"), std::string::npos);
}

// The elements view: the name, then one labelled line per element, then the epoch date, the full
// epoch and the age.
TEST_F(PredictTest, KeplersGiveTheNameThenTheElementsLines)
{
    const std::vector<std::string> lines = Output({"--sat", "NOAA 19", "keplers"});
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "NOAA 19");
    EXPECT_EQ(lines[3], " Designation       33591");
    EXPECT_EQ(lines[7], " Inclination       98.9749\u00B0");
    EXPECT_EQ(lines[15], " Element set dated December 27");
    // The epoch in full and the set's age at --now (12:00 UT).
    EXPECT_EQ(lines[16], " Epoch (UT)        2025-12-27 05:57:22");
    // From an epoch of 2025-12-27 05:57:22 to a clock of 2025-12-28 12:00:00 is 30 h 2 min 38 s.
    // That is about 1.25 days, shown to one decimal as 1.3.
    EXPECT_EQ(lines[17], " Age               1.3 days");

    // A catalogue number in the five-character form for numbers above 99,999 is shown as stored.
    folder_.Write("alpha.txt", "NOAA 99\n"
                               "1 T0012U 25999A   25361.27265759  .00000181  00000+0  91586-4 0  9993\n"
                               "2 T0012  98.5211  21.4354 0011153 127.8106 232.4087 14.27076894436775\n");
    // The catalogue field "T0012" is printed exactly as read, not turned into a number.
    EXPECT_EQ(Output({"--elements", "alpha.txt", "keplers"})[3], " Designation       T0012");
}

TEST_F(PredictTest, HelpNamesTheListCommands)
{
    // Called through RunPredictor so no --now or --elements is added before --help.
    const Result r = RunPredictor(folder_.path(), {"--help"});
    for (const char* command : {"passlist [--date YYYY-MM-DD]", "timelist [--date YYYY-MM-DD]", "keplers"})
        EXPECT_NE(r.Out.find(command), std::string::npos) << command;
}

// Only files named as outputs are ever written. Running reads the default settings name but must
// not create it.
TEST_F(PredictTest, NoSettingsFileIsEverCreated)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"passes"}, {"ephemeris"}, {"next"}, {"state", "--at", "2025-12-28 12:00"}}) {
        SCOPED_TRACE(args.back());
        Output(args);
        // After each command the folder still holds only the element file.
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"elements.txt"});
    }
    // A settings file named on the command line that is missing is an error, and is not made.
    for (const char* named : {"mine.cfg", "sub/mine.cfg"}) {
        SCOPED_TRACE(named);
        EXPECT_EQ(Predict({"--settings", named, "next"}).Status, 2);
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"elements.txt"});
    }
}

TEST_F(PredictTest, TheSettingsFileIsReadButNeverWritten)
{
    // The default settings file, so its local time with daylight saving applies to every run
    // without --settings.
    settings::StationSettings bst;   // Birmingham, local time with daylight saving
    bst.LocalTimeMode = 1;
    bst.DaylightSavingOption = 1;
    settings::StationSettings east;   // a generic zone three hours ahead of UT
    east.LongitudeText = "45";
    east.LocalTimeMode = 1;
    const std::string east_file = folder_.Write("east.cfg", settings::FormatStationSettings(east));
    const std::string bst_file = folder_.Write("ZeniTrak.cfg", settings::FormatStationSettings(bst));
    // The write times are taken before any run, to prove the runs do not even rewrite the same
    // bytes.
    const auto bst_time = std::filesystem::last_write_time(bst_file);
    const auto east_time = std::filesystem::last_write_time(east_file);

    // Local 12:00 is 11:00 UT: the 11:38 UT pass of NOAA 15 is still to come.
    EXPECT_EQ(Output({"--sat", "NOAA 15", "next"})[0], "NOAA 15\t12:38 to 12:39  (BST) ");
    // --settings replaces the default file for this run only, and the label becomes the numeric
    // offset.
    EXPECT_EQ(Output({"--settings", "east.cfg", "--sat", "NOAA 15", "next"})[0], "NOAA 15\t14:30 to 14:31 (UT+03)");
    Output({"passes"});
    Output({"--all", "ephemeris"});

    // Neither the contents nor the write times change across the runs above, passes and --all
    // ephemeris included.
    EXPECT_EQ(folder_.Read("ZeniTrak.cfg"), settings::FormatStationSettings(bst));
    EXPECT_EQ(folder_.Read("east.cfg"), settings::FormatStationSettings(east));
    EXPECT_EQ(std::filesystem::last_write_time(bst_file), bst_time);
    EXPECT_EQ(std::filesystem::last_write_time(east_file), east_time);
    // No file beyond the three written here appears.
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"ZeniTrak.cfg", "east.cfg", "elements.txt"}));
}

// With no --elements the run reads "Default.kep" from its working folder. RunPredictor is called
// directly because Predict would name the sample file.
TEST_F(PredictTest, DefaultElementFileIsReadFromTheWorkingFolder)
{
    folder_.Write("Default.kep", TestData("elements-2026-08.txt"));
    const Result r = RunPredictor(folder_.path(), {"--now", "2026-08-01 12:00:00", "next"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The August element file holds no NOAA 15, 18 or 19, so the names prove which file was read.
    EXPECT_EQ(NameOrder(Lines(r.Out)), (std::vector<std::string>{"METOP-B", "METOP-C", "ISS (ZARYA)", "METEOR-M2 3",
                                                                  "METEOR-M2 4", "NOAA 20 (JPSS-1)",
                                                                  "NOAA 21 (JPSS-2)"}));
}

TEST_F(PredictTest, HelpPrintsUsage)
{
    // --help anywhere, even after a command, and -h both print usage to stdout with status 0 and
    // nothing on stderr.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"passes", "--help"}, {"-h"}}) {
        const Result r = RunPredictor(folder_.path(), args);
        EXPECT_EQ(r.Status, 0);
        EXPECT_EQ(r.Out.rfind("usage: zenitrak-predict", 0), 0u) << r.Out;
        EXPECT_EQ(r.Err, "");
    }
}

// Every bad invocation ends with status 2, no stdout, and exactly one stderr line that names what
// is wrong.
TEST_F(PredictTest, BadInvocationsGiveOneLineAndStatusTwo)
{
    folder_.Write("empty.txt", "");
    folder_.Write("other.txt", kOtherSet);
    folder_.Write("text.txt", "not an element file\nat all\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // For example, "\"forecast\"" for an unknown command, or the bad date itself for the date
        // cases.
        const char* named;   // what the message must name
    };
    const Case cases[] = {
        {"no command", {}, "no command"},
        {"only options", {"--all"}, "no command"},
        {"unknown command", {"forecast"}, "\"forecast\""},
        {"two commands", {"passes", "next"}, "\"next\""},
        {"unknown option", {"--verbose", "next"}, "--verbose"},
        {"option with its value glued on", {"--date=2025-12-28", "passes"}, "--date=2025-12-28"},
        {"missing value", {"passes", "--date"}, "--date"},
        {"29 February of a common year", {"passes", "--date", "2025-02-29"}, "2025-02-29"},
        {"31 April", {"passes", "--date", "2025-04-31"}, "2025-04-31"},
        {"month 13", {"passes", "--date", "2025-13-01"}, "2025-13-01"},
        {"day 0", {"passes", "--date", "2025-12-00"}, "2025-12-00"},
        {"year before 1901", {"passes", "--date", "1900-12-31"}, "1900-12-31"},
        {"year after 2099", {"passes", "--date", "2100-01-01"}, "2100-01-01"},
        {"single-digit month", {"passes", "--date", "2025-1-05"}, "2025-1-05"},
        {"trailing text", {"passes", "--date", "2025-12-28x"}, "2025-12-28x"},
        {"day first", {"passes", "--date", "28-12-2025"}, "28-12-2025"},
        {"hour 24", {"ephemeris", "--from-hour", "24"}, "24"},
        {"negative hour", {"ephemeris", "--from-hour", "-1"}, "-1"},
        {"hour with letters", {"ephemeris", "--from-hour", "7a"}, "7a"},
        {"empty hour", {"ephemeris", "--from-hour", ""}, "--from-hour"},
        {"state without --at", {"state"}, "--at"},
        {"--at without time", {"state", "--at", "2025-12-28"}, "2025-12-28"},
        {"--at minute 60", {"state", "--at", "2025-12-28 11:60"}, "11:60"},
        {"--now without seconds", {"--now", "2025-12-28 12:00", "next"}, "--now"},
        {"--date for state", {"state", "--at", "2025-12-28 12:00", "--date", "2025-12-28"}, "--date"},
        {"--from-hour for passes", {"passes", "--from-hour", "3"}, "--from-hour"},
        {"--from-hour for passlist", {"passlist", "--from-hour", "3"}, "--from-hour"},
        {"--date for keplers", {"keplers", "--date", "2025-12-28"}, "--date"},
        {"--at for next", {"next", "--at", "2025-12-28 12:00"}, "--at"},
        {"--date twice", {"passes", "--date", "2025-12-28", "--date", "2025-12-29"}, "--date"},
        {"unknown --sat", {"--sat", "NOAA 99", "next"}, "NOAA 99"},
        {"one of two --sat unknown", {"--sat", "NOAA 15", "--sat", "noaa 18", "next"}, "noaa 18"},
        {"missing element file", {"--elements", "missing.txt", "next"}, "missing.txt"},
        {"element file is a folder", {"--elements", ".", "next"}, "element file"},
        {"empty element file", {"--elements", "empty.txt", "next"}, "empty.txt"},
        {"not an element file", {"--elements", "text.txt", "next"}, "text.txt"},
        {"no set passes the filter", {"--elements", "other.txt", "next"}, "--all"},
        {"empty settings name", {"--settings", "", "next"}, "--settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sample file and the fixed clock unless the case gives its own.
        const auto has = [&c](const char* option) {
            return std::find(c.args.begin(), c.args.end(), option) != c.args.end();
        };
        std::vector<std::string> args;
        // The sample file and clock go first unless the case brings its own. Otherwise the case's
        // own value would collide with them.
        if (!has("--elements")) args.insert(args.end(), {"--elements", "elements.txt"});
        if (!has("--now")) args.insert(args.end(), {"--now", "2025-12-28 12:00:00"});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = RunPredictor(folder_.path(), args);
        EXPECT_TRUE(r.Exited);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        // Exactly one line of stderr, and it ends with a newline, as checked next.
        ASSERT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        EXPECT_EQ(r.Err.back(), '\n');
        EXPECT_NE(r.Err.find(c.named), std::string::npos) << r.Err;
    }
}

// Elements that cannot be propagated: zero and negative mean motion, an inclination and
// eccentricity out of range, and lines cut short.
TEST_F(PredictTest, ImpossibleElementsNeverCrashIt)
{
    // Zero and negative mean motion, eccentricity beyond 1, a line cut short.
    folder_.Write("broken.txt",
                  "ZERO\n"
                  "1 99991U 90037B   25361.50000000  .00001000  00000+0  50000-4 0  9990\n"
                  "2 99991  98.0000 100.0000 0002500  90.0000 270.0000  0.00000000 10000\n"
                  "BACKWARDS\n"
                  "1 99992U 90037B   25361.50000000  .00001000  00000+0  50000-4 0  9990\n"
                  "2 99992  98.0000 100.0000 0002500  90.0000 270.0000 -5.00000000 10000\n"
                  "HYPERBOLIC\n"
                  "1 99993U 90037B   25361.50000000 -.99999999  00000+0  50000-4 0  9990\n"
                  "2 99993 400.0000 900.0000 9999999 999.9999 999.9999 99.99999999 10000\n"
                  "SHORT\n"
                  "1 99994U 90037B   25361.5\n"
                  "2 99994  98.\n");
    // None of them can be computed: each is named on stderr, and the run fails.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"passes"}, {"ephemeris"}, {"next"}, {"state", "--at", "2025-12-28 12:00"}}) {
        SCOPED_TRACE(command[0]);
        // --all keeps these sets past the inclination filter, so the element check is the one that
        // refuses them.
        std::vector<std::string> args{"--elements", "broken.txt", "--all", "--now", "2025-12-28 12:00:00"};
        args.insert(args.end(), command.begin(), command.end());
        const Result r = RunPredictor(folder_.path(), args);
        EXPECT_TRUE(r.Exited);
        EXPECT_EQ(r.Status, 2) << r.Err;
        EXPECT_EQ(r.Out, "");
        // Each set is named in file order, followed by one summary line. The status is 2, and no
        // partial output reaches stdout.
        EXPECT_EQ(Lines(r.Err), (std::vector<std::string>{
                                    "zenitrak-predict: The elements of ZERO cannot be used",
                                    "zenitrak-predict: The elements of BACKWARDS cannot be used",
                                    "zenitrak-predict: The elements of HYPERBOLIC cannot be used",
                                    "zenitrak-predict: The elements of SHORT cannot be used",
                                    "zenitrak-predict: no set could be computed"}));
    }
}

// A set with the given name, eccentricity field (columns 27-33) and mean motion field (53-63).
std::string Set(const std::string& name, const std::string& eccentricity = "0002500",
                const std::string& meanMotion = "14.20000000")
{
    // The mean motion field is padded with spaces to eleven characters so the columns after it
    // stay in place. "nan" becomes "nan" followed by eight spaces.
    std::string mm = meanMotion;
    mm.resize(11, ' ');
    return name + "\n1 99991U 90037B   25361.50000000  .00001000  00000+0  50000-4 0  9990\n" +
           "2 99991  98.0000 100.0000 " + eccentricity + "  90.0000 270.0000 " + mm + "10000\n";
}

// False when the text holds "nan" or "inf" in either case, the way printf shows a NaN or an
// infinity.
bool ShowsNoNumberThatIsNone(const std::string& text)
{
    for (const char* word : {"nan", "inf", "NAN", "INF"})
        if (text.find(word) != std::string::npos) return false;
    return true;
}

TEST_F(PredictTest, ASetWhoseElementsCannotBeUsedIsNamedAndSkipped)
{
    // Mean motion values too small, too large or not a number, and an eccentricity just under 1.
    // Each is given as the set "BAD".
    const struct {
        const char* what;
        std::string set;
    } cases[] = {
        {"mean motion 0", Set("BAD", "0002500", "0.00000000")},
        {"mean motion 0.0001", Set("BAD", "0002500", "0.00010000")},
        {"mean motion 9e307", Set("BAD", "0002500", "9e307")},
        {"mean motion nan", Set("BAD", "0002500", "nan")},
        {"eccentricity 0.9999999", Set("BAD", "9999999")},
    };
    const std::vector<std::string> state{"--all", "state", "--at", "2025-12-28 12:00"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string real = TestData("elements-2025-12.txt");
        std::size_t firstSetEnd = 0;
        // Three newlines later firstSetEnd is just past NOAA 15's last line, so the file holds one
        // good set and then the bad one.
        for (int line = 0; line < 3; ++line) firstSetEnd = real.find('\n', firstSetEnd) + 1;
        folder_.Write("one-good.txt", real.substr(0, firstSetEnd) + c.set);
        folder_.Write("only-bad.txt", c.set);
        std::vector<std::string> args{"--elements", "one-good.txt", "--sat", "NOAA 15", "--sat", "BAD"};
        args.insert(args.end(), state.begin(), state.end());
        Result r = Predict(args);
        // One bad set among good ones is only named on stderr. The good set is still printed, and
        // the status stays 0.
        EXPECT_EQ(r.Status, 0) << r.Err;
        ASSERT_EQ(Lines(r.Out).size(), 1u) << r.Out;
        EXPECT_EQ(Lines(r.Out)[0].rfind("NOAA 15\t", 0), 0u);
        EXPECT_EQ(test_support::WithoutRetiredDownlinkWarnings(r.Err), "zenitrak-predict: The elements of BAD cannot be used\n");

        args = {"--elements", "only-bad.txt"};
        args.insert(args.end(), state.begin(), state.end());
        // With only the bad set nothing can be computed: status 2, and no NaN or infinity in any
        // output.
        r = Predict(args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        EXPECT_TRUE(ShowsNoNumberThatIsNone(r.Out + r.Err)) << r.Err;
    }
}

TEST_F(PredictTest, ControlCharactersInNamesAreShownAsQuestionMarks)
{
    // The explicit length of 14 keeps the embedded NUL and the "5" and bell after it. Built from a
    // C string, the name would end at the NUL.
    const std::string name = std::string("NOAA\x1b[31m 1\0" "5\a", 14);
    folder_.Write("odd.txt", Set(name));
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"passes"}, {"ephemeris"}, {"next"}, {"state", "--at", "2025-12-28 12:00"}}) {
        SCOPED_TRACE(command[0]);
        std::vector<std::string> args{"--elements", "odd.txt", "--all"};
        args.insert(args.end(), command.begin(), command.end());
        const Result r = Predict(args);
        EXPECT_EQ(r.Status, 0) << r.Err;
        // Every byte of stdout is a tab, a newline, or a printable byte (32 or above).
        for (const char ch : r.Out) EXPECT_TRUE(ch == '\t' || ch == '\n' || static_cast<unsigned char>(ch) >= 32);
        // The passes lines are not checked against the shown name.
        if (command[0] != "passes") {
            // ESC, NUL and BEL each become '?', while the printable "[31m" stays.
            EXPECT_EQ(r.Out.rfind("NOAA?[31m 1?5?", 0), 0u) << r.Out;
        }
    }
}

TEST_F(PredictTest, AByteOrderMarkBeforeTheFirstNameIsSkipped)
{
    // The UTF-8 byte order mark before the first name line must not become part of NOAA 15's name.
    folder_.Write("bom.txt", "\xEF\xBB\xBF" + TestData("elements-2025-12.txt"));
    const std::vector<std::string> lines = Output({"--elements", "bom.txt", "--sat", "NOAA 15", "next"});
    ASSERT_EQ(lines.size(), 1u);
    // If it did, --sat "NOAA 15" would match nothing.
    EXPECT_EQ(lines[0].rfind("NOAA 15\t", 0), 0u);
}

TEST_F(PredictTest, SettingsFilesThatCannotBeReadAreErrorsOnlyWhenNamed)
{
    // A latitude outside -90..90 must be refused when the file is named, and the message quotes
    // the value.
    settings::StationSettings far;
    far.LatitudeText = "999";
    folder_.Write("far.cfg", settings::FormatStationSettings(far));
    // Only two values, so the file is cut short.
    folder_.Write("cut.cfg", "52.4\n-2.\n");
    // A folder under a settings name, to get the "it is a folder" message.
    std::filesystem::create_directory(folder_.File("folder.cfg"));
    const struct {
        std::vector<std::string> settings;
        std::string named;   // in the one line of stderr
    } named[] = {
        {{"--settings", "missing.cfg"}, "settings file missing.cfg: No such file or directory"},
        {{"--settings", "folder.cfg"}, "settings file folder.cfg: it is a folder"},
        {{"--settings", "cut.cfg"}, "settings file cut.cfg: a value is missing"},
        {{"--settings", "far.cfg"}, "settings file far.cfg: the station latitude \"999\" is not between -90 and 90"},
    };
    for (const auto& c : named) {
        SCOPED_TRACE(c.named);
        std::vector<std::string> args = c.settings;
        args.push_back("next");
        // Each named file is tried alone. The error line carries the file's name and the reason.
        const Result r = Predict(args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        ASSERT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        EXPECT_NE(r.Err.find(c.named), std::string::npos) << r.Err;
    }

    // The default file: missing is quiet; unreadable gives the defaults with one warning.
    EXPECT_EQ(Output({"--sat", "NOAA 15", "next"}).size(), 1u);
    const std::string cut = "52.4\n-2.\n";
    // The same cut file under the default name only warns and falls back to the defaults.
    folder_.Write("ZeniTrak.cfg", cut);
    const Result r = Predict({"--sat", "NOAA 15", "next"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(Lines(r.Out).size(), 1u);
    EXPECT_EQ(r.Err, "zenitrak-predict: warning: cannot read the settings file ZeniTrak.cfg: a value is missing or is "
                     "not a 16-bit number; the defaults are used\n");
    // Falling back never writes the defaults over the broken file.
    EXPECT_EQ(folder_.Read("ZeniTrak.cfg"), cut);
}

TEST_F(PredictTest, AnElementFileThatIsNoRegularFileOrTooLargeIsRefusedAtOnce)
{
    // A FIFO under an element file name. Opening it for reading with no writer would wait, so the
    // run has to refuse it from the file's kind alone.
    ASSERT_EQ(::mkfifo(folder_.File("pipe.txt").c_str(), 0600), 0);
    const std::string huge = folder_.Write("huge.txt", "");
    // The truncate call gives a 9 MiB file without writing 9 MiB, which is over the 8 MB limit.
    ASSERT_EQ(::truncate(huge.c_str(), 9 * 1024 * 1024), 0);
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"pipe.txt", "cannot read the element file pipe.txt: it is not a regular file"},
        {"huge.txt", "cannot read the element file huge.txt: it is larger than 8 MB"},
        {"/dev/zero", "cannot read the element file /dev/zero: it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Result r = Predict({"--elements", c.file, "next"});
        EXPECT_EQ(r.Status, 2);
        // The message is exact, one line with the prefix, for each case.
        EXPECT_EQ(r.Err, std::string("zenitrak-predict: ") + c.reason + "\n");
    }
}

// The monthly list of one set: the bytes of the tracker's list file, to a file or to stdout.
TEST_F(PredictTest, MonthlyWritesTheTrackersListFile)
{
    // Six passes a day, the direction column, elevations, and date format 1, starting on the 20th.
    // The expected bytes are those of the stored monthly file.
    const std::vector<std::string> args{"--sat",  "NOAA 19", "monthly", "--from",        "2025-12-20", "--passes",
                                        "6",      "--ns",    "--elevation", "--date-format", "1"};
    std::vector<std::string> toFile = args;
    toFile.insert(toFile.end(), {"--output", "list.txt"});
    const Result written = Predict(toFile);
    EXPECT_EQ(written.Status, 0) << written.Err;
    EXPECT_EQ(written.Out, "");
    // Written with --output, the file must match byte for byte, and stdout stays empty.
    EXPECT_EQ(folder_.Read("list.txt"), TestData("monthly-NOAA19.TXT"));
    const Result printed = Predict(args);
    EXPECT_EQ(printed.Status, 0) << printed.Err;
    // Without --output the same bytes go to stdout.
    EXPECT_EQ(printed.Out, TestData("monthly-NOAA19.TXT"));

    // As the dialog opens: today, one month, four passes, "Apr 25" dates; two months and more
    // without --from start on the 1st.
    const std::vector<std::string> plain = Lines(Predict({"--sat", "NOAA 19", "monthly"}).Out);
    // The header, the rows with January's empty line, the footer.
    ASSERT_EQ(plain.size(), 6u + 31 + 1 + 2);
    // One month from 28 December ends the day before the same date a month later, 27 January.
    EXPECT_EQ(plain[4], "Period : Sunday, December 28, 2025 to Tuesday, January 27, 2026\r");
    EXPECT_EQ(plain[6], "Dec 28  09:38 11:19 21:10 22:52\r");
    EXPECT_EQ(plain[plain.size() - 3].substr(0, 8), "Jan 27  ");
    const std::vector<std::string> two = Lines(Predict({"--sat", "NOAA 19", "monthly", "--months", "2"}).Out);
    // With two months the list starts on 1 December: six header lines, an extra line, December's
    // 31 rows, the empty line, January's 31 rows, and two footer lines make 72.
    ASSERT_EQ(two.size(), 6u + 1 + 31 + 1 + 31 + 2);
    EXPECT_EQ(two[4], "Period : Monday, December 1, 2025 to Saturday, January 31, 2026\r");
    EXPECT_EQ(two[7].substr(0, 8), "Dec 01  ");
}

// Monthly refusals name the offending value in quotes and leave stdout empty.
TEST_F(PredictTest, MonthlyRefusals)
{
    folder_.Write("other.txt", kOtherSet);
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {"more than one set", {"monthly"}, "\"NOAA 15\", \"NOAA 18\""},
        {"low inclination", {"--all", "--elements", "other.txt", "monthly"},
         "Can't Do !  -  Orbital Inclination < 30\u00B0: This is not a Polar Orbiting satellite A.O.S. predictions"},
        {"five months", {"--sat", "NOAA 19", "monthly", "--months", "5"}, "--months \"5\""},
        {"five passes", {"--sat", "NOAA 19", "monthly", "--passes", "5"}, "--passes \"5\""},
        {"date format 5", {"--sat", "NOAA 19", "monthly", "--date-format", "5"}, "--date-format \"5\""},
        {"--from not a date", {"--sat", "NOAA 19", "monthly", "--from", "2025-02-30"}, "2025-02-30"},
        {"--ns for passes", {"passes", "--ns"}, "--ns"},
        {"--output for next", {"next", "--output", "x.txt"}, "--output"},
        {"output into a missing folder", {"--sat", "NOAA 19", "monthly", "--output", "no/such/x.txt"},
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output-folder case must refuse without writing anything to stdout.
        const Result r = Predict(c.args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        ASSERT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        EXPECT_NE(r.Err.find(c.named), std::string::npos) << r.Err;
    }
}

}  // namespace

namespace {

// What a command prints.
std::string CommandOutput(const std::string& command)
{
    // Returns what the command wrote to stdout, or an empty string if popen fails.
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads blocks until fread returns 0, so output longer than the buffer is kept whole.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// The text pdftotext reads from a PDF file, its columns kept.
std::string PdfText(const std::string& pdf)
{
    // "-" sends the text to stdout, and 2>&1 brings pdftotext's own errors into the returned text,
    // so a failed read shows in the test message.
    return CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    // The search goes on from at + 1, so overlapping matches are counted: "aa" is found twice in
    // "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

// The weekly listing prints one block per day under a fixed heading line. It writes the same bytes
// to stdout or to the file given with --output.
TEST_F(PredictTest, ListingWritesTheDayFileToStandardOutputOrAFile)
{
    const std::vector<std::string> sets = {"--sat", "NOAA 15", "--sat", "NOAA 19"};
    std::vector<std::string> args = sets;
    args.insert(args.end(), {"listing", "--days", "7"});
    const Result r = Predict(args);
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    // Seven days give seven heading lines, one per day.
    EXPECT_EQ(Occurrences(r.Out, " N/S Satellite     A.O.S. L.O.S.  Dur.  Elevation\r\n"), 7u);
    // Every newline comes after a CR: the count of "\n" equals the count of "\r\n".
    EXPECT_EQ(Occurrences(r.Out, "\n"), Occurrences(r.Out, "\r\n"));
    // The listing opens with CR LF, the first day's title, and the station line from the default
    // settings.
    EXPECT_EQ(r.Out.rfind("\r\n Sunday, December 28, 2025\r\n Location : Birmingham       lat : 52.4   lon : -2.\r\n", 0),
              0u);
    EXPECT_NE(r.Out.find("\r\n Saturday, January 3, 2026\r\n"), std::string::npos);
    EXPECT_NE(r.Out.find("  NOAA 19       "), std::string::npos);

    args.insert(args.end(), {"--output", "week.txt"});
    const Result toFile = Predict(args);
    ASSERT_EQ(toFile.Status, 0) << toFile.Err;
    EXPECT_EQ(toFile.Out, "");
    // --output writes the stdout bytes to the file and prints nothing.
    EXPECT_EQ(folder_.Read("week.txt"), r.Out);

    const Result fortnight = Predict({"listing", "--days", "14"});
    ASSERT_EQ(fortnight.Status, 0) << fortnight.Err;
    EXPECT_EQ(Occurrences(fortnight.Out, " N/S Satellite"), 14u);
    // Names are cut to twelve characters, and "NOAA 21 (JPS" is exactly twelve.
    EXPECT_NE(fortnight.Out.find("NOAA 21 (JPS "), std::string::npos);   // names cut to twelve
}

TEST_F(PredictTest, ListingPdfHasTheDayTitlesAndPassesInTheirColumns)
{
    const Result text = Predict({"--sat", "NOAA 19", "listing", "--days", "7"});
    ASSERT_EQ(text.Status, 0) << text.Err;
    const Result r = Predict({"--sat", "NOAA 19", "listing", "--days", "7", "--pdf", "week.pdf"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    // --pdf writes only the named PDF and prints nothing.
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"elements.txt", "week.pdf"}));
    const std::string pdf = PdfText(folder_.File("week.pdf"));
    ASSERT_NE(pdf.find("December"), std::string::npos) << pdf;
    for (const char* title : {"Sunday, December 28, 2025", "Monday, December 29, 2025", "Saturday, January 3, 2026"})
        EXPECT_NE(pdf.find(title), std::string::npos) << title;
    EXPECT_NE(pdf.find("Location : Birmingham"), std::string::npos);
    // pdftotext puts a form feed after each page, so two or more mean the week spans several
    // pages.
    EXPECT_GE(std::count(pdf.begin(), pdf.end(), '\f'), 2) << "a week of passes fills more than one page";
    // The headings in bold, the passes in the plain fixed-pitch font.
    const std::string fonts = CommandOutput("pdffonts '" + folder_.File("week.pdf") + "' 2>&1");
    // The trailing space in "Mono " tells the plain font apart from "Mono-Bold", which matched
    // just above.
    EXPECT_TRUE(std::regex_search(fonts, std::regex("Mono-Bold"))) << fonts;
    EXPECT_TRUE(std::regex_search(fonts, std::regex("Mono "))) << fonts;
    // Two columns per day.
    const std::regex heading("N/S +Satellite +A\\.O\\.S\\. +L\\.O\\.S\\. +Dur\\. +Elev +N/S +Satellite +A\\.O\\.S\\. +L\\.O\\.S\\. +Dur\\. +Elev");
    // Seven days give seven heading lines, each holding the six headings twice, for two columns of
    // passes.
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), heading), std::sregex_iterator()), 7);

    // The first pass of the text listing, its fields in order on one line of the page.
    const std::size_t at = text.Out.find("  S  NOAA 19 ") != std::string::npos ? text.Out.find("  S  NOAA 19 ")
                                                                               : text.Out.find("  N  NOAA 19 ");
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.Out.substr(at, text.Out.find("\r\n", at) - at);
    // Fixed columns of that text line: the direction at 2, AOS at 19, LOS at 26, minutes at 34,
    // and the two elevation digits at 40.
    const std::string direction = line.substr(2, 1), aos = line.substr(19, 5), los = line.substr(26, 5),
                      minutes = line.substr(34, 2), elevation = line.substr(40, 2);
    // The same fields in the same order on one line of the PDF text, with the elevation followed
    // by a UTF-8 degree sign.
    const std::regex row(direction + " +NOAA 19 +" + aos + " +" + los + " +" + minutes + " +" + elevation + "\xC2\xB0");
    EXPECT_TRUE(std::regex_search(pdf, row)) << line << "\n" << pdf;
}

// The words of a PDF file's pages as pdftotext -bbox places them, in points from the page's top
// left corner, with each page's size.
struct PageWords {
    // The page size in points, as pdftotext reports it.
    double Width = 0, Height = 0;
    // The starting values are chosen so the first word sets each edge through min and max. A page
    // without words keeps them, which is why Words is checked.
    double Left = 1e9, Top = 1e9, Right = 0, Bottom = 0;   // the box round every word
    int Words = 0;
};
// Reads every page's size and the box that encloses all of its words from pdftotext's -bbox
// output.
std::vector<PageWords> WordBoxes(const std::string& pdf)
{
    const std::string xhtml = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>&1");
    std::vector<PageWords> pages;
    const std::regex page("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">");
    std::smatch m;
    for (const std::string& line : test_support::Split(xhtml, '\n')) {
        if (std::regex_search(line, m, page)) {
            // Only width and height are given, and the other fields keep their defaults until the
            // page's words arrive.
            pages.push_back({std::stod(m[1]), std::stod(m[2])});
        } else if (!pages.empty() && std::regex_search(line, m, word)) {
            PageWords& p = pages.back();
            p.Left = std::min(p.Left, std::stod(m[1]));
            p.Top = std::min(p.Top, std::stod(m[2]));
            p.Right = std::max(p.Right, std::stod(m[3]));
            p.Bottom = std::max(p.Bottom, std::stod(m[4]));
            ++p.Words;
        }
    }
    return pages;
}

// Every page of a printed PDF keeps its text, footer included, 12 mm or more from each edge of the
// paper; the page set-up kept beside the settings turns the pages as the window's print jobs.
TEST_F(PredictTest, PdfPagesKeepTheirTextClearOfTheEdges)
{
    // 12 mm is 12 × 72 / 25.4 ≈ 34.0 points.
    constexpr double kLeast = 12.0 * 72.0 / 25.4;   // 12 mm in points
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // The portrait run comes first, before this page set-up file exists. The landscape run
        // reads its orientation and 20 mm margins.
        if (landscape) folder_.Write("ZenitrakPage.ini", "landscape 20.0 20.0 20.0 20.0\r\n");
        const Result r = Predict({"--sat", "NOAA 19", "--sat", "NOAA 15", "listing", "--days", "7", "--pdf", "week.pdf"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::vector<PageWords> pages = WordBoxes(folder_.File("week.pdf"));
        ASSERT_GE(pages.size(), 2u);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const PageWords& p = pages[i];
            SCOPED_TRACE("page " + std::to_string(i + 1));
            ASSERT_GT(p.Words, 0);
            // The page turns with the set-up: wider than tall only in landscape.
            EXPECT_EQ(p.Width > p.Height, landscape);
            // In landscape the text keeps to within half a millimetre of the 20 mm margin in the
            // set-up, not just the 12 mm floor.
            EXPECT_GE(p.Left, landscape ? 19.5 * 72.0 / 25.4 : kLeast) << "the kept margin";
            EXPECT_GE(p.Left, kLeast);
            EXPECT_GE(p.Top, kLeast);
            EXPECT_LE(p.Right, p.Width - kLeast);
            EXPECT_LE(p.Bottom, p.Height - kLeast);
        }
        // The footer stands at the foot of the printable area.
        EXPECT_GT(pages[0].Bottom, pages[0].Height - 2 * (landscape ? 20.0 : 15.0) * 72.0 / 25.4);
    }
}

// Each refused listing has status 2, one stderr line, no stdout, and no output file left in the
// folder, not even a partial one.
TEST_F(PredictTest, ListingErrorsLeaveNoFileBehind)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {"days not 7 or 14", {"listing", "--days", "5"}, "--days \"5\""},
        {"no days", {"listing"}, "--days"},
        {"--days for passes", {"passes", "--days", "7"}, "--days"},
        {"--pdf for next", {"next", "--pdf", "a.pdf"}, "--pdf"},
        {"text into a missing folder", {"listing", "--days", "7", "--output", "no/week.txt"}, "No such file or directory"},
        {"PDF into a missing folder", {"listing", "--days", "7", "--pdf", "no/week.pdf"}, "no/week.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Predict(c.args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        ASSERT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        EXPECT_NE(r.Err.find(c.named), std::string::npos) << r.Err;
        // Only the sample element file is there after each case.
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"elements.txt"});
    }
}

namespace {

// A word of a PDF page as pdftotext places it: its page (from 1), left and right edges and top.
struct PdfWord {
    // Pages are numbered from 1 in the order their tags appear.
    int Page = 0;
    double Left = 0, Right = 0, Top = 0;
    std::string Text;
};

// Reads each word's page, horizontal edges, top and text from pdftotext's -bbox output.
std::vector<PdfWord> PdfWords(const std::string& pdf)
{
    const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>&1");
    std::vector<PdfWord> words;
    int page = 0;
    // The first alternative matches a page tag and captures nothing. The second captures the
    // word's box and its text, skipping yMax.
    const std::regex item("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // An unmatched first group means a page tag, which starts the next page's count.
        if (!m[1].matched) {
            ++page;
            continue;
        }
        // The order follows the struct: page, left from xMin, right from xMax, top from yMin, and
        // the text.
        words.push_back({page, std::stod(m[1]), std::stod(m[3]), std::stod(m[2]), m[4]});
    }
    return words;
}

// The words of a line of `pdftotext -layout` with the columns (in characters, from 0) they start at.
struct LayoutWord {
    int Column = 0;
    std::string Text;
};

// Splits a -layout line into words with their starting columns, counting characters rather than
// bytes.
std::vector<LayoutWord> LayoutWords(const std::string& line)
{
    std::vector<LayoutWord> words;
    int column = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // A UTF-8 continuation byte belongs to the character before it. Skipping it here keeps
        // "26°" (with degree sign bytes C2 B0) at three columns.
        if ((byte & 0xC0) == 0x80) continue;   // a UTF-8 continuation byte is no column of its own
        if (byte == ' ') {
            ++column;
            continue;
        }
        // A word starts at the line's start or after a space. A byte after a continuation byte
        // stays in the same word.
        if (i == 0 || line[i - 1] == ' ') words.push_back({column, {}});
        words.back().Text += line.substr(i, 1);
        // Appends the current character's continuation bytes, so a multibyte character is copied
        // whole.
        for (std::size_t k = i + 1; k < line.size() && (static_cast<unsigned char>(line[k]) & 0xC0) == 0x80; ++k)
            words.back().Text += line[k];
        ++column;
    }
    return words;
}

bool IsValue(const std::string& word)
{
    // A value is an optional minus, a digit, then digits, colons or points, with an optional
    // degree sign, or the lone letter N or S. For example, "09:38", "-0.4" and "26°".
    return std::regex_match(word, std::regex("-?[0-9][0-9:.]*(\xC2\xB0)?|[NS]"));
}

// Reads a printout back with `pdftotext -layout` and checks, page by page, that every value of
// every line of values stands in the column where a heading of the heading line above it starts.
// A heading line holds `firstHeading`; a line of values starts with a value (a number, a time or
// a direction letter); the words of a name, under "Satellite", are no values. A page that holds
// values holds their heading line above them. Returns the lines of values checked.
int ExpectValuesUnderTheirHeadings(const std::string& pdf, const std::string& firstHeading)
{
    // Counts value lines over all pages, so callers can demand that enough were checked.
    int lines = 0;
    int page = 0;
    // Pages are split at the form feeds pdftotext writes, so headings are expected again on each
    // page.
    for (const std::string& pageText : Split(PdfText(pdf), '\f')) {
        ++page;
        std::vector<int> headings;
        // The column ranges of name words: from the "Satellite" heading to the start of the next
        // heading.
        std::vector<std::pair<int, int>> names;   // from "Satellite" to the next heading
        for (const std::string& line : Split(pageText, '\n')) {
            const std::vector<LayoutWord> words = LayoutWords(line);
            if (words.empty()) continue;
            // A heading line replaces the columns of any earlier one on the page, so a second
            // block's headings apply to the values below them.
            if (std::any_of(words.begin(), words.end(), [&](const LayoutWord& w) { return w.Text == firstHeading; })) {
                headings.clear();
                names.clear();
                for (std::size_t k = 0; k < words.size(); ++k) {
                    headings.push_back(words[k].Column);
                    // For example, a name cell such as "NOAA 19" lies between the "Satellite"
                    // heading's column and the next heading's column.
                    if (words[k].Text == "Satellite" && k + 1 < words.size()) names.emplace_back(words[k].Column, words[k + 1].Column);
                }
                continue;
            }
            // Lines that do not start with a value, such as titles, names and footers, are not
            // checked.
            if (!IsValue(words.front().Text)) continue;
            ++lines;
            if (headings.empty()) {
                // Values before any heading line on their page mean the page lost its headings.
                ADD_FAILURE() << "page " << page << " holds values without their headings: " << line;
                continue;
            }
            for (const LayoutWord& w : words) {
                if (!IsValue(w.Text)) continue;
                // Digits of a name such as the "19" of "NOAA 19" are no values and need not line
                // up with a heading.
                if (std::any_of(names.begin(), names.end(), [&](const auto& n) { return w.Column >= n.first && w.Column < n.second; }))
                    continue;
                // Each value must start in exactly the column where some heading starts.
                EXPECT_NE(std::find(headings.begin(), headings.end(), w.Column), headings.end())
                    << "page " << page << ": " << w.Text << " at column " << w.Column << " stands under no heading in \"" << line << "\"";
            }
        }
    }
    return lines;
}

// A two-line set with a new name and catalogue number, its check digits made again.
std::string Renumbered(const std::string& set, const std::string& name, const std::string& number)
{
    std::vector<std::string> lines = Lines(set);
    lines[0] = name;
    for (int i = 1; i <= 2; ++i) {
        std::string& line = lines[static_cast<std::size_t>(i)];
        // On both element lines, characters 2 to 6 hold the catalogue number.
        line.replace(2, 5, number);
        int sum = 0;
        // The element-line check digit: each digit counts its value, each minus sign counts one,
        // and all else counts zero, over the first 68 characters.
        for (std::size_t c = 0; c < 68; ++c) sum += std::isdigit(static_cast<unsigned char>(line[c])) ? line[c] - '0' : line[c] == '-';
        // The sum modulo 10 goes in the last column. A sum of 253 gives '3'.
        line[68] = static_cast<char>('0' + sum % 10);
    }
    return lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n";
}

}  // namespace

TEST_F(PredictTest, PrintedHeadingsStandOverTheirValues)
{
    {
        SCOPED_TRACE("ephemeris, over two pages");
        const Result r = Predict({"--sat", "NOAA 19", "ephemeris", "--pdf", "day.pdf"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, "");
        // More than 60 value lines under the "Orbit" heading, across both pages of NOAA 19's day.
        EXPECT_GT(ExpectValuesUnderTheirHeadings(folder_.File("day.pdf"), "Orbit"), 60);
        // The page after the break repeats the set name, marked as continued.
        EXPECT_NE(PdfText(folder_.File("day.pdf")).find("NOAA 19 (continued)"), std::string::npos);
    }
    {
        SCOPED_TRACE("list by time");
        const Result r = Predict({"timelist", "--pdf", "today.pdf"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        // More than 20 pass lines of all sets under the "A.O.S." heading.
        EXPECT_GT(ExpectValuesUnderTheirHeadings(folder_.File("today.pdf"), "A.O.S."), 20);
    }
    {
        SCOPED_TRACE("pass list and elements");
        for (const char* command : {"passlist", "keplers"}) {
            const Result r = Predict({"--sat", "NOAA 19", command, "--pdf", "view.pdf"});
            ASSERT_EQ(r.Status, 0) << r.Err;
            const std::vector<PdfWord> words = PdfWords(folder_.File("view.pdf"));
            // Only checks that the set's number came out as a word on the printed page.
            EXPECT_NE(std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.Text == "19"; }), words.end());
        }
    }
}

TEST_F(PredictTest, AFourteenDayListingOfTwelveSetsKeepsItsHeadingsOnEveryPage)
{
    const std::string sample = TestData("elements-2025-12.txt");
    const std::vector<std::string> lines = Lines(sample);
    // The sample's first two sets, three lines each: NOAA 15 and NOAA 18.
    const std::string first = lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n";
    const std::string second = lines[3] + "\n" + lines[4] + "\n" + lines[5] + "\n";
    // Thirteen sets: the listing takes the first twelve, as the buttons hold them, and says so.
    folder_.Write("twelve.txt", sample + Renumbered(first, "NOAA 15 B", "91001") + Renumbered(second, "NOAA 18 B", "91002") +
                                    Renumbered(first, "NOAA 15 C", "91003"));
    // --all is given so no set is dropped by the filter before the count of twelve applies.
    const Result r = Predict({"--elements", "twelve.txt", "--all", "listing", "--days", "14", "--pdf", "fortnight.pdf"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Err.find("listing lists the first 12 sets and leaves out 1 more"), std::string::npos) << r.Err;
    const std::vector<PdfWord> words = PdfWords(folder_.File("fortnight.pdf"));
    ASSERT_FALSE(words.empty());
    // Fourteen days of twelve sets must give more than eight value lines per day, all under their
    // headings.
    EXPECT_GT(ExpectValuesUnderTheirHeadings(folder_.File("fortnight.pdf"), "A.O.S."), 14 * 8);
    // The words come in page order, so the last word's page is the page count.
    const int pages = words.back().Page;
    ASSERT_GT(pages, 1);
    int continued = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // True when some word on the current page passes the test.
        const auto on = [&](const std::function<bool(const PdfWord&)>& test) {
            return std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.Page == page && test(w); });
        };
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        // Any "hh:mm" word shows that the page holds passes.
        const bool passes = on([&](const PdfWord& w) {   // a time, hh:mm
            const std::string& t = w.Text;
            return t.size() == 5 && digit(t[0]) && digit(t[1]) && t[2] == ':' && digit(t[3]) && digit(t[4]);
        });
        // A page with passes must carry the "A.O.S." heading above them.
        if (passes) {
            EXPECT_TRUE(on([](const PdfWord& w) { return w.Text == "A.O.S."; }));
        }
        // Every page has the footer's "Page" and the station name, whether or not it holds passes.
        EXPECT_TRUE(on([](const PdfWord& w) { return w.Text == "Page"; }));
        EXPECT_TRUE(on([](const PdfWord& w) { return w.Text == "Birmingham"; }));
        // Counts the pages where a day carries on from the page before.
        continued += on([](const PdfWord& w) { return w.Text == "(continued)"; });
    }
    EXPECT_GT(continued, 0) << "a day runs past the end of a page";
}
