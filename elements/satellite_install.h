#pragma once
// Putting loaded sets on the satellite buttons and taking them off again, and the button reset
// that goes with saving the default element file. Plain functions over the buttons' slots and
// captions; the window shows the lists and applies the results.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "orbit/element_set.h"
#include "settings/settings_files.h"

namespace elements {

inline constexpr const char* kEmptyCaption = "-o-";  // the caption of an empty button

// The satellite buttons: the slot on each (the settings' ButtonSet, 0 = empty; entry 12 belongs
// to "Show all Satellites" and is left alone) and the captions of buttons 0..11.
struct Buttons {
    std::array<std::int16_t, settings::kSatelliteButtons + 1>& Slots;
    std::array<std::string, settings::kSatelliteButtons>& Captions;
};

struct InstallResult {
    int Button = -1;             // the button the set went on; -1 when nothing was installed
    bool WriteSettings = false;  // a set was installed: write the settings file
    bool HideList = false;       // hide the install list
    std::optional<int> Select;   // the slot the caller selects; none for a line outside the list
};

// A click on line `line` (1 for the top line) of the install list, whose line k shows the set in
// slot setOrder[k]. That slot is to become the selected slot (Select). The set then goes on the first button
// from 1 on that is empty (slot 0) or is button 11, unless a button before that one (button 0
// included) already carries a caption equal to the set's name. The button is not selected. A
// line outside the list changes nothing.
InstallResult InstallSet(const orbit::SetTable& sets, const std::vector<int>& setOrder, int line,
                         Buttons buttons);

// Several lines of the install list at once (1 for the top line), in the order given: each set
// goes on the first empty button from 1 on, unless a button (button 0 included) already carries a
// caption equal to its name; once no button from 1 to 11 is empty the rest are left out (button 11
// is not taken over as by a single click). The selection does not change. Returns how many sets
// were installed and how many found no free button.
struct MultiInstallResult {
    int Installed = 0;
    int LeftOut = 0;
};
MultiInstallResult InstallSets(const orbit::SetTable& sets, const std::vector<int>& setOrder, const std::vector<int>& lines,
                               Buttons buttons);

// The lines of the removal list: the captions of buttons 0..11, in order, that are not "-o-".
std::vector<std::string> RemovalList(const std::array<std::string, settings::kSatelliteButtons>& captions);

struct RemoveResult {
    // Buttons `line`..11 moved down by one. The caller then shows those buttons not bold in
    // black, writes the settings file, selects button 0 as a double-click on it does, and hides
    // the removal list. When false nothing changed and the list stays open.
    bool Removed = false;
};

// A click on line `line` (0 for the top line) of the removal list, which stands for button
// `line`. With fewer than two lines in the list (see RemovalList) the last satellite stays.
// Otherwise every button from `line` to 10 takes the caption and slot of the next one, and
// button 11 becomes empty ("-o-", slot 0).
RemoveResult RemoveSatellite(int line, Buttons buttons);

// The buttons after saving the default element file: every button empty ("-o-", slot 0), then
// button 0 gets slot 1 and the caption of the set in slot 1. Returns the slot the caller
// selects: 0, no satellite. The caller shows buttons 1..11 not bold in grey and button 0 bold
// in red, and writes the settings file after the element file.
int ResetButtonsForSave(const orbit::SetTable& sets, Buttons buttons);

// A set as the tracker knows it across files: its catalogue number and name. Empty for no set.
struct SetIdentity {
    std::string Catalog;
    std::string Name;
    bool operator==(const SetIdentity& o) const { return Catalog == o.Catalog && Name == o.Name; }
};
// The identity of the set in `slot`; empty for a slot outside 1..count.
SetIdentity IdentityOf(const orbit::SetTable& sets, int slot);
// The slot of the same satellite among the loaded sets: the first with the same catalogue number,
// else the first with the same name; 0 when there is none.
int SlotOfSet(const orbit::SetTable& sets, const SetIdentity& set);
// What buttons 0..11 carry: empty for a button without a set ("-o-", or a slot outside 1..count).
std::array<SetIdentity, settings::kSatelliteButtons> CarriedSets(const orbit::SetTable& sets, Buttons buttons);

// After a load: each button takes the slot of the satellite it carried before (SlotOfSet) in the
// new sets, and its name as the caption; a button whose satellite is gone becomes empty ("-o-",
// slot 0), and so does one that carried none. When no button keeps a satellite, button 0 takes
// `fallbackSlot`, so that one satellite is always on a button. Returns whether a slot changed
// (the caller then writes the settings file).
bool KeepCarriedSets(const orbit::SetTable& sets, const std::array<SetIdentity, settings::kSatelliteButtons>& carried,
                            int fallbackSlot, Buttons buttons);

}  // namespace elements
