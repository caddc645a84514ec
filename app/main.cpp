// The tracker: one main window; a second start while one runs ends quietly.
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include "widgets/main_window.h"
#include "widgets/qt_sound_player.h"
#include "orbit/clock.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("zenitrak");
    widgets::QuietMissingSoundServer();

    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    QLockFile instance(QDir(runtime).filePath("zenitrak.lock"));
    if (!instance.tryLock(0)) return 0;

    orbit::SystemClock clock;
    widgets::Display window(clock, QDir::currentPath().toStdString());
    window.Form_Load();
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
