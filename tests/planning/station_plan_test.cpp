// The station's plan over a fixed day of made-up passes: which pass wins each overlap, why each
// dropped pass is dropped, and where the mask lets a pass start and end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "listings/station_plan_lines.h"
#include "orbit/calendar.h"
#include "planning/station_plan.h"
#include "settings/station_plan_file.h"

namespace planning {
namespace {

// 2025-12-28 00:00 UT.
const std::int64_t kDay = static_cast<std::int64_t>(orbit::DayNumber(2025, 12, 28)) * 1440;

// A pass from hh:mm to hh:mm of the day rising to `maxElevation` halfway, its azimuth turning
// evenly from `fromAzimuth` to `toAzimuth`.
struct PassShape {
    std::string Name;
    int AosHour, AosMinute, LosHour, LosMinute, MaxElevation;
    // By default the azimuth runs from 90 to 270 over the pass.
    double FromAzimuth = 90, ToAzimuth = 270;
};

// Builds a candidate pass with one track point for each minute from AOS to LOS, both included.
CandidatePass MakePass(const PassShape& s)
{
    CandidatePass p;
    p.Name = s.Name;
    // Only METOP-B gets a catalogue number of its own, so that a priority keyed by number can be
    // told apart from one keyed by name.
    p.Catalog = s.Name == "METOP-B" ? "38771" : "1";
    // Times are minutes counted from day number times 1440, the same scale as kDay.
    p.Aos = kDay + s.AosHour * 60 + s.AosMinute;
    p.Los = kDay + s.LosHour * 60 + s.LosMinute;
    p.MaxElevation = s.MaxElevation;
    const double span = static_cast<double>(p.Los - p.Aos);
    for (std::int64_t m = p.Aos; m <= p.Los; ++m) {
        // f runs from 0 at AOS to 1 at LOS. A pass of zero length gets its one point at f = 0.5,
        // its highest.
        const double f = span > 0 ? static_cast<double>(m - p.Aos) / span : 0.5;
        const double azimuth = s.FromAzimuth + (s.ToAzimuth - s.FromAzimuth) * f;
        // 1 degree at both ends, the highest halfway.
        const double elevation = 1 + (s.MaxElevation - 1) * (1 - std::abs(2 * f - 1));
        // Each point holds the minute, the azimuth, the elevation, and the azimuth truncated to an
        // int.
        p.Track.push_back({m, azimuth, elevation, static_cast<int>(azimuth)});
    }
    return p;
}

// "NAME hh:mm-hh:mm chosen" or "NAME hh:mm-hh:mm <reason>", in the plan's order.
std::vector<std::string> Outcomes(const std::vector<PassShape>& shapes, const std::string& settingsText)
{
    const settings::StationPlanRead read = settings::ParseStationPlan(settingsText);
    // Any line the parser rejects fails the case and prints the settings text.
    EXPECT_TRUE(read.BadLines.empty()) << settingsText;
    std::vector<CandidatePass> candidates;
    for (const PassShape& s : shapes) candidates.push_back(MakePass(s));
    const std::vector<PlannedPass> plan = MakePlan(candidates, read.Plan);
    // One empty scheduled entry per candidate, because PlanView pairs these with the candidates.
    const std::vector<listings::ScheduledPass> scheduled(candidates.size());
    const listings::PlanView view{candidates, scheduled, plan};
    std::vector<std::string> out;
    for (const PlannedPass& p : plan) {
        // An empty reason marks a chosen pass. Characters 11 to 15 of the ISO time are hh:mm.
        const std::string reason = listings::PlanReason(view, p);
        out.push_back(candidates[p.Candidate].Name + " " + listings::IsoTime(p.Aos).substr(11, 5) + "-" +
                      listings::IsoTime(p.Los).substr(11, 5) + " " + (reason.empty() ? "chosen" : reason));
    }
    return out;
}

struct PlanCase {
    const char* What;
    std::vector<PassShape> Passes;
    const char* Settings;
    std::vector<std::string> Expected;
};

TEST(StationPlan, JudgesEachPassOfTheDay)
{
    // When two passes overlap, priority decides first, then the higher peak, then the earlier AOS.
    // A dropped pass blocks nothing, which is why NOAA 19 is still chosen after NOAA 18 is
    // dropped. A pass must rise strictly above the mask: a peak of 6 under an AOS elevation of 6
    // is rejected.
    const std::vector<PlanCase> cases = {
        {"the higher priority wins over the higher pass",
         {{"NOAA 19", 9, 30, 9, 45, 20}, {"METOP-B", 9, 40, 9, 52, 80}},
         "priority NOAA 19 = 0.9\n",
         {"NOAA 19 09:30-09:45 chosen", "METOP-B 09:40-09:52 overlaps NOAA 19 2025-12-28T09:30:00Z"}},
        {"by catalogue number; among equal priorities the higher pass wins",
         {{"NOAA 19", 9, 30, 9, 45, 20}, {"METOP-B", 9, 40, 9, 52, 10}, {"NOAA 18", 10, 0, 10, 12, 40},
          {"NOAA 15", 10, 5, 10, 17, 60}},
         "priority 38771 = 0.6\n",
         {"NOAA 19 09:30-09:45 overlaps METOP-B 2025-12-28T09:40:00Z", "METOP-B 09:40-09:52 chosen",
          "NOAA 18 10:00-10:12 overlaps NOAA 15 2025-12-28T10:05:00Z", "NOAA 15 10:05-10:17 chosen"}},
        {"equal priority and height: the earlier wins; a dropped pass holds nothing",
         {{"NOAA 15", 9, 30, 9, 45, 30}, {"NOAA 18", 9, 40, 9, 55, 30}, {"NOAA 19", 9, 50, 10, 5, 30}},
         "",
         {"NOAA 15 09:30-09:45 chosen", "NOAA 18 09:40-09:55 overlaps NOAA 15 2025-12-28T09:30:00Z",
          "NOAA 19 09:50-10:05 chosen"}},
        {"the wait, the lead and the lag keep passes apart",
         {{"NOAA 15", 9, 30, 9, 45, 30}, {"NOAA 18", 9, 46, 10, 0, 20}, {"NOAA 19", 10, 1, 10, 15, 10}},
         "wait = 60\nlead = 30\nlag = 30\n",
         {"NOAA 15 09:30-09:45 chosen", "NOAA 18 09:46-10:00 overlaps NOAA 15 2025-12-28T09:30:00Z",
          "NOAA 19 10:01-10:15 chosen"}},
        {"exactly the wait apart is no overlap",
         {{"NOAA 15", 9, 30, 9, 45, 30}, {"NOAA 18", 9, 47, 10, 0, 20}},
         "wait = 60\nlead = 30\nlag = 30\n"
         "priority NOAA 18 = 0.9\n",
         {"NOAA 15 09:30-09:45 chosen", "NOAA 18 09:47-10:00 chosen"}},
        {"minimums by satellite and station-wide",
         {{"NOAA 15", 8, 0, 8, 10, 12}, {"NOAA 18", 9, 0, 9, 10, 12}, {"NOAA 19", 10, 0, 10, 10, 9}},
         "minimum = 10\nminimum NOAA 18 = 15\n",
         {"NOAA 15 08:00-08:10 chosen", "NOAA 18 09:00-09:10 below minimum", "NOAA 19 10:00-10:10 below minimum"}},
        {"a pass low in the masked east never rises above the mask; AOS and LOS move to the mask",
         {{"NOAA 15", 8, 0, 8, 10, 8, 80, 100}, {"NOAA 18", 9, 0, 9, 20, 41, 180, 280}},
         "mask = 0:5, 80:10, 100:10, 180:12, 280:12\n",
         {"NOAA 15 08:00-08:10 below mask", "NOAA 18 09:03-09:17 chosen"}},
        {"the AOS elevation raises the mask everywhere; a mask of one point is level",
         {{"NOAA 15", 8, 0, 8, 10, 6}, {"NOAA 18", 9, 0, 9, 20, 41}},
         "aos elevation = 6\nmask = 123:1\n",
         {"NOAA 15 08:00-08:10 below mask", "NOAA 18 09:02-09:18 chosen"}},
        {"below the minimum is told before below the mask",
         {{"NOAA 15", 8, 0, 8, 10, 5}},
         "minimum NOAA 15 = 10\nmask = 0:20\n",
         {"NOAA 15 08:00-08:10 below minimum"}},
        {"with the plan off every pass is recorded",
         {{"NOAA 19", 9, 30, 9, 45, 20}, {"METOP-B", 9, 40, 9, 52, 80}, {"NOAA 18", 11, 0, 11, 10, 3}},
         "plan = off\nminimum = 5\n",
         {"NOAA 19 09:30-09:45 chosen", "METOP-B 09:40-09:52 chosen", "NOAA 18 11:00-11:10 below minimum"}},
    };
    for (const PlanCase& c : cases) EXPECT_EQ(Outcomes(c.Passes, c.Settings), c.Expected) << c.What;
}

// Between points the mask is interpolated in a straight line, and the azimuth is taken modulo 360.
// From 350:0 through to 10:4 it gives 2 at 0 and 3 at 5, and from 90:12 to 350:0 it gives 6 at
// 220. The value at 730 is the value at 10.
TEST(StationPlan, MaskIsStraightBetweenItsPointsAndWrapsAt360)
{
    const std::vector<settings::MaskPoint> mask{{10, 4}, {90, 12}, {350, 0}};
    const struct {
        double Azimuth, Elevation;
    } cases[] = {{10, 4}, {50, 8}, {90, 12}, {220, 6}, {350, 0}, {0, 2}, {360, 2}, {-10, 0}, {5, 3}, {730, 4}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(MaskElevation(mask, c.Azimuth), c.Elevation) << c.Azimuth;
    // An empty mask gives an elevation of 0.
    EXPECT_EQ(MaskElevation({}, 42), 0);
}

}  // namespace
}  // namespace planning
