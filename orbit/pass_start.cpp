/*
 * Walks back from a UT minute through earlier scan steps while the satellite stays above the
 * horizon and returns the highest whole-degree elevation met.
 */
#include <algorithm>

#include "orbit/orbital_model.h"

namespace orbit {

int OrbitalModel::HighestElevationBefore(int utHour, int minute, int step)
{
    const SatelliteState here = state_;
    const ComputeInstant at = instant_;
    const int start = utHour * 60 + minute;
    int highest = 0;
    // With step 5 from 10:05, the first try is 10:00, fraction 600/1440; the result is 0 when that
    // step is already down, and the walk stops after a day.
    for (int back = step; back <= 1440; back += step) {
        instant_.InstantFraction = static_cast<float>((start - back) / 60.0 / 24.0);
        PropagateState(currentSatellite_, instant_, constants_, state_);
        ComputeLookAngles(station_, state_);
        if (state_.Elevation <= 0) break;
        highest = std::max(highest, state_.Elevation);
    }
    state_ = here;
    instant_ = at;
    return highest;
}

}  // namespace orbit
