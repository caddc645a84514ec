#pragma once
// How many minutes a day scan may leave out: from where the satellite is, a safe bound on the
// time before it could come above the station's horizon, and (for the scans that record the
// equator crossing) before its whole-degree latitude could change sign.
#include "orbit/model_constants.h"
#include "orbit/propagator.h"
#include "orbit/station.h"

namespace orbit {

// How the day scans step through the day: every minute of their step, or leaving out the minutes
// the bound shows cannot be in a pass. Both give the same tables.
enum class ScanMethod { SkipAhead, EveryMinute };

// What the scans ask of the bound besides the horizon.
enum class EquatorWatch { None, Crossings };

// The bound for one satellite at one station.
class VisibilityBound {
public:
    // scanStep: the minutes between the scan's steps.
    VisibilityBound(const CurrentSatellite& sat, const Station& station, const ModelConstants& k, int scanStep);
    // Minutes after the instant of `state` (propagated with its look angles) during which the
    // satellite stays below the horizon and, with Crossings, its latitude stays on one side of
    // the band where the whole-degree latitude is 0 or changes sign. 0 when nothing can be promised
    // (a set outside the orbits the bound covers, a NaN anywhere).
    double QuietMinutes(const SatelliteState& state, EquatorWatch watch);

private:
    // The rates and the footprint for elapsed times up to kPreparedDays past elapsedDays.
    bool Prepare(double elapsedDays);

    const CurrentSatellite& sat_;
    bool usable_ = false;
    double planeHeight_ = 0;   // km: the station's horizon plane from the Earth's centre, along its up
    double upX_ = 0, upY_ = 0, upZ_ = 0;
    double earthRate_ = 0;     // radians per minute
    double pi_ = 0;
    int scanStep_ = 1;
    bool bandsUsable_ = false;
    double bandStart_ = 0, bandWidth_ = 0;   // radians of u: the band about the ascending node
    bool prepared_ = false;
    double preparedUpTo_ = -1;   // days: the rates hold up to this elapsed time either way
    double alongMax_ = 0, alongMin_ = 0;   // radians per minute along the orbit
    double stationRate_ = 0;               // radians per minute, the station seen from the plane
    double footprint_ = 0;                 // radians, with margin
};

// The minute loop's side of the skip: which minutes of a scan are left out. Minutes count from the
// scan's UT midnight; the minute the scan starts from is always taken, because nothing is skipped
// before a minute has been taken, and so is the scan's last minute, whose state the model keeps.
class MinuteSkipper {
public:
    MinuteSkipper(ScanMethod method, bool lookAnglesTaken, const CurrentSatellite& sat, const Station& station,
                  const ModelConstants& k, int scanStep, EquatorWatch watch)
        : bound_(sat, station, k, scanStep), watch_(watch), on_(method == ScanMethod::SkipAhead && lookAnglesTaken)
    {
    }
    bool Skips(int scanMinute, bool lastOfScan) const { return scanMinute < takeFrom_ && !lastOfScan; }
    // After the minute was taken and its state used. A minute above the horizon is followed by the next.
    void Taken(int scanMinute, const SatelliteState& state)
    {
        if (on_ && state.Elevation <= 0) takeFrom_ = scanMinute + bound_.QuietMinutes(state, watch_);
    }

private:
    VisibilityBound bound_;
    EquatorWatch watch_;
    bool on_;
    double takeFrom_ = -1e9;   // the first minute that must be taken again
};

}  // namespace orbit
