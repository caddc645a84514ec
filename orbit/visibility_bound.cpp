#include "orbit/visibility_bound.h"

#include <algorithm>
#include <cmath>

namespace orbit {

namespace {

constexpr double kMinutesPerDay = 1440.0;
// The longest skip; the drag terms are bounded over this span.
constexpr double kLongestSkipMinutes = 120.0;
// Orbits up to this eccentricity are covered; others are scanned minute by minute.
constexpr double kLargestEccentricity = 0.5;
// The drag terms may change the orbit's size by at most this share; beyond, no skip.
constexpr double kLargestDragTerm = 0.01;
// Margins: on every rate, on the largest radius, and in angle on the horizon and the latitude band.
constexpr double kRateMargin = 1.05;
constexpr double kRadiusMargin = 1.001;
constexpr double kHorizonMarginRadians = 0.01;
constexpr double kBandMarginDegrees = 0.3;
// The along-orbit bound is used while the station stays this far (radians, 70 degrees) from the plane.
constexpr double kWidestOffPlaneRadians = 1.22;

}  // namespace

VisibilityBound::VisibilityBound(const CurrentSatellite& sat, const Station& station, const ModelConstants& k)
    : sat_(sat),
      planeHeight_(station.ObserverX * station.UpX + station.ObserverY * station.UpY +
                   station.ObserverZ * station.UpZ),
      upX_(station.UpX),
      upY_(station.UpY),
      upZ_(station.UpZ),
      earthRate_(std::fabs(k.EarthRotationRate) / kMinutesPerDay),
      pi_(k.Pi)
{
    const double e = sat.SatEccentricity;
    const double upLength = std::sqrt(upX_ * upX_ + upY_ * upY_ + upZ_ * upZ_);
    const double axes = std::min(sat.SemiMajorAxis, sat.SemiMinorAxis);
    usable_ = e >= 0.0 && e <= kLargestEccentricity && sat.SatMeanMotion > 0.0 && std::isfinite(sat.SatMeanMotion) &&
              axes > 0.0 && std::isfinite(sat.SemiMajorAxis) && std::isfinite(sat.SemiMinorAxis) &&
              std::isfinite(sat.PerigeeRate) && std::isfinite(sat.NodeRate) && std::isfinite(sat.DragCoefficient) &&
              planeHeight_ > 0.0 && std::isfinite(planeHeight_) && std::fabs(upLength - 1.0) < 1e-9 &&
              earthRate_ > 0.0 && std::isfinite(earthRate_) && pi_ > 3.14 && pi_ < 3.15;
}

double VisibilityBound::QuietMinutes(const SatelliteState& state, EquatorWatch watch) const
{
    if (!usable_) return 0.0;
    const CurrentSatellite& sat = sat_;
    const double e = sat.SatEccentricity;
    const double twoPi = 2.0 * pi_;

    // The drag terms over the next kLongestSkipMinutes: dt = drag * T / 2 scales the orbit's size
    // (1 + 4 dt), its mean motion (d/dT of M is n (1 - 6 dt)) and the turning of node and perigee
    // (d/dT of rate * T * (1 - 7 dt) is rate * (1 - 14 dt)).
    const double dtMax =
        std::fabs(sat.DragCoefficient) * (std::fabs(state.ElapsedDays) + kLongestSkipMinutes / kMinutesPerDay) / 2.0;
    if (!(dtMax <= kLargestDragTerm)) return 0.0;

    // How fast the satellite moves along its orbit (radians per minute): the direction turns at
    // n sqrt(1 - e^2) / (1 - e cos E)^2, fastest at perigee and slowest at apogee, plus the perigee's turn.
    const double root = std::sqrt(1.0 - e * e);
    const double perigeeTurn = std::fabs(sat.PerigeeRate) * (1.0 + 14.0 * dtMax) / kMinutesPerDay;
    const double meanRate = sat.SatMeanMotion / kMinutesPerDay;
    const double alongMax =
        kRateMargin * (meanRate * (1.0 + 6.0 * dtMax) * root / ((1.0 - e) * (1.0 - e)) + perigeeTurn);
    const double alongMin =
        meanRate * (1.0 - 6.0 * dtMax) * root / ((1.0 + e) * (1.0 + e)) / kRateMargin - kRateMargin * perigeeTurn;
    // How fast the station turns about the Earth's axis seen from the orbit's plane, which turns
    // with the node.
    const double stationRate = kRateMargin * (earthRate_ + std::fabs(sat.NodeRate) * (1.0 + 14.0 * dtMax) / kMinutesPerDay);

    // Above the horizon means above the station's horizon plane: P . up >= planeHeight, so the
    // angle between the satellite's direction and up is at most acos(planeHeight / radius),
    // largest at the highest apogee the drag term allows.
    const double highest = sat.SemiMajorAxis * (1.0 + 4.0 * dtMax) * (1.0 + e) * kRadiusMargin;
    const double footprint = std::acos(std::min(1.0, planeHeight_ / highest)) + kHorizonMarginRadians;

    // The satellite's direction p and the orbit's pole n (from position and inertial velocity).
    const double radius = std::sqrt(state.PositionX * state.PositionX + state.PositionY * state.PositionY +
                                    state.PositionZ * state.PositionZ);
    const double px = state.PositionX / radius, py = state.PositionY / radius, pz = state.PositionZ / radius;
    const double vx = state.VelocityX, vy = state.VelocityY, vz = state.VelocityZ;
    double nx = py * vz - pz * vy, ny = pz * vx - px * vz, nz = px * vy - py * vx;
    const double poleLength = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= poleLength, ny /= poleLength, nz /= poleLength;
    // The third axis, ahead of the satellite along its orbit: q = n x p.
    const double qx = ny * pz - nz * py, qy = nz * px - nx * pz, qz = nx * py - ny * px;

    // Three bounds on the time before the up direction comes within the footprint of the
    // satellite's direction; each alone keeps the satellite below the horizon, so the longest holds.
    // 1. The angle between them shrinks at most at the satellite's and the station's rates.
    const double cosAngle = px * upX_ + py * upY_ + pz * upZ_;
    const double angle = std::acos(std::clamp(cosAngle, -1.0, 1.0));
    double quiet = (angle - footprint) / (alongMax + stationRate);
    // 2. The station's angle from the orbit's plane changes only with the station's turn.
    const double offPlane = std::asin(std::clamp(upX_ * nx + upY_ * ny + upZ_ * nz, -1.0, 1.0));
    quiet = std::max(quiet, (std::fabs(offPlane) - footprint) / stationRate);
    // 3. Along the orbit, the satellite must first catch up with the station's place in the plane,
    //    which moves at most stationRate / cos(angle from the plane).
    const double widestOffPlane = std::fabs(offPlane) + stationRate * kLongestSkipMinutes;
    if (widestOffPlane < kWidestOffPlaneRadians) {
        const double placeRate = stationRate / std::cos(widestOffPlane);
        double ahead = std::atan2(upX_ * qx + upY_ * qy + upZ_ * qz, cosAngle);
        if (ahead < 0.0) ahead += twoPi;
        if (alongMin > placeRate && ahead > footprint && ahead < twoPi - footprint)
            quiet = std::max(quiet, (ahead - footprint) / (alongMax + placeRate));
    }
    if (!(quiet > 0.0)) return 0.0;   // also a NaN

    if (watch == EquatorWatch::Crossings) {
        // The latitude is asin(sin i sin u), u the angle from the ascending node along the orbit.
        // The whole-degree latitude is negative below 0 degrees, 0 up to 1 degree and positive
        // above: while u keeps out of the band where the latitude lies in [-margin, 1 + margin],
        // the sign holds and is never 0. u only grows, so the bound is the way to the next band.
        const double sinInclination = std::sqrt(nx * nx + ny * ny);
        const double degree = pi_ / 180.0;
        const double low = std::sin(-kBandMarginDegrees * degree) / sinInclination;
        const double high = std::sin((1.0 + kBandMarginDegrees) * degree) / sinInclination;
        if (!(high < 1.0 && alongMin > 0.0)) return 0.0;
        // The ascending node's direction a = (z x n) / sin i, and b = n x a.
        const double ax = -ny / sinInclination, ay = nx / sinInclination;
        const double bx = -nz * ay, by = nz * ax, bz = nx * ay - ny * ax;
        const double u = std::atan2(px * bx + py * by + pz * bz, px * ax + py * ay);
        const double bandStart = std::asin(low);   // the band about the ascending node: [bandStart, bandEnd]
        const double bandEnd = std::asin(high);
        const double width = bandEnd - bandStart;
        const double descendingStart = pi_ - bandEnd - bandStart;   // counted from bandStart
        double x = std::fmod(u - bandStart, twoPi);
        if (x < 0.0) x += twoPi;
        double toBand = 0.0;
        if (x > width && x < descendingStart) toBand = descendingStart - x;
        else if (x > descendingStart + width) toBand = twoPi - x;
        toBand /= alongMax;
        if (!(toBand > 0.0)) return 0.0;
        quiet = std::min(quiet, toBand);
    }
    return std::min(quiet, kLongestSkipMinutes);
}

}  // namespace orbit
