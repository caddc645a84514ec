#pragma once
// The operator's view of the coming passes, as the window's "Coming Passes" list and status
// strip and `zenitrak-predict coming` make it: every pass of the chosen sets in the 24 hours from
// an instant, judged by the station's plan, and the next or current pass.
#include <optional>
#include <string>
#include <vector>

#include "display/station_plan_run.h"
#include "orbit/orbital_model.h"
#include "settings/station_plan_file.h"

namespace display {

struct ComingPasses {
    StationPlanRun Run;
    bool Marked = false;              // the plan is on: chosen and dropped are marked
    std::vector<std::string> Lines;   // listings::ComingPassLines
    // The next pass, or the one under way, whose LOS is after the instant (the plan's chosen
    // passes only when it is on): its satellite and the starts of its AOS and LOS minutes, as the
    // lists show them.
    std::optional<std::string> NextName;
    orbit::PassSpan NextSpan;
};

// The passes of the sets of `slots` from the UT second `now` over 24 hours.
ComingPasses ComingPassesFrom(const orbit::OrbitalModel& model, const std::vector<int>& slots, orbit::UtSecond now,
                              const settings::StationPlanSettings& rules);

}  // namespace display
