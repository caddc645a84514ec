#pragma once
// The seven- and fourteen-day listings of the "Extended Printout" menu without their widgets:
// items 0 and 1 print 7 and 14 days, items 3 and 4 write "7_day.txt" and "14_day.txt" in the
// start-up folder (item 2 is the separator).
#include <string>
#include <vector>

#include "display/tracker.h"
#include "listings/pass_lists.h"
#include "listings/print_sink.h"

namespace display {

// 7 for items 0 and 3, 14 for items 1 and 4, 0 for any other item.
int ListingDays(int index);
// Items 0 and 1 go to the printer.
bool ListingToPrinter(int index);

class ListingController {
public:
    explicit ListingController(Tracker& tracker) : tracker_(tracker) {}

    // Items 3 and 4: the listing from today written crash-safe to its file in the start-up
    // folder, replacing an older one. A failed write is told in one message and leaves the old
    // file as it was; returns whether the file was written.
    bool WriteListingFile(int index);
    // Items 0 and 1: the listing printed day by day, then the end of the job.
    void PrintListing(int index, listings::PrintSink& sink);
    // Where an item's file goes.
    std::string ListingPath(int index) const;
    // The print lines of the last day listed, sorted: the hidden list by time holds them after
    // a listing, and Print's list by time prints them.
    const std::vector<listings::PrintedPass>& LastDayLines() const { return lastDay_; }

private:
    Tracker& tracker_;
    std::vector<listings::PrintedPass> lastDay_;
};

}  // namespace display
