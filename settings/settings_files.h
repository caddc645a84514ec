#pragma once
// The two small files in which the tracker keeps its settings between runs:
//   "ZeniTrak.cfg"  the station, the display options and the satellites on the buttons;
//   "Zenitrak.ini"  the window position and the main window's on/off switches, the last two
//                   of them the element updates when due and the pass lists' details.
// Both are plain text with CR LF line ends, written by the tracker and read back in the same
// field order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orbit/station.h"
#include "settings/safe_file.h"

namespace settings {

inline constexpr const char* kSettingsFileName = "ZeniTrak.cfg";
inline constexpr const char* kWindowStateFileName = "Zenitrak.ini";

// The satellite buttons 0..11. The button arrays have one entry more, for "Show all Satellites",
// which is never stored.
inline constexpr int kSatelliteButtons = 12;

struct StationSettings {
    std::string LatitudeText = "52.4";     // degrees as typed, north positive
    std::string LongitudeText = "-2.";     // degrees as typed, east positive
    std::string StationName = "Birmingham";
    std::int16_t AltitudeMetres = 80;
    std::int16_t MarkerStyle = 0;          // 0 = circle, 1 = icon
    std::int16_t LocalTimeMode = 0;        // lists and tables: 0 = UT, 1 = local time
    std::int16_t DaylightSavingOption = 0; // 1 = on
    // Slot on each satellite button; 0 = empty. Entry 12 belongs to "Show all Satellites",
    // is never stored and stays 0.
    std::array<std::int16_t, kSatelliteButtons + 1> ButtonSet{1};
    std::int16_t MapCentre = 0;            // 0 = 0 degrees, 1 = 180 degrees
    std::int16_t SetFilter = 0;            // 0 = weather satellites and ISS, 1 = all
    std::int16_t ZoneShift = 0;            // -1 = West, 0 = Normal, +1 = East
    std::int16_t MinimumElevation = 1;     // whole degrees
    std::int16_t ReliefMap = 1;            // 0 = plain, 1 = relief
};

struct WindowState {
    std::int16_t WindowLeft = 0;           // twips from the screen's left edge
    std::int16_t WindowTop = 0;            // twips
    std::array<std::int16_t, kSatelliteButtons + 1> ButtonShown{1};   // 1 = drawn on the map; entry 12 never stored
    std::int16_t TimeBarLocal = 0;
    std::int16_t AlertsOn = 1;
    std::int16_t SunShown = 0;
    std::int16_t MoonShown = 0;
    std::int16_t TrackOrbits = 0;          // ground-track menu index 0..4
    // "Update when due" (Element Sources): only 1 updates. A file without this last line reads
    // as 0.
    std::int16_t UpdateWhenDue = 0;
    // The pass lists' details (AOS/LOS azimuths, the highest point's time): only 1 shows them. A
    // file without this last line reads as 0.
    std::int16_t PassDetails = 0;
};

// The file texts the writer produces.
std::string FormatStationSettings(const StationSettings& settings);
std::string FormatWindowState(const WindowState& state);

// Reads a settings text; nothing when a field cannot be read (too few values, a value that
// is not a number or does not fit 16 bits), the station cannot be on the Earth (a latitude or
// longitude that does not start with a number (StartsWithNumber), a latitude outside -90..90, a longitude
// outside -180..180), or the time mode, the daylight-saving flag (0 or 1 each) or the zone
// shift (-1..1) is out of range. `why`, when given, then tells what was wrong.
std::optional<StationSettings> ParseStationSettings(std::string_view text, std::string* why = nullptr);

// What a window state text gave. On a failure the fields read before it stand in `State`, the
// switches after the button line take their defaults, and `PositionRead` tells whether the
// window position was read.
struct WindowStateRead {
    WindowState State;
    bool Complete = false;
    bool PositionRead = false;
};
WindowStateRead ParseWindowState(std::string_view text);

// The station values the model takes from the settings: daylight saving, the zone from the
// longitude text plus the forced shift, the station from the texts read as far as they form
// a number.
orbit::StationValues StationValuesFrom(const StationSettings& settings);

class WriteReport;

// The name under which a file that exists but cannot be read is kept: "<file>.damaged".
std::string DamagedCopyPath(const std::string& path);

// The settings file of one start-up folder.
class SettingsFile final : public orbit::StationSettingsSource {
public:
    // A read-only file is never written: a missing or unreadable one gives the defaults.
    // report: where failed writes and kept damaged files are told; nowhere when null.
    explicit SettingsFile(std::string path, bool writable = true, WriteReport* report = nullptr);

    // Reads the file into the record. A file that is missing or cannot be read is replaced by
    // the defaults and read again; if even that fails, the defaults are used. One that exists
    // but cannot be read is first kept as "<file>.damaged" (replacing an older copy).
    orbit::StationValues ReadStationSettings() override;
    // Writes the record; the old file is kept when it could not be written.
    [[nodiscard]] WriteResult WriteStationSettings();

    // What the last ReadStationSettings found: Read, Missing, or Unreadable with the reason.
    FileRead::Status LastReadStatus() const { return lastStatus_; }
    const std::string& LastReadReason() const { return lastReason_; }

    StationSettings& settings() { return settings_; }
    const StationSettings& settings() const { return settings_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool writable_;
    WriteReport* report_;
    StationSettings settings_;
    FileRead::Status lastStatus_ = FileRead::Status::Missing;
    std::string lastReason_;
};

// Reads the window state file. A file that is missing or cannot be read is rewritten with the
// defaults; what was read before the failure is kept. One that exists but cannot be read is
// first kept as "<file>.damaged". report: as for SettingsFile.
WindowStateRead ReadWindowStateFile(const std::string& path, WriteReport* report = nullptr);
[[nodiscard]] WriteResult WriteWindowStateFile(const std::string& path, const WindowState& state);

}  // namespace settings
