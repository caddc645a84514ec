#pragma once
// The coming passes of chosen sets, as `zenitrak-predict schedule` writes them and the window
// exports its lists: every pass of each set from a UT minute over whole days, in order of AOS.
#include <functional>
#include <string>
#include <vector>

#include "listings/schedule.h"
#include "orbit/orbital_model.h"
#include "orbit/set_at_station.h"

namespace display {

struct ComingSchedule {
    std::vector<listings::ScheduledPass> Passes;   // reaching the lowest maximum elevation, by AOS
    int Computed = 0;                              // the sets that could be computed
    std::vector<std::string> Unusable;             // the names of those that could not, in slot order
};

// Hands each pass of the sets in `slots` from the UT minute `now` over `days` days to `take`,
// with the set made ready at the station, set by set in slot order; the names of the sets that
// cannot be computed go to `unusable`. Returns how many sets were computed.
int ForEachComingPass(const orbit::OrbitalModel& model, const std::vector<int>& slots, orbit::UtMinute now, int days,
                      std::vector<std::string>& unusable,
                      const std::function<void(const orbit::SetAtStation&, listings::ScheduledPass&&)>& take);

// What the passes of the sets in `slots` depend on, as a text that changes when they may: the
// station's place and each set's name, catalogue number and epoch (another element file in the
// same slots, or a new station, gives another text).
std::string PassInputsKey(const orbit::OrbitalModel& model, const std::vector<int>& slots);

// The passes of the sets in `slots` from the UT minute `now` over `days` days whose maximum
// elevation reaches `minElevation` degrees; passes of the same AOS minute keep the slots' order.
ComingSchedule ScheduleComingPasses(const orbit::OrbitalModel& model, const std::vector<int>& slots,
                                    orbit::UtMinute now, int days, int minElevation);

}  // namespace display
