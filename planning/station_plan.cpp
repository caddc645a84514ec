/*
 * Judges each candidate pass and builds the station's plan. MakePlan sets each verdict and the
 * masked AOS and LOS through AboveMask and MaskElevation. It then places the eligible passes
 * greedily by preference, using Overlap on the seconds given by RecordingStart and RecordingEnd.
 * Finally it lists every candidate by AOS and name, turning each overlap's winner into its row in
 * that list.
 */
#include "planning/station_plan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace planning {

namespace {

// Linear between the two points: from (90°, 10°) to (180°, 20°), azimuth 135° gives 15. A span of
// zero or less returns the `from` elevation instead of dividing by it.
double Between(const settings::MaskPoint& from, double toAzimuth, double toElevation, double azimuth)
{
    const double span = toAzimuth - from.Azimuth;
    if (span <= 0) return from.Elevation;
    return from.Elevation + (toElevation - from.Elevation) * (azimuth - from.Azimuth) / span;
}

// The minutes of a pass above the mask and the station's AOS elevation: the first and the last.
struct MaskedSpan {
    bool Above = false;
    // First and Last point into the candidate's Track and stay null while Above is false.
    const SkySample* First = nullptr;
    const SkySample* Last = nullptr;
};

// A sample counts only when it is strictly above both the mask at its azimuth and the AOS
// elevation. The samples between First and Last are not checked, so the span may hold minutes that
// dip below.
MaskedSpan AboveMask(const CandidatePass& pass, const settings::StationPlanSettings& rules)
{
    MaskedSpan span;
    for (const SkySample& s : pass.Track) {
        if (s.Elevation <= std::max(MaskElevation(rules.Mask, s.Azimuth), rules.AosElevation)) continue;
        if (!span.Above) span.First = &s;
        span.Last = &s;
        span.Above = true;
    }
    return span;
}

// Each interval runs from recording start to recording end plus the wait. With a 30 s wait, a pass
// ending at 1000 s overlaps one starting at 1020 s but not one starting at 1030 s.
bool Overlap(const PlannedPass& a, const PlannedPass& b, const settings::StationPlanSettings& rules)
{
    return RecordingStart(b, rules) < RecordingEnd(a, rules) + rules.WaitSeconds &&
           RecordingStart(a, rules) < RecordingEnd(b, rules) + rules.WaitSeconds;
}

}  // namespace

double MaskElevation(const std::vector<settings::MaskPoint>& mask, double azimuth)
{
    if (mask.empty()) return 0;
    if (mask.size() == 1) return mask.front().Elevation;
    // An azimuth of -90 becomes 270. The points must be sorted by azimuth for the wrap cases and
    // upper_bound to hold.
    double az = std::fmod(azimuth, 360.0);
    if (az < 0) az += 360.0;
    const settings::MaskPoint& first = mask.front();
    const settings::MaskPoint& last = mask.back();
    // Past the last point or before the first, the segment wraps from the last point to the first
    // plus 360. With points (0°, 5°) and (180°, 15°), azimuth 270° gives 15 − 10·90/180 = 10.
    if (az >= last.Azimuth) return Between(last, first.Azimuth + 360.0, first.Elevation, az);
    if (az < first.Azimuth) return Between(last, first.Azimuth + 360.0, first.Elevation, az + 360.0);
    // Here first ≤ az < last, so next lies after the first point and before the end.
    const auto next = std::upper_bound(mask.begin(), mask.end(), az,
                                       [](double value, const settings::MaskPoint& p) { return value < p.Azimuth; });
    const settings::MaskPoint& from = *(next - 1);
    return Between(from, next->Azimuth, next->Elevation, az);
}

std::int64_t RecordingStart(const PlannedPass& pass, const settings::StationPlanSettings& rules)
{
    // Minute 1000 with a 120 s lead starts recording at 59880 s.
    return pass.Aos * 60 - rules.LeadSeconds;
}

std::int64_t RecordingEnd(const PlannedPass& pass, const settings::StationPlanSettings& rules)
{
    return pass.Los * 60 + rules.LagSeconds;
}

std::vector<PlannedPass> MakePlan(const std::vector<CandidatePass>& candidates, const settings::StationPlanSettings& rules)
{
    std::vector<PlannedPass> judged(candidates.size());
    std::vector<std::size_t> eligible;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const CandidatePass& c = candidates[i];
        PlannedPass& p = judged[i];
        p.Candidate = i;
        p.Priority = rules.PriorityOf(c.Name, c.Catalog);
        p.Aos = c.Aos;
        p.Los = c.Los;
        if (!c.Track.empty()) p.AosAzimuth = c.Track.front().WholeAzimuth, p.LosAzimuth = c.Track.back().WholeAzimuth;
        const MaskedSpan span = AboveMask(c, rules);
        if (span.Above) {
            p.Aos = span.First->Minute, p.AosAzimuth = span.First->WholeAzimuth;
            p.Los = span.Last->Minute, p.LosAzimuth = span.Last->WholeAzimuth;
        }
        // The minimum is tested first, so a pass failing both tests is BelowMinimum.
        if (c.MaxElevation < rules.MinimumOf(c.Name, c.Catalog)) p.Outcome = Verdict::BelowMinimum;
        else if (!span.Above) p.Outcome = Verdict::BelowMask;
        else eligible.push_back(i);
    }

    // Greedy placement in order of preference: priority, highest elevation, earlier AOS.
    std::stable_sort(eligible.begin(), eligible.end(), [&](std::size_t a, std::size_t b) {
        if (judged[a].Priority != judged[b].Priority) return judged[a].Priority > judged[b].Priority;
        if (candidates[a].MaxElevation != candidates[b].MaxElevation)
            return candidates[a].MaxElevation > candidates[b].MaxElevation;
        return judged[a].Aos < judged[b].Aos;
    });
    std::vector<std::size_t> placed;
    std::vector<std::size_t> overlapsCandidate(candidates.size());
    // placed is kept in preference order, so the winner is the most preferred chosen pass it
    // overlaps. Dropped passes block nothing.
    for (const std::size_t i : eligible) {
        PlannedPass& p = judged[i];
        if (rules.On) {
            const auto winner = std::find_if(placed.begin(), placed.end(),
                                             [&](std::size_t j) { return Overlap(judged[j], p, rules); });
            if (winner != placed.end()) {
                p.Outcome = Verdict::Overlaps;
                overlapsCandidate[i] = *winner;
                continue;
            }
        }
        p.Outcome = Verdict::Chosen;
        placed.push_back(i);
    }

    // In order of AOS, then of name; an overlap names its winner's place in that order.
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The sort is stable, so ties on both keys keep candidate order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (judged[a].Aos != judged[b].Aos) return judged[a].Aos < judged[b].Aos;
        return candidates[a].Name < candidates[b].Name;
    });
    std::vector<std::size_t> placeOf(candidates.size());
    // placeOf maps a candidate index to its row in the plan; OverlapsWith is filled from it.
    for (std::size_t n = 0; n < order.size(); ++n) placeOf[order[n]] = n;
    std::vector<PlannedPass> plan;
    plan.reserve(order.size());
    for (const std::size_t i : order) {
        PlannedPass p = judged[i];
        if (p.Outcome == Verdict::Overlaps) p.OverlapsWith = placeOf[overlapsCandidate[i]];
        plan.push_back(p);
    }
    return plan;
}

}  // namespace planning
