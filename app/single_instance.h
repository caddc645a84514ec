#pragma once
// One tracker at a time. The first start holds a lock file and listens on a local socket; a
// second start finds the lock taken, asks the running tracker to come to the front and ends.
#include <QLockFile>
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace app {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // `folder` is where the lock and the socket live (the user's runtime folder).
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);

    // Takes the lock and starts listening; false when another tracker holds the lock.
    bool Claim();
    // Asks the tracker that holds the lock to show its window; false when none answered
    // within the wait.
    bool AskRunningToShow(int waitMs = 2000);

signals:
    // A second start asked for the window.
    void showRequested();

private:
    void AnswerConnection();

    QString socketName_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace app
