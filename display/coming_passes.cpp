#include "display/coming_passes.h"

#include "listings/operator_view.h"

namespace display {

ComingPasses ComingPassesFrom(const orbit::OrbitalModel& model, const std::vector<int>& slots, orbit::UtSecond now,
                              const settings::StationPlanSettings& rules)
{
    ComingPasses coming;
    const orbit::UtMinute from = now >= 0 ? now / 60 : -((-now + 59) / 60);
    coming.Run = PlanComingPasses(model, slots, from, 1, rules);
    coming.Marked = rules.On;
    coming.Lines = listings::ComingPassLines(coming.Run.View(), coming.Marked, from, model.zoneSettings());
    for (const planning::PlannedPass& planned : coming.Run.Plan) {
        if (coming.Marked && planned.Outcome != planning::Verdict::Chosen) continue;
        const listings::ScheduledPass& pass = coming.Run.Scheduled[planned.Candidate];
        // The AOS and LOS minutes the lists, the next-pass line and the commands at AOS and LOS go by.
        const orbit::PassSpan span{pass.Aos * 60, pass.Los * 60};
        if (span.Los > now) {
            coming.NextName = pass.Name;
            coming.NextSpan = span;
            return coming;
        }
    }
    return coming;
}

}  // namespace display
