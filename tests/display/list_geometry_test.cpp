// The lists' heights and the monthly list's place over the map.
#include "display/list_geometry.h"

#include <gtest/gtest.h>

namespace display {
namespace {

TEST(ListHeights, InTwips)
{
    const struct {
        int lines, twips;
    } byTime[] = {{0, 0}, {10, 2000}, {33, 6600}, {34, 6600}, {80, 6600}};
    // Ten lines take 2000 twips, 200 a line, and from 33 lines on the height stays at 6600, so 34
    // and 80 lines give the same as 33.
    for (const auto& c : byTime) EXPECT_EQ(TimeListHeightTwips(c.lines), c.twips) << c.lines << " lines";
    // The pass list adds five lines to its passes: none gives 5 × 200 = 1000, six give (6 + 5) ×
    // 200 = 2200.
    EXPECT_EQ(PassListHeightTwips(0), 1000);
    EXPECT_EQ(PassListHeightTwips(6), 2200);
}

TEST(MonthlyListPlacement, CentredOverTheMap)
{
    const struct {
        int PerDay, NS, Elevation, Left, Width;
    } kCases[] = {{4, 0, 0, 4260, 3600}, {6, 1, 1, 2130, 7860}, {4, 1, 0, 4020, 4080}};
    // Each case's Left plus half its Width comes to 6060, e.g. 4020 + 4080 / 2, so the list keeps
    // one centre as it widens.
    for (const auto& c : kCases) {
        const ListPlacement p = ScreenListPlacement(c.PerDay, c.NS, c.Elevation);
        EXPECT_EQ(p.Left, c.Left);
        EXPECT_EQ(p.Width, c.Width);
        EXPECT_EQ(p.Height, 6640);
    }
}

}  // namespace
}  // namespace display
