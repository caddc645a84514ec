#include "bench/arithmetic_floor.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

// x rounded down to a whole number: toward zero, then one less for a negative x with a fraction.
int Down(double x)
{
    const int whole = static_cast<int>(x);
    return whole > x ? whole - 1 : whole;
}

// The direction of (x, y) in [0, 2 Pi) from the arctangent of y / x, with the model's values
// along the axes and at a whole turn.
double Direction(double y, double x, double pi)
{
    double t;
    if (x != 0.0) {
        t = std::atan(y / x);
    } else {
        t = ((y > 0.0) - (y < 0.0)) * pi / 2.0;
    }
    if (x < 0.0) t += pi;
    if (t < 0.0) t += 2.0 * pi;
    if (t >= 2.0 * pi) t = 0.0;
    return t;
}

// The arcsine from the arctangent, +-Pi/2 where rounding puts x at +-1 or beyond.
double Arcsine(double x)
{
    return std::atan(x / std::sqrt(std::max(1.0 - x * x, 0.0)));
}

}  // namespace

FloorInputs FloorInputsOf(const orbit::OrbitalModel& model)
{
    const orbit::CurrentSatellite& c = model.currentSatellite();
    const orbit::Station& s = model.station();
    return {model.constants().Pi, model.constants().EarthRotationRate,
            c.EpochDayNumber, c.EpochFraction, c.EpochGhaAries,
            c.SatMeanAnomaly, c.SatMeanMotion, c.MeanMotionPerSecond, c.SatEccentricity, c.DragCoefficient,
            c.SemiMajorAxis, c.SemiMinorAxis, c.SinInclination, c.CosInclination,
            c.SatArgumentOfPerigee, c.PerigeeRate, c.SatRightAscension, c.NodeRate,
            c.SatEpochRevolution,
            s.ObserverX, s.ObserverY, s.ObserverZ, s.ObserverVelX, s.ObserverVelY,
            s.UpX, s.UpY, s.UpZ, s.EastX, s.EastY, s.NorthX, s.NorthY, s.NorthZ};
}

DaySums FloorDay(const FloorInputs& in, std::int32_t dayNumber)
{
    const double pi = in.Pi, twoPi = 2.0 * in.Pi;
    const double e = in.Eccentricity;
    DaySums sums;
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            // Propagation.
            const float fraction = static_cast<float>((hour + minute / 60.0) / 24.0);
            const double T = (dayNumber - in.EpochDayNumber) + (static_cast<double>(fraction) - in.EpochFraction);
            const double dt = in.DragCoefficient * T / 2.0;
            const double kd = 1.0 + 4.0 * dt;
            const double kdp = 1.0 - 7.0 * dt;
            double m = in.MeanAnomaly + in.MeanMotion * T * (1.0 - 3.0 * dt);
            const double dr = std::floor(m / twoPi);
            m -= dr * twoPi;
            const int orbitNumber = static_cast<int>(in.EpochRevolution + dr);

            double ea = m, c, s, dnom, d;
            do {
                c = std::cos(ea);
                s = std::sin(ea);
                dnom = 1.0 - e * c;
                d = (ea - e * s - m) / dnom;
                ea -= d;
            } while (std::fabs(d) >= 0.00001);

            const double a = in.SemiMajorAxis * kd;
            const double b = in.SemiMinorAxis * kd;
            const double radius = a * dnom;
            const double sx = a * (c - e);
            const double sy = b * s;
            const double vx = -a * s / dnom * in.MeanMotionPerSecond;
            const double vy = b * c / dnom * in.MeanMotionPerSecond;

            const double w = in.ArgumentOfPerigee + in.PerigeeRate * T * kdp;
            const double cw = std::cos(w), sw = std::sin(w);
            const double q = in.RightAscension + in.NodeRate * T * kdp;
            const double cq = std::cos(q), sq = std::sin(q);
            const double ci = in.CosInclination, si = in.SinInclination;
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

            const double g = in.EpochGhaAries + in.EarthRotationRate * T;
            const double cg = std::cos(-g), sg = std::sin(-g);
            const double px = X * cg - Y * sg;
            const double py = X * sg + Y * cg;
            const double pz = Z;
            const double pvx = VX * cg - VY * sg;
            const double pvy = VX * sg + VY * cg;

            // Look angles.
            const double rx = px - in.ObserverX, ry = py - in.ObserverY, rz = pz - in.ObserverZ;
            const double range = std::sqrt(rx * rx + ry * ry + rz * rz);
            const double ux = rx / range, uy = ry / range, uz = rz / range;
            const double up = ux * in.UpX + uy * in.UpY + uz * in.UpZ;
            const double east = ux * in.EastX + uy * in.EastY;
            const double north = ux * in.NorthX + uy * in.NorthY + uz * in.NorthZ;

            const double azimuth = Direction(east, north, pi);
            const double elevation = Arcsine(up);
            const double longitude = Direction(py, px, pi);
            const double latitude = Arcsine(pz / radius);
            const double rangeRate = (pvx - in.ObserverVelX) * ux + (pvy - in.ObserverVelY) * uy + VZ * uz;

            sums.Whole += Down(azimuth * 180.0 / pi) + Down(elevation * 180.0 / pi) + Down(longitude * 180.0 / pi) +
                          Down(latitude * 180.0 / pi) + orbitNumber;
            sums.Real += range + rangeRate + radius + m;
        }
    }
    return sums;
}

DaySums ModelDay(orbit::OrbitalModel& model, std::int32_t dayNumber)
{
    orbit::ComputeInstant& instant = model.computeInstant();
    const orbit::SatelliteState& state = model.satelliteState();
    instant.InstantDayNumber = dayNumber;
    DaySums sums;
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            instant.InstantFraction = static_cast<float>((hour + minute / 60.0) / 24.0);
            model.Propagate();
            model.LookAngles();
            sums.Whole += state.Azimuth + state.Elevation + state.SubLongitude + state.SubLatitude + state.OrbitNumber;
            sums.Real += state.Range + state.RangeRate + state.Radius + state.MeanAnomalyNow;
        }
    }
    return sums;
}

}  // namespace bench
