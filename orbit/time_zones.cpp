#include "orbit/time_zones.h"

#include <algorithm>
#include <cmath>

#include "orbit/calendar.h"
#include "orbit/element_set.h"
#include "orbit/numeric.h"

namespace orbit {

int ZoneFromLongitude(std::string_view longitudeText)
{
    const double value = LeadingNumber(longitudeText);
    if (!std::isfinite(value)) return 11;
    // Nearest whole degree, halves to the even neighbour, then the remainder by 180 with
    // the sign of the longitude.
    const double L = std::fmod(std::nearbyint(value), 180.0);
    const double z = L >= 0 ? std::trunc((L + 7) / 15) : std::trunc((L - 7) / 15);
    return static_cast<int>(z < -11 ? -11 : z) + 11;
}

int MonthLength(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    default: return year % 4 == 0 ? 29 : 28;   // February, and any month number out of range
    }
}

}  // namespace orbit
