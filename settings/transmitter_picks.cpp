/*
 * Reads and writes the picks file. ParseTransmitterPicks keeps each line "<number> <uuid>" in a
 * map keyed by catalogue number and counts the lines it refuses. FormatTransmitterPicks writes the
 * map back, one line per pick, in order of number. Load and Save join these to ReadFile and
 * WriteFileSafely.
 */
#include "settings/transmitter_picks.h"

namespace settings {

namespace {

constexpr std::size_t kMaxUuid = 64;
// Once this many numbers are held, a line for a new number is bad, while a line for a number
// already held still replaces its uuid.
constexpr std::size_t kMaxPicks = 10000;
constexpr long kHighestCatalogue = 999999999;

}  // namespace

bool IsPickableUuid(const std::string& text)
{
    if (text.empty() || text.size() > kMaxUuid) return false;
    for (const char ch : text)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '-')) return false;
    return true;
}

TransmitterPicks ParseTransmitterPicks(const std::string& text, int* badLines)
{
    TransmitterPicks picks;
    int bad = 0;
    for (const std::string& line : TextLines(text)) {
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        long number = 0;
        // At most nine digits keep the number within 999999999, so it cannot overflow; "0" passes
        // here but fails the check below.
        bool good = words.size() == 2 && !words[0].empty() && words[0].size() <= 9;
        for (std::size_t i = 0; good && i < words[0].size(); ++i) {
            if (words[0][i] < '0' || words[0][i] > '9') good = false;
            else number = number * 10 + (words[0][i] - '0');
        }
        const std::string uuid = words.size() == 2 ? std::string(words[1]) : std::string();
        if (!good || number < 1 || number > kHighestCatalogue || !IsPickableUuid(uuid) ||
            (picks.size() >= kMaxPicks && picks.count(number) == 0)) {
            ++bad;
            continue;
        }
        // "25338 abc-1" maps 25338 to "abc-1", replacing any earlier line's uuid for that number.
        picks[number] = uuid;
    }
    if (badLines) *badLines = bad;
    return picks;
}

std::string FormatTransmitterPicks(const TransmitterPicks& picks)
{
    std::string text;
    for (const auto& [number, uuid] : picks) text += std::to_string(number) + " " + uuid + "\n";
    return text;
}

TransmitterPicksRead LoadTransmitterPicks(const std::string& path)
{
    TransmitterPicksRead result;
    const FileRead read = ReadFile(path);
    if (read.State == FileRead::Status::Read) result.Picks = ParseTransmitterPicks(read.Contents, &result.BadLines);
    else if (read.State == FileRead::Status::Unreadable) result.Problem = read.Reason;
    return result;
}

WriteResult SaveTransmitterPicks(const std::string& path, const TransmitterPicks& picks)
{
    return WriteFileSafely(path, FormatTransmitterPicks(picks));
}

}  // namespace settings
