#pragma once
// One station-control session: following a pass of one set with the antenna rotator and the
// radio over two transports. The window (asynchronous sockets) and the predictor (blocking
// sockets) both follow passes only through it, so both send the same commands in the same order.
//
// At each update the rotator is read first ("p"); from that reading the follower decides, and
// the radio is tuned ("F Hz") and the rotator pointed ("P az el") when it is further than the
// threshold; at LOS the radio is tuned a last time and the rotator parked. A command a daemon
// refuses is told and its link kept; five failed checks of a device in a row (the rotator's
// read-backs, the radio's tunings) turn it off; a broken link leaves the device alone for a
// growing wait, then it is tried again and followed once it answers. An update made two seconds
// or more after it was due (the replies were slow), or whose reading of the rotator came that
// late, is told as late and made for the present instant: the pointing skips ahead rather than
// falling behind.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orbit/orbital_model.h"
#include "orbit/sky_position.h"
#include "station_control/pass_follower.h"
#include "station_control/transport.h"

namespace station_control {

enum class Device { Rotator, Rig };

// What a session tells its program: the program decides how to show it, with the texts of
// listings/station_control_lines.h.
class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    // A command is about to be sent at `when` (queries too).
    virtual void CommandSent(orbit::UtSecond /*when*/, Device /*device*/, const std::string& /*command*/) {}
    // The first update of the pass under way, and the update at LOS.
    virtual void PassBegun(const orbit::PassSpan& /*span*/) {}
    virtual void PassEnded(const orbit::PassSpan& /*span*/) {}
    // The daemon refused a command, or answered it with values that make no sense; its link stands.
    virtual void CommandFailed(Device /*device*/, const std::string& /*command*/, const std::string& /*reason*/) {}
    // Five failed checks in a row turned the device's control off (after that check's CommandFailed).
    virtual void DeviceTurnedOff(Device /*device*/) {}
    // The link to the device broke; it is tried again `retrySeconds` after the update it broke in.
    virtual void DeviceLost(Device /*device*/, const std::string& /*reason*/, int /*retrySeconds*/) {}
    // A device that was lost answers again.
    virtual void DeviceBack(Device /*device*/) {}
    // The update due at `due` is made at `at`, kLateSeconds or more later.
    virtual void PointingLate(orbit::UtSecond /*due*/, orbit::UtSecond /*at*/) {}
};

// The pass a session follows: the scan's pass (UT minutes) and its span to the second.
struct FollowedPass {
    std::int64_t AosMinute{};
    std::int64_t LosMinute{};
    orbit::PassSpan Span;
};

// The seconds the station's plan gives a chosen pass of a set: from its AOS less the lead to its
// LOS plus the lag.
struct ChosenSpan {
    orbit::UtSecond From{};
    orbit::UtSecond To{};
};

// The first pass of the set whose LOS, to the second, is after `now`, within two days; nothing
// when there is none. With `chosen` (the station's plan is on), only a pass that meets one of the
// spans the plan chose, followed over that span too: from the span's start, when before AOS, to
// its end, when after LOS.
std::optional<FollowedPass> NextFollowedPass(const orbit::SetAtStation& set, orbit::UtSecond now,
                                             const std::vector<ChosenSpan>* chosen = nullptr);

class StationSession {
public:
    // How late an update is told as late (seconds after it was due), unless FollowClock says more.
    static constexpr orbit::UtSecond kLateSeconds = 2;

    // `rotator` and `rig` may be null for a device not driven; `settings.Rotator` and
    // `settings.Rig` say which are (its DownlinkHz is each pass's). The transports and `events` outlive the session.
    StationSession(const FollowSettings& settings, Transport* rotator, Transport* rig, SessionEvents& events);

    // Follows `pass` of the set from `now` on, the first update due at `now`,
    // tuning the radio to `downlinkHz` (0: not tuned); the rotator's azimuths are planned from
    // the pass's places ahead.
    void Follow(const orbit::SetAtStation& set, const FollowedPass& pass, orbit::UtSecond now, std::int64_t downlinkHz);
    // The clock the session follows: its present instant, asked when the rotator's reading comes,
    // and how many of its seconds (kLateSeconds or more) an update may be behind before it is
    // late. An update whose reading came that late is made for the present instant instead.
    void FollowClock(std::function<orbit::UtSecond()> present, orbit::UtSecond lateSeconds = kLateSeconds);
    orbit::UtSecond lateSeconds() const { return lateSeconds_; }

    // Follows nothing; a reply still to come is ignored.
    void Stop();
    bool Following() const { return follower_.has_value(); }
    // The phase of the followed pass at `now`; nothing when nothing is followed.
    std::optional<Phase> PhaseAt(orbit::UtSecond now) const;
    bool Parked() const { return follower_ && follower_->Parked(); }
    const FollowedPass& pass() const { return pass_; }

    // The update at `now` of the followed set: the phase it is in, or
    // nothing when an update is under way or a transport still waits for a reply, or nothing is
    // followed.
    std::optional<Phase> Update(const orbit::SetAtStation& set, orbit::UtSecond now);
    // When the next update is due; nothing once parked or when nothing is followed.
    std::optional<orbit::UtSecond> NextUpdate() const;

    // Whether a device is driven and not turned off by errors.
    bool Usable(Device device) const;
    bool Off(Device device) const { return HealthOf(device).Off(); }
    // Whether a device's link is broken, and when it is tried again.
    bool Lost(Device device) const { return Usable(device) && HealthOf(device).IsLost(); }
    std::optional<orbit::UtSecond> RetryAt(Device device) const { return HealthOf(device).RetryAt(); }
    // Every driven device is off.
    bool AllOff() const;
    // Where the rotator said it was at its last good reading; nothing before one.
    const std::optional<Pointing>& LastReading() const { return lastReading_; }

private:
    const DeviceHealth& HealthOf(Device device) const { return device == Device::Rotator ? rotatorHealth_ : rigHealth_; }
    DeviceHealth& HealthOf(Device device) { return device == Device::Rotator ? rotatorHealth_ : rigHealth_; }
    // Sends a command of the update at `when` unless the device is off or waits to be tried
    // again; `check`: the update's check of the device.
    void Send(Device device, const std::string& command, orbit::UtSecond when, bool check, Transport::ReplyHandler then);
    // What a reply does to the device's health, told.
    void Answered(Device device, const std::string& command, orbit::UtSecond when, bool check, Reply& reply);
    // The commands after the rotator's reading (or without one).
    void Decide(orbit::UtSecond now, const orbit::SkyPosition& place, const std::optional<Pointing>& readback);

    FollowSettings settings_;
    Transport* rotator_;
    Transport* rig_;
    SessionEvents& events_;
    DeviceHealth rotatorHealth_, rigHealth_;
    std::optional<PassFollower> follower_;
    FollowedPass pass_;
    orbit::UtSecond firstUpdate_ = 0;
    std::optional<orbit::UtSecond> lastUpdate_;
    bool deciding_ = false;   // an update waits for the rotator's reading
    std::optional<orbit::SetAtStation> set_;   // the followed set, for an update made late
    std::function<orbit::UtSecond()> present_;
    orbit::UtSecond lateSeconds_ = kLateSeconds;
    bool begunTold_ = false;
    std::optional<Pointing> lastReading_;
    // Each pass followed has its own number: a reading that comes after the pass changed is ignored.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace station_control
