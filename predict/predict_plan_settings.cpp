/*
 * Builds the station plan rules for this run. It reads StationPlan.cfg from beside the settings
 * file and reports an unreadable file or bad lines as warnings. It then puts the --priority and
 * --min-elevation overrides over what the file says.
 */
#include "predict/predict_plan.h"

#include "listings/station_plan_lines.h"
#include "predict/predict_messages.h"

namespace predict {

settings::StationPlanSettings StationPlanOf(const Options& o)
{
    const std::string path = settings::StationPlanPathBeside(o.SettingsPath);
    settings::StationPlanRead read = settings::LoadStationPlan(path);
    if (!read.Problem.empty()) Note("warning: " + listings::StationPlanUnreadableText(read.Problem));
    for (const std::string& text : listings::BadStationPlanLinesTexts(read.BadLines)) Note("warning: " + text);
    settings::StationPlanSettings plan = read.Plan;
    // Priorities are applied in the order they were given on the command line.
    for (const auto& [satellite, priority] : o.Priorities) plan.SetPriority(satellite, priority);
    // The minimum is applied only when the option was given, so the default of 0 never wipes out
    // the file's minimums.
    if (o.MinElevationGiven) plan.SetEveryMinimum(o.MinElevation);
    return plan;
}

}  // namespace predict
