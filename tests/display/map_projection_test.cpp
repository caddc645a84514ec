// The fixed projection of the world map, the edge-jump rule and the choice of picture.
#include "display/map_projection.h"

#include <gtest/gtest.h>

namespace display {
namespace {

// The cases imply 1.83 pixels per degree of longitude, with Greenwich at x 330 on the 0-degree map
// and longitudes wrapping round a width of 360 × 1.83 = 658.8. For example, 180 E gives 330 +
// 329.4 − 658.8 = 0.6.
TEST(MapProjection, ObjectLongitudesLandOnTheirPixels)
{
    struct Case {
        const char* name;
        int longitude;
        int centre;
        double x;
        int pixel;
    };
    const Case cases[] = {
        {"Greenwich on the 0-degree map", 0, 0, 330.0, 330},
        {"359 E just west of Greenwich", 359, 0, 328.17, 328},
        {"180 E at the left edge", 180, 0, 0.6, 1},
        {"179 E at the right edge", 179, 0, 657.57, 658},
        {"90 E", 90, 0, 494.7, 495},
        {"270 E (90 W)", 270, 0, 165.3, 165},
        {"Greenwich on the 180-degree map", 0, 1, 1.2, 1},
        {"180 E in the middle of the 180-degree map", 180, 1, 330.6, 331},
        {"358 E on the 180-degree map", 358, 1, 656.34, 656},
        {"359 E on the 180-degree map", 359, 1, 658.17, 658},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MapX(c.longitude, c.centre), c.x, 1e-9);
        // Pixel rounds to the nearest whole pixel in these cases: 0.6 gives 1, 328.17 gives 328,
        // 657.57 gives 658 and 494.7 gives 495.
        EXPECT_EQ(Pixel(MapX(c.longitude, c.centre)), c.pixel);
    }
}

TEST(MapProjection, LatitudesLandOnTheirRows)
{
    struct Case {
        const char* name;
        int latitude;
        double y;
        int pixel;
    };
    const Case cases[] = {
        {"equator", 0, 229.0, 229},
        {"88 N near the top", 88, 0.2, 0},
        {"90 N above the picture", 90, -5.0, -5},
        {"90 S below the picture", -90, 463.0, 463},
        {"52 N", 52, 93.8, 94},
        {"1 S", -1, 231.6, 232},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MapY(c.latitude), c.y, 1e-9);
        EXPECT_EQ(Pixel(MapY(c.latitude)), c.pixel);
    }
}

// A fractional longitude is floored to whole degrees before placing, so −1.9 and −2.0 both give
// 326, and −0.5 becomes −1, which wraps to the right edge of the 180-degree map.
TEST(MapProjection, StationIsPlacedFromItsWholeDegreeLongitude)
{
    struct Case {
        const char* name;
        double longitude;
        int centre;
        int x;
    };
    const Case cases[] = {
        {"Birmingham on the 0-degree map", -2.0, 0, 326},
        {"-1.9 is taken as -2", -1.9, 0, 326},
        {"-2 on the 180-degree map wraps to the right edge", -2.0, 1, 656},
        {"-0.5 is taken as -1 and wraps", -0.5, 1, 658},
        {"Greenwich on the 180-degree map", 0.0, 1, 0},
        {"151.2 E on the 180-degree map", 151.2, 1, 276},
        {"179.5 E on the 0-degree map", 179.5, 0, 658},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StationMapX(c.longitude, c.centre), c.x);
    }
    // The station at -2 and a satellite at 358 E meet on the 180-degree map.
    EXPECT_EQ(StationMapX(-2.0, 1), Pixel(MapX(358, 1)));
}

// A jump is counted when the two x values differ by 400 or more, in either order: 500 against 100
// is one, 499 against 100 is not.
TEST(MapProjection, PointsFourHundredPixelsApartAreNotJoined)
{
    EXPECT_TRUE(EdgeJump(500, 100));
    EXPECT_TRUE(EdgeJump(100, 500));
    EXPECT_FALSE(EdgeJump(499, 100));
    EXPECT_FALSE(EdgeJump(100, 499));
    EXPECT_FALSE(EdgeJump(330, 330));
    // 179 E to 180 E on the 0-degree map crosses the whole picture.
    EXPECT_TRUE(EdgeJump(Pixel(MapX(180, 0)), Pixel(MapX(179, 0))));
    // 1 E lands at pixel 332 and 359 E at 328, only four apart, so neighbours across Greenwich
    // stay joined; 180 E at 1 and 179 E at 658 are split.
    EXPECT_FALSE(EdgeJump(Pixel(MapX(1, 0)), Pixel(MapX(359, 0))));
}

// Centre 0 or 1 and relief zero or non-zero pick pictures 1 to 4; any other centre returns 0,
// which the cases call keeping the current picture.
TEST(MapProjection, SettingsChooseOneOfFourPictures)
{
    struct Case {
        const char* name;
        int centre;
        int relief;
        int picture;
    };
    const Case cases[] = {
        {"plain, 0 degrees", 0, 0, 1},
        {"plain, 180 degrees", 1, 0, 2},
        {"relief, 0 degrees", 0, 1, 3},
        {"relief, 180 degrees", 1, 1, 4},
        {"any non-zero relief value is relief", 0, 7, 3},
        {"centre 2 keeps the picture", 2, 1, 0},
        {"centre -1 keeps the picture", -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapPicture(c.centre, c.relief), c.picture);
    }
}

}  // namespace
}  // namespace display
