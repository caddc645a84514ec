#pragma once
// The next-pass line of the menu bar.
#include <string>

#include "orbit/orbital_model.h"

namespace listings {

// "AOS to LOS" and the zone label for the satellite currently set up in the model: the rest
// of today's passes from the computer clock's hour and minute, and tomorrow's when today has
// fewer than two. Leaves the instant on the day of the pass found and the pass table holding
// the last search; the ephemeris lines and the state's elevation are left as they were.
std::string NextPassText(orbit::OrbitalModel& model);

}  // namespace listings
