/*
 * Gives the Doppler-shifted downlink frequency and turns a local clock reading into a UT second.
 */
#include "orbit/sky_position.h"

#include "orbit/calendar.h"

namespace orbit {

double DopplerFrequency(double downlinkHz, double rangeRate)
{
    // Example: 145.8 MHz receding at 7 km/s is heard about 3404 Hz lower.
    return downlinkHz * (1.0 - rangeRate / kSpeedOfLight);
}

UtSecond UtSecondOf(const OrbitalModel& model, const LocalDateTime& local)
{
    const ZoneSettings& zone = model.zoneSettings();
    const int utHour = local.Hour - zone.ZoneIndex + 11 - zone.DaylightSaving;
    return UtSecondOf(DayNumber(local.Year, local.Month, local.Day), utHour, local.Minute, local.Second);
}

}  // namespace orbit
