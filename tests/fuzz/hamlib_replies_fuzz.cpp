// Any bytes as what a rotctld or rigctld sends back, split at any points, for a command chosen
// from the input. Whole replies come out the same however the bytes were split, up to the first
// reply that breaks the link (the transport drops the connection there and clears the reader);
// what the reader holds between replies stays bounded; every reply is either done or says why not.
//
// Input: the first byte picks the command; then chunks, each a length byte and that many bytes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "station_control/hamlib_protocol.h"

namespace {

using fuzz::Require;
using station_control::Reply;
using station_control::ReplyReader;

// A whole reply block is at most 17 lines of 256 bytes, a "\r" and a "\n"; the reader never
// holds more than one unfinished block.
constexpr std::size_t kMostHeld = 17 * 258;

void CheckReply(const Reply& reply, std::string_view command)
{
    Require(reply.Ok != !reply.Error.empty(), "a reply is done with a reason, or not done without one");
    Require(!(reply.Ok && reply.Broken), "a done reply broke the link");
    if (!reply.Ok) return;
    if (command == station_control::kFrequencyQuery)
        Require(reply.Hz >= 0 && reply.Hz <= 1000000000000LL, "a frequency out of range was taken");
    if (command == station_control::kPositionQuery)
        Require(std::isfinite(reply.Azimuth) && std::isfinite(reply.Elevation), "a position is not a number");
}

bool SameReply(const Reply& a, const Reply& b)
{
    return a.Ok == b.Ok && a.Broken == b.Broken && a.Error == b.Error && a.Hz == b.Hz &&
           a.Azimuth == b.Azimuth && a.Elevation == b.Elevation;
}

// Takes every whole reply out of `reader` into `replies`; false once one broke the link.
bool TakeAll(ReplyReader& reader, std::string_view command, std::vector<Reply>& replies)
{
    while (std::optional<Reply> reply = reader.Take(command)) {
        CheckReply(*reply, command);
        replies.push_back(*reply);
        if (reply->Broken) return false;
    }
    Require(reader.Held() <= kMostHeld, "the reader holds more than one unfinished reply");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string commands[] = {station_control::PointCommand(123.45, 10.2),
                                    station_control::kPositionQuery,
                                    station_control::FrequencyCommand(137102345),
                                    station_control::kFrequencyQuery,
                                    station_control::kStopCommand,
                                    station_control::kQuitCommand};
    const std::string& command = commands[data[0] % (sizeof commands / sizeof commands[0])];

    std::vector<std::string> chunks;
    std::string whole;
    for (std::size_t at = 1; at < size;) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        chunks.emplace_back(reinterpret_cast<const char*>(data) + at + 1, length);
        whole += chunks.back();
        at += 1 + length;
    }

    ReplyReader split;
    std::vector<Reply> from_split;
    for (const std::string& chunk : chunks) {
        split.Feed(chunk);
        if (!TakeAll(split, command, from_split)) break;
    }

    ReplyReader at_once;
    at_once.Feed(whole);
    std::vector<Reply> from_whole;
    while (std::optional<Reply> reply = at_once.Take(command)) {
        CheckReply(*reply, command);
        from_whole.push_back(*reply);
        if (reply->Broken) break;
    }

    Require(from_split.size() == from_whole.size(), "splitting the bytes changed how many replies came");
    for (std::size_t i = 0; i < from_split.size(); ++i)
        Require(SameReply(from_split[i], from_whole[i]), "splitting the bytes changed a reply");
    return 0;
}
