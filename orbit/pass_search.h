#pragma once
// The passes of one set over the station between two UT instants, found by the day scan of each
// UT day; the numbers every pass list, schedule, plan and station-control session start from.
#include <vector>

#include "orbit/pass_table.h"
#include "orbit/set_at_station.h"
#include "orbit/visibility_bound.h"

namespace orbit {

struct Pass {
    UtMinute Aos{}, Los{};        // first and last in-pass step of the scan
    int AosAzimuth{}, LosAzimuth{};
    int MaxElevation{};           // whole degrees, as the day's pass table records it
    UtMinute MaxElevationTime{};  // the first scan step that reaches it
    // The motion at the highest point: southbound when the sub-satellite latitude falls.
    PassDirection Heading = PassDirection::Northbound;
};

// The passes whose LOS is at or after `from` and whose AOS is before `to`, in AOS order. A pass
// under way at 24:00 of one UT day and at 00:00 of the next is one pass. None for a set that is
// not usable.
std::vector<Pass> PassesBetween(const SetAtStation& set, UtMinute from, UtMinute to,
                                ScanMethod method = ScanMethod::SkipAhead);

}  // namespace orbit
