#pragma once
// Playing the pass sounds. The redraw asks for a sound by its bare file name; a player finds it
// in the start-up folder. Playing never blocks, and a sound that cannot be played is skipped
// without a message.
#include <string>

namespace display {

inline constexpr const char* kRiseSoundFile = "alert.wav";   // the selected satellite rises
inline constexpr const char* kEndSoundFile = "fin.wav";      // its pass ends

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound in `file` (a bare name) from its beginning and returns at once.
    virtual void Play(const std::string& file) = 0;
};

}  // namespace display
