#pragma once
// One element set made ready to compute with at one station, and where it stands in the
// station's sky at a UT second. Values only: nothing here reads or changes shared state, so
// every caller may hold its own copy and ask it anything in any order.
#include <cstdint>
#include <vector>

#include "orbit/element_set.h"
#include "orbit/model_constants.h"
#include "orbit/propagator.h"
#include "orbit/station.h"
#include "orbit/ut_time.h"

namespace orbit {

// The set-up constants of a set, the observer's vectors filled in when `station` is given.
// Stops quietly at the first arithmetic failure, keeping what it had computed; false then.
bool SetUpElements(const ElementSet& set, const ModelConstants& k, CurrentSatellite& satellite, Station* station);
// A forward-running ellipse whose lowest point is above the Earth's surface.
bool DescribesAnOrbit(const CurrentSatellite& satellite, const ModelConstants& k);

struct SetAtStation {
    CurrentSatellite Satellite;
    Station AtStation;            // with the observer's position and velocity set up
    ModelConstants Constants = MakeModelConstants();
    // The set-up ran to its end and the elements describe an orbit round the Earth; positions of
    // a set that is not usable mean nothing.
    bool Usable = false;
};

// `station` needs its latitude, longitude and height in the model's units (ConvertStationValues).
SetAtStation PrepareSet(const ElementSet& set, const Station& station);

// The instant the propagator takes for a UT second: the day count and the single-precision
// fraction of the day the day scans use for whole minutes.
ComputeInstant InstantOf(UtSecond when);
// The propagated state with its look angles at a UT second.
SatelliteState StateAt(const SetAtStation& set, UtSecond when);

struct SkyPosition {
    double Azimuth{};      // degrees 0..360, from north through east
    double Elevation{};    // degrees, above the horizon when positive
    int WholeAzimuth{};    // the model's whole degrees, as the lists show them
    int WholeElevation{};  // whole degrees rounded down
    double Range{};        // km
    double RangeRate{};    // km/s, positive when receding
    bool Usable = false;   // false when the numbers are not finite
};

// Where the set stands in the station's sky at a UT second.
SkyPosition ObserveAt(const SetAtStation& set, UtSecond when);

// A pass to the second: the first and last whole seconds at or above the horizon, found around
// the minute-scan's AOS and LOS (the first and last whole minutes above 1 degree).
struct PassSpan {
    UtSecond Aos{};
    UtSecond Los{};
};
// Refines a pass whose scan gave `aosMinute` .. `losMinute`; searches at most five minutes
// beyond each end.
PassSpan RefinePass(const SetAtStation& set, UtMinute aosMinute, UtMinute losMinute);

// One minute of a pass as the day's ephemeris lines show it, with the exact angles beside.
struct TrackPoint {
    UtMinute Minute{};
    SkyPosition Place;
};

// The in-pass minutes (whole elevation above 0, as the scans count them) from `firstMinute`
// to `lastMinute`.
std::vector<TrackPoint> PassTrack(const SetAtStation& set, UtMinute firstMinute, UtMinute lastMinute);

}  // namespace orbit
