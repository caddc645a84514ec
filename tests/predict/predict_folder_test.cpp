// zenitrak-predict reading the files of the tracker's folder: the working folder, the per-user
// folder (--user-folder) or a named one (--folder), run as a process with its own environment.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/settings_files.h"
#include "support/temp_folder.h"

namespace {

using test_support::TempFolder;

struct Outcome {
    int Status = -1;
    std::string Out, Err;
};

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class PredictFolderTest : public ::testing::Test {
protected:
    PredictFolderTest()
    {
        std::filesystem::create_directories(UserFolder());
        // A station far from the default one, so that its passes differ from Birmingham's.
        settings::StationSettings south;
        south.LatitudeText = "-33.9";
        south.LongitudeText = "18.4";
        south.StationName = "Cape Town";
        station_ = settings::FormatStationSettings(south);
        home_.Write(".local/share/zenitrak/ZeniTrak.cfg", station_);
        home_.Write(".local/share/zenitrak/Default.kep", test_support::TestData("elements-2025-12.txt"));
    }

    std::string UserFolder() const { return home_.File(".local/share/zenitrak"); }

    // The predictor in the folder `cwd` with HOME set to the test's home, XDG_DATA_HOME as given
    // (unset when empty), at a fixed computer-clock time.
    Outcome Predict(const std::string& args, const std::string& xdgDataHome = "") const
    {
        const std::string command =
            "cd " + Quoted(cwd_.path()) + " && env -u XDG_DATA_HOME HOME=" + Quoted(home_.path()) +
            (xdgDataHome.empty() ? "" : " XDG_DATA_HOME=" + Quoted(xdgDataHome)) + " " + Quoted(ZENITRAK_PREDICT) +
            " --now '2025-12-28 12:00:00' " + args + " >" + Quoted(capture_.File("out")) + " 2>" +
            Quoted(capture_.File("err"));
        const int status = std::system(command.c_str());
        Outcome r;
        r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.Out = capture_.Read("out");
        r.Err = capture_.Read("err");
        return r;
    }

    TempFolder home_, cwd_, capture_;
    std::string station_;
};

// The same passes whichever way the folder is named, and those of its own station.
TEST_F(PredictFolderTest, EveryWayToTheFolderReadsItsStationAndSets)
{
    const std::string fromFiles = "--settings " + Quoted(UserFolder() + "/ZeniTrak.cfg") + " --elements " +
                                  Quoted(UserFolder() + "/Default.kep") + " passes";
    const Outcome expected = Predict(fromFiles);
    ASSERT_EQ(expected.Status, 0) << expected.Err;
    ASSERT_NE(expected.Out, "");

    for (const std::string& args : {std::string("--user-folder passes"), "passes --folder " + Quoted(UserFolder())}) {
        const Outcome r = Predict(args);
        EXPECT_EQ(r.Status, 0) << args << ": " << r.Err;
        EXPECT_EQ(r.Out, expected.Out) << args;
    }

    // XDG_DATA_HOME names the data folder when it is set.
    TempFolder data;
    std::filesystem::rename(UserFolder(), data.File("zenitrak"));
    const Outcome xdg = Predict("--user-folder passes", data.path());
    EXPECT_EQ(xdg.Status, 0) << xdg.Err;
    EXPECT_EQ(xdg.Out, expected.Out);

    // The working folder, as without the options, holds the same files.
    cwd_.Write("ZeniTrak.cfg", station_);
    cwd_.Write("Default.kep", test_support::TestData("elements-2025-12.txt"));
    EXPECT_EQ(Predict("passes").Out, expected.Out);
    cwd_.Write("ZeniTrak.cfg", "");
    EXPECT_NE(Predict("passes").Out, expected.Out) << "the station must change the passes";
}

// --settings and --elements still name other files; nothing is written into the folder.
TEST_F(PredictFolderTest, NamedFilesWinOverTheFolders)
{
    const std::string other = cwd_.Write("other.txt", test_support::TestData("elements-2025-12.txt"));
    std::filesystem::remove(UserFolder() + "/Default.kep");
    const Outcome r = Predict("--user-folder --elements " + Quoted(other) + " --sat 'NOAA 19' next");
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.rfind("NOAA 19\t", 0), 0u) << r.Out;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder())) files += entry.exists() ? 1 : 0;
    EXPECT_EQ(files, 1u);
}

TEST_F(PredictFolderTest, AMissingFolderIsAnErrorAndIsNotMade)
{
    std::filesystem::remove_all(home_.File(".local"));
    const struct {
        std::string Args;
        std::string Err;
    } kCases[] = {
        {"--user-folder next", "zenitrak-predict: the folder " + UserFolder() + " does not exist\n"},
        {"--folder " + Quoted(home_.File("gone")) + " next",
         "zenitrak-predict: the folder " + home_.File("gone") + " does not exist\n"},
        {"--folder", "zenitrak-predict: option --folder needs a folder\n"},
        {"--user-folder --folder /tmp next", "zenitrak-predict: give either --user-folder or --folder, and only once\n"},
    };
    for (const auto& c : kCases) {
        const Outcome r = Predict(c.Args);
        EXPECT_EQ(r.Status, 2) << c.Args;
        EXPECT_EQ(r.Err, c.Err);
        EXPECT_EQ(r.Out, "");
    }
    EXPECT_FALSE(home_.Exists(".local"));
}

TEST_F(PredictFolderTest, HelpTellsWhichFolderEachOptionReads)
{
    const Outcome r = Predict("--help");
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("--user-folder     read ZeniTrak.cfg and Default.kep from the per-user folder"), std::string::npos);
    EXPECT_NE(r.Out.find("~/.local/share/zenitrak"), std::string::npos);
    EXPECT_NE(r.Out.find("--folder DIR      read ZeniTrak.cfg and Default.kep from the folder DIR"), std::string::npos);
}

}  // namespace
