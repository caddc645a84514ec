#pragma once
// The observer: station values as the settings give them, and the geometry derived from them.
#include <cstdint>

#include "orbit/model_constants.h"

namespace orbit {

// What the settings give the model. The settings-file reader fills it; tests may give fixed
// values.
struct StationValues {
    double StationLatitude = 52.4;     // degrees, north positive
    double StationLongitude = -2.0;    // degrees, east positive
    std::int16_t StationHeight = 80;   // metres
    std::int16_t ZoneIndex = 11;       // 0..23: standard offset from UT is ZoneIndex - 11 hours
    std::int16_t DaylightSaving = 0;   // 1 = one hour added to the zone offset
    std::int16_t LocalTimeMode = 0;    // 1 = lists and tables show local time
};

// Where InitModel reads the station settings from.
class StationSettingsSource {
public:
    virtual ~StationSettingsSource() = default;
    virtual StationValues ReadStationSettings() = 0;
};

// A source that always gives the same values.
class FixedStationSettings final : public StationSettingsSource {
public:
    explicit FixedStationSettings(const StationValues& values = {}) : values_(values) {}
    StationValues ReadStationSettings() override { return values_; }
    void Set(const StationValues& values) { values_ = values; }

private:
    StationValues values_;
};

struct Station {
    double StationLatitude{};    // radians after the set-up, geodetic, north positive
    double StationLongitude{};   // radians after the set-up, east positive
    double StationHeight{};      // km after the set-up
    double CosLat{}, SinLat{}, CosLon{}, SinLon{};
    double ObserverX{}, ObserverY{}, ObserverZ{};   // km, Earth-fixed
    double UpX{}, UpY{}, UpZ{};                     // unit vector of the local vertical
    double EastX{}, EastY{};                        // unit vector to local east (z is 0)
    double NorthX{}, NorthY{}, NorthZ{};            // unit vector to local north
    double ObserverVelX{}, ObserverVelY{};          // km/s, from the Earth's rotation (z is 0)
};

// Latitude and longitude to radians, height to km.
void ConvertStationValues(Station& station, const StationValues& values);
// Trigonometry, position and unit vectors of the station on the reference ellipsoid.
// Returns false, with the station partly written, when a result is not finite.
bool SetUpObserverPosition(Station& station, const ModelConstants& k);
// Velocity of the station due to the Earth's rotation.
bool SetUpObserverVelocity(Station& station, const ModelConstants& k);

}  // namespace orbit
