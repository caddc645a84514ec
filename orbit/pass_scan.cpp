#include <algorithm>
#include <cmath>
#include <cstdint>

#include "orbit/calendar.h"
#include "orbit/numeric.h"
#include "orbit/orbital_model.h"
#include "orbit/visibility_bound.h"

namespace orbit {

namespace {

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

}  // namespace

void OrbitalModel::RecordEphemerisStep(int line, int utHour)
{
    if (line < 0 || line > kMaxEphemerisLines) return;
    const SatelliteState& s = state_;
    EphemerisStep& step = passes_.EphemerisSteps[static_cast<std::size_t>(line)];
    step.ShowsOrbit = s.OrbitNumber != passes_.LastOrbitShown;
    if (step.ShowsOrbit) passes_.LastOrbitShown = s.OrbitNumber;
    step.OrbitNumber = s.OrbitNumber;
    step.Hour = utHour + zone_.Offset() * zone_.LocalTimeMode;
    step.Minute = instant_.InstantMinute;
    step.Phase = SaturatingInt32(std::floor(s.MeanAnomalyNow * 128.0 / constants_.Pi));
    step.Range = SaturatingInt32(RoundNearest(s.Range));
    step.Elevation = s.Elevation;
    step.Azimuth = s.Azimuth;
    step.RangeRateTenths = RoundNearest(s.RangeRate * 10.0);
    step.Altitude = SaturatingInt32(RoundNearest(s.Radius - constants_.EarthRadius));
    step.SubLatitude = s.SubLatitude;
    // Degrees west, 0..359: the Greenwich meridian reads 0, not 360.
    step.WestLongitude = s.SubLongitude == 0 ? 0 : 360 - s.SubLongitude;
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

void OrbitalModel::Scan(std::int16_t& hour, int firstMinute, bool makeLines)
{
    DayPassTable& t = passes_;
    const int toUt = zone_.DisplayToUt();
    // A set with a negative mean motion would give a step of zero or less and never finish.
    const int step = std::max<int>(1, currentSatellite_.ScanStepMinutes);
    const int stationLatitude = WholeDegrees(station_.StationLatitude);
    // Propagate and LookAngles are taken inline below; LookAngles' test of the selection is
    // made once, as nothing in the loop changes it.
    const bool lookAngles = HasSelectedSet();
    // Minutes that cannot be in a pass nor record an equator crossing are left out.
    MinuteSkipper skipper(scanMethod, lookAngles, currentSatellite_, station_, constants_, step,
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

    for (; hour <= 23; ++hour) {
        const int u = hour + toUt;
        // The lists' time of the step: the UT hour u turned back into the display hour.
        const int displayHour = u + zone_.Offset() * zone_.LocalTimeMode;
        int minute = firstMinute;
        firstMinute = 0;
        for (; minute <= 59; minute += step) {
            if (skipper.Skips(u * 60 + minute, hour == 23 && minute + step > 59)) continue;
            instant_.InstantMinute = static_cast<std::int16_t>(minute);
            instant_.InstantFraction = static_cast<float>((u + minute / 60.0) / 24.0);
            PropagateState(currentSatellite_, instant_, constants_, state_);
            if (lookAngles) ComputeLookAngles(station_, state_);
            const SatelliteState& s = state_;

            // The last south-to-north equator crossing; the first step counts as one when it is
            // at or north of the equator, because the previous latitude starts at -1.
            if (Sign(s.SubLatitude) != Sign(previousSubLatitude) && s.SubLatitude >= 0) lastCrossing = s.SubLongitude;

            if (s.Elevation > 0) {
                ++stepsInPass;
                ++lineCount;
                if (makeLines) {
                    if (lineCount <= kMaxEphemerisLines) {
                        RecordEphemerisStep(lineCount, u);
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
                        t.Direction[n] = s.SubLatitude > stationLatitude ? PassDirection::Southbound
                                                                         : PassDirection::Northbound;
                    }
                }
                if (passCount <= kMaxPasses) {
                    const auto n = static_cast<std::size_t>(passCount);
                    losMinute = displayHour * 60 + minute;
                    if (firstStep) {
                        // A pass under way at the scan's start: its own highest elevation.
                        const int before = lookAngles ? HighestElevationBefore(u, minute, step) : 0;
                        t.PassMaxElevation[n] = static_cast<std::int16_t>(std::max(before, s.Elevation));
                    } else if (s.Elevation > t.CarriedElevation) {
                        t.PassMaxElevation[n] = static_cast<std::int16_t>(s.Elevation);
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
        instant_.InstantMinute = SaturatingInt16(minute);
    }
    if (stepsInPass > 0 && passCount <= kMaxPasses) writeLos();

    // The count is also what the next scan's first step compares with.
    t.SetListedCount(std::min(passCount, kMaxPasses));
    if (makeLines) t.EphemerisStepCount = static_cast<std::int16_t>(std::min(lineCount, kMaxEphemerisLines));
}

}  // namespace orbit
