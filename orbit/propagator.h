#pragma once
// Where the current satellite is: a Keplerian orbit whose node and perigee turn at the secular
// J2 rates, with a simple drag term, and the look angles from the station.
#include <cmath>
#include <cstdint>
#include <string>

#include "orbit/model_constants.h"
#include "orbit/numeric.h"
#include "orbit/station.h"

namespace orbit {

// Set-up constants of the selected slot, derived once so that propagation is cheap.
struct CurrentSatellite {
    std::string SatName;
    std::int16_t SatEpochYear{};
    double SatEpochDay{};             // day of the year with fraction
    double SatInclination{};          // radians
    double SatRightAscension{};       // radians
    double SatArgumentOfPerigee{};    // radians
    double SatMeanAnomaly{};          // radians
    double SatEccentricity{};
    double SatMeanMotion{};           // radians per day
    double SatDecay{};                // radians per day^2
    std::int32_t SatEpochRevolution{};
    double EpochDayNumber{};          // whole day count of the epoch
    double EpochFraction{};           // 0 <= fraction < 1
    double EpochGhaAries{};           // radians, Greenwich hour angle of Aries at the epoch
    double MeanMotionPerSecond{};     // radians per second
    double SemiMajorAxis{};           // km
    double SemiMinorAxis{};           // km
    double SinInclination{}, CosInclination{};
    double PrecessionRate{};          // radians per day
    double NodeRate{};                // radians per day
    double PerigeeRate{};             // radians per day
    double DragCoefficient{};         // per day
    std::int16_t ScanStepMinutes{};   // minute step of the day scans
};

// The instant the model computes for: InstantDayNumber + InstantFraction days, UT.
struct ComputeInstant {
    std::int16_t InstantYear{}, InstantMonth{}, InstantDay{};   // the date as read from the clock value
    std::int16_t InstantHour{};     // UT hour; may lie outside 0..23, never normalised
    std::int16_t InstantMinute{};   // the scans' minute counter; left past 59 when they end
    std::int32_t InstantDayNumber{};
    float InstantFraction{};        // (hour + minute / 60) / 24; may be negative or above 1
    std::int16_t Century{};         // first two digits of the year of the last date set
};

struct SatelliteState {
    // Written by Propagate.
    double ElapsedDays{};            // days since the epoch
    double MeanAnomalyNow{};         // radians, 0..2*Pi
    std::int32_t OrbitNumber{};      // steps up at perigee
    double Radius{};                 // km from the Earth's centre
    double PositionX{}, PositionY{}, PositionZ{};   // km, Earth-fixed
    double VelocityX{}, VelocityY{}, VelocityZ{};   // km/s, inertial, in Earth-fixed axes
    double PerigeeNow{};             // radians
    double NodeNow{};                // radians
    // Written by LookAngles.
    double RangeX{}, RangeY{}, RangeZ{};   // unit vector station -> satellite
    double Range{};                  // km
    int Azimuth{};                   // whole degrees 0..359, from north through east
    int Elevation{};                 // whole degrees, rounded down
    int SubLongitude{};              // whole degrees east 0..359
    int SubLatitude{};               // whole degrees, geocentric, rounded down
    double RangeRate{};              // km/s, positive when receding
};

// The most Newton steps Kepler's equation gets; low orbits converge in three or four.
inline constexpr int kKeplerIterationLimit = 50;

// The two steps below are defined here, not in a source file, so that the day scans, which
// take them 1,440 times a day, can have them inlined. Only the model's own sources and the
// benchmarks' arithmetic floor (bench/arithmetic_floor.cpp) call them: both are built without
// GCC's SLP vectoriser (see orbit/CMakeLists.txt).

// WholeDegrees of an angle known to lie within a turn either way, so without its range test.
inline int DegreesDown(double radians)
{
    const double degrees = radians * 180.0 / kPi;
    const int whole = static_cast<int>(degrees);
    return whole > degrees ? whole - 1 : whole;
}

// Whether the drag term still leaves an orbit round the Earth at the instant: the ellipse's
// axis and its mean motion positive, its lowest point above the surface. Past that the
// propagated state is no position of the satellite (inside the Earth, or beyond escape).
inline bool OrbitHoldsAt(const CurrentSatellite& sat, const ComputeInstant& instant, const ModelConstants& k)
{
    const double T = (instant.InstantDayNumber - sat.EpochDayNumber) +
                     (static_cast<double>(instant.InstantFraction) - sat.EpochFraction);
    const double dt = sat.DragCoefficient * T / 2.0;
    const double a = sat.SemiMajorAxis * (1.0 + 4.0 * dt);
    return 1.0 - 3.0 * dt > 0.0 && a * (1.0 - sat.SatEccentricity) > k.EarthRadius;
}

// Orbital part of the state at the instant. Allocates nothing.
inline void PropagateState(const CurrentSatellite& sat, const ComputeInstant& instant, const ModelConstants& k,
                           SatelliteState& state)
{
    const double T = (instant.InstantDayNumber - sat.EpochDayNumber) +
                     (static_cast<double>(instant.InstantFraction) - sat.EpochFraction);

    const double dt = sat.DragCoefficient * T / 2.0;
    const double kd = 1.0 + 4.0 * dt;
    const double kdp = 1.0 - 7.0 * dt;

    double m = sat.SatMeanAnomaly + sat.SatMeanMotion * T * (1.0 - 3.0 * dt);
    const double twoPi = 2.0 * k.Pi;
    const double dr = std::floor(m / twoPi);
    m -= dr * twoPi;

    // Kepler's equation by Newton's method from ea = m. The step count is bounded and a NaN
    // ends the loop, so nonsense elements cannot hang the caller.
    const double e = sat.SatEccentricity;
    double ea = m;
    double c = 0.0, s = 0.0, dnom = 1.0;
    for (int i = 0; i < kKeplerIterationLimit; ++i) {
        c = std::cos(ea);
        s = std::sin(ea);
        dnom = 1.0 - e * c;
        const double d = (ea - e * s - m) / dnom;
        ea -= d;
        if (!(std::fabs(d) >= 0.00001)) break;
    }

    const double a = sat.SemiMajorAxis * kd;
    const double b = sat.SemiMinorAxis * kd;

    const double sx = a * (c - e);
    const double sy = b * s;
    const double vx = -a * s / dnom * sat.MeanMotionPerSecond;
    const double vy = b * c / dnom * sat.MeanMotionPerSecond;

    const double perigee = sat.SatArgumentOfPerigee + sat.PerigeeRate * T * kdp;
    const double cw = std::cos(perigee);
    const double sw = std::sin(perigee);
    const double node = sat.SatRightAscension + sat.NodeRate * T * kdp;
    const double cq = std::cos(node);
    const double sq = std::sin(node);

    const double ci = sat.CosInclination;
    const double si = sat.SinInclination;
    const double cxx = cw * cq - sw * ci * sq;
    const double cxy = -sw * cq - cw * ci * sq;
    const double cyx = cw * sq + sw * ci * cq;
    const double cyy = -sw * sq + cw * ci * cq;
    const double czx = sw * si;
    const double czy = cw * si;

    const double X = sx * cxx + sy * cxy;
    const double Y = sx * cyx + sy * cyy;
    const double Z = sx * czx + sy * czy;
    const double VX = vx * cxx + vy * cxy;
    const double VY = vx * cyx + vy * cyy;
    const double VZ = vx * czx + vy * czy;

    const double g = sat.EpochGhaAries + k.EarthRotationRate * T;
    const double cg = std::cos(-g);
    const double sg = std::sin(-g);

    // The state is written once at the end: the arithmetic above stays in registers.
    state.ElapsedDays = T;
    state.MeanAnomalyNow = m;
    state.OrbitNumber = SaturatingInt32(sat.SatEpochRevolution + dr);
    state.Radius = a * dnom;
    state.PositionX = X * cg - Y * sg;
    state.PositionY = X * sg + Y * cg;
    state.PositionZ = Z;
    state.VelocityX = VX * cg - VY * sg;
    state.VelocityY = VX * sg + VY * cg;
    state.VelocityZ = VZ;
    state.PerigeeNow = perigee;
    state.NodeNow = node;
}

// Range, azimuth, elevation, sub-satellite point and range rate from the propagated position.
inline void ComputeLookAngles(const Station& st, SatelliteState& state)
{
    const double px = state.PositionX, py = state.PositionY, pz = state.PositionZ;
    const double rx = px - st.ObserverX;
    const double ry = py - st.ObserverY;
    const double rz = pz - st.ObserverZ;
    const double range = std::sqrt(rx * rx + ry * ry + rz * rz);
    const double ux = rx / range;
    const double uy = ry / range;
    const double uz = rz / range;

    const double u = ux * st.UpX + uy * st.UpY + uz * st.UpZ;
    const double e = ux * st.EastX + uy * st.EastY;
    const double n = ux * st.NorthX + uy * st.NorthY + uz * st.NorthZ;

    const double azimuth = ArcTan2(e, n);
    const double elevation = ArcSin(u);
    const double longitude = ArcTan2(py, px);
    const double latitude = ArcSin(pz / state.Radius);

    state.Range = range;
    state.RangeX = ux;
    state.RangeY = uy;
    state.RangeZ = uz;
    // The angles lie within a turn or are NaN, so one test of their sum spares the four range
    // tests of WholeDegrees.
    if (!std::isnan(azimuth + elevation + longitude + latitude)) {
        state.Azimuth = DegreesDown(azimuth);
        state.Elevation = DegreesDown(elevation);
        state.SubLongitude = DegreesDown(longitude);
        state.SubLatitude = DegreesDown(latitude);
    } else {
        state.Azimuth = WholeDegrees(azimuth);
        state.Elevation = WholeDegrees(elevation);
        state.SubLongitude = WholeDegrees(longitude);
        state.SubLatitude = WholeDegrees(latitude);
    }
    state.RangeRate = (state.VelocityX - st.ObserverVelX) * ux + (state.VelocityY - st.ObserverVelY) * uy +
                      state.VelocityZ * uz;
}

}  // namespace orbit
