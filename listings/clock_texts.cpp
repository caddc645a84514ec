/*
 * Builds the texts of the time bar and clock frame, and the zone names and labels of the list
 * headings. ZoneName looks a zone up in a fixed table of named zones and otherwise falls back to
 * the UT offsets of GenericZoneNames. ZoneLabel pads a name to the eight columns the headings
 * reserve, and ZoneText uses it for the heading zone.
 */
#include "listings/clock_texts.h"

#include <cstdlib>

#include "listings/list_text.h"

namespace listings {

ClockTexts ClockTextsOf(const orbit::ShownClock& shown)
{
    ClockTexts texts;
    // Date fields stay empty until the clock has been shown. Label1 keeps its default unless the
    // zone is named.
    if (shown.Shown)
        texts.Ep = {std::to_string(shown.Year), TwoDigits(shown.Month), TwoDigits(shown.Day), TwoDigits(shown.Hour),
                    TwoDigits(shown.Minute)};
    if (shown.ZoneNamed) texts.Label1 = ZoneName(shown.LabelZone);
    if (shown.ComputerTimeShown) texts.Label2 = ClockTimeText(shown.ComputerTime);
    return texts;
}

std::string ZoneLabel(std::string_view name)
{
    const std::string n(name);
    // Each case pads to 8 characters: "BST" gives "  (BST) ", "WADT" gives " (WADT) " and "UT+01"
    // gives " (UT+01)". Any other length gives an empty label.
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
    // Offsets run from -11 to +11: entry 0 is " UT-11", entry 11 is " UT+00" and entry 14 is "
    // UT+03". Entries 23 and 24 stay empty.
    for (int i = 0; i <= 22; ++i) {
        const int offset = i - 11;
        names[static_cast<std::size_t>(i)] = std::string(" UT") + (offset < 0 ? '-' : '+') + ZeroPad(std::abs(offset), 2);
    }
    return names;
}

std::string ZoneName(const orbit::NamedZone& zone)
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
    // Zones 12 and 13 are named only in standard time; in daylight saving they fall through to the
    // generic name.
    case 12: if (!dst) return "CET"; break;
    case 13: if (!dst) return "EET"; break;
    case 18: return dst ? "WADT" : "WAST";
    case 21: return dst ? "EADT" : "EAST";
    case 23: return dst ? "NZDT" : "NZST";
    default: break;
    }
    // A zone outside the table of names (a settings file can force one) has no name.
    const int entry = zone.ZoneIndex + zone.DaylightSaving;
    // Daylight saving moves the entry one hour on: zone 12 in daylight saving takes entry 13, "
    // UT+02", shown as "UT+02". Without generic names every entry is empty, so the name is empty.
    const std::array<std::string, 25> names = zone.GenericNames ? GenericZoneNames() : std::array<std::string, 25>{};
    // An entry outside 0..24 gives no name.
    if (entry < 0 || entry >= static_cast<int>(names.size())) return {};
    std::string name;
    for (const char ch : names[static_cast<std::size_t>(entry)]) {
        if (ch != ' ') name += ch;
    }
    return name;
}

std::string ZoneName(const orbit::ZoneSettings& zone)
{
    return ZoneName(orbit::NamedZone{true, zone.ZoneIndex, zone.DaylightSaving, zone.GenericNames});
}

std::string ZoneText(const orbit::ZoneSettings& zone)
{
    // "   (UT) " fills the same eight columns as a zone label. A local zone whose name is not 3 to
    // 6 characters long gets an empty label.
    return zone.HeadingZone.Local ? ZoneLabel(ZoneName(zone.HeadingZone)) : "   (UT) ";
}

}  // namespace listings
