#include "station_control/station_session.h"

#include <algorithm>

#include "orbit/pass_search.h"

namespace station_control {

std::optional<FollowedPass> NextFollowedPass(const orbit::SetAtStation& set, orbit::UtSecond now,
                                             const std::vector<ChosenSpan>* chosen)
{
    for (const orbit::Pass& pass : orbit::PassesBetween(set, now / 60, now / 60 + 2 * 1440)) {
        orbit::PassSpan span = orbit::RefinePass(set, pass.Aos, pass.Los);
        if (chosen) {
            const auto meets = [&](const ChosenSpan& c) { return c.From <= span.Los && c.To >= span.Aos; };
            const auto found = std::find_if(chosen->begin(), chosen->end(), meets);
            if (found == chosen->end()) continue;
            span = {std::min(span.Aos, found->From), std::max(span.Los, found->To)};
        }
        if (span.Los > now) return FollowedPass{pass.Aos, pass.Los, span};
    }
    return std::nullopt;
}

StationSession::StationSession(const FollowSettings& settings, Transport* rotator, Transport* rig, SessionEvents& events)
    : settings_(settings), rotator_(rotator), rig_(rig), events_(events)
{
    settings_.Rotator = settings_.Rotator && rotator_ != nullptr;
    settings_.Rig = settings_.Rig && rig_ != nullptr;
}

void StationSession::Follow(const orbit::SetAtStation& set, const FollowedPass& pass, orbit::UtSecond now,
                            std::int64_t downlinkHz)
{
    Stop();
    pass_ = pass;
    firstUpdate_ = now;
    FollowSettings settings = settings_;
    settings.DownlinkHz = downlinkHz;
    follower_.emplace(settings, pass.Span, RotatorAzimuths(PassAhead(set, pass.Span, now)));
}

void StationSession::Stop()
{
    follower_.reset();
    lastUpdate_.reset();
    deciding_ = false;
    begunTold_ = false;
    ++*generation_;
}

bool StationSession::Usable(Device device) const
{
    return device == Device::Rotator ? settings_.Rotator && !rotatorHealth_.Off() : settings_.Rig && !rigHealth_.Off();
}

bool StationSession::AllOff() const
{
    return (!settings_.Rotator || rotatorHealth_.Off()) && (!settings_.Rig || rigHealth_.Off());
}

std::optional<orbit::UtSecond> StationSession::NextUpdate() const
{
    if (!follower_) return std::nullopt;
    if (!lastUpdate_) return firstUpdate_;
    return follower_->NextUpdate(*lastUpdate_);
}

void StationSession::Send(Device device, const std::string& command, orbit::UtSecond when, Transport::ReplyHandler then)
{
    if (!Usable(device)) {
        if (then) then(Reply{});
        return;
    }
    Transport& transport = device == Device::Rotator ? *rotator_ : *rig_;
    events_.CommandSent(when, device, command);
    const std::weak_ptr<int> alive = generation_;
    transport.Send(command, [this, alive, device, then = std::move(then)](const Reply& reply) {
        if (alive.expired()) return;
        DeviceHealth& health = device == Device::Rotator ? rotatorHealth_ : rigHealth_;
        if (reply.Ok) {
            health.Succeeded();
        } else {
            const bool turnedOff = health.Failed();
            if (turnedOff) (device == Device::Rotator ? rotator_ : rig_)->Close();
            events_.DeviceFailed(device, reply.Error, turnedOff);
        }
        if (then) then(reply);
    });
}

std::optional<Phase> StationSession::Update(const orbit::SetAtStation& set, orbit::UtSecond now)
{
    if (!follower_ || deciding_) return std::nullopt;
    if ((rotator_ && rotator_->Busy()) || (rig_ && rig_->Busy())) return std::nullopt;
    lastUpdate_ = now;
    const Phase phase = follower_->PhaseAt(now);
    const orbit::SkyPosition place = orbit::ObserveAt(set, now);
    const bool active = phase == Phase::PrePositioning || phase == Phase::Tracking;
    if (!active || !Usable(Device::Rotator)) {
        Decide(now, place, std::nullopt);
        return phase;
    }
    deciding_ = true;
    const int generation = *generation_;
    Send(Device::Rotator, kPositionQuery, now, [this, generation, now, place](const Reply& reply) {
        if (generation != *generation_) return;
        deciding_ = false;
        std::optional<Pointing> readback;
        if (reply.Ok) readback = lastReading_ = Pointing{reply.Azimuth, reply.Elevation};
        Decide(now, place, readback);
    });
    return phase;
}

void StationSession::Decide(orbit::UtSecond now, const orbit::SkyPosition& place, const std::optional<Pointing>& readback)
{
    if (!follower_) return;
    const Step step = follower_->Update(now, place, readback);
    if (step.phase == Phase::Tracking && !begunTold_) {
        begunTold_ = true;
        events_.PassBegun(pass_.Span);
    }
    // The follower may be gone after each command: a device turned off can end the pass's
    // following in the program.
    const int generation = *generation_;
    if (step.TuneHz) Send(Device::Rig, FrequencyCommand(*step.TuneHz), now, nullptr);
    if (generation != *generation_) return;
    if (step.phase == Phase::Parked) events_.PassEnded(pass_.Span);
    if (generation != *generation_) return;
    if (step.Point) Send(Device::Rotator, PointCommand(step.Point->Azimuth, step.Point->Elevation), now, nullptr);
}

}  // namespace station_control
