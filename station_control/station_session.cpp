/*
 * Drives one pass of a set with the rotator and the radio over their transports. NextFollowedPass
 * picks the pass and Follow builds a PassFollower for it. Each Update then reads the rotator, and
 * Decide turns the follower's step into tuning and pointing commands. Every command goes through
 * Send, and its reply goes to Answered, which updates that device's health and tells the events.
 * Stop bumps a shared generation counter, so replies and callbacks left over from an earlier pass
 * do nothing, and deciding_ keeps a second update from starting while a reading is awaited.
 */
#include "station_control/station_session.h"

#include <algorithm>
#include <cstdio>

#include "orbit/pass_search.h"
#include "orbit/plain_numbers.h"

namespace station_control {

std::optional<FollowedPass> NextFollowedPass(const orbit::SetAtStation& set, orbit::UtSecond now,
                                             const std::vector<ChosenSpan>* chosen)
{
    // The search runs in whole UT minutes, from now's minute to two days (2 * 1440 minutes) later;
    // for now = 3600 it covers minutes 60 to 2940.
    for (const orbit::Pass& pass : orbit::PassesBetween(set, now / 60, now / 60 + 2 * 1440)) {
        orbit::PassSpan span = orbit::RefinePass(set, pass.Aos, pass.Los);
        if (chosen) {
            // Two spans meet when each starts no later than the other ends, so spans that only
            // touch at one second still count.
            const auto meets = [&](const ChosenSpan& c) { return c.From <= span.Los && c.To >= span.Aos; };
            const auto found = std::find_if(chosen->begin(), chosen->end(), meets);
            if (found == chosen->end()) continue;
            // The pass is widened to the chosen span and never shrunk by it: a pass of 1000–1600
            // with a chosen 900–1700 becomes 900–1700, while a chosen 1100–1500 leaves it at
            // 1000–1600.
            span = {std::min(span.Aos, found->From), std::max(span.Los, found->To)};
        }
        // A pass already under way still qualifies, as long as its (possibly widened) LOS is
        // strictly after now.
        if (span.Los > now) return FollowedPass{pass.Aos, pass.Los, span};
    }
    return std::nullopt;
}

StationSession::StationSession(const FollowSettings& settings, Transport* rotator, Transport* rig, SessionEvents& events)
    : settings_(settings), rotator_(rotator), rig_(rig), events_(events)
{
    // A device counts as driven only when the settings ask for it and its transport exists, which
    // is why later code dereferences rotator_ and rig_ once Usable says yes.
    settings_.Rotator = settings_.Rotator && rotator_ != nullptr;
    settings_.Rig = settings_.Rig && rig_ != nullptr;
}

void StationSession::Follow(const orbit::SetAtStation& set, const FollowedPass& pass, orbit::UtSecond now,
                            std::int64_t downlinkHz)
{
    // Stop comes first so that replies still owed for the previous pass are dropped by the
    // generation check.
    Stop();
    set_ = set;
    pass_ = pass;
    firstUpdate_ = now;
    FollowSettings settings = settings_;
    settings.DownlinkHz = downlinkHz;
    // The follower gets a copy of the settings carrying this pass's downlink, so settings_ itself
    // keeps the constructor's values for the next pass.
    follower_.emplace(settings, pass.Span, RotatorAzimuths(PassAhead(set, pass.Span, now)));
}

void StationSession::FollowClock(std::function<orbit::UtSecond()> present, orbit::UtSecond lateSeconds)
{
    present_ = std::move(present);
    // A smaller threshold is raised to kLateSeconds: asking for 1 gives 2.
    lateSeconds_ = std::max(kLateSeconds, lateSeconds);
}

void StationSession::Stop()
{
    follower_.reset();
    set_.reset();
    lastUpdate_.reset();
    deciding_ = false;
    begunTold_ = false;
    // Changing the number makes every callback that captured the old one return without acting.
    ++*generation_;
}

bool StationSession::Usable(Device device) const
{
    // A lost device still counts as usable here; only the health's Off state or not being driven
    // makes it unusable.
    return device == Device::Rotator ? settings_.Rotator && !rotatorHealth_.Off() : settings_.Rig && !rigHealth_.Off();
}

bool StationSession::AllOff() const
{
    return (!settings_.Rotator || rotatorHealth_.Off()) && (!settings_.Rig || rigHealth_.Off());
}

std::optional<Phase> StationSession::PhaseAt(orbit::UtSecond now) const
{
    if (!follower_) return std::nullopt;
    return follower_->PhaseAt(now);
}

std::optional<orbit::UtSecond> StationSession::NextUpdate() const
{
    if (!follower_) return std::nullopt;
    // Before any update has been made, the first one is due at the instant Follow was given.
    if (!lastUpdate_) return firstUpdate_;
    return follower_->NextUpdate(*lastUpdate_);
}

void StationSession::Send(Device device, const std::string& command, orbit::UtSecond when, bool check,
                          Transport::ReplyHandler then)
{
    // A skipped command still calls its continuation, so Update's callback clears deciding_ and
    // decides without a reading.
    if (!Usable(device) || HealthOf(device).Waiting(when)) {
        if (then) then(Reply{});
        return;
    }
    Transport& transport = device == Device::Rotator ? *rotator_ : *rig_;
    events_.CommandSent(when, device, command);
    // The weak pointer expires when the session and its counter go away, so a reply delivered
    // later by a transport that outlives the session touches nothing.
    const std::weak_ptr<int> alive = generation_;
    transport.Send(command, [this, alive, device, command, when, check, then = std::move(then)](const Reply& answer) {
        if (alive.expired()) return;
        // The reply is copied because Answered may replace it with a failure before the
        // continuation sees it.
        Reply reply = answer;
        Answered(device, command, when, check, reply);
        if (then) then(reply);
    });
}

void StationSession::Answered(Device device, const std::string& command, orbit::UtSecond when, bool check, Reply& reply)
{
    // A successful position reading outside the rotator's range is turned into a failed reply that
    // is not Broken, so it counts as a failed check and not as a lost link.
    if (reply.Ok && command == kPositionQuery && !ReadableByRotator({reply.Azimuth, reply.Elevation})) {
        char text[96];
        const orbit::PlainNumbers plain;
        std::snprintf(text, sizeof text, "the rotator reads azimuth %g, elevation %g, beyond its range", reply.Azimuth,
                      reply.Elevation);
        reply = Reply::Failed(text, false);
    }
    DeviceHealth& health = HealthOf(device);
    // A broken link only marks the device lost and reports the retry wait; the check count is not
    // touched.
    if (reply.Broken) {
        events_.DeviceLost(device, reply.Error, health.Lost(when));
        return;
    }
    if (health.Answered()) events_.DeviceBack(device);
    if (!reply.Ok) events_.CommandFailed(device, command, reply.Error);
    // Only checking commands count towards turning a device off; pointing is sent with check
    // false.
    if (!check) return;
    if (reply.Ok) {
        health.CheckSucceeded();
    } else if (health.CheckFailed()) {
        (device == Device::Rotator ? rotator_ : rig_)->Close();
        events_.DeviceTurnedOff(device);
    }
}

std::optional<Phase> StationSession::Update(const orbit::SetAtStation& set, orbit::UtSecond now)
{
    if (!follower_ || deciding_) return std::nullopt;
    // An update is skipped while either transport still waits for a reply, so commands never pile
    // up behind a slow daemon.
    if ((rotator_ && rotator_->Busy()) || (rig_ && rig_->Busy())) return std::nullopt;
    const std::optional<orbit::UtSecond> due = NextUpdate();
    // lastUpdate_ is set before the reading is asked for, so NextUpdate already moves on while the
    // reply is pending.
    lastUpdate_ = now;
    const Phase phase = follower_->PhaseAt(now);
    if (due && now - *due >= lateSeconds_ && phase != Phase::Waiting) events_.PointingLate(*due, now);
    const orbit::SkyPosition place = orbit::ObserveAt(set, now);
    const bool active = phase == Phase::PrePositioning || phase == Phase::Tracking;
    // Outside pre-positioning and tracking, or without a usable rotator, the decision is made at
    // once with no readback.
    if (!active || !Usable(Device::Rotator)) {
        Decide(now, place, std::nullopt);
        return phase;
    }
    deciding_ = true;
    // The generation is captured here so that a reading arriving after Stop or a new Follow leaves
    // deciding_ and the new pass alone.
    const int generation = *generation_;
    Send(Device::Rotator, kPositionQuery, now, true, [this, generation, now, place](const Reply& reply) {
        if (generation != *generation_) return;
        deciding_ = false;
        std::optional<Pointing> readback;
        if (reply.Ok) readback = lastReading_ = Pointing{reply.Azimuth, reply.Elevation};
        // A reading that came late: the update is for the present instant.
        const orbit::UtSecond present = present_ ? present_() : now;
        // With now = 100 and lateSeconds 2, a reading at 101 is used for 100 with the place
        // computed earlier; a reading at 103 is told as late, and the decision is made for 103
        // with a fresh position.
        if (present - now < lateSeconds_ || !set_) {
            Decide(now, place, readback);
            return;
        }
        events_.PointingLate(now, present);
        lastUpdate_ = present;
        Decide(present, orbit::ObserveAt(*set_, present), readback);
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
    // The radio is tuned before the rotator is pointed, and as a check, so failed tunings count
    // towards turning the radio off.
    if (step.TuneHz) Send(Device::Rig, FrequencyCommand(*step.TuneHz), now, true, nullptr);
    if (generation != *generation_) return;
    // A handler of PassEnded may stop the session, hence the second generation check before
    // pointing.
    if (step.phase == Phase::Parked) events_.PassEnded(pass_.Span);
    if (generation != *generation_) return;
    if (step.Point) Send(Device::Rotator, PointCommand(step.Point->Azimuth, step.Point->Elevation), now, false, nullptr);
}

}  // namespace station_control
