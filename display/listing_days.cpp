/*
 * Builds the listing's day pages by running the model's day scan once per shown set and per day,
 * gathering every set's print lines into one list that is sorted only after all sets are added.
 */
#include "display/listing_days.h"

#include "listings/pass_lists.h"

namespace display {

std::vector<listings::PrintedPass> DayPrintLines(orbit::OrbitalModel& model, const std::vector<int>& sets,
                                       const orbit::LocalDateTime& day, int minimumElevation)
{
    std::vector<listings::PrintedPass> lines;
    listings::ListContext context;
    context.MinimumElevation = minimumElevation;
    orbit::DayPassTable& table = model.dayPassTable();
    // Peak elevations are zeroed once for the day, before the first set's scan, not between sets.
    table.PassMaxElevation.fill(0);
    for (const int slot : sets) {
        model.PassesOfDay(slot, day);
        const std::vector<listings::PrintedPass> passes = listings::BuildPrintLines(table, model.setTable()[slot].Name, context);
        lines.insert(lines.end(), passes.begin(), passes.end());
    }
    listings::SortListLines(lines);
    return lines;
}

std::vector<listings::ListingDay> ListingDays(orbit::OrbitalModel& model, const std::vector<int>& sets,
                                              const orbit::LocalDateTime& now, int days, int minimumElevation)
{
    std::vector<listings::ListingDay> listing;
    // Day d is now plus d days, so day 0 is the date of now itself.
    for (int d = 0; d < days; ++d) {
        const orbit::LocalDateTime day = orbit::AddDays(now, d);
        listing.push_back({day, DayPrintLines(model, sets, day, minimumElevation)});
    }
    return listing;
}

}  // namespace display
