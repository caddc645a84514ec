/*
 * Plans what to send to a rotator and a radio over one pass. PassAhead samples the satellite's
 * places, and RotatorAzimuths unwraps their azimuths to pick a 0 or ±360 shift when the pass
 * crosses north. PassFollower::Update uses the time against AOS and LOS to choose the phase, the
 * pointing target and the tuning, while NextUpdate schedules the next call. DeviceHealth counts
 * failed checks and spaces out retries after a lost link.
 */
#include "station_control/pass_follower.h"

#include <algorithm>
#include <cmath>

namespace station_control {

double HalfTurn(double degrees)
{
    // fmod keeps the sign, so both ends are folded: -190 becomes 170, 270 becomes -90.
    double d = std::fmod(degrees, 360.0);
    if (d <= -180.0) d += 360.0;
    if (d > 180.0) d -= 360.0;
    return d;
}

bool NeedsPointing(const Pointing& target, const std::optional<Pointing>& readback, double threshold)
{
    // An unknown read-back always sends the target.
    if (!readback) return true;
    return std::fabs(target.Azimuth - readback->Azimuth) > threshold ||
           std::fabs(target.Elevation - readback->Elevation) > threshold;
}

RotatorAzimuths::RotatorAzimuths(const std::vector<Pointing>& passAhead)
{
    if (passAhead.empty()) return;
    firstAzimuth_ = passAhead.front().Azimuth;
    // The pass's azimuths unwrapped from the first one.
    std::vector<double> unwrapped{firstAzimuth_};
    for (std::size_t i = 1; i < passAhead.size(); ++i)
        unwrapped.push_back(unwrapped.back() + HalfTurn(passAhead[i].Azimuth - passAhead[i - 1].Azimuth));
    const auto [low, high] = std::minmax_element(unwrapped.begin(), unwrapped.end());
    // A pass that stays within 0..360 when unwrapped keeps shift 0.
    if (*low >= 0.0 && *high <= 360.0) return;
    // Across north: follow the side that holds the highest point.
    const auto highest = std::max_element(passAhead.begin(), passAhead.end(), [](const Pointing& a, const Pointing& b) {
        return a.Elevation < b.Elevation;
    });
    // passAhead and unwrapped share indices, so this is the unwrapped azimuth of the highest
    // place.
    const double top = unwrapped[static_cast<std::size_t>(highest - passAhead.begin())];
    const double other = *high > 360.0 ? -360.0 : 360.0;
    // Unwrapped 350..370 with the top at 365: high is over 360, so the shift is -360 and the
    // rotator follows 5..10, holding the 350 stretch at 0; with the top at 355 the shift stays 0
    // and the far side is held at 360.
    shift_ = (top >= 0.0 && top <= 360.0) ? 0.0 : other;
}

double RotatorAzimuths::Clamped(double unwrapped) const
{
    return std::clamp(unwrapped + shift_, 0.0, 360.0);
}

double RotatorAzimuths::First() const
{
    return Clamped(firstAzimuth_);
}

double RotatorAzimuths::Follow(double azimuth)
{
    const double from = started_ ? lastAzimuth_ : firstAzimuth_;
    // The first call unwraps from the first azimuth, later ones from the previous call, so each
    // update moves at most 180 degrees in unwrapped terms.
    unwrapped_ = (started_ ? unwrapped_ : firstAzimuth_) + HalfTurn(azimuth - from);
    lastAzimuth_ = azimuth;
    started_ = true;
    return Clamped(unwrapped_);
}

std::int64_t CorrectedHz(std::int64_t downlinkHz, double rangeRate)
{
    return static_cast<std::int64_t>(std::llround(orbit::DopplerFrequency(static_cast<double>(downlinkHz), rangeRate)));
}

std::vector<Pointing> PassAhead(const orbit::SetAtStation& set, const orbit::PassSpan& span, orbit::UtSecond from, int step)
{
    std::vector<Pointing> places;
    const orbit::UtSecond start = std::max(from, span.Aos);
    // A step below 1 still advances by 1, so the loop always ends.
    for (orbit::UtSecond t = start; t <= span.Los; t += std::max(1, step)) {
        const orbit::SkyPosition p = orbit::ObserveAt(set, t);
        if (p.Usable) places.push_back({p.Azimuth, p.Elevation});
        // Pulls t back so the next increment lands on LOS exactly: AOS 0, LOS 12, step 5 gives 0,
        // 5, 10, then 10 is reset to 7 and the next place is at 12.
        if (t < span.Los && t + step > span.Los) t = span.Los - step;
    }
    return places;
}

PassFollower::PassFollower(const FollowSettings& settings, const orbit::PassSpan& span, const RotatorAzimuths& azimuths)
    : settings_(settings), span_(span), azimuths_(azimuths)
{
}

Step PassFollower::Update(orbit::UtSecond now, const orbit::SkyPosition& place, const std::optional<Pointing>& readback)
{
    Step step;
    // Parking is final: later updates send nothing.
    if (parked_) {
        step.phase = Phase::Parked;
        return step;
    }
    // Before pre-positioning the step stays Waiting with no commands.
    if (now < span_.Aos - settings_.PrePositionSeconds) return step;
    const bool tune = settings_.Rig && settings_.DownlinkHz > 0 && place.Usable;
    // Tuning comes before the LOS check, so the update at LOS still tunes.
    if (tune) step.TuneHz = CorrectedHz(settings_.DownlinkHz, place.RangeRate);
    if (now >= span_.Los) {
        step.phase = Phase::Parked;
        parked_ = true;
        // Parking is sent once, without comparing with the read-back.
        if (settings_.Rotator) {
            step.Point = settings_.Park;
            step.Parking = true;
        }
        return step;
    }
    Pointing target;
    if (now < span_.Aos) {
        step.phase = Phase::PrePositioning;
        target = {azimuths_.First(), 0.0};
    } else {
        step.phase = Phase::Tracking;
        // An unusable place during tracking sends nothing; tune is false too, so no frequency
        // either.
        if (!place.Usable) return step;
        target = {azimuths_.Follow(place.Azimuth), std::clamp(place.Elevation, 0.0, 90.0)};
    }
    if (settings_.Rotator && NeedsPointing(target, readback, settings_.ThresholdDegrees)) step.Point = target;
    return step;
}

Phase PassFollower::PhaseAt(orbit::UtSecond now) const
{
    if (parked_ || now >= span_.Los) return Phase::Parked;
    if (now < span_.Aos - settings_.PrePositionSeconds) return Phase::Waiting;
    return now < span_.Aos ? Phase::PrePositioning : Phase::Tracking;
}

std::optional<orbit::UtSecond> PassFollower::NextUpdate(orbit::UtSecond now) const
{
    if (parked_) return std::nullopt;
    // An interval below 1 counts as 1. With interval 60, AOS 300 and 120 s pre-positioning, an
    // update at 170 is followed at min(230, 180) = 180.
    orbit::UtSecond next = now + std::max(1, settings_.IntervalSeconds);
    const orbit::UtSecond prePosition = span_.Aos - settings_.PrePositionSeconds;
    if (now < prePosition) next = std::min(next, prePosition);
    if (now < span_.Los) next = std::min(next, span_.Los);
    return next;
}

bool ReadableByRotator(const Pointing& p)
{
    return p.Azimuth >= -180.0 && p.Azimuth <= 540.0 && p.Elevation >= -90.0 && p.Elevation <= 180.0;
}

bool DeviceHealth::CheckFailed()
{
    if (Off()) return false;
    // Once off, further failures are not counted.
    ++errors_;
    return Off();
}

int DeviceHealth::Lost(orbit::UtSecond now)
{
    // Successive losses wait 5, 10, 20, 40, 60, 60 seconds.
    wait_ = wait_ == 0 ? kFirstWait : std::min(2 * wait_, kLongestWait);
    retryAt_ = now + wait_;
    return wait_;
}

bool DeviceHealth::Answered()
{
    const bool wasLost = retryAt_.has_value();
    retryAt_.reset();
    // Resetting the wait makes the next loss start again at 5 s.
    wait_ = 0;
    return wasLost;
}

}  // namespace station_control
