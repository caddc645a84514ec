#pragma once
// The files of the station's hardware, kept beside the settings file: the downlink frequency of
// each satellite ("Downlinks.cfg") and where the antenna rotator and the radio are reached, with
// how they are driven ("StationControl.cfg"). Both are written crash-safe; a missing file gives
// the defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/safe_file.h"

namespace settings {

inline constexpr const char* kDownlinksFileName = "Downlinks.cfg";
inline constexpr const char* kStationControlFileName = "StationControl.cfg";

// Downlink frequencies by satellite name, in Hz.
class DownlinkTable {
public:
    // What transmits today: METEOR-M2 3 LRPT 137.900 MHz, METEOR-M2 4 LRPT 137.100 MHz, METOP-B and
    // METOP-C HRPT 1701.300 MHz, NOAA 20 (JPSS-1) and NOAA 21 (JPSS-2) HRD 7812.000 MHz; and the APT
    // of NOAA 15 (137.620 MHz), NOAA 18 (137.9125 MHz) and NOAA 19 (137.100 MHz), which ended in
    // 2025, kept and marked retired.
    static DownlinkTable Defaults();
    // Whether the satellite's built-in downlink is one that no longer transmits.
    static bool Retired(const std::string& name);

    std::optional<std::int64_t> For(const std::string& name) const;
    // Sets or (with nothing) removes the frequency of a name.
    void Set(const std::string& name, std::optional<std::int64_t> hz);
    const std::vector<std::pair<std::string, std::int64_t>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::int64_t>> entries_;   // in the file's order
};

// A line of the downlinks file that is not "<Hz> <name>" with a frequency of 1 kHz .. 300 GHz.
struct BadDownlinkLine {
    int Number = 0;               // 1 for the file's first line
    std::string Text;             // the line as written
    std::string BuiltInKeptFor;   // the satellite the line names, when it keeps its built-in frequency
};

struct DownlinksRead {
    DownlinkTable Table;
    std::string Problem;                    // why the file could not be read (the defaults are used then)
    std::vector<BadDownlinkLine> BadLines;  // lines skipped, to be told
};
// One line a satellite: the frequency in Hz, a blank, the name. Blank lines are skipped; other
// lines not of this form, or with a frequency outside 1 kHz .. 300 GHz, are bad lines: a
// satellite such a line names (after its first blank) keeps its built-in frequency unless a good
// line gives it one.
DownlinksRead ParseDownlinks(const std::string& text);
std::string FormatDownlinks(const DownlinkTable& table);

// The file's table; the defaults when it is missing or cannot be read.
DownlinksRead LoadDownlinks(const std::string& path);
[[nodiscard]] WriteResult SaveDownlinks(const std::string& path, const DownlinkTable& table);

// A network address "host:port" ("[::1]:4533" for an IPv6 address).
struct Endpoint {
    std::string Host;
    int Port{};
};
// Nothing for a text that is not host:port with a port 1..65535.
std::optional<Endpoint> ParseEndpoint(const std::string& text);

struct StationControlSettings {
    bool Enabled = false;
    std::string Rotator;           // "host:port" of rotctld; empty = no rotator
    std::string Rig;               // "host:port" of rigctld; empty = no radio
    double ThresholdDegrees = 5;   // a new pointing when the target is further than this
    int IntervalSeconds = 1;       // between two updates, 1..60
    double ParkAzimuth = 0;        // degrees 0..360
    double ParkElevation = 0;      // degrees 0..90
};
// "enabled=0|1", "rotator=", "rig=", "threshold=", "interval=", "park=AZ EL", one a line;
// missing, unknown or out-of-range values keep the defaults.
StationControlSettings ParseStationControl(const std::string& text);
std::string FormatStationControl(const StationControlSettings& settings);
StationControlSettings LoadStationControl(const std::string& path);
[[nodiscard]] WriteResult SaveStationControl(const std::string& path, const StationControlSettings& settings);

}  // namespace settings
