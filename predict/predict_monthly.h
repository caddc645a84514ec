#pragma once
// The monthly command of zenitrak-predict: the tracker's monthly A.O.S. list file of one set.
#include <string>
#include <vector>

#include "orbit/orbital_model.h"
#include "settings/settings_files.h"
#include "predict/predict_options.h"

namespace predict {

// Compiles the list of the one chosen slot and writes it to the output file or standard
// output. Returns an empty text, or the one line that tells what went wrong.
std::string RunMonthly(orbit::OrbitalModel& model, const settings::StationSettings& station, const Options& o,
                       const std::vector<int>& slots);

}  // namespace predict
