/*
 * Ages each loaded element set in fractional days from its epoch to the model's present, and
 * counts the old ones.
 */
#include "display/element_age.h"

#include "listings/update_lines.h"
#include "orbit/calendar.h"

namespace display {

double SetAgeDays(const orbit::OrbitalModel& model, int slot)
{
    const orbit::LocalDateTime now = model.Now();
    const double today = static_cast<double>(orbit::DayNumber(now.Year, now.Month, now.Day)) +
                         (now.Hour + (now.Minute + now.Second / 60.0) / 60.0) / 24.0;
    const orbit::ElementSet& set = model.setTable()[slot];
    // The epoch day counts from 1, so epoch day 1.5 is January 1 at noon.
    return today - (static_cast<double>(orbit::DayNumber(set.EpochYear, 1, 1)) + set.EpochDay - 1.0);
}

int OldSetCount(const orbit::OrbitalModel& model)
{
    int old = 0;
    // Slots above kLastSlot are never counted, whatever Count says.
    for (int slot = 1; slot <= model.setTable().Count && slot <= orbit::kLastSlot; ++slot)
        if (SetAgeDays(model, slot) > listings::kOldSetDays) ++old;
    return old;
}

}  // namespace display
