#pragma once
// The next-pass line of the menu bar.
#include <string>

#include "orbit/orbital_model.h"   // NextPasses, ZoneSettings

namespace listings {

// "AOS to LOS" and the zone label of the first of the next passes (OrbitalModel::FindNextPasses),
// in the zone's lists' time.
std::string NextPassText(const orbit::NextPasses& next, const orbit::ZoneSettings& zone);

}  // namespace listings
