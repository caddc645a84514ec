/*
 * Builds the plan of coming passes. ForEachComingPass feeds each pass into two parallel lists, the
 * scheduled passes and the plan's candidates, in the same order, so a candidate's index also picks
 * out its scheduled pass. MakePlan then judges the candidates by the rules. ChosenPlanPasses plans
 * a list of slots and keeps only the chosen passes of the wanted sets. ChosenSpansOf turns these
 * into recording spans for one slot over two days.
 */
#include "display/station_plan_run.h"

#include <algorithm>

#include "display/coming_schedule.h"
#include "orbit/pass_search.h"

namespace display {

namespace {

// The pass's minutes in the sky, for the mask.
std::vector<planning::SkySample> SkyTrack(const orbit::SetAtStation& set, const orbit::Pass& pass)
{
    // One sample per point of the pass track from AOS to LOS: its minute, azimuth, elevation and
    // whole azimuth.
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
    // The candidate copies the pass's fields and track before the pass is moved into Scheduled;
    // pushing both lists in the same order keeps a PlannedPass's Candidate index valid in
    // Scheduled.
    run.Computed = ForEachComingPass(model, slots, now, days, run.Unusable,
                                     [&](const orbit::SetAtStation& set, listings::ScheduledPass&& pass) {
                                         run.Candidates.push_back(
                                             {pass.Name, pass.Catalog, pass.Aos, pass.Los, pass.MaxElevation, SkyTrack(set, pass)});
                                         run.Scheduled.push_back(std::move(pass));
                                     });
    run.Plan = planning::MakePlan(run.Candidates, rules);
    return run;
}

std::vector<ChosenPlanPass> ChosenPlanPasses(const orbit::OrbitalModel& model, const std::vector<int>& slots,
                                             const std::vector<int>& planSlots, orbit::UtMinute now, int days,
                                             const settings::StationPlanSettings& rules)
{
    // Slots outside 1..Count hold no loaded set and are dropped from both lists.
    const auto loaded = [&model](int slot) { return slot >= 1 && slot <= model.setTable().Count; };
    // Plan slots come first, then wanted slots not already present. For example, planSlots {3,5}
    // and slots {5,7} give {3,5,7}, so the wanted sets compete with the plan's own sets.
    std::vector<int> judged;
    for (const int slot : planSlots)
        if (loaded(slot)) judged.push_back(slot);
    for (const int slot : slots)
        if (loaded(slot) && std::find(judged.begin(), judged.end(), slot) == judged.end()) judged.push_back(slot);
    const StationPlanRun run = PlanComingPasses(model, judged, now, days, rules);
    std::vector<ChosenPlanPass> chosen;
    for (const planning::PlannedPass& planned : run.Plan) {
        if (planned.Outcome != planning::Verdict::Chosen) continue;
        const listings::ScheduledPass& pass = run.Scheduled[planned.Candidate];
        // A chosen pass is matched to a wanted set by name and catalog number, the fields a
        // ScheduledPass carries.
        const bool wanted = std::any_of(slots.begin(), slots.end(), [&](int slot) {
            return loaded(slot) && model.setTable()[slot].Name == pass.Name && model.setTable()[slot].CatalogNumber == pass.Catalog;
        });
        if (wanted) chosen.push_back({pass, planned});
    }
    return chosen;
}

std::optional<std::vector<station_control::ChosenSpan>> ChosenSpansOf(const orbit::OrbitalModel& model,
                                                                      const std::vector<int>& planSlots, int slot,
                                                                      orbit::UtMinute now,
                                                                      const settings::StationPlanSettings& rules)
{
    // With the plan off, no spans are returned, which callers take to mean every pass is followed.
    if (!rules.On) return std::nullopt;
    std::vector<station_control::ChosenSpan> spans;
    // Plans with this slot as the only wanted set, over a two-day look-ahead.
    for (const ChosenPlanPass& chosen : ChosenPlanPasses(model, {slot}, planSlots, now, 2, rules))
        spans.push_back({planning::RecordingStart(chosen.Planned, rules), planning::RecordingEnd(chosen.Planned, rules)});
    return spans;
}

}  // namespace display
