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

std::string ZoneLabel(std::string_view name)
{
    const std::string n(name);
    switch (name.size()) {
    case 3: return "  (" + n + ") ";
    case 4: return " (" + n + ") ";
    case 5: return " (" + n + ")";
    case 6: return "(" + n + ")";
    default: return {};
    }
}

std::array<std::string, 25> GenericZoneNames()
{
    std::array<std::string, 25> names;
    for (int i = 0; i <= 22; ++i) {
        const int offset = i - 11;
        names[static_cast<std::size_t>(i)] = std::string(" UT") + (offset < 0 ? '-' : '+') + (std::abs(offset) < 10 ? "0" : "") +
                                               std::to_string(std::abs(offset));
    }
    return names;
}

std::string ZoneName(const ZoneSettings& zone)
{
    const bool dst = zone.DaylightSaving == 1;
    switch (zone.ZoneIndex) {
    case 1: return dst ? "HDT" : "HST";
    case 2: return dst ? "YDT" : "YST";
    case 3: return dst ? "PDT" : "PST";
    case 4: return dst ? "MDT" : "MST";
    case 5: return dst ? "CDT" : "CST";
    case 6: return dst ? "EDT" : "EST";
    case 7: return dst ? "ADT" : "AST";
    case 11: return dst ? "BST" : "GMT";
    case 12: if (!dst) return "CET"; break;
    case 13: if (!dst) return "EET"; break;
    case 18: return dst ? "WADT" : "WAST";
    case 21: return dst ? "EADT" : "EAST";
    case 23: return dst ? "NZDT" : "NZST";
    default: break;
    }
    // A zone outside the table of names (a settings file can force one) has no name.
    const int entry = zone.ZoneIndex + zone.DaylightSaving;
    if (entry < 0 || entry >= static_cast<int>(zone.ZoneNames.size())) return {};
    std::string name;
    for (const char ch : zone.ZoneNames[static_cast<std::size_t>(entry)]) {
        if (ch != ' ') name += ch;
    }
    return name;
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
