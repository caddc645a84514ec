/*
 * Reports the first field in which two day pass tables, or two models' satellite state and compute
 * instant, disagree. A test then names where two scans part instead of only failing on a mismatch.
 * Each function checks its fields in a fixed order and returns a short name of the first
 * difference, or an empty string when all match. Same lets NaN values compare equal where a field
 * may hold one.
 */
#pragma once
// Compares what two day scans left: the pass table with its ephemeris steps, field by field.
#include <cmath>
#include <cstddef>
#include <string>

#include "orbit/orbital_model.h"

namespace test_support {

// Equal, or both NaN.
inline bool Same(double a, double b)
{
    // Plain == is false for two NaNs, so they are tested apart. Same(NaN, NaN) is true, Same(NaN,
    // 1.0) is false, and 0.0 with -0.0 counts as equal.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The first field in which the two tables differ, as "Field[index]"; empty when they agree.
inline std::string ScanDifference(const orbit::DayPassTable& a, const orbit::DayPassTable& b)
{
    const auto at = [](const char* field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; };
    if (a.PassCount != b.PassCount) return "PassCount";
    if (a.CarriedElevation != b.CarriedElevation) return "CarriedElevation";
    // Every slot of the arrays is compared, not only the first PassCount. Entries left past the
    // count therefore also count as a difference, named as in "LosMinute[3]".
    for (std::size_t i = 0; i < a.AosMinute.size(); ++i) {
        if (a.AosMinute[i] != b.AosMinute[i]) return at("AosMinute", i);
        if (a.LosMinute[i] != b.LosMinute[i]) return at("LosMinute", i);
        if (a.PassMaxElevation[i] != b.PassMaxElevation[i]) return at("PassMaxElevation", i);
        if (a.CrossingLongitude[i] != b.CrossingLongitude[i]) return at("CrossingLongitude", i);
        if (a.Direction[i] != b.Direction[i]) return at("Direction", i);
    }
    for (std::size_t i = 0; i < a.EphemerisSteps.size(); ++i) {
        const orbit::EphemerisStep& x = a.EphemerisSteps[i];
        const orbit::EphemerisStep& y = b.EphemerisSteps[i];
        // Only RangeRateTenths goes through Same; every other step field uses plain inequality.
        if (x.ShowsOrbit != y.ShowsOrbit || x.OrbitNumber != y.OrbitNumber || x.Hour != y.Hour ||
            x.Minute != y.Minute || x.Phase != y.Phase || x.Range != y.Range || x.Elevation != y.Elevation ||
            x.Azimuth != y.Azimuth || !Same(x.RangeRateTenths, y.RangeRateTenths) || x.Altitude != y.Altitude ||
            x.SubLatitude != y.SubLatitude || x.WestLongitude != y.WestLongitude)
            return at("EphemerisSteps", i);
    }
    // The step count is checked after the steps, so when both differ the step is what gets
    // reported.
    if (a.EphemerisStepCount != b.EphemerisStepCount) return "EphemerisStepCount";
    if (a.VisibleSteps != b.VisibleSteps) return "VisibleSteps";
    if (a.LastOrbitShown != b.LastOrbitShown) return "LastOrbitShown";
    return "";
}

// The state and instant a scan leaves behind: the last minute it took.
inline std::string StateDifference(const orbit::OrbitalModel& a, const orbit::OrbitalModel& b)
{
    const orbit::SatelliteState& x = a.satelliteState();
    const orbit::SatelliteState& y = b.satelliteState();
    // State is checked before the instant, so a model that differs in both reports "state".
    if (!Same(x.ElapsedDays, y.ElapsedDays) || !Same(x.PositionX, y.PositionX) || x.Elevation != y.Elevation ||
        x.Azimuth != y.Azimuth || x.SubLatitude != y.SubLatitude || x.SubLongitude != y.SubLongitude ||
        !Same(x.Range, y.Range) || x.OrbitNumber != y.OrbitNumber)
        return "state";
    const orbit::ComputeInstant& i = a.computeInstant();
    const orbit::ComputeInstant& j = b.computeInstant();
    if (i.InstantMinute != j.InstantMinute || !Same(i.InstantFraction, j.InstantFraction) ||
        i.InstantDay != j.InstantDay || i.InstantDayNumber != j.InstantDayNumber)
        return "instant";
    return "";
}

}  // namespace test_support
