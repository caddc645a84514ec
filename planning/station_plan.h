#pragma once
// The station's plan: of the passes of the coming days, the ones a station with one antenna and
// one receiver records. Each pass is judged by the settings of StationPlan.cfg: a pass whose
// highest elevation is below its satellite's minimum, or that never rises above the horizon mask
// (and the station's AOS elevation), is dropped; of passes that overlap, a pass needing the
// antenna from its AOS less the lead to its LOS plus the lag, and the rotator `wait` seconds
// after that, the one of higher priority wins, then the higher, then the earlier. Passes are
// placed greedily in that order of preference: each that does not overlap a pass already
// placed is chosen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/station_plan_file.h"

namespace planning {

// One in-pass minute of a satellite in the station's sky.
struct SkySample {
    std::int64_t Minute{};   // UT minutes since the model's day count 0
    double Azimuth{};        // degrees 0..360, from north through east
    double Elevation{};      // degrees
    int WholeAzimuth{};      // as the lists show it
};

// A pass over the bare horizon, as the day scan finds it, with its minutes in the sky.
struct CandidatePass {
    std::string Name;
    std::string Catalog;
    std::int64_t Aos{}, Los{};     // UT minutes: the first and last minute above the horizon
    int MaxElevation{};            // whole degrees
    std::vector<SkySample> Track;  // the pass's minutes in time order
};

enum class Verdict {
    Chosen,
    BelowMinimum,   // the highest elevation is below the satellite's minimum
    BelowMask,      // never above the mask (or the station's AOS elevation)
    Overlaps,       // a pass of higher preference holds the antenna
};

struct PlannedPass {
    std::size_t Candidate{};         // the pass's index among the candidates
    std::int64_t Aos{}, Los{};       // UT minutes against the mask; the horizon's when never above it
    int AosAzimuth{}, LosAzimuth{};  // whole degrees at those minutes
    double Priority{};
    Verdict Outcome = Verdict::Chosen;
    std::size_t OverlapsWith{};      // for Overlaps: the index in the plan of a chosen pass it overlaps
};

// The elevation of the mask at an azimuth (any number of degrees; taken modulo 360): straight
// between its points, from the last round to the first; 0 for an empty mask.
double MaskElevation(const std::vector<settings::MaskPoint>& mask, double azimuth);

// Every candidate judged, in order of AOS (against the mask), then of name. With the plan off
// nothing overlaps: every pass that clears the minimums and the mask is chosen.
std::vector<PlannedPass> MakePlan(const std::vector<CandidatePass>& candidates,
                                  const settings::StationPlanSettings& rules);

// The seconds the antenna is taken by a pass: from its AOS less the lead to its LOS plus the lag.
std::int64_t RecordingStart(const PlannedPass& pass, const settings::StationPlanSettings& rules);
std::int64_t RecordingEnd(const PlannedPass& pass, const settings::StationPlanSettings& rules);

}  // namespace planning
