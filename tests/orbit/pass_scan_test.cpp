// Day scans: the pass table, the day's ephemeris lines and the next-pass scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "listings/list_text.h"
#include "listings/pass_texts.h"
#include "orbit/calendar.h"
#include "orbit/test_support.h"

namespace orbit::test {
namespace {

// The texts the lists make of a table's numbers.
std::string Aos(const DayPassTable& t, std::size_t pass)
{
    return listings::AosText(t, static_cast<int>(pass));
}
std::string Los(const DayPassTable& t, std::size_t pass)
{
    return listings::LosText(t, static_cast<int>(pass));
}
std::string Direction(const DayPassTable& t, std::size_t pass)
{
    return listings::DirectionLetter(t, static_cast<int>(pass));
}
std::string Line(const DayPassTable& t, std::size_t line)
{
    return listings::EphemerisLineText(t, static_cast<int>(line));
}

// ---- Ephemeris line layout ----

// A model whose state is the first line of orbit 4917 at 14:05 UT: phase 123, range 1234 km,
// elevation 45, azimuth 123, range rate -5.3 km/s, altitude 812 km, latitude 52, 2 degrees east.
struct EphemerisLineFixture : ModelFixture {
    EphemerisLineFixture()
    {
        SatelliteState& s = Model.satelliteState();
        s.OrbitNumber = 4917;
        s.MeanAnomalyNow = 123.5 * Model.constants().Pi / 128;
        s.Range = 1234.3;
        s.Elevation = 45;
        s.Azimuth = 123;
        s.RangeRate = -5.27;
        s.Radius = Model.constants().EarthRadius + 812.2;
        s.SubLatitude = 52;
        s.SubLongitude = 2;
        Model.computeInstant().InstantMinute = 5;
    }
    std::string Line(int line) const { return listings::EphemerisLineText(Model.dayPassTable(), line); }
};

TEST(EphemerisLine, FirstAndNextLineOfAnOrbit)
{
    EphemerisLineFixture f;
    ASSERT_EQ(f.Model.dayPassTable().LastOrbitShown, -99999);
    f.Model.RecordEphemerisStep(1, 14);
    EXPECT_EQ(f.Line(1), "  4917  14:05    123    1234  45  123  -5.3   812    52   358");
    EXPECT_EQ(f.Line(1).size(), 61u);
    EXPECT_EQ(f.Model.dayPassTable().LastOrbitShown, 4917);

    SatelliteState& s = f.Model.satelliteState();
    f.Model.computeInstant().InstantMinute = 6;
    s.Elevation = 7;
    s.Azimuth = 98;
    s.RangeRate = 3.96;
    s.SubLatitude = -3;
    s.SubLongitude = 358;
    f.Model.RecordEphemerisStep(2, 14);
    EXPECT_EQ(f.Line(2), "        14:06    123    1234   7   98   4.0   812    -3     2");
    EXPECT_EQ(f.Line(1), "  4917  14:05    123    1234  45  123  -5.3   812    52   358");

    // A new orbit shows its number again.
    s.OrbitNumber = 4918;
    f.Model.RecordEphemerisStep(3, 14);
    EXPECT_EQ(f.Line(3).substr(0, 8), "  4918  ");
    EXPECT_EQ(f.Model.dayPassTable().LastOrbitShown, 4918);
}

TEST(EphemerisLine, FieldFormats)
{
    enum Change { kNone, kRangeRate, kSubLongitude, kAnomaly, kAltitude, kLocalTime, kRange, kSubLatitude, kAllLong };
    struct Case {
        const char* name;
        Change change;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {"range rate rounds up at a half", kRangeRate, 0.05, "  4917  14:05    123    1234  45  123   0.1   812    52   358"},
        {"negative half rounds up too", kRangeRate, -0.25, "  4917  14:05    123    1234  45  123  -0.2   812    52   358"},
        {"a small negative rate shows 0.0", kRangeRate, -0.04, "  4917  14:05    123    1234  45  123   0.0   812    52   358"},
        {"-2.46 km/s shows -2.5", kRangeRate, -2.46, "  4917  14:05    123    1234  45  123  -2.5   812    52   358"},
        {"3.04 km/s shows 3.0", kRangeRate, 3.04, "  4917  14:05    123    1234  45  123   3.0   812    52   358"},
        {"10 east is 350 west", kSubLongitude, 10, "  4917  14:05    123    1234  45  123  -5.3   812    52   350"},
        {"Greenwich is 0 west, never 360", kSubLongitude, 0, "  4917  14:05    123    1234  45  123  -5.3   812    52     0"},
        {"359 east is 1 west", kSubLongitude, 359, "  4917  14:05    123    1234  45  123  -5.3   812    52     1"},
        {"phase 0 at perigee", kAnomaly, 0.0, "  4917  14:05      0    1234  45  123  -5.3   812    52   358"},
        {"phase 255 just before perigee", kAnomaly, 6.28, "  4917  14:05    255    1234  45  123  -5.3   812    52   358"},
        {"altitude below the surface has no blank", kAltitude, -5.2, "  4917  14:05    123    1234  45  123  -5.3  -5    52   358"},
        {"local time one hour ahead", kLocalTime, 12, "  4917  15:05    123    1234  45  123  -5.3   812    52   358"},
        // Nonsense values, as element files can give them.
        {"a range rate beyond 1e14 has all of printf's digits", kRangeRate, -1e20,
         "  4917  14:05    123    1234  45  123  -100000000000000000000.0   812    52   358"},
        {"a range longer than its field keeps its last digits", kRange, 123456789.0,
         "  4917  14:05    12323456789  45  123  -5.3   812    52   358"},
        {"a negative number longer than its field loses its sign", kSubLatitude, -1234567,
         "  4917  14:05    123    1234  45  123  -5.3   812234567   358"},
        {"a range rate keeps 60 characters and the line 127", kAllLong, 0,
         "  4917  14:-32768    123    1234  45  123   100000000000000001590289110975991804683608085639452813897813"
         "   2147483647    52   3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EphemerisLineFixture f;
        SatelliteState& s = f.Model.satelliteState();
        switch (c.change) {
        case kRangeRate: s.RangeRate = c.value; break;
        case kSubLongitude: s.SubLongitude = static_cast<int>(c.value); break;
        case kAnomaly: s.MeanAnomalyNow = c.value; break;
        case kAltitude: s.Radius = f.Model.constants().EarthRadius + c.value; break;
        case kLocalTime:
            f.Model.zoneSettings().ZoneIndex = static_cast<std::int16_t>(c.value);
            f.Model.zoneSettings().LocalTimeMode = 1;
            break;
        case kRange: s.Range = c.value; break;
        case kSubLatitude: s.SubLatitude = static_cast<int>(c.value); break;
        case kAllLong:
            s.RangeRate = 1e100;
            s.Radius = 1e12;
            f.Model.computeInstant().InstantMinute = -32768;
            break;
        case kNone: break;
        }
        f.Model.RecordEphemerisStep(7, 14);
        EXPECT_EQ(f.Line(7), c.expected);
    }
}

// ---- Scans of real sets ----

constexpr int kNoaa19Slot = 3;
constexpr int kNoaa18Slot = 2;

// The December 2025 sets seen from the default station (52.4 N, 2 W), times in UT.
struct December2025 : ModelFixture {
    explicit December2025(const StationValues& station = {}) : ModelFixture({2025, 12, 28, 12, 0, 0}, station)
    {
        Load(ReadElementFile("elements-2025-12.txt"));
    }
    void Day(int slot, int day)
    {
        EXPECT_TRUE(Model.SetUpSatellite(slot));
        Model.SetInstantFromDate({2025, 12, day, 0, 0, 0});
    }
    const DayPassTable& Passes() const { return Model.dayPassTable(); }
};

struct PassRow {
    int pass;
    const char* aos;
    const char* los;
    int maxElevation, crossing;
    const char* direction;
};

void ExpectPass(const DayPassTable& t, const PassRow& p)
{
    SCOPED_TRACE("pass " + std::to_string(p.pass));
    const auto n = static_cast<std::size_t>(p.pass);
    EXPECT_EQ(Aos(t, n), p.aos);
    EXPECT_EQ(Los(t, n), p.los);
    EXPECT_EQ(t.PassMaxElevation[n], p.maxElevation);
    EXPECT_EQ(t.CrossingLongitude[n], p.crossing);
    EXPECT_EQ(Direction(t, n), p.direction);
}

TEST(ScanDay, Noaa19OnTheTwentyEighthOfDecember)
{
    December2025 f;
    f.Day(kNoaa19Slot, 28);
    std::int16_t hour = 0;
    f.Model.ScanDay(hour);
    EXPECT_EQ(hour, 24);
    EXPECT_EQ(f.Model.computeInstant().InstantMinute, 60);
    const DayPassTable& t = f.Passes();
    ASSERT_EQ(t.PassCount, 9);
    EXPECT_EQ(t.EphemerisStepCount, 97);
    EXPECT_EQ(t.VisibleSteps, 97);
    const PassRow passes[] = {
        {1, "08:01", "08:03", 1, 218, "S"},  {2, "09:38", "09:51", 26, 193, "S"}, {3, "11:19", "11:33", 58, 167, "S"},
        {4, "13:00", "13:11", 14, 142, "S"}, {5, "14:42", "14:46", 2, 116, "S"},  {6, "17:56", "18:01", 3, 65, "S"},
        {7, "19:31", "19:43", 18, 40, "N"},  {8, "21:10", "21:24", 80, 14, "N"},  {9, "22:52", "23:05", 19, 348, "N"},
    };
    for (const PassRow& p : passes) ExpectPass(t, p);
    EXPECT_EQ(Line(t, 1), " 87034  08:01    236    3263   1   61  -0.9   839    56   316");
    EXPECT_EQ(Line(t, 97), "        23:05    203    3318   1  333   5.5   845    72    46");
    EXPECT_EQ(t.LastOrbitShown, 87043);
}

// The fields of an ephemeris line that the pass table must agree with.
struct ParsedLine {
    int minuteOfDay;
    std::string time;
    int elevation;
    int latitude;
};

ParsedLine Parse(const std::string& line)
{
    ParsedLine p;
    p.time = line.substr(8, 5);
    p.minuteOfDay = std::stoi(p.time.substr(0, 2)) * 60 + std::stoi(p.time.substr(3, 2));
    p.elevation = std::stoi(line.substr(30, 2));
    p.latitude = std::stoi(line.substr(line.size() - 12, 6));
    return p;
}

TEST(ScanDay, PassTableAgreesWithTheEphemerisLinesForEverySet)
{
    December2025 f;
    const int stationLatitude = 52;
    for (int slot = 1; slot <= f.Model.setTable().Count; ++slot) {
        f.Day(slot, 28);
        SCOPED_TRACE(f.Model.currentSatellite().SatName);
        f.Model.dayPassTable().CarriedElevation = 0;
        std::int16_t hour = 0;
        f.Model.ScanDay(hour);
        const DayPassTable& t = f.Passes();
        ASSERT_LE(t.EphemerisStepCount, 300);
        ASSERT_GT(t.PassCount, 4);

        // Consecutive minutes form one pass; its first step is marked as the start of a pass.
        std::vector<std::vector<ParsedLine>> runs;
        for (int i = 1; i <= t.EphemerisStepCount; ++i) {
            const std::string& line = Line(t, i);
            ASSERT_EQ(line.size(), 61u) << line;
            const ParsedLine p = Parse(line);
            EXPECT_GE(p.elevation, 1);
            const bool starts = runs.empty() || p.minuteOfDay != runs.back().back().minuteOfDay + 1;
            EXPECT_EQ(t.EphemerisSteps[static_cast<std::size_t>(i)].StartsPass, starts) << line;
            if (starts) runs.emplace_back();
            runs.back().push_back(p);
        }
        // A pass under way at 00:00 that rose the day before is that day's (its list tells it
        // whole): the table leaves it out, its steps of this day stay in the ephemeris.
        if (!runs.empty() && runs.front().front().minuteOfDay == 0 && t.AosMinute[1] != 0) runs.erase(runs.begin());
        ASSERT_EQ(static_cast<int>(runs.size()), t.PassCount);
        const int lastStep = 23 * 60 + 59 - 59 % f.Model.currentSatellite().ScanStepMinutes;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            SCOPED_TRACE("pass " + std::to_string(k + 1));
            const std::vector<ParsedLine>& run = runs[k];
            EXPECT_EQ(Aos(t, k + 1), run.front().time);
            const int highest = std::max_element(run.begin(), run.end(), [](const ParsedLine& a, const ParsedLine& b) {
                                    return a.elevation < b.elevation;
                                })->elevation;
            if (run.back().minuteOfDay == lastStep) {
                // Under way at the day's end: it ends on the next day, its highest point maybe there.
                EXPECT_GE(t.LosMinute[k + 1], 1440);
                EXPECT_LT(t.LosMinute[k + 1], 1440 + 60);
                EXPECT_GE(t.PassMaxElevation[k + 1], highest);
            } else {
                EXPECT_EQ(Los(t, k + 1), run.back().time);
                // A pass under way at midnight also counts its steps of the day before.
                if (run.front().minuteOfDay == 0) EXPECT_GE(t.PassMaxElevation[k + 1], highest);
                else EXPECT_EQ(t.PassMaxElevation[k + 1], highest);
            }
            EXPECT_EQ(Direction(t, k + 1), run.front().latitude > stationLatitude ? "S" : "N");
        }
    }
}

TEST(ScanDay, PassStartingAtTheStationsLatitudeIsNorthbound)
{
    December2025 f;
    f.Day(1, 26);   // NOAA 15
    std::int16_t hour = 0;
    f.Model.ScanDay(hour);
    const DayPassTable& t = f.Passes();
    ASSERT_GE(t.PassCount, 5);
    ASSERT_EQ(Aos(t, 5), "15:39");
    std::vector<std::string> lines;
    for (int i = 1; i <= t.EphemerisStepCount; ++i) lines.push_back(listings::EphemerisLineText(t, i));
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.substr(8, 5) == "15:39"; });
    ASSERT_NE(first, lines.end());
    ASSERT_EQ(Parse(*first).latitude, 52);   // the station's latitude in whole degrees
    EXPECT_EQ(Direction(t, 5), "N");
}

TEST(ScanDay, LaterScansKeepWhatTheyDoNotReach)
{
    December2025 f;
    f.Day(kNoaa19Slot, 28);
    std::int16_t hour = 0;
    f.Model.ScanDay(hour);
    const DayPassTable before = f.Passes();

    // The last pass again: its orbit is the one the last line showed, so no number is shown.
    hour = 22;
    f.Model.ScanDay(hour);
    const DayPassTable& t = f.Passes();
    EXPECT_EQ(hour, 24);
    ASSERT_EQ(t.PassCount, 1);
    ASSERT_EQ(t.EphemerisStepCount, 14);
    EXPECT_EQ(Line(t, 1), "        22:52    170    3194   2  211  -5.4   853    28    18");
    EXPECT_EQ(t.VisibleSteps, 97 + 14);
    EXPECT_EQ(Aos(t, 1), "22:52");
    EXPECT_EQ(t.PassMaxElevation[1], 19);
    // Beyond the new counts the entries are those of the full day.
    EXPECT_EQ(Aos(t, 2), Aos(before, 2));
    EXPECT_EQ(Los(t, 9), Los(before, 9));
    EXPECT_EQ(t.PassMaxElevation[3], 58);
    EXPECT_EQ(Line(t, 15), Line(before, 15));
    EXPECT_EQ(Line(t, 97), Line(before, 97));

    // After InitModel the first line shows its orbit again.
    f.Model.InitModel();
    EXPECT_EQ(f.Model.dayPassTable().LastOrbitShown, -99999);
    ASSERT_TRUE(f.Model.SetUpSatellite(kNoaa19Slot));
    hour = 22;
    f.Model.ScanDay(hour);
    EXPECT_EQ(Line(t, 1), " 87043  22:52    170    3194   2  211  -5.4   853    28    18");
}

TEST(ScanDay, LocalTimeShiftsTheDayIntoUniversalTime)
{
    // Zone index 6 is five hours behind UT: the local day runs from 05:00 UT to 04:59 UT of the
    // next date, which the scan reaches as UT hour 28 of the same date.
    StationValues local;
    local.ZoneIndex = 6;
    local.DaylightSaving = 0;
    local.LocalTimeMode = 1;
    December2025 l(local);
    l.Day(kNoaa19Slot, 28);
    std::int16_t hour = 0;
    l.Model.ScanDay(hour);
    EXPECT_EQ(hour, 24);
    EXPECT_EQ(l.Model.computeInstant().InstantFraction, static_cast<float>((28 + 59 / 60.0) / 24));

    December2025 u;
    u.Day(kNoaa19Slot, 28);
    std::int16_t fromFive = 5;
    u.Model.ScanDay(fromFive);

    const DayPassTable& lt = l.Passes();
    const DayPassTable& ut = u.Passes();
    ASSERT_EQ(ut.PassCount, 9);
    ASSERT_GE(lt.PassCount, ut.PassCount);
    const auto fiveHoursEarlier = [](const std::string& text) {
        return listings::TwoDigits(std::stoi(text.substr(0, 2)) - 5) + text.substr(2);
    };
    for (std::size_t n = 1; n <= 9; ++n) {
        SCOPED_TRACE("pass " + std::to_string(n));
        EXPECT_EQ(Aos(lt, n), fiveHoursEarlier(Aos(ut, n)));
        EXPECT_EQ(Los(lt, n), fiveHoursEarlier(Los(ut, n)));
        EXPECT_EQ(lt.PassMaxElevation[n], ut.PassMaxElevation[n]);
        EXPECT_EQ(lt.CrossingLongitude[n], ut.CrossingLongitude[n]);
        EXPECT_EQ(Direction(lt, n), Direction(ut, n));
    }
    EXPECT_EQ(Aos(lt, 1), "03:01");
    EXPECT_EQ(Line(lt, 1).substr(8, 5), "03:01");
}

TEST(ScanDay, SlowSatelliteStepsFourteenMinutes)
{
    December2025 f;
    // Geostationary-like, hanging over longitude 5 east and visible all day at about 29 degrees.
    f.Model.StoreElementSet(1, "GEO", WithColumns(kNoaa17.Line1, 19, "25361.00000000"),
                            "2 99999   0.0500   0.0000 0000000   0.0000 101.0000  1.00270000    10");
    f.Day(1, 28);
    ASSERT_EQ(f.Model.currentSatellite().ScanStepMinutes, 14);
    f.Model.dayPassTable().CarriedElevation = 0;
    std::int16_t hour = 0;
    f.Model.ScanDay(hour);
    const DayPassTable& t = f.Passes();
    EXPECT_EQ(hour, 24);
    ASSERT_EQ(t.PassCount, 1);
    // Up at the first step: the pass starts at the scan's start; its first step is also the
    // last equator crossing, the track starting at or north of the equator.
    ASSERT_EQ(f.Model.satelliteState().SubLongitude, 5);
    ExpectPass(t, {1, "00:00", "23:56", 29, 5, "N"});
    // Minutes 0, 14, 28, 42, 56 of every hour.
    EXPECT_EQ(t.EphemerisStepCount, 24 * 5);
    EXPECT_EQ(Line(t, 5).substr(8, 5), "00:56");
    EXPECT_EQ(Line(t, 6).substr(8, 5), "01:00");
    EXPECT_EQ(f.Model.computeInstant().InstantMinute, 70);
}

// ---- The next-pass scan ----

TEST(ScanFrom, StartsAtTheGivenMinuteOfTheFirstHourOnly)
{
    December2025 f;
    f.Day(kNoaa19Slot, 28);
    // At 09:45 NOAA 19 is up at 26 degrees and going down, north of the equator.
    const SatelliteState start = f.At(DayNumber(2025, 12, 28), (9 + 45 / 60.0) / 24);
    ASSERT_EQ(start.Elevation, 26);
    ASSERT_GE(start.SubLatitude, 0);

    f.Model.dayPassTable().CarriedElevation = 0;
    std::int16_t hour = 9, minute = 45;
    f.Model.ScanFrom(hour, minute);
    EXPECT_EQ(hour, 24);
    const DayPassTable& t = f.Passes();
    ASSERT_EQ(t.PassCount, 8);   // passes 2 to 9 of the day
    ExpectPass(t, {1, "09:45", "09:51", 26, start.SubLongitude, "N"});
    ExpectPass(t, {2, "11:19", "11:33", 58, 167, "S"});
    ExpectPass(t, {8, "22:52", "23:05", 19, 348, "N"});
}

TEST(ScanFrom, PassUnderWayAtTheStartCarriesItsOwnHighestElevation)
{
    // The whole day's scan gives the 09:38 pass its highest elevation.
    December2025 whole;
    whole.Day(kNoaa19Slot, 28);
    std::int16_t fromMidnight = 0;
    whole.Model.ScanDay(fromMidnight);
    ASSERT_EQ(Aos(whole.Passes(), 2), "09:38");
    const int highest = whole.Passes().PassMaxElevation[2];

    // Whatever an earlier scan left in the table, the pass cut at 09:45 reads the same.
    for (const std::int16_t carried : {std::int16_t{0}, std::int16_t{26}, std::int16_t{40}, std::int16_t{90}}) {
        SCOPED_TRACE(carried);
        December2025 f;
        f.Day(kNoaa19Slot, 28);
        f.Model.dayPassTable().PassMaxElevation[1] = 77;
        f.Model.dayPassTable().CarriedElevation = carried;
        std::int16_t hour = 9, minute = 45;
        f.Model.ScanFrom(hour, minute);
        EXPECT_EQ(Aos(f.Passes(), 1), "09:45");
        EXPECT_EQ(f.Passes().PassMaxElevation[1], highest);
        EXPECT_EQ(f.Passes().PassMaxElevation[2], 58);
    }
}

TEST(ScanFrom, TwoMinutesBeforeMidnightThenTheNextDate)
{
    December2025 f;
    f.Day(kNoaa18Slot, 27);
    std::int16_t hour = 0;
    f.Model.ScanDay(hour);
    const DayPassTable day = f.Passes();
    ASSERT_EQ(Aos(day, 10), "23:51");
    ASSERT_EQ(Los(day, 10), "00:02");   // of the next day

    hour = 23;
    std::int16_t minute = 58;
    f.Model.ScanFrom(hour, minute);
    const DayPassTable& t = f.Passes();
    EXPECT_EQ(hour, 24);
    // Two steps, 23:58 and 23:59, both in the pass.
    ASSERT_EQ(t.PassCount, 1);
    EXPECT_EQ(Aos(t, 1), "23:58");
    EXPECT_EQ(Los(t, 1), "23:59");
    EXPECT_EQ(f.Model.computeInstant().InstantMinute, 60);
    EXPECT_EQ(f.Model.computeInstant().InstantDay, 28);
    EXPECT_EQ(f.Model.computeInstant().InstantDayNumber, DayNumber(2025, 12, 28));

    // The ephemeris of the day scan is left alone.
    EXPECT_EQ(t.EphemerisStepCount, day.EphemerisStepCount);
    EXPECT_EQ(t.VisibleSteps, day.VisibleSteps);
    EXPECT_EQ(t.LastOrbitShown, day.LastOrbitShown);
    EXPECT_EQ(Line(t, 1), Line(day, 1));
    EXPECT_EQ(Line(t, 110), Line(day, 110));
}

TEST(ScanFrom, AdvancesPastTheEndOfTheMonth)
{
    December2025 f;
    f.Day(kNoaa19Slot, 31);
    std::int16_t hour = 23, minute = 0;
    f.Model.ScanFrom(hour, minute);
    EXPECT_EQ(hour, 24);
    EXPECT_EQ(f.Model.computeInstant().InstantDay, 32);
    EXPECT_EQ(f.Model.computeInstant().InstantDayNumber, DayNumber(2026, 1, 1));
}

// ---- Tables that would overflow ----

// Seen from the north pole: a polar orbit with its apogee over the pole, up for more than 300
// minutes a day; and a very low polar orbit of 16 revolutions, 16 passes a day.
TEST(ScanDay, TablesNeverOverflow)
{
    struct Case {
        const char* name;
        const char* eccentricity;
        const char* argumentOfPerigee;
        const char* meanMotion;
        bool manySteps;   // more in-pass steps than lines
        bool manyPasses;  // more passes than the 14 directions of old
    };
    const Case cases[] = {
        {"more than 300 in-pass steps", "1000000", "270.0000", "14.01000000", true, false},
        {"more than 14 passes", "0000000", "  0.0000", "16.00000000", false, true},
    };
    StationValues pole;
    pole.StationLatitude = 90;
    pole.StationLongitude = 0;
    pole.StationHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        December2025 f(pole);
        std::string line2 = WithColumns(kNoaa17.Line2, 9, " 90.0000   0.0000");
        line2 = WithColumns(line2, 27, c.eccentricity);
        line2 = WithColumns(line2, 35, c.argumentOfPerigee);
        line2 = WithColumns(line2, 44, "  0.0000");
        line2 = WithColumns(line2, 53, c.meanMotion);
        f.Model.StoreElementSet(1, "POLAR", WithColumns(kNoaa17.Line1, 19, "25361.00000000  .00000000"), line2);
        f.Day(1, 28);
        ASSERT_EQ(f.Model.currentSatellite().ScanStepMinutes, 1);

        std::int16_t hour = 0;
        f.Model.ScanDay(hour);
        const DayPassTable& t = f.Passes();
        EXPECT_EQ(hour, 24);
        EXPECT_LE(t.PassCount, 30);
        EXPECT_LE(t.EphemerisStepCount, 300);
        if (c.manySteps) {
            EXPECT_GT(t.VisibleSteps, 300);
            EXPECT_EQ(t.EphemerisStepCount, 300);
        }
        if (c.manyPasses) {
            EXPECT_GT(t.PassCount, 14);
        }
        for (int n = 1; n <= t.PassCount; ++n) {
            SCOPED_TRACE("pass " + std::to_string(n));
            const auto i = static_cast<std::size_t>(n);
            EXPECT_EQ(Aos(t, i).size(), 5u);
            EXPECT_EQ(Los(t, i).size(), 5u);
            EXPECT_GE(t.PassMaxElevation[i], 1);
            EXPECT_TRUE(Direction(t, i) == "S" || Direction(t, i) == "N") << Direction(t, i);
        }
        for (int i = 1; i <= t.EphemerisStepCount; ++i) {
            EXPECT_FALSE(Line(t, i).empty()) << "line " << i;
        }

        hour = 0;
        std::int16_t minute = 0;
        f.Model.ScanFrom(hour, minute);
        EXPECT_EQ(hour, 24);
        EXPECT_LE(f.Passes().PassCount, 30);
    }
}

TEST(ScanDay, StepOfZeroOrLessStillEnds)
{
    struct Case {
        const char* name;
        const char* meanMotion;
        int step;
    };
    const Case cases[] = {
        {"mean motion -14", "-14.0000000", 0},
        {"mean motion -1", "-1.00000000", -13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        December2025 f;
        f.Model.StoreElementSet(1, "BACKWARDS", WithColumns(kNoaa17.Line1, 19, "25361.00000000"),
                                WithColumns(kNoaa17.Line2, 53, c.meanMotion));
        f.Day(1, 28);
        ASSERT_EQ(f.Model.currentSatellite().ScanStepMinutes, c.step);
        std::int16_t hour = 0;
        f.Model.ScanDay(hour);
        EXPECT_EQ(hour, 24);
        EXPECT_LE(f.Passes().PassCount, 30);
        EXPECT_GT(f.Model.computeInstant().InstantMinute, 59);
        hour = 12;
        std::int16_t minute = 30;
        f.Model.ScanFrom(hour, minute);
        EXPECT_EQ(hour, 24);
    }
}

// ---- Entry points ----

// PositionOf propagates a set that does not set up only when asked to: the map draws the Sun
// and the Moon whatever their set-up gave, but no unusable satellite.
TEST(EntryPoints, PositionOfAnUnusableSetLeavesTheStateUnlessAskedToPropagate)
{
    December2025 f;
    f.Model.StoreElementSet(2, "NO ORBIT", kNoaa17.Line1, WithColumns(kNoaa17.Line2, 53, " 0.00000000"));
    const Position good = f.Model.PositionOf(kNoaa19Slot, 0.5f);
    ASSERT_TRUE(good.SetUp && good.Usable);

    const Position skipped = f.Model.PositionOf(2, 0.25f);
    EXPECT_FALSE(skipped.Usable);
    EXPECT_EQ(skipped.State.OrbitNumber, good.State.OrbitNumber);
    EXPECT_EQ(f.Model.computeInstant().InstantFraction, 0.5f);

    f.Model.PositionOf(2, 0.25f, Propagation::Always);
    EXPECT_EQ(f.Model.computeInstant().InstantFraction, 0.25f);
}

}  // namespace
}  // namespace orbit::test
