#pragma once
// A connection to rotctld or rigctld on Qt's asynchronous socket: commands are queued and
// written once connected, replies come back as signals in the order of the commands, and
// nothing waits, so the window never blocks. A failure (no connection, a lost one, a reply that
// does not come within three seconds, or an error the daemon reports) drops the connection and
// the queue; the next command connects again.
#include <deque>
#include <string>

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>

#include "settings/station_control_files.h"
#include "station_control/hamlib_protocol.h"

namespace widgets {

class HamlibSocket final : public QObject {
    Q_OBJECT
public:
    explicit HamlibSocket(QObject* parent = nullptr);

    void SetEndpoint(const settings::Endpoint& endpoint);
    void Send(const std::string& command);
    // Drops the connection and whatever waits (after a "q" when connected).
    void Close();
    // Counts a reply that has not come in time as a failure; called once a second.
    void CheckTimeout();
    bool Waiting() const { return !expected_.empty(); }

signals:
    void replied(const QString& command, const station_control::Reply& reply);
    void failed(const QString& reason);

private:
    void Fail(const QString& reason);
    void WritePending();
    void ReadReplies();

    QTcpSocket socket_;
    settings::Endpoint endpoint_;
    std::deque<std::string> pending_;    // not yet written
    std::deque<std::string> expected_;   // written, reply not yet read
    station_control::ReplyReader reader_;
    QElapsedTimer waitingSince_;
};

}  // namespace widgets
