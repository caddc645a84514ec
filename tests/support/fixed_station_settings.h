#pragma once
// A station for the model that always gives the same values, for the tests, the fuzz targets
// and the benchmarks (the programs read theirs from the settings file).
#include "orbit/station.h"

namespace test_support {

class FixedStationSettings final : public orbit::StationSettingsSource {
public:
    explicit FixedStationSettings(const orbit::StationValues& values = {}) : values_(values) {}
    orbit::StationValues ReadStationSettings() override { return values_; }
    void Set(const orbit::StationValues& values) { values_ = values; }

private:
    orbit::StationValues values_;
};

}  // namespace test_support
