#include "display/station_plan_run.h"

#include <algorithm>

#include "display/coming_schedule.h"
#include "orbit/pass_search.h"

namespace display {

namespace {

// The pass's minutes in the sky, for the mask.
std::vector<planning::SkySample> SkyTrack(const orbit::SetAtStation& set, const orbit::Pass& pass)
{
    std::vector<planning::SkySample> track;
    for (const orbit::TrackPoint& point : orbit::PassTrack(set, pass.Aos, pass.Los))
        track.push_back({point.Minute, point.Place.Azimuth, point.Place.Elevation, point.Place.WholeAzimuth});
    return track;
}

}  // namespace

StationPlanRun PlanComingPasses(const orbit::OrbitalModel& model, const std::vector<int>& slots, orbit::UtMinute now,
                                int days, const settings::StationPlanSettings& rules)
{
    StationPlanRun run;
    run.Computed = ForEachComingPass(model, slots, now, days, run.Unusable,
                                     [&](const orbit::SetAtStation& set, listings::ScheduledPass&& pass) {
                                         run.Candidates.push_back(
                                             {pass.Name, pass.Catalog, pass.Aos, pass.Los, pass.MaxElevation, SkyTrack(set, pass)});
                                         run.Scheduled.push_back(std::move(pass));
                                     });
    run.Plan = planning::MakePlan(run.Candidates, rules);
    return run;
}

std::optional<std::vector<station_control::ChosenSpan>> ChosenSpansOf(const orbit::OrbitalModel& model,
                                                                      std::vector<int> planSlots, int slot,
                                                                      orbit::UtMinute now,
                                                                      const settings::StationPlanSettings& rules)
{
    if (!rules.On) return std::nullopt;
    if (std::find(planSlots.begin(), planSlots.end(), slot) == planSlots.end()) planSlots.push_back(slot);
    const StationPlanRun run = PlanComingPasses(model, planSlots, now, 2, rules);
    const orbit::ElementSet& set = model.setTable()[slot];
    std::vector<station_control::ChosenSpan> spans;
    for (const planning::PlannedPass& planned : run.Plan) {
        const listings::ScheduledPass& pass = run.Scheduled[planned.Candidate];
        if (planned.Outcome == planning::Verdict::Chosen && pass.Name == set.Name && pass.Catalog == set.CatalogNumber)
            spans.push_back({planning::RecordingStart(planned, rules), planning::RecordingEnd(planned, rules)});
    }
    return spans;
}

}  // namespace display
