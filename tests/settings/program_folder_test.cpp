// The folder the programs keep their files in: the per-user folder's name, its making and
// first filling, and the folder options.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/program_folder.h"
#include "support/temp_folder.h"

namespace settings {
namespace {

using test_support::TempFolder;

// XDG_DATA_HOME, when set and not empty, is used exactly as given with /zenitrak appended, even
// when it is relative or ends in a slash. HOME is tidied first: doubled slashes and "." are
// dropped, and ".." removes the part before it. Then .local/share/zenitrak is joined to it. An
// empty or unset HOME gives a path that starts with a doubled slash.
TEST(UserDataFolder, FollowsXdgDataHomeElseTheTidiedHome)
{
    const struct {
        const char* Xdg;
        const char* Home;
        const char* Expected;
    } kCases[] = {
        {nullptr, "/home/ann", "/home/ann/.local/share/zenitrak"},
        {"", "/home/ann", "/home/ann/.local/share/zenitrak"},        // empty counts as unset
        {"/data/ann", "/home/ann", "/data/ann/zenitrak"},
        {"/data/ann/", "/home/ann", "/data/ann//zenitrak"},          // taken as it stands
        {"rel/data", "/home/ann", "rel/data/zenitrak"},
        {nullptr, "/home//ann/./", "/home/ann/.local/share/zenitrak"},
        {nullptr, "/home/ann/../bob", "/home/bob/.local/share/zenitrak"},
        {nullptr, "./", "./.local/share/zenitrak"},
        {nullptr, "", "//.local/share/zenitrak"},                   // no home: the root
        {nullptr, nullptr, "//.local/share/zenitrak"},
    };
    // The failure message prints both variables and writes (unset) for a null pointer, so each
    // case can be told apart.
    for (const auto& c : kCases)
        EXPECT_EQ(UserDataFolder(c.Xdg, c.Home), c.Expected)
            << "XDG_DATA_HOME=" << (c.Xdg ? c.Xdg : "(unset)") << " HOME=" << (c.Home ? c.Home : "(unset)");
}

// The last part of the given folder is dropped and share/zenitrak is joined in its place. A
// trailing slash on the given folder makes no difference.
TEST(ShareFolderBeside, IsTheShareFolderOfThePrefix)
{
    EXPECT_EQ(ShareFolderBeside("/usr/bin"), "/usr/share/zenitrak");
    EXPECT_EQ(ShareFolderBeside("/opt/zt/bin/"), "/opt/zt/share/zenitrak");
}

// One FolderChoice and one error string are carried across the calls for a whole argument list.
// That is how a second folder option, of either kind, is caught.
TEST(TakeFolderOption, ReadsEitherOptionOnce)
{
    const struct {
        std::vector<std::string> Args;
        FolderKind Kind;
        std::string Named;
        std::string Error;
    } kCases[] = {
        {{"--user-folder"}, FolderKind::User, "", ""},
        {{"--folder", "/srv/station"}, FolderKind::Named, "/srv/station", ""},
        {{"--folder"}, FolderKind::Working, "", "option --folder needs a folder"},
        {{"--folder", ""}, FolderKind::Working, "", "option --folder needs a folder"},
        {{"--user-folder", "--folder", "x"}, FolderKind::User, "", "give either --user-folder or --folder, and only once"},
        {{"--user-folder", "--user-folder"}, FolderKind::User, "", "give either --user-folder or --folder, and only once"},
    };
    for (const auto& c : kCases) {
        FolderChoice choice;
        std::string error;
        // The index is passed by reference. For --folder it must be stepped over the value,
        // otherwise the next pass would hand "/srv/station" itself to TakeFolderOption. The loop
        // stops at the first error, so the cases show that a failing call still returns true and
        // sets the error. They also show that it leaves an earlier choice as it was, such as User
        // in the fifth case.
        for (std::size_t i = 0; i < c.Args.size() && error.empty(); ++i)
            EXPECT_TRUE(TakeFolderOption(c.Args, i, choice, error)) << c.Args[i];
        // Streaming the argument count labels which case failed.
        EXPECT_EQ(choice.Kind, c.Kind) << c.Args.size();
        EXPECT_EQ(choice.Named, c.Named);
        EXPECT_EQ(error, c.Error);
    }
    FolderChoice choice;
    std::string error;
    std::size_t i = 0;
    // An argument that is not a folder option gives false and leaves the index where it was, so
    // the caller can offer that argument to its other options.
    EXPECT_FALSE(TakeFolderOption({"--settings", "x"}, i, choice, error));
    EXPECT_EQ(i, 0u);
}

class OpenProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The share folder holds one key file and two sounds, which stand as the shared files that
        // a user folder is filled from.
        share_.Write("Default.kep", "NOAA 19\nline 1\nline 2\n");
        share_.Write("alert.wav", "RIFF-alert");
        share_.Write("fin.wav", "RIFF-fin");
    }
    // The user folder lies three levels below home_ and is not made here, so OpenProgramFolder has
    // to make the parents too.
    std::string UserFolder() const { return home_.File(".local/share/zenitrak"); }

    TempFolder share_, home_;
};

// The first start makes the folder with its parents and gives it the shared files; a later
// start leaves the user's own files as they are and only brings back a missing one.
TEST_F(OpenProgramFolderTest, TheTrackerMakesAndFillsTheUserFolder)
{
    // The arguments are the choice, the working folder, the user folder, the share folder, and
    // whether the folder may be made and filled. The tests pass true for the tracker and false for
    // the predictor.
    const ProgramFolder first = OpenProgramFolder({FolderKind::User, ""}, "/", UserFolder(), share_.path(), true);
    ASSERT_EQ(first.Error, "");
    EXPECT_EQ(first.Path, UserFolder());
    EXPECT_EQ(home_.Read(".local/share/zenitrak/Default.kep"), share_.Read("Default.kep"));
    EXPECT_EQ(home_.Read(".local/share/zenitrak/alert.wav"), "RIFF-alert");
    EXPECT_EQ(home_.Read(".local/share/zenitrak/fin.wav"), "RIFF-fin");

    // The user's key file is changed and one sound is removed, so the second open must keep the
    // changed file and bring back only the missing one.
    home_.Write(".local/share/zenitrak/Default.kep", "the user's own sets");
    std::filesystem::remove(home_.File(".local/share/zenitrak/fin.wav"));
    const ProgramFolder again = OpenProgramFolder({FolderKind::User, ""}, "/", UserFolder(), share_.path(), true);
    ASSERT_EQ(again.Error, "");
    EXPECT_EQ(home_.Read(".local/share/zenitrak/Default.kep"), "the user's own sets");
    EXPECT_EQ(home_.Read(".local/share/zenitrak/fin.wav"), "RIFF-fin");
}

// Without an installed share folder the tracker still starts, in an empty folder.
TEST_F(OpenProgramFolderTest, AMissingShareFolderLeavesTheUserFolderEmpty)
{
    const ProgramFolder folder =
        OpenProgramFolder({FolderKind::User, ""}, "/", UserFolder(), share_.File("nowhere"), true);
    ASSERT_EQ(folder.Error, "");
    EXPECT_TRUE(std::filesystem::is_directory(UserFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(UserFolder()));
}

TEST_F(OpenProgramFolderTest, AUserFolderThatCannotBeMadeIsTold)
{
    // A plain file at .local stops the parents from being made. The file must survive untouched.
    home_.Write(".local", "a file where the folder should be");
    const ProgramFolder folder = OpenProgramFolder({FolderKind::User, ""}, "/", UserFolder(), share_.path(), true);
    // rfind from position 0 checks only that the message starts with this text; the reason that
    // follows the colon is not compared.
    EXPECT_EQ(folder.Error.rfind("cannot make the folder " + UserFolder() + ": ", 0), 0u) << folder.Error;
    EXPECT_EQ(home_.Read(".local"), "a file where the folder should be");
}

// The predictor only reads: a missing user folder is an error and is not made.
TEST_F(OpenProgramFolderTest, ThePredictorNeitherMakesNorFillsAFolder)
{
    // With making turned off, a missing user folder is reported and nothing is created under
    // home_.
    const ProgramFolder user = OpenProgramFolder({FolderKind::User, ""}, "/", UserFolder(), share_.path(), false);
    EXPECT_EQ(user.Error, "the folder " + UserFolder() + " does not exist");
    EXPECT_FALSE(home_.Exists(".local"));

    const ProgramFolder named = OpenProgramFolder({FolderKind::Named, home_.File("x")}, "/", UserFolder(), "", false);
    EXPECT_EQ(named.Error, "the folder " + home_.File("x") + " does not exist");
    // A named path that is a plain file is refused even when making is allowed.
    const ProgramFolder file = OpenProgramFolder({FolderKind::Named, share_.File("fin.wav")}, "/", "", "", true);
    EXPECT_EQ(file.Error, share_.File("fin.wav") + " is not a folder");

    // An existing named folder is used as it stands; it gets no shared files, even with making
    // allowed.
    const ProgramFolder existing = OpenProgramFolder({FolderKind::Named, home_.path()}, "/", UserFolder(), share_.path(), true);
    EXPECT_EQ(existing.Error, "");
    EXPECT_EQ(existing.Path, home_.path());
    EXPECT_FALSE(home_.Exists("Default.kep"));   // a named folder is used as it is

    // A default FolderChoice means the working folder, given here as the share path. The user
    // folder is neither made nor touched.
    const ProgramFolder working = OpenProgramFolder({}, share_.path(), UserFolder(), share_.path(), true);
    EXPECT_EQ(working.Error, "");
    EXPECT_EQ(working.Path, share_.path());
    EXPECT_FALSE(home_.Exists(".local"));
}

}  // namespace
}  // namespace settings
