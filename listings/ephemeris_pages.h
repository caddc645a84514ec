#pragma once
// The day's ephemeris on the screen: the column heading, pages of 21 stored lines and the
// message of a day without a pass. The lines themselves are made by the day scan.
#include <string>
#include <vector>

#include "orbit/pass_table.h"

namespace listings {

inline constexpr int kEphemerisPageLines = 21;
// Empty lines above a page's first line, where the name and the heading stand.
inline constexpr int kEphemerisTopLines = 4;
// The most rows a page can take: the empty lines, 21 stored lines and the empty lines between the
// passes of 21 minutes.
inline constexpr int kEphemerisPageRows = kEphemerisTopLines + kEphemerisPageLines + 3;

// "  Orbit   (UT)     MA    Range  EL  AZ    RR   ALT   Slat  Slon" for the zone label.
std::string EphemerisHeader(const std::string& zoneText);

// "No more NOAA 19 passes today".
std::string NoPassesMessage(const std::string& name);

// The page after the first `shown` stored lines: four empty lines, then lines shown + 1 ..
// up to 21 of them and no further than the table's line count, with an empty line before the
// first line of each pass but the page's first. `shown` becomes the index of the last line put
// on the page.
std::vector<std::string> NextEphemerisPage(const orbit::DayPassTable& table, int& shown);

// Whether every stored line has been shown.
bool EphemerisFinished(const orbit::DayPassTable& table, int shown);

}  // namespace listings
