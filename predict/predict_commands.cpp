/*
 * Holds the tables of commands and global options and derives the lookups and the usage text from
 * them. Each command entry gives its name, its action (none for update), its usage group, whether
 * it prints a view to PDF, its options with placeholders and display style, and its help text. The
 * lookup functions search these tables linearly, first match winning. UsageText walks the groups
 * in a fixed order, builds each heading with CommandLine or OptionText, and aligns its text with
 * Entry. So an edited entry changes lookups and help alike.
 */
#include "predict/predict_commands.h"

#include <cstddef>

namespace predict {

namespace {

// The usage's column of the commands' texts, and of the options' texts.
constexpr std::size_t kCommandTextColumn = 36;
// A heading of 18 columns or fewer keeps its text on its own line. "  --settings FILE" (17 wide)
// is padded to 20, while the --now heading (29 wide) puts its text on the next line.
constexpr std::size_t kOptionTextColumn = 20;

// These placeholders are shared by the tables, and PrintedViewHeading also uses kFile.
constexpr const char* kDate = "YYYY-MM-DD";
constexpr const char* kFile = "FILE";

// The fields, in order, are: name, action, group, whether the command prints a view (those named
// in the extra --pdf heading), options, and help text. An option gives its name, its value
// placeholder (null for a flag), optionally how it is shown, and, when its fourth field is true,
// that it starts a new usage line. Table order sets the order within each usage group and in
// CommandNames. Update has no action, so lookups by Command never find it.
const std::vector<CommandEntry> kCommandTable = {
    {"passes", Command::Passes, Group::Predictions, false, {{"--date", kDate}},
     "every pass of the day: name, pass number, AOS, LOS,\n"
     "highest elevation, equator-crossing longitude (east),\n"
     "direction (S southbound, N northbound)\n"},
    {"ephemeris", Command::Ephemeris, Group::Predictions, true, {{"--date", kDate}, {"--from-hour", "H"}, {"--pdf", kFile}},
     "each set's name, then the day's ephemeris lines from\n"
     "hour H (0..23, default 0)\n"},
    {"state", Command::State, Group::Predictions, false, {{"--at", "\"YYYY-MM-DD hh:mm\"", Shown::Required}},
     "at that UT instant: name, orbit, radius km, latitude,\n"
     "longitude east, azimuth, elevation, range km, range rate km/s\n"
     "and, for a set with a downlink frequency (Downlinks.cfg\n"
     "beside the settings), that frequency and the frequency\n"
     "heard, f * (1 - range rate / c), both in Hz\n"},
    {"next", Command::Next, Group::Predictions, false, {},
     "the next pass from now: name, \"AOS to LOS\" and the zone\n"},
    {"coming", Command::Coming, Group::Predictions, false, {},
     "the passes of the 24 hours from now, as the tracker's\n"
     "Coming Passes list shows them: day, AOS, LOS, highest\n"
     "elevation and name; with the station's plan on\n"
     "(StationPlan.cfg) chosen, or dropped with its reason\n"},
    {"passlist", Command::PassList, Group::PrintedLists, true, {{"--date", kDate}, {"--details", nullptr}, {"--pdf", kFile}},
     "each set's pass list of the day (passes reaching the\n"
     "station's minimum elevation), ended by a line of dashes;\n"
     "--details adds the AOS and LOS azimuths and the time of\n"
     "the highest elevation, as the tracker's \"Pass Details\";\n"
     "a set below 30 degrees of inclination is skipped with a\n"
     "line on stderr\n"},
    {"timelist", Command::TimeList, Group::PrintedLists, true, {{"--date", kDate}, {"--details", nullptr}, {"--pdf", kFile}},
     "the passes of the first twelve sets merged in order of\n"
     "AOS, one line each; --details as for passlist (its\n"
     "printed form then has one column of the wider lines)\n"},
    {"keplers", Command::Keplers, Group::PrintedLists, true, {{"--pdf", kFile}},
     "each set's name, then its Keplerian elements\n"},
    {"monthly", Command::Monthly, Group::Predictions, false,
     {{"--from", kDate},
      {"--months", "1..4"},
      {"--passes", "4|6"},
      {"--ns", nullptr},
      {"--elevation", nullptr},
      {"--date-format", "0..4", Shown::Optional, true},
      {"--output", kFile}},
     "the tracker's monthly A.O.S. list file of one set (CR LF\n"
     "lines): from today (or, with 2..4 months and no --from,\n"
     "the 1st of this month), 1 month, the 4 highest passes a\n"
     "day, no N/S letters (--ns), no elevations (--elevation),\n"
     "dates as 0 \"2001/04/25\", 1 \"Apr 25, 2001\", 2 \"Apr 25\"\n"
     "(default), 3 \"25 Apr\", 4 none; to FILE or stdout\n"},
    {"listing", Command::Listing, Group::PrintedLists, false,
     {{"--days", "7|14", Shown::Required}, {"--output", kFile}, {"--pdf", kFile}},
     "the 7- or 14-day listing from today of the first twelve\n"
     "sets, as the tracker writes 7_day.txt / 14_day.txt (CR LF\n"
     "line ends), to standard output or, crash-safe, to FILE;\n"
     "--pdf writes its printed form (two columns per day) to a\n"
     "PDF file instead of the text, unless --output is given too\n"},
    {"schedule", Command::Schedule, Group::Schedules, false,
     {{"--days", "1..14"}, {"--format", "tsv|json|ics|csv"}, {"--min-elevation", "DEG"}},
     "every pass of the sets from now for N days (default 1),\n"
     "in order of AOS, all times UT as 2025-12-28T14:50:00Z; a\n"
     "pass under way now is included. tsv: name, catalogue\n"
     "number, AOS, AOS azimuth, LOS, LOS azimuth, maximum\n"
     "elevation, its time, direction (S or N); json: one object\n"
     "a line with those fields; csv: a header line, then those\n"
     "fields a record (RFC 4180, CR LF lines); ics: an\n"
     "iCalendar file, one event a pass. Only passes reaching DEG\n"
     "degrees (0..90, default 0). The times come from the same\n"
     "minute-by-minute scan as the other commands and are to\n"
     "the minute (AOS and LOS are the first and last minute\n"
     "above the horizon)\n"},
    {"plan", Command::Plan, Group::Schedules, false,
     {{"--days", "1..14"},
      {"--format", "text|json|ics|csv"},
      {"--priority", "NAME=P", Shown::Repeatable},
      {"--min-elevation", "DEG"},
      {"--pdf", kFile}},
     "the station's plan for one antenna (StationPlan.cfg\n"
     "beside the settings): every pass of the sets from now\n"
     "for N days (default 1), chosen or dropped with its reason\n"
     "(below minimum, below mask, overlaps NAME AOS), AOS and\n"
     "LOS against the horizon mask. text: a table; json: one\n"
     "object a line (name, catalog, aos, aos_azimuth, los,\n"
     "los_azimuth, max_elevation, priority, chosen, reason);\n"
     "csv: a header line and those fields a record; ics: the\n"
     "chosen passes as schedule writes them. --pdf writes the\n"
     "table's printed form, as the tracker prints its Station\n"
     "Plan list, instead.\n"
     "--priority (0..1, repeatable; NAME a name or catalogue\n"
     "number) and --min-elevation (every satellite's lowest\n"
     "highest elevation) replace the file's values for the run\n"},
    {"update", std::nullopt, Group::Updates, false,
     {{"--source", "URL", Shown::Repeatable},
      {"--output", kFile},
      {"--force", nullptr},
      {"--settings", kFile, Shown::Hidden}},
     "fetches the sources (default: the addresses of\n"
     "ElementSources.txt beside the settings, or CelesTrak's\n"
     "weather, noaa and stations groups), in two-line or OMM\n"
     "form (JSON, CSV, XML), merges them by catalogue number\n"
     "(the later epoch wins) and writes them crash-safe in\n"
     "two-line form to Default.kep or FILE. Each source is asked\n"
     "at most once in 2 hours, and one that answered anything\n"
     "but 200 not again until --force (which asks every source\n"
     "now); ElementSources.stamps keeps when each was asked.\n"
     "The two files are kept beside the settings (--settings,\n"
     "--folder, --user-folder or the working folder).\n"
     "When a source fails, the file is written only if the\n"
     "others still give every set it holds. Exit status 2 when\n"
     "a source failed or the file was not written\n"},
    {"track", Command::Track, Group::Station, false,
     {{"--rotator", "HOST:PORT"},
      {"--rig", "HOST:PORT"},
      {"--threshold", "DEG"},
      {"--park", "AZ,EL"},
      {"--interval", "S", Shown::Optional, true},
      {"--simulate-from", "\"YYYY-MM-DD hh:mm:ss\""},
      {"--speed", "N"}},
     "follows the next pass (or the one under way) and exits\n"
     "after LOS: 120 s before AOS the rotator turns to the AOS\n"
     "azimuth at 0 degrees elevation; every S seconds (1..60,\n"
     "default 1) it is read\n"
     "(p) and pointed (P az el) when the satellite is further\n"
     "than DEG (default 5) from it; the radio is tuned (F Hz)\n"
     "to the Doppler-corrected downlink every S seconds, the last\n"
     "time at LOS; at LOS the rotator parks (default 0,0). A\n"
     "rotator of 0..360 degrees never turns fully mid-pass: on a\n"
     "pass across north it waits at its stop. Each command sent\n"
     "is printed: UT time, rotator or rig, the command; and the\n"
     "AOS and LOS. The pass is the first after now (--now) or\n"
     "after the local time of --simulate-from; from there time\n"
     "runs at real speed, or N (1..3600) times faster with\n"
     "--speed (with --now or --simulate-from). A refused\n"
     "command is told and the link kept; five failed checks in\n"
     "a row (readings, tunings) turn a device off (exit status\n"
     "2); a daemon lost is tried again after 5 s up to a minute;\n"
     "slow replies skip to the present, told as late\n"},
    {"skyplot", Command::Skyplot, Group::Station, false, {{"--date", kDate}, {"--svg", kFile, Shown::Required}},
     "writes, crash-safe, the sky plot of the next pass (from\n"
     "now, or from the start of that date) as an SVG picture:\n"
     "horizon, 30 and 60 degree rings, N E S W, the track minute\n"
     "by minute with AOS, highest point and LOS\n"},
    {"transmitters", Command::Transmitters, Group::Station, false,
     {{"--update", nullptr}, {"--source", "URL|FILE"}, {"--force", nullptr}, {"--pick", "UUID", Shown::Optional, true},
      {"--unpick", nullptr}},
     "the SatNOGS DB's active, alive transmitters with a\n"
     "downlink for each set, kept in Transmitters.json beside\n"
     "the settings: name, catalogue number, \"picked\" or \"-\",\n"
     "description, mode, downlink in MHz, \"inverted\" or \"-\",\n"
     "uuid. --update fetches the list from db.satnogs.org first\n"
     "(at most once in 2 hours; one that answered other than 200\n"
     "only with --force), --source from another address or a\n"
     "file (JSON, one array or pages); an answer that breaks off\n"
     "or is not sound keeps the old list. --pick UUID makes the\n"
     "transmitter its satellite's downlink for state, track and\n"
     "the tracker (DownlinkPicks.cfg), before Downlinks.cfg;\n"
     "--unpick with --sat NAME goes back to Downlinks.cfg\n"},
};

// Each global option gives its name, its value placeholder (null for a flag) and its help text.
// They are listed in this order under Options and consulted before any command's options by
// TakesValue and UpdateTakesValue.
const std::vector<GlobalOption> kGlobalOptions = {
    {"--settings", kFile,
     "the tracker's settings, which must be readable (default ZeniTrak.cfg;\n"
     "the defaults when that is missing, with a warning when it cannot be\n"
     "read; never written)\n"},
    {"--elements", kFile, "the element sets (default Default.kep)\n"},
    {"--user-folder", nullptr,
     "read ZeniTrak.cfg and Default.kep from the per-user folder the tracker\n"
     "keeps when started with --user-folder (as from the menu):\n"
     "$XDG_DATA_HOME/zenitrak, or ~/.local/share/zenitrak\n"},
    {"--folder", "DIR",
     "read ZeniTrak.cfg and Default.kep from the folder DIR\n"
     "(without either: the working folder; --settings and --elements win)\n"},
    {"--all", nullptr, "every set of the file, not only the weather satellites and the ISS\n"},
    {"--sat", "NAME", "only the sets named NAME; may be given more than once\n"},
    {"--now", "\"YYYY-MM-DD hh:mm:ss\"",
     "the computer clock's local time for this run (default: the clock's);\n"
     "the date the passes and the ephemeris default to\n"},
    {"--help", nullptr, "this text\n"},
};

// The usage's headings before each group of commands, and what follows a group.
const char* GroupHeading(Group group)
{
    // Every heading but the first starts with a newline, leaving a blank line after the previous
    // group. The Station heading also carries two general notes, on element file forms and on old
    // epochs.
    switch (group) {
    case Group::Predictions: return "Commands (one line per pass, set or ephemeris step, fields separated by tabs):\n";
    case Group::PrintedLists: return "\nCommands that print the tracker's own lists, as its windows show them:\n";
    case Group::Schedules: return "\nA schedule for other programs (recorders, calendars):\n";
    case Group::Updates: return "\nFresh element sets from the network:\n";
    case Group::Station:
        return "\nThe element file may hold two-line sets or OMM records (JSON, CSV or XML), told by content.\n"
               "A set whose epoch lies more than 14 days from the date predicted for is warned of on stderr.\n"
               "Driving the station (Hamlib's rotctld and rigctld) and the sky plot, for one --sat NAME:\n";
    }
    // Reached only by a value outside the groups named in the switch.
    return "";
}

// Starts UsageText, before the first group's heading.
constexpr const char* kUsageHead =
    "usage: zenitrak-predict [options] COMMAND [command options]\n"
    "Predictions for the station of the tracker's settings file, from a two-line element file.\n"
    "Times are UT, or the station's local time when the settings choose local time for lists.\n"
    "\n";

// This is the help text of the extra --pdf entry that follows the printed-list commands.
constexpr const char* kPrintedViewText =
    "writes, crash-safe, what the tracker's Print command puts\n"
    "on paper for that view (each set in turn; passlist with\n"
    "every pass of the day, timelist in two columns or, with\n"
    "--details, in one) to a PDF file instead of the lines\n";

// Appended after the global options, ending the usage text.
constexpr const char* kUsageTail =
    "\n"
    "A FILE of --output or --pdf is a regular file or a name not yet taken (a link, a named pipe\n"
    "or a device is refused and left as it is); \"-\" is standard output.\n"
    "Dates lie in the years 1901 to 2099. Exit status 0 on success, 2 on any error.\n";

// A heading, then its text's lines at `column`: on the heading's line when it leaves room.
std::string Entry(const std::string& heading, const std::string& text, std::size_t column)
{
    std::string out = heading;
    // The width is that of the heading's last line, because CommandLine may break its heading. For
    // example, "  --help" is 8 wide and gets 12 spaces to reach column 20.
    const std::size_t lineStart = heading.rfind('\n');
    const std::size_t width = lineStart == std::string::npos ? heading.size() : heading.size() - lineStart - 1;
    // At least two spaces must separate heading and text. Otherwise the text starts on a new line
    // indented to the column.
    if (width + 2 <= column) out.append(column - width, ' ');
    else out += "\n" + std::string(column, ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Every later text line is indented to the column. The final newline gets no indent, so
        // the next heading starts at the margin.
        if (text[i] == '\n' && i + 1 < text.size()) out.append(column, ' ');
    }
    return out;
}

std::string OptionText(const char* name, const char* value)
{
    // A flag, having no placeholder, shows its name alone, as "--help"; otherwise the result reads
    // like "--days 7|14".
    return value ? std::string(name) + " " + value : std::string(name);
}

// "  monthly [--from YYYY-MM-DD] ...", broken where the table says.
std::string CommandLine(const CommandEntry& entry)
{
    // A continuation line is indented one column past the name, where the first option starts. For
    // "  monthly" (9 wide) that is 10 spaces.
    const std::string start = std::string("  ") + entry.Name;
    std::string line = start;
    for (const OptionUse& use : entry.Options) {
        // Hidden options, such as update's --settings, are left out of the line but still count
        // for CommandUses.
        if (use.How == Shown::Hidden) continue;
        if (use.OnNewLine) line += "\n" + std::string(start.size() + 1, ' ');
        else line += ' ';
        const std::string option = OptionText(use.Name, use.Value);
        // Required options appear bare. Others are bracketed, with "..." after a repeatable one,
        // as in "[--priority NAME=P]...".
        if (use.How == Shown::Required) line += option;
        else line += "[" + option + "]" + (use.How == Shown::Repeatable ? "..." : "");
    }
    return line;
}

std::string PrintedViewHeading()
{
    // Names the printed-view commands in table order, giving "  --pdf FILE (ephemeris, passlist,
    // timelist, keplers)".
    std::string names;
    for (const CommandEntry& entry : kCommandTable) {
        if (!entry.PrintsView) continue;
        if (!names.empty()) names += ", ";
        names += entry.Name;
    }
    // This heading is 53 wide, more than column 36, so Entry puts its text on the next line.
    return "  --pdf " + std::string(kFile) + " (" + names + ")";
}

}  // namespace

const std::vector<CommandEntry>& Commands()
{
    // Both tables have static storage, so the returned references stay valid for the whole run.
    return kCommandTable;
}

const std::vector<GlobalOption>& GlobalOptions()
{
    return kGlobalOptions;
}

const CommandEntry* FindCommand(const std::string& name)
{
    // Returns the first entry with exactly that name, or null when none matches.
    for (const CommandEntry& entry : kCommandTable)
        if (name == entry.Name) return &entry;
    return nullptr;
}

bool CommandUses(const CommandEntry& entry, const std::string& option)
{
    // True when the entry lists the option, hidden ones included.
    for (const OptionUse& use : entry.Options)
        if (option == use.Name) return true;
    return false;
}

bool CommandUses(Command action, const std::string& option)
{
    // The first entry with that action decides. An entry without an action never compares equal,
    // and an action with no entry gives false.
    for (const CommandEntry& entry : kCommandTable)
        if (entry.Action == action) return CommandUses(entry, option);
    return false;
}

namespace {

bool GlobalTakesValue(const std::string& option)
{
    // The first global with that name decides, and an unknown name gives false.
    for (const GlobalOption& global : kGlobalOptions)
        if (option == global.Name) return global.Value != nullptr;
    return false;
}

bool EntryTakesValue(const CommandEntry& entry, const std::string& option)
{
    // Within one entry, the first use of the name decides.
    for (const OptionUse& use : entry.Options)
        if (option == use.Name) return use.Value != nullptr;
    return false;
}

}  // namespace

// Tells whether an option expects a value after it, judged from the globals and every command with
// an action.
bool TakesValue(const std::string& option)
{
    // A value anywhere wins: a name listed as a flag by one command and with a value by another
    // gives true.
    if (GlobalTakesValue(option)) return true;
    // Entries without an action are not consulted here; UpdateTakesValue covers update's own
    // options.
    for (const CommandEntry& entry : kCommandTable)
        if (entry.Action && EntryTakesValue(entry, option)) return true;
    return false;
}

bool UpdateTakesValue(const std::string& option)
{
    // Only the global options and update's own count, including its hidden --settings. A missing
    // update entry leaves just the globals.
    const CommandEntry* update = FindCommand("update");
    return GlobalTakesValue(option) || (update && EntryTakesValue(*update, option));
}

// Lists every command name in table order, update included.
std::string CommandNames()
{
    std::string names;
    for (std::size_t i = 0; i < kCommandTable.size(); ++i) {
        // The last name is joined by " or " and the others by ", ", so three names give "a, b or
        // c".
        if (i > 0) names += i + 1 == kCommandTable.size() ? " or " : ", ";
        names += kCommandTable[i].Name;
    }
    return names;
}

std::string UsageText()
{
    std::string text = kUsageHead;
    // Groups come in this fixed order, and within a group, commands keep table order.
    for (const Group group : {Group::Predictions, Group::PrintedLists, Group::Schedules, Group::Updates, Group::Station}) {
        text += GroupHeading(group);
        for (const CommandEntry& entry : kCommandTable)
            if (entry.InGroup == group) text += Entry(CommandLine(entry), entry.Text, kCommandTextColumn);
        // The printed-list group ends with the shared --pdf entry for the commands that print a
        // view.
        if (group == Group::PrintedLists) text += Entry(PrintedViewHeading(), kPrintedViewText, kCommandTextColumn);
    }
    text += "\nOptions:\n";
    // Options are aligned to the narrower column 20, not the commands' 36.
    for (const GlobalOption& global : kGlobalOptions)
        text += Entry("  " + OptionText(global.Name, global.Value), global.Text, kOptionTextColumn);
    return text + kUsageTail;
}

}  // namespace predict
