// zenitrak-predict transmitters run as processes: the SatNOGS DB list from a local server, the
// pick kept across runs and the downlink it gives state and track.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/hamlib_daemons.h"
#include "support/http_server.h"
#include "support/run_predictor.h"
#include "support/temp_folder.h"

namespace {

using test_support::HamlibDaemon;
using test_support::HttpServer;
using test_support::Result;
using test_support::RunPredictor;
using test_support::Split;
using test_support::TempFolder;
using test_support::TestData;

// The uuid that the fixture list gives NOAA 19's HRPT transmitter at 1698 MHz, as the second line
// of the listing shows; picking it moves NOAA 19's downlink off the built-in 137.1 MHz.
constexpr const char* kHrpt = "b6GBM3nkjKsfFJE6kdnq7S";

// Each test gets a fresh temporary folder with the December 2025 elements and a local HTTP server
// that serves the fixture SatNOGS list; a run asks the server only when it names the server's URL
// with --source.
class PredictTransmittersTest : public ::testing::Test {
protected:
    PredictTransmittersTest()
    {
        folder_.Write("elements.txt", TestData("elements-2025-12.txt"));
        // The route is set before any run so that the first fetch finds the list. The server
        // counts the requests it gets, which the first test reads.
        server_.Set("/transmitters/", {200, TestData("satnogs-transmitters.json")});
    }

    Result Predict(std::vector<std::string> args) const
    {
        // The elements option goes first, and the caller's arguments follow in their own order.
        std::vector<std::string> words{"--elements", "elements.txt"};
        words.insert(words.end(), args.begin(), args.end());
        return RunPredictor(folder_.path(), words);
    }

    // The downlink field of NOAA 19's state line, and standard error.
    std::string StateDownlink(std::string* err = nullptr) const
    {
        // At 13:05 the state line holds the downlink columns. Field 9 is the downlink in Hz, and
        // at() throws rather than reading past the end if a line has fewer fields.
        const Result r = Predict({"--sat", "NOAA 19", "state", "--at", "2025-12-28 13:05"});
        EXPECT_EQ(r.Status, 0) << r.Err;
        // Standard error is handed back only when asked for; a null pointer skips it.
        if (err) *err = r.Err;
        return Split(Split(r.Out, '\n').at(0), '\t').at(9);
    }

    TempFolder folder_;
    HttpServer server_;
};

TEST_F(PredictTransmittersTest, FetchedListIsShownAndThePickDrivesTheDownlinkAcrossRuns)
{
    Result r = Predict({"transmitters"});
    // Before any fetch no list is kept, so listing fails with status 2.
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find("No transmitters are kept yet"), std::string::npos) << r.Err;

    r = Predict({"--sat", "NOAA 19", "--sat", "NOAA 15", "transmitters", "--source", server_.Url("/transmitters/")});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Only NOAA 19 has lines here. NOAA 15 has no kept transmitter, as the third line of stderr
    // tells; 5 of the 9 fetched records are kept.
    EXPECT_EQ(r.Out, "NOAA 19\t33591\t-\tAPT\tAPT\t137.1000 MHz\t-\tWx9DgpGQHVsvW6NPTnrSoP\n"
                     "NOAA 19\t33591\t-\tHRPT\tHRPT\t1698.0000 MHz\t-\tb6GBM3nkjKsfFJE6kdnq7S\n");
    EXPECT_EQ(r.Err, "zenitrak-predict: " + server_.Url("/transmitters/") + ": 9 transmitters\n"
                     "zenitrak-predict: Kept 5 transmitters (active, alive, with a downlink) in Transmitters.json\n"
                     "zenitrak-predict: No active, alive transmitter with a downlink is known for NOAA 15\n");
    std::string err;
    // Fetching alone does not change the downlink: state still gives the built-in 137.1 MHz and
    // its retirement warning.
    EXPECT_EQ(StateDownlink(&err), "137100000");
    EXPECT_NE(err.find("warning: NOAA 19: its built-in downlink 137.1000 MHz is retired"), std::string::npos) << err;

    r = Predict({"transmitters", "--pick", kHrpt});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "NOAA 19 follows the transmitter \"HRPT\" (1698.0000 MHz, b6GBM3nkjKsfFJE6kdnq7S)\n");
    // The pick is stored as the NORAD number 33591 and the uuid, on one line.
    EXPECT_EQ(folder_.Read("DownlinkPicks.cfg"), "33591 b6GBM3nkjKsfFJE6kdnq7S\n");
    // The pick goes before Downlinks.cfg's line, in a later run.
    folder_.Write("Downlinks.cfg", "137105000 NOAA 19\n");
    // The pick outranks Downlinks.cfg's 137.105 MHz, and because the picked transmitter is alive,
    // no retirement warning is given.
    EXPECT_EQ(StateDownlink(&err), "1698000000");
    EXPECT_EQ(err.find("retired"), std::string::npos) << err;   // a picked transmitter is alive
    r = Predict({"--sat", "NOAA 19", "transmitters"});
    EXPECT_EQ(Split(r.Out, '\n').at(1), "NOAA 19\t33591\tpicked\tHRPT\tHRPT\t1698.0000 MHz\t-\tb6GBM3nkjKsfFJE6kdnq7S");

    // Within two hours the source is not asked again; the list stays.
    r = Predict({"transmitters", "--source", server_.Url("/transmitters/")});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The count stays at 1 because a second --source run within two hours is answered from the
    // kept list.
    EXPECT_EQ(server_.Requests(), 1);

    // A list without the picked transmitter: Downlinks.cfg again, with a warning.
    folder_.Write("list.json", "[" + TestData("satnogs-transmitters.json").substr(1, 600) + "]");
    r = Predict({"transmitters", "--source", "list.json"});
    // The first 600 characters end in the middle of a record, so the list is refused, and the kept
    // list and the pick still give 1698 MHz.
    ASSERT_NE(r.Status, 0);   // a record cut in the middle: refused, the list kept
    EXPECT_EQ(StateDownlink(), "1698000000");
    std::string apt = TestData("satnogs-transmitters.json");
    // The cut at the first "},\n{" keeps only the first record, so the picked HRPT uuid is no
    // longer offered.
    apt = apt.substr(0, apt.find("},\n{") + 1) + "]";
    folder_.Write("list.json", apt);
    r = Predict({"transmitters", "--source", "list.json"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // With the pick gone from the list, Downlinks.cfg's 137105000 applies, and a warning names the
    // lost uuid.
    EXPECT_EQ(StateDownlink(&err), "137105000");
    EXPECT_NE(err.find("warning: The transmitter picked for NOAA 19 (b6GBM3nkjKsfFJE6kdnq7S) is no longer offered; "
                       "Downlinks.cfg gives its downlink"),
              std::string::npos)
        << err;

    r = Predict({"--sat", "NOAA 19", "transmitters", "--unpick"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "NOAA 19 follows Downlinks.cfg again\n");
    // Unpicking the only pick leaves an empty file rather than removing it.
    EXPECT_EQ(folder_.Read("DownlinkPicks.cfg"), "");
    EXPECT_EQ(StateDownlink(&err), "137105000");
    EXPECT_EQ(err.find("warning: The transmitter"), std::string::npos);
}

TEST_F(PredictTransmittersTest, TrackTunesTheRadioToThePickedDownlink)
{
    // Without rigctld installed the test fails rather than skips.
    HamlibDaemon rigctld("rigctld");
    ASSERT_TRUE(rigctld.Running()) << "rigctld (libhamlib-utils) is needed";
    // The kept list and the pick are written straight into the folder, so no server is needed.
    folder_.Write("Transmitters.json", TestData("satnogs-transmitters.json"));
    folder_.Write("DownlinkPicks.cfg", std::string("33591 ") + kHrpt + "\n");
    // The run starts at 09:37 UT at 600 times real speed with an update every 5 s, which gives
    // many tunings in a short run.
    const Result r = Predict({"--sat", "NOAA 19", "track", "--rig", rigctld.Address(), "--interval", "5",
                              "--simulate-from", "2025-12-28 09:37:00", "--speed", "600"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    int tunings = 0;
    for (const std::string& line : Split(r.Out, '\n')) {
        const std::vector<std::string> f = Split(line, '\t');
        // Only three-field rig lines are counted; rotator, AOS and LOS lines are passed over.
        if (f.size() != 3 || f[1] != "rig") continue;
        ++tunings;
        // L band: the Doppler shift stays within 40 kHz.
        EXPECT_NEAR(std::strtod(f[2].substr(2).c_str(), nullptr), 1698000000.0, 40000.0) << line;
    }
    EXPECT_GE(tunings, 10);
}

TEST_F(PredictTransmittersTest, WrongUseIsTold)
{
    // An empty Error string means only the status of 2 is checked.
    const struct {
        std::vector<std::string> Args;
        const char* Error;
    } cases[] = {
        {{"transmitters", "--unpick"}, "option --unpick needs --sat NAME"},
        {{"transmitters", "--force"}, "option --force needs --update or --source"},
        {{"transmitters", "--update", "--source", "x.json"}, "options --update and --source cannot both be given"},
        {{"--sat", "NOAA 19", "transmitters", "--pick", kHrpt, "--unpick"}, "options --pick and --unpick cannot both be given"},
        {{"transmitters", "--pick", "a b"}, "--pick \"a b\" is not a transmitter's uuid"},
        {{"transmitters", "--source", "ftp://example.org/x"}, ""},
        {{"state", "--at", "2025-12-28 13:05", "--pick", kHrpt}, "option --pick does not belong to the command state"},
    };
    for (const auto& c : cases) {
        const Result r = Predict(c.Args);
        // The last argument streamed with a failure tells which case failed.
        EXPECT_EQ(r.Status, 2) << c.Args.back();
        if (*c.Error) EXPECT_EQ(r.Err, std::string("zenitrak-predict: ") + c.Error + "\n");
    }
}

// A picks file with a line that cannot be read is not written again (the line would be lost):
// picking and unpicking are refused and the file stays as it is.
TEST_F(PredictTransmittersTest, PicksWithUnreadableLinesAreNotWrittenOver)
{
    // The list is fetched first so that the uuid is known, and the refusal can come only from the
    // unreadable picks line.
    ASSERT_EQ(Predict({"transmitters", "--source", server_.Url("/transmitters/")}).Status, 0);
    const std::string picks = "25338 not-a-uuid at all\n";
    folder_.Write("DownlinkPicks.cfg", picks);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"transmitters", "--pick", kHrpt},
          std::vector<std::string>{"--sat", "NOAA 19", "transmitters", "--unpick"}}) {
        const Result r = Predict(args);
        EXPECT_EQ(r.Status, 2) << r.Err;
        EXPECT_NE(r.Err.find("the picks are not changed while DownlinkPicks.cfg has 1 line that cannot be read"),
                  std::string::npos)
            << r.Err;
        // The file must stay byte for byte as written after each refused run.
        EXPECT_EQ(folder_.Read("DownlinkPicks.cfg"), picks);
    }
}

}  // namespace
