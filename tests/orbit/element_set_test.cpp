// Decoding of two-line element sets into the set table, and the set-up of the current satellite.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "orbit/calendar.h"
#include "orbit/element_set.h"
#include "orbit/plain_numbers.h"
#include "orbit/test_support.h"

namespace orbit::test {
namespace {

// The fixtures' clock time: its year 2003 is what makes the two-digit epoch year 03 of the NOAA 17
// set read as 2003 rather than 1903.
constexpr LocalDateTime kJune2003{2003, 6, 5, 12, 0, 0};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAField)
{
    struct Case {
        const char* name;
        const char* text;
        double expected;
    };
    // LeadingNumber takes a sign, digits, one decimal point and an exponent from the start of the
    // text, passing over blanks anywhere, and stops at the first character that cannot continue
    // the number; with no digits the result is 0. For example "13064-3" stops at the minus and
    // gives 13064, and "2E" drops the bare exponent and gives 2.
    const Case cases[] = {
        {"plain decimal", "98.7412", 98.7412},
        {"blanks around the number", "  226.9776 ", 226.9776},
        {"blanks inside the number are skipped", "1 2.5", 12.5},
        {"leading decimal point", " .00000252", 0.00000252},
        {"minus sign", "-.00000022", -0.00000022},
        {"plus sign", "+7", 7.0},
        {"exponent", "5E1", 50.0},
        {"lower-case exponent with a sign", "2.5e-3", 0.0025},
        {"a sign after the digits ends the number", "13064-3", 13064.0},
        {"a second decimal point ends the number", "1.2.3", 1.2},
        {"an exponent without digits is dropped", "2E", 2.0},
        {"letters give 0", "abc", 0.0},
        {"empty text gives 0", "", 0.0},
        {"a sign alone gives 0", "-", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected);
    }
    // An exponent too large for a double overflows to infinity instead of failing; the
    // infinite-inclination failure case below relies on this.
    EXPECT_TRUE(std::isinf(LeadingNumber("9E999")));
}

TEST(StoreElementSet, DecodesEveryFieldOfTheNoaa17Set)
{
    ModelFixture f(kJune2003);
    f.Model.StoreElementSet(1, kNoaa17.Name, kNoaa17.Line1, kNoaa17.Line2);
    const ElementSet& s = f.Model.setTable()[1];

    EXPECT_EQ(s.Name, "NOAA 17");
    EXPECT_EQ(s.CatalogNumber, "27453");
    // Epoch keeps the two-digit year and the day of the year as one number, 03 and 156.41801487
    // giving 3156.41801487; EpochYear adds the century and EpochDay keeps the rest.
    EXPECT_DOUBLE_EQ(s.Epoch, 3156.41801487);
    EXPECT_EQ(s.EpochYear, 2003);
    EXPECT_NEAR(s.EpochDay, 156.41801487, 1e-9);
    // The single-precision fields are compared with float tolerance, since the decoded double is
    // narrowed on storing.
    EXPECT_FLOAT_EQ(s.Decay, 0.00000252f);
    EXPECT_EQ(s.EpochRevolution, 4916);   // the final 6 is the check digit
    EXPECT_FLOAT_EQ(s.Inclination, 98.7412f);
    EXPECT_FLOAT_EQ(s.RightAscension, 226.9776f);
    EXPECT_FLOAT_EQ(s.Eccentricity, 0.0012616f);
    EXPECT_FLOAT_EQ(s.ArgumentOfPerigee, 51.8552f);
    EXPECT_FLOAT_EQ(s.MeanAnomaly, 308.3759f);
    EXPECT_DOUBLE_EQ(s.MeanMotion, 14.23358604);
}

TEST(StoreElementSet, DecayIsAlwaysPositiveBecauseTheSignColumnIsNotRead)
{
    ModelFixture f(kJune2003);
    // WithColumns counts columns from 1, so the assert checks that the minus lands at index 33,
    // just before the decay digits; the stored decay still reads positive.
    const std::string line1 = WithColumns(kNoaa17.Line1, 34, "-");
    ASSERT_EQ(line1.substr(33, 10), "-.00000252");
    f.Model.StoreElementSet(1, kNoaa17.Name, line1, kNoaa17.Line2);
    EXPECT_FLOAT_EQ(f.Model.setTable()[1].Decay, 0.00000252f);
}

TEST(StoreElementSet, AMissingFieldDecodesAsZero)
{
    ModelFixture f(kJune2003);
    // Keeping 63 characters cuts the revolution number, which starts after column 63, while the
    // mean motion in columns 53 to 63 stays whole.
    f.Model.StoreElementSet(1, kNoaa17.Name, kNoaa17.Line1, kNoaa17.Line2.substr(0, 63));
    const ElementSet& s = f.Model.setTable()[1];
    EXPECT_EQ(s.EpochRevolution, 0);
    EXPECT_DOUBLE_EQ(s.MeanMotion, 14.23358604);

    // Eight blanks over the inclination field leave LeadingNumber no digits, so the field decodes
    // as 0.
    f.Model.StoreElementSet(2, "BLANK", kNoaa17.Line1, WithColumns(kNoaa17.Line2, 9, "        "));
    EXPECT_FLOAT_EQ(f.Model.setTable()[2].Inclination, 0.0f);
}

TEST(StoreElementSet, TheReservedSlotsAndTheLastSlotHoldSets)
{
    ModelFixture f(kJune2003);
    // The Moon, Sun and last slots accept a set in the same way as a satellite slot.
    for (int slot : {kMoonSlot, kSunSlot, kLastSlot}) {
        SCOPED_TRACE(slot);
        f.Model.StoreElementSet(slot, "SLOT", kNoaa17.Line1, kNoaa17.Line2);
        EXPECT_EQ(f.Model.setTable()[slot].Name, "SLOT");
        EXPECT_EQ(f.Model.setTable()[slot].CatalogNumber, "27453");
    }
    // Storing into the other slots leaves slot 1 untouched, still without a name.
    EXPECT_TRUE(f.Model.setTable()[1].Name.empty());
}

TEST(StoreElementSet, CenturyOfTheEpochYearFollowsTheComputerClock)
{
    struct Case {
        const char* name;
        int clockYear;
        const char* yy;
        int epochYear;
    };
    // A two-digit year above the clock's own is taken as the century before: with the clock in
    // 2003, "04" gives 1904 and "03" gives 2003.
    const Case cases[] = {
        {"same year", 2003, "03", 2003},
        {"last century's year", 2003, "99", 1999},
        {"a year after the clock's is taken as a century earlier", 2003, "04", 1904},
        {"year 99 read in 2000", 2000, "99", 1999},
        {"year 00 read in 2000", 2000, "00", 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f({c.clockYear, 3, 1, 12, 0, 0});
        f.Model.StoreElementSet(1, kNoaa17.Name, WithColumns(kNoaa17.Line1, 19, c.yy), kNoaa17.Line2);
        f.Model.setTable().Count = 1;
        const ElementSet& s = f.Model.setTable()[1];
        EXPECT_EQ(s.EpochYear, c.epochYear);
        EXPECT_NEAR(s.EpochDay, 156.41801487, 1e-9);

        ASSERT_TRUE(f.Model.SetUpSatellite(1));
        // The epoch day number is day 0 of January of the epoch year plus the whole days of
        // EpochDay, 156 here; the next two checks keep it inside that year.
        EXPECT_EQ(f.Model.currentSatellite().EpochDayNumber, DayNumber(c.epochYear, 1, 0) + 156);
        EXPECT_GE(f.Model.currentSatellite().EpochDayNumber, DayNumber(c.epochYear, 1, 1));
        EXPECT_LE(f.Model.currentSatellite().EpochDayNumber, DayNumber(c.epochYear, 12, 31));
    }
}

TEST(SetUpSatellite, ScanStepFollowsTheMeanMotion)
{
    struct Case {
        const char* name;
        const char* meanMotion;   // columns 53-63
        int step;
    };
    // Each boundary is strict: a mean motion of exactly 14 or exactly 7 revolutions a day takes
    // the longer step, and a geostationary mean motion of about 1 gives 14 minutes.
    const Case cases[] = {
        {"NOAA 17", "14.23358604", 1},
        {"just above 14", "14.00010000", 1},
        {"exactly 14", "14.00000000", 2},
        {"just above 7", " 7.00010000", 2},
        {"exactly 7", " 7.00000000", 3},
        {"geostationary", " 1.00270000", 14},
    };
    // One fixture serves every case: each StoreElementSet overwrites slot 1 and SetUpSatellite
    // reads it again.
    ModelFixture f(kJune2003);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Model.StoreElementSet(1, kNoaa17.Name, kNoaa17.Line1, WithColumns(kNoaa17.Line2, 53, c.meanMotion));
        ASSERT_TRUE(f.Model.SetUpSatellite(1));
        EXPECT_EQ(f.Model.currentSatellite().ScanStepMinutes, c.step);
    }
}

TEST(SetUpSatellite, DerivesTheConstantsOfTheNoaa17Set)
{
    ModelFixture f(kJune2003);
    f.Load({kNoaa17});
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const CurrentSatellite& c = f.Model.currentSatellite();
    // Pi comes from the model's constants so that the expected radians use the same value as the
    // set-up.
    const double pi = f.Model.constants().Pi;
    const double degree = pi / 180.0;

    EXPECT_EQ(c.SatName, "NOAA 17");
    EXPECT_EQ(c.SatEpochYear, 2003);
    EXPECT_EQ(c.SatEpochRevolution, 4916);
    EXPECT_NEAR(c.SatInclination, 98.7412 * degree, 1e-6);
    EXPECT_NEAR(c.SatRightAscension, 226.9776 * degree, 1e-6);
    EXPECT_NEAR(c.SatArgumentOfPerigee, 51.8552 * degree, 1e-6);
    EXPECT_NEAR(c.SatMeanAnomaly, 308.3759 * degree, 1e-6);
    EXPECT_NEAR(c.SatEccentricity, 0.0012616, 1e-9);
    // Mean motion and decay are turned from revolutions per day into radians per day by 2 pi; the
    // per-second rate divides again by 86400.
    EXPECT_NEAR(c.SatMeanMotion, 14.23358604 * 2 * pi, 1e-9);
    EXPECT_NEAR(c.SatDecay, 0.00000252 * 2 * pi, 1e-12);
    EXPECT_NEAR(c.MeanMotionPerSecond, 14.23358604 * 2 * pi / 86400, 1e-15);
    EXPECT_EQ(c.EpochDayNumber, DayNumber(2003, 1, 0) + 156);
    EXPECT_NEAR(c.EpochFraction, 0.41801487, 1e-9);
    // The semi-minor axis is a times sqrt(1 - e squared), with e = 0.0012616.
    EXPECT_NEAR(c.SemiMinorAxis, c.SemiMajorAxis * std::sqrt(1 - 0.0012616 * 0.0012616), 1e-6);
    EXPECT_NEAR(c.SinInclination, std::sin(98.7412 * degree), 1e-7);
    EXPECT_NEAR(c.CosInclination, std::cos(98.7412 * degree), 1e-7);

    // A sun-synchronous orbit: the node turns with the Sun, about 0.9856 degrees a day.
    EXPECT_NEAR(c.NodeRate / degree, 360 / 365.2422, 0.015);
    // Beyond 63.4 degrees of inclination the perigee turns backwards.
    EXPECT_NEAR(c.PerigeeRate, -0.0505, 0.0005);
    // The drag coefficient is -2 times decay over mean motion over 3, both in revolutions per day:
    // -2 x 0.00000252 / 14.23358604 / 3 is about -1.18e-7.
    EXPECT_NEAR(c.DragCoefficient, -2 * 0.00000252 / 14.23358604 / 3, 1e-13);

    // Greenwich sidereal angle at the epoch, 5 June 2003 10:01:56 UT: 43.910 degrees.
    const double gha = std::fmod(c.EpochGhaAries, 2 * pi) / degree;
    // fmod reduces the epoch angle to one turn before it is turned into degrees.
    EXPECT_NEAR(gha, 43.910, 0.05);
}

TEST(SetUpSatellite, RefreshesTheStationGeometry)
{
    ModelFixture f(kJune2003);
    f.Load({kNoaa17});
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const double degree = f.Model.constants().Pi / 180.0;
    // With the default station at 52.4 N, 2 W, UpZ is the sine of the latitude, EastX minus the
    // sine of the longitude, and the observer's Y velocity is positive from the Earth's turning.
    EXPECT_NEAR(f.Model.station().UpZ, std::sin(52.4 * degree), 1e-12);
    EXPECT_NEAR(f.Model.station().EastX, -std::sin(-2.0 * degree), 1e-12);
    EXPECT_GT(f.Model.station().ObserverVelY, 0.0);
}

TEST(SetUpSatellite, EachSelectionDescribesOnlyItsOwnSlot)
{
    ModelFixture f;
    f.Load(ReadElementFile("elements-2025-12.txt"));
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    // A copy is taken, because the next SetUpSatellite overwrites the current satellite in place.
    const CurrentSatellite first = f.Model.currentSatellite();
    ASSERT_TRUE(f.Model.SetUpSatellite(6));
    EXPECT_EQ(f.Model.currentSatellite().SatName, "ISS (ZARYA)");
    EXPECT_NE(f.Model.currentSatellite().SemiMajorAxis, first.SemiMajorAxis);
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const CurrentSatellite& again = f.Model.currentSatellite();
    EXPECT_EQ(again.SatName, first.SatName);
    EXPECT_EQ(again.SemiMajorAxis, first.SemiMajorAxis);
    EXPECT_EQ(again.NodeRate, first.NodeRate);
    EXPECT_EQ(again.DragCoefficient, first.DragCoefficient);
    EXPECT_EQ(again.EpochGhaAries, first.EpochGhaAries);
    EXPECT_EQ(again.ScanStepMinutes, first.ScanStepMinutes);
}

// A model whose previous satellite is a geostationary-like set (step 14, another epoch) seen
// from another station, with a broken set in slot 2 and new station settings read since, so
// that every value the failed set-up did not reach is told apart from a new one.
struct FailedSelection {
    // Slot 1 holds an epoch of day 100 of 2003, an inclination of 0.05 degrees and a mean motion
    // of 1.0027, so its step of 14 minutes and its other values differ from anything slot 2 would
    // give.
    explicit FailedSelection(const std::string& brokenLine2)
    {
        f.Model.StoreElementSet(1, "GEO", WithColumns(kNoaa17.Line1, 19, "03100.00000000"),
                                WithColumns(WithColumns(kNoaa17.Line2, 9, "  0.0500"), 53, " 1.00270000"));
        f.Model.StoreElementSet(2, "BROKEN", kNoaa17.Line1, brokenLine2);
        f.Model.setTable().Count = 2;
        EXPECT_TRUE(f.Model.SetUpSatellite(1));
        previous = f.Model.currentSatellite();
        previousStation = f.Model.station();

        StationValues elsewhere;
        elsewhere.StationLatitude = 10.0;
        elsewhere.StationLongitude = 20.0;
        f.Settings.Set(elsewhere);
        // InitModel takes in the station at 10 N, 20 E; the station geometry itself changes only
        // when a later set-up reaches its station step.
        f.Model.InitModel();
        selected = f.Model.SetUpSatellite(2);
    }

    ModelFixture f{kJune2003};
    CurrentSatellite previous;
    Station previousStation;
    // selected starts true so that a false value proves that SetUpSatellite(2) reported the
    // failure.
    bool selected = true;
};

TEST(SetUpSatelliteFailure, StopsAtTheFirstFailureAndKeepsThePreviousValuesOfTheRest)
{
    struct Case {
        const char* name;
        int column;
        const char* text;
        int stopsAtStep;   // the set-up step that fails
    };
    // A mean motion of 0 fails at the scan step, the overflowing "9E999" makes the inclination
    // infinite and fails at the angle conversion, and an eccentricity above 1 fails at step 10,
    // after the semi-major axis.
    const Case cases[] = {
        {"mean motion 0", 53, " 0.00000000", 2},
        {"infinite inclination", 9, "9E999   ", 4},
        {"eccentricity above 1", 27, "5E1    ", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailedSelection s(WithColumns(kNoaa17.Line2, c.column, c.text));
        const double pi = s.f.Model.constants().Pi;
        const CurrentSatellite& now = s.f.Model.currentSatellite();
        const CurrentSatellite& previous = s.previous;
        EXPECT_FALSE(s.selected);

        // Step 1, the copies, is always new.
        EXPECT_EQ(now.SatName, "BROKEN");
        EXPECT_EQ(now.SatEpochRevolution, 4916);
        EXPECT_EQ(now.SatEpochDay, s.f.Model.setTable()[2].EpochDay);
        EXPECT_EQ(now.SatEccentricity, static_cast<double>(s.f.Model.setTable()[2].Eccentricity));

        // The scan step is 1 only if its own step was passed; otherwise it is still the
        // geostationary set's 14.
        EXPECT_EQ(now.ScanStepMinutes, c.stopsAtStep > 2 ? 1 : 14);

        const Station& station = s.f.Model.station();
        if (c.stopsAtStep > 3) {
            EXPECT_NEAR(station.UpZ, std::sin(10.0 * pi / 180), 1e-12);
        } else {
            EXPECT_EQ(station.UpZ, s.previousStation.UpZ);
            EXPECT_EQ(station.ObserverX, s.previousStation.ObserverX);
        }
        // The observer's velocity is step 6.
        if (c.stopsAtStep > 6) {
            // Once step 6 has run, the observer's Y velocity is ObserverX times the Earth's
            // rotation per second.
            EXPECT_NEAR(station.ObserverVelY, station.ObserverX * s.f.Model.constants().EarthRotationPerSecond, 1e-12);
        } else {
            EXPECT_EQ(station.ObserverVelY, s.previousStation.ObserverVelY);
        }

        if (c.stopsAtStep > 4) {
            EXPECT_NEAR(now.SatInclination, 98.7412 * pi / 180, 1e-6);
            EXPECT_NEAR(now.SatMeanAnomaly, 308.3759 * pi / 180, 1e-6);
        } else if (c.stopsAtStep < 4) {
            // Still the degrees copied from the set.
            EXPECT_EQ(now.SatInclination, static_cast<double>(98.7412f));
            EXPECT_EQ(now.SatMeanAnomaly, static_cast<double>(308.3759f));
        } else {
            // The node is converted before the inclination fails; the angles after it are not.
            EXPECT_NEAR(now.SatRightAscension, 226.9776 * pi / 180, 1e-6);
            EXPECT_TRUE(std::isinf(now.SatInclination));
            EXPECT_EQ(now.SatArgumentOfPerigee, static_cast<double>(51.8552f));
            EXPECT_EQ(now.SatMeanAnomaly, static_cast<double>(308.3759f));
        }

        if (c.stopsAtStep > 5) {
            EXPECT_NEAR(now.SatMeanMotion, 14.23358604 * 2 * pi, 1e-9);
        } else {
            // Before step 5 the mean motion is the set's value, still in revolutions per day.
            EXPECT_EQ(now.SatMeanMotion, s.f.Model.setTable()[2].MeanMotion);   // still revolutions per day
        }

        EXPECT_EQ(now.EpochDayNumber, c.stopsAtStep > 7 ? DayNumber(2003, 1, 0) + 156 : previous.EpochDayNumber);

        if (c.stopsAtStep > 9) {
            // A semi-major axis of about 7192.15 km follows from the NOAA 17 mean motion of
            // 14.23358604 revolutions a day.
            EXPECT_NEAR(now.SemiMajorAxis, 7192.15, 0.01);
        } else {
            EXPECT_EQ(now.MeanMotionPerSecond, previous.MeanMotionPerSecond);
            EXPECT_EQ(now.SemiMajorAxis, previous.SemiMajorAxis);
        }

        // Every case stops before the semi-minor axis: the later values are the previous satellite's.
        EXPECT_EQ(now.SemiMinorAxis, previous.SemiMinorAxis);
        EXPECT_EQ(now.SinInclination, previous.SinInclination);
        EXPECT_EQ(now.CosInclination, previous.CosInclination);
        EXPECT_EQ(now.PrecessionRate, previous.PrecessionRate);
        EXPECT_EQ(now.NodeRate, previous.NodeRate);
        EXPECT_EQ(now.PerigeeRate, previous.PerigeeRate);
        EXPECT_EQ(now.DragCoefficient, previous.DragCoefficient);
        EXPECT_EQ(now.EpochGhaAries, previous.EpochGhaAries);
    }
}

}  // namespace
}  // namespace orbit::test

// A whole text read as a number with a point, whatever the locale: the daemons' replies, the
// station-control file and the OMM fields go through it.
TEST(PlainNumbers, WholeTextsOnly)
{
    // Unlike LeadingNumber, ReadPlainNumber accepts only text that is one number from its first to
    // its last character: a blank at either end, a comma, inf, nan, hexadecimal, an overflowing
    // exponent or a second point give an empty optional.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"-12.5", -12.5}, {"+3", 3.0},       {"1e-5", 1e-5},         {"0.0011153", 0.0011153},
        {"", {}},         {"+", {}},         {"+-5", {}},            {" 5", {}},
        {"5 ", {}},       {"1,5", {}},       {"inf", {}},            {"nan", {}},
        {"1e999", {}},    {"0x10", {}},      {"12.5.1", {}},
    };
    // The quoted text is streamed into the failure message so that a failing case names its input.
    for (const auto& c : cases) EXPECT_EQ(orbit::ReadPlainNumber(c.text), c.value) << '"' << c.text << '"';
}
