#pragma once
// The predictor's commands that print the tracker's own lists: the selected-satellite pass
// list of each set, the list by time and the Keplerian elements, with the same lines as the
// tracker's windows.
#include <vector>

#include "orbit/orbital_model.h"
#include "settings/settings_files.h"
#include "predict/predict_options.h"

namespace predict {

// The day a command lists: the --date day, or today, at the computer clock's time of day.
orbit::LocalDateTime ListDate(const orbit::OrbitalModel& model, const Options& o);
// Selects and sets up a set as the tracker's lists do; false, with the refusal on stderr, for a
// set of too low an inclination.
bool SelectListed(orbit::OrbitalModel& model, int slot);

// Runs passlist, timelist or keplers on the chosen slots, in file order; each set in turn is
// the selected one. Returns the exit status: 0, or 2 when no set could be listed.
int RunListCommand(orbit::OrbitalModel& model, const settings::StationSettings& settings, const Options& options,
                   const std::vector<int>& slots);

}  // namespace predict
