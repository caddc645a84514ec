/*
 * Turns an element set and a station into a SetAtStation ready to compute with, then asks it where
 * the satellite stands at UT seconds. PrepareSet copies the station, runs SetUpElements on that
 * copy and on the satellite record, and then checks DescribesAnOrbit. ObserveAt goes through
 * StateAt, which gives InstantOf's day count and fraction to the propagator and then to the
 * look-angle code. RefinePass and PassTrack call ObserveAt again and again, second by second or
 * minute by minute, and never change the set.
 */
#include "orbit/set_at_station.h"

#include <cmath>

#include "orbit/calendar.h"

namespace orbit {

namespace {

bool Finite(double x)
{
    return std::isfinite(x);
}

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

}  // namespace

// This reads the derived SemiMajorAxis, so it means something only after SetUpElements ran to its
// end. The last test keeps the perigee radius a(1 - e) above the Earth's radius.
bool DescribesAnOrbit(const CurrentSatellite& c, const ModelConstants& k)
{
    return c.SatMeanMotion > 0.0 && c.SatEccentricity >= 0.0 && c.SatEccentricity < 1.0 &&
           c.SemiMajorAxis * (1.0 - c.SatEccentricity) > k.EarthRadius;
}

bool SetUpElements(const ElementSet& set, const ModelConstants& k, CurrentSatellite& c, Station* station)
{
    c.SatName = set.Name;
    c.SatEpochYear = set.EpochYear;
    c.SatEpochDay = set.EpochDay;
    c.SatInclination = set.Inclination;
    c.SatRightAscension = set.RightAscension;
    c.SatEccentricity = set.Eccentricity;
    c.SatArgumentOfPerigee = set.ArgumentOfPerigee;
    c.SatMeanAnomaly = set.MeanAnomaly;
    c.SatMeanMotion = set.MeanMotion;
    c.SatDecay = set.Decay;
    c.SatEpochRevolution = set.EpochRevolution;

    // Each step below stops the set-up at an arithmetic failure (a division by zero, an
    // overflow, an invalid root or power), leaving the later fields as they were.
    const double steps = std::floor(14.0 / set.MeanMotion) + 1.0;   // revolutions per day still
    // The scan step in minutes is 14 over the mean motion in revolutions per day, rounded down,
    // plus one: 15 rev/day gives 1 and 2 rev/day gives 8. A value FitsInt16 turns down ends the
    // set-up before anything else is derived.
    if (!FitsInt16(steps)) return false;
    c.ScanStepMinutes = static_cast<std::int16_t>(steps);

    // The position must come before the velocity, because SetUpObserverVelocity reads the
    // ObserverX and ObserverY that this call writes.
    if (station && !SetUpObserverPosition(*station, k)) return false;

    // The angles arrive in degrees and are converted in place in the satellite record.
    for (double* angle : {&c.SatRightAscension, &c.SatInclination, &c.SatArgumentOfPerigee, &c.SatMeanAnomaly}) {
        *angle = ToRadians(*angle);
        if (!Finite(*angle)) return false;
    }

    // Converts revolutions per day to radians per day from the raw set value, not from the record,
    // so the factor is applied once.
    c.SatMeanMotion = set.MeanMotion * 2.0 * k.Pi;
    if (!Finite(c.SatMeanMotion)) return false;
    c.SatDecay = set.Decay * 2.0 * k.Pi;
    if (!Finite(c.SatDecay)) return false;

    if (station && !SetUpObserverVelocity(*station, k)) return false;

    // Example: EpochDay 45.75 gives day 45 and fraction 0.75, counted on from DayNumber(year, 1,
    // 0), which is day 0 of January.
    const double epochDay = std::floor(c.SatEpochDay);
    if (!Finite(epochDay)) return false;
    c.EpochDayNumber = DayNumber(c.SatEpochYear, 1, 0) + epochDay;
    c.EpochFraction = c.SatEpochDay - epochDay;

    c.MeanMotionPerSecond = c.SatMeanMotion / 86400.0;

    // The exponent is 1/3 taken in single precision; the orbit sizes and the pass times the
    // tracker shows rest on that value.
    const double base = k.GravityConstant / c.MeanMotionPerSecond / c.MeanMotionPerSecond;
    // Kepler's third law, a = (GM / n^2)^(1/3), with n in radians per second.
    const double semiMajor = std::pow(base, static_cast<double>(1.0f / 3.0f));
    if (!Finite(base) || !Finite(semiMajor)) return false;
    c.SemiMajorAxis = semiMajor;

    // b = a sqrt(1 - e^2). An e above 1 gives NaN here and stops the set-up; an e of exactly 1
    // gives 0 and stops at the precession check.
    const double semiMinor = c.SemiMajorAxis * std::sqrt(1.0 - c.SatEccentricity * c.SatEccentricity);
    if (!Finite(semiMinor)) return false;
    c.SemiMinorAxis = semiMinor;

    c.SinInclination = std::sin(c.SatInclination);
    c.CosInclination = std::cos(c.SatInclination);

    // p = R a / b^2, which equals R / (a (1 - e^2)): the Earth's radius over the semi-latus
    // rectum.
    const double p = k.EarthRadius * c.SemiMajorAxis / (c.SemiMinorAxis * c.SemiMinorAxis);
    const double precession = 1.5 * k.J2 * p * p * c.SatMeanMotion;
    if (!Finite(precession)) return false;
    c.PrecessionRate = precession;
    // At i = 90 degrees the node stands still and the perigee turns back at half the precession
    // rate. Near 63.4 degrees, where 5 cos^2 i = 1, the perigee rate passes through zero.
    c.NodeRate = -c.PrecessionRate * c.CosInclination;
    c.PerigeeRate = c.PrecessionRate * (5.0 * c.CosInclination * c.CosInclination - 1.0) / 2.0;

    // Minus two thirds of the decay over the mean motion, both in radians per day.
    const double drag = -2.0 * c.SatDecay / c.SatMeanMotion / 3.0;
    if (!Finite(drag)) return false;
    c.DragCoefficient = drag;

    // The days, fraction included, since January 0 of the reference year. The hour angle of Aries
    // at the epoch advances from the reference value by the Earth's rotation rate times those
    // days.
    const double daysFromReference = (c.EpochDayNumber - DayNumber(k.ReferenceYear, 1, 0)) + c.EpochFraction;
    c.EpochGhaAries = ToRadians(k.ReferenceGhaAries) + daysFromReference * k.EarthRotationRate;
    return true;
}

SetAtStation PrepareSet(const ElementSet& set, const Station& station)
{
    SetAtStation s;
    s.AtStation = station;
    // The station is set up inside the copy. The && skips DescribesAnOrbit when the set-up stopped
    // early, so in that case Usable is false.
    s.Usable = SetUpElements(set, s.Constants, s.Satellite, &s.AtStation) && DescribesAnOrbit(s.Satellite, s.Constants);
    return s;
}

ComputeInstant InstantOf(UtSecond when)
{
    // DayOfSecond and SecondOfDay floor, so an instant before day 0 still gives a second of the
    // day in 0..86399.
    const std::int32_t day = DayOfSecond(when);
    const int secondOfDay = SecondOfDay(when);
    // Example: second of the day 37230 gives 10 h, 20 min and 30 s.
    const int hour = secondOfDay / 3600, minute = secondOfDay / 60 % 60, second = secondOfDay % 60;
    ComputeInstant instant;
    instant.InstantDayNumber = day;
    instant.InstantHour = static_cast<std::int16_t>(hour);
    instant.InstantMinute = static_cast<std::int16_t>(minute);
    // The day scans' own fraction for a whole minute (second 0 adds nothing to it).
    instant.InstantFraction = static_cast<float>((hour + minute / 60.0 + second / 3600.0) / 24.0);
    return instant;
}

SatelliteState StateAt(const SetAtStation& set, UtSecond when)
{
    SatelliteState state;
    PropagateState(set.Satellite, InstantOf(when), set.Constants, state);
    // The look angles are worked out from the propagated state, so they must come after it.
    ComputeLookAngles(set.AtStation, state);
    return state;
}

SkyPosition ObserveAt(const SetAtStation& set, UtSecond when)
{
    const SatelliteState s = StateAt(set, when);
    const Station& st = set.AtStation;
    // Projects the range components on the station's up, east and north unit vectors; east has no
    // z part.
    const double up = s.RangeX * st.UpX + s.RangeY * st.UpY + s.RangeZ * st.UpZ;
    const double east = s.RangeX * st.EastX + s.RangeY * st.EastY;
    const double north = s.RangeX * st.NorthX + s.RangeY * st.NorthY + s.RangeZ * st.NorthZ;
    SkyPosition p;
    // The exact angles come from these projections, while the whole-degree angles are copied
    // unchanged from ComputeLookAngles.
    p.Azimuth = Degrees(ArcTan2(east, north));
    p.Elevation = Degrees(ArcSin(up));
    p.WholeAzimuth = s.Azimuth;
    p.WholeElevation = s.Elevation;
    p.Range = s.Range;
    p.RangeRate = s.RangeRate;
    p.Usable = std::isfinite(p.Azimuth) && std::isfinite(p.Elevation) && std::isfinite(p.Range) &&
               std::isfinite(p.RangeRate);
    return p;
}

PassSpan RefinePass(const SetAtStation& set, UtMinute aosMinute, UtMinute losMinute)
{
    // 300 seconds, which is five minutes on each side.
    constexpr int kSearch = 300;
    // Starts on the scan's whole minutes. If the first second outside a minute is already below
    // the horizon or not usable, that end stays on the minute.
    PassSpan span{aosMinute * 60, losMinute * 60};
    // Back from the first minute above 1 degree to the last second at or above the horizon.
    for (int i = 1; i <= kSearch; ++i) {
        const SkyPosition p = ObserveAt(set, aosMinute * 60 - i);
        // Stops at the first second below the horizon, so Aos is the earliest second of the
        // unbroken run at or above it. Example: aosMinute 100 with elevations non-negative back to
        // second 5958 gives Aos 5958.
        if (!p.Usable || p.Elevation < 0.0) break;
        span.Aos = aosMinute * 60 - i;
    }
    for (int i = 1; i <= kSearch; ++i) {
        const SkyPosition p = ObserveAt(set, losMinute * 60 + i);
        if (!p.Usable || p.Elevation < 0.0) break;
        span.Los = losMinute * 60 + i;
    }
    return span;
}

std::vector<TrackPoint> PassTrack(const SetAtStation& set, UtMinute firstMinute, UtMinute lastMinute)
{
    std::vector<TrackPoint> track;
    // lastMinute is included; a first minute past the last gives an empty track.
    for (UtMinute minute = firstMinute; minute <= lastMinute; ++minute) {
        const SkyPosition p = ObserveAt(set, minute * 60);
        // Filters on the model's whole elevation rather than the exact one, so the track keeps the
        // same minutes the scans count.
        if (p.Usable && p.WholeElevation > 0) track.push_back({minute, p});
    }
    return track;
}

}  // namespace orbit
