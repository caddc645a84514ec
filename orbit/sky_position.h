#pragma once
// Where a satellite stands in the station's sky at an instant given to the second, and the
// downlink frequency the station hears from it. Numbers only: the rotator, the radio, the sky
// plot and the predictor's state lines read them.
#include <cstdint>
#include <vector>

#include "orbit/orbital_model.h"

namespace orbit {

// The speed of light in km/s, the unit of the model's range rate.
inline constexpr double kSpeedOfLight = 299792.458;

// The frequency received from a transmitter on `downlinkHz` whose range rate (km/s, positive
// when receding) is `rangeRate`: f * (1 - rangeRate / c).
double DopplerFrequency(double downlinkHz, double rangeRate);

// A UT instant in seconds since the model's day count 0 (day number * 86400 + second of the day).
using UtSecond = std::int64_t;

// The UT second of a local date-time of the computer clock, as the model turns local time into UT.
UtSecond UtSecondOf(const OrbitalModel& model, const LocalDateTime& local);
// The UT second of a day count, an hour (may lie outside 0..23), minute and second.
UtSecond UtSecondOf(std::int32_t dayNumber, int hour, int minute, int second);

struct SkyPosition {
    double Azimuth{};      // degrees 0..360, from north through east
    double Elevation{};    // degrees, above the horizon when positive
    int WholeAzimuth{};    // the model's whole degrees, as the lists show them
    int WholeElevation{};  // whole degrees rounded down
    double Range{};        // km
    double RangeRate{};    // km/s, positive when receding
    bool Usable = false;   // false when the numbers are not finite
};

// The selected satellite's place at a UT second: sets the model's instant (the day count of the
// UT date and the fraction of its hour, minute and second, as the day scans set it for whole
// minutes), propagates and takes the look angles. The model's SelectedSlot must be the set that
// SelectSatellite set up.
SkyPosition ObserveAt(OrbitalModel& model, UtSecond when);

// A pass to the second: the first and last whole seconds at or above the horizon, found around
// the minute-scan's AOS and LOS (the first and last whole minutes above 1 degree).
struct PassSpan {
    UtSecond Aos{};
    UtSecond Los{};
};
// Refines a pass of the selected satellite whose scan gave `aosMinute` .. `losMinute` (UT
// minutes since day 0); searches at most five minutes beyond each end.
PassSpan RefinePass(OrbitalModel& model, std::int64_t aosMinute, std::int64_t losMinute);

// One minute of a pass as the day's ephemeris lines show it, with the exact angles beside.
struct TrackPoint {
    std::int64_t Minute{};   // UT minutes since day 0
    SkyPosition Place;
};

// The selected satellite's in-pass minutes (whole elevation above 0, as the scans count them)
// from `firstMinute` to `lastMinute`, UT minutes since day 0.
std::vector<TrackPoint> PassTrack(OrbitalModel& model, std::int64_t firstMinute, std::int64_t lastMinute);

}  // namespace orbit
