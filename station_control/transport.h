#pragma once
// What carries the commands of station control to a daemon and brings its replies back: the
// blocking link of the predictor (HamlibLink) and the window's asynchronous socket both
// implement it, so that one session drives either.
#include <functional>
#include <string>

#include "station_control/hamlib_protocol.h"

namespace station_control {

class Transport {
public:
    using ReplyHandler = std::function<void(const Reply&)>;

    virtual ~Transport() = default;
    // Sends one command (as shown, without the protocol's "+" and line end) and hands its reply
    // to `replied`: the reply's values, or why there is none (Ok false, Error set). A blocking
    // transport calls `replied` before returning, an asynchronous one later. A refusal keeps the
    // connection; a broken link (Broken set) answers the command that waited longest, drops the
    // others waiting with it, unanswered, and the connection.
    virtual void Send(const std::string& command, ReplyHandler replied) = 0;
    // Whether a command sent waits for its reply.
    virtual bool Busy() const = 0;
    // Drops the connection (after "q" when connected) and every command waiting, unanswered.
    virtual void Close() = 0;
};

}  // namespace station_control
