#include "display/pass_alerts.h"

namespace display {

PassSound PassTest(std::int16_t alertsOn, int elevation, double lastElevation)
{
    if (alertsOn != 1) return PassSound::None;
    if (elevation >= 0 && lastElevation < 0) return PassSound::Rise;
    // The end sounds when the satellite drops below the horizon from any height at or above it.
    // Whole degrees often go 1, 0, -1 at the end of a pass, and a test on "above 0" then missed it.
    if (elevation < 0 && lastElevation >= 0) return PassSound::End;
    return PassSound::None;
}

}  // namespace display
