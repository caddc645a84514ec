#pragma once
// --pdf on passlist, timelist, keplers and ephemeris: what the tracker's Print command puts on
// paper for that view, for each chosen set in turn, as one PDF file written crash-safe.
#include <vector>

#include "orbit/orbital_model.h"
#include "settings/settings_files.h"
#include "predict/predict_options.h"

namespace predict {

// Prints the view of `options.Action` for the chosen slots into options.PdfPath. Returns the
// exit status: 0, or 2 when the file could not be written (told on stderr) or no set could be
// printed.
int RunPrintedView(orbit::OrbitalModel& model, const settings::StationSettings& settings, const Options& options,
                   const std::vector<int>& slots);

}  // namespace predict
