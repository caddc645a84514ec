// The pass the rotator and radio follow, as the window and `track` choose it: the next pass, or
// with the station's plan on the next one the plan chooses, followed over its lead and lag.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display/station_plan_run.h"
#include "listings/station_control_lines.h"
#include "orbit/calendar.h"
#include "orbit/sky_position.h"
#include "orbit/test_support.h"
#include "settings/station_plan_file.h"
#include "station_control/station_session.h"

namespace station_control {
namespace {

// NOAA 18 (slot 1) and METOP-B (slot 2) at the default station on 28 December 2025: NOAA 18's pass
// of 10:23-10:36 UT overlaps METOP-B's higher one of 10:33-10:47.
struct TwoSets {
    TwoSets()
    {
        std::vector<orbit::test::ThreeLines> sets;
        for (const orbit::test::ThreeLines& set : orbit::test::ReadElementFile("elements-2025-12.txt"))
            if (set.Name == "NOAA 18" || set.Name == "METOP-B") sets.push_back(set);
        model.Load(sets);
        model.Model.ResetClock();
    }
    // "AOS-LOS" to the second of the pass NOAA 18 (slot 1) follows from 10:20 UT by the plan text.
    std::string Followed(const std::string& planText, const std::vector<int>& planSlots)
    {
        const settings::StationPlanSettings rules = settings::ParseStationPlan(planText).Plan;
        const orbit::UtSecond now = orbit::UtSecondOf(orbit::DayNumber(2025, 12, 28), 10, 20, 0);
        const std::optional<std::vector<ChosenSpan>> chosen =
            display::ChosenSpansOf(model.Model, planSlots, 1, now / 60, rules);
        const orbit::SetAtStation set = orbit::PrepareSet(model.Model.setTable()[1], model.Model.station());
        const std::optional<FollowedPass> pass = NextFollowedPass(set, now, chosen ? &*chosen : nullptr);
        if (!pass) return "none";
        return listings::IsoSecondTime(pass->Span.Aos).substr(11, 8) + "-" +
               listings::IsoSecondTime(pass->Span.Los).substr(11, 8);
    }
    orbit::test::ModelFixture model{{2025, 12, 28, 10, 20, 0}};
};

TEST(FollowedPass, WithThePlanOnOnlyAChosenPassOverItsLeadAndLag)
{
    TwoSets station;
    const std::string plain = station.Followed("plan = off\n", {1, 2});
    EXPECT_EQ(plain.substr(0, 5), "10:22") << plain;   // the 10:23 pass, from its exact AOS
    EXPECT_EQ(station.Followed("plan = on\n", {1}), plain);   // alone, nothing overlaps it
    // Lead and lag widen what is followed.
    const std::string widened = station.Followed("plan = on\nlead = 60\nlag = 120\n", {1});
    EXPECT_EQ(widened.substr(0, 5), "10:22");
    EXPECT_LT(widened.substr(0, 8), plain.substr(0, 8));
    EXPECT_GT(widened.substr(9), plain.substr(9));
    // Beside METOP-B it loses the 10:23 pass and follows its next one, unless it comes first.
    const std::string next = station.Followed("plan = on\n", {1, 2});
    EXPECT_EQ(next.substr(0, 2), "12") << next;
    EXPECT_EQ(station.Followed("plan = on\npriority NOAA 18 = 0.9\n", {1, 2}), plain);
    // A minimum no pass of NOAA 18 reaches in two days leaves nothing to follow.
    EXPECT_EQ(station.Followed("plan = on\nminimum NOAA 18 = 90\n", {1, 2}), "none");
}

}  // namespace
}  // namespace station_control
