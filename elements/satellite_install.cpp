#include "elements/satellite_install.h"

#include <cstddef>

namespace elements {

InstallResult InstallSet(const orbit::SetTable& sets, const std::vector<int>& setOrder, int line,
                         Buttons buttons)
{
    InstallResult result;
    if (line < 1 || static_cast<std::size_t>(line) >= setOrder.size()) return result;

    const int slot = setOrder[static_cast<std::size_t>(line)];
    result.Select = slot;
    result.HideList = true;
    const std::string& name = sets[slot].Name;

    if (buttons.Captions[0] == name) return result;
    for (std::size_t button = 1; button < settings::kSatelliteButtons; ++button) {
        if (buttons.Slots[button] == 0 || button == settings::kSatelliteButtons - 1) {
            buttons.Slots[button] = static_cast<std::int16_t>(slot);
            buttons.Captions[button] = name;
            result.Button = static_cast<int>(button);
            result.WriteSettings = true;
            return result;
        }
        if (buttons.Captions[button] == name) return result;
    }
    return result;
}

std::vector<std::string> RemovalList(const std::array<std::string, settings::kSatelliteButtons>& captions)
{
    std::vector<std::string> lines;
    for (const std::string& caption : captions) {
        if (caption != kEmptyCaption) lines.push_back(caption);
    }
    return lines;
}

RemoveResult RemoveSatellite(int line, Buttons buttons)
{
    const std::size_t lines = RemovalList(buttons.Captions).size();
    if (lines < 2 || line < 0 || static_cast<std::size_t>(line) >= lines) return {};

    for (std::size_t button = static_cast<std::size_t>(line); button + 1 < settings::kSatelliteButtons; ++button) {
        buttons.Captions[button] = buttons.Captions[button + 1];
        buttons.Slots[button] = buttons.Slots[button + 1];
    }
    buttons.Captions[settings::kSatelliteButtons - 1] = kEmptyCaption;
    buttons.Slots[settings::kSatelliteButtons - 1] = 0;
    return {true};
}

int ResetButtonsForSave(const orbit::SetTable& sets, Buttons buttons)
{
    for (std::size_t button = 0; button < settings::kSatelliteButtons; ++button) {
        buttons.Captions[button] = kEmptyCaption;
        buttons.Slots[button] = 0;
    }
    buttons.Slots[0] = 1;
    buttons.Captions[0] = sets[1].Name;
    return 0;
}

}  // namespace elements
