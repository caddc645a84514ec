// The Sun and the Moon as pseudo-satellites in slots 0 and -1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "orbit/calendar.h"
#include "orbit/test_support.h"

namespace orbit::test {
namespace {

// A model with one loaded satellite, so that SelectedSlot 1 is a loaded set and the look
// angles are computed for whatever slot is set up.
struct SunMoonFixture : ModelFixture {
    // Loading NOAA 17 fills slot 1 and sets Count to 1, then the fixed Sun and Moon sets are
    // written into their reserved slots.
    explicit SunMoonFixture(const LocalDateTime& now = {2025, 12, 28, 12, 0, 0}) : ModelFixture(now)
    {
        Load({kNoaa17});
        Model.SetUpSun();
        Model.SetUpMoon();
    }
    // Turns an hour of a UT day into the fraction At takes; for example, hour 12 gives 0.5 and
    // hour 18 gives 0.75.
    const SatelliteState& AtUt(int year, int month, int day, double hour)
    {
        return At(DayNumber(year, month, day), hour / 24.0);
    }
};

TEST(SunMoonSets, FixedElementsInTheirReservedSlots)
{
    struct Case {
        const char* name;
        int slot;
        double epoch;
        float inclination, rightAscension, eccentricity, argumentOfPerigee, meanAnomaly;
        double meanMotion;
        int epochYear;
        double epochDay;
    };
    // Each packed epoch splits into the expected year and day: 95080.092361111 gives 1995 and day
    // 80.092361111, and 13.65133499, with a two-digit year of 00, gives 2000.
    const Case cases[] = {
        {"SUN", kSunSlot, 95080.092361111, 23.44f, 0.0f, 0.0167f, 282.87f, 75.2803f, 0.0027379093, 1995, 80.092361111},
        {"MOON", kMoonSlot, 13.65133499, 20.7224f, 12.3875f, 0.054f, 72.5915f, 293.7263f, 0.036600996, 2000, 13.65133499},
    };
    // Nothing is loaded, so slot 2 keeps an empty name. The reserved slots are prefilled with NOAA
    // 17 lines to show that SetUpSun and SetUpMoon replace every field, leaving an empty catalog
    // number and zero decay. Slot 1 keeps the catalog number 27453 parsed from its line.
    ModelFixture f;
    // What the loader may have left in the slots before.
    f.Model.StoreElementSet(kSunSlot, kNoaa17.Name, kNoaa17.Line1, kNoaa17.Line2);
    f.Model.StoreElementSet(kMoonSlot, kNoaa17.Name, kNoaa17.Line1, kNoaa17.Line2);
    f.Model.StoreElementSet(1, "KEPT", kNoaa17.Line1, kNoaa17.Line2);
    f.Model.SetUpSun();
    f.Model.SetUpMoon();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ElementSet& s = f.Model.setTable()[c.slot];
        EXPECT_EQ(s.Name, c.name);
        EXPECT_EQ(s.CatalogNumber, "");
        EXPECT_DOUBLE_EQ(s.Epoch, c.epoch);
        EXPECT_EQ(s.Decay, 0.0f);
        EXPECT_EQ(s.EpochRevolution, 0);
        EXPECT_FLOAT_EQ(s.Inclination, c.inclination);
        EXPECT_FLOAT_EQ(s.RightAscension, c.rightAscension);
        EXPECT_FLOAT_EQ(s.Eccentricity, c.eccentricity);
        EXPECT_FLOAT_EQ(s.ArgumentOfPerigee, c.argumentOfPerigee);
        EXPECT_FLOAT_EQ(s.MeanAnomaly, c.meanAnomaly);
        EXPECT_DOUBLE_EQ(s.MeanMotion, c.meanMotion);
        EXPECT_EQ(s.EpochYear, c.epochYear);
        EXPECT_NEAR(s.EpochDay, c.epochDay, 1e-9);
    }
    EXPECT_EQ(f.Model.setTable()[1].Name, "KEPT");
    EXPECT_EQ(f.Model.setTable()[1].CatalogNumber, "27453");
    EXPECT_EQ(f.Model.setTable()[2].Name, "");
}

TEST(SunMoonSets, EpochYearsFollowTheCenturyRule)
{
    struct Case {
        const char* name;
        int clockYear;
        int sunYear, moonYear;
    };
    // The Sun's two-digit year 95 reads as 1995 while the clock is before 2095 and as 2095 from
    // then on; the Moon's 00 reads as 2000 in every case.
    const Case cases[] = {
        {"2000", 2000, 1995, 2000},
        {"2025", 2025, 1995, 2000},
        {"2094", 2094, 1995, 2000},
        {"2095: the Sun's two-digit year is no longer later than the clock's", 2095, 2095, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the year changes between cases; the clock stands at noon on 1 July.
        ModelFixture f({c.clockYear, 7, 1, 12, 0, 0});
        f.Model.SetUpSun();
        f.Model.SetUpMoon();
        EXPECT_EQ(f.Model.setTable()[kSunSlot].EpochYear, c.sunYear);
        EXPECT_EQ(f.Model.setTable()[kMoonSlot].EpochYear, c.moonYear);
    }
}

TEST(SunMoonSets, SelectionGivesTheirOrbitSizesAndNegligibleRates)
{
    SunMoonFixture f;
    struct Case {
        const char* name;
        int slot;
        double semiMajorAxis;   // km, with the Earth's gravity constant
        double tolerance;
    };
    const Case cases[] = {
        {"Sun", kSunSlot, 2.16e6, 0.01e6},
        {"Moon", kMoonSlot, 383000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(f.Model.SetUpSatellite(c.slot));
        const CurrentSatellite& sat = f.Model.currentSatellite();
        EXPECT_NEAR(sat.SemiMajorAxis, c.semiMajorAxis, c.tolerance);
        EXPECT_LT(std::fabs(sat.NodeRate), 1e-6);
        EXPECT_LT(std::fabs(sat.PerigeeRate), 1e-6);
    }
    ASSERT_TRUE(f.Model.SetUpSatellite(kSunSlot));
    // Day 0 of January is the day before 1 January, so adding 80 gives the epoch's day; the
    // fraction .092361111 is kept apart in EpochFraction.
    EXPECT_EQ(f.Model.currentSatellite().EpochDayNumber, DayNumber(1995, 1, 0) + 80);
}

TEST(Sun, OnTheEquatorAtItsEpoch)
{
    SunMoonFixture f;
    ASSERT_TRUE(f.Model.SetUpSatellite(kSunSlot));
    // Setting up the Sun leaves the selection on slot 1, which the last test shows At needs in
    // order to compute a sub-point.
    ASSERT_EQ(f.Model.SelectedSlot(), 1);
    const CurrentSatellite& sun = f.Model.currentSatellite();
    const SatelliteState& s = f.At(static_cast<int>(sun.EpochDayNumber), sun.EpochFraction);
    EXPECT_NEAR(s.ElapsedDays, 0.0, 1e-6);
    EXPECT_EQ(s.SubLatitude, 0);
    // 02:13 UT: the Sun stands over the Pacific.
    EXPECT_EQ(s.SubLongitude, 148);
}

TEST(Sun, SubPointAtTheSolsticesAndEquinoxesOf2025)
{
    struct Case {
        const char* name;
        int month, day;
        int subLatitude, subLongitude;
    };
    // At 12:00 UT the Sun stands near longitude 0, off by the equation of time.
    const Case cases[] = {
        {"March equinox", 3, 21, 0, 1},
        {"June solstice", 6, 21, 23, 0},
        {"September equinox", 9, 21, 0, 358},
        {"December solstice", 12, 21, -24, 359},
    };
    SunMoonFixture f;
    ASSERT_TRUE(f.Model.SetUpSatellite(kSunSlot));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SatelliteState& s = f.AtUt(2025, c.month, c.day, 12);
        EXPECT_EQ(s.SubLatitude, c.subLatitude);
        EXPECT_EQ(s.SubLongitude, c.subLongitude);
    }
}

TEST(Sun, SubLatitudeStaysWithinTheTropicsOverAYear)
{
    SunMoonFixture f;
    ASSERT_TRUE(f.Model.SetUpSatellite(kSunSlot));
    int lowest = 99, highest = -99;
    for (int day = 0; day < 366; ++day) {
        // Days 0 to 365 run from 1 January 2025 to 1 January 2026 at noon, and the whole-degree
        // extremes match the June and December cases.
        const SatelliteState& s = f.At(DayNumber(2025, 1, 1) + day, 0.5);
        lowest = std::min(lowest, s.SubLatitude);
        highest = std::max(highest, s.SubLatitude);
    }
    EXPECT_EQ(lowest, -24);
    EXPECT_EQ(highest, 23);
}

TEST(Sun, SubPointMovesWestFifteenDegreesAnHour)
{
    SunMoonFixture f;
    ASSERT_TRUE(f.Model.SetUpSatellite(kSunSlot));
    int previous = f.AtUt(2025, 6, 21, 0).SubLongitude;
    for (int hour = 1; hour <= 24; ++hour) {
        SCOPED_TRACE(hour);
        const int now = f.AtUt(2025, 6, 21, hour).SubLongitude;
        // Wraps the difference across longitude 0; for example, previous 2 and now 347 give -345,
        // then 15, then 15.
        const int westward = ((previous - now) % 360 + 360) % 360;
        EXPECT_GE(westward, 14);
        EXPECT_LE(westward, 16);
        previous = now;
    }
}

TEST(Moon, SubLatitudeStaysWithinItsInclinationOverAMonth)
{
    SunMoonFixture f;
    ASSERT_TRUE(f.Model.SetUpSatellite(kMoonSlot));
    int lowest = 99, highest = -99;
    for (int hour = 0; hour < 28 * 24; ++hour) {
        // For example, hour 50 gives day offset 2 and fraction 2/24.
        const SatelliteState& s = f.At(DayNumber(2025, 12, 1) + hour / 24, (hour % 24) / 24.0);
        lowest = std::min(lowest, s.SubLatitude);
        highest = std::max(highest, s.SubLatitude);
    }
    EXPECT_EQ(lowest, -21);
    EXPECT_EQ(highest, 20);
}

TEST(Moon, SubPointAtAFixedInstant)
{
    SunMoonFixture f;
    ASSERT_TRUE(f.Model.SetUpSatellite(kMoonSlot));
    const SatelliteState& s = f.AtUt(2025, 12, 28, 12);
    EXPECT_EQ(s.SubLatitude, 1);
    EXPECT_EQ(s.SubLongitude, 98);
}

TEST(SunMoon, SubPointIsComputedOnlyWhileALoadedSatelliteIsSelected)
{
    SunMoonFixture f;
    ASSERT_TRUE(f.Model.SetUpSatellite(kSunSlot));
    // Copied by value, because At returns the model's own state, which the following calls
    // overwrite.
    const SatelliteState noon = f.AtUt(2025, 6, 21, 12);
    ASSERT_EQ(noon.SubLatitude, 23);

    // With no loaded satellite selected the sub-point of the last computation stays.
    f.Model.Select(0);
    const SatelliteState& evening = f.AtUt(2025, 6, 21, 18);
    EXPECT_EQ(evening.SubLongitude, noon.SubLongitude);
    f.Model.Select(1);
    // Six hours at 15 degrees westward is 90 degrees west, which is +270 modulo 360; for example,
    // a noon longitude of 0 gives 270.
    EXPECT_EQ(f.AtUt(2025, 6, 21, 18).SubLongitude, (noon.SubLongitude + 270) % 360);
}

}  // namespace
}  // namespace orbit::test
