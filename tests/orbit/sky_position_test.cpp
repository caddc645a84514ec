// The satellite's place to the second, the pass refined to the second and the Doppler shift.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "listings/list_text.h"
#include "listings/pass_texts.h"
#include "orbit/calendar.h"
#include "orbit/pass_search.h"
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
        Set = PrepareSet(Model.setTable()[1], Model.station());
    }
    std::int32_t Day{};
    SetAtStation Set;
};

TEST(ObserveAt, WholeMinutesGiveTheEphemerisLinesOfTheDay)
{
    Noaa19Fixture f;
    f.Model.SetInstantFromDate({2025, 12, 28, 0, 0, 0});
    std::int16_t hour = 0;
    f.Model.ScanDay(hour);
    const DayPassTable lines = f.Model.dayPassTable();
    ASSERT_GT(lines.EphemerisStepCount, 50);

    const std::vector<TrackPoint> track = PassTrack(f.Set, std::int64_t{f.Day} * 1440, std::int64_t{f.Day} * 1440 + 1439);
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
    const PassSpan span = RefinePass(f.Set, aos, los);
    EXPECT_LT(span.Aos, aos * 60);
    EXPECT_GT(span.Los, los * 60);
    EXPECT_GE(ObserveAt(f.Set, span.Aos).Elevation, 0.0);
    EXPECT_LT(ObserveAt(f.Set, span.Aos - 1).Elevation, 0.0);
    EXPECT_GE(ObserveAt(f.Set, span.Los).Elevation, 0.0);
    EXPECT_LT(ObserveAt(f.Set, span.Los + 1).Elevation, 0.0);
    // Receding after the highest point, approaching before it.
    EXPECT_LT(ObserveAt(f.Set, span.Aos).RangeRate, -4.0);
    EXPECT_GT(ObserveAt(f.Set, span.Los).RangeRate, 4.0);
}

// The search over UT days finds the passes of the display's day lists, each once: the same AOS,
// LOS and highest elevation, a pass under way at midnight with its LOS of the next day.
TEST(PassesBetween, FindsTheDayListsPassesEachOnce)
{
    Noaa19Fixture f;
    std::vector<Pass> listed;
    for (const std::int32_t day : {f.Day, f.Day + 1, f.Day + 2}) {
        const CalendarDate date = DateOfDayNumber(day);
        const DayPassTable& t = f.Model.PassesOfDay(1, {date.Year, date.Month, date.Day, 0, 0, 0});
        for (int n = 1; n <= t.PassCount; ++n) {
            const auto i = static_cast<std::size_t>(n);
            Pass p;
            p.Aos = UtMinuteOf(day, 0, t.AosMinute[i]);
            p.Los = UtMinuteOf(day, 0, t.LosMinute[i]);
            p.MaxElevation = t.PassMaxElevation[i];
            listed.push_back(p);
        }
    }
    const std::vector<Pass> found = PassesBetween(f.Set, UtMinuteOf(f.Day, 0, 0), UtMinuteOf(f.Day + 3, 0, 0));
    ASSERT_GE(found.size(), 10u);
    ASSERT_EQ(found.size(), listed.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].Aos, listed[i].Aos) << i;
        EXPECT_EQ(found[i].Los, listed[i].Los) << i;
        EXPECT_EQ(found[i].MaxElevation, listed[i].MaxElevation) << i;
        EXPECT_GE(found[i].MaxElevationTime, found[i].Aos) << i;
        EXPECT_LE(found[i].MaxElevationTime, found[i].Los) << i;
        if (i > 0) EXPECT_GT(found[i].Aos, found[i - 1].Los) << i;
    }
    // A span inside the first, asked twice, gives the same passes.
    const std::vector<Pass> again = PassesBetween(f.Set, found[3].Aos, found[5].Los);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].Aos, found[3].Aos);
    EXPECT_EQ(again[2].Los, found[5].Los);
    EXPECT_EQ(PassesBetween(f.Set, found[3].Aos, found[5].Los).size(), 3u);
}

TEST(PassesBetween, NoneForASetWithoutAnOrbit)
{
    Noaa19Fixture f;
    ElementSet inside = f.Model.setTable()[1];
    inside.MeanMotion = 40.0;   // an orbit inside the Earth
    const SetAtStation set = PrepareSet(inside, f.Model.station());
    EXPECT_FALSE(set.Usable);
    EXPECT_TRUE(PassesBetween(set, UtMinuteOf(f.Day, 0, 0), UtMinuteOf(f.Day + 1, 0, 0)).empty());
}

}  // namespace
}  // namespace orbit::test
