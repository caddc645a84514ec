#pragma once
// zenitrak-predict schedule: the passes of the chosen sets from now, for other programs.
#include <string>
#include <vector>

#include "listings/schedule.h"
#include "orbit/orbital_model.h"
#include "predict/predict_options.h"

namespace predict {

// The first UT minute of the coming passes: the present; an error line when o.Days days from it
// pass the calendar's end.
std::string ComingSpan(const orbit::OrbitalModel& model, const Options& o, orbit::UtMinute& now);

// Prints the schedule of the usable sets in `slots`; the exit status. A set that cannot be set
// up is told on stderr and skipped; none computed is an error.
int RunSchedule(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots);

}  // namespace predict
