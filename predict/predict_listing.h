#pragma once
// zenitrak-predict listing: the 7- or 14-day listing as text and as a PDF file.
#include <functional>
#include <string>
#include <vector>

#include "listings/print_sink.h"

#include "orbit/orbital_model.h"
#include "settings/settings_files.h"
#include "predict/predict_options.h"

namespace predict {

// Prints a job into the PDF file `pdfPath`, crash-safe: the pages go to a new file beside it,
// renamed over it once the printer is done. The pages are those of the window's print jobs: the
// page set-up kept in `pageFolder`, else the standard one. Returns the failure's one line, or an
// empty text.
std::string WritePrintedPdf(const std::string& pdfPath, const std::string& docName, const std::string& pageFolder,
                            const std::function<void(listings::PrintSink&)>& print);

// Writes the listing of the first twelve of `slots` from the computer clock's date. Returns the
// failure's one line, or an empty text when all was written.
std::string RunListing(orbit::OrbitalModel& model, const settings::StationSettings& station, const Options& o,
                       const std::vector<int>& slots);

}  // namespace predict
