#include "predict/predict_options.h"

#include <map>
#include <set>

#include "listings/predict_lines.h"
#include "orbit/plain_numbers.h"
#include "orbit/time_zones.h"
#include "settings/safe_file.h"
#include "predict/predict_track.h"

namespace predict {

const char* const kUsage =
    "usage: zenitrak-predict [options] COMMAND [command options]\n"
    "Predictions for the station of the tracker's settings file, from a two-line element file.\n"
    "Times are UT, or the station's local time when the settings choose local time for lists.\n"
    "\n"
    "Commands (one line per pass, set or ephemeris step, fields separated by tabs):\n"
    "  passes [--date YYYY-MM-DD]        every pass of the day: name, pass number, AOS, LOS,\n"
    "                                    highest elevation, equator-crossing longitude (east),\n"
    "                                    direction (S southbound, N northbound)\n"
    "  ephemeris [--date YYYY-MM-DD] [--from-hour H] [--pdf FILE]\n"
    "                                    each set's name, then the day's ephemeris lines from\n"
    "                                    hour H (0..23, default 0)\n"
    "  state --at \"YYYY-MM-DD hh:mm\"     at that UT instant: name, orbit, radius km, latitude,\n"
    "                                    longitude east, azimuth, elevation, range km, range rate km/s\n"
    "                                    and, for a set with a downlink frequency (Downlinks.cfg\n"
    "                                    beside the settings), that frequency and the frequency\n"
    "                                    heard, f * (1 - range rate / c), both in Hz\n"
    "  next                              the next pass from now: name, \"AOS to LOS\" and the zone\n"
    "  monthly [--from YYYY-MM-DD] [--months 1..4] [--passes 4|6] [--ns] [--elevation]\n"
    "          [--date-format 0..4] [--output FILE]\n"
    "                                    the tracker's monthly A.O.S. list file of one set (CR LF\n"
    "                                    lines): from today (or, with 2..4 months and no --from,\n"
    "                                    the 1st of this month), 1 month, the 4 highest passes a\n"
    "                                    day, no N/S letters (--ns), no elevations (--elevation),\n"
    "                                    dates as 0 \"2001/04/25\", 1 \"Apr 25, 2001\", 2 \"Apr 25\"\n"
    "                                    (default), 3 \"25 Apr\", 4 none; to FILE or stdout\n"
    "\n"
    "Commands that print the tracker's own lists, as its windows show them:\n"
    "  passlist [--date YYYY-MM-DD] [--pdf FILE]\n"
    "                                    each set's pass list of the day (passes reaching the\n"
    "                                    station's minimum elevation), ended by a line of dashes;\n"
    "                                    a set below 30 degrees of inclination is skipped with a\n"
    "                                    line on stderr\n"
    "  timelist [--date YYYY-MM-DD] [--pdf FILE]\n"
    "                                    the passes of the first twelve sets merged in order of\n"
    "                                    AOS, one line each\n"
    "  keplers [--pdf FILE]              each set's name, then its Keplerian elements\n"
    "  listing --days 7|14 [--output FILE] [--pdf FILE]\n"
    "                                    the 7- or 14-day listing from today of the first twelve\n"
    "                                    sets, as the tracker writes 7_day.txt / 14_day.txt (CR LF\n"
    "                                    line ends), to standard output or, crash-safe, to FILE;\n"
    "                                    --pdf writes its printed form (two columns per day) to a\n"
    "                                    PDF file instead of the text, unless --output is given too\n"
    "  --pdf FILE (ephemeris, passlist, timelist, keplers)\n"
    "                                    writes, crash-safe, what the tracker's Print command puts\n"
    "                                    on paper for that view (each set in turn; passlist with\n"
    "                                    every pass of the day, timelist in two columns) to a PDF\n"
    "                                    file instead of the lines\n"
    "\n"
    "A schedule for other programs (recorders, calendars):\n"
    "  schedule [--days 1..14] [--format tsv|json|ics] [--min-elevation DEG]\n"
    "                                    every pass of the sets from now for N days (default 1),\n"
    "                                    in order of AOS, all times UT as 2025-12-28T14:50:00Z; a\n"
    "                                    pass under way now is included. tsv: name, catalogue\n"
    "                                    number, AOS, AOS azimuth, LOS, LOS azimuth, maximum\n"
    "                                    elevation, its time, direction (S or N); json: one object\n"
    "                                    a line with those fields; ics: an iCalendar file, one\n"
    "                                    event a pass. Only passes reaching DEG degrees (0..90,\n"
    "                                    default 0). The times come from the same minute-by-minute\n"
    "                                    scan as the other commands and are to the minute (AOS and\n"
    "                                    LOS are the first and last minute above the horizon)\n"
    "  plan [--days 1..14] [--format text|json|ics] [--priority NAME=P]... [--min-elevation DEG]\n"
    "                                    the station's plan for one antenna (StationPlan.cfg\n"
    "                                    beside the settings): every pass of the sets from now\n"
    "                                    for N days (default 1), chosen or dropped with its reason\n"
    "                                    (below minimum, below mask, overlaps NAME AOS), AOS and\n"
    "                                    LOS against the horizon mask. text: a table; json: one\n"
    "                                    object a line (name, catalog, aos, aos_azimuth, los,\n"
    "                                    los_azimuth, max_elevation, priority, chosen, reason);\n"
    "                                    ics: the chosen passes as schedule writes them.\n"
    "                                    --priority (0..1, repeatable; NAME a name or catalogue\n"
    "                                    number) and --min-elevation (every satellite's lowest\n"
    "                                    highest elevation) replace the file's values for the run\n"
    "\n"
    "Fresh element sets from the network:\n"
    "  update [--source URL]... [--output FILE] [--force]\n"
    "                                    fetches the sources (default: the addresses of\n"
    "                                    ElementSources.txt beside the settings, or CelesTrak's\n"
    "                                    weather, noaa and stations groups), in two-line or OMM\n"
    "                                    form (JSON, CSV, XML), merges them by catalogue number\n"
    "                                    (the later epoch wins) and writes them crash-safe in\n"
    "                                    two-line form to Default.kep or FILE. Each source is asked\n"
    "                                    at most once in 2 hours, and one that answered anything\n"
    "                                    but 200 not again until --force (which asks every source\n"
    "                                    now); ElementSources.stamps keeps when each was asked.\n"
    "                                    The two files are kept beside the settings (--settings,\n"
    "                                    --folder, --user-folder or the working folder).\n"
    "                                    When a source fails, the file is written only if the\n"
    "                                    others still give every set it holds. Exit status 2 when\n"
    "                                    a source failed or the file was not written\n"
    "\n"
    "The element file may hold two-line sets or OMM records (JSON, CSV or XML), told by content.\n"
    "A set whose epoch lies more than 14 days from the date predicted for is warned of on stderr.\n"
    "Driving the station (Hamlib's rotctld and rigctld) and the sky plot, for one --sat NAME:\n"
    "  track [--rotator HOST:PORT] [--rig HOST:PORT] [--threshold DEG] [--park AZ,EL]\n"
    "        [--interval S] [--simulate-from \"YYYY-MM-DD hh:mm:ss\"] [--speed N]\n"
    "                                    follows the next pass (or the one under way) and exits\n"
    "                                    after LOS: 120 s before AOS the rotator turns to the AOS\n"
    "                                    azimuth at 0 degrees elevation; every S seconds (1..60,\n"
    "                                    default 1) it is read\n"
    "                                    (p) and pointed (P az el) when the satellite is further\n"
    "                                    than DEG (default 5) from it; the radio is tuned (F Hz)\n"
    "                                    to the Doppler-corrected downlink every S seconds, the last\n"
    "                                    time at LOS; at LOS the rotator parks (default 0,0). A\n"
    "                                    rotator of 0..360 degrees never turns fully mid-pass: on a\n"
    "                                    pass across north it waits at its stop. Each command sent\n"
    "                                    is printed: UT time, rotator or rig, the command; and the\n"
    "                                    AOS and LOS. The pass is the first after now (--now) or\n"
    "                                    after the local time of --simulate-from; from there time\n"
    "                                    runs at real speed, or N (1..3600) times faster with\n"
    "                                    --speed (with --now or --simulate-from). Five errors in a\n"
    "                                    row of a device turn it off (exit status 2)\n"
    "  skyplot [--date YYYY-MM-DD] --svg FILE\n"
    "                                    writes, crash-safe, the sky plot of the next pass (from\n"
    "                                    now, or from the start of that date) as an SVG picture:\n"
    "                                    horizon, 30 and 60 degree rings, N E S W, the track minute\n"
    "                                    by minute with AOS, highest point and LOS\n"
    "\n"
    "Options:\n"
    "  --settings FILE   the tracker's settings, which must be readable (default ZeniTrak.cfg;\n"
    "                    the defaults when that is missing, with a warning when it cannot be\n"
    "                    read; never written)\n"
    "  --elements FILE   the element sets (default Default.kep)\n"
    "  --user-folder     read ZeniTrak.cfg and Default.kep from the per-user folder the tracker\n"
    "                    keeps when started with --user-folder (as from the menu):\n"
    "                    $XDG_DATA_HOME/zenitrak, or ~/.local/share/zenitrak\n"
    "  --folder DIR      read ZeniTrak.cfg and Default.kep from the folder DIR\n"
    "                    (without either: the working folder; --settings and --elements win)\n"
    "  --all             every set of the file, not only the weather satellites and the ISS\n"
    "  --sat NAME        only the sets named NAME; may be given more than once\n"
    "  --now \"YYYY-MM-DD hh:mm:ss\"\n"
    "                    the computer clock's local time for this run (default: the clock's);\n"
    "                    the date the passes and the ephemeris default to\n"
    "  --help            this text\n"
    "\n"
    "A FILE of --output or --pdf is a regular file or a name not yet taken (a link, a named pipe\n"
    "or a device is refused and left as it is); \"-\" is standard output.\n"
    "Dates lie in the years 1901 to 2099. Exit status 0 on success, 2 on any error.\n";

namespace {

// n decimal digits at text[pos..pos+n).
bool ReadDigits(const std::string& text, std::size_t pos, std::size_t n, int& value)
{
    if (pos + n > text.size()) return false;
    value = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DD" at the start of the text, followed by exactly `rest` more characters.
std::optional<orbit::LocalDateTime> ReadDatePart(const std::string& text, std::size_t rest)
{
    orbit::LocalDateTime t;
    if (text.size() != 10 + rest || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!ReadDigits(text, 0, 4, t.Year) || !ReadDigits(text, 5, 2, t.Month) || !ReadDigits(text, 8, 2, t.Day))
        return std::nullopt;
    if (t.Year < 1901 || t.Year > 2099 || t.Month < 1 || t.Month > 12 || t.Day < 1 ||
        t.Day > orbit::MonthLength(t.Year, t.Month))
        return std::nullopt;
    return t;
}

// " hh:mm" and, when withSeconds, ":ss" after the date.
std::optional<orbit::LocalDateTime> ReadDateTime(const std::string& text, bool withSeconds)
{
    std::optional<orbit::LocalDateTime> t = ReadDatePart(text, withSeconds ? 9 : 6);
    if (!t || text[10] != ' ' || text[13] != ':') return std::nullopt;
    if (!ReadDigits(text, 11, 2, t->Hour) || !ReadDigits(text, 14, 2, t->Minute)) return std::nullopt;
    if (withSeconds && (text[16] != ':' || !ReadDigits(text, 17, 2, t->Second))) return std::nullopt;
    if (t->Hour > 23 || t->Minute > 59 || t->Second > 59) return std::nullopt;
    return t;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// An error line shows what was typed without its control characters: one line, nothing raw.
std::string ErrorLine(const std::string& message)
{
    return listings::PlainText(message);
}

const char* const kCommandNames =
    "passes, ephemeris, state, next, passlist, timelist, keplers, monthly, listing, schedule, plan, update, track or skyplot";

const std::map<std::string, Command> kCommands = {
    {"passes", Command::Passes},     {"ephemeris", Command::Ephemeris}, {"state", Command::State},
    {"next", Command::Next},         {"passlist", Command::PassList},   {"timelist", Command::TimeList},
    {"keplers", Command::Keplers},   {"monthly", Command::Monthly},     {"listing", Command::Listing},
    {"schedule", Command::Schedule}, {"plan", Command::Plan},           {"track", Command::Track},
    {"skyplot", Command::Skyplot}};

// A whole number from `low` to `high` written with digits only.
bool ReadSmallNumber(const std::string& text, int low, int high, int& value)
{
    return !text.empty() && text.size() <= 2 && ReadDigits(text, 0, text.size(), value) && value >= low &&
           value <= high;
}

}  // namespace

std::optional<orbit::LocalDateTime> ParseDate(const std::string& text)
{
    return ReadDatePart(text, 0);
}

std::optional<orbit::LocalDateTime> ParseMinuteTime(const std::string& text)
{
    return ReadDateTime(text, false);
}

std::optional<orbit::LocalDateTime> ParseSecondTime(const std::string& text)
{
    return ReadDateTime(text, true);
}

ParsedOptions ParseOptions(const std::vector<std::string>& args)
{
    static const std::set<std::string> kValued = {"--settings", "--elements",  "--sat",         "--now",
                                                  "--date",     "--from-hour", "--at",          "--from",
                                                  "--months",   "--passes",    "--date-format", "--output",
                                                  "--days",     "--pdf",       "--format",      "--min-elevation",
                                                  "--rotator",  "--rig",       "--threshold",   "--park",
                                                  "--simulate-from", "--speed", "--svg", "--interval",
                                                  "--priority"};
    static const std::set<std::string> kMonthlyOptions = {"--from", "--months", "--passes", "--ns", "--elevation",
                                                          "--date-format"};
    ParsedOptions result;
    Options& o = result.Values;
    const auto fail = [&result](const std::string& message) {
        result.Error = ErrorLine(message);
        return result;
    };
    std::string command;
    std::set<std::string> given;
    std::string daysText;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.Help = true;
            return result;
        }
        if (arg.empty() || arg[0] != '-') {
            if (!command.empty()) return fail("unexpected argument " + Quoted(arg) + " after the command " + command);
            if (kCommands.count(arg) == 0)
                return fail("unknown command " + Quoted(arg) + " (use " + kCommandNames + ")");
            command = arg;
            o.Action = kCommands.at(arg);
            continue;
        }
        if (arg == "--all") {
            o.AllSets = true;
            continue;
        }
        if (arg == "--ns" || arg == "--elevation") {
            given.insert(arg);
            (arg == "--ns" ? o.NSCodes : o.ShowElevation) = true;
            continue;
        }
        std::string folderError;
        if (settings::TakeFolderOption(args, i, o.Folder, folderError)) {
            if (!folderError.empty()) return fail(folderError);
            continue;
        }
        if (kValued.count(arg) == 0) return fail("unknown option " + arg + " (see --help)");
        if (i + 1 == args.size()) return fail("option " + arg + " needs a value");
        if (arg != "--sat" && arg != "--priority" && !given.insert(arg).second) return fail("option " + arg + " is given twice");
        const std::string& value = args[++i];

        if (arg == "--settings" || arg == "--elements") {
            if (value.empty()) return fail("option " + arg + " needs a file name");
            (arg == "--settings" ? o.SettingsPath : o.ElementsPath) = value;
            if (arg == "--settings") o.SettingsNamed = true;
        } else if (arg == "--sat") {
            o.Names.push_back(value);
        } else if (arg == "--priority") {
            given.insert(arg);
            const std::size_t eq = value.rfind('=');
            const std::optional<double> priority =
                eq == std::string::npos || eq == 0 || value.size() - eq > 33 ? std::nullopt
                                                                             : orbit::ReadPlainNumber(value.substr(eq + 1));
            if (!priority || *priority < 0 || *priority > 1)
                return fail("--priority " + Quoted(value) + " is not NAME=P with a priority P from 0 to 1");
            o.Priorities.emplace_back(value.substr(0, eq), *priority);
        } else if (arg == "--now") {
            o.Now = ParseSecondTime(value);
            if (!o.Now) return fail("--now " + Quoted(value) + " is not a local time YYYY-MM-DD hh:mm:ss of 1901 to 2099");
        } else if (arg == "--date") {
            o.Date = ParseDate(value);
            if (!o.Date) return fail("--date " + Quoted(value) + " is not a date YYYY-MM-DD of 1901 to 2099");
        } else if (arg == "--at") {
            const std::optional<orbit::LocalDateTime> at = ParseMinuteTime(value);
            if (!at) return fail("--at " + Quoted(value) + " is not a UT time YYYY-MM-DD hh:mm of 1901 to 2099");
            o.At = *at;
        } else if (arg == "--from") {
            o.From = ParseDate(value);
            if (!o.From) return fail("--from " + Quoted(value) + " is not a date YYYY-MM-DD of 1901 to 2099");
        } else if (arg == "--months") {
            if (!ReadSmallNumber(value, 1, 4, o.Months)) return fail("--months " + Quoted(value) + " is not 1 to 4");
        } else if (arg == "--passes") {
            if (!ReadSmallNumber(value, 4, 6, o.PassesPerDay) || o.PassesPerDay == 5)
                return fail("--passes " + Quoted(value) + " is not 4 or 6");
        } else if (arg == "--date-format") {
            if (!ReadSmallNumber(value, 0, 4, o.DateFormat))
                return fail("--date-format " + Quoted(value) + " is not a date format 0 to 4");

        } else if (arg == "--days") {
            // 7 or 14 for listing, 1 to 14 for schedule: told once the command is known.
            if (!ReadSmallNumber(value, 1, 14, o.Days)) o.Days = -1;
            daysText = value;
        } else if (arg == "--format") {
            if (value != "tsv" && value != "text" && value != "json" && value != "ics")
                return fail("--format " + Quoted(value) + " is not tsv, text, json or ics");
            o.Format = value;
        } else if (arg == "--min-elevation") {
            if (value.size() > 2 || !ReadSmallNumber(value, 0, 90, o.MinElevation))
                return fail("--min-elevation " + Quoted(value) + " is not a whole number of degrees 0 to 90");
            o.MinElevationGiven = true;
        } else if (arg == "--output" || arg == "--pdf") {
            if (value.empty()) return fail("option " + arg + " needs a file name");
            (arg == "--output" ? o.OutputPath : o.PdfPath) = value;
        } else if (std::string error; TakeStationOption(arg, value, o, error)) {
            if (!error.empty()) return fail(error);
        } else {   // --from-hour
            int hour = 0;
            if (value.empty() || value.size() > 2 || !ReadDigits(value, 0, value.size(), hour) || hour > 23)
                return fail("--from-hour " + Quoted(value) + " is not an hour 0 to 23");
            o.FromHour = hour;
        }
    }

    if (o.Folder.Kind != settings::FolderKind::Working) {
        if (!given.count("--settings")) o.SettingsPath.clear();
        if (!given.count("--elements")) o.ElementsPath.clear();
    }
    if (command.empty()) return fail(std::string("no command given (use ") + kCommandNames + "; see --help)");
    const bool dated = o.Action == Command::Passes || o.Action == Command::Ephemeris ||
                       o.Action == Command::PassList || o.Action == Command::TimeList || o.Action == Command::Skyplot;
    if (given.count("--date") && !dated) return fail("option --date does not belong to the command " + command);
    if (given.count("--from-hour") && o.Action != Command::Ephemeris)
        return fail("option --from-hour does not belong to the command " + command);
    if (given.count("--at") && o.Action != Command::State)
        return fail("option --at does not belong to the command " + command);
    if (o.Action != Command::Monthly)
        for (const std::string& option : kMonthlyOptions)
            if (given.count(option)) return fail("option " + option + " does not belong to the command " + command);
    if (o.Action == Command::State && !given.count("--at")) return fail("the command state needs --at \"YYYY-MM-DD hh:mm\"");
    if (o.Action == Command::Listing && given.count("--days") && o.Days != 7 && o.Days != 14)
        return fail("--days " + Quoted(daysText) + " is not 7 or 14");
    const bool scheduled = o.Action == Command::Schedule || o.Action == Command::Plan;
    if (scheduled) {
        if (given.count("--days") && o.Days < 1) return fail("--days " + Quoted(daysText) + " is not 1 to 14");
        if (!given.count("--days")) o.Days = 1;
    }
    if (o.Action == Command::Plan && !given.count("--format")) o.Format = "text";
    if (given.count("--format") && (o.Action == Command::Plan ? o.Format == "tsv" : o.Format == "text"))
        return fail("--format " + Quoted(o.Format) + " is not " +
                    (o.Action == Command::Plan ? "text, json or ics" : "tsv, json or ics"));
    for (const char* option : {"--format", "--min-elevation"})
        if (given.count(option) && !scheduled)
            return fail(std::string("option ") + option + " does not belong to the command " + command);
    if (given.count("--priority") && o.Action != Command::Plan)
        return fail("option --priority does not belong to the command " + command);
    if (given.count("--days") && o.Action != Command::Listing && !scheduled)
        return fail("option --days does not belong to the command " + command);
    const bool printable = o.Action == Command::Listing || o.Action == Command::PassList ||
                           o.Action == Command::TimeList || o.Action == Command::Keplers ||
                           o.Action == Command::Ephemeris;
    if (given.count("--pdf") && !printable) return fail("option --pdf does not belong to the command " + command);
    if (given.count("--output") && o.Action != Command::Listing && o.Action != Command::Monthly)
        return fail("option --output does not belong to the command " + command);
    if (o.Action == Command::Listing && !given.count("--days")) return fail("the command listing needs --days 7 or --days 14");
    if (o.PdfPath == kStandardOutput && o.OutputPath == kStandardOutput)
        return fail("--pdf - and --output - cannot both write to standard output");
    if (const std::string error = CheckStationOptions(o, given, command); !error.empty()) return fail(error);
    return result;
}

std::string OutputTargetsProblem(const Options& o)
{
    for (const std::string& path : {o.OutputPath, o.PdfPath, o.SvgPath}) {
        if (path.empty() || path == kStandardOutput) continue;
        const std::string problem = settings::OutputTargetProblem(path);
        if (!problem.empty()) return "cannot write " + path + ": " + problem + " (a regular file or a new name is written)";
    }
    return {};
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace predict
