#pragma once
// The arithmetic floor of the model's hot path: one day of one-minute steps of the same
// propagation and look-angle formulas as Propagate + LookAngles, in the same precision (the
// instant's fraction of the day in single precision, the arcsine from the arctangent, the
// directions with their values along the axes and at a whole turn, degrees rounded down),
// written as a bare loop over plain locals that keeps nothing but two sums. What it leaves out
// is the model's own cost: the state it writes, the calls, and its guards against nonsense
// input (NaN tests, the bound on Kepler's iterations, conversions that saturate).
// orbit_bench gives the model's times as ratios to it: on a shared machine the ratios hold
// where absolute times do not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "orbit/orbital_model.h"

namespace bench {

// The set-up values the loop reads: the selected satellite, the station and two constants.
struct FloorInputs {
    double Pi, EarthRotationRate;
    double EpochDayNumber, EpochFraction, EpochGhaAries;
    double MeanAnomaly, MeanMotion, MeanMotionPerSecond, Eccentricity, DragCoefficient;
    double SemiMajorAxis, SemiMinorAxis, SinInclination, CosInclination;
    double ArgumentOfPerigee, PerigeeRate, RightAscension, NodeRate;
    std::int32_t EpochRevolution;
    double ObserverX, ObserverY, ObserverZ, ObserverVelX, ObserverVelY;
    double UpX, UpY, UpZ, EastX, EastY, NorthX, NorthY, NorthZ;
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
