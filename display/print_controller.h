#pragma once
// The Print command without its printer: what it prints for each value of PrintView, through
// a print sink, and the one state it changes (printing the ephemeris ends its view).
#include <cstdint>
#include <string>
#include <vector>

#include "display/tracker.h"
#include "listings/pass_lists.h"
#include "listings/print_sink.h"

namespace display {

// What Print reads from the lists besides the model and the display state.
struct PrintInputs {
    std::int16_t ListDay = 1;   // the day of the last list: 0 yesterday, 1 today, 2 tomorrow, ...
    int EphemerisDay = 0;       // the ephemeris shown: -1 yesterday, 0 today, 1 tomorrow
    // The list by time's print lines, in their sorted order; or the station plan's lines as its
    // list shows them (without names).
    std::vector<listings::PrintedPass> TimeListLines;
    // The list by time's lines carry the pass details (it was shown with Pass Details on).
    bool TimeListDetails = false;
};

// The sets of the satellites shown through their buttons, in button order: buttons whose
// shown flag is at least 1 and which hold a loaded set of the lists' inclinations.
std::vector<int> ShownSlots(const Tracker& tracker);

class PrintController {
public:
    explicit PrintController(Tracker& tracker) : tracker_(tracker) {}

    // Prints the view PrintView selects (1 to 6; any other value prints nothing) and ends the
    // job. The selected-satellite list and all satellites are scanned again for the list day,
    // which leaves the instant there (and, for all satellites, the last one selected); the
    // ephemeris is printed from the lines of the last day scan and sets PrintView to 0.
    void Print(listings::PrintSink& sink, const PrintInputs& inputs);

private:
    Tracker& tracker_;
};

}  // namespace display
