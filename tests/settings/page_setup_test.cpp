// "ZenitrakPage.ini": the orientation and margins of the printed page between runs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/page_setup.h"
#include "support/temp_folder.h"

namespace settings {
namespace {

// Each text goes to ParsePageSetup on its own. The rejected ones show the rules: the first word is
// portrait or landscape, there are exactly four margins, and each margin is from 0 to 100 with at
// most one digit after a point. A decimal comma, an exponent or a bare trailing point fails. The
// first case shows that PageSetup{} is portrait with four margins of 15.
TEST(PageSetupFile, ReadsOnlyAnOrientationAndFourSaneMargins)
{
    const struct {
        const char* Text;
        std::optional<PageSetup> Expected;
    } kCases[] = {
        {"portrait 15.0 15.0 15.0 15.0\r\n", PageSetup{}},
        {"landscape 12 20.5 0 100\n", PageSetup{true, 12.0, 20.5, 0.0, 100.0}},
        {"", std::nullopt},
        {"upright 15 15 15 15", std::nullopt},
        {"portrait 15 15 15", std::nullopt},
        {"portrait 15 15 15 15 15", std::nullopt},
        {"portrait 100.1 15 15 15", std::nullopt},
        {"portrait -1 15 15 15", std::nullopt},
        {"portrait 15,5 15 15 15", std::nullopt},
        {"portrait 15.25 15 15 15", std::nullopt},
        {"portrait 15. 15 15 15", std::nullopt},
        {"portrait 1e1 15 15 15", std::nullopt},
    };
    for (const auto& c : kCases) EXPECT_EQ(ParsePageSetup(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(PageSetupFile, WritesWhatItReadsBackAndRefusesAnOversizedFile)
{
    test_support::TempFolder folder;
    const std::string path = folder.File(kPageSetupFileName);
    EXPECT_EQ(ReadPageSetupFile(path), std::nullopt);
    const PageSetup chosen{true, 12.5, 20.0, 8.0, 30.0};
    ASSERT_TRUE(WritePageSetupFile(path, chosen));
    // The writer gives every margin one decimal digit, so 20 is written as 20.0, and it ends the
    // line with CRLF.
    EXPECT_EQ(folder.Read(kPageSetupFileName), "landscape 12.5 20.0 8.0 30.0\r\n");
    EXPECT_EQ(ReadPageSetupFile(path), chosen);

    // This line parses on its own, but padded with 300 blanks to 320 bytes it must read as
    // nullopt.
    folder.Write(kPageSetupFileName, "portrait 15 15 15 15" + std::string(300, ' '));
    EXPECT_EQ(ReadPageSetupFile(path), std::nullopt);
}

}  // namespace
}  // namespace settings
