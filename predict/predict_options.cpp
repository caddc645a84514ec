/*
 * Parses the predictor's command line into Options and checks it. ParseOptions walks the arguments
 * once, taking the command word, switches, folder options and valued options, and records which
 * options were given. Only after the loop, when the command is known, does it refuse options that
 * do not belong to the command and fill command-dependent defaults. It then hands the station and
 * transmitter options to their own checks. Date readers accept only fixed-width forms of 1901 to
 * 2099, and each error comes back as one plain line in ParsedOptions.Error.
 */
#include "predict/predict_options.h"

#include <set>

#include "listings/predict_lines.h"
#include "orbit/plain_numbers.h"
#include "orbit/time_zones.h"
#include "settings/safe_file.h"
#include "predict/predict_commands.h"
#include "predict/predict_track.h"
#include "predict/predict_transmitters.h"

namespace predict {

namespace {

// n decimal digits at text[pos..pos+n).
bool ReadDigits(const std::string& text, std::size_t pos, std::size_t n, int& value)
{
    // Never reads past the end; for example "0705" with n 4 gives 705, and a non-digit leaves
    // value partly built.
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
    // Fixed width: "2024-3-05" fails on length, and with rest 0 any trailing character fails too.
    if (text.size() != 10 + rest || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!ReadDigits(text, 0, 4, t.Year) || !ReadDigits(text, 5, 2, t.Month) || !ReadDigits(text, 8, 2, t.Day))
        return std::nullopt;
    // The day must lie within orbit::MonthLength of its year and month, so a day past the month's
    // end is refused.
    if (t.Year < 1901 || t.Year > 2099 || t.Month < 1 || t.Month > 12 || t.Day < 1 ||
        t.Day > orbit::MonthLength(t.Year, t.Month))
        return std::nullopt;
    return t;
}

// " hh:mm" and, when withSeconds, ":ss" after the date.
std::optional<orbit::LocalDateTime> ReadDateTime(const std::string& text, bool withSeconds)
{
    std::optional<orbit::LocalDateTime> t = ReadDatePart(text, withSeconds ? 9 : 6);
    // ReadDatePart has already checked the exact length of 16 or 19, so indexes 10 to 18 exist.
    if (!t || text[10] != ' ' || text[13] != ':') return std::nullopt;
    if (!ReadDigits(text, 11, 2, t->Hour) || !ReadDigits(text, 14, 2, t->Minute)) return std::nullopt;
    if (withSeconds && (text[16] != ':' || !ReadDigits(text, 17, 2, t->Second))) return std::nullopt;
    // Ranges are checked only after reading, so "24:00" or a second of 60 is refused here.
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

// A whole number from `low` to `high` written with digits only.
bool ReadSmallNumber(const std::string& text, int low, int high, int& value)
{
    // At most two digits, so "007" fails though its value would be 7.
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
    // The options of monthly that no other command has, in name order.
    static const std::set<std::string> kMonthlyOptions = [] {
        std::set<std::string> only;
        for (const OptionUse& use : FindCommand("monthly")->Options) {
            bool shared = false;
            for (const CommandEntry& entry : Commands())
                shared = shared || (entry.Action != Command::Monthly && CommandUses(entry, use.Name));
            if (!shared) only.insert(use.Name);
        }
        return only;
    }();
    const std::string commandNames = CommandNames();
    ParsedOptions result;
    Options& o = result.Values;
    // Returns a copy of result with the error set; Values keeps whatever was parsed before the
    // failure.
    const auto fail = [&result](const std::string& message) {
        result.Error = ErrorLine(message);
        return result;
    };
    std::string command;
    std::set<std::string> given;
    std::string daysText;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help stops parsing at once, so the arguments after it are never checked.
        if (arg == "--help" || arg == "-h") {
            o.Help = true;
            return result;
        }
        // A word not starting with '-' is the command; update is found by FindCommand but has no
        // Action, so it is refused here as unknown.
        if (arg.empty() || arg[0] != '-') {
            if (!command.empty()) return fail("unexpected argument " + Quoted(arg) + " after the command " + command);
            const CommandEntry* entry = FindCommand(arg);
            if (!entry || !entry->Action) return fail("unknown command " + Quoted(arg) + " (use " + commandNames + ")");
            command = arg;
            o.Action = *entry->Action;
            continue;
        }
        // --all may repeat and is not recorded, so no placement check sees it.
        if (arg == "--all") {
            o.AllSets = true;
            continue;
        }
        if (arg == "--details") {
            if (!given.insert(arg).second) return fail("option " + arg + " is given twice");
            o.PassDetails = true;
            continue;
        }
        // These switches may repeat; they are recorded so the placement checks can refuse them for
        // a command without them.
        if (arg == "--ns" || arg == "--elevation") {
            given.insert(arg);
            (arg == "--ns" ? o.NSCodes : o.ShowElevation) = true;
            continue;
        }
        if (TakeTransmitterSwitch(arg, o)) {
            given.insert(arg);
            continue;
        }
        std::string folderError;
        if (settings::TakeFolderOption(args, i, o.Folder, folderError)) {
            // A folder option that is recognised but has a bad value ends parsing with its error.
            if (!folderError.empty()) return fail(folderError);
            continue;
        }
        // Anything left must be a valued option in the command table; a missing value is reported
        // before a repeat.
        if (!TakesValue(arg)) return fail("unknown option " + arg + " (see --help)");
        if (i + 1 == args.size()) return fail("option " + arg + " needs a value");
        // --sat and --priority may repeat, while every other valued option is refused the second
        // time.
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
            // The last '=' splits name from priority, so a name may hold '='. An empty name or
            // more than 32 characters after '=' is refused; for example "ISS=0.5" gives ISS and
            // 0.5.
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
            // The typed text is kept so the later checks can quote it; -1 marks a value outside 1
            // to 14.
            daysText = value;
        } else if (arg == "--format") {
            if (value != "tsv" && value != "text" && value != "json" && value != "ics" && value != "csv")
                return fail("--format " + Quoted(value) + " is not tsv, text, json, ics or csv");
            o.Format = value;
        } else if (arg == "--min-elevation") {
            if (value.size() > 2 || !ReadSmallNumber(value, 0, 90, o.MinElevation))
                return fail("--min-elevation " + Quoted(value) + " is not a whole number of degrees 0 to 90");
            o.MinElevationGiven = true;
        } else if (arg == "--output" || arg == "--pdf") {
            if (value.empty()) return fail("option " + arg + " needs a file name");
            (arg == "--output" ? o.OutputPath : o.PdfPath) = value;
        } else if (std::string error; TakeStationOption(arg, value, o, error) || TakeTransmitterOption(arg, value, o, error)) {
            if (!error.empty()) return fail(error);
        } else {   // --from-hour
            int hour = 0;
            // One or two digits up to 23; for example "7" and "07" both give 7.
            if (value.empty() || value.size() > 2 || !ReadDigits(value, 0, value.size(), hour) || hour > 23)
                return fail("--from-hour " + Quoted(value) + " is not an hour 0 to 23");
            o.FromHour = hour;
        }
    }

    // Outside the working folder, paths not given by option are cleared, so UseProgramFolder fills
    // them from the program folder.
    if (o.Folder.Kind != settings::FolderKind::Working) {
        if (!given.count("--settings")) o.SettingsPath.clear();
        if (!given.count("--elements")) o.ElementsPath.clear();
    }
    if (command.empty()) return fail("no command given (use " + commandNames + "; see --help)");
    // An option given to a command that does not have it.
    const auto misplaced = [&](const std::string& option) {
        return given.count(option) > 0 && !CommandUses(o.Action, option);
    };
    const auto notBelonging = [&](const std::string& option) {
        return fail("option " + option + " does not belong to the command " + command);
    };
    // Checks run in a fixed order, so when several options are misplaced, the first in this order
    // is the one reported.
    for (const char* option : {"--date", "--from-hour", "--at", "--details"})
        if (misplaced(option)) return notBelonging(option);
    for (const std::string& option : kMonthlyOptions)
        if (misplaced(option)) return notBelonging(option);
    if (o.Action == Command::State && !given.count("--at")) return fail("the command state needs --at \"YYYY-MM-DD hh:mm\"");
    // --days 10 passes the 1-to-14 read but is refused for listing, and so is the -1 of an
    // unreadable value.
    if (o.Action == Command::Listing && given.count("--days") && o.Days != 7 && o.Days != 14)
        return fail("--days " + Quoted(daysText) + " is not 7 or 14");
    const bool scheduled = o.Action == Command::Schedule || o.Action == Command::Plan;
    if (scheduled) {
        // Schedule and plan default to one day, and the -1 of an unreadable --days is refused
        // here.
        if (given.count("--days") && o.Days < 1) return fail("--days " + Quoted(daysText) + " is not 1 to 14");
        if (!given.count("--days")) o.Days = 1;
    }
    if (o.Action == Command::Plan && !given.count("--format")) o.Format = "text";
    // Plan takes text but not tsv, the others tsv but not text; plan's default was set just
    // before, so only a given --format is checked.
    if (given.count("--format") && (o.Action == Command::Plan ? o.Format == "tsv" : o.Format == "text"))
        return fail("--format " + Quoted(o.Format) + " is not " +
                    (o.Action == Command::Plan ? "text, json, ics or csv" : "tsv, json, ics or csv"));
    for (const char* option : {"--format", "--min-elevation", "--priority", "--days", "--pdf", "--output"})
        if (misplaced(option)) return notBelonging(option);
    if (o.Action == Command::Listing && !given.count("--days")) return fail("the command listing needs --days 7 or --days 14");
    // Both at "-" would mix the PDF's bytes with the text on standard output.
    if (o.PdfPath == kStandardOutput && o.OutputPath == kStandardOutput)
        return fail("--pdf - and --output - cannot both write to standard output");
    if (const std::string error = CheckStationOptions(o, given, command); !error.empty()) return fail(error);
    if (const std::string error = CheckTransmitterOptions(o, given, command); !error.empty()) return fail(error);
    return result;
}

std::string OutputTargetsProblem(const Options& o)
{
    // Each named target that is not standard output is checked, and the first problem found is
    // returned.
    for (const std::string& path : {o.OutputPath, o.PdfPath, o.SvgPath}) {
        if (path.empty() || path == kStandardOutput) continue;
        const std::string problem = settings::OutputTargetProblem(path);
        if (!problem.empty()) return "cannot write " + path + ": " + problem + " (a regular file or a new name is written)";
    }
    return {};
}

std::string FolderOf(const std::string& path)
{
    // For example "a/b.ini" gives "a", "/b.ini" gives "/", and "b.ini" gives ".".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace predict
