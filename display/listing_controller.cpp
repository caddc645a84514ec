/*
 * Turns an Extended Printout item into a listing of 7 or 14 days from the model's instant. Both
 * paths first check that the days fit the calendar, then scan every shown set day by day through
 * ListingDays and keep the last day's sorted lines for the list by time. Items 3 and 4 then format
 * the whole listing as text and write it to the item's file; items 0 and 1 send it to the print
 * sink instead.
 */
#include "display/listing_controller.h"

#include "display/print_controller.h"
#include "listings/clock_texts.h"
#include "display/listing_days.h"
#include "listings/day_listing.h"
#include "settings/safe_file.h"

namespace display {

// Item 2, the separator, and any unknown index give 0, which both commands treat as no listing.
int ListingDays(int index)
{
    switch (index) {
    case 0:
    case 3: return 7;
    case 1:
    case 4: return 14;
    default: return 0;
    }
}

bool ListingToPrinter(int index)
{
    return index == 0 || index == 1;
}

std::string ListingController::ListingPath(int index) const
{
    return settings::JoinPath(tracker_.startupFolder, listings::ListingFileName(ListingDays(index)));
}

bool ListingController::WriteListingFile(int index)
{
    const int days = ListingDays(index);
    // Printer items and the separator return false with no message; PrintListing makes the
    // opposite printer test.
    if (days == 0 || ListingToPrinter(index)) return false;
    if (!orbit::DaysWithinCalendar(tracker_.model.Now(), days)) {
        tracker_.notifier.Stop(listings::kListingTitle, listings::kCalendarEndText);
        return false;
    }
    const std::vector<listings::ListingDay> listing = ListingDays(
        tracker_.model, ShownSlots(tracker_), tracker_.model.Now(), days, tracker_.settings().MinimumElevation);
    // By here days is 7 or 14, so the listing holds at least one day for back().
    lastDay_ = listing.back().Lines;
    const std::string text = listings::ListingText(listing, listings::StationTextsOf(tracker_.settings()));
    const std::string path = ListingPath(index);
    const settings::WriteResult written = settings::WriteFileSafely(path, text);
    if (written) return true;
    tracker_.notifier.Stop(listings::kListingTitle, listings::ListingFileFailure(path, written.Reason));
    return false;
}

void ListingController::PrintListing(int index, listings::PrintSink& sink)
{
    const int days = ListingDays(index);
    if (days == 0 || !ListingToPrinter(index)) return;
    if (!orbit::DaysWithinCalendar(tracker_.model.Now(), days)) {
        tracker_.notifier.Stop(listings::kListingTitle, listings::kCalendarEndText);
        return;
    }
    const std::vector<listings::ListingDay> listing = ListingDays(
        tracker_.model, ShownSlots(tracker_), tracker_.model.Now(), days, tracker_.settings().MinimumElevation);
    lastDay_ = listing.back().Lines;
    listings::PrintListing(sink, listing, listings::StationTextsOf(tracker_.settings()), tracker_.model.Now());
}

}  // namespace display
