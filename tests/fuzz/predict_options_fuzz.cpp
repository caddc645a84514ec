// Any bytes as the predictor's command line (arguments separated by NUL) and as its date and
// time texts. A command line that parses gives values inside their ranges and real dates, and
// uses only the options the command table gives its command; one that does not gives one line
// without a control character. A date or time that reads writes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "listings/predict_lines.h"
#include "orbit/time_zones.h"
#include "predict/predict_commands.h"
#include "predict/predict_options.h"

namespace {

using fuzz::Require;

// Seconds stop at 59, so a time with second 60 does not count as a real date here; the day is
// checked against MonthLength, so 29 February holds only in the years it names as long.
bool RealDate(const orbit::LocalDateTime& t)
{
    return t.Year >= 1901 && t.Year <= 2099 && t.Month >= 1 && t.Month <= 12 && t.Day >= 1 &&
           t.Day <= orbit::MonthLength(t.Year, t.Month) && t.Hour >= 0 && t.Hour <= 23 && t.Minute >= 0 &&
           t.Minute <= 59 && t.Second >= 0 && t.Second <= 59;
}

// Rebuilds the one text a parser should have read: 3 parts gives the date alone, 5 adds hours and
// minutes, any other count adds seconds, all zero-padded. Example: 2024, 2, 9, 7, 5 with 5 parts
// gives "2024-02-09 07:05", so a read "2024-2-9 7:5" would fail the check.
std::string Written(const orbit::LocalDateTime& t, int parts)
{
    // CheckTime calls this only after RealDate holds, so each field has at most four digits and
    // the longest form, 19 characters, fits.
    char text[64];
    if (parts == 3) std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year, t.Month, t.Day);
    else if (parts == 5) std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute);
    else std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    return text;
}

// A parser that declines gives no value and nothing is checked; the same input is tried as all
// three forms.
void CheckTime(const std::optional<orbit::LocalDateTime>& t, const std::string& text, int parts)
{
    if (!t) return;
    Require(RealDate(*t), "a date that read is no real date");
    Require(Written(*t, parts) == text, "a date that read writes back to another text");
}

// Every option of a command line that parsed is a global one or one of its command's.
void CheckOptionsBelong(const std::vector<std::string>& args, predict::Command action)
{
    // The first word that is not an option is the command; a second one means the parser took two.
    bool commandSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is shorter than 2, so here it counts as a word, not an option.
        if (arg.size() < 2 || arg[0] != '-') {
            Require(!commandSeen, "a second command word parsed");
            commandSeen = true;
            continue;
        }
        bool global = false;
        for (const predict::GlobalOption& option : predict::GlobalOptions()) global = global || arg == option.Name;
        Require(global || predict::CommandUses(action, arg), "an option its command does not have parsed");
        // An option that takes a value uses the next argument, so that value is neither an option
        // nor the command word.
        if (predict::TakesValue(arg)) ++i;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckTime(predict::ParseDate(input), input, 3);
    CheckTime(predict::ParseMinuteTime(input), input, 5);
    CheckTime(predict::ParseSecondTime(input), input, 6);

    std::vector<std::string> args;
    // Each NUL ends one argument, and at most 32 are taken. Example: "a\0\0b" gives "a", "" and
    // "b"; "a\0" gives only "a", since nothing follows the last NUL.
    std::size_t start = 0;
    for (std::size_t end; (end = input.find('\0', start)) != std::string::npos && args.size() < 32; start = end + 1)
        args.push_back(input.substr(start, end - start));
    if (start < input.size() && args.size() < 32) args.push_back(input.substr(start));

    const predict::ParsedOptions parsed = predict::ParseOptions(args);
    // A failed parse has only its error line checked, since its values are not used.
    if (!parsed.Error.empty()) {
        Require(listings::PlainText(parsed.Error) == parsed.Error, "an error line holds a control character or bad UTF-8");
        return 0;
    }
    const predict::Options& o = parsed.Values;
    // With help asked, the values are not checked.
    if (o.Help) return 0;
    Require(o.Months >= 1 && o.Months <= 4, "months out of 1..4");
    Require(o.PassesPerDay == 4 || o.PassesPerDay == 6, "passes a day not 4 or 6");
    Require(o.DateFormat >= 0 && o.DateFormat <= 4, "date format out of 0..4");
    Require(o.MinElevation >= 0 && o.MinElevation <= 90, "minimum elevation out of 0..90");
    Require(o.FromHour >= 0 && o.FromHour <= 23, "hour out of 0..23");
    // The range of days depends on the command: a listing takes only 7 or 14.
    if (o.Action == predict::Command::Listing) Require(o.Days == 7 || o.Days == 14, "listing days not 7 or 14");
    if (o.Action == predict::Command::Schedule) Require(o.Days >= 1 && o.Days <= 14, "schedule days out of 1..14");
    if (o.Action == predict::Command::State) Require(RealDate(o.At), "the state's instant is no real time");
    for (const auto& date : {o.Now, o.Date, o.From})
        if (date) Require(RealDate(*date), "a date option is no real date");
    // A plan writes "text" where the other commands write "tsv".
    if (o.Action == predict::Command::Plan)
        Require(o.Format == "text" || o.Format == "json" || o.Format == "ics" || o.Format == "csv", "an unknown plan format");
    else
        Require(o.Format == "tsv" || o.Format == "json" || o.Format == "ics" || o.Format == "csv", "an unknown schedule format");
    // Two outputs both sent to standard output are refused.
    Require(!(o.PdfPath == "-" && o.OutputPath == "-"), "two outputs to standard output");
    CheckOptionsBelong(args, o.Action);
    return 0;
}
