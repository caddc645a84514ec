#pragma once
// The age of the loaded element sets against the computer clock.
#include "orbit/orbital_model.h"

namespace display {

// Days from the epoch of a slot's set to the computer clock's present; negative when the epoch
// lies ahead.
double SetAgeDays(const orbit::OrbitalModel& model, int slot);
// The loaded sets (slots 1..count) older than 14 days.
int OldSetCount(const orbit::OrbitalModel& model);

}  // namespace display
