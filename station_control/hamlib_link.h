#pragma once
// A connection to rotctld or rigctld over TCP with plain POSIX sockets: every connect, send and
// reply waits at most the time-out given, so a daemon that does not answer cannot hang the
// caller. For programs without an event loop (the predictor); the window uses Qt's
// asynchronous sockets.
#include <string>

#include "settings/station_control_files.h"
#include "station_control/hamlib_protocol.h"
#include "station_control/transport.h"

namespace station_control {

class HamlibLink final : public Transport {
public:
    explicit HamlibLink(settings::Endpoint endpoint, int timeoutMs = 2000) : endpoint_(std::move(endpoint)), timeoutMs_(timeoutMs) {}
    ~HamlibLink() override;
    HamlibLink(const HamlibLink&) = delete;
    HamlibLink& operator=(const HamlibLink&) = delete;

    // Sends one command and waits for its reply, connecting first when not connected. A broken
    // exchange (no connection, no reply in time, a reply out of step) closes the connection, so
    // the next one connects again; a command the daemon refused keeps it.
    Reply Exchange(const std::string& command);
    // The exchange as a transport: the reply is handed over before Send returns.
    void Send(const std::string& command, ReplyHandler replied) override { replied(Exchange(command)); }
    bool Busy() const override { return false; }
    // Sends "q" (without waiting for more than a moment) and closes.
    void Close() override;
    bool Connected() const { return socket_ >= 0; }
    const settings::Endpoint& endpoint() const { return endpoint_; }

private:
    bool Connect(std::string& error);
    void Drop();

    settings::Endpoint endpoint_;
    int timeoutMs_;
    int socket_ = -1;
    ReplyReader reader_;
};

}  // namespace station_control
