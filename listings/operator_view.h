#pragma once
// The operator's view as text: the rolling "Coming Passes" list of the next 24 hours of the
// shown satellites, and the station status strip (the next or current pass with its countdown,
// and the rotator and radio while station control runs). The window and `zenitrak-predict
// coming` show the same lines.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "listings/station_plan_lines.h"
#include "orbit/orbital_model.h"

namespace listings {

// The lines of the Coming Passes list from the UT minute `from`: a heading with the list's first
// minute and zone, the column heading, then a line a pass in order of AOS — its day, AOS, LOS,
// highest elevation and name; with `marked` (the station's plan on) "chosen" or "dropped" and a
// dropped pass's reason. Times in the lists' time (UT or local, as the zone settings say); a
// list with no pass says so.
std::vector<std::string> ComingPassLines(const PlanView& view, bool marked, orbit::UtMinute from,
                                         const orbit::ZoneSettings& zone);

// "0:07", "5:12", "1:05:12": a count of seconds (none below 0) as [h:]m:ss.
std::string CountdownText(std::int64_t seconds);

// A device of station control as the strip shows it.
struct DeviceStatus {
    bool Driven = false;       // an address is set for it
    bool Connected = false;    // its daemon's connection is open
    bool Off = false;          // turned off after errors
    std::optional<orbit::UtSecond> RetryAt;   // its link broke: when it is tried again
};

// What the status strip shows.
struct StationStatus {
    orbit::UtSecond Now{};
    std::optional<std::string> PassName;   // the next or current pass's satellite; none: no pass
    orbit::UtSecond Aos{}, Los{};          // that pass's AOS and LOS to the second
    bool ControlRuns = false;              // station control is on
    DeviceStatus Rotator, Rig;
    std::optional<std::pair<double, double>> RotatorPosition;   // azimuth, elevation as last read
};

// "NOAA 19 AOS in 5:12, at 23:58 (UT)", "NOAA 19 pass in progress, LOS in 7:30, at 00:11 (UT)" or "No pass
// in the next 24 hours"; while station control runs, then " · Rotator: connected, az 123.4°
// el 10.2° · Radio: not connected, retrying in 0:12" (or "off after errors") for each device
// driven.
std::string StationStatusText(const StationStatus& status, const orbit::ZoneSettings& zone);

}  // namespace listings
