#include "predict/predict_plan.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "display/station_plan_run.h"
#include "listings/clock_texts.h"
#include "listings/predict_lines.h"
#include "listings/schedule.h"
#include "listings/station_plan_lines.h"
#include "orbit/sky_position.h"
#include "planning/station_plan.h"
#include "predict/predict_messages.h"
#include "predict/predict_schedule.h"
#include "settings/station_plan_file.h"

namespace predict {

namespace {

// The file's settings with the run's --priority and --min-elevation put over them.
settings::StationPlanSettings PlanSettings(const Options& o)
{
    const std::string path = settings::StationPlanPathBeside(o.SettingsPath);
    settings::StationPlanRead read = settings::LoadStationPlan(path);
    if (!read.Problem.empty()) Note("warning: " + listings::StationPlanUnreadableText(read.Problem));
    for (const std::string& text : listings::BadStationPlanLinesTexts(read.BadLines)) Note("warning: " + text);
    settings::StationPlanSettings plan = read.Plan;
    for (const auto& [satellite, priority] : o.Priorities) plan.SetPriority(satellite, priority);
    if (o.MinElevationGiven) plan.SetEveryMinimum(o.MinElevation);
    return plan;
}

}  // namespace

int RunPlan(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    const settings::StationPlanSettings rules = PlanSettings(o);
    orbit::UtMinute now = 0;
    const std::string span = ComingSpan(model, o, now);
    if (!span.empty()) return Fail(span);
    const display::StationPlanRun run = display::PlanComingPasses(model, slots, now, o.Days, rules);
    for (const std::string& name : run.Unusable) Note(listings::UnusableElementsText(name));
    if (run.Computed == 0) return Fail("no set could be computed");

    const listings::ScheduleFormat format =
        listings::ScheduleFormatNamed(o.Format, "text").value_or(listings::ScheduleFormat::Table);
    const std::string text = listings::PlanText(run.View(), format, now);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        return Fail(std::string("cannot write the output: ") + std::strerror(errno));
    return 0;
}

}  // namespace predict
