#pragma once
// zenitrak-predict schedule: the passes of the chosen sets from now, for other programs.
#include <functional>
#include <string>
#include <vector>

#include "listings/schedule.h"
#include "orbit/orbital_model.h"
#include "predict/predict_options.h"

namespace predict {

// The coming passes of `schedule` and `plan`: from the present minute in UT over o.Days days,
// each pass of each usable set in `slots` handed to `onPass` while its set is set up (a set that
// cannot be set up is told on stderr and skipped). `now` is the first UT minute. An error line
// when the span passes the calendar's end or no set could be computed.
std::string ForComingPasses(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots,
                            listings::UtMinute& now, const std::function<void(listings::ScheduledPass&&)>& onPass);

// Prints the schedule of the usable sets in `slots`; the exit status. A set that cannot be set
// up is told on stderr and skipped; none computed is an error.
int RunSchedule(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots);

}  // namespace predict
