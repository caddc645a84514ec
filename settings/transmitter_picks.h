#pragma once
// The downlink transmitters picked from the SatNOGS DB, kept beside the settings file:
// "DownlinkPicks.cfg", one line a satellite, its catalogue number, a blank and the picked
// transmitter's uuid. The transmitters themselves are kept in "Transmitters.json" (the last sound
// list fetched) and when their source was asked in "Transmitters.stamps".
#include <map>
#include <string>

#include "settings/safe_file.h"

namespace settings {

inline constexpr const char* kTransmitterPicksFileName = "DownlinkPicks.cfg";
inline constexpr const char* kTransmittersFileName = "Transmitters.json";
inline constexpr const char* kTransmitterStampsFileName = "Transmitters.stamps";

// The uuid picked for each catalogue number.
using TransmitterPicks = std::map<long, std::string>;

// Lines "<catalogue number> <uuid>"; blank lines skipped, other lines (a number that is not
// 1..999999999, a uuid longer than 64 characters or holding anything but letters, digits and
// "-") are bad lines, counted in `badLines`. A later line for the same satellite wins.
TransmitterPicks ParseTransmitterPicks(const std::string& text, int* badLines = nullptr);
std::string FormatTransmitterPicks(const TransmitterPicks& picks);

struct TransmitterPicksRead {
    TransmitterPicks Picks;
    int BadLines = 0;
    std::string Problem;   // the file exists but cannot be read: why (no picks then)
};
// The picks of the file; none when it is missing.
TransmitterPicksRead LoadTransmitterPicks(const std::string& path);
[[nodiscard]] WriteResult SaveTransmitterPicks(const std::string& path, const TransmitterPicks& picks);

// Whether a text can stand as a uuid in the picks file.
bool IsPickableUuid(const std::string& text);

}  // namespace settings
