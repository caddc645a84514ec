// Any bytes as a window state file: what a failure keeps and drops, and a complete text that
// writes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings_files.h"
#include "fuzz_check.h"

namespace {

using fuzz::Require;

// Compares the seven switches only, not the window position or the buttons.
bool SameSwitches(const settings::WindowState& a, const settings::WindowState& b)
{
    return a.TimeBarLocal == b.TimeBarLocal && a.AlertsOn == b.AlertsOn && a.SunShown == b.SunShown &&
           a.MoonShown == b.MoonShown && a.TrackOrbits == b.TrackOrbits && a.UpdateWhenDue == b.UpdateWhenDue &&
           a.PassDetails == b.PassDetails;
}

bool Same(const settings::WindowState& a, const settings::WindowState& b)
{
    return a.WindowLeft == b.WindowLeft && a.WindowTop == b.WindowTop && a.ButtonShown == b.ButtonShown &&
           SameSwitches(a, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const settings::WindowStateRead read = settings::ParseWindowState(text);
    const settings::WindowState defaults;
    // The entry at kSatelliteButtons must keep its default whatever the text holds.
    Require(read.State.ButtonShown[settings::kSatelliteButtons] == defaults.ButtonShown[settings::kSatelliteButtons], "the thirteenth button entry changed");

    // Three outcomes: with no position read, the whole state stays at its defaults; with the
    // position read but the text incomplete, only the switches must stay at their defaults, while
    // the position and buttons may be taken; a complete text must survive writing and reading.
    if (!read.PositionRead) {
        Require(!read.Complete, "complete without the window position");
        Require(Same(read.State, defaults), "something was taken from a text whose position did not read");
        return 0;
    }
    if (!read.Complete) {
        Require(SameSwitches(read.State, defaults), "a switch was taken from a text that failed");
        return 0;
    }
    // The writer's text of a complete state must read as complete and give the same position,
    // buttons and switches.
    const settings::WindowStateRead again = settings::ParseWindowState(settings::FormatWindowState(read.State));
    Require(again.Complete, "the writer's text of a complete state does not read");
    Require(Same(again.State, read.State), "the writer's text reads back to another state");
    return 0;
}
