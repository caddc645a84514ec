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

// Every run that prints passes gets this as --now, so its output does not depend on the real
// clock.
const std::string kNow = "2025-12-28 12:00:00";

class PredictUpdateTest : public ::testing::Test {
protected:
    // The same element sets in four forms are copied into the working folder and also served at
    // /weather.<form> with status 200. The file tests and the download tests therefore share one
    // set of data.
    PredictUpdateTest()
    {
        for (const char* form : {"txt", "json", "csv", "xml"}) {
            const std::string name = std::string("elements-2025-12.") + form;
            folder.Write(name, TestData(name));
            server.Set("/weather." + std::string(form), {200, TestData(name), {}});
        }
    }
    // The working folder is the test's folder, so relative names such as "F" or "Default.kep"
    // resolve inside it.
    Result Run(const std::vector<std::string>& args) const { return RunPredictor(folder.path(), args); }
    // The output of a command on an element file at the test's time; it must succeed.
    std::string Output(const std::string& elements, const std::string& command) const
    {
        const Result r = Run({"--now", kNow, "--all", "--elements", elements, command});
        // These checks do not stop the test; the output is still returned for the comparison.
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
        EXPECT_FALSE(expected.empty());
        for (const char* form : {"json", "csv", "xml"})
            EXPECT_EQ(Output(std::string("elements-2025-12.") + form, command), expected) << command << " " << form;
    }
}

TEST_F(PredictUpdateTest, UpdateWritesTheServedSetsOnceAndARefusalLeavesTheFile)
{
    const Result r = Run({"update", "--source", server.Url("/weather.json"), "--output", "F"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("Wrote 10 element sets to F"), std::string::npos) << r.Out;
    EXPECT_EQ(Output("F", "passes"), Output("elements-2025-12.txt", "passes"));
    // The first update costs exactly one download.
    EXPECT_EQ(server.Requests(), 1);

    // The same command again asks nothing and leaves the file.
    const std::string written = folder.Read("F");
    // A repeat with the same source and output makes no request. The count stays 1, the output
    // says "not asked", and the file keeps its bytes.
    const Result again = Run({"update", "--source", server.Url("/weather.json"), "--output", "F"});
    EXPECT_EQ(again.Status, 0) << again.Err;
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_NE(again.Out.find("not asked"), std::string::npos) << again.Out;
    EXPECT_EQ(folder.Read("F"), written);

    // An unknown path gets the server's default 404; the run exits with 2 and the earlier file is
    // untouched.
    const Result gone = Run({"update", "--source", server.Url("/missing.json"), "--output", "F"});
    EXPECT_EQ(gone.Status, 2);
    EXPECT_NE(gone.Err.find("answered 404"), std::string::npos) << gone.Err;
    EXPECT_EQ(folder.Read("F"), written);
}

TEST_F(PredictUpdateTest, UpdateReadsTheSourcesFileAndForceAsksAgain)
{
    // The line starting with # is taken as a comment. Each of the two URLs costs one request, and
    // with no --output the sets are written to Default.kep.
    folder.Write("ElementSources.txt", "# mine\n" + server.Url("/weather.xml") + "\n" + server.Url("/weather.csv") + "\n");
    EXPECT_EQ(Run({"update"}).Status, 0);
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(Output("Default.kep", "keplers"), Output("elements-2025-12.txt", "keplers"));
    // --force asks both sources again, taking the count from 2 to 4.
    EXPECT_EQ(Run({"update", "--force"}).Status, 0);
    EXPECT_EQ(server.Requests(), 4);

    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"update", "--source"}, "option --source needs a value"},
        {{"update", "--date", "2025-01-01"}, "option --date does not belong to the command update"},
        {{"update", "--output", "a", "--output", "b"}, "option --output is given twice"},
        {{"update", "more"}, "unexpected argument \"more\" after the command update"},
    };
    // Each malformed command exits with 2 and writes exactly one line to stderr, prefixed with the
    // program's name.
    for (const auto& c : bad) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Err, std::string("zenitrak-predict: ") + c.error + "\n");
    }
    // None of the malformed commands reaches the server.
    EXPECT_EQ(server.Requests(), 4);
}

TEST_F(PredictUpdateTest, OldSetsAreWarnedOnceEachOnStderr)
{
    // Only the two named satellites are predicted, so exactly two warnings appear, one for each.
    const Result r = Run({"--now", "2026-01-20 12:00:00", "--sat", "NOAA 15", "--sat", "NOAA 18", "--elements",
                          "elements-2025-12.json", "passes"});
    EXPECT_EQ(r.Status, 0);
    // The whole of stderr is compared, so a repeated warning or any extra line fails.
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
