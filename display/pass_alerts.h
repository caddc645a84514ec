#pragma once
// The pass test of the redraw: whether the selected satellite has just risen above the horizon
// or its pass has just ended, judged from its whole-degree elevation at two successive redraws.
#include <cstdint>

namespace display {

enum class PassSound { None, Rise, End };

// The sound to play: Rise when the elevation is at least 0 and the last elevation below 0, End
// when the elevation is below 0 and the last elevation 0 or more, and only while the alerts
// switch is exactly 1. The caller keeps the elevation as the next test's last elevation,
// whatever the result.
PassSound PassTest(std::int16_t alertsOn, int elevation, double lastElevation);

}  // namespace display
