#pragma once
// The element sources kept beside the settings: "ElementSources.txt", one web address a line
// (lines starting with # are comments), and "ElementSources.stamps", when each source was last
// asked and what it answered, so that no source is asked more often than its provider allows.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "settings/safe_file.h"

namespace settings {

inline constexpr const char* kElementSourcesFileName = "ElementSources.txt";
inline constexpr const char* kSourceStampsFileName = "ElementSources.stamps";

// The public groups a weather station needs, in two-line form.
extern const std::vector<std::string> kDefaultElementSources;

// The sources of a file's text: trimmed lines, comments and blank lines skipped, at most 64.
std::vector<std::string> ParseElementSources(const std::string& text);
std::string FormatElementSources(const std::vector<std::string>& sources);

// The sources of the file beside the settings; the defaults when the file is missing. A file
// that exists but cannot be read gives the defaults and its reason in `why`.
std::vector<std::string> ReadElementSources(const std::string& path, std::string* why = nullptr);
[[nodiscard]] WriteResult WriteElementSources(const std::string& path, const std::vector<std::string>& sources);

// When a source was last asked (seconds since 1970 UTC) and its answer: the HTTP status, or 0
// when no answer came; the element sets it gave and, when no answer came, why. A stamp written
// before these two were kept has Sets -1 and an empty Reason: not known.
struct SourceStamp {
    std::int64_t AskedAt = 0;
    long Status = 0;
    int Sets = -1;
    std::string Reason;
};
using SourceStamps = std::map<std::string, SourceStamp>;

// The stamps of the file; a missing or damaged file gives none (every source is due). A line
// holds the seconds, the status, the address, the sets and the reason, apart by tabs; a line of
// the first three alone (the older form) reads with the last two not known.
SourceStamps ReadSourceStamps(const std::string& path);
[[nodiscard]] WriteResult WriteSourceStamps(const std::string& path, const SourceStamps& stamps);

// One request per source per two hours.
inline constexpr std::int64_t kSourceInterval = 2 * 60 * 60;

}  // namespace settings
