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
        for (const int slot : slots) {
            if (slot < 1 || slot > model.setTable().Count) continue;
            const orbit::ElementSet& elements = model.setTable()[slot];
            if (elements.Name != pass.Name || elements.CatalogNumber != pass.Catalog) continue;
            const orbit::PassSpan span = orbit::RefinePass(orbit::PrepareSet(elements, model.station()), pass.Aos, pass.Los);
            if (span.Los > now) {
                coming.NextName = pass.Name;
                coming.NextSpan = span;
                return coming;
            }
            break;
        }
    }
    return coming;
}

}  // namespace display
