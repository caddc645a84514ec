#pragma once
// The network protocol of Hamlib's rotator and radio daemons (rotctld, rigctld), in its Extended
// Response form: each command goes out as one line with a leading "+", and every reply is a
// block of lines that starts with the command's long name ("set_pos: 123.45 10.20", "get_pos:"),
// holds its values as "Key: value" lines ("Azimuth: 123.450000") and ends with "RPRT n" (0 = done,
// below 0 = the daemon refused it). A reply whose first line names another command is out of
// step with the commands sent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace station_control {

// The command lines, as they are shown (without the leading "+" and the line end).
std::string PointCommand(double azimuth, double elevation);   // "P 123.45 10.20"
std::string FrequencyCommand(std::int64_t hz);                // "F 137102345"
inline constexpr const char* kPositionQuery = "p";
inline constexpr const char* kFrequencyQuery = "f";
inline constexpr const char* kStopCommand = "S";
inline constexpr const char* kQuitCommand = "q";

// The line sent for a command: "+P 123.45 10.20\n".
std::string ExtendedLine(const std::string& command);

struct Reply {
    bool Ok = false;
    // Not Ok and the link is not to be trusted any more (no connection, no reply in time, a
    // reply out of step or one that is not the protocol's): the transport drops it. A command
    // the daemon refused, or answered with values that make no sense, leaves the link standing.
    bool Broken = false;
    std::string Error;          // why it is not Ok
    double Azimuth{};           // Position
    double Elevation{};         // Position
    std::int64_t Hz{};          // Frequency

    static Reply Failed(std::string why, bool broken);
};

// Collects the bytes a daemon sends and takes whole replies out of them.
class ReplyReader {
public:
    void Feed(std::string_view bytes);
    // The reply to `command` once its block has come whole (up to its "RPRT" line); nothing while
    // it has not. A line over 256 bytes or a block of more than 16 lines is not the protocol's.
    std::optional<Reply> Take(std::string_view command);
    void Clear() { buffer_.clear(); }
    // The bytes held towards the next reply.
    std::size_t Held() const { return buffer_.size(); }

private:
    std::string buffer_;
};

}  // namespace station_control
