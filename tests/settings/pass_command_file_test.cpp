// The file of the commands at AOS and LOS, written and read back.
#include "settings/pass_command_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace settings {
namespace {

TEST(PassCommandFile, WrittenAndReadBack)
{
    test_support::TempFolder folder;
    const std::string path = folder.File("PassCommands.cfg");
    EXPECT_FALSE(LoadPassCommands(path).Enabled);
    PassCommandSettings s;
    s.Enabled = true;
    s.AllShown = true;
    s.AosCommand = "rec start \"{name}\"";
    s.LosCommand = "rec stop\nrm -rf x";
    ASSERT_TRUE(SavePassCommands(path, s));
    const PassCommandSettings back = LoadPassCommands(path);
    EXPECT_TRUE(back.Enabled && back.AllShown);
    EXPECT_EQ(back.AosCommand, s.AosCommand);
    EXPECT_EQ(back.LosCommand, "rec stop rm -rf x");   // one line in the file, never two
    EXPECT_FALSE(SavePassCommands(folder.File("no folder/PassCommands.cfg"), s));
}

}  // namespace
}  // namespace settings
