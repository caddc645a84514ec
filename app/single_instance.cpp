#include "app/single_instance.h"

#include <QDir>
#include <QLocalSocket>

namespace app {

namespace {
constexpr char kShowRequest[] = "show\n";
}

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      socketName_(QDir(folder).filePath(QStringLiteral("zenitrak.socket"))),
      lock_(QDir(folder).filePath(QStringLiteral("zenitrak.lock")))
{
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::AnswerConnection);
}

bool SingleInstance::Claim()
{
    if (!lock_.tryLock(0)) return false;
    // The lock is ours, so a socket left at the name is from a tracker that ended badly.
    QLocalServer::removeServer(socketName_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // Without the socket the tracker still runs alone; a second start then only ends.
    server_.listen(socketName_);
    return true;
}

bool SingleInstance::AskRunningToShow(int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketName_);
    if (!socket.waitForConnected(waitMs)) return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(waitMs)) return false;
    // The running tracker closes the connection once it has read the request.
    socket.waitForDisconnected(waitMs);
    return true;
}

void SingleInstance::AnswerConnection()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only the one request is known; anything else is dropped with the connection.
            const QByteArray request = socket->read(sizeof kShowRequest);
            if (request == kShowRequest) emit showRequested();
            socket->disconnectFromServer();
        });
    }
}

}  // namespace app
