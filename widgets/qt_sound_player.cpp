#include "widgets/qt_sound_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <utility>

namespace widgets {

QtSoundPlayer::QtSoundPlayer(std::string folder) : folder_(std::move(folder)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::Play(const std::string& file)
{
    // Without a sound card QSoundEffect would only fail later; skip it at once.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    const QString path = QDir(QString::fromStdString(folder_)).filePath(QString::fromStdString(file));
    if (!QFileInfo(path).isFile()) return;

    std::unique_ptr<QSoundEffect>& effect = effects_[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // Loading runs in the background; a sound still loading starts when it is ready. Playing
    // again starts from the beginning.
    effect->play();
}

namespace {

QtMessageHandler nextMessageHandler = nullptr;

void DropSoundServerMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("PulseAudioService:"))) return;
    if (nextMessageHandler) nextMessageHandler(type, context, message);
}

}  // namespace

void QuietMissingSoundServer()
{
    const QtMessageHandler previous = qInstallMessageHandler(DropSoundServerMessages);
    if (previous != DropSoundServerMessages) nextMessageHandler = previous;
}

}  // namespace widgets
