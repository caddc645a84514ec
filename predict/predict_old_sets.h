#pragma once
// The warning on stderr for each set whose epoch lies more than 14 days from the date predicted for.
#include <vector>

#include "orbit/orbital_model.h"
#include "predict/predict_options.h"

namespace predict {

void WarnOfOldSets(const orbit::OrbitalModel& model, const Options& options, const std::vector<int>& slots);

}  // namespace predict
