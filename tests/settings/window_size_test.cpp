// "ZenitrakSize.ini": the main window's size between runs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/window_size.h"
#include "support/temp_folder.h"

namespace settings {
namespace {

// ParseWindowSize needs exactly three integers separated by blanks or tabs: width and height from
// 1 to 32767, then a flag of 0 or 1. Any other count, an exponent, a negative value or a number
// past any integer's range gives nullopt.
TEST(WindowSizeFile, ReadsOnlyThreeSaneNumbers)
{
    const struct {
        const char* Text;
        std::optional<WindowSize> Expected;
    } kCases[] = {
        {"1200 800 0\r\n", WindowSize{1200, 800, false}},
        {"1200 800 1", WindowSize{1200, 800, true}},
        {"  1 32767\t0\n\n", WindowSize{1, 32767, false}},
        {"", std::nullopt},
        {"1200 800", std::nullopt},
        {"1200 800 0 5", std::nullopt},
        {"1200 800 2", std::nullopt},
        {"0 800 0", std::nullopt},
        {"32768 800 0", std::nullopt},
        {"-5 800 0", std::nullopt},
        {"1200 8e2 0", std::nullopt},
        {"99999999999999999999 800 0", std::nullopt},
    };
    for (const auto& c : kCases) EXPECT_EQ(ParseWindowSize(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(WindowSizeFile, WritesWhatItReadsBackAndRefusesAnOversizedFile)
{
    test_support::TempFolder folder;
    const std::string path = folder.File(kWindowSizeFileName);
    // A missing file reads as nullopt.
    EXPECT_EQ(ReadWindowSizeFile(path), std::nullopt);
    ASSERT_TRUE(WriteWindowSizeFile(path, {1400, 900, true}));
    EXPECT_EQ(folder.Read(kWindowSizeFileName), "1400 900 1\r\n");
    EXPECT_EQ(ReadWindowSizeFile(path), (WindowSize{1400, 900, true}));
    // The first three numbers are sane, yet 300 trailing blanks make the file too large, so the
    // read gives nullopt.
    folder.Write(kWindowSizeFileName, "1400 900 1" + std::string(300, ' '));
    EXPECT_EQ(ReadWindowSizeFile(path), std::nullopt);
    // The write does not create missing folders, so it fails.
    EXPECT_FALSE(WriteWindowSizeFile(folder.File("no/such/folder/size.ini"), {1, 1, false}));
}

}  // namespace
}  // namespace settings
