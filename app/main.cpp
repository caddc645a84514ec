// The tracker: one main window; a second start while one runs ends quietly.
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

#include "app/single_instance.h"
#include "app/tracker_options.h"
#include "widgets/main_window.h"
#include "widgets/qt_sound_player.h"
#include "orbit/clock.h"

int main(int argc, char* argv[])
{
    // The help needs no display.
    if (app::ParseTrackerOptions(std::vector<std::string>(argv + 1, argv + argc)).Help) {
        std::fputs(app::kTrackerUsage, stdout);
        return 0;
    }
    QApplication application(argc, argv);
    // The toolkit gave the C library the user's locale; numbers in files and in the daemons'
    // protocol keep the point as their decimal mark.
    std::setlocale(LC_NUMERIC, "C");
    // The name is also the window's class, which the menu entry's StartupWMClass names; the
    // desktop file name is the window's application id on Wayland.
    QApplication::setApplicationName("zenitrak");
    QApplication::setDesktopFileName("org.zenitrak.zenitrak");
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zenitrak-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    widgets::QuietMissingSoundServer();

    // The options left when the toolkit has taken its own.
    std::vector<std::string> args;
    for (const QString& arg : QApplication::arguments().mid(1)) args.push_back(arg.toStdString());
    const app::TrackerOptions options = app::ParseTrackerOptions(args);
    if (!options.Error.empty()) {
        std::fprintf(stderr, "zenitrak: %s\n", options.Error.c_str());
        return 2;
    }

    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    app::SingleInstance instance(runtime);
    if (!instance.Claim()) {
        // Another tracker runs: bring its window to the front instead.
        if (!instance.AskRunningToShow())
            std::fputs("zenitrak: another tracker is running and did not answer\n", stderr);
        return 0;
    }

    // The per-user folder as the platform names it; the sample files come from the share
    // folder beside the program's own.
    const settings::ProgramFolder folder = settings::OpenProgramFolder(
        options.Folder, QDir::currentPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString(),
        settings::ShareFolderBeside(QApplication::applicationDirPath().toStdString()), /*makeUserFolder=*/true);
    if (!folder.Error.empty()) {
        std::fprintf(stderr, "zenitrak: %s\n", folder.Error.c_str());
        return 2;
    }
    // Files the tracker opens by bare name land in the same folder.
    QDir::setCurrent(QString::fromStdString(folder.Path));

    orbit::SystemClock clock;
    widgets::Display window(clock, QDir::currentPath().toStdString());
    window.Form_Load();
    window.show();
    window.activateWindow();
    QObject::connect(&instance, &app::SingleInstance::showRequested, &window, [&window] {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.show();
        window.raise();
        window.activateWindow();
    });
    return QApplication::exec();
}
