#pragma once
// The file the window plays for a redraw's pass sound (display/sound_player.h), or "" for none.
#include <string>

#include "display/pass_alerts.h"
#include "display/sound_player.h"

namespace test_support {

inline std::string PassSoundFile(display::PassSound sound)
{
    switch (sound) {
    case display::PassSound::Rise:
        return display::kRiseSoundFile;
    case display::PassSound::End:
        return display::kEndSoundFile;
    case display::PassSound::None:
        break;
    }
    return {};
}

}  // namespace test_support
