#pragma once
// The day scan of the monthly lists: every minute of one day for the satellite set up in the
// model, then the day's best passes chosen for the row.
#include <array>
#include <cstdint>
#include <string>

#include "listings/monthly_lines.h"
#include "orbit/orbital_model.h"

namespace monthly {

// 1..30: the AOS time of each pass found, with its direction letter when asked for.
using PassEntries = std::array<std::string, orbit::kMaxPasses + 1>;

// The dialog's choices the scan reads.
struct ScanChoices {
    std::int16_t NSCodes = 0;         // 1 = a direction letter after each AOS time
    std::int16_t ShowElevation = 0;   // 1 = each entry shows the pass's highest elevation
    std::int16_t PassesPerDay = 4;    // 4 or 6 entries in a row
};

// Scans the day InstantDayNumber in the list's time (the local day in local time, the UT day
// otherwise) in one-minute steps with the satellite the model has set up. Fills passTexts (AOS
// time and letter) and PassMaxElevation of the model's pass table for up to 30 passes (later
// ones are dropped), then chooses the row's entries into SelectedPassText. Returns the number
// of passes recorded.
//
// The previous minute's elevation is carried in the table's CarriedElevation from one scan to
// the next, so the first minute of a day is compared with the last minute of the day before.
int ScanDayMonthly(orbit::OrbitalModel& model, const ScanChoices& choices, PassEntries& passTexts,
                   listings::MonthlyEntries& SelectedPassText);

// The choice of a row from passes 1..passCount of the table:
// - with four passes a day, every pass whose highest elevation equals that of the pass two
//   places later has its elevation set to 0 first (in time order);
// - the threshold is the PassesPerDay-th highest elevation, equal values counted separately;
//   a day with fewer passes shows them all;
// - in time order, each pass at or above the threshold fills the next entry until the row is
//   full, so among passes on the threshold the earlier ones win.
// With ShowElevation each pass looked at gets its elevation appended to its text first.
void ChoosePasses(PassEntries& passTexts, orbit::DayPassTable& table, int passCount, const ScanChoices& choices,
                  listings::MonthlyEntries& SelectedPassText);

}  // namespace monthly
