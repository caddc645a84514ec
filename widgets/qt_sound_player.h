#pragma once
// The sound player of the window: a QSoundEffect for each sound file of the start-up folder,
// made when the file is first played and kept for the rest of the run.
#include <QtGlobal>

#include <map>
#include <memory>
#include <string>

#include "display/sound_player.h"

QT_BEGIN_NAMESPACE
class QSoundEffect;
QT_END_NAMESPACE

namespace widgets {

class QtSoundPlayer final : public display::SoundPlayer {
public:
    explicit QtSoundPlayer(std::string folder);
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    // Plays nothing, and says nothing, when the computer has no audio output or the file is
    // missing; a file that cannot be decoded stays silent too. The sound plays on Qt's audio
    // service while the caller goes on.
    void Play(const std::string& file) override;

private:
    std::string folder_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

// Keeps the sound service's complaint about a missing sound server off the terminal: on such a
// computer the alerts simply stay silent. Every other message goes on to the handler that was
// installed before.
void QuietMissingSoundServer();

}  // namespace widgets
