#include "listings/next_pass.h"

#include <array>

#include "listings/pass_texts.h"

namespace listings {

std::string NextPassText(orbit::OrbitalModel& model)
{
    const int savedElevation = model.satelliteState().Elevation;
    const orbit::LocalDateTime now = model.computerClock().Now();
    orbit::DayPassTable& table = model.dayPassTable();
    std::array<std::string, 4> aos;
    std::array<std::string, 4> los;

    model.SetInstantFromDate(now);
    std::int16_t hour = static_cast<std::int16_t>(now.Hour);
    std::int16_t minute = static_cast<std::int16_t>(now.Minute);
    table.ClearPassTimes();
    model.ScanFrom(hour, minute);
    aos[0] = AosText(table, 1), los[0] = LosText(table, 1);
    aos[1] = AosText(table, 2), los[1] = LosText(table, 2);

    if (aos[0].empty() || aos[1].empty()) {
        model.SetInstantFromDate(orbit::AddDays(now, 1));
        hour = 0;
        minute = 0;
        table.ClearPassTimes();
        model.ScanFrom(hour, minute);
        aos[2] = AosText(table, 1), los[2] = LosText(table, 1);
        aos[3] = AosText(table, 2), los[3] = LosText(table, 2);
    }

    std::size_t f = 0;
    while (f < aos.size() && aos[f].empty()) ++f;
    if (f == aos.size()) f = 0;
    const std::string text = aos[f] + " to " + los[f] + model.zoneSettings().ZoneText;

    model.SetInstantFromDate(orbit::AddDays(now, f >= 2 ? 1 : 0));
    model.satelliteState().Elevation = savedElevation;
    return text;
}

}  // namespace listings
