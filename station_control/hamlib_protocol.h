#pragma once
// The network protocol of Hamlib's rotator and radio daemons (rotctld, rigctld): one command a
// line, and the replies: "RPRT n" for a command that sets something (0 = done, below 0 = the
// daemon's error), two lines (azimuth, elevation) for "p", one line (Hz) for "f"; a query that
// fails answers "RPRT n" instead.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace station_control {

// The command lines, without their line end.
std::string PointCommand(double azimuth, double elevation);   // "P 123.45 10.20"
std::string FrequencyCommand(std::int64_t hz);                // "F 137102345"
inline constexpr const char* kPositionQuery = "p";
inline constexpr const char* kFrequencyQuery = "f";
inline constexpr const char* kStopCommand = "S";
inline constexpr const char* kQuitCommand = "q";

// What a command answers.
enum class ReplyKind { Report, Position, Frequency };
ReplyKind ReplyKindOf(std::string_view command);

struct Reply {
    bool Ok = false;
    std::string Error;          // why it is not Ok: the daemon's report or a reply that makes no sense
    double Azimuth{};           // Position
    double Elevation{};         // Position
    std::int64_t Hz{};          // Frequency
};

// Collects the bytes a daemon sends and takes whole replies out of them.
class ReplyReader {
public:
    void Feed(std::string_view bytes);
    // The next reply of the kind expected, once all its lines have come; nothing while they have
    // not. A line over 256 bytes is a reply that makes no sense.
    std::optional<Reply> Take(ReplyKind expected);
    void Clear() { buffer_.clear(); }

private:
    std::optional<std::string> Line(std::size_t index, std::size_t& end) const;
    std::string buffer_;
};

}  // namespace station_control
