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

    // The drag terms over the next kLongestSkipMinutes: dt = drag * T / 2 scales the orbit's size
    // (1 + 4 dt), its mean motion (d/dT of M is n (1 - 6 dt)) and the turning of node and perigee
    // (d/dT of rate * T * (1 - 7 dt) is rate * (1 - 14 dt)).
    const double dtMax =
        std::fabs(sat.DragCoefficient) * (std::fabs(state.ElapsedDays) + kLongestSkipMinutes / kMinutesPerDay) / 2.0;
    if (!(dtMax <= kLargestDragTerm)) return 0.0;

    // The fastest turn of the satellite's direction within its plane, at perigee: the eccentric
    // anomaly turns at most n / (1 - e) and the direction at most (major / minor) / (1 - e) times that.
    const double axesRatio =
        std::max(sat.SemiMajorAxis, sat.SemiMinorAxis) / std::min(sat.SemiMajorAxis, sat.SemiMinorAxis);
    const double inPlane = sat.SatMeanMotion * (1.0 + 6.0 * dtMax) * axesRatio / ((1.0 - e) * (1.0 - e));
    const double turning = 1.0 + 14.0 * dtMax;
    // Radians per minute. The latitude changes only with the turn within the plane; the direction
    // seen from the turning Earth also with the node and the Earth's rotation.
    const double latitudeRate = kRateMargin * (inPlane + std::fabs(sat.PerigeeRate) * turning) / kMinutesPerDay;
    const double directionRate =
        latitudeRate + kRateMargin * (std::fabs(sat.NodeRate) * turning / kMinutesPerDay + earthRate_);

    // Above the horizon means above the station's horizon plane: P . up >= planeHeight, so the
    // angle between the satellite's direction and up is at most acos(planeHeight / radius),
    // largest at the highest apogee the drag term allows.
    const double highest = sat.SemiMajorAxis * (1.0 + 4.0 * dtMax) * (1.0 + e) * kRadiusMargin;
    const double footprint = std::acos(std::min(1.0, planeHeight_ / highest));

    const double px = state.PositionX, py = state.PositionY, pz = state.PositionZ;
    const double radius = std::sqrt(px * px + py * py + pz * pz);
    const double cosAngle = (px * upX_ + py * upY_ + pz * upZ_) / radius;
    const double angle = std::acos(std::clamp(cosAngle, -1.0, 1.0));
    double quiet = (angle - footprint - kHorizonMarginRadians) / directionRate;
    if (!(quiet > 0.0)) return 0.0;   // also a NaN

    if (watch == EquatorWatch::Crossings) {
        // The whole-degree latitude is negative below 0 degrees, 0 up to 1 degree and positive
        // above: a latitude kept outside [-margin, 1 + margin] keeps its sign and is never 0.
        const double latitude = std::asin(std::clamp(pz / state.Radius, -1.0, 1.0)) * 180.0 / pi_;
        double beyondBand = 0.0;
        if (latitude >= 1.0 + kBandMarginDegrees) beyondBand = latitude - (1.0 + kBandMarginDegrees);
        else if (latitude <= -kBandMarginDegrees) beyondBand = -kBandMarginDegrees - latitude;
        const double toBand = beyondBand * pi_ / 180.0 / latitudeRate;
        if (!(toBand > 0.0)) return 0.0;
        quiet = std::min(quiet, toBand);
    }
    return std::min(quiet, kLongestSkipMinutes);
}

}  // namespace orbit
