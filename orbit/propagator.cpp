/*
 * Computes the satellite's Earth-fixed position and velocity at an instant from mean elements,
 * with node and perigee turning at fixed rates and a drag term, then the station's look angles.
 * PropagateState must run first: ComputeLookAngles reads the position, velocity and radius it
 * writes.
 */
#include "orbit/propagator.h"

#include <cmath>

#include "orbit/numeric.h"

namespace orbit {

void PropagateState(const CurrentSatellite& sat, const ComputeInstant& instant, const ModelConstants& k,
                    SatelliteState& state)
{
    // The whole-day counts and the fractions are subtracted apart, so the large day numbers cancel
    // before the float fraction joins.
    const double T = (instant.InstantDayNumber - sat.EpochDayNumber) +
                     (static_cast<double>(instant.InstantFraction) - sat.EpochFraction);
    state.ElapsedDays = T;

    // Example: drag 1e-4 per day at T = 10 gives dt = 5e-4, so the axes grow by kd = 1.002 and the
    // node and perigee rates shrink by kdp = 0.9965.
    const double dt = sat.DragCoefficient * T / 2.0;
    const double kd = 1.0 + 4.0 * dt;
    const double kdp = 1.0 - 7.0 * dt;

    double m = sat.SatMeanAnomaly + sat.SatMeanMotion * T * (1.0 - 3.0 * dt);
    const double twoPi = 2.0 * k.Pi;
    // Whole turns leave m in 0..2*Pi and count orbits: m = 7.0 gives dr = 1, m = 0.717.
    const double dr = std::floor(m / twoPi);
    m -= dr * twoPi;
    state.MeanAnomalyNow = m;
    state.OrbitNumber = SaturatingInt32(sat.SatEpochRevolution + dr);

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
        // Written as a negated test so that a NaN step, which compares false, also ends the loop.
        if (!(std::fabs(d) >= 0.00001)) break;
    }

    const double a = sat.SemiMajorAxis * kd;
    const double b = sat.SemiMinorAxis * kd;
    // dnom is left from the last Newton step as 1 - e*cos(E), so this is a*(1 - e*cos(E)).
    state.Radius = a * dnom;

    // In-plane coordinates with x towards perigee; multiplying by the mean motion per second gives
    // km/s.
    const double sx = a * (c - e);
    const double sy = b * s;
    const double vx = -a * s / dnom * sat.MeanMotionPerSecond;
    const double vy = b * c / dnom * sat.MeanMotionPerSecond;

    state.PerigeeNow = sat.SatArgumentOfPerigee + sat.PerigeeRate * T * kdp;
    const double cw = std::cos(state.PerigeeNow);
    const double sw = std::sin(state.PerigeeNow);
    state.NodeNow = sat.SatRightAscension + sat.NodeRate * T * kdp;
    const double cq = std::cos(state.NodeNow);
    const double sq = std::sin(state.NodeNow);

    const double ci = sat.CosInclination;
    const double si = sat.SinInclination;
    // The rotation from the orbit plane to inertial axes through perigee, node and inclination.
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

    // Turning by minus the Greenwich hour angle of Aries gives Earth-fixed axes; the velocity is
    // turned the same way but keeps its inertial value.
    const double g = sat.EpochGhaAries + k.EarthRotationRate * T;
    const double cg = std::cos(-g);
    const double sg = std::sin(-g);

    state.PositionX = X * cg - Y * sg;
    state.PositionY = X * sg + Y * cg;
    state.PositionZ = Z;
    state.VelocityX = VX * cg - VY * sg;
    state.VelocityY = VX * sg + VY * cg;
    state.VelocityZ = VZ;
}

void ComputeLookAngles(const Station& st, SatelliteState& state)
{
    const double rx = state.PositionX - st.ObserverX;
    const double ry = state.PositionY - st.ObserverY;
    const double rz = state.PositionZ - st.ObserverZ;
    state.Range = std::sqrt(rx * rx + ry * ry + rz * rz);
    state.RangeX = rx / state.Range;
    state.RangeY = ry / state.Range;
    state.RangeZ = rz / state.Range;

    const double u = state.RangeX * st.UpX + state.RangeY * st.UpY + state.RangeZ * st.UpZ;
    // The local east direction lies parallel to the equator, so it has no Z term.
    const double e = state.RangeX * st.EastX + state.RangeY * st.EastY;
    const double n = state.RangeX * st.NorthX + state.RangeY * st.NorthY + state.RangeZ * st.NorthZ;

    // Azimuth is measured from north through east.
    state.Azimuth = WholeDegrees(ArcTan2(e, n));
    state.Elevation = WholeDegrees(ArcSin(u));
    state.SubLongitude = WholeDegrees(ArcTan2(state.PositionY, state.PositionX));
    state.SubLatitude = WholeDegrees(ArcSin(state.PositionZ / state.Radius));
    // The observer's velocity has no Z part, as the Earth's turning moves the station parallel to
    // the equator.
    state.RangeRate = (state.VelocityX - st.ObserverVelX) * state.RangeX +
                      (state.VelocityY - st.ObserverVelY) * state.RangeY + state.VelocityZ * state.RangeZ;
}

}  // namespace orbit
