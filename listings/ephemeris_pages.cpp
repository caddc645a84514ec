/*
 * Builds the screen ephemeris's heading, its no-pass message and its pages. NextEphemerisPage
 * advances a count of shown lines that the caller holds between calls, and EphemerisFinished
 * compares that count with the table's step count.
 */
#include "listings/ephemeris_pages.h"
#include "listings/pass_texts.h"

#include <algorithm>

namespace listings {

std::string EphemerisHeader(const std::string& zoneText)
{
    return "  Orbit" + zoneText + "    MA    Range  EL  AZ    RR   ALT   Slat  Slon";
}

std::string NoPassesMessage(const std::string& name)
{
    return "No more " + name + " passes today";
}

bool EphemerisFinished(const orbit::DayPassTable& table, int shown)
{
    return shown >= table.EphemerisStepCount;
}

std::vector<std::string> NextEphemerisPage(const orbit::DayPassTable& table, int& shown)
{
    std::vector<std::string> page(kEphemerisTopLines);
    const int last = std::min<int>(table.EphemerisStepCount, orbit::kMaxEphemerisLines);
    shown = std::max(shown, 0);
    for (int printed = 0; printed < kEphemerisPageLines && shown < last; ++printed) {
        // Stored lines are read from index 1, since the count is raised before each read, so
        // afterwards shown is the index of the line just placed.
        ++shown;
        if (printed > 0 && table.EphemerisSteps[static_cast<std::size_t>(shown)].StartsPass) page.emplace_back();
        page.push_back(EphemerisLineText(table, shown));
    }
    return page;
}

}  // namespace listings
