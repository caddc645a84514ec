#pragma once
// The station's plan of the coming passes, as the window's list and `zenitrak-predict plan`
// make it: every pass of the chosen sets, judged by the plan's rules.
#include <optional>
#include <string>
#include <vector>

#include "listings/station_plan_lines.h"
#include "orbit/orbital_model.h"
#include "planning/station_plan.h"
#include "settings/station_plan_file.h"
#include "station_control/station_session.h"

namespace display {

struct StationPlanRun {
    std::vector<listings::ScheduledPass> Scheduled;
    std::vector<planning::CandidatePass> Candidates;
    std::vector<planning::PlannedPass> Plan;
    int Computed = 0;                    // the sets that could be computed
    std::vector<std::string> Unusable;   // the names of those that could not, in slot order

    listings::PlanView View() const { return {Candidates, Scheduled, Plan}; }
};

// The plan of the passes of the sets in `slots` from the UT minute `now` over `days` days.
StationPlanRun PlanComingPasses(const orbit::OrbitalModel& model, const std::vector<int>& slots, orbit::UtMinute now,
                                int days, const settings::StationPlanSettings& rules);

// A pass the plan chose: the scheduled pass and the plan's verdict on it (AOS and LOS against the
// mask, their azimuths).
struct ChosenPlanPass {
    listings::ScheduledPass Pass;
    planning::PlannedPass Planned;
};
// The passes the plan chooses for the sets of `slots`, judged with those of `planSlots` (and of
// `slots` not among them) from the UT minute `now` over `days` days, in order of AOS.
std::vector<ChosenPlanPass> ChosenPlanPasses(const orbit::OrbitalModel& model, const std::vector<int>& slots,
                                             const std::vector<int>& planSlots, orbit::UtMinute now, int days,
                                             const settings::StationPlanSettings& rules);

// The spans the plan of the sets of `planSlots` (with `slot` among them) gives the passes of the
// set in `slot` from the UT minute `now` over the two days the rotator and radio look ahead;
// nothing with the plan off, when every pass is followed. The window and `track` choose the pass
// to follow through this.
std::optional<std::vector<station_control::ChosenSpan>> ChosenSpansOf(const orbit::OrbitalModel& model,
                                                                      const std::vector<int>& planSlots, int slot,
                                                                      orbit::UtMinute now,
                                                                      const settings::StationPlanSettings& rules);

}  // namespace display
