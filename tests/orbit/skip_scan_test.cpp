// The skip-ahead day scan against the scan of every minute: the same tables, and a bound that
// never leaves out a minute above the horizon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbit/calendar.h"
#include "orbit/test_support.h"
#include "support/scan_difference.h"

namespace orbit::test {
namespace {

using test_support::ScanDifference;
using test_support::StateDifference;

struct Place {
    const char* Name;
    StationValues Values;
};

// 52 N in UT; the equator with lists in local time two hours ahead; 70 S.
const std::vector<Place>& Stations()
{
    static const std::vector<Place> places{{"52 N", {52.0, -2.0, 80, 11, 0, 0}},
                                           {"equator, local time", {0.0, 30.0, 10, 13, 0, 1}},
                                           {"70 S", {-70.0, 100.0, 0, 11, 0, 0}}};
    return places;
}

struct ElementFile {
    const char* Name;
    int Year, Month;   // the month the file's epochs lie in
};
const std::vector<ElementFile> kFiles{{"elements-2025-12.txt", 2025, 12}, {"elements-2026-08.txt", 2026, 8}};
LocalDateTime MonthOf(const ElementFile& file)
{
    return {static_cast<std::int16_t>(file.Year), static_cast<std::int16_t>(file.Month), 1, 12, 0, 0};
}

// Two models on the same station and sets, one scanning every minute.
struct SkipAndPlain {
    // The clock in the sets' month, so that their two-digit epoch years fall in this century.
    SkipAndPlain(const StationValues& station, const std::vector<ThreeLines>& sets, const LocalDateTime& now)
        : Skip(now, station), Plain(now, station)
    {
        Skip.Load(sets);
        Plain.Load(sets);
        Plain.Model.scanMethod = ScanMethod::EveryMinute;
    }
    template <typename Step>
    std::string Both(Step&& step)
    {
        step(Skip.Model);
        step(Plain.Model);
        const std::string table = ScanDifference(Skip.Model.dayPassTable(), Plain.Model.dayPassTable());
        return table.empty() ? StateDifference(Skip.Model, Plain.Model) : table;
    }
    ModelFixture Skip, Plain;
};

// Every set of the element files, at the three stations, over 30 days: the day scan with its
// ephemeris steps and a scan from a minute that moves through the day.
TEST(SkipAheadScan, GivesThePlainScansTablesForEverySetStationAndDay)
{
    int passes = 0, edgePasses = 0;
    for (const ElementFile& file : kFiles) {
        const std::vector<ThreeLines> sets = ReadElementFile(file.Name);
        for (const Place& place : Stations()) {
            SkipAndPlain f(place.Values, sets, MonthOf(file));
            for (int slot = 1; slot <= static_cast<int>(sets.size()); ++slot) {
                for (int day = 1; day <= 30; ++day) {
                    SCOPED_TRACE(std::string(file.Name) + ", " + place.Name + ", " + sets[slot - 1].Name + ", day " +
                                 std::to_string(day));
                    const LocalDateTime date{static_cast<std::int16_t>(file.Year), static_cast<std::int16_t>(file.Month),
                                             static_cast<std::int16_t>(day), 0, 0, 0};
                    ASSERT_EQ(f.Both([&](OrbitalModel& m) {
                        m.SetUpSatellite(slot);
                        m.SetInstantFromDate(date);
                        std::int16_t hour = 0;
                        m.ScanDay(hour);
                    }),
                              "");
                    const DayPassTable& t = f.Plain.Model.dayPassTable();
                    for (int n = 1; n <= t.PassCount; ++n) {
                        ++passes;
                        if (t.PassMaxElevation[static_cast<std::size_t>(n)] <= 1) ++edgePasses;
                    }
                    ASSERT_EQ(f.Both([&](OrbitalModel& m) {
                        m.SetInstantFromDate(date);
                        std::int16_t hour = static_cast<std::int16_t>((day * 5) % 24);
                        std::int16_t minute = static_cast<std::int16_t>((day * 13) % 60);
                        m.ScanFrom(hour, minute);
                    }),
                              "");
                }
            }
        }
    }
    EXPECT_GT(passes, 5000);
    // Passes at the edge of visibility, reaching 1 degree at most, are among them.
    EXPECT_GT(edgePasses, 50);
}

// A scan that starts inside a pass records it from its first minute, as the plain scan does.
TEST(SkipAheadScan, ScanStartedInsideAPass)
{
    const std::vector<ThreeLines> sets = ReadElementFile("elements-2025-12.txt");
    for (const Place& place : Stations()) {
        SkipAndPlain f(place.Values, sets, {2025, 12, 28, 12, 0, 0});
        int started = 0;
        for (int slot = 1; slot <= static_cast<int>(sets.size()); ++slot) {
            SCOPED_TRACE(std::string(place.Name) + ", " + sets[slot - 1].Name);
            ASSERT_EQ(f.Both([&](OrbitalModel& m) {
                m.SetUpSatellite(slot);
                m.SetInstantFromDate({2025, 12, 28, 0, 0, 0});
                std::int16_t hour = 0;
                m.ScanDay(hour);
            }),
                      "");
            const DayPassTable day = f.Plain.Model.dayPassTable();
            for (int n = 1; n <= day.PassCount; ++n) {
                const auto i = static_cast<std::size_t>(n);
                if (day.LosMinute[i] - day.AosMinute[i] < 3 || day.AosMinute[i] < 0 || day.AosMinute[i] >= 1400) continue;
                const int start = day.AosMinute[i] + 2;   // minute of the lists' day
                ASSERT_EQ(f.Both([&](OrbitalModel& m) {
                    m.SetUpSatellite(slot);
                    m.SetInstantFromDate({2025, 12, 28, 0, 0, 0});
                    std::int16_t h = static_cast<std::int16_t>(start / 60);
                    std::int16_t minute = static_cast<std::int16_t>(start % 60);
                    m.ScanFrom(h, minute);
                }),
                          "");
                EXPECT_EQ(f.Skip.Model.dayPassTable().AosMinute[1], start);
                ++started;
            }
        }
        EXPECT_GT(started, 10);
    }
}

// The bound itself, minute by minute over two days: no minute it promises quiet is above the
// horizon, and with crossings watched none holds a south-to-north crossing of the equator.
TEST(VisibilityBound, QuietMinutesHoldNoVisibleMinuteNorAscendingCrossing)
{
    for (const ElementFile& file : kFiles) {
        const std::vector<ThreeLines> sets = ReadElementFile(file.Name);
        for (const Place& place : Stations()) {
            ModelFixture f(MonthOf(file), place.Values);
            f.Load(sets);
            for (int slot = 1; slot <= static_cast<int>(sets.size()); ++slot) {
                SCOPED_TRACE(std::string(file.Name) + ", " + place.Name + ", " + sets[slot - 1].Name);
                ASSERT_TRUE(f.Model.SetUpSatellite(slot));
                const std::int32_t day = DayNumber(file.Year, file.Month, 10);
                constexpr int kMinutes = 2 * 1440 + 130;
                std::vector<int> elevation(kMinutes), latitude(kMinutes);
                std::vector<double> quiet(kMinutes), quietCrossings(kMinutes);
                VisibilityBound bound(f.Model.currentSatellite(), f.Model.station(), f.Model.constants(), 1);
                for (int m = 0; m < kMinutes; ++m) {
                    const SatelliteState& s = f.At(day, m / 1440.0);
                    elevation[static_cast<std::size_t>(m)] = s.Elevation;
                    latitude[static_cast<std::size_t>(m)] = s.SubLatitude;
                    quiet[static_cast<std::size_t>(m)] = bound.QuietMinutes(s, EquatorWatch::None);
                    quietCrossings[static_cast<std::size_t>(m)] = bound.QuietMinutes(s, EquatorWatch::Crossings);
                }
                int skippable = 0;
                for (int m = 0; m < 2 * 1440; ++m) {
                    const auto i = static_cast<std::size_t>(m);
                    EXPECT_LE(quietCrossings[i], quiet[i]);
                    if (quiet[i] > 0) {
                        EXPECT_LE(elevation[i], 0) << "minute " << m;
                    }
                    skippable += static_cast<int>(quiet[i]);
                    for (int later = m + 1; later < m + quiet[i]; ++later) {
                        const auto j = static_cast<std::size_t>(later);
                        ASSERT_LE(elevation[j], 0) << "minute " << m << " promised " << quiet[i] << ", visible at " << later;
                        if (later < m + quietCrossings[i]) {
                            ASSERT_FALSE(latitude[j - 1] < 0 && latitude[j] >= 0)
                                << "minute " << m << " promised " << quietCrossings[i] << ", crossing at " << later;
                        }
                    }
                }
                EXPECT_GT(skippable, 1440);   // the bound does leave minutes out
            }
        }
    }
}

}  // namespace
}  // namespace orbit::test
