#pragma once
// The downlink frequency the station hears from a satellite, and the UT second of a reading of
// the computer clock in the station's zone.
#include "orbit/orbital_model.h"
#include "orbit/set_at_station.h"

namespace orbit {

// The speed of light in km/s, the unit of the model's range rate.
inline constexpr double kSpeedOfLight = 299792.458;

// The frequency received from a transmitter on `downlinkHz` whose range rate (km/s, positive
// when receding) is `rangeRate`: f * (1 - rangeRate / c).
double DopplerFrequency(double downlinkHz, double rangeRate);

// The UT second of a local date-time of the computer clock, as the model turns local time into UT.
UtSecond UtSecondOf(const OrbitalModel& model, const LocalDateTime& local);

}  // namespace orbit
