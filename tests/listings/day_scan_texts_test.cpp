// The texts the lists make of a day scan's numbers, for every set of tests/data at two stations
// on two days, against day-scans.golden: the pass times, highest elevations, crossings and
// direction letters, and the ephemeris lines of the first day.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "listings/pass_texts.h"
#include "orbit/clock.h"
#include "orbit/orbital_model.h"
#include "orbit/test_support.h"

namespace listings {
namespace {

std::vector<std::string> GoldenLines()
{
    std::ifstream in(std::string(ZENITRAK_TEST_DATA) + "/day-scans.golden");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(DayScanTexts, EverySetAtTwoStationsMatchesTheGoldenFile)
{
    orbit::StationValues sydney;   // southern, local time with daylight saving
    sydney.StationLatitude = -33.9;
    sydney.StationLongitude = 151.2;
    sydney.StationHeight = 40;
    sydney.ZoneIndex = 21;
    sydney.DaylightSaving = 1;
    sydney.LocalTimeMode = 1;
    const struct {
        const char* Name;
        orbit::StationValues Values;
    } kStations[] = {{"birmingham-ut", {}}, {"sydney-local", sydney}};
    const struct {
        const char* File;
        orbit::LocalDateTime Day;
    } kFiles[] = {{"elements-2025-12.txt", {2025, 12, 28, 0, 0, 0}}, {"elements-2026-08.txt", {2026, 8, 14, 0, 0, 0}}};

    // Every scan runs on the model the scans before it left, as in the tracker.
    std::vector<std::string> made;
    for (const auto& file : kFiles) {
        const std::vector<orbit::test::ThreeLines> sets = orbit::test::ReadElementFile(file.File);
        for (const auto& station : kStations) {
            orbit::LocalDateTime noon = file.Day;
            noon.Hour = 12;
            orbit::test::ModelFixture f(noon, station.Values);
            f.Load(sets);
            for (int slot = 1; slot <= f.Model.setTable().Count; ++slot) {
                for (int day = 0; day < 2; ++day) {
                    f.Model.SetUpSatellite(slot);
                    f.Model.SetInstantFromDate(orbit::AddDays(file.Day, day));
                    std::int16_t hour = 0;
                    f.Model.ScanDay(hour);
                    const orbit::DayPassTable& t = f.Model.dayPassTable();
                    made.push_back(std::string("scan ") + file.File + " | " + station.Name + " | " +
                                   f.Model.setTable()[slot].Name + " | day " + std::to_string(day));
                    for (int n = 1; n <= t.PassCount; ++n) {
                        const auto i = static_cast<std::size_t>(n);
                        made.push_back("pass " + AosText(t, n) + ' ' + LosText(t, n) + ' ' +
                                       std::to_string(t.PassMaxElevation[i]) + ' ' +
                                       std::to_string(t.CrossingLongitude[i]) + ' ' + DirectionLetter(t, n));
                    }
                    if (day == 0)
                        for (int line = 1; line <= t.EphemerisStepCount; ++line)
                            made.push_back("line " + EphemerisLineText(t, line));
                }
            }
        }
    }

    const std::vector<std::string> golden = GoldenLines();
    ASSERT_GT(golden.size(), 3000u);
    ASSERT_EQ(made.size(), golden.size());
    std::string scan;
    for (std::size_t k = 0; k < golden.size(); ++k) {
        if (golden[k].rfind("scan ", 0) == 0) scan = golden[k];
        ASSERT_EQ(made[k], golden[k]) << "in " << scan;
    }
}

}  // namespace
}  // namespace listings
