#pragma once
// Following one pass with the antenna rotator and the radio, as plain logic driven by the time
// it is given: what to send at each update. The transports (asynchronous sockets in the window,
// blocking ones with time-outs in the predictor) carry the commands and bring back what the
// rotator reads.
//
// Before AOS the rotator turns to the AOS azimuth at 0 degrees elevation; during the pass it is
// pointed whenever the satellite is further than the threshold from where the rotator says it
// is; at LOS it parks. The radio is tuned to the Doppler-corrected downlink at every update from
// the pre-positioning to LOS, the last time at LOS itself.
#include <cstdint>
#include <optional>
#include <vector>

#include "orbit/orbital_model.h"
#include "orbit/sky_position.h"

namespace station_control {

struct Pointing {
    double Azimuth{};     // degrees
    double Elevation{};   // degrees
};

// The angle brought into (-180, 180].
double HalfTurn(double degrees);

// Whether a rotator that reads `readback` (nothing when it is not known) must be sent `target`:
// the azimuths or the elevations differ by more than the threshold. Azimuths are the rotator's
// own: 0 and 360 are the two ends of its turn, not one place.
bool NeedsPointing(const Pointing& target, const std::optional<Pointing>& readback, double threshold);

// The azimuths of a rotator of 0..360 degrees that follows a pass. The satellite's azimuth is
// followed continuously; a pass that crosses north would need a full turn, so the stretch on the
// far side of north is held at the end stop instead, and the stretch with the pass's highest
// point is the one followed. Between two updates the rotator is never sent more than 180
// degrees away from where it was sent last.
class RotatorAzimuths {
public:
    // `passAhead`: the satellite's places from where following starts to LOS, a few seconds apart.
    explicit RotatorAzimuths(const std::vector<Pointing>& passAhead);
    // The rotator azimuth of the first place of the pass (pre-positioning).
    double First() const;
    // The rotator azimuth for the satellite's azimuth now, following on from the last one.
    double Follow(double azimuth);

private:
    double Clamped(double unwrapped) const;

    double firstAzimuth_ = 0;
    double shift_ = 0;
    bool started_ = false;
    double unwrapped_ = 0;
    double lastAzimuth_ = 0;
};

struct FollowSettings {
    bool Rotator = false;
    bool Rig = false;
    double ThresholdDegrees = 5;
    int IntervalSeconds = 1;
    Pointing Park;
    std::int64_t DownlinkHz = 0;       // 0: the set has no downlink and the radio is not tuned
    int PrePositionSeconds = 120;      // how long before AOS the rotator turns to the AOS azimuth
};

enum class Phase { Waiting, PrePositioning, Tracking, Parked };

// What to send at one update.
struct Step {
    Phase phase = Phase::Waiting;
    std::optional<Pointing> Point;       // "P az el"
    bool Parking = false;                // Point is the park position
    std::optional<std::int64_t> TuneHz;  // "F Hz"
};

// The Doppler-corrected downlink, rounded to the Hz.
std::int64_t CorrectedHz(std::int64_t downlinkHz, double rangeRate);

// The satellite's places from `from` to the pass's LOS every `step` seconds, and at LOS.
std::vector<Pointing> PassAhead(const orbit::SetAtStation& set, const orbit::PassSpan& span, orbit::UtSecond from,
                                int step = 5);

class PassFollower {
public:
    PassFollower(const FollowSettings& settings, const orbit::PassSpan& span, const RotatorAzimuths& azimuths);

    // The commands at `now`, from the satellite's place then and what the rotator last read.
    Step Update(orbit::UtSecond now, const orbit::SkyPosition& place, const std::optional<Pointing>& readback);
    // The phase of an update at `now`, as Update gives it.
    Phase PhaseAt(orbit::UtSecond now) const;
    // When the next update is due after one at `now`: an interval later, but never past the
    // start of the pre-positioning nor past LOS. Nothing once parked.
    std::optional<orbit::UtSecond> NextUpdate(orbit::UtSecond now) const;
    bool Parked() const { return parked_; }
    const orbit::PassSpan& span() const { return span_; }

private:
    FollowSettings settings_;
    orbit::PassSpan span_;
    RotatorAzimuths azimuths_;
    bool parked_ = false;
};

// Whether a rotator driven within azimuth 0..360 and elevation 0..90 can read `p`: within a half
// turn beyond its azimuth stops and a quarter turn beyond its elevation's, as overlapping and
// flipping rotators read; a reading beyond that is nonsense, never a place to point from.
bool ReadableByRotator(const Pointing& p);

// How one device's control stands. Each update's first exchange with a device is its check (the
// rotator's read-back, the radio's tuning): five failed checks in a row turn its control off
// until it is switched on again, whatever else succeeds between them. A broken link is lost: the
// device is left alone for a wait that grows from 5 s to a minute, then tried again.
class DeviceHealth {
public:
    static constexpr int kErrorLimit = 5;
    static constexpr int kFirstWait = 5;
    static constexpr int kLongestWait = 60;

    // Counts a failed check; true when this one turned the control off.
    bool CheckFailed();
    void CheckSucceeded() { errors_ = 0; }
    bool Off() const { return errors_ >= kErrorLimit; }

    // The link broke at `now`: the wait until it is tried again (seconds).
    int Lost(orbit::UtSecond now);
    // The daemon answered (even with a refusal); true when it was lost until then.
    bool Answered();
    bool IsLost() const { return retryAt_.has_value(); }
    // Lost, and not to be tried before `now`.
    bool Waiting(orbit::UtSecond now) const { return retryAt_ && now < *retryAt_; }
    std::optional<orbit::UtSecond> RetryAt() const { return retryAt_; }

private:
    int errors_ = 0;
    int wait_ = 0;
    std::optional<orbit::UtSecond> retryAt_;
};

}  // namespace station_control
