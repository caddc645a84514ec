#include "orbit/visibility_bound.h"

#include <algorithm>
#include <cmath>

namespace orbit {

namespace {

constexpr double kMinutesPerDay = 1440.0;
// The longest skip.
constexpr double kLongestSkipMinutes = 120.0;
// The rates are worked out for elapsed times up to this many days past the first one asked.
constexpr double kPreparedDays = 2.0;
// Orbits up to this eccentricity are covered; others are scanned minute by minute.
constexpr double kLargestEccentricity = 0.5;
// The drag terms may change the orbit's size by at most this share; beyond, no skip.
constexpr double kLargestDragTerm = 0.01;
// Margins: on every rate, on the largest radius, and in angle on the horizon and the latitude band.
constexpr double kRateMargin = 1.05;
constexpr double kRadiusMargin = 1.001;
constexpr double kHorizonMarginRadians = 0.01;
constexpr double kBandMarginDegrees = 0.3;
// The along-orbit bounds hold while the station stays this far (radians, 70 degrees) from the plane.
constexpr double kWidestOffPlaneRadians = 1.22;

}  // namespace

VisibilityBound::VisibilityBound(const CurrentSatellite& sat, const Station& station, const ModelConstants& k,
                                 int scanStep)
    : sat_(sat),
      planeHeight_(station.ObserverX * station.UpX + station.ObserverY * station.UpY +
                   station.ObserverZ * station.UpZ),
      upX_(station.UpX),
      upY_(station.UpY),
      upZ_(station.UpZ),
      earthRate_(std::fabs(k.EarthRotationRate) / kMinutesPerDay),
      pi_(k.Pi),
      scanStep_(std::max(1, scanStep))
{
    const double e = sat.SatEccentricity;
    const double upLength = std::sqrt(upX_ * upX_ + upY_ * upY_ + upZ_ * upZ_);
    // The set-up makes the minor axis a sqrt(1 - e^2); the rates below rest on that.
    const double minorShare = sat.SemiMinorAxis / (sat.SemiMajorAxis * std::sqrt(1.0 - e * e));
    usable_ = e >= 0.0 && e <= kLargestEccentricity && sat.SatMeanMotion > 0.0 && std::isfinite(sat.SatMeanMotion) &&
              sat.SemiMajorAxis > 0.0 && std::isfinite(sat.SemiMajorAxis) && std::fabs(minorShare - 1.0) < 1e-9 &&
              std::isfinite(sat.PerigeeRate) && std::isfinite(sat.NodeRate) && std::isfinite(sat.DragCoefficient) &&
              planeHeight_ > 0.0 && std::isfinite(planeHeight_) && std::fabs(upLength - 1.0) < 1e-9 &&
              earthRate_ > 0.0 && std::isfinite(earthRate_) && pi_ > 3.14 && pi_ < 3.15;

    // The band about the ascending node where the latitude lies in [-margin, 1 + margin]: the
    // latitude is asin(sin i sin u), u the angle from the node along the orbit.
    const double degree = pi_ / 180.0;
    const double sinInclination = std::fabs(sat.SinInclination);
    const double low = std::sin(-kBandMarginDegrees * degree) / sinInclination;
    const double high = std::sin((1.0 + kBandMarginDegrees) * degree) / sinInclination;
    bandsUsable_ = high < 0.999;   // also false for a NaN
    if (bandsUsable_) {
        bandStart_ = std::asin(low);
        bandWidth_ = std::asin(high) - bandStart_;
    }
}

bool VisibilityBound::Prepare(double elapsedDays)
{
    const CurrentSatellite& sat = sat_;
    const double e = sat.SatEccentricity;
    preparedUpTo_ = std::fabs(elapsedDays) + kPreparedDays;

    // The drag terms: dt = drag * T / 2 scales the orbit's size (1 + 4 dt), its mean motion (d/dT
    // of M is n (1 - 6 dt)) and the turning of node and perigee (d/dT of rate * T * (1 - 7 dt) is
    // rate * (1 - 14 dt)).
    const double dtMax = std::fabs(sat.DragCoefficient) * preparedUpTo_ / 2.0;
    prepared_ = dtMax <= kLargestDragTerm;
    if (!prepared_) return false;

    // How fast the satellite moves along its orbit (radians per minute): its direction turns at
    // n sqrt(1 - e^2) / (1 - e cos E)^2, fastest at perigee and slowest at apogee, and with the perigee.
    const double root = std::sqrt(1.0 - e * e);
    const double perigeeTurn = std::fabs(sat.PerigeeRate) * (1.0 + 14.0 * dtMax) / kMinutesPerDay;
    const double meanRate = sat.SatMeanMotion / kMinutesPerDay;
    alongMax_ = kRateMargin * (meanRate * (1.0 + 6.0 * dtMax) * root / ((1.0 - e) * (1.0 - e)) + perigeeTurn);
    alongMin_ = meanRate * (1.0 - 6.0 * dtMax) * root / ((1.0 + e) * (1.0 + e)) / kRateMargin - kRateMargin * perigeeTurn;
    // How fast the station turns about the Earth's axis seen from the orbit's plane, which turns
    // with the node.
    stationRate_ = kRateMargin * (earthRate_ + std::fabs(sat.NodeRate) * (1.0 + 14.0 * dtMax) / kMinutesPerDay);

    // Above the horizon means above the station's horizon plane: P . up >= planeHeight, so the
    // angle between the satellite's direction and up is at most acos(planeHeight / radius),
    // largest at the highest apogee the drag term allows.
    const double highest = sat.SemiMajorAxis * (1.0 + 4.0 * dtMax) * (1.0 + e) * kRadiusMargin;
    footprint_ = std::acos(std::min(1.0, planeHeight_ / highest)) + kHorizonMarginRadians;
    prepared_ = alongMin_ > 0.0 && std::isfinite(alongMax_) && std::isfinite(stationRate_) && footprint_ > 0.0 &&
                footprint_ < 1.5;
    return prepared_;
}

double VisibilityBound::QuietMinutes(const SatelliteState& state, EquatorWatch watch)
{
    if (!usable_) return 0.0;
    if (!(std::fabs(state.ElapsedDays) + kLongestSkipMinutes / kMinutesPerDay < preparedUpTo_) &&
        !Prepare(state.ElapsedDays))
        return 0.0;
    if (!prepared_) return 0.0;
    const double twoPi = 2.0 * pi_;
    const double footprint = footprint_;

    // The satellite's direction p, the orbit's pole n (from position and inertial velocity) and
    // q = n x p, the way ahead along the orbit.
    const double radius = std::sqrt(state.PositionX * state.PositionX + state.PositionY * state.PositionY +
                                    state.PositionZ * state.PositionZ);
    const double px = state.PositionX / radius, py = state.PositionY / radius, pz = state.PositionZ / radius;
    const double vx = state.VelocityX, vy = state.VelocityY, vz = state.VelocityZ;
    double nx = py * vz - pz * vy, ny = pz * vx - px * vz, nz = px * vy - py * vx;
    const double poleLength = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= poleLength, ny /= poleLength, nz /= poleLength;
    const double qx = ny * pz - nz * py, qy = nz * px - nx * pz, qz = nx * py - ny * px;

    // Bounds on the time before up comes within the footprint of the satellite's direction (angle
    // beta); each alone keeps the satellite below the horizon, so the longest holds.
    // The station's angle from the plane (delta) changes at most at the station's rate; beyond
    // the footprint the satellite cannot be seen.
    const double offPlane = std::fabs(std::asin(std::clamp(upX_ * nx + upY_ * ny + upZ_ * nz, -1.0, 1.0)));
    double quiet = (offPlane - footprint) / stationRate_;
    // Where the station lies ahead along the orbit, 0..2 pi; cos beta = cos delta cos(ahead).
    const double cosAngle = px * upX_ + py * upY_ + pz * upZ_;
    double ahead = std::atan2(upX_ * qx + upY_ * qy + upZ_ * qz, cosAngle);
    if (ahead < 0.0) ahead += twoPi;
    const double widestOffPlane = offPlane + stationRate_ * kLongestSkipMinutes;
    const double placeRate = stationRate_ / std::cos(widestOffPlane);   // the station's place along the orbit
    if (ahead <= pi_ || !(widestOffPlane < kWidestOffPlaneRadians) || !(alongMin_ > placeRate)) {
        // Coming nearer: beta shrinks at most at the satellite's rate and the station's.
        const double angle = std::acos(std::clamp(cosAngle, -1.0, 1.0));
        quiet = std::max(quiet, (angle - footprint) / (alongMax_ + stationRate_));
    } else {
        // Going away: the way ahead to the station's place, (ahead - footprint), must be covered
        // before the station comes within the footprint along the orbit. While the station is
        // behind, beta shrinks at most at the station's rate.
        const double aroundTime = (ahead - footprint) / (alongMax_ + placeRate);
        if (ahead <= twoPi - footprint) {
            quiet = std::max(quiet, aroundTime);
        } else {
            const double angle = std::acos(std::clamp(cosAngle, -1.0, 1.0));
            const double behindTime = (angle - footprint) / stationRate_;
            const double leaveTime = (ahead - (twoPi - footprint)) / (alongMin_ - placeRate);
            quiet = std::max(quiet, behindTime > leaveTime ? aroundTime : behindTime);
        }
    }
    if (!(quiet > 0.0)) return 0.0;   // also a NaN
    quiet = std::min(quiet, kLongestSkipMinutes);

    if (watch == EquatorWatch::Crossings) {
        // The whole-degree latitude is negative below 0 degrees, 0 up to 1 degree and positive
        // above: while u keeps out of the bands where the latitude lies in [-margin, 1 + margin],
        // its sign holds and it is never 0. u only grows.
        if (!bandsUsable_) return 0.0;
        // The ascending node's direction a = (z x n) / sin i, and b = n x a.
        const double sinInclination = std::sqrt(nx * nx + ny * ny);
        const double ax = -ny / sinInclination, ay = nx / sinInclination;
        const double bx = -nz * ay, by = nz * ax, bz = nx * ay - ny * ax;
        const double u = std::atan2(px * bx + py * by + pz * bz, px * ax + py * ay);
        // x counts from the start of the ascending band; the descending band is its mirror about pi / 2.
        double x = std::fmod(u - bandStart_, twoPi);
        if (x < 0.0) x += twoPi;
        const double descendingStart = pi_ - 2.0 * bandStart_ - bandWidth_;
        double toBand = 0.0;
        if (x > bandWidth_ && x < descendingStart) {
            toBand = (descendingStart - x) / alongMax_;
            // The descending band may be passed unlooked-at when no pass can start before the
            // crossing at the next ascending node, which records over whatever it would have
            // recorded, and the step before the landing minute already lies past it.
            const double toAscending = (twoPi - x) / alongMax_;
            const double nodeLatest = (twoPi - bandStart_ - x) / alongMin_ + scanStep_ + 1.0;
            const double pastDescending = x + alongMin_ * (toAscending - scanStep_ - 1.0);
            if (quiet >= nodeLatest && pastDescending > descendingStart + bandWidth_) toBand = toAscending;
        } else if (x > descendingStart + bandWidth_) {
            toBand = (twoPi - x) / alongMax_;
        }
        if (!(toBand > 0.0)) return 0.0;
        quiet = std::min(quiet, toBand);
    }
    return quiet;
}

}  // namespace orbit
