/*
 * Updates the kept transmitter list from one source: a file read as it is, or a web address asked
 * under the same stamps as the element sources. UpdateTransmitters screens a web address, consults
 * the stamps through SourceDue, lets Answer follow the pages, and records the result in the
 * stamps; a file source skips the stamps. A whole, sound answer with at least one transmitter is
 * narrowed to the offered ones, formatted, measured against the read limit and written with
 * WriteFileSafely. The helpers write their failures straight into the report's SourceReport.
 */
#include "network/transmitter_update.h"

#include <set>

#include "elements/transmitters.h"
#include "settings/safe_file.h"

namespace network {

namespace {

// The scheme and host (with its port) of a web address, in lower case: "https://db.satnogs.org".
std::string Origin(const std::string& address)
{
    const std::size_t start = address.find("://");
    if (start == std::string::npos) return {};
    std::string origin = address.substr(0, address.find_first_of("/?#", start + 3));
    for (char& ch : origin)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return origin;
}

// Reads a whole answer, page by page, into `all`; false when it cannot be used, with why in the
// source's report. `status`: the last status answered (0 when no answer came).
bool Answer(const TransmitterRequest& request, Fetcher& fetcher, TransmitterReport& report, long& status,
            std::vector<elements::Transmitter>& all)
{
    SourceReport& source = report.Source;
    // The addresses already fetched, so a next link back to any earlier page ends the reading
    // instead of looping.
    std::set<std::string> asked;
    std::string address = request.Source;
    while (true) {
        const FetchResult answer = fetcher.Get(address);
        asked.insert(address);
        // Counted before the answer is judged, so Pages includes a page that failed and the limit
        // below counts the page just read.
        ++report.Pages;
        // Overwritten on every page, so the caller's stamp holds the status of the last page
        // asked.
        status = answer.Answered ? answer.Status : 0;
        if (!answer.Answered) {
            source.State = SourceState::NoAnswer;
            source.Reason = answer.Error;
            return false;
        }
        if (answer.Status != 200) {
            source.State = SourceState::Refused;
            source.Status = answer.Status;
            return false;
        }
        elements::TransmittersRead read = elements::ReadTransmitters(answer.Body);
        if (!read.Problem.empty()) {
            source.State = SourceState::Unsound;
            source.Reason = report.Pages > 1 ? "page " + std::to_string(report.Pages) + ": " + read.Problem : read.Problem;
            return false;
        }
        for (elements::Transmitter& t : read.List) all.push_back(std::move(t));
        if (read.Next.empty()) return true;
        std::string why = SourceAddressProblem(read.Next);
        // Comparing with the request's origin rather than the previous page's keeps scheme, host
        // and port fixed for the whole answer. With the limit at 50, a 50th page that still names
        // a next page makes the answer unsound.
        if (why.empty() && Origin(read.Next) != Origin(request.Source)) why = "it lies on another site";
        if (why.empty() && asked.count(read.Next)) why = "it was asked before";
        if (why.empty() && report.Pages >= kMaxTransmitterPages)
            why = "the answer has more than " + std::to_string(kMaxTransmitterPages) + " pages";
        if (!why.empty()) {
            source.State = SourceState::Unsound;
            source.Reason = "its next page cannot be asked: " + why;
            return false;
        }
        address = read.Next;
    }
}

// A file's transmitters into `list`; a file that is one page of several is not whole.
bool FileAnswer(const std::string& path, SourceReport& source, std::vector<elements::Transmitter>& list)
{
    // A missing file and any other read failure both count as no answer, told apart only by the
    // reason.
    const settings::FileRead file = settings::ReadFile(path);
    if (file.State != settings::FileRead::Status::Read) {
        source.State = SourceState::NoAnswer;
        source.Reason = file.State == settings::FileRead::Status::Missing ? "no such file" : file.Reason;
        return false;
    }
    elements::TransmittersRead read = elements::ReadTransmitters(file.Contents);
    if (read.Problem.empty() && !read.Next.empty()) read.Problem = "the file holds one page of the answer, not all of it";
    if (!read.Problem.empty()) {
        source.State = SourceState::Unsound;
        source.Reason = read.Problem;
        return false;
    }
    list = std::move(read.List);
    return true;
}

}  // namespace

bool IsWebSource(const std::string& source)
{
    const auto startsWith = [&source](const char* prefix) {
        const std::string p(prefix);
        if (source.size() < p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            char ch = source[i];
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            if (ch != p[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

TransmitterReport UpdateTransmitters(const TransmitterRequest& request, Fetcher& fetcher)
{
    TransmitterReport report;
    SourceReport& source = report.Source;
    source.Address = request.Source;
    std::vector<elements::Transmitter> list;
    bool answered = false;
    // A file source is read every time: it has no stamps and is never held.
    if (!IsWebSource(request.Source)) {
        answered = FileAnswer(request.Source, source, list);
    } else {
        source.Reason = SourceAddressProblem(source.Address);
        // A bad address returns before the stamps are read, so they are neither consulted nor
        // changed.
        if (!source.Reason.empty()) {
            source.State = SourceState::BadAddress;
            report.Outcome = TransmitterOutcome::Kept;
            return report;
        }
        settings::RemoveStaleTemporaries(request.StampsPath);
        settings::SourceStamps stamps = settings::ReadSourceStamps(request.StampsPath);
        bool stampsChanged = false;
        const bool due = SourceDue(request.Force, request.Now, stamps, stampsChanged, source);
        long status = 0;
        if (due) {
            answered = Answer(request, fetcher, report, status, list);
            // The stamp records this asking time, the last status (0 without an answer), the
            // transmitter count only when the whole answer was usable, and the failure reason.
            stamps[source.Address] = {request.Now, status, answered ? static_cast<int>(list.size()) : 0, source.Reason};
        }
        // The stamps are also written when nothing was asked, if SourceDue moved a stamp from the
        // future back to now.
        if (due || stampsChanged) {
            const settings::WriteResult written = settings::WriteSourceStamps(request.StampsPath, stamps);
            if (!written) report.StampsError = written.Reason;
        }
        if (!due) {
            // A held source counts as a failure; one that is simply not yet due does not.
            report.Outcome = source.State == SourceState::Held ? TransmitterOutcome::Kept : TransmitterOutcome::NotAsked;
            return report;
        }
    }
    if (!answered) {
        report.Outcome = TransmitterOutcome::Kept;
        return report;
    }
    source.Sets = static_cast<int>(list.size());
    // An empty but sound answer leaves the kept file alone rather than emptying it.
    if (list.empty()) {
        source.State = SourceState::NoSets;
        report.Outcome = TransmitterOutcome::Kept;
        return report;
    }
    source.State = SourceState::Fetched;
    // Sets counts every transmitter of the answer; only those IsOffered accepts are written and
    // counted in Offered.
    std::vector<elements::Transmitter> offered;
    for (elements::Transmitter& t : list)
        if (elements::IsOffered(t)) offered.push_back(std::move(t));
    report.Offered = static_cast<int>(offered.size());
    settings::RemoveStaleTemporaries(request.OutputPath);
    const std::string text = elements::FormatTransmitters(offered);
    // A kept list the reads would refuse is not written over a good one.
    if (text.size() > settings::kMaxReadBytes) {
        report.Outcome = TransmitterOutcome::WriteFailed;
        report.Reason = "the list would be " + std::to_string(text.size()) + " bytes, more than a kept file may hold (" +
                        std::to_string(settings::kMaxReadBytes) + ")";
        return report;
    }
    const settings::WriteResult written = settings::WriteFileSafely(request.OutputPath, text);
    if (!written) {
        report.Outcome = TransmitterOutcome::WriteFailed;
        report.Reason = written.Reason;
        return report;
    }
    report.Outcome = TransmitterOutcome::Written;
    return report;
}

}  // namespace network
