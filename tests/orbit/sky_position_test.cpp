// The satellite's place to the second, the pass refined to the second and the Doppler shift.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "listings/list_text.h"
#include "listings/pass_texts.h"
#include "orbit/calendar.h"
#include "orbit/sky_position.h"
#include "orbit/test_support.h"

namespace orbit::test {
namespace {

TEST(Doppler, HeardFrequencyAgainstRangeRate)
{
    struct Row {
        const char* what;
        double downlinkHz, rangeRate, heardHz;
    };
    const Row rows[] = {
        {"approaching fast", 137.1e6, -7.0, 137103201.21462163},
        {"approaching", 137.1e6, -3.5, 137101600.6073108},
        {"closest", 137.1e6, 0.0, 137100000.0},
        {"receding", 137.1e6, 3.5, 137098399.3926892},
        {"receding fast", 137.1e6, 7.0, 137096798.7853784},
        {"NOAA 18", 137.9125e6, -6.2, 137915352.1648133},
        {"L band approaching", 1707e6, -7.0, 1707039857.5737352},
        {"L band receding", 1707e6, 5.5, 1706968683.3349223},
    };
    for (const Row& r : rows) EXPECT_NEAR(DopplerFrequency(r.downlinkHz, r.rangeRate), r.heardHz, 1e-3) << r.what;
}

// NOAA 19 over Birmingham on 28 December 2025, as the day scan sees it.
struct Noaa19Fixture : ModelFixture {
    Noaa19Fixture()
    {
        for (const ThreeLines& set : ReadElementFile("elements-2025-12.txt"))
            if (set.Name == "NOAA 19") Load({set});
        Model.Select(1);
        Model.SetUpSatellite(1);
        Day = DayNumber(2025, 12, 28);
    }
    std::int32_t Day{};
};

TEST(ObserveAt, WholeMinutesGiveTheEphemerisLinesOfTheDay)
{
    Noaa19Fixture f;
    f.Model.SetInstantFromDate({2025, 12, 28, 0, 0, 0});
    std::int16_t hour = 0;
    f.Model.ScanDay(hour);
    const DayPassTable lines = f.Model.dayPassTable();
    ASSERT_GT(lines.EphemerisStepCount, 50);

    const std::vector<TrackPoint> track = PassTrack(f.Model, std::int64_t{f.Day} * 1440, std::int64_t{f.Day} * 1440 + 1439);
    ASSERT_EQ(track.size(), static_cast<std::size_t>(lines.EphemerisStepCount));
    for (std::size_t i = 0; i < track.size(); ++i) {
        // "orbit  hh:mm  phase range elevation azimuth ...": elevation and azimuth follow the range.
        std::istringstream words(listings::EphemerisLineText(lines, static_cast<int>(i + 1)).substr(8));
        std::string time;
        int phase = 0, range = 0, elevation = 0, azimuth = 0;
        words >> time >> phase >> range >> elevation >> azimuth;
        const std::int64_t minute = track[i].Minute % 1440;
        EXPECT_EQ(time, listings::TwoDigits(static_cast<int>(minute / 60)) + ":" + listings::TwoDigits(static_cast<int>(minute % 60)));
        EXPECT_EQ(track[i].Place.WholeElevation, elevation) << time;
        EXPECT_EQ(track[i].Place.WholeAzimuth, azimuth) << time;
        // The exact angles round down to the whole ones.
        EXPECT_NEAR(track[i].Place.Elevation, elevation + 0.5, 0.5 + 1e-9) << time;
    }
}

TEST(RefinePass, EndsAreTheSecondsAtTheHorizon)
{
    Noaa19Fixture f;
    // The pass of 13:00 to 13:11 UT.
    const std::int64_t aos = std::int64_t{f.Day} * 1440 + 13 * 60, los = aos + 11;
    const PassSpan span = RefinePass(f.Model, aos, los);
    EXPECT_LT(span.Aos, aos * 60);
    EXPECT_GT(span.Los, los * 60);
    EXPECT_GE(ObserveAt(f.Model, span.Aos).Elevation, 0.0);
    EXPECT_LT(ObserveAt(f.Model, span.Aos - 1).Elevation, 0.0);
    EXPECT_GE(ObserveAt(f.Model, span.Los).Elevation, 0.0);
    EXPECT_LT(ObserveAt(f.Model, span.Los + 1).Elevation, 0.0);
    // Receding after the highest point, approaching before it.
    EXPECT_LT(ObserveAt(f.Model, span.Aos).RangeRate, -4.0);
    EXPECT_GT(ObserveAt(f.Model, span.Los).RangeRate, 4.0);
}

}  // namespace
}  // namespace orbit::test
