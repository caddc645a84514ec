#pragma once
// The texts of the downlink transmitters: the rows of the "Downlink Transmitters" dialog and of
// "zenitrak-predict transmitters" (the same cells), the lines of a fetch of the SatNOGS DB list,
// and what is told about the picks.
#include <string>
#include <vector>

#include "elements/transmitters.h"
#include "network/transmitter_update.h"

namespace listings {

inline constexpr const char* kTransmittersTitle = "Downlink Transmitters";

// A transmitter's row: "picked" or "-", its description, mode ("-" for none), downlink
// ("137.1000 MHz", a band "435.0000-438.0000 MHz"), "inverted" or "-", and its uuid.
struct TransmitterCells {
    std::string Picked, Description, Mode, Downlink, Invert, Uuid;
};
TransmitterCells TransmitterRow(const elements::Transmitter& transmitter, bool picked);
// The captions of the cells, in their order.
std::vector<std::string> TransmitterCaptions();
// The row as one line for screen readers: "picked, APT, mode APT, 137.1000 MHz, not inverted".
std::string TransmitterRowDescription(const TransmitterCells& cells);
// "transmitters": the satellite's name and catalogue number, then the cells, apart by tabs.
std::string TransmitterLine(const std::string& name, long catalogue, const TransmitterCells& cells);

// The fetch: the source's line ("N transmitters", or why not), then what became of the kept file.
std::vector<std::string> TransmitterUpdateLines(const network::TransmitterReport& report, const std::string& forceHint);
// "zenitrak-predict transmitters" asks a held source again with this.
inline constexpr const char* kTransmittersForceHint = "--force";
inline constexpr const char* kTrackerTransmittersForceHint = "\"Fetch Again\"";

// Where a satellite's downlink comes from: "NOAA 19: 137.1000 MHz from the picked transmitter
// \"APT\"", "... from Downlinks.cfg", "NOAA 19: no downlink frequency is known".
std::string ChosenDownlinkText(const std::string& name, const elements::ChosenDownlink& chosen);
// Told on the command line where the tracking panel marks a downlink "(retired)": "NOAA 19: its
// built-in downlink 137.1000 MHz is retired and no longer transmits".
std::string RetiredDownlinkText(const std::string& name, std::int64_t hz);
// "The transmitter picked for NOAA 19 (<uuid>) is no longer offered; Downlinks.cfg gives its downlink".
std::string LostPickText(const std::string& name, const std::string& uuid);
// The problems of the picks and the kept list, one text each.
std::vector<std::string> PickingProblemTexts(const elements::DownlinkPicking& picking);
// Why the picks may not be changed now, empty when they may: a picks file that cannot be read,
// or one with lines that cannot be read, would lose what it holds when written again.
std::string PicksUnchangeableText(const elements::DownlinkPicking& picking);
// "No active, alive transmitter with a downlink is known for NOAA 19".
std::string NoTransmittersText(const std::string& name);
// "No transmitters are kept yet: fetch the SatNOGS DB list first".
std::string NoKeptTransmittersText(const std::string& hint);
// "NOAA 19 follows the transmitter \"APT\" (137.1000 MHz, <uuid>)".
std::string PickedText(const std::string& name, const elements::Transmitter& transmitter);
// Beside the downlink typed for a satellite with a picked transmitter: "NOAA 19 follows the picked
// transmitter \"HRPT\" (1698.0000 MHz), not the downlink typed here".
std::string PickedOverTypedText(const std::string& name, const elements::Transmitter& transmitter);
// "NOAA 19 follows Downlinks.cfg again".
std::string UnpickedText(const std::string& name);

}  // namespace listings
