#pragma once
// Updating an element file from its sources: each source is asked at most once per two hours,
// a source that answered anything but 200 is not asked again until the user forces it. An
// answer counts only when it is whole and every set in it is sound. The sets of the file and of
// every sound answer are merged by catalogue number, the later epoch winning, so a set that no
// source gave stays; the result is written crash-safe in two-line form.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "network/fetcher.h"
#include "settings/element_sources.h"

namespace network {

struct UpdateRequest {
    std::vector<std::string> Sources;
    std::string OutputPath;     // the element file written; empty: none, the sets go to UpdateReport::Text
    std::string StampsPath;     // the sources' stamps
    bool Force = false;         // ask every source now, whatever its stamp says
    std::int64_t Now = 0;       // seconds since 1970 UTC
};

enum class SourceState {
    Fetched,    // answered 200 with sound element sets
    NoSets,     // answered 200 without any element set
    Unsound,    // answered 200, but the answer breaks off or holds a set that is not sound (Reason)
    NotDue,     // asked less than two hours ago: not asked
    Held,       // answered other than 200 before: not asked until forced
    Refused,    // answered other than 200 now
    NoAnswer,   // no answer came (Reason tells why)
    BadAddress, // not an address that may be asked (Reason): not asked
};

struct SourceReport {
    std::string Address;
    SourceState State = SourceState::NotDue;
    long Status = 0;             // Refused, Held: the status answered
    std::string Reason;          // NoAnswer, Unsound, BadAddress: why
    int Sets = 0;                // Fetched: the sets read
    int LeftOut = 0;             // Fetched: sets without a two-line form (numbers above 339999)
    std::int64_t AskedAt = 0;    // NotDue: when it was asked
};

enum class UpdateOutcome {
    Written,        // the file holds the merged sets
    NothingAsked,   // no source was due: the file is as it was
    OldKept,        // no source gave sound sets: the file is as it was
    OldUnreadable,  // the file exists but cannot be read (Reason): no source asked, the file kept
    TooLarge,       // the merge is larger than the readers take: nothing written, the file kept
    WriteFailed,    // the file could not be written (Reason): kept as it was
};

struct UpdateReport {
    std::vector<SourceReport> Sources;
    UpdateOutcome Outcome = UpdateOutcome::NothingAsked;
    std::string OutputPath;
    std::string Text;        // Written without an output path: the merged sets
    int Sets = 0;            // Written: the sets of the new file
    int Renewed = 0;         // Written: sets of the old file replaced by later ones
    int Added = 0;           // Written: sets the old file did not hold
    int KeptFromOld = 0;     // Written: sets of the old file that no answering source gave
    int LeftOut = 0;
    std::size_t Bytes = 0;   // TooLarge: the size the file would have
    std::string Reason;      // WriteFailed, OldUnreadable: why
    std::string StampsError; // the stamps could not be written: why
    // Something went wrong: a source failed or is held, or the file was not written for it.
    bool Failed() const;
};

// A source that failed: it answered without sets, with an unsound answer or other than 200, gave
// no answer, is held, or has an address that may not be asked.
bool SourceFailed(SourceState state);

// Whether a source is asked now (`force`, or no stamp, or an answer of 200 at least two hours
// before `now`); when not, `source` says why (NotDue or Held). A stamp later than now (a clock set
// back) counts as a source asked now and is moved to now (`stampsChanged`).
bool SourceDue(bool force, std::int64_t now, settings::SourceStamps& stamps, bool& stampsChanged, SourceReport& source);

// Asks the sources in order; `progress` is told before each source (its index and the count).
UpdateReport UpdateElements(const UpdateRequest& request, Fetcher& fetcher,
                            const std::function<void(std::size_t, std::size_t)>& progress = {});

}  // namespace network
