// Model constants, angle helpers, the day count, the instant set from a date, and the text
// helpers of the lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "listings/list_text.h"
#include "orbit/calendar.h"
#include "orbit/model_constants.h"
#include "orbit/numeric.h"
#include "orbit/orbital_model.h"
#include "orbit/test_support.h"

namespace orbit {
namespace {

using test::ModelFixture;
using test::StationInZone;

// Upper bound for every ArcTan2 result, and used to build the expected angles.
constexpr double kTwoPi = 2.0 * kPi;

// Days since 1 January 1970 in the proleptic Gregorian calendar, as an independent reference.
long CivilDays(long y, long m, long d)
{
    // January and February count as months 13 and 14 of the year before, so the leap day falls
    // last and the day-of-year formula needs no leap test.
    y -= m <= 2 ? 1 : 0;
    // Splits the years into eras of 400; subtracting 399 first makes the division round down for
    // negative years.
    const long era = (y >= 0 ? y : y - 399) / 400;
    // The year within its era, always 0 to 399.
    const long yoe = y - era * 400;
    // The day counted from 1 March: month 3 gives (0 + 2) / 5 = 0, month 4 gives (153 + 2) / 5 =
    // 31, and January (10) gives 1532 / 5 = 306.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // 365 days a year, plus one every 4 years, less one every 100, all within the era.
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 146097 days; 719468 is subtracted so that 1 January 1970 gives 0.
    return era * 146097 + doe - 719468;
}

// ---------------------------------------------------------------------------------------------
// Model constants

TEST(ModelConstantsTest, InitModelAssignsTheEarthAndTimeConstants)
{
    ModelFixture f;
    const ModelConstants& k = f.Model.constants();
    EXPECT_DOUBLE_EQ(k.Pi, 4.0 * std::atan(1.0));
    EXPECT_DOUBLE_EQ(k.MeanYear, 365.25);
    EXPECT_DOUBLE_EQ(k.TropicalYear, 365.242197);
    EXPECT_DOUBLE_EQ(k.EarthOrbitRate, 2.0 * k.Pi / 365.242197);
    // The value is computed, not written as a literal, so it is checked to a tolerance.
    EXPECT_NEAR(k.EarthRotationRate, 6.3003881, 5e-8);
    // 86400 seconds a day turn the daily rate into a rate per second.
    EXPECT_DOUBLE_EQ(k.EarthRotationPerSecond, k.EarthRotationRate / 86400.0);
    EXPECT_DOUBLE_EQ(k.EarthRadius, 6378.14);
    EXPECT_NEAR(k.Flattening, 0.0033528, 5e-8);
    // The flattening is checked both as a rounded figure and as the exact reciprocal.
    EXPECT_DOUBLE_EQ(k.Flattening, 1.0 / 298.257);
    // The constant is a float; 398600 is exact at single precision, so exact equality is a valid
    // check.
    EXPECT_EQ(k.GravityConstant, 398600.0f);
    EXPECT_DOUBLE_EQ(k.J2, 0.00108263);
    EXPECT_EQ(k.ReferenceYear, 1990);
    EXPECT_DOUBLE_EQ(k.ReferenceGhaAries, 99.4033);
}

TEST(ModelConstantsTest, InitModelReadsTheStationAgainAndKeepsTheConstants)
{
    ModelFixture f;
    const ModelConstants before = f.Model.constants();
    // Station angles are stored in radians and the height in kilometres; the settings give 80 for
    // the 0.080 seen here, so 1500 below becomes 1.5.
    EXPECT_NEAR(f.Model.station().StationLatitude, 52.4 * kPi / 180.0, 1e-12);
    EXPECT_NEAR(f.Model.station().StationLongitude, -2.0 * kPi / 180.0, 1e-12);
    EXPECT_NEAR(f.Model.station().StationHeight, 0.080, 1e-12);

    // The three arguments are checked at 273 to 275 as zone index, daylight saving and local time
    // mode.
    StationValues moved = StationInZone(6, 1, 1);
    moved.StationLatitude = -33.9;
    moved.StationLongitude = 151.2;
    moved.StationHeight = 1500;
    f.Settings.Set(moved);
    // Slot 7 and 1234 are set first so the checks show that InitModel resets the selection to slot
    // 1 and the last orbit to -99999.
    f.Model.Select(7);
    f.Model.dayPassTable().LastOrbitShown = 1234;
    f.Model.InitModel();

    EXPECT_NEAR(f.Model.station().StationLatitude, -33.9 * kPi / 180.0, 1e-12);
    EXPECT_NEAR(f.Model.station().StationLongitude, 151.2 * kPi / 180.0, 1e-12);
    EXPECT_NEAR(f.Model.station().StationHeight, 1.5, 1e-12);
    EXPECT_EQ(f.Model.zoneSettings().ZoneIndex, 6);
    EXPECT_EQ(f.Model.zoneSettings().DaylightSaving, 1);
    EXPECT_EQ(f.Model.zoneSettings().LocalTimeMode, 1);
    EXPECT_EQ(f.Model.SelectedSlot(), 1);
    EXPECT_EQ(f.Model.dayPassTable().LastOrbitShown, -99999);

    const ModelConstants& after = f.Model.constants();
    // The constants must come out bit-identical after a second InitModel, so exact equality is
    // used.
    EXPECT_EQ(after.Pi, before.Pi);
    EXPECT_EQ(after.EarthRotationRate, before.EarthRotationRate);
    EXPECT_EQ(after.EarthRotationPerSecond, before.EarthRotationPerSecond);
    EXPECT_EQ(after.Flattening, before.Flattening);
    EXPECT_EQ(after.ReferenceGhaAries, before.ReferenceGhaAries);
}

// ---------------------------------------------------------------------------------------------
// Angle helpers

TEST(AngleHelpersTest, ArcTan2MapsEveryDirectionIntoOneTurnFromNorth)
{
    // ArcTan2 takes the east component first and the north second. Its result always lies in [0,
    // 2π), measured clockwise from north, and the origin gives 0.
    struct Case {
        const char* name;
        double y, x, expected;
    };
    const Case cases[] = {
        {"origin", 0, 0, 0},
        {"north", 0, 1, 0},
        {"east", 1, 0, kPi / 2},
        {"west", -1, 0, 3 * kPi / 2},
        {"south", 0, -1, kPi},
        {"north-west", -1, 1, 7 * kPi / 4},
        {"north-east", 1, 1, kPi / 4},
        {"south-east", 1, -1, 3 * kPi / 4},
        {"south-west", -1, -1, 5 * kPi / 4},
        {"steep east of south", 3, -0.001, kPi - std::atan(3 / 0.001)},
        {"large components", -4e7, 3e7, kTwoPi + std::atan(-4.0 / 3.0)},
        // A hair west of north would round to a full turn, which is north again.
        {"a hair west of north", -1e-17, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double t = ArcTan2(c.y, c.x);
        EXPECT_NEAR(t, c.expected, 1e-12);
        EXPECT_GE(t, 0.0);
        EXPECT_LT(t, kTwoPi);
    }
}

TEST(AngleHelpersTest, ArcSinAndArcCosMatchTheLibraryInsideTheInterval)
{
    // About 154 points in steps of 0.013, all strictly inside (-1, 1), where the helpers must
    // agree with the library.
    for (double x = -0.999999; x < 1.0; x += 0.013) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(ArcSin(x), std::asin(x), 1e-12);
        EXPECT_NEAR(ArcCos(x), std::acos(x), 1e-12);
    }
    EXPECT_NEAR(ArcSin(0.5), kPi / 6, 1e-15);
    EXPECT_NEAR(ArcCos(0.5), kPi / 3, 1e-15);
    EXPECT_NEAR(ArcCos(-0.5), 2 * kPi / 3, 1e-15);
    EXPECT_EQ(ArcSin(0.0), 0.0);
    EXPECT_NEAR(ArcCos(0.0), kPi / 2, 1e-15);
}

TEST(AngleHelpersTest, ArcSinAndArcCosTakeTheLimitsAtAndJustBeyondOne)
{
    // A satellite exactly at the zenith gives a sine that rounding can push past 1.
    const double justAbove = std::nextafter(1.0, 2.0);
    // The nearest double below -1, the mirror image of justAbove.
    const double justBelow = std::nextafter(-1.0, -2.0);
    struct Case {
        const char* name;
        double x, arcSin, arcCos;
    };
    const Case cases[] = {
        {"exactly +1", 1.0, kPi / 2, 0.0},
        {"exactly -1", -1.0, -kPi / 2, kPi},
        {"one rounding step above +1", justAbove, kPi / 2, 0.0},
        {"one rounding step below -1", justBelow, -kPi / 2, kPi},
        {"1 + 1e-12", 1.0 + 1e-12, kPi / 2, 0.0},
        {"-1 - 1e-12", -1.0 - 1e-12, -kPi / 2, kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double s = ArcSin(c.x);
        const double a = ArcCos(c.x);
        // Stops at the first NaN, so the tolerance checks never run on it; beyond ±1 the helpers
        // must give the end values, not NaN.
        ASSERT_FALSE(std::isnan(s));
        ASSERT_FALSE(std::isnan(a));
        EXPECT_NEAR(s, c.arcSin, 1e-12);
        EXPECT_NEAR(a, c.arcCos, 1e-12);
    }
}

// Rounds down, not toward zero, so -0.001 rad gives -1 and -359.5° gives -360. Results are clamped
// to the 16-bit range, and NaN gives 0.
TEST(AngleHelpersTest, WholeDegreesRoundsDownAndStaysDefined)
{
    struct Case {
        const char* name;
        double radians;
        int expected;
    };
    const Case cases[] = {
        {"zero", 0.0, 0},
        {"-0.001 rad", -0.001, -1},
        {"-0.2 deg", -0.2 * kPi / 180, -1},
        {"89.9 deg", 89.9 * kPi / 180, 89},
        {"Pi/2", kPi / 2, 90},
        {"Pi", kPi, 180},
        {"-Pi/2", -kPi / 2, -90},
        {"just below 2 Pi", kTwoPi - 1e-9, 359},
        {"just below 1 deg", 0.9999 * kPi / 180, 0},
        {"-359.5 deg", -359.5 * kPi / 180, -360},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
        {"far above 16 bits", 1e6, 32767},
        {"far below 16 bits", -1e6, -32768},
        {"+infinity", std::numeric_limits<double>::infinity(), 32767},
        {"-infinity", -std::numeric_limits<double>::infinity(), -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WholeDegrees(c.radians), c.expected);
    }
}

TEST(AngleHelpersTest, ToRadiansAndRoundNearest)
{
    EXPECT_DOUBLE_EQ(ToRadians(180), kPi);
    EXPECT_DOUBLE_EQ(ToRadians(-90), -kPi / 2);
    EXPECT_DOUBLE_EQ(ToRadians(99.4033), 99.4033 * kPi / 180);
    // 45.5° gives 45, because WholeDegrees rounds down.
    EXPECT_EQ(WholeDegrees(ToRadians(45.5)), 45);

    struct Case {
        const char* name;
        double x, expected;
    };
    // Halves round up: 2.5 gives 3, -2.5 gives -2 and -0.5 gives 0, while -2.6 still gives -3.
    const Case cases[] = {
        {"2.5 up", 2.5, 3},     {"-2.5 up", -2.5, -2},  {"-2.6", -2.6, -3}, {"2.4", 2.4, 2},
        {"0.5 up", 0.5, 1},     {"-0.5 up", -0.5, 0},   {"-0.4", -0.4, 0},  {"large", 86399.5, 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoundNearest(c.x), c.expected);
    }
}

TEST(NumericTest, ConversionsToWholeNumbersSaturateAndMapNaNToZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SaturatingInt16(nan), 0);
    // Unlike WholeDegrees, these round toward zero: -12.9 gives -12.
    EXPECT_EQ(SaturatingInt16(12.9), 12);
    EXPECT_EQ(SaturatingInt16(-12.9), -12);
    EXPECT_EQ(SaturatingInt16(40000.0), 32767);
    EXPECT_EQ(SaturatingInt16(-inf), -32768);
    EXPECT_EQ(SaturatingInt32(nan), 0);
    EXPECT_EQ(SaturatingInt32(730135.7), 730135);
    EXPECT_EQ(SaturatingInt32(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SaturatingInt32(-inf), std::numeric_limits<std::int32_t>::min());

    EXPECT_TRUE(FitsInt16(-32768.0));
    // 32767.9 still fits because it truncates to 32767, so the accepted range is [-32768, 32768).
    EXPECT_TRUE(FitsInt16(32767.9));
    EXPECT_FALSE(FitsInt16(32768.0));
    EXPECT_FALSE(FitsInt16(nan));

    EXPECT_EQ(ToSingle(0.5), 0.5f);
    // Doubles beyond float's range become infinity rather than the largest float.
    EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::infinity());
}

// ---------------------------------------------------------------------------------------------
// Day count

TEST(DayNumberTest, GoldenDates)
{
    // The cases pin the day step around the 2000 leap day and the 1999/2000 year end; 1 January
    // 1978 is 722100, and 12 years with 3 leap days put day 0 of 1990 at 722100 + 4383 - 1 =
    // 726482.
    struct Case {
        const char* name;
        int y, m, d;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"1 Jan 1978", 1978, 1, 1, 722100},
        {"day 0 of Jan 1990", 1990, 1, 0, 726482},
        {"29 Feb 2000", 2000, 2, 29, 730194},
        {"1 Mar 2000", 2000, 3, 1, 730195},
        {"31 Dec 1999", 1999, 12, 31, 730134},
        {"1 Jan 2000", 2000, 1, 1, 730135},
        {"29 Feb 2024", 2024, 2, 29, 738960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DayNumber(c.y, c.m, c.d), c.expected);
    }
}

TEST(DayNumberTest, DayZeroAndOverflowingDaysAndMonthsRollOver)
{
    struct Case {
        const char* name;
        int y, m, d;      // as given
        int cy, cm, cd;   // the calendar date meant
    };
    // DayNumber accepts day 0, days past the month's end, and months 0 and 13, carrying them into
    // the real date; DateOfDayNumber gives that real date back.
    const Case cases[] = {
        {"32 Jan", 2003, 1, 32, 2003, 2, 1},
        {"0 Jan", 1990, 1, 0, 1989, 12, 31},
        {"0 Mar of a leap year", 2004, 3, 0, 2004, 2, 29},
        {"0 Mar of a common year", 2003, 3, 0, 2003, 2, 28},
        {"29 Feb of a common year", 2003, 2, 29, 2003, 3, 1},
        {"31 Apr", 2003, 4, 31, 2003, 5, 1},
        {"32 Dec", 2003, 12, 32, 2004, 1, 1},
        {"month 13", 2003, 13, 1, 2004, 1, 1},
        {"month 0", 2003, 0, 1, 2002, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DayNumber(c.y, c.m, c.d), DayNumber(c.cy, c.cm, c.cd));
        const CalendarDate back = DateOfDayNumber(DayNumber(c.y, c.m, c.d));
        EXPECT_EQ(back.Year, c.cy);
        EXPECT_EQ(back.Month, c.cm);
        EXPECT_EQ(back.Day, c.cd);
    }
}

TEST(DayNumberTest, AgreesWithTheCalendarFromMarch1900ToFebruary2100)
{
    // Every date of the range: the count steps by one a day, the date comes back unchanged, and
    // the weekday is the calendar's (1 January 1978 was a Sunday).
    const long base = CivilDays(1978, 1, 1);
    int failures = 0;
    // Reporting stops after ten failures so a broken count does not flood the output; the break at
    // 511 only leaves the day loop, so the outer loops test the count too.
    for (int y = 1900; y <= 2100 && failures < 10; ++y) {
        for (int m = 1; m <= 12 && failures < 10; ++m) {
            // The range stops short of 29 February 1900 and 2100, which DayNumber counts (see the
            // next test) but the Gregorian calendar does not; 2000, the only century year left in
            // the range, is leap in both.
            if ((y == 1900 && m < 3) || (y == 2100 && m > 2)) continue;
            const int days = m == 2 ? (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0) ? 29 : 28)
                                    : (m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31);
            for (int d = 1; d <= days; ++d) {
                const long civil = CivilDays(y, m, d);
                const std::int32_t n = DayNumber(y, m, d);
                const CalendarDate back = DateOfDayNumber(n);
                // Adding 7 before the second modulo keeps the weekday non-negative before 1978,
                // where % gives a negative remainder: 31 December 1977 gives -1, then 6, a
                // Saturday.
                const int weekday = static_cast<int>(((civil - base) % 7 + 7) % 7);
                if (n != 722100 + (civil - base) || back.Year != y || back.Month != m || back.Day != d ||
                    back.Weekday != weekday) {
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": day count " << n << ", back "
                                  << back.Year << "-" << back.Month << "-" << back.Day << " weekday "
                                  << back.Weekday << " (calendar " << weekday << ")";
                    if (++failures >= 10) break;
                }
            }
        }
    }
}

TEST(DayNumberTest, FourYearRuleCounts29FebruaryOf1900And2100)
{
    // The four-year rule makes 29 February a real day in both years, one after 28 February and one
    // before 1 March, and it comes back as itself.
    for (const int year : {1900, 2100}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(DayNumber(year, 2, 29), DayNumber(year, 2, 28) + 1);
        EXPECT_EQ(DayNumber(year, 3, 1), DayNumber(year, 2, 29) + 1);
        const CalendarDate back = DateOfDayNumber(DayNumber(year, 2, 29));
        EXPECT_EQ(back.Year, year);
        EXPECT_EQ(back.Month, 2);
        EXPECT_EQ(back.Day, 29);
    }
}

TEST(SetClockDateTest, GivesTheDateTextAndSetsTheClockDate)
{
    struct Case {
        const char* name;
        std::int32_t dayNumber;
        const char* text;
        int y, m, d;
    };
    const Case cases[] = {
        {"day 722100", 722100, "Sun, Jan 1 1978", 1978, 1, 1},
        {"1 Jan 2000", 730135, "Sat, Jan 1 2000", 2000, 1, 1},
        {"29 Feb 2024", 738960, "Thu, Feb 29 2024", 2024, 2, 29},
        {"5 Jun 2003", DayNumber(2003, 6, 5), "Thu, Jun 5 2003", 2003, 6, 5},
        {"32 Jan 2003", DayNumber(2003, 1, 32), "Sat, Feb 1 2003", 2003, 2, 1},
        {"31 Dec 2003", DayNumber(2003, 12, 31), "Wed, Dec 31 2003", 2003, 12, 31},
        {"28 Dec 2025", DayNumber(2025, 12, 28), "Sun, Dec 28 2025", 2025, 12, 28},
    };
    ModelFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 17:42 is set before each call, so the checks at 559 and 560 show that SetClockDate
        // changes only the date.
        f.Model.clockState().ClockHour = 17;
        f.Model.clockState().ClockMinute = 42;
        f.Model.SetClockDate(c.dayNumber);
        // The text has a weekday, the month name, an unpadded day and the year.
        EXPECT_EQ(listings::CalendarDateText(DateOfDayNumber(c.dayNumber)), c.text);
        const ClockState& clock = f.Model.clockState();
        EXPECT_EQ(clock.ClockYear, c.y);
        EXPECT_EQ(clock.ClockMonth, c.m);
        EXPECT_EQ(clock.ClockDay, c.d);
        EXPECT_EQ(clock.ClockHour, 17);
        EXPECT_EQ(clock.ClockMinute, 42);
    }
}

// ---------------------------------------------------------------------------------------------
// Instant from a date, and the epoch of a set

TEST(SetInstantFromDateTest, LocalHourBecomesUtHourOnTheLocalDate)
{
    struct Case {
        const char* name;
        int zoneIndex, daylightSaving;
        LocalDateTime local;
        int century, year, month, day, hour, minute;
    };
    // The hour is local minus (zone - 11) minus daylight saving, with no carry into the date: zone
    // 23 with saving at 05:00 gives 5 - 12 - 1 = -8 on the same local date, and zone 0 at 23:00
    // gives 34. The minute is kept, the seconds are dropped, and Century is the year / 100.
    const Case cases[] = {
        {"UT zone", 11, 0, {2003, 6, 5, 14, 37, 12}, 20, 2003, 6, 5, 14, 37},
        {"zone 12 at 00:30", 12, 0, {2003, 6, 5, 0, 30, 0}, 20, 2003, 6, 5, -1, 30},
        {"zone 1 at 22:00", 1, 0, {2003, 6, 5, 22, 0, 0}, 20, 2003, 6, 5, 32, 0},
        {"zone 11 with daylight saving", 11, 1, {2003, 6, 5, 0, 10, 0}, 20, 2003, 6, 5, -1, 10},
        {"zone 23 with daylight saving", 23, 1, {2025, 12, 31, 5, 59, 0}, 20, 2025, 12, 31, -8, 59},
        {"zone 0 late evening", 0, 0, {1999, 12, 31, 23, 59, 0}, 19, 1999, 12, 31, 34, 59},
        {"year 2100", 11, 0, {2100, 2, 28, 0, 0, 0}, 21, 2100, 2, 28, 0, 0},
    };
    ModelFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Model.zoneSettings().ZoneIndex = static_cast<std::int16_t>(c.zoneIndex);
        f.Model.zoneSettings().DaylightSaving = static_cast<std::int16_t>(c.daylightSaving);
        // Set before each call to show that SetInstantFromDate leaves the fraction alone.
        f.Model.computeInstant().InstantFraction = 0.3f;
        f.Model.SetInstantFromDate(c.local);
        const ComputeInstant& in = f.Model.computeInstant();
        EXPECT_EQ(in.Century, c.century);
        EXPECT_EQ(in.InstantYear, c.year);
        EXPECT_EQ(in.InstantMonth, c.month);
        EXPECT_EQ(in.InstantDay, c.day);
        EXPECT_EQ(in.InstantHour, c.hour);
        EXPECT_EQ(in.InstantMinute, c.minute);
        EXPECT_EQ(in.InstantDayNumber, DayNumber(c.year, c.month, c.day));
        EXPECT_EQ(in.InstantFraction, 0.3f);
    }
}

TEST(SetInstantFromDateTest, ZoneComesFromTheStationSettings)
{
    // Local 00:30 on 5 June in zone 12 without daylight saving, read through InitModel.
    ModelFixture f({2003, 6, 5, 0, 30, 0}, StationInZone(12, 0));
    f.Model.SetInstantFromDate({2003, 6, 5, 0, 30, 0});
    EXPECT_EQ(f.Model.computeInstant().InstantHour, -1);
    EXPECT_EQ(f.Model.computeInstant().InstantDay, 5);
    EXPECT_EQ(f.Model.computeInstant().InstantDayNumber, DayNumber(2003, 6, 5));
}

TEST(EpochConversionTest, SetUpConvertsTheEpochToTheDayCountAndTheSiderealAngle)
{
    ModelFixture f({2003, 6, 5, 12, 0, 0});
    f.Load({test::kNoaa17});   // epoch 03156.41801487
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const CurrentSatellite& sat = f.Model.currentSatellite();
    // The epoch year 03 and day 156 give 5 June 2003, since January to May hold 151 days.
    EXPECT_EQ(sat.EpochDayNumber, static_cast<double>(DayNumber(2003, 6, 5)));
    EXPECT_NEAR(sat.EpochFraction, 0.41801487, 1e-9);

    // The Greenwich hour angle of Aries at the epoch agrees with the sidereal time of the
    // standard formula (degrees at Julian date jd) to a few thousandths of a degree.
    const double jd = 2451544.5 + (sat.EpochDayNumber - DayNumber(2000, 1, 1)) + sat.EpochFraction;
    const double gmst = std::fmod(280.46061837 + 360.98564736629 * (jd - 2451545.0), 360.0);
    // The angle is in radians and not reduced to one turn, so it is converted and then reduced
    // here.
    const double gha = std::fmod(sat.EpochGhaAries * 180.0 / kPi, 360.0);
    EXPECT_NEAR(gha, gmst, 0.02);
    // Not reduced to one turn: thirteen years of rotation from the reference.
    EXPECT_GT(sat.EpochGhaAries, 30000.0);
}

// ---------------------------------------------------------------------------------------------
// Text helpers

TEST(TextHelpersTest, MonthName)
{
    const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(listings::MonthName(m), names[m - 1]);
    }
    // Month numbers outside 1 to 12 give an empty text.
    EXPECT_EQ(listings::MonthName(0), "");
    EXPECT_EQ(listings::MonthName(13), "");
    EXPECT_EQ(listings::MonthName(-1), "");
}

TEST(TextHelpersTest, ZeroPadRightAlignBlankSignedTwoDigits)
{
    struct Case {
        const char* name;
        std::string actual, expected;
    };
    const Case cases[] = {
        {"ZeroPad(5, 2)", listings::ZeroPad(5, 2), "05"},
        {"ZeroPad(12, 2)", listings::ZeroPad(12, 2), "12"},
        {"ZeroPad(7, 3)", listings::ZeroPad(7, 3), "007"},
        {"ZeroPad(0, 2)", listings::ZeroPad(0, 2), "00"},
        {"ZeroPad(59, 1)", listings::ZeroPad(59, 1), "59"},
        {"RightAlign(42, 5)", listings::RightAlign(42, 5), "   42"},
        {"RightAlign(-7, 3)", listings::RightAlign(-7, 3), " -7"},
        {"RightAlign(0, 1)", listings::RightAlign(0, 1), "0"},
        {"RightAlign(42, 2)", listings::RightAlign(42, 2), "42"},
        {"RightAlign(123456, 4)", listings::RightAlign(123456, 4), "3456"},
        {"RightAlign(-123, 3)", listings::RightAlign(-123, 3), "123"},
        {"RightAlign(812345678, 10)", listings::RightAlign(812345678L, 10), " 812345678"},
        {"BlankSigned(812)", listings::BlankSigned(812), " 812"},
        {"BlankSigned(0)", listings::BlankSigned(0), " 0"},
        {"BlankSigned(-3)", listings::BlankSigned(-3), "-3"},
        {"TwoDigits(5)", listings::TwoDigits(5), "05"},
        {"TwoDigits(0)", listings::TwoDigits(0), "00"},
        {"TwoDigits(23)", listings::TwoDigits(23), "23"},
        {"TwoDigits(123)", listings::TwoDigits(123), "123"},
        {"TwoDigits(-5)", listings::TwoDigits(-5), "-05"},
        {"TwoDigits(-12)", listings::TwoDigits(-12), "-12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(TextHelpersTest, KeepAlphanumerics)
{
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"satellite name", "NOAA-17 (B)", "NOAA17B"},
        {"blanks and parentheses", "ISS (ZARYA)", "ISSZARYA"},
        {"neighbours of the ranges", "@A[Z`a{z/0:9", "AZaz09"},
        {"nothing to keep", "-- . --", ""},
        {"already clean", "Meteor2", "Meteor2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listings::KeepAlphanumerics(c.text), c.expected);
    }
}

}  // namespace
}  // namespace orbit
