#pragma once
// zenitrak-predict plan: the station's plan of the coming days, which passes a station with one
// antenna records and why the others are dropped.
#include <vector>

#include "orbit/orbital_model.h"
#include "predict/predict_options.h"
#include "settings/settings_files.h"
#include "settings/station_plan_file.h"

namespace predict {

// Prints the plan of the usable sets in `slots` by StationPlan.cfg beside the settings file
// (what it cannot use is told on stderr) with the options' overrides; the exit status.
// StationPlan.cfg beside the settings file (what it cannot use is told on stderr) with the
// options' --priority and --min-elevation put over it.
settings::StationPlanSettings StationPlanOf(const Options& o);

// With --pdf the table's printed form goes to that file instead.
int RunPlan(orbit::OrbitalModel& model, const settings::StationSettings& station, const Options& o,
            const std::vector<int>& slots);

// Prints the Coming Passes list of the usable sets in `slots` from the present instant; the exit
// status.
int RunComing(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots);

}  // namespace predict
