/*
 * Runs one element update and records each step in an UpdateReport. The old output file is read
 * first, and one that cannot be read ends the update before any source is asked. Each source is
 * then checked for address and due time, and asked through the Fetcher. SourceDue and Ask share
 * the stamps map: SourceDue reads and may correct it, Ask writes every answer into it, and the map
 * is saved once after the last source. Sound answers are then merged over the old file's sets, and
 * the result is written only if it is within the size limit.
 */
#include "network/element_update.h"

#include "elements/element_merge.h"
#include "elements/source_answer.h"
#include "settings/safe_file.h"

namespace network {

// Only Fetched and NotDue count as success; Held, NoSets, Unsound, BadAddress, Refused and
// NoAnswer are all failures.
bool SourceFailed(SourceState state)
{
    return state != SourceState::Fetched && state != SourceState::NotDue;
}

bool UpdateReport::Failed() const
{
    // An outcome other than Written or NothingAsked fails on its own; even a written file fails
    // when any source failed.
    if (Outcome != UpdateOutcome::Written && Outcome != UpdateOutcome::NothingAsked) return true;
    for (const SourceReport& source : Sources)
        if (SourceFailed(source.State)) return true;
    return false;
}

// Returns true when the source is to be asked; otherwise it fills the source's state. Force or an
// address with no stamp always asks.
bool SourceDue(bool force, std::int64_t now, settings::SourceStamps& stamps, bool& stampsChanged, SourceReport& source)
{
    const auto stamp = stamps.find(source.Address);
    if (force || stamp == stamps.end()) return true;
    settings::SourceStamp& last = stamp->second;
    // A stamped non-200 answer holds the source until force, however long ago it was; status 0, no
    // answer, is not held and is retried after the interval.
    if (last.Status != 0 && last.Status != 200) {
        source.State = SourceState::Held;
        source.Status = last.Status;
        return false;
    }
    // A stamp later than now is pulled back to now, so the interval counts from now and the
    // changed stamps are saved.
    if (last.AskedAt > now) {
        last.AskedAt = now;
        stampsChanged = true;
    }
    // A source asked less than kSourceInterval seconds before now is not due and reports when it
    // was asked.
    if (now - last.AskedAt < settings::kSourceInterval) {
        source.State = SourceState::NotDue;
        source.AskedAt = last.AskedAt;
        return false;
    }
    return true;
}

namespace {

// Asks one source and judges its answer; the sound sets go to `answers`.
void Ask(Fetcher& fetcher, std::int64_t now, settings::SourceStamps& stamps, SourceReport& source,
         std::vector<elements::SetLines>& answers)
{
    const FetchResult answer = fetcher.Get(source.Address);
    if (!answer.Answered) {
        source.State = SourceState::NoAnswer;
        source.Reason = answer.Error;
    } else if (answer.Status != 200) {
        source.State = SourceState::Refused;
        source.Status = answer.Status;
    } else {
        // Only a 200 answer's body is read; any problem found makes the whole answer unused.
        elements::SourceAnswer read = elements::ReadSourceAnswer(answer.Body);
        if (!read.Problem.empty()) {
            source.State = SourceState::Unsound;
            source.Reason = read.Problem;
        } else {
            source.LeftOut = read.LeftOut;
            source.Sets = static_cast<int>(read.Sets.size());
            // A sound answer with no sets is NoSets, which SourceFailed counts as a failure.
            source.State = read.Sets.empty() ? SourceState::NoSets : SourceState::Fetched;
            for (elements::SetLines& set : read.Sets) answers.push_back(std::move(set));
        }
    }
    // Each ask replaces the address's stamp, with status 0 when nothing answered, so a later
    // SourceDue holds only real non-200 answers.
    stamps[source.Address] = {now, answer.Answered ? answer.Status : 0, source.Sets, source.Reason};
}

}  // namespace

UpdateReport UpdateElements(const UpdateRequest& request, Fetcher& fetcher,
                            const std::function<void(std::size_t, std::size_t)>& progress)
{
    UpdateReport report;
    report.OutputPath = request.OutputPath;

    // The file's own sets take part in the merge: a file that cannot be read is never replaced.
    std::string oldText;
    // With an empty output path no old file takes part and the merged text is returned in
    // report.Text.
    if (!request.OutputPath.empty()) {
        settings::RemoveStaleTemporaries(request.OutputPath);
        const settings::FileRead oldFile = settings::ReadFile(request.OutputPath);
        // Only an unreadable file stops the update; any other read goes on with its Contents.
        if (oldFile.State == settings::FileRead::Status::Unreadable) {
            report.Outcome = UpdateOutcome::OldUnreadable;
            report.Reason = oldFile.Reason;
            return report;
        }
        oldText = oldFile.Contents;
    }

    settings::RemoveStaleTemporaries(request.StampsPath);
    settings::SourceStamps stamps = settings::ReadSourceStamps(request.StampsPath);
    bool stampsChanged = false;
    std::vector<elements::SetLines> answers;
    for (std::size_t i = 0; i < request.Sources.size(); ++i) {
        if (progress) progress(i, request.Sources.size());
        SourceReport source;
        source.Address = request.Sources[i];
        // The address is checked before SourceDue, so a bad address is never asked and never
        // stamped.
        source.Reason = SourceAddressProblem(source.Address);
        if (!source.Reason.empty()) {
            source.State = SourceState::BadAddress;
        } else if (SourceDue(request.Force, request.Now, stamps, stampsChanged, source)) {
            Ask(fetcher, request.Now, stamps, source, answers);
            stampsChanged = true;
        }
        report.LeftOut += source.LeftOut;
        report.Sources.push_back(source);
    }
    // The last progress call has done equal to total, after every source.
    if (progress) progress(request.Sources.size(), request.Sources.size());

    if (stampsChanged) {
        const settings::WriteResult written = settings::WriteSourceStamps(request.StampsPath, stamps);
        // A failed stamps write is only reported; the update goes on.
        if (!written) report.StampsError = written.Reason;
    }

    bool fetched = false, failed = false;
    for (const SourceReport& source : report.Sources) {
        fetched = fetched || source.State == SourceState::Fetched;
        failed = failed || SourceFailed(source.State);
    }
    // With no Fetched source the file is not touched: OldKept when some source failed, else
    // NothingAsked, which is also the outcome for an empty source list.
    if (!fetched) {
        report.Outcome = failed ? UpdateOutcome::OldKept : UpdateOutcome::NothingAsked;
        return report;
    }

    elements::SetMerger merged;
    // The old sets go in first, so they hold slots 0 to oldSets.size() - 1 and answers with the
    // same set number land in those slots.
    merged.AddText(oldText);
    const std::vector<elements::SetLines> oldSets = merged.Sets();
    std::vector<bool> given(oldSets.size(), false);
    for (const elements::SetLines& set : answers) {
        merged.Add(set);
        const std::size_t slot = merged.SlotOf(elements::SetNumber(set));
        // A slot past the old sets is a new set, which only Added counts.
        if (slot < given.size()) given[slot] = true;
    }
    for (std::size_t slot = 0; slot < oldSets.size(); ++slot) {
        if (!given[slot]) ++report.KeptFromOld;
        else if (merged.Sets()[slot].Line1 != oldSets[slot].Line1) ++report.Renewed;
    }
    report.Added = static_cast<int>(merged.Count() - oldSets.size());
    report.Sets = static_cast<int>(merged.Count());

    std::string text = merged.Text();
    // A merged text longer than kMaxReadBytes is not written and the old file stays as it was; its
    // size goes in Bytes for the message.
    if (text.size() > settings::kMaxReadBytes) {
        report.Outcome = UpdateOutcome::TooLarge;
        report.Bytes = text.size();
        return report;
    }
    if (request.OutputPath.empty()) {
        report.Text = std::move(text);
        report.Outcome = UpdateOutcome::Written;
        return report;
    }
    // WriteFileSafely takes the whole text; on failure the reason goes in the report and the
    // outcome is WriteFailed.
    const settings::WriteResult written = settings::WriteFileSafely(request.OutputPath, text);
    if (!written) {
        report.Outcome = UpdateOutcome::WriteFailed;
        report.Reason = written.Reason;
        return report;
    }
    report.Outcome = UpdateOutcome::Written;
    return report;
}

}  // namespace network
