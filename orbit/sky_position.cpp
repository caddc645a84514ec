#include "orbit/sky_position.h"

#include <cmath>

#include "orbit/calendar.h"

namespace orbit {

namespace {

constexpr UtSecond kSecondsPerDay = 86400;

UtSecond FloorDiv(UtSecond a, UtSecond b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

}  // namespace

double DopplerFrequency(double downlinkHz, double rangeRate)
{
    return downlinkHz * (1.0 - rangeRate / kSpeedOfLight);
}

UtSecond UtSecondOf(std::int32_t dayNumber, int hour, int minute, int second)
{
    return static_cast<UtSecond>(dayNumber) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

UtSecond UtSecondOf(const OrbitalModel& model, const LocalDateTime& local)
{
    const ZoneSettings& zone = model.zoneSettings();
    const int utHour = local.Hour - zone.ZoneIndex + 11 - zone.DaylightSaving;
    return UtSecondOf(DayNumber(local.Year, local.Month, local.Day), utHour, local.Minute, local.Second);
}

SkyPosition ObserveAt(OrbitalModel& model, UtSecond when)
{
    const UtSecond day = FloorDiv(when, kSecondsPerDay);
    const auto secondOfDay = static_cast<int>(when - day * kSecondsPerDay);
    const int hour = secondOfDay / 3600, minute = secondOfDay / 60 % 60, second = secondOfDay % 60;
    ComputeInstant& instant = model.computeInstant();
    instant.InstantDayNumber = static_cast<std::int32_t>(day);
    instant.InstantHour = static_cast<std::int16_t>(hour);
    instant.InstantMinute = static_cast<std::int16_t>(minute);
    // The day scans' own fraction for a whole minute (second 0 adds nothing to it).
    instant.InstantFraction = static_cast<float>((hour + minute / 60.0 + second / 3600.0) / 24.0);
    model.Propagate();
    model.LookAngles();

    const SatelliteState& s = model.satelliteState();
    const Station& st = model.station();
    const double up = s.RangeX * st.UpX + s.RangeY * st.UpY + s.RangeZ * st.UpZ;
    const double east = s.RangeX * st.EastX + s.RangeY * st.EastY;
    const double north = s.RangeX * st.NorthX + s.RangeY * st.NorthY + s.RangeZ * st.NorthZ;
    SkyPosition p;
    p.Azimuth = Degrees(ArcTan2(east, north));
    p.Elevation = Degrees(ArcSin(up));
    p.WholeAzimuth = s.Azimuth;
    p.WholeElevation = s.Elevation;
    p.Range = s.Range;
    p.RangeRate = s.RangeRate;
    p.Usable = std::isfinite(p.Azimuth) && std::isfinite(p.Elevation) && std::isfinite(p.Range) &&
               std::isfinite(p.RangeRate);
    return p;
}

PassSpan RefinePass(OrbitalModel& model, std::int64_t aosMinute, std::int64_t losMinute)
{
    constexpr int kSearch = 300;
    PassSpan span{aosMinute * 60, losMinute * 60};
    // Back from the first minute above 1 degree to the last second at or above the horizon.
    for (int i = 1; i <= kSearch; ++i) {
        const SkyPosition p = ObserveAt(model, aosMinute * 60 - i);
        if (!p.Usable || p.Elevation < 0.0) break;
        span.Aos = aosMinute * 60 - i;
    }
    for (int i = 1; i <= kSearch; ++i) {
        const SkyPosition p = ObserveAt(model, losMinute * 60 + i);
        if (!p.Usable || p.Elevation < 0.0) break;
        span.Los = losMinute * 60 + i;
    }
    return span;
}

std::vector<TrackPoint> PassTrack(OrbitalModel& model, std::int64_t firstMinute, std::int64_t lastMinute)
{
    std::vector<TrackPoint> track;
    for (std::int64_t minute = firstMinute; minute <= lastMinute; ++minute) {
        const SkyPosition p = ObserveAt(model, minute * 60);
        if (p.Usable && p.WholeElevation > 0) track.push_back({minute, p});
    }
    return track;
}

}  // namespace orbit
