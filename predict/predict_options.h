#pragma once
// The command line of zenitrak-predict: what to compute, read and checked before any file is
// opened.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "orbit/clock.h"
#include "settings/program_folder.h"
#include "settings/station_control_files.h"

namespace predict {

enum class Command { Passes, Ephemeris, State, Next, PassList, TimeList, Keplers, Monthly, Listing, Schedule, Plan, Track, Skyplot, Transmitters, Coming };

struct Options {
    bool Help = false;
    std::string SettingsPath = "ZeniTrak.cfg";
    bool SettingsNamed = false;                // --settings given: the file must be readable
    std::string ElementsPath = "Default.kep";
    // --user-folder, --folder DIR: the folder whose files are read; the two paths above are
    // empty after parsing when they are to be that folder's files (UseProgramFolder).
    settings::FolderChoice Folder;
    bool AllSets = false;                      // --all: every set, whatever the set filter says
    std::vector<std::string> Names;            // --sat: only these sets; empty = all loaded
    std::optional<orbit::LocalDateTime> Now;   // --now: the computer clock's local time

    Command Action = Command::Passes;
    std::optional<orbit::LocalDateTime> Date;  // passes, ephemeris, passlist, timelist: the local date (time unused)
    bool PassDetails = false;                  // passlist, timelist: --details, the AOS/LOS azimuths and the highest point's time
    int FromHour = 0;                          // ephemeris: first hour of the scan
    orbit::LocalDateTime At;                   // state: the UT instant

    // monthly: the first day (default today), 1..4 months, 4 or 6 passes a day, the direction
    // letters, the elevations, the date format 0..4 and the file (default standard output).
    std::optional<orbit::LocalDateTime> From;
    int Months = 1;
    int PassesPerDay = 4;
    bool NSCodes = false;
    bool ShowElevation = false;
    int DateFormat = 2;
    std::string OutputPath;                    // monthly and listing: the file; empty or "-" = standard output
    int Days = 0;                              // listing: 7 or 14
    std::string PdfPath;                       // listing: the printed form as a PDF file; "-" = standard output
    // schedule: --days 1..14 (Days, 1 when not given), the format and the lowest maximum elevation.
    std::string Format = "tsv";                // tsv, json, ics or csv; plan: text (its default), json, ics or csv
    int MinElevation = 0;                      // whole degrees 0..90
    bool MinElevationGiven = false;            // plan: --min-elevation sets every satellite's minimum
    // plan: --priority NAME=P, in the order given; over what StationPlan.cfg says of NAME.
    std::vector<std::pair<std::string, double>> Priorities;

    // track and skyplot (tools/predict_track.h): the daemons, the pointing threshold, the park
    // position, the simulated clock and the plot's file.
    std::string Rotator, Rig;                  // "host:port"; empty = not driven
    double Threshold = 5;                      // degrees
    int Interval = 1;                          // seconds between two updates, 1..60
    double ParkAzimuth = 0, ParkElevation = 0; // degrees
    std::optional<orbit::LocalDateTime> SimulateFrom;
    int Speed = 1;
    std::string SvgPath;
    // transmitters: --source URL|FILE or --update (the SatNOGS DB) fetch the list first, --force
    // asks a source that is not due; --pick UUID and --unpick change the picks.
    std::string TransmitterSource;
    bool UpdateTransmitters = false;
    bool ForceFetch = false;
    std::string Pick;
    bool Unpick = false;
    // state and track: the downlink frequencies, read by the program from beside the settings file.
    settings::DownlinkTable Downlinks;
};

// Either the options or one line telling what was wrong.
struct ParsedOptions {
    Options Values;
    std::string Error;
};

// The arguments after the program name. --help anywhere among the options wins over a missing
// command, but not over an option that came before it and was wrong.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// Strict readers of the texts the options take; years 1901..2099, real calendar dates.
std::optional<orbit::LocalDateTime> ParseDate(const std::string& text);       // YYYY-MM-DD
std::optional<orbit::LocalDateTime> ParseMinuteTime(const std::string& text); // YYYY-MM-DD hh:mm
std::optional<orbit::LocalDateTime> ParseSecondTime(const std::string& text); // YYYY-MM-DD hh:mm:ss

// "-", the name that stands for standard output.
inline constexpr const char* kStandardOutput = "-";

// Empty when every file the options name for output may be written (a regular file or a new
// name); otherwise the line that refuses the first that may not.
std::string OutputTargetsProblem(const Options& options);

// Fills in the settings and element files of the folder chosen by --user-folder or --folder;
// an error line when that folder does not exist. Nothing is written.
std::string UseProgramFolder(Options& options);

// The folder of a file's path: "." for a bare name. The files that lie beside the settings file
// (the downlinks, the page set-up) are read from there.
std::string FolderOf(const std::string& path);

}  // namespace predict
