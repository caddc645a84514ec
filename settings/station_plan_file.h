#pragma once
// The station's plan settings ("StationPlan.cfg", beside the settings file): how a station with
// one antenna and one receiver chooses among passes that overlap. One "key = value" line each;
// blank lines and lines starting with "#" are skipped:
//
//   plan = on                     on: one antenna, overlapping passes are judged; off: every
//                                 pass that clears the mask and the minimums is recorded
//   priority NOAA 19 = 0.9        a satellite's priority 0..1 (0.5 when not given), by name or
//   priority 33591 = 0.9          catalogue number
//   minimum NOAA 19 = 20          a satellite's lowest highest elevation, degrees 0..90
//   minimum = 10                  the same for every satellite without its own (default 0)
//   aos elevation = 3             the station's lowest elevation for recording, degrees 0..90
//   mask = 0:5, 90:10, 180:3      the horizon mask: azimuth:elevation points, straight between
//                                 them, wrapping round at 360 (none: the bare horizon)
//   wait = 60                     seconds the rotator needs between two passes, 0..3600
//   lead = 30                     seconds recording starts before AOS, 0..3600
//   lag = 30                      seconds recording goes on after LOS, 0..3600
//
// A line that is not of this form, or whose value is out of range, is a bad line: it is told and
// the value it would have set keeps its default (or what an earlier line gave).
#include <optional>
#include <string>
#include <vector>

#include "settings/safe_file.h"

namespace settings {

inline constexpr const char* kStationPlanFileName = "StationPlan.cfg";

// One point of the horizon mask: the lowest elevation the antenna sees at an azimuth.
struct MaskPoint {
    double Azimuth{};     // degrees 0..<360
    double Elevation{};   // degrees 0..90
    bool operator==(const MaskPoint& o) const { return Azimuth == o.Azimuth && Elevation == o.Elevation; }
};

// What the file says of one satellite, named as the line names it.
struct SatelliteRule {
    std::string Satellite;              // a name, or a catalogue number (digits)
    std::optional<double> Priority;     // 0..1
    std::optional<double> Minimum;      // lowest highest elevation, degrees 0..90
    bool operator==(const SatelliteRule& o) const
    {
        return Satellite == o.Satellite && Priority == o.Priority && Minimum == o.Minimum;
    }
};

inline constexpr double kDefaultPriority = 0.5;
inline constexpr int kMostMaskPoints = 360;
inline constexpr int kMostSatelliteRules = 500;
inline constexpr int kLongestWaitSeconds = 3600;

struct StationPlanSettings {
    bool On = true;                     // one antenna: overlapping passes are judged
    std::vector<SatelliteRule> Satellites;   // in the file's order, one per satellite
    double DefaultMinimum = 0;          // for satellites without a minimum of their own
    double AosElevation = 0;            // the station's lowest elevation for recording
    std::vector<MaskPoint> Mask;        // in order of azimuth, no azimuth twice
    int WaitSeconds = 0;
    int LeadSeconds = 0;
    int LagSeconds = 0;
    bool operator==(const StationPlanSettings& o) const
    {
        return On == o.On && Satellites == o.Satellites && DefaultMinimum == o.DefaultMinimum &&
               AosElevation == o.AosElevation && Mask == o.Mask && WaitSeconds == o.WaitSeconds &&
               LeadSeconds == o.LeadSeconds && LagSeconds == o.LagSeconds;
    }

    // The rule of a satellite: its name or its catalogue number (leading zeros aside), the
    // first such line winning; nothing when none names it.
    const SatelliteRule* RuleFor(const std::string& name, const std::string& catalog) const;
    double PriorityOf(const std::string& name, const std::string& catalog) const;
    double MinimumOf(const std::string& name, const std::string& catalog) const;
    // Sets a satellite's priority, replacing what the file said of it.
    void SetPriority(const std::string& satellite, double priority);
    // Every satellite's minimum becomes `degrees`, over the file's own minimums.
    void SetEveryMinimum(double degrees);
};

// A line that was not taken.
struct BadPlanLine {
    int Number = 0;       // 1 for the file's first line
    std::string Text;     // the line as written
    std::string Why;      // "priority is not a number from 0 to 1", ...
};

struct StationPlanRead {
    StationPlanSettings Plan;
    std::string Problem;                 // why the file could not be read (the defaults are used then)
    std::vector<BadPlanLine> BadLines;   // lines skipped, to be told
};

StationPlanRead ParseStationPlan(const std::string& text);
std::string FormatStationPlan(const StationPlanSettings& plan);
// "0:5, 90:10, 180:3"; nothing for a text that is not such a list (`why` tells what is wrong).
std::optional<std::vector<MaskPoint>> ParseMask(const std::string& text, std::string& why);

// The plan file beside the settings file `settingsPath` (in its folder).
std::string StationPlanPathBeside(const std::string& settingsPath);

// The file's settings; the defaults when it is missing, or when it cannot be read (Problem).
StationPlanRead LoadStationPlan(const std::string& path);
[[nodiscard]] WriteResult SaveStationPlan(const std::string& path, const StationPlanSettings& plan);

}  // namespace settings
