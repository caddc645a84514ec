#pragma once
// Shared fixtures for the orbital-model tests: a model on a fixed clock and station, and the
// real element files under tests/data.
#include <string>
#include <vector>

#include "orbit/orbital_model.h"
#include "support/fixed_station_settings.h"

namespace orbit::test {

struct ThreeLines {
    std::string Name, Line1, Line2;
};

// The sets of a three-line element file in tests/data (for example "elements-2025-12.txt").
std::vector<ThreeLines> ReadElementFile(const std::string& fileName);

// A model with its own clock and station, InitModel already run; `now` is the station's reading.
struct ModelFixture {
    explicit ModelFixture(const LocalDateTime& now = {2025, 12, 28, 12, 0, 0}, const StationValues& station = {});
    // Sets the clock at a reading of the station's clock, in the station's zone.
    void SetStationNow(const LocalDateTime& local);
    // Stores the sets into slots 1..n and sets the count.
    void Load(const std::vector<ThreeLines>& sets);
    // Propagate and LookAngles at a UT day count and fraction for the selected model slot.
    const SatelliteState& At(int dayNumber, double fraction);

    FixedClock Clock;
    test_support::FixedStationSettings Settings;
    OrbitalModel Model;
};

// The default station (Birmingham) in a given zone.
StationValues StationInZone(int zoneIndex, int daylightSaving, int localTimeMode = 0);

// The NOAA 17 set of June 2003 used in many tests.
extern const ThreeLines kNoaa17;

// The line with its characters from firstColumn (counted from 1) on replaced by text.
std::string WithColumns(std::string line, int firstColumn, const std::string& text);

}  // namespace orbit::test
