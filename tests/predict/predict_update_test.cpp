// zenitrak-predict update against a local HTTP server, and the predictor's commands on OMM
// element files and on old sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/http_server.h"
#include "support/run_predictor.h"
#include "support/temp_folder.h"

namespace {

using test_support::HttpServer;
using test_support::Result;
using test_support::RunPredictor;
using test_support::TempFolder;
using test_support::TestData;

// The fixed time passed as --now by Output; Output also expects an empty stderr, so at this time
// no set may draw the old-elements warning that the later date in OldSetsAreWarnedOnceEachOnStderr
// brings.
const std::string kNow = "2025-12-28 12:00:00";

// Each test starts with the same December element file in four forms, both copied into its folder
// for --elements and served by the local server with status 200 for update --source.
class PredictUpdateTest : public ::testing::Test {
protected:
    PredictUpdateTest()
    {
        for (const char* form : {"txt", "json", "csv", "xml"}) {
            const std::string name = std::string("elements-2025-12.") + form;
            folder.Write(name, TestData(name));
            // The served path is /weather.<form>, not the file's own name, so a source address and
            // an element file name are never the same text.
            server.Set("/weather." + std::string(form), {200, TestData(name), {}});
        }
    }
    // Runs the predictor with the folder's path, so relative names such as "F", "Default.kep" and
    // "other.kep" are the files the test later reads with folder.Read.
    Result Run(const std::vector<std::string>& args) const { return RunPredictor(folder.path(), args); }
    // The output of a command on an element file at the test's time; it must succeed.
    std::string Output(const std::string& elements, const std::string& command) const
    {
        // The EXPECTs are not fatal, so a failing command still returns its output and the
        // caller's comparison reports the difference as well.
        const Result r = Run({"--now", kNow, "--all", "--elements", elements, command});
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Err, "");
        return r.Out;
    }

    TempFolder folder;
    HttpServer server;
};

TEST_F(PredictUpdateTest, OmmElementFilesGiveTheSamePassesAndKeplersAsTheirTwoLineSets)
{
    for (const char* command : {"passes", "keplers"}) {
        const std::string expected = Output("elements-2025-12.txt", command);
        // Without this check two empty outputs would pass as equal.
        EXPECT_FALSE(expected.empty());
        for (const char* form : {"json", "csv", "xml"})
            EXPECT_EQ(Output(std::string("elements-2025-12.") + form, command), expected) << command << " " << form;
    }
}

TEST_F(PredictUpdateTest, UpdateWritesTheServedSetsOnceAndARefusalLeavesTheFile)
{
    // The 10 in the expected message is the number of sets in the served sample.
    const Result r = Run({"update", "--source", server.Url("/weather.json"), "--output", "F"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("Wrote 10 element sets to F"), std::string::npos) << r.Out;
    // F is read back through --elements and must predict the same passes as the original two-line
    // file.
    EXPECT_EQ(Output("F", "passes"), Output("elements-2025-12.txt", "passes"));
    EXPECT_EQ(server.Requests(), 1);

    // The same command again asks nothing and leaves the file.
    const std::string written = folder.Read("F");
    const Result again = Run({"update", "--source", server.Url("/weather.json"), "--output", "F"});
    EXPECT_EQ(again.Status, 0) << again.Err;
    // The request count is how the test tells that no fetch happened: it stays at 1.
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_NE(again.Out.find("not asked"), std::string::npos) << again.Out;
    EXPECT_EQ(folder.Read("F"), written);

    // A path the server was not given answers 404: status 2, nothing on stdout, the source held
    // back until --force, and F kept byte for byte.
    const Result gone = Run({"update", "--source", server.Url("/missing.json"), "--output", "F"});
    EXPECT_EQ(gone.Status, 2);
    EXPECT_EQ(gone.Out, "");
    EXPECT_EQ(gone.Err, "zenitrak-predict: " + server.Url("/missing.json") +
                            ": answered 404; it is not asked again until --force asks it\n"
                            "zenitrak-predict: F is kept as it was: no source gave sound element sets\n");
    EXPECT_EQ(folder.Read("F"), written);
}

TEST_F(PredictUpdateTest, UpdateReadsTheSourcesFileAndForceAsksAgain)
{
    // With no --source, update takes its addresses from ElementSources.txt; the "# mine" line is
    // not asked, since exactly two requests follow.
    folder.Write("ElementSources.txt", "# mine\n" + server.Url("/weather.xml") + "\n" + server.Url("/weather.csv") + "\n");
    EXPECT_EQ(Run({"update"}).Status, 0);
    EXPECT_EQ(server.Requests(), 2);
    // With no --output the sets land in Default.kep.
    EXPECT_EQ(Output("Default.kep", "keplers"), Output("elements-2025-12.txt", "keplers"));
    // --force asks both sources again straight after the first update, so the count goes from 2 to
    // 4.
    EXPECT_EQ(Run({"update", "--force"}).Status, 0);
    EXPECT_EQ(server.Requests(), 4);
    // Beside the settings named, in another folder: its own sources and stamps.
    TempFolder other;
    other.Write("ElementSources.txt", server.Url("/weather.txt") + "\n");
    // The settings file named need not exist; the sources list and the stamps file are taken
    // beside it, while the relative --output still lands in the test folder.
    EXPECT_EQ(Run({"update", "--settings", other.File("ZeniTrak.cfg"), "--output", "other.kep"}).Status, 0);
    EXPECT_EQ(server.Requests(), 5);
    EXPECT_TRUE(other.Exists("ElementSources.stamps"));
    EXPECT_EQ(folder.Read("other.kep"), folder.Read("Default.kep"));

    // Every bad command line must fail with status 2 and this exact message; the count check after
    // the loop shows none of them reached the server.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"update", "--source"}, "option --source needs a value"},
        {{"update", "--date", "2025-01-01"}, "option --date does not belong to the command update"},
        {{"update", "--output", "a", "--output", "b"}, "option --output is given twice"},
        {{"update", "more"}, "unexpected argument \"more\" after the command update"},
        {{"update", "--source", "ISS"}, "cannot use the source ISS: it is not an http:// or https:// address"},
        {{"update", "--source", "http://a/\nx"}, "cannot use the source http://a/?x: the address holds a control character"},
        {{"update", "--source", "Https://"}, "cannot use the source Https://: it names no host"},
    };
    for (const auto& c : bad) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Err, std::string("zenitrak-predict: ") + c.error + "\n");
    }
    EXPECT_EQ(server.Requests(), 5);
}

// A set numbered 100000-339999 is shown in Alpha-5 form wherever its number is shown, whether it
// came as an Alpha-5 two-line set or as OMM; the two are the same set.
TEST_F(PredictUpdateTest, Alpha5NumbersAreShownInTheirFiveColumns)
{
    // Number 270001 in OMM form; its values match the two-line set below, so both describe one
    // set.
    folder.Write("alpha5.json", R"([{"OBJECT_NAME":"NEW SAT","NORAD_CAT_ID":270001,"EPOCH":"2025-12-27T06:32:37.615776",
        "MEAN_MOTION":14.27076894,"ECCENTRICITY":0.0011153,"INCLINATION":98.5211,"RA_OF_ASC_NODE":21.4354,
        "ARG_OF_PERICENTER":127.8106,"MEAN_ANOMALY":232.4087,"REV_AT_EPOCH":43677,"BSTAR":9.1586e-5,
        "MEAN_MOTION_DOT":1.81e-6,"MEAN_MOTION_DDOT":0}])");
    folder.Write("alpha5.txt", "NEW SAT\n1 T0001U 98030A   25361.27265759  .00000181  00000+0  91586-4 0  9993\n"
                               "2 T0001  98.5211  21.4354 0011153 127.8106 232.4087 14.27076894436775\n");
    const std::string keplers = Output("alpha5.json", "keplers");
    // The designation must appear as the five columns T0001, not as 270001.
    EXPECT_NE(keplers.find(" Designation       T0001\n"), std::string::npos) << keplers;
    EXPECT_EQ(Output("alpha5.txt", "keplers"), keplers);
    const Result schedule = Run({"--now", kNow, "--all", "--elements", "alpha5.json", "schedule"});
    EXPECT_EQ(schedule.Status, 0);
    // rfind with position 0 checks that the schedule output begins with the name, a tab and T0001.
    EXPECT_EQ(schedule.Out.rfind("NEW SAT\tT0001\t", 0), 0U) << schedule.Out;
    EXPECT_EQ(Output("alpha5.txt", "passes"), Output("alpha5.json", "passes"));
}

TEST_F(PredictUpdateTest, OldSetsAreWarnedOnceEachOnStderr)
{
    // Each of the two chosen satellites gets exactly one warning line, and the run still succeeds.
    const Result r = Run({"--now", "2026-01-20 12:00:00", "--sat", "NOAA 15", "--sat", "NOAA 18", "--elements",
                          "elements-2025-12.json", "passes"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Err,
              "zenitrak-predict: warning: the elements of NOAA 15 are 24 days from the date predicted for\n"
              "zenitrak-predict: warning: the elements of NOAA 18 are 24 days from the date predicted for\n");
    // The date predicted for, not the clock, decides.
    EXPECT_EQ(Run({"--now", "2026-01-20 12:00:00", "--elements", "elements-2025-12.txt", "passes", "--date",
                   "2025-12-30"})
                  .Err,
              "");
}

}  // namespace
