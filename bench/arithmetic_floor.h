#pragma once
// The arithmetic floor of the model's hot path: one day of one-minute steps of the propagator
// itself, PropagateState + ComputeLookAngles (orbit/propagator.h), inlined into a bare loop over
// a copy of the set-up and a local state that keeps nothing but two sums. It computes exactly
// what Propagate + LookAngles compute, with the same guards against nonsense input; what it
// leaves out is the model's own cost around those steps: the calls of Propagate and
// LookAngles, the state they keep in the model and LookAngles' test of the selection.
// orbit_bench gives the model's times as ratios to it: on a shared machine the ratios hold
// where absolute times do not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "orbit/orbital_model.h"

namespace bench {

// The set-up the loop reads: the selected satellite, the station and the model's constants.
struct FloorInputs {
    orbit::CurrentSatellite Satellite;
    orbit::Station Station;
    orbit::ModelConstants Constants;
};

// Taken from a model after SetUpSatellite.
FloorInputs FloorInputsOf(const orbit::OrbitalModel& model);

// What a day's steps add up to: the whole-number results and the real ones.
struct DaySums {
    std::int64_t Whole = 0;   // azimuth, elevation, sub-satellite point, orbit number
    double Real = 0;          // range, range rate, radius, mean anomaly
    bool operator==(const DaySums& o) const { return Whole == o.Whole && Real == o.Real; }
};

// 1,440 steps, 00:00 to 23:59 UT of a day count.
DaySums FloorDay(const FloorInputs& in, std::int32_t dayNumber);

// The model's Propagate + LookAngles over the same 1,440 minutes, with the same sums; the
// floor must give exactly these.
DaySums ModelDay(orbit::OrbitalModel& model, std::int32_t dayNumber);

// The value a fraction q of the way up the sorted values (0.5 is the median).
inline double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (v[above] - v[below]) * (at - static_cast<double>(below));
}

}  // namespace bench
