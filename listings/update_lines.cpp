/*
 * Turns the report of an element update, a source's stored stamp and the age of element sets into
 * the English lines and messages shown to the user. SourceLine gives one line per source from its
 * state. UpdateLines puts those lines first, then the outcome, then any stamps-file error.
 * DueUpdateNotice keeps from those same lines only the sources that failed this time plus the
 * trailing lines, and joins them into one line. Source addresses, reasons and set names go through
 * PlainText before they are joined in.
 */
#include "listings/update_lines.h"

#include <cmath>
#include <ctime>

#include "listings/predict_lines.h"
#include "settings/safe_file.h"

namespace listings {

namespace {

using network::SourceFailed;
using network::SourceState;
using network::UpdateOutcome;

// The singular noun is used only for exactly 1, so 0 takes the plural: Plural(0, "set", "sets")
// gives "0 sets".
std::string Plural(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "2026-08-16 10:12 UT".
std::string UtText(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // gmtime_r splits the seconds into UTC parts; when it cannot, the text is "?" rather than an
    // unfilled buffer.
    if (!gmtime_r(&t, &parts)) return "?";
    char buffer[32];
    // The 32-byte buffer holds the 19 characters of "YYYY-MM-DD HH:MM UT" with room for a longer
    // year.
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M UT", &parts);
    return buffer;
}

long WholeDays(double days)
{
    // Rounds the magnitude, so the sign is lost: both -2.6 and 2.6 give 3. Callers that tell
    // "ahead" from "old" test the sign of days themselves.
    return std::lround(std::fabs(days));
}

}  // namespace

std::string SourceLine(const network::SourceReport& s, const std::string& forceHint, const SourceNouns& nouns)
{
    std::string line = PlainText(s.Address) + ": ";
    switch (s.State) {
    case SourceState::Fetched:
        line += Plural(s.Sets, nouns.One, nouns.Many);
        // Only added when the source dropped sets, and always counted with "set"/"sets" whatever
        // nouns are given, e.g. "7 sets, 2 sets above 339999 left out".
        if (s.LeftOut > 0) line += ", " + Plural(s.LeftOut, "set", "sets") + " above 339999 left out";
        break;
    case SourceState::NoSets: line += std::string("answered without any ") + nouns.None; break;
    case SourceState::Unsound: line += "its answer is not used: " + PlainText(s.Reason); break;
    case SourceState::BadAddress: line += "not asked: " + PlainText(s.Reason); break;
    case SourceState::NotDue:
        // AskedAt is the stamp's time that SourceDue copied into the report when it found the
        // source not due.
        line += "not asked, it was asked at " + UtText(s.AskedAt) + " and is asked at most once in 2 hours";
        break;
    case SourceState::Held:
        // Status is the earlier non-200 answer kept in the stamp; forceHint names how the user
        // lifts the hold.
        line += "not asked, it answered " + std::to_string(s.Status) + " before (" + forceHint + " asks it again)";
        break;
    case SourceState::Refused:
        // A fresh non-200 answer; its stamp makes later updates report the source as Held.
        line += "answered " + std::to_string(s.Status) + "; it is not asked again until " + forceHint + " asks it";
        break;
    case SourceState::NoAnswer: line += "no answer: " + PlainText(s.Reason); break;
    }
    return line;
}

std::vector<std::string> UpdateLines(const network::UpdateReport& report, const std::string& forceHint)
{
    std::vector<std::string> lines;
    // The two-argument call takes the default SourceNouns, so counts read "set"/"sets".
    for (const network::SourceReport& s : report.Sources) lines.push_back(SourceLine(s, forceHint));
    const std::string file =
        report.OutputPath.empty() ? std::string("the output") : PlainText(settings::FileNameOf(report.OutputPath));
    switch (report.Outcome) {
    case UpdateOutcome::Written: {
        std::string line = "Wrote " + Plural(report.Sets, "element set", "element sets") + " to " + file + ": " +
                           std::to_string(report.Renewed) + " renewed, " + std::to_string(report.Added) + " new";
        // KeptFromOld counts old sets that no answering source gave; the closing "it)" or "them)"
        // follows that count.
        if (report.KeptFromOld > 0)
            line += ", " + std::to_string(report.KeptFromOld) + " kept from the old file (no source that answered gave " +
                    (report.KeptFromOld == 1 ? "it)" : "them)");
        lines.push_back(line);
        break;
    }
    case UpdateOutcome::NothingAsked: lines.push_back("No source was due: " + file + " is as it was"); break;
    case UpdateOutcome::OldKept: lines.push_back(file + " is kept as it was: no source gave sound element sets"); break;
    case UpdateOutcome::OldUnreadable:
        lines.push_back(file + " cannot be read (" + PlainText(report.Reason) + "): no source was asked and it is kept as it was");
        break;
    case UpdateOutcome::TooLarge:
        // The byte count is rounded up to whole megabytes: 8388609 bytes gives (8388609 + 1048575)
        // / 1048576 = 9 MB.
        lines.push_back("The merged sets would make " + file + " " + std::to_string((report.Bytes + 1048575) / 1048576) +
                        " MB, more than the 8 MB it may hold: nothing was written and it is kept as it was");
        break;
    case UpdateOutcome::WriteFailed:
        lines.push_back("Could not write " + file + ": " + PlainText(report.Reason) + "; it is kept as it was");
        break;
    }
    // The stamps error is added after the outcome line, whatever the outcome was.
    if (!report.StampsError.empty())
        lines.push_back(std::string("Could not write ") + settings::kSourceStampsFileName + ": " + PlainText(report.StampsError));
    return lines;
}

StampCells SourceStampCells(const settings::SourceStamp* stamp)
{
    // The cells are Asked, Result, Sets in that order, so a source never asked has an empty result
    // and count.
    if (!stamp) return {"never asked", "", ""};
    StampCells cells;
    cells.Asked = UtText(stamp->AskedAt);
    // A negative count marks a stamp that did not keep the number of sets.
    cells.Sets = stamp->Sets < 0 ? "not known" : std::to_string(stamp->Sets);
    // Checked in this order: status 0 is a source that gave no answer, any other non-200 is shown
    // by number, a 200 with a reason was an unsound answer, and only then does the count decide. A
    // stamp {status 200, 7 sets, no reason} gives "gave its sets".
    if (stamp->Status == 0)
        cells.Result = stamp->Reason.empty() ? "no answer" : "no answer: " + PlainText(stamp->Reason);
    else if (stamp->Status != 200)
        cells.Result = "answered " + std::to_string(stamp->Status);
    else if (!stamp->Reason.empty())
        cells.Result = "its answer is not used: " + PlainText(stamp->Reason);
    else if (stamp->Sets > 0)
        cells.Result = "gave its sets";
    else if (stamp->Sets == 0)
        cells.Result = "answered without any element set";
    else
        cells.Result = "answered 200";
    return cells;
}

std::string DueUpdateNotice(const network::UpdateReport& report)
{
    // A source counts as asked unless it was NotDue or Held; a BadAddress source counts too. With
    // no sources at all the notice is empty.
    bool asked = false;
    for (const network::SourceReport& s : report.Sources)
        asked = asked || (s.State != SourceState::NotDue && s.State != SourceState::Held);
    if (!asked) return {};
    // The lines of the sources that failed now, then the outcome.
    const std::vector<std::string> lines = UpdateLines(report, kTrackerForceHint);
    std::string text = "Update when due: ";
    std::size_t told = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // UpdateLines puts one line per source first, so an index below the number of sources is a
        // source's line and any later index is the outcome or the stamps error, which are always
        // kept.
        const bool source = i < report.Sources.size();
        // Held is a failure to SourceFailed but the source was not asked now, so its line is left
        // out along with the sources that did not fail.
        if (source && (!SourceFailed(report.Sources[i].State) || report.Sources[i].State == SourceState::Held)) continue;
        text += (told++ == 0 ? "" : "; ") + lines[i];
    }
    return text;
}

std::string RefusedSourcesText(const std::vector<std::pair<std::string, std::string>>& refused)
{
    // The heading follows the count; an empty list gets the plural heading and only the closing
    // line.
    std::string text = refused.size() == 1 ? "This line is no source that can be asked:"
                                           : "These lines are no sources that can be asked:";
    for (const auto& [address, why] : refused) text += "\n" + PlainText(address) + ": " + PlainText(why);
    return text + "\nA source is an http:// or https:// web address.";
}

std::string UpdateProgressText(std::size_t done, std::size_t total)
{
    // UpdateElements makes a last call with done equal to total once every source is done, which
    // reads as the write.
    if (done >= total) return "Writing the element file ...";
    // done counts finished sources, so the shown number is one more: done 1 of 3 reads "Asking
    // source 2 of 3 ...".
    return "Asking source " + std::to_string(done + 1) + " of " + std::to_string(total) + " ...";
}

std::string OldSetWarning(const std::string& name, double days)
{
    // Only the rounded magnitude is told, so the text does not say whether the epoch lies before
    // or after the date.
    return "warning: the elements of " + PlainText(name) + " are " + std::to_string(WholeDays(days)) +
           " days from the date predicted for";
}

std::string OldSetsNotice(int old, int loaded)
{
    return std::to_string(old) + " of the " + std::to_string(loaded) + " loaded element sets " +
           (old == 1 ? "is" : "are") + " older than 14 days; their predictions grow less accurate.\n"
           "File > Update Elements fetches fresh sets.";
}

std::string OldSetsOffer(int old, int loaded)
{
    return std::to_string(old) + " of the " + std::to_string(loaded) + " loaded element sets " +
           (old == 1 ? "is" : "are") + " older than 14 days.\nUpdate the elements from the element sources now?";
}

std::string SetAgeTip(const std::string& name, double days)
{
    const long whole = WholeDays(days);
    // A negative day count is an epoch after the date predicted for; -0.3 reads "dated 0 days
    // ahead".
    if (days < 0) return PlainText(name) + ": elements dated " + std::to_string(whole) + (whole == 1 ? " day" : " days") + " ahead";
    return PlainText(name) + ": elements " + std::to_string(whole) + (whole == 1 ? " day" : " days") + " old";
}

std::string InstallListDetail(const std::string& catalog, double days)
{
    const long whole = WholeDays(days);
    // The minus sign is added only when the rounded value is not zero, so -0.4 reads "0 d" rather
    // than "-0 d".
    return PlainText(catalog) + "  " + (days < 0 && whole != 0 ? "-" : "") + std::to_string(whole) + " d";
}

std::string InstallListDescription(const std::string& catalog, double days)
{
    const long whole = WholeDays(days);
    const std::string age = std::to_string(whole) + (whole == 1 ? " day" : " days");
    // Unlike the detail, any negative count reads "ahead", so -0.4 reads "dated 0 days ahead".
    return "catalogue number " + PlainText(catalog) + ", elements " + (days < 0 ? "dated " + age + " ahead" : age + " old");
}

std::string LeftOutText(int count, const std::string& fileName)
{
    // Whole phrases are passed to Plural so the verb agrees: "1 set has a catalogue number", "3
    // sets have catalogue numbers".
    return Plural(count, "set has a catalogue number", "sets have catalogue numbers") +
           " above 339999, which two-line sets cannot hold: left out of " + fileName + ".";
}

}  // namespace listings
