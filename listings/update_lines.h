#pragma once
// The lines of an element update and the texts about the age of element sets.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "network/element_update.h"

namespace listings {

inline constexpr const char* kUpdateTitle = "Update Elements";
inline constexpr const char* kSourcesTitle = "Element Sources";
// Sets whose epoch lies further than this from the date predicted for are old.
inline constexpr double kOldSetDays = 14.0;

// What a source gives, in a source's line: "7 sets", "answered without any element set".
struct SourceNouns {
    const char* One = "set";
    const char* Many = "sets";
    const char* None = "element set";
};
// A source's line: its address and what it answered, or why it was not asked.
std::string SourceLine(const network::SourceReport& source, const std::string& forceHint, const SourceNouns& nouns = {});
// One line per source, then the outcome; `forceHint` tells how the user asks a held source
// again ("--force", "Update Now").
std::vector<std::string> UpdateLines(const network::UpdateReport& report, const std::string& forceHint);
// A source's stamp as the sources dialog shows it: when it was last asked ("2026-08-16 10:12 UT",
// "never asked"), its result ("gave its sets", "answered 404", "no answer: <why>") and the sets
// it gave ("7"; "not known" for a stamp that did not keep them; empty when never asked).
struct StampCells {
    std::string Asked, Result, Sets;
};
StampCells SourceStampCells(const settings::SourceStamp* stamp);
// The one line that tells what an update when due did: the sets written, or which source failed
// and why, and what became of the file. Empty when it asked no source.
std::string DueUpdateNotice(const network::UpdateReport& report);
// How the user asks a held source again, in the tracker.
inline constexpr const char* kTrackerForceHint = "\"Update Now\" in Element Sources";
// The sources the user wrote that cannot be asked, each with its reason (SourceAddressProblem).
std::string RefusedSourcesText(const std::vector<std::pair<std::string, std::string>>& refused);
// While an update runs: "Asking source 2 of 3 ...".
std::string UpdateProgressText(std::size_t done, std::size_t total);

// "the elements of NOAA 15 are 40 days from the date predicted for"
std::string OldSetWarning(const std::string& name, double days);
// Told once after a load: "3 of the 12 loaded element sets are older than 14 days. ..."
std::string OldSetsNotice(int old, int loaded);
// The offer at a start with old sets.
std::string OldSetsOffer(int old, int loaded);
// A satellite button's tool tip: "NOAA 15: elements 3 days old".
std::string SetAgeTip(const std::string& name, double days);
// Beside a set's name in the install list: its catalogue number and age, "33591  3 d" ("-2 d"
// for an epoch ahead of the clock).
std::string InstallListDetail(const std::string& catalog, double days);
// The same for screen readers: "catalogue number 33591, elements 3 days old".
std::string InstallListDescription(const std::string& catalog, double days);
// The save of the default file left out sets without a two-line form.
std::string LeftOutText(int count, const std::string& fileName);

}  // namespace listings
