#include "widgets/hamlib_socket.h"

namespace widgets {

namespace {

constexpr qint64 kReplyTimeoutMs = 3000;

}  // namespace

HamlibSocket::HamlibSocket(QObject* parent) : QObject(parent)
{
    connect(&socket_, &QTcpSocket::connected, this, &HamlibSocket::WritePending);
    connect(&socket_, &QTcpSocket::readyRead, this, &HamlibSocket::ReadReplies);
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] { Fail(socket_.errorString()); });
}

void HamlibSocket::SetEndpoint(const settings::Endpoint& endpoint)
{
    Close();
    endpoint_ = endpoint;
}

void HamlibSocket::Send(const std::string& command)
{
    pending_.push_back(command);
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
        const std::string line = pending_.front() + "\n";
        socket_.write(line.data(), static_cast<qint64>(line.size()));
        if (expected_.empty()) waitingSince_.start();
        expected_.push_back(pending_.front());
        pending_.pop_front();
    }
}

void HamlibSocket::ReadReplies()
{
    const QByteArray bytes = socket_.readAll();
    reader_.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    while (!expected_.empty()) {
        const std::string command = expected_.front();
        const std::optional<station_control::Reply> reply = reader_.Take(station_control::ReplyKindOf(command));
        if (!reply) break;
        expected_.pop_front();
        waitingSince_.start();
        if (!reply->Ok) {
            Fail(QString::fromStdString(reply->Error));
            return;
        }
        emit replied(QString::fromStdString(command), *reply);
    }
}

void HamlibSocket::CheckTimeout()
{
    if ((!pending_.empty() || !expected_.empty()) && waitingSince_.isValid() &&
        waitingSince_.elapsed() > kReplyTimeoutMs)
        Fail(QStringLiteral("no reply in time"));
}

void HamlibSocket::Fail(const QString& reason)
{
    const bool told = pending_.empty() && expected_.empty() && socket_.state() == QAbstractSocket::UnconnectedState;
    pending_.clear();
    expected_.clear();
    reader_.Clear();
    socket_.abort();
    if (!told) emit failed(reason);
}

void HamlibSocket::Close()
{
    if (socket_.state() == QAbstractSocket::ConnectedState) {
        socket_.write("q\n");
        socket_.flush();
    }
    pending_.clear();
    expected_.clear();
    reader_.Clear();
    socket_.abort();
}

}  // namespace widgets
