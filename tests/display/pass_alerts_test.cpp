// The pass test of the redraw: rise and end-of-pass sounds from two successive elevations.
#include "display/pass_alerts.h"

#include <gtest/gtest.h>

#include "support/pass_sounds.h"

namespace display {
namespace {

// A last elevation of −99 marks the first redraw after activation: it can still give Rise when the
// satellite is already up, but never End.
TEST(PassAlerts, SoundFollowsTheElevationsOfTwoRedraws)
{
    struct Case {
        const char* name;
        std::int16_t alertsOn;
        int elevation;
        double lastElevation;
        PassSound sound;
    };
    const Case cases[] = {
        {"rises from -1 to 0", 1, 0, -1, PassSound::Rise},
        {"first redraw after activation, already up", 1, 25, -99, PassSound::Rise},
        {"first redraw after activation, below the horizon", 1, -5, -99, PassSound::None},
        {"stays at 0", 1, 0, 0, PassSound::None},
        {"sinks from 1 to 0", 1, 0, 1, PassSound::None},
        {"sets from 1 to -1", 1, -1, 1, PassSound::End},
        {"sets from 0 to -1", 1, -1, 0, PassSound::End},
        {"first redraw after activation, set already", 1, -1, -99, PassSound::None},
        {"stays below", 1, -1, -1, PassSound::None},
        {"alerts off: no rise", 0, 0, -1, PassSound::None},
        {"alerts off: no end", 0, -1, 1, PassSound::None},
        {"alerts switch 2 counts as off", 2, 0, -1, PassSound::None},
    };
    // Rise needs an elevation of 0 or above after one below 0, and End needs one below 0 after one
    // at 0 or above. Only an alerts switch of exactly 1 lets either sound.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PassTest(c.alertsOn, c.elevation, c.lastElevation), c.sound);
    }
}

// None maps to an empty file name, so it has nothing to play.
TEST(PassAlerts, EachSoundHasItsFile)
{
    using test_support::PassSoundFile;
    EXPECT_EQ(PassSoundFile(PassSound::Rise), "alert.wav");
    EXPECT_EQ(PassSoundFile(PassSound::End), "fin.wav");
    EXPECT_EQ(PassSoundFile(PassSound::None), "");
}

}  // namespace
}  // namespace display
