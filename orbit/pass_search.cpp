#include "orbit/pass_search.h"

#include <algorithm>
#include <memory>

#include "orbit/day_scan.h"

namespace orbit {

namespace {

// "Southbound" when the sub-satellite latitude falls at a minute, "northbound" when it rises: the
// whole-degree latitudes on either side, a minute further apart each time while they are equal.
PassDirection HeadingAt(const SetAtStation& set, UtMinute when)
{
    for (UtMinute apart = 1; apart <= 30; ++apart) {
        const int before = StateAt(set, (when - apart) * 60).SubLatitude;
        const int after = StateAt(set, (when + apart) * 60).SubLatitude;
        if (after != before) return after < before ? PassDirection::Southbound : PassDirection::Northbound;
    }
    return PassDirection::Northbound;
}

struct DayPass {
    UtMinute Aos{}, Los{};
    int MaxElevation{};
};

// The passes of one UT day as its scan records them.
void ScanUtDay(const SetAtStation& set, ScanMethod method, std::int32_t dayNumber, DayPassTable& table,
               std::vector<DayPass>& passes)
{
    ComputeInstant instant;
    instant.InstantDayNumber = dayNumber;
    SatelliteState state;
    table = DayPassTable();
    // Whole passes: one under way at the day's end ends on the next day, and the next day's scan
    // leaves it out.
    const DayScan scan{set.Satellite, set.AtStation, set.Constants, method, true, true, 0, 0, instant, state, table};
    std::int16_t hour = 0;
    ScanDayTable(scan, hour, 0, false);
    for (int n = 1; n <= table.PassCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const int aos = table.AosMinute[i], los = table.LosMinute[i];
        if (aos < 0 || los < aos) continue;
        passes.push_back({UtMinuteOf(dayNumber, 0, aos), UtMinuteOf(dayNumber, 0, los), table.PassMaxElevation[i]});
    }
}

}  // namespace

std::vector<Pass> PassesBetween(const SetAtStation& set, UtMinute from, UtMinute to, ScanMethod method)
{
    if (!set.Usable) return {};
    const int step = std::max<int>(1, set.Satellite.ScanStepMinutes);

    // From the day before `from` (a pass under way then) to the day of `to`.
    std::vector<DayPass> all;
    const auto table = std::make_unique<DayPassTable>();
    for (std::int32_t day = DayOf(from) - 1; day <= DayOf(to); ++day) ScanUtDay(set, method, day, *table, all);

    std::vector<Pass> passes;
    for (const DayPass& p : all) {
        if (p.Los < from || p.Aos >= to) continue;
        Pass s;
        s.Aos = p.Aos;
        s.Los = p.Los;
        s.MaxElevation = p.MaxElevation;
        s.AosAzimuth = StateAt(set, p.Aos * 60).Azimuth;
        s.LosAzimuth = StateAt(set, p.Los * 60).Azimuth;
        // The first scan step at the recorded maximum; the highest step when none reaches it.
        int highest = -1000;
        s.MaxElevationTime = p.Aos;
        for (UtMinute m = p.Aos; m <= p.Los; ++m) {
            if (MinuteOfDay(m) % 60 % step != 0) continue;
            const int elevation = StateAt(set, m * 60).Elevation;
            if (elevation >= p.MaxElevation) {
                s.MaxElevationTime = m;
                break;
            }
            if (elevation > highest) highest = elevation, s.MaxElevationTime = m;
        }
        s.Heading = HeadingAt(set, s.MaxElevationTime);
        passes.push_back(s);
    }
    return passes;
}

}  // namespace orbit
