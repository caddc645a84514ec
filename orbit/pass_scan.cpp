#include <algorithm>
#include <cmath>
#include <cstdint>

#include "orbit/calendar.h"
#include "orbit/numeric.h"
#include "orbit/day_scan.h"
#include "orbit/orbital_model.h"
#include "orbit/visibility_bound.h"

namespace orbit {

namespace {

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// The highest whole-degree elevation of the steps before UT hour:minute, going back one step at
// a time while the satellite stays above the horizon (at most a day); 0 when the step before is
// not above it. `risen` tells whether a step below the horizon was met within that day. The state
// and the instant are left as they were.
int HighestElevationBefore(const DayScan& scan, int utHour, int minute, int step, bool& risen)
{
    risen = false;
    ComputeInstant instant = scan.Instant;
    SatelliteState state = scan.State;
    const int start = utHour * 60 + minute;
    int highest = 0;
    for (int back = step; back <= 1440; back += step) {
        instant.InstantFraction = static_cast<float>((start - back) / 60.0 / 24.0);
        PropagateState(scan.Satellite, instant, scan.Constants, state);
        ComputeLookAngles(scan.AtStation, state);
        if (state.Elevation <= 0) {
            risen = true;
            break;
        }
        highest = std::max(highest, state.Elevation);
    }
    return highest;
}

// Follows pass n, under way at the end of the scan's day, through the next day's steps, at most
// a day: its LOS in the lists' minutes (past 1439), the LOS azimuth, and its highest elevation
// with its minute. The scan's instant and state stay as the day's last step left them.
void FollowPastMidnight(const DayScan& scan, int step, int& losMinute, std::size_t n)
{
    DayPassTable& t = scan.Table;
    ComputeInstant instant = scan.Instant;
    SatelliteState state = scan.State;
    int previous = state.Elevation;
    for (int hour = 24; hour <= 47; ++hour) {
        const int u = hour + scan.ListsToUt;
        for (int minute = 0; minute <= 59; minute += step) {
            instant.InstantFraction = static_cast<float>((u + minute / 60.0) / 24.0);
            PropagateState(scan.Satellite, instant, scan.Constants, state);
            ComputeLookAngles(scan.AtStation, state);
            if (state.Elevation <= 0) return;
            losMinute = (u + scan.UtToLists) * 60 + minute;
            t.LosAzimuth[n] = static_cast<std::int16_t>(state.Azimuth);
            if (state.Elevation > previous) {
                t.PassMaxElevation[n] = static_cast<std::int16_t>(state.Elevation);
                t.MaxElevationMinute[n] = static_cast<std::int16_t>(losMinute);
            }
            previous = state.Elevation;
        }
    }
}

// Leaves out pass 1 of the first `count` in the table; the places freed at the end read no time.
void LeaveOutFirstPass(DayPassTable& t, int count)
{
    for (int n = 1; n < count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        t.AosMinute[i] = t.AosMinute[i + 1];
        t.LosMinute[i] = t.LosMinute[i + 1];
        t.PassMaxElevation[i] = t.PassMaxElevation[i + 1];
        t.CrossingLongitude[i] = t.CrossingLongitude[i + 1];
        t.Direction[i] = t.Direction[i + 1];
        t.AosAzimuth[i] = t.AosAzimuth[i + 1];
        t.LosAzimuth[i] = t.LosAzimuth[i + 1];
        t.MaxElevationMinute[i] = t.MaxElevationMinute[i + 1];
    }
    const auto last = static_cast<std::size_t>(count);
    t.AosMinute[last] = kNoTime;
    t.LosMinute[last] = kNoTime;
}

}  // namespace

void RecordEphemerisStep(const DayScan& scan, int line, int utHour)
{
    if (line < 0 || line > kMaxEphemerisLines) return;
    const SatelliteState& s = scan.State;
    DayPassTable& table = scan.Table;
    EphemerisStep& step = table.EphemerisSteps[static_cast<std::size_t>(line)];
    step.ShowsOrbit = s.OrbitNumber != table.LastOrbitShown;
    if (step.ShowsOrbit) table.LastOrbitShown = s.OrbitNumber;
    step.OrbitNumber = s.OrbitNumber;
    step.Hour = utHour + scan.UtToLists;
    step.Minute = scan.Instant.InstantMinute;
    step.Phase = SaturatingInt32(std::floor(s.MeanAnomalyNow * 128.0 / scan.Constants.Pi));
    step.Range = SaturatingInt32(RoundNearest(s.Range));
    step.Elevation = s.Elevation;
    step.Azimuth = s.Azimuth;
    step.RangeRateTenths = RoundNearest(s.RangeRate * 10.0);
    step.Altitude = SaturatingInt32(RoundNearest(s.Radius - scan.Constants.EarthRadius));
    step.SubLatitude = s.SubLatitude;
    // Degrees west, 0..359: the Greenwich meridian reads 0, not 360.
    step.WestLongitude = s.SubLongitude == 0 ? 0 : 360 - s.SubLongitude;
}

void OrbitalModel::Scan(std::int16_t& hour, int firstMinute, bool makeLines)
{
    // The look angles' test of the selection is made once, as nothing in the scan changes it.
    const DayScan scan{currentSatellite_, station_, constants_, scanMethod, HasSelectedSet(), makeLines,
                       zone_.DisplayToUt(), zone_.Offset() * zone_.LocalTimeMode, instant_, state_, passes_};
    ScanDayTable(scan, hour, firstMinute, makeLines);
}

void OrbitalModel::RecordEphemerisStep(int line, int utHour)
{
    const DayScan scan{currentSatellite_, station_, constants_, scanMethod, HasSelectedSet(), false,
                       zone_.DisplayToUt(), zone_.Offset() * zone_.LocalTimeMode, instant_, state_, passes_};
    orbit::RecordEphemerisStep(scan, line, utHour);
}

void OrbitalModel::ScanDay(std::int16_t& hour)
{
    Scan(hour, 0, true);
}

void OrbitalModel::ScanDay(std::int16_t& hour, int minute)
{
    Scan(hour, std::clamp(minute, 0, 59), true);
}

void OrbitalModel::ScanFrom(std::int16_t& hour, std::int16_t& minute)
{
    Scan(hour, minute, false);
    minute = 0;
    instant_.InstantDay = static_cast<std::int16_t>(instant_.InstantDay + 1);
    instant_.InstantDayNumber = DayNumber(instant_.InstantYear, instant_.InstantMonth, instant_.InstantDay);
}

void ScanDayTable(const DayScan& scan, std::int16_t& hour, int firstMinute, bool makeLines)
{
    DayPassTable& t = scan.Table;
    ComputeInstant& instant = scan.Instant;
    const int toUt = scan.ListsToUt;
    // A set with a negative mean motion would give a step of zero or less and never finish.
    const int step = std::max<int>(1, scan.Satellite.ScanStepMinutes);
    const int stationLatitude = WholeDegrees(scan.AtStation.StationLatitude);
    const bool lookAngles = scan.LookAngles;
    // Minutes that cannot be in a pass nor record an equator crossing are left out.
    MinuteSkipper skipper(scan.Method, lookAngles, scan.Satellite, scan.AtStation, scan.Constants, step,
                          EquatorWatch::Crossings);

    int passCount = 0;
    int lineCount = 0;
    int stepsInPass = 0;
    int lastCrossing = 0;
    int previousSubLatitude = -1;
    // The LOS of a recorded pass is its last in-pass step; it is written once, when the pass or
    // the scan ends.
    int losMinute = 0;
    const auto writeLos = [&] { t.LosMinute[static_cast<std::size_t>(passCount)] = static_cast<std::int16_t>(losMinute); };
    bool firstStep = true;
    const bool fromMidnight = hour == 0 && firstMinute == 0;
    // The first pass was under way at the scan's first step, and rose within the day before it.
    bool firstPassUnderWay = false, firstPassRoseTheDayBefore = false;

    for (; hour <= 23; ++hour) {
        const int u = hour + toUt;
        // The lists' time of the step: the UT hour u turned back into the display hour.
        const int displayHour = u + scan.UtToLists;
        int minute = firstMinute;
        firstMinute = 0;
        for (; minute <= 59; minute += step) {
            if (skipper.Skips(u * 60 + minute, hour == 23 && minute + step > 59)) continue;
            instant.InstantMinute = static_cast<std::int16_t>(minute);
            instant.InstantFraction = static_cast<float>((u + minute / 60.0) / 24.0);
            PropagateState(scan.Satellite, instant, scan.Constants, scan.State);
            if (lookAngles) ComputeLookAngles(scan.AtStation, scan.State);
            const SatelliteState& s = scan.State;

            // The last south-to-north equator crossing; the first step counts as one when it is
            // at or north of the equator, because the previous latitude starts at -1.
            if (Sign(s.SubLatitude) != Sign(previousSubLatitude) && s.SubLatitude >= 0) lastCrossing = s.SubLongitude;

            if (s.Elevation > 0) {
                ++stepsInPass;
                ++lineCount;
                if (makeLines) {
                    if (lineCount <= kMaxEphemerisLines) {
                        RecordEphemerisStep(scan, lineCount, u);
                        t.EphemerisSteps[static_cast<std::size_t>(lineCount)].StartsPass = stepsInPass == 1;
                    }
                    ++t.VisibleSteps;
                }
                if (stepsInPass == 1) {
                    ++passCount;
                    if (passCount <= kMaxPasses) {
                        const auto n = static_cast<std::size_t>(passCount);
                        t.AosMinute[n] = static_cast<std::int16_t>(displayHour * 60 + minute);
                        t.CrossingLongitude[n] = static_cast<std::int16_t>(lastCrossing);
                        t.AosAzimuth[n] = static_cast<std::int16_t>(s.Azimuth);
                        t.Direction[n] = s.SubLatitude > stationLatitude ? PassDirection::Southbound
                                                                         : PassDirection::Northbound;
                    }
                }
                if (passCount <= kMaxPasses) {
                    const auto n = static_cast<std::size_t>(passCount);
                    losMinute = displayHour * 60 + minute;
                    t.LosAzimuth[n] = static_cast<std::int16_t>(s.Azimuth);
                    if (firstStep) {
                        // A pass under way at the scan's start: its own highest elevation.
                        bool risen = false;
                        const int before = lookAngles ? HighestElevationBefore(scan, u, minute, step, risen) : 0;
                        firstPassUnderWay = before > 0;
                        firstPassRoseTheDayBefore = before > 0 && risen;
                        t.PassMaxElevation[n] = static_cast<std::int16_t>(std::max(before, s.Elevation));
                        t.MaxElevationMinute[n] = static_cast<std::int16_t>(losMinute);
                    } else if (s.Elevation > t.CarriedElevation) {
                        t.PassMaxElevation[n] = static_cast<std::int16_t>(s.Elevation);
                        t.MaxElevationMinute[n] = static_cast<std::int16_t>(losMinute);
                    }
                }
            } else {
                if (stepsInPass > 0 && passCount <= kMaxPasses) writeLos();
                stepsInPass = 0;
            }
            t.CarriedElevation = static_cast<std::int16_t>(s.Elevation);
            previousSubLatitude = s.SubLatitude;
            skipper.Taken(u * 60 + minute, s);
            firstStep = false;
        }
        instant.InstantMinute = SaturatingInt16(minute);
    }
    if (stepsInPass > 0 && passCount <= kMaxPasses) {
        // Only a pass that rose during the scan: one up all day long (a satellite that never sets)
        // keeps the day's own end.
        if (scan.WholePasses && !(passCount == 1 && firstPassUnderWay))
            FollowPastMidnight(scan, step, losMinute, static_cast<std::size_t>(passCount));
        writeLos();
    }
    int recorded = std::min(passCount, kMaxPasses);
    if (scan.WholePasses && fromMidnight && firstPassRoseTheDayBefore && recorded > 0) LeaveOutFirstPass(t, recorded--);

    // The count is also what the next scan's first step compares with.
    t.SetListedCount(recorded);
    if (makeLines) t.EphemerisStepCount = static_cast<std::int16_t>(std::min(lineCount, kMaxEphemerisLines));
}

}  // namespace orbit
