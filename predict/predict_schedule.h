#pragma once
// zenitrak-predict schedule: the passes of the chosen sets from now, for other programs.
#include <functional>
#include <string>
#include <vector>

#include "listings/schedule.h"
#include "orbit/orbital_model.h"
#include "orbit/set_at_station.h"
#include "predict/predict_options.h"

namespace predict {

// The first UT minute of the coming passes: the present; an error line when o.Days days from it
// pass the calendar's end.
std::string ComingSpan(const orbit::OrbitalModel& model, const Options& o, orbit::UtMinute& now);

// What receives each coming pass, with its set made ready at the station.
using ComingPass = std::function<void(const orbit::SetAtStation&, listings::ScheduledPass&&)>;

// The coming passes of `schedule` and `plan`: from the present minute in UT over o.Days days,
// each pass of each usable set in `slots` handed to `onPass` (a set that cannot be set up is told
// on stderr and skipped). `now` is the first UT minute. An error line when the span passes the
// calendar's end or no set could be computed.
std::string ForComingPasses(const orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots,
                            orbit::UtMinute& now, const ComingPass& onPass);

// Prints the schedule of the usable sets in `slots`; the exit status. A set that cannot be set
// up is told on stderr and skipped; none computed is an error.
int RunSchedule(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots);

}  // namespace predict
