#include "network/element_update.h"

#include <chrono>

#include "elements/element_merge.h"
#include "elements/omm_sets.h"
#include "settings/safe_file.h"

namespace network {

bool SourceFailed(SourceState state)
{
    return state == SourceState::NoSets || state == SourceState::Held || state == SourceState::Refused ||
           state == SourceState::NoAnswer;
}

bool UpdateReport::Failed() const
{
    if (Outcome == UpdateOutcome::OldKept || Outcome == UpdateOutcome::WriteFailed) return true;
    for (const SourceReport& source : Sources)
        if (SourceFailed(source.State)) return true;
    return false;
}

std::int64_t SecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

UpdateReport UpdateElements(const UpdateRequest& request, Fetcher& fetcher,
                            const std::function<void(std::size_t, std::size_t)>& progress)
{
    UpdateReport report;
    report.OutputPath = request.OutputPath;
    settings::SourceStamps stamps = settings::ReadSourceStamps(request.StampsPath);
    elements::SetMerger merged;
    bool asked = false;

    for (std::size_t i = 0; i < request.Sources.size(); ++i) {
        if (progress) progress(i, request.Sources.size());
        SourceReport source;
        source.Address = request.Sources[i];
        const auto stamp = stamps.find(source.Address);
        if (!request.Force && stamp != stamps.end()) {
            const settings::SourceStamp& last = stamp->second;
            if (last.Status != 0 && last.Status != 200) {
                source.State = SourceState::Held;
                source.Status = last.Status;
                report.Sources.push_back(source);
                continue;
            }
            // A clock set back counts as a source asked just now.
            if (request.Now - last.AskedAt < settings::kSourceInterval) {
                source.State = SourceState::NotDue;
                source.AskedAt = last.AskedAt;
                report.Sources.push_back(source);
                continue;
            }
        }
        const FetchResult answer = fetcher.Get(source.Address);
        asked = true;
        if (!answer.Answered) {
            source.State = SourceState::NoAnswer;
            source.Reason = answer.Error;
        } else if (answer.Status != 200) {
            source.State = SourceState::Refused;
            source.Status = answer.Status;
        } else {
            const elements::TleForm form = elements::ElementsAsTle(answer.Body);
            source.LeftOut = form.LeftOut;
            report.LeftOut += form.LeftOut;
            source.Sets = merged.AddText(form.Text);
            source.State = source.Sets > 0 ? SourceState::Fetched : SourceState::NoSets;
        }
        stamps[source.Address] = {request.Now, answer.Answered ? answer.Status : 0, source.Sets, source.Reason};
        report.Sources.push_back(source);
    }
    if (progress) progress(request.Sources.size(), request.Sources.size());

    if (asked) {
        const settings::WriteResult written = settings::WriteSourceStamps(request.StampsPath, stamps);
        if (!written) report.StampsError = written.Reason;
    }

    bool fetched = false, failed = false, notDue = false;
    for (const SourceReport& source : report.Sources) {
        fetched = fetched || source.State == SourceState::Fetched;
        failed = failed || SourceFailed(source.State);
        notDue = notDue || source.State == SourceState::NotDue;
    }
    if (!fetched) {
        report.Outcome = failed ? UpdateOutcome::OldKept : UpdateOutcome::NothingAsked;
        return report;
    }

    // The old file's sets that no answering source gave.
    elements::SetMerger old;
    const settings::FileRead oldFile = settings::ReadFile(request.OutputPath);
    if (oldFile.State == settings::FileRead::Status::Read) old.AddText(oldFile.Contents);
    for (const long number : old.Numbers())
        if (!merged.Holds(number)) ++report.Uncovered;
    if (failed && report.Uncovered > 0) {
        report.Outcome = UpdateOutcome::OldKept;
        return report;
    }
    // Sources asked lately gave the sets of the old file that the others do not give.
    if (notDue && report.Uncovered > 0) {
        elements::ReadElementSets(
            elements::ElementsAsTle(oldFile.Contents).Text, [] { return true; },
            [&](const elements::SetLines& set) {
                const long number = elements::SetNumber(set);
                if (number >= 0 && !merged.Holds(number)) {
                    merged.Add(set);
                    ++report.KeptFromOld;
                }
            });
    }
    report.Uncovered = 0;
    const settings::WriteResult written = settings::WriteFileSafely(request.OutputPath, merged.Text());
    if (!written) {
        report.Outcome = UpdateOutcome::WriteFailed;
        report.Reason = written.Reason;
        return report;
    }
    report.Outcome = UpdateOutcome::Written;
    report.Sets = static_cast<int>(merged.Count());
    return report;
}

}  // namespace network
