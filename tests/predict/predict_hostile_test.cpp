// zenitrak-predict fed hostile targets, names and sets: nothing it may not write is replaced,
// nothing raw reaches a terminal, and every refusal is one clear line with status 2.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/settings_files.h"
#include "predict/sample_predictor_test.h"
#include "support/run_predictor.h"
#include "support/temp_folder.h"
#include "support/utf8.h"

namespace {

using test_support::Result;
using test_support::RunPredictor;
using test_support::Split;
using test_support::StrictUtf8;
using test_support::TempFolder;
using test_support::TestData;

// A sun-synchronous set with the given name and first-derivative field (columns 34-43).
std::string Set(const std::string& name, const std::string& firstDerivative = " .00001000")
{
    return name + "\n1 99991U 90037B   25361.50000000 " + firstDerivative + "  00000+0  50000-4 0  9990\n" +
           "2 99991  98.0000 100.0000 0002500  90.0000 270.0000 14.20000000 10000\n";
}

// The first byte a terminal could take as a command: below 32 other than tab, CR and LF, DEL, or
// a C1 control (C2 80..C2 9F). A lone byte 0x80..0x9F is no UTF-8, which StrictUtf8 catches.
std::string::size_type FirstControl(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        // A C0 control other than tab, CR or LF, or DEL (127), is reported at its own index.
        if ((code < 32 && code != '\t' && code != '\r' && code != '\n') || code == 127) return i;
        // At the last byte next is 0, so a trailing lone 0xC2 is not reported here; StrictUtf8 is
        // what rejects it.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // For example "\xc2\x9b" (CSI in UTF-8) returns the index of the 0xC2, not of the 0x9B.
        if (code == 0xC2 && next >= 0x80 && next <= 0x9F) return i;
    }
    // An empty text, or one with no such byte, gives npos.
    return std::string::npos;
}

using PredictHostileTest = test_support::SamplePredictorTest;

// ---- Output targets ----

// What stands at a path, without following a link: its type and, for a link, where it points.
std::string Standing(const std::string& path)
{
    // lstat rather than stat, so a link is described as itself and its target is never opened.
    struct stat info {};
    // Any failure of lstat, not only a missing path, reads as "nothing".
    if (::lstat(path.c_str(), &info) != 0) return "nothing";
    // The target text is part of the result, so a link that is pointed elsewhere counts as
    // changed.
    if (S_ISLNK(info.st_mode)) return "link to " + std::filesystem::read_symlink(path).string();
    if (S_ISFIFO(info.st_mode)) return "named pipe";
    if (S_ISCHR(info.st_mode)) return "device";
    if (S_ISDIR(info.st_mode)) return "folder";
    // Block devices and sockets fall through to "other", because only character devices are tested
    // above.
    return S_ISREG(info.st_mode) ? "file" : "other";
}

// Each kind of target is tried with each writing option; every run must give status 2, no output,
// a single error line naming why, and leave the target exactly as Standing saw it before.
TEST_F(PredictHostileTest, OutputTargetsThatAreNoRegularFileAreRefusedAndLeftAsTheyWere)
{
    const std::string fifo = folder_.File("pipe");
    // A writer that opens a FIFO waits for a reader, so the pipe has to be refused without being
    // opened.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    folder_.Write("real.txt", "kept");
    // Following this link would write into the writing process's own standard output.
    std::filesystem::create_symlink("/proc/self/fd/1", folder_.File("to-stdout"));
    std::filesystem::create_symlink("real.txt", folder_.File("to-file"));
    std::filesystem::create_directory(folder_.File("sub"));
    const struct {
        std::string target;
        const char* reason;
    } targets[] = {
        {fifo, "it is a named pipe"},
        {folder_.File("to-stdout"), "it is a symbolic link"},
        {folder_.File("to-file"), "it is a symbolic link"},
        {"/dev/null", "it is a device"},
        {folder_.File("sub"), "it is a folder"},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"listing", "--days", "7", "--output"},
        {"listing", "--days", "7", "--pdf"},
        {"--sat", "NOAA 19", "monthly", "--output"},
        {"--sat", "NOAA 19", "skyplot", "--svg"},
        {"update", "--source", "http://127.0.0.1:1/none", "--output"},
    };
    for (const auto& t : targets) {
        const std::string before = Standing(t.target);
        // args is taken by value, so the push_back below leaves commands unchanged for the next
        // target.
        for (std::vector<std::string> args : commands) {
            SCOPED_TRACE(t.target + " with " + args[args.size() - 1]);
            args.push_back(t.target);
            // The update commands run through RunPredictor in the test folder rather than through
            // the fixture's Predict.
            const Result r = args[0] == "update" ? RunPredictor(folder_.path(), args) : Predict(args);
            EXPECT_EQ(r.Status, 2);
            EXPECT_EQ(r.Out, "");
            ASSERT_EQ(Split(r.Err, '\n').size(), 1u) << r.Err;
            EXPECT_NE(r.Err.find(t.reason), std::string::npos) << r.Err;
            // The type, and for links the target, must match what was recorded before any command
            // ran.
            EXPECT_EQ(Standing(t.target), before);
        }
    }
    EXPECT_EQ(folder_.Read("real.txt"), "kept");
}

TEST_F(PredictHostileTest, ADashIsStandardOutput)
{
    // The listing with no output option is the reference that each "-" run must reproduce.
    const Result plain = Predict({"listing", "--days", "7"});
    ASSERT_EQ(plain.Status, 0) << plain.Err;
    const Result dash = Predict({"listing", "--days", "7", "--output", "-"});
    EXPECT_EQ(dash.Status, 0) << dash.Err;
    EXPECT_EQ(dash.Out, plain.Out);

    const Result pdf = Predict({"listing", "--days", "7", "--pdf", "-"});
    EXPECT_EQ(pdf.Status, 0) << pdf.Err;
    EXPECT_EQ(pdf.Out.rfind("%PDF-", 0), 0u);
    // The PDF goes to a file while the text goes to standard output, and the text must still match
    // the plain listing.
    const Result pdfAndText = Predict({"listing", "--days", "7", "--pdf", "week.pdf", "--output", "-"});
    EXPECT_EQ(pdfAndText.Status, 0) << pdfAndText.Err;
    EXPECT_EQ(pdfAndText.Out, plain.Out);

    const Result monthly = Predict({"--sat", "NOAA 19", "monthly", "--output", "-"});
    EXPECT_EQ(monthly.Status, 0) << monthly.Err;
    EXPECT_EQ(monthly.Out, Predict({"--sat", "NOAA 19", "monthly"}).Out);

    const Result svg = Predict({"--sat", "NOAA 19", "skyplot", "--svg", "-"});
    EXPECT_EQ(svg.Status, 0) << svg.Err;
    // Either an opening svg tag or an XML declaration is accepted at the start.
    EXPECT_EQ(svg.Out.rfind("<svg", 0) == 0 || svg.Out.rfind("<?xml", 0) == 0, true) << svg.Out.substr(0, 80);

    // Only one stream can take "-", so asking for both is refused with status 2 and nothing is
    // printed.
    const Result both = Predict({"listing", "--days", "7", "--pdf", "-", "--output", "-"});
    EXPECT_EQ(both.Status, 2);
    EXPECT_EQ(both.Out, "");
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"elements.txt", "week.pdf"}));
}

TEST_F(PredictHostileTest, EachWriteRemovesTheStaleTemporariesOfItsFileOnly)
{
    // The files that are written match the form ".tmp-" plus six characters; "toolong1" has eight
    // and other.txt belongs to no written file, so these two must survive.
    for (const char* name : {"week.txt.tmp-AAAAAA", "week.pdf.tmp-BBBBBB", "NOAA19.TXT.tmp-CCCCCC",
                             "other.txt.tmp-DDDDDD", "week.txt.tmp-toolong1"})
        folder_.Write(name, "half-written");
    const Result listing = Predict({"listing", "--days", "7", "--output", "week.txt", "--pdf", "week.pdf"});
    ASSERT_EQ(listing.Status, 0) << listing.Err;
    const Result monthly = Predict({"--sat", "NOAA 19", "monthly", "--output", "NOAA19.TXT"});
    ASSERT_EQ(monthly.Status, 0) << monthly.Err;
    // FolderContents is compared as a sorted list, so the upper-case name comes first.
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"NOAA19.TXT", "elements.txt", "other.txt.tmp-DDDDDD",
                                                          "week.pdf", "week.txt", "week.txt.tmp-toolong1"}));
    // The sky plot, and an update of the element file and its stamps, even one that asks nobody.
    for (const char* name : {"sky.svg.tmp-EEEEEE", "Default.kep.tmp-FFFFFF", "ElementSources.stamps.tmp-GGGGGG"})
        folder_.Write(name, "half-written");
    ASSERT_EQ(Predict({"--sat", "NOAA 19", "skyplot", "--svg", "sky.svg"}).Status, 0);
    // The update fails with status 2, yet it must still clear the stale temporaries of Default.kep
    // and of the stamps file.
    EXPECT_EQ(RunPredictor(folder_.path(), {"update", "--source", "http://127.0.0.1:1/none"}).Status, 2);
    for (const char* name : {"sky.svg.tmp-EEEEEE", "Default.kep.tmp-FFFFFF", "ElementSources.stamps.tmp-GGGGGG"})
        EXPECT_FALSE(folder_.Exists(name)) << name;
    // The earlier PDF is untouched by these later writes and still begins with the PDF header.
    EXPECT_EQ(folder_.Read("week.pdf").rfind("%PDF-", 0), 0u);
}

// ---- Clear words ----

TEST_F(PredictHostileTest, FailuresSayWhatIsWrong)
{
    std::string manySets;
    // 510 sets give 10 over the limit of 500, the count that the expected message names.
    for (int n = 1; n <= 510; ++n) manySets += Set("SAT " + std::to_string(n));
    folder_.Write("many.txt", manySets);
    // The sample's OMM records, one more above 339999 and one with an epoch that is no date.
    std::string json = TestData("elements-2025-12.json");
    // Each record goes in after the file's first character and ends with a comma, so both come
    // before the sample's own records: one has catalogue number 350000 and the other month 13.
    for (const char* fields : {R"("NORAD_CAT_ID":350000,"EPOCH":"2025-12-27T00:00:00")", R"("NORAD_CAT_ID":1,"EPOCH":"2025-13-27")"})
        json.insert(1, std::string(R"({"OBJECT_NAME":"NOAA X",)") + fields +
                           R"(,"MEAN_MOTION":14,"ECCENTRICITY":0.001,"INCLINATION":98,"RA_OF_ASC_NODE":1,"ARG_OF_PERICENTER":2,"MEAN_ANOMALY":3},)");
    folder_.Write("records.json", json);
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* said;
        const char* notSaid;
    } cases[] = {
        {"a file no folder may take", {"listing", "--days", "7", "--output", "/proc/version"}, 2,
         "/proc does not take new files", "No such file"},
        {"a folder that is a file", {"--folder", "elements.txt", "passes"}, 2, "elements.txt is not a folder",
         "does not exist"},
        {"a folder that is missing", {"--folder", "nowhere", "passes"}, 2, "the folder nowhere does not exist", "\t"},
        {"more than 500 sets", {"--elements", "many.txt", "--all", "--sat", "SAT 1", "next"}, 0,
         "many.txt holds more than 500 sets: the last 10 were left out", "\t"},
        {"OMM records left out", {"--elements", "records.json", "--sat", "NOAA 19", "next"}, 0,
         "records.json: 2 records left out: 1 has a catalogue number above 339999, which two-line sets cannot hold; "
         "1 has a field missing or unreadable",
         "\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Predict(c.args);
        EXPECT_EQ(r.Status, c.status) << r.Err;
        // Every message, including the warnings of the two runs that succeed, must be a single
        // line.
        EXPECT_EQ(Split(r.Err, '\n').size(), 1u) << r.Err;
        EXPECT_NE(r.Err.find(c.said), std::string::npos) << r.Err;
        // notSaid keeps out a second, raw system message, or a tab in text meant for a person.
        EXPECT_EQ(r.Err.find(c.notSaid), std::string::npos) << r.Err;
    }

    // Every write to /dev/full fails with ENOSPC, so even help must report the write failure and
    // exit with status 2.
    const Result help = RunPredictor(folder_.path(), {"--help"}, "/dev/full");
    EXPECT_EQ(help.Status, 2);
    EXPECT_EQ(help.Err, "zenitrak-predict: cannot write the output: No space left on device\n");
}

// A PDF that does not fit on its disk is told in the system's words and leaves neither the file
// nor a temporary one there. The disk is a small memory file system mounted in a namespace of
// the test's own; where the system grants none, the test is skipped.
TEST_F(PredictHostileTest, APdfOnAFullDiskIsToldAndLeavesNothing)
{
    const std::string disk = folder_.File("disk");
    ASSERT_EQ(mkdir(disk.c_str(), 0700), 0);
    // The exit status and the folder listing are saved to files because the run happens inside the
    // namespace, out of the test's direct reach.
    const std::string run = std::string(ZENITRAK_PREDICT) +
                            " --now '2025-12-28 12:00:00' --elements elements.txt --all ephemeris --pdf " + disk +
                            "/day.pdf 2> err.txt; echo $? > status.txt; ls -A " + disk + " > left.txt";
    // unshare -rm maps the user to root in a new user and mount namespace, so the 64 KiB tmpfs can
    // be mounted on disk; a failed mount exits 99.
    const std::string command = "cd '" + folder_.path() + "' && unshare -rm sh -c 'mount -t tmpfs -o size=64k none " +
                                disk + " || exit 99; " + std::regex_replace(run, std::regex("'"), "\"") + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // The outer status comes from the setup and the final ls, not from the predictor, so a nonzero
    // value means the private mount could not be made.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "no private mount here";
    EXPECT_EQ(folder_.Read("status.txt"), "2\n");
    EXPECT_EQ(folder_.Read("err.txt"),
              "zenitrak-predict: cannot write the PDF file " + disk + "/day.pdf: No space left on device\n");
    // ls -A prints nothing only when neither day.pdf nor any temporary file is left on the disk.
    EXPECT_EQ(folder_.Read("left.txt"), "");
}

// ---- Names ----

TEST_F(PredictHostileTest, NoOutputHoldsAControlCharacterAndAllIsUtf8)
{
    // A title-setting escape, a bell, DEL, NUL, a lone continuation byte, an overlong slash, a
    // surrogate, a cut-off sequence, the C1 control CSI in UTF-8 and as a lone byte; the station's
    // name rings and clears the screen.
    const std::string name =
        std::string("N\x1b]0;owned\x07 \x7f\0\x80\xc0\xaf\xed\xa0\x80 \xe2\x82", 20) + "\xc2\x9b" "2J\x9b" "1m";
    // Set puts the name on the line before the two element lines, so every command that prints
    // satellite names is fed the odd bytes.
    folder_.Write("odd.txt", Set(name));
    settings::StationSettings station;
    // The station name rings the bell and clears the screen, both with the ESC form and with the
    // C1 CSI in UTF-8.
    station.StationName = "Home\x1b[2J\a\xc2\x9b" "2J";
    folder_.Write("ZeniTrak.cfg", settings::FormatStationSettings(station));

    const std::vector<std::vector<std::string>> commands = {
        {"passes"}, {"ephemeris"}, {"next"}, {"state", "--at", "2025-12-28 12:00"}, {"passlist"}, {"timelist"},
        {"keplers"}, {"listing", "--days", "7"}, {"monthly"}, {"schedule", "--days", "2"},
        {"schedule", "--days", "2", "--format", "json"}, {"schedule", "--days", "2", "--format", "ics"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.back());
        // --all with the odd file makes sure the odd set is among those each command handles.
        std::vector<std::string> args{"--elements", "odd.txt", "--all"};
        args.insert(args.end(), command.begin(), command.end());
        const Result r = Predict(args);
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_NE(r.Out, "");
        // Both streams are checked, so a warning that echoes the name is held to the same rule as
        // the output.
        EXPECT_EQ(FirstControl(r.Out), std::string::npos) << r.Out;
        EXPECT_EQ(FirstControl(r.Err), std::string::npos) << r.Err;
        EXPECT_TRUE(StrictUtf8(r.Out)) << r.Out;
        EXPECT_TRUE(StrictUtf8(r.Err)) << r.Err;
    }
}

// ---- Orbits that no longer hold ----

TEST_F(PredictHostileTest, ASetWithNoOrbitAtTheInstantIsNamedAndSkipped)
{
    const std::string good = TestData("elements-2025-12.txt");
    std::size_t firstSetEnd = 0;
    // A set here is three lines, so firstSetEnd ends just past the third newline and the first
    // good set is kept whole.
    for (int line = 0; line < 3; ++line) firstSetEnd = good.find('\n', firstSetEnd) + 1;
    // A first derivative of 99999.9990 is what the expected warning reports as leaving FALLING
    // with no orbit at the instant.
    folder_.Write("decayed.txt", good.substr(0, firstSetEnd) + Set("FALLING", "99999.9990"));
    const std::vector<std::vector<std::string>> commands = {
        {"state", "--at", "2025-12-28 12:00"}, {"passes"}, {"next"}, {"passlist"}, {"schedule"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0]);
        std::vector<std::string> args{"--elements", "decayed.txt", "--all"};
        args.insert(args.end(), command.begin(), command.end());
        Result r = Predict(args);
        EXPECT_EQ(r.Status, 0) << r.Err;
        // Apart from the warnings that helper strips, the only error line names FALLING, and the
        // run still succeeds.
        EXPECT_EQ(test_support::WithoutRetiredDownlinkWarnings(r.Err),
                  "zenitrak-predict: The orbit of FALLING lies inside the Earth or beyond escape at that time\n");
        EXPECT_EQ(r.Out.find("FALLING"), std::string::npos) << r.Out;
        // The good set kept from the sample must still appear, so one bad set does not stop the
        // others.
        EXPECT_NE(r.Out.find("NOAA 15"), std::string::npos) << r.Out;

        // Inserting after "--all" asks for FALLING alone, and then nothing is left to show, so the
        // run is refused.
        args.insert(args.begin() + 3, {"--sat", "FALLING"});
        r = Predict(args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
    }
    // Its elements are still shown.
    const Result keplers = Predict({"--elements", "decayed.txt", "--all", "--sat", "FALLING", "keplers"});
    // keplers only prints the elements and needs no position, so FALLING is shown without an
    // error.
    EXPECT_EQ(keplers.Status, 0) << keplers.Err;
}

}  // namespace
