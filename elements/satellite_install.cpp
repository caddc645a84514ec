/*
 * Keeps the satellite buttons in step with a table of element sets: each button holds a table slot
 * in Slots and that set's name in Captions, with slot 0 and kEmptyCaption marking a free button.
 * InstallSet and InstallSets place sets chosen by list line, and RemoveSatellite closes a gap.
 * CarriedSets and KeepCarriedSets carry the buttons across a change of table, finding each set by
 * catalogue number, then by name.
 */
#include "elements/satellite_install.h"

#include <cstddef>

namespace elements {

InstallResult InstallSet(const orbit::SetTable& sets, const std::vector<int>& setOrder, int line,
                         Buttons buttons)
{
    InstallResult result;
    // Only lines from 1 to the end of setOrder install; for those, the set is selected and the
    // list hidden even when no button changes.
    if (line < 1 || static_cast<std::size_t>(line) >= setOrder.size()) return result;

    const int slot = setOrder[static_cast<std::size_t>(line)];
    result.Select = slot;
    result.HideList = true;
    const std::string& name = sets[slot].Name;

    if (buttons.Captions[0] == name) return result;
    for (std::size_t button = 1; button < settings::kSatelliteButtons; ++button) {
        // A button is taken when it is free or is the last one, before its caption is compared, so
        // with no free button the last one is overwritten unless an earlier button already shows
        // the name.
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

MultiInstallResult InstallSets(const orbit::SetTable& sets, const std::vector<int>& setOrder, const std::vector<int>& lines,
                               Buttons buttons)
{
    MultiInstallResult result;
    for (const int line : lines) {
        if (line < 1 || static_cast<std::size_t>(line) >= setOrder.size()) continue;
        const int slot = setOrder[static_cast<std::size_t>(line)];
        const std::string& name = sets[slot].Name;
        bool onButton = false;
        // 0 means no free button was found, since button 0 is never a candidate; buttons filled
        // earlier in the loop count, so a line given twice installs once.
        std::size_t empty = 0;
        for (std::size_t button = 0; button < settings::kSatelliteButtons; ++button) {
            onButton = onButton || buttons.Captions[button] == name;
            if (empty == 0 && button >= 1 && buttons.Slots[button] == 0) empty = button;
        }
        if (onButton) continue;
        // Unlike InstallSet, a full row is never overwritten; the set is only counted.
        if (empty == 0) {
            ++result.LeftOut;
            continue;
        }
        buttons.Slots[empty] = static_cast<std::int16_t>(slot);
        buttons.Captions[empty] = name;
        ++result.Installed;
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
    // `line` indexes both the list and the buttons; with fewer than two entries nothing is
    // removed, so the last shown entry stays.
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

SetIdentity IdentityOf(const orbit::SetTable& sets, int slot)
{
    // Slots count from 1, so slot 0 and out-of-range slots give an empty identity.
    if (slot < 1 || slot > sets.Count) return {};
    return {sets[slot].CatalogNumber, sets[slot].Name};
}

int SlotOfSet(const orbit::SetTable& sets, const SetIdentity& set)
{
    if (set.Catalog.empty() && set.Name.empty()) return 0;
    // The catalogue number is searched first; within each search the first matching slot wins.
    if (!set.Catalog.empty())
        for (int slot = 1; slot <= sets.Count; ++slot)
            if (sets[slot].CatalogNumber == set.Catalog) return slot;
    for (int slot = 1; slot <= sets.Count; ++slot)
        if (sets[slot].Name == set.Name) return slot;
    return 0;
}

std::array<SetIdentity, settings::kSatelliteButtons> CarriedSets(const orbit::SetTable& sets, Buttons buttons)
{
    std::array<SetIdentity, settings::kSatelliteButtons> carried;
    for (std::size_t button = 0; button < settings::kSatelliteButtons; ++button)
        if (buttons.Captions[button] != kEmptyCaption) carried[button] = IdentityOf(sets, buttons.Slots[button]);
    return carried;
}

bool KeepCarriedSets(const orbit::SetTable& sets, const std::array<SetIdentity, settings::kSatelliteButtons>& carried,
                     int fallbackSlot, Buttons buttons)
{
    bool changed = false;
    bool anyKept = false;
    for (std::size_t button = 0; button < settings::kSatelliteButtons; ++button) {
        // Every button is rewritten, its caption taken from the table or cleared; only a changed
        // slot marks the result as changed.
        const int slot = SlotOfSet(sets, carried[button]);
        anyKept = anyKept || slot != 0;
        if (buttons.Slots[button] != slot) changed = true;
        buttons.Slots[button] = static_cast<std::int16_t>(slot);
        buttons.Captions[button] = slot != 0 ? sets[slot].Name : kEmptyCaption;
    }
    // When no carried set was found, the fallback slot goes on button 0 if it lies in the table.
    if (!anyKept && fallbackSlot >= 1 && fallbackSlot <= sets.Count) {
        buttons.Slots[0] = static_cast<std::int16_t>(fallbackSlot);
        buttons.Captions[0] = sets[fallbackSlot].Name;
        changed = true;
    }
    return changed;
}

}  // namespace elements
