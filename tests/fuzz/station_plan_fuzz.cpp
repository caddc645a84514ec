// Any bytes as StationPlan.cfg: what reads writes back to itself, the mask lies between its
// lowest and highest points at every azimuth, and a plan of passes judged by it never chooses
// two passes that overlap.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "listings/station_plan_lines.h"
#include "planning/station_plan.h"
#include "settings/station_plan_file.h"

namespace {

using fuzz::Require;

// Twelve passes from the bytes: their times, heights and azimuths.
std::vector<planning::CandidatePass> PassesFrom(const std::uint8_t* data, std::size_t size)
{
    std::vector<planning::CandidatePass> passes;
    // Each 4 bytes make one pass, and at most 12 are made; a last group of fewer than 4 bytes is
    // dropped.
    for (std::size_t i = 0; i + 4 <= size && passes.size() < 12; i += 4) {
        planning::CandidatePass p;
        // Byte 0 modulo 4 gives one of four satellites, so the same one can come back in several
        // passes.
        p.Name = "SAT " + std::to_string(data[i] % 4);
        p.Catalog = std::to_string(data[i] % 4 + 1);
        // Example: bytes 5, 10, 25, 100 give "SAT 1", catalogue "2", Aos 30, Los 35 (25 mod 20 is
        // 5) and maximum elevation 9 (100 mod 91).
        p.Aos = data[i + 1] * 3;
        p.Los = p.Aos + data[i + 2] % 20;
        p.MaxElevation = data[i + 3] % 91;
        // One track point for each step from Aos to Los inclusive: six in the example, the first
        // with 30 as its second and fourth values (30 times 37 is 1110, which is 30 mod 360).
        for (std::int64_t m = p.Aos; m <= p.Los; ++m)
            p.Track.push_back({m, static_cast<double>((m * 37) % 360), 1.0 + p.MaxElevation * 0.5, static_cast<int>((m * 37) % 360)});
        passes.push_back(std::move(p));
    }
    return passes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const settings::StationPlanRead read = settings::ParseStationPlan(text);
    const settings::StationPlanSettings& plan = read.Plan;
    // Formatting the plan and reading it again must give the same plan, whatever lines the first
    // read dropped.
    Require(settings::ParseStationPlan(settings::FormatStationPlan(plan)).Plan == plan, "the plan file does not read back");
    for (const std::string& line : listings::BadStationPlanLinesTexts(read.BadLines))
        Require(line.find_first_of("\r\n") == std::string::npos, "a bad line's text spans lines");

    // Starting at 90 and 0, low and high span at least 0..90 with the mask's points included; an
    // empty mask must give exactly 0.
    double low = 90, high = 0;
    for (const settings::MaskPoint& p : plan.Mask) low = std::min(low, p.Elevation), high = std::max(high, p.Elevation);
    if (plan.Mask.empty()) low = high = 0;
    // Azimuths run from -360 to 720 in steps of 7, each with 0.5 added, so values below 0, above
    // 360 and between whole degrees are all tried.
    for (int azimuth = -360; azimuth <= 720; azimuth += 7) {
        const double e = planning::MaskElevation(plan.Mask, azimuth + 0.5);
        Require(std::isfinite(e) && e >= low - 1e-9 && e <= high + 1e-9, "the mask leaves its points' range");
    }

    const std::vector<planning::CandidatePass> passes = PassesFrom(data, size);
    const std::vector<planning::PlannedPass> planned = planning::MakePlan(passes, plan);
    // Each candidate gets a verdict, chosen or not.
    Require(planned.size() == passes.size(), "a pass is missing from the plan");
    // With the plan off, nothing is chosen to compare.
    if (!plan.On) return 0;
    for (const planning::PlannedPass& a : planned)
        for (const planning::PlannedPass& b : planned) {
            // Each pair is met twice, once in each order; both passes must be chosen.
            if (&a == &b || a.Outcome != planning::Verdict::Chosen || b.Outcome != planning::Verdict::Chosen) continue;
            // Apart when one recording starts at least WaitSeconds after the other ends.
            const bool apart = planning::RecordingStart(b, plan) >= planning::RecordingEnd(a, plan) + plan.WaitSeconds ||
                               planning::RecordingStart(a, plan) >= planning::RecordingEnd(b, plan) + plan.WaitSeconds;
            Require(apart, "two chosen passes overlap");
        }
    return 0;
}
