/*
 * Reads and writes two plain-text files kept beside the settings: a list of element-source
 * addresses and a table of per-address stamps. Both readers split text with Lines, which accepts
 * \r\n, \n or \r endings; the empty line it yields between \r and \n is skipped by both. Both
 * writers go through WriteFileSafely. Input is bounded: overlong addresses or those holding
 * control characters are dropped, at most kMaxSources addresses are kept, and a stamp line that
 * fails to parse is skipped rather than rejecting the whole file.
 */
#include "settings/element_sources.h"

#include <cstdlib>

namespace settings {

namespace {

constexpr std::size_t kMaxSources = 64;
constexpr std::size_t kMaxAddress = 2048;
constexpr std::size_t kMaxReason = 300;   // a stamp's reason: longer ones are cut
constexpr long long kMaxSets = 1000000;

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Text of blanks only trims to an empty string, which the callers skip.
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets text ending in a line break yield a final empty line, and empty text yields one
    // empty line, instead of dropping them.
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// A whole number of the text, or false.
bool ReadWhole(const std::string& text, long long& value)
{
    // At most 18 characters, so strtoll cannot overflow a long long; the end check rejects
    // trailing junk such as "12x".
    if (text.empty() || text.size() > 18) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() + text.size();
}

// The fields of a line between its tabs.
std::vector<std::string> TabFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Empty fields are kept: "a\t\tb" gives "a", "" and "b", so the field count tells the form of
    // the line.
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// A text as one field of a line: tabs, line ends and other control characters as blanks.
std::string OneLine(std::string text)
{
    // A tab or line break left in a reason would add fields or lines and make the stamp
    // unreadable.
    for (char& ch : text)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = ' ';
    return text;
}

}  // namespace

const std::vector<std::string> kDefaultElementSources = {
    "https://celestrak.org/NORAD/elements/gp.php?GROUP=weather&FORMAT=tle",
    "https://celestrak.org/NORAD/elements/gp.php?GROUP=noaa&FORMAT=tle",
    "https://celestrak.org/NORAD/elements/gp.php?GROUP=stations&FORMAT=tle",
};

std::vector<std::string> ParseElementSources(const std::string& text)
{
    std::vector<std::string> sources;
    for (const std::string& raw : Lines(text)) {
        const std::string line = Trimmed(raw);
        // Comments, blank lines, addresses over kMaxAddress characters and lines with control
        // characters are skipped, not fatal.
        if (line.empty() || line[0] == '#' || line.size() > kMaxAddress || HoldsControlCharacter(line)) continue;
        bool known = false;
        // A linear scan is enough, since the list never grows past kMaxSources.
        for (const std::string& source : sources) known = known || source == line;
        if (!known) sources.push_back(line);
        // Stops at kMaxSources distinct addresses; later lines are not read.
        if (sources.size() == kMaxSources) break;
    }
    return sources;
}

std::string FormatElementSources(const std::vector<std::string>& sources)
{
    // The header is a # comment, so ParseElementSources skips it when the file is read back.
    std::string text = "# Element sources: one web address a line\r\n";
    for (const std::string& source : sources) text += source + "\r\n";
    return text;
}

std::vector<std::string> ReadElementSources(const std::string& path, std::string* why)
{
    const FileRead file = ReadFile(path);
    if (file.State == FileRead::Status::Read) return ParseElementSources(file.Contents);
    // Only an unreadable file reports a reason; any other state that is not Read gives the
    // defaults silently.
    if (file.State == FileRead::Status::Unreadable && why) *why = file.Reason;
    return kDefaultElementSources;
}

WriteResult WriteElementSources(const std::string& path, const std::vector<std::string>& sources)
{
    return WriteFileSafely(path, FormatElementSources(sources));
}

SourceStamps ReadSourceStamps(const std::string& path)
{
    SourceStamps stamps;
    const FileRead file = ReadFile(path);
    if (file.State != FileRead::Status::Read) return stamps;
    for (const std::string& line : Lines(file.Contents)) {
        const std::vector<std::string> fields = TabFields(line);
        // Three fields are the older form, five the current one; any other count is skipped.
        if (fields.size() != 3 && fields.size() != 5) continue;
        // sets starts at -1, so a three-field line reads with Sets not known.
        long long asked = 0, status = 0, sets = -1;
        if (!ReadWhole(fields[0], asked) || !ReadWhole(fields[1], status)) continue;
        // Sets outside -1 through kMaxSets marks the line as damaged, and it is skipped.
        if (fields.size() == 5 && (!ReadWhole(fields[3], sets) || sets < -1 || sets > kMaxSets)) continue;
        const std::string& address = fields[2];
        // Once kMaxSources * 4 addresses are held, further lines are skipped, even those for an
        // address already held.
        if (address.empty() || stamps.size() >= kMaxSources * 4) continue;
        // A repeated address takes the values of its last line.
        SourceStamp& stamp = stamps[address];
        stamp = {asked, static_cast<long>(status), static_cast<int>(sets), {}};
        if (fields.size() == 5) stamp.Reason = fields[4].substr(0, kMaxReason);
    }
    return stamps;
}

WriteResult WriteSourceStamps(const std::string& path, const SourceStamps& stamps)
{
    std::string text;
    for (const auto& [address, stamp] : stamps)
        text += std::to_string(stamp.AskedAt) + "\t" + std::to_string(stamp.Status) + "\t" + address + "\t" +
                std::to_string(stamp.Sets) + "\t" + OneLine(stamp.Reason.substr(0, kMaxReason)) + "\n";
    return WriteFileSafely(path, text);
}

}  // namespace settings
