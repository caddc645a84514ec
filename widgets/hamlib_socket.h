#pragma once
// A connection to rotctld or rigctld on Qt's asynchronous socket, as a station-control
// transport: commands are queued and written once connected, each reply is handed to its
// command's handler in the order of the commands, and nothing waits, so the window never
// blocks. A command the daemon refuses is answered as refused and the link kept; a broken link
// (no connection, a lost one, a reply that does not come within three seconds or is out of
// step) answers the command that waited longest and drops the connection and the queue; the
// next command connects again.
#include <deque>
#include <optional>
#include <string>

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>

#include "settings/station_control_files.h"
#include "station_control/hamlib_protocol.h"
#include "station_control/transport.h"

namespace widgets {

class HamlibSocket final : public QObject, public station_control::Transport {
    Q_OBJECT
public:
    explicit HamlibSocket(QObject* parent = nullptr);

    void SetEndpoint(const settings::Endpoint& endpoint);
    void Send(const std::string& command, ReplyHandler replied) override;
    bool Busy() const override { return !pending_.empty() || !expected_.empty(); }
    // Drops the connection and whatever waits, unanswered (after a "q" when connected).
    void Close() override;
    // Whether the connection to the daemon is open.
    bool Connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    // Counts a reply that has not come in time as a failure; called once a second.
    void CheckTimeout();

private:
    struct Command {
        std::string Line;
        ReplyHandler Replied;
    };
    void Fail(const std::string& reason);
    void WritePending();
    void ReadReplies();

    QTcpSocket socket_;
    settings::Endpoint endpoint_;
    std::deque<Command> pending_;    // not yet written
    std::deque<Command> expected_;   // written, reply not yet read
    station_control::ReplyReader reader_;
    QElapsedTimer waitingSince_;
};

}  // namespace widgets
