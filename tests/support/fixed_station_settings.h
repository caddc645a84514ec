#pragma once
// A station for the model that always gives the same values, for the tests, the fuzz targets
// and the benchmarks (the programs read theirs from the settings file).
#include "orbit/station.h"

namespace test_support {

using FixedStationSettings = orbit::FixedStationSettings;

}  // namespace test_support
