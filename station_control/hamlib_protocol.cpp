/*
 * Builds the command lines and parses the extended reply blocks. ReplyReader buffers bytes as they
 * come; Take scans whole lines up to an RPRT report, treating an overlong line, too many lines or
 * a malformed RPRT line as a broken link. It then checks that the first line echoes the command's
 * long name, maps a non-zero code to a refusal and reads values by the command's ReplyKind. Only
 * the consumed block is erased, so the start of a following reply stays buffered.
 */
#include "station_control/hamlib_protocol.h"
#include "orbit/plain_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace station_control {

namespace {

constexpr std::size_t kLongestLine = 256;
constexpr std::size_t kMostLines = 16;

// "RPRT n": the report's code.
std::optional<int> Report(const std::string& line)
{
    if (line.rfind("RPRT ", 0) != 0) return std::nullopt;
    const std::optional<double> code = orbit::ReadPlainNumber(line.substr(5));
    // Only whole numbers within ±1000 are codes: "RPRT 0.5" or "RPRT 5000" give nothing, and Take
    // then treats the line as broken.
    if (!code || *code != std::floor(*code) || std::fabs(*code) > 1000) return std::nullopt;
    return static_cast<int>(*code);
}

// What a command answers: a report only, or values.
enum class ReplyKind { Report, Position, Frequency };

ReplyKind ReplyKindOf(std::string_view command)
{
    if (command == kPositionQuery) return ReplyKind::Position;
    if (command == kFrequencyQuery) return ReplyKind::Frequency;
    return ReplyKind::Report;
}

// The long name a daemon echoes for each command sent.
const char* LongName(std::string_view command)
{
    // With no space, find gives npos and the whole command is the word: "P 12.00 3.00" gives "P",
    // "p" gives "p".
    const std::string_view word = command.substr(0, command.find(' '));
    if (word == "P") return "set_pos";
    if (word == "p") return "get_pos";
    if (word == "F") return "set_freq";
    if (word == "f") return "get_freq";
    if (word == "S") return "stop";
    // For any other command the echo looked for is just ":".
    return "";
}

// What Hamlib's error codes mean, for the ones a rotator or a radio gives.
std::string Refusal(int code)
{
    std::string text = "refused with error " + std::to_string(code);
    const char* meaning = nullptr;
    switch (code) {
    case -1: meaning = "invalid parameter"; break;
    case -4: meaning = "not implemented"; break;
    case -5: meaning = "the device did not answer in time"; break;
    case -6: meaning = "input/output error"; break;
    case -8: meaning = "protocol error"; break;
    case -9: meaning = "rejected by the device"; break;
    case -11: meaning = "not available"; break;
    case -17: meaning = "argument out of range"; break;
    default: break;
    }
    if (meaning) text += std::string(" (") + meaning + ")";
    return text;
}

// The value of the line "Key: value" among `lines`.
std::optional<double> Value(const std::vector<std::string>& lines, const std::string& key)
{
    for (const std::string& line : lines)
        if (line.rfind(key + ": ", 0) == 0) return orbit::ReadPlainNumber(line.substr(key.size() + 2));
    return std::nullopt;
}

}  // namespace

Reply Reply::Failed(std::string why, bool broken)
{
    Reply r;
    r.Error = std::move(why);
    r.Broken = broken;
    return r;
}

std::string PointCommand(double azimuth, double elevation)
{
    char text[64];
    const orbit::PlainNumbers plain;
    // Two decimals: azimuth 123.456 becomes "123.46".
    std::snprintf(text, sizeof text, "P %.2f %.2f", azimuth, elevation);
    return text;
}

std::string FrequencyCommand(std::int64_t hz)
{
    return "F " + std::to_string(hz);
}

std::string ExtendedLine(const std::string& command)
{
    return "+" + command + "\n";
}

void ReplyReader::Feed(std::string_view bytes)
{
    buffer_.append(bytes.data(), bytes.size());
}

std::optional<Reply> ReplyReader::Take(std::string_view command)
{
    // The block's lines up to its report.
    std::vector<std::string> lines;
    std::optional<int> code;
    std::size_t start = 0;
    // Scanning starts from the buffer's beginning each call, and nothing is erased until a whole
    // block is found, so an unfinished block is scanned again on the next call.
    while (!code) {
        const std::size_t newline = buffer_.find('\n', start);
        if (newline == std::string::npos) {
            // The unfinished line may still end in "\r\n".
            if (buffer_.size() - start <= kLongestLine + 1) return std::nullopt;
            buffer_.clear();
            return Reply::Failed("the daemon's reply makes no sense", true);
        }
        std::string line = buffer_.substr(start, newline - start);
        start = newline + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        code = Report(line);
        // The line count is checked before knowing whether this line ends the block, so a report
        // after 16 value lines is rejected too.
        if (line.size() > kLongestLine || lines.size() >= kMostLines || (!code && line.rfind("RPRT", 0) == 0)) {
            buffer_.clear();
            return Reply::Failed("the daemon's reply makes no sense", true);
        }
        if (!code) lines.push_back(std::move(line));
    }
    // Only the consumed block goes; later bytes stay for the next Take.
    buffer_.erase(0, start);

    const std::string echo = std::string(LongName(command)) + ":";
    // A block whose first line is not the echo, such as a late reply to an earlier command that
    // timed out, means replies and commands no longer pair up.
    if (lines.empty() || lines.front().rfind(echo, 0) != 0) {
        const std::string first = lines.empty() ? "RPRT " + std::to_string(*code) : lines.front();
        return Reply::Failed("the daemon's reply is out of step: " + first.substr(0, 40), true);
    }
    // A refusal keeps the link: the daemon answered in step.
    if (*code != 0) return Reply::Failed(Refusal(*code), false);

    Reply r;
    r.Ok = true;
    switch (ReplyKindOf(command)) {
    case ReplyKind::Report:
        break;
    case ReplyKind::Frequency: {
        const std::optional<double> hz = Value(lines, "Frequency");
        // Accepted frequencies lie in 0..1e12 Hz and are rounded to the nearest Hz.
        if (!hz || *hz < 0 || *hz > 1e12) return Reply::Failed("the daemon's frequency makes no sense", false);
        r.Hz = static_cast<std::int64_t>(std::llround(*hz));
        break;
    }
    case ReplyKind::Position: {
        const std::optional<double> az = Value(lines, "Azimuth"), el = Value(lines, "Elevation");
        // Both values must be present; their range is not checked here.
        if (!az || !el) return Reply::Failed("the daemon's position makes no sense", false);
        r.Azimuth = *az;
        r.Elevation = *el;
        break;
    }
    }
    return r;
}

}  // namespace station_control
