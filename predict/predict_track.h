#pragma once
// zenitrak-predict track and skyplot: following the next pass of one set with the antenna
// rotator and the radio through Hamlib's daemons, and the sky plot of that pass as an SVG file.
// Also the downlink frequencies that "state" shows for the sets that have one.
#include <set>
#include <string>
#include <vector>

#include "orbit/orbital_model.h"
#include "settings/station_control_files.h"
#include "predict/predict_options.h"

namespace predict {

// Takes one of the valued options of track and skyplot (--rotator, --rig, --threshold, --interval,
// --park, --simulate-from, --speed, --svg); false when `option` is none of them. `error` tells a bad value.
bool TakeStationOption(const std::string& option, const std::string& value, Options& o, std::string& error);
// The options of track and skyplot given to another command, or missing; an error line or nothing.
std::string CheckStationOptions(const Options& o, const std::set<std::string>& given, const std::string& command);

// "Downlinks.cfg" beside the settings file; the defaults, with a warning on stderr when it
// exists but cannot be read.
settings::DownlinkTable ReadDownlinks(const Options& o);

// Follows the next pass of the one set in `slots`; the exit status.
int RunTrack(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots);
// Writes the sky plot of the next pass of the one set in `slots`; the exit status.
int RunSkyplot(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots);

}  // namespace predict
