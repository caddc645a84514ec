#pragma once
// The downlink transmitters of the SatNOGS DB, as its API answers (/api/transmitters/): JSON
// objects with "uuid", "description", "alive", "status", "downlink_low", "downlink_high",
// "mode", "invert" and "norad_cat_id", either in one array or in pages (an object holding
// "results" and the address of the "next" page). Only active, alive transmitters with a downlink
// and a catalogue number are offered; the one the user picks for a satellite gives its downlink
// before "Downlinks.cfg" does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/station_control_files.h"
#include "settings/transmitter_picks.h"

namespace elements {

struct Transmitter {
    std::string Uuid;
    std::string Description;
    std::string Status;                       // "active", "inactive", "invalid"
    std::string Mode;                         // "APT", "LRPT", "FM", ...; empty when none is given
    bool Alive = false;
    bool Invert = false;
    std::optional<std::int64_t> DownlinkLow;  // Hz
    std::optional<std::int64_t> DownlinkHigh; // Hz: the top of a transponder's band
    std::optional<long> Catalogue;            // norad_cat_id
};

// One answer (or page) read.
struct TransmittersRead {
    std::vector<Transmitter> List;   // every transmitter of the answer, offered or not
    std::string Next;                // a page's "next" address; empty for the last page or an array
    std::string Problem;             // empty when the answer is whole and every record sound
};

// Reads an answer; a text that breaks off, is no JSON list, or holds a record without a uuid,
// with "alive" or "invert" that is not true or false, without a status, or with a frequency or
// catalogue number that is not a whole number, is refused as a whole (Problem says why, List is
// empty).
TransmittersRead ReadTransmitters(std::string_view text);

// Active, alive, with a downlink of 1 kHz .. 300 GHz and a catalogue number.
bool IsOffered(const Transmitter& transmitter);
// The frequency a picked transmitter gives: its downlink, or the middle of its band.
std::int64_t DownlinkHz(const Transmitter& transmitter);
// The offered transmitters of one satellite, by frequency.
std::vector<Transmitter> OfferedFor(long catalogue, const std::vector<Transmitter>& list);

// The list as a JSON array of the API's fields, as "Transmitters.json" keeps it.
std::string FormatTransmitters(const std::vector<Transmitter>& list);

// What beside the settings file picks the downlinks: the picks and the kept transmitters, with
// why either could not be read.
struct DownlinkPicking {
    settings::TransmitterPicks Picks;
    std::vector<Transmitter> Kept;   // the offered transmitters of "Transmitters.json"
    int BadPickLines = 0;
    std::string PicksProblem;        // "DownlinkPicks.cfg" exists but cannot be read
    std::string KeptProblem;         // "Transmitters.json" exists but cannot be read or is not sound
};
DownlinkPicking LoadDownlinkPicking(const std::string& folder);

// The downlink a satellite is followed on: the transmitter picked for its catalogue number while
// it is offered, otherwise the line of "Downlinks.cfg" (or its built-in frequency).
struct ChosenDownlink {
    std::int64_t Hz = 0;                   // 0: none known
    std::optional<Transmitter> Picked;     // the picked transmitter that gives Hz
    std::string LostPick;                  // the uuid of a pick no longer offered (the file's line is used)
};
ChosenDownlink ChooseDownlink(const std::string& name, const std::string& catalogText,
                              const settings::DownlinkTable& table, const DownlinkPicking& picking);
// Whether the downlink followed is a built-in one that no longer transmits (no transmitter is
// picked, the satellite's built-in downlink has ended and Downlinks.cfg gives no other
// frequency): marked "(retired)" where it is shown.
bool IsRetiredDownlink(const std::string& name, const ChosenDownlink& chosen);

}  // namespace elements
