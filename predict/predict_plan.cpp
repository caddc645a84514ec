#include "predict/predict_plan.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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
    if (o.MinElevationGiven) {
        plan.DefaultMinimum = o.MinElevation;
        for (settings::SatelliteRule& rule : plan.Satellites) rule.Minimum.reset();
    }
    return plan;
}

// The pass's minutes in the sky, for the mask.
std::vector<planning::SkySample> SkyTrack(const orbit::SetAtStation& set, const orbit::Pass& pass)
{
    std::vector<planning::SkySample> track;
    for (const orbit::TrackPoint& point : orbit::PassTrack(set, pass.Aos, pass.Los))
        track.push_back({point.Minute, point.Place.Azimuth, point.Place.Elevation, point.Place.WholeAzimuth});
    return track;
}

}  // namespace

int RunPlan(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    const settings::StationPlanSettings rules = PlanSettings(o);

    std::vector<listings::ScheduledPass> scheduled;
    std::vector<planning::CandidatePass> candidates;
    orbit::UtMinute now = 0;
    const std::string error = ForComingPasses(model, o, slots, now, [&](const orbit::SetAtStation& set, listings::ScheduledPass&& pass) {
        candidates.push_back({pass.Name, pass.Catalog, pass.Aos, pass.Los, pass.MaxElevation, SkyTrack(set, pass)});
        scheduled.push_back(std::move(pass));
    });
    if (!error.empty()) return Fail(error);

    const std::vector<planning::PlannedPass> plan = planning::MakePlan(candidates, rules);
    const listings::PlanView view{candidates, scheduled, plan};
    std::string text;
    if (o.Format == "ics") {
        text = listings::PlanIcs(view, now);
    } else if (o.Format == "json") {
        for (const planning::PlannedPass& pass : plan) text += listings::PlanJsonLine(view, pass) + "\n";
    } else {
        for (const std::string& line : listings::PlanTextLines(view)) text += line + "\n";
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        return Fail(std::string("cannot write the output: ") + std::strerror(errno));
    return 0;
}

}  // namespace predict
