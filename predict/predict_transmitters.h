#pragma once
// zenitrak-predict transmitters: the downlink transmitters of the SatNOGS DB kept beside the
// settings, fetched (--update, --source) and listed for the loaded sets, and the pick of one per
// satellite (--pick, --unpick). Also the downlinks "state" and "track" use: a picked
// transmitter's before the line of Downlinks.cfg.
#include <set>
#include <string>
#include <vector>

#include "orbit/orbital_model.h"
#include "predict/predict_options.h"
#include "settings/station_control_files.h"

namespace predict {

// The switches of transmitters (--update, --force, --unpick); false for any other argument.
bool TakeTransmitterSwitch(const std::string& arg, Options& o);
// Its valued options (--source, --pick); false when `option` is neither. `error` tells a bad value.
bool TakeTransmitterOption(const std::string& option, const std::string& value, Options& o, std::string& error);
// The options of transmitters given to another command, or given together wrongly; an error line or nothing.
std::string CheckTransmitterOptions(const Options& o, const std::set<std::string>& given, const std::string& command);

// `table` with the picked transmitters' downlinks over its lines for the sets of `slots`; a pick
// no longer offered, a picks or kept file that cannot be used, and a downlink state or track uses
// that is a retired built-in one, are warned of on stderr.
settings::DownlinkTable WithPickedDownlinks(settings::DownlinkTable table, const orbit::OrbitalModel& model,
                                            const std::vector<int>& slots, const Options& o);

// Runs the command; the exit status.
int RunTransmitters(const orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots);

}  // namespace predict
