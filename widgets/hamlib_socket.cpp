/*
 * Queues commands in pending_ until the socket connects, then moves each written command to
 * expected_. It pops expected_ in order as the reply reader yields complete replies. waitingSince_
 * times the oldest unanswered command: it restarts on a connection attempt, on a write into an
 * empty expected_, and after each reply, and CheckTimeout compares it with three seconds. Fail and
 * Close both empty the queues and the reader and abort the socket; of the two, only Fail answers a
 * command.
 */
#include "widgets/hamlib_socket.h"

namespace widgets {

namespace {

constexpr qint64 kReplyTimeoutMs = 3000;

}  // namespace

HamlibSocket::HamlibSocket(QObject* parent) : QObject(parent)
{
    connect(&socket_, &QTcpSocket::connected, this, &HamlibSocket::WritePending);
    connect(&socket_, &QTcpSocket::readyRead, this, &HamlibSocket::ReadReplies);
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] { Fail(socket_.errorString().toStdString()); });
}

void HamlibSocket::SetEndpoint(const settings::Endpoint& endpoint)
{
    Close();
    endpoint_ = endpoint;
}

void HamlibSocket::Send(const std::string& command, ReplyHandler replied)
{
    pending_.push_back({command, std::move(replied)});
    // Only an unconnected socket starts a connection. While it is connecting, the command waits in
    // pending_ until the connected signal runs WritePending.
    if (socket_.state() == QAbstractSocket::UnconnectedState) {
        waitingSince_.start();
        socket_.connectToHost(QString::fromStdString(endpoint_.Host), static_cast<quint16>(endpoint_.Port));
    } else if (socket_.state() == QAbstractSocket::ConnectedState) {
        WritePending();
    }
}

void HamlibSocket::WritePending()
{
    while (!pending_.empty()) {
        const std::string line = station_control::ExtendedLine(pending_.front().Line);
        socket_.write(line.data(), static_cast<qint64>(line.size()));
        // The timer restarts only when nothing was awaited, so it keeps measuring from the oldest
        // written command.
        if (expected_.empty()) waitingSince_.start();
        expected_.push_back(std::move(pending_.front()));
        pending_.pop_front();
    }
}

void HamlibSocket::ReadReplies()
{
    const QByteArray bytes = socket_.readAll();
    reader_.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    while (!expected_.empty()) {
        const std::optional<station_control::Reply> reply = reader_.Take(expected_.front().Line);
        // The loop stops when the buffered bytes do not yet hold a full reply for the front
        // command. The rest arrives with a later readyRead.
        if (!reply) break;
        if (reply->Broken) {
            Fail(reply->Error);
            return;
        }
        Command answered = std::move(expected_.front());
        // The command leaves the queue before its handler runs, so a handler that sends or closes
        // finds the queues already consistent.
        expected_.pop_front();
        waitingSince_.start();
        // The handler may send the next command, or close.
        if (answered.Replied) answered.Replied(*reply);
    }
}

void HamlibSocket::CheckTimeout()
{
    // isValid covers a timer that was never started.
    if (Busy() && waitingSince_.isValid() && waitingSince_.elapsed() > kReplyTimeoutMs) Fail("no reply in time");
}

void HamlibSocket::Fail(const std::string& reason)
{
    std::optional<Command> first;
    // Only one command is answered, the awaited one before a pending one. All others are dropped
    // without an answer.
    if (!expected_.empty()) first = std::move(expected_.front());
    else if (!pending_.empty()) first = std::move(pending_.front());
    pending_.clear();
    expected_.clear();
    reader_.Clear();
    socket_.abort();
    // The handler runs after the queues are cleared and the socket is aborted, so a Send from it
    // starts a fresh connection.
    if (first && first->Replied) first->Replied(station_control::Reply::Failed(reason, true));
}

void HamlibSocket::Close()
{
    if (socket_.state() == QAbstractSocket::ConnectedState) {
        // The "q" is written only on an open link. Pending and awaited commands are then dropped
        // unanswered.
        socket_.write("q\n");
        socket_.flush();
    }
    pending_.clear();
    expected_.clear();
    reader_.Clear();
    socket_.abort();
}

}  // namespace widgets
