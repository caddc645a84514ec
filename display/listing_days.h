#pragma once
// The passes behind the day pages of the listing and the list by time: each shown set's day scan
// turned into print lines.
#include <string>
#include <vector>

#include "listings/day_listing.h"
#include "orbit/orbital_model.h"

namespace display {

// One day's print lines for the satellites in `sets` (the shown buttons' sets, in button order),
// sorted: for each, its passes of `day` (PassesOfDay), one line per pass reaching the minimum
// elevation. Leaves the last set set up and the instant on `day`.
std::vector<listings::PrintedPass> DayPrintLines(orbit::OrbitalModel& model, const std::vector<int>& sets,
                                       const orbit::LocalDateTime& day, int minimumElevation);

// The listing's `days` days from the date of `now`.
std::vector<listings::ListingDay> ListingDays(orbit::OrbitalModel& model, const std::vector<int>& sets,
                                              const orbit::LocalDateTime& now, int days, int minimumElevation);

}  // namespace display
