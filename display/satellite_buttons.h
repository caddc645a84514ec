#pragma once
// The twelve satellite buttons and "Show all Satellites" under them: for each button the slot of
// the set it carries (kept in the settings file), its caption, its face (bold, colour) and
// whether its satellite is drawn on the map (kept in the window state file). This object is
// the buttons' one owner: the display reads and changes them only here.
#include <array>
#include <cstdint>
#include <string>

#include "display/map_scene.h"
#include "elements/satellite_install.h"
#include "orbit/element_set.h"
#include "settings/settings_files.h"

namespace display {

inline constexpr const char* kEmptyButtonCaption = elements::kEmptyCaption;
using settings::kSatelliteButtons;
inline constexpr int kShowAllButton = kSatelliteButtons;   // "Show all Satellites", under the twelve
inline constexpr const char* kShowAllCaption = "Show all Satellites";
inline constexpr Rgb kEmptyButtonGrey{127, 127, 127};

// How a button's text is shown.
struct ButtonFace {
    bool Bold = false;
    Rgb Colour = kEmptyButtonGrey;
    bool operator==(const ButtonFace& o) const { return Bold == o.Bold && Colour == o.Colour; }
};

class SatelliteButtons {
public:
    // slots: the settings' ButtonSet, whose entry 12 belongs to "Show all Satellites" and stays
    // 0. Only button 0 starts shown.
    explicit SatelliteButtons(std::array<std::int16_t, kSatelliteButtons + 1>& slots);

    // Buttons 0..12; button 12 is "Show all Satellites".
    int Slot(int button) const { return slots_[Index(button)]; }
    const std::string& Caption(int button) const;
    const ButtonFace& Face(int button) const { return faces_[Index(button)]; }
    // Whether a button's satellite is drawn, as the window state file keeps it: 1 drawn, 0 not;
    // another number from a hand-edited file leaves the button's face alone at a redraw.
    std::int16_t Shown(int button) const { return shown_[Index(button)]; }
    // Every button's shown flag (ButtonShown of the window state file; entry 12 never stored).
    const std::array<std::int16_t, settings::kSatelliteButtons + 1>& AllShown() const { return shown_; }
    // An empty button carries no set: its caption is "-o-".
    bool IsEmpty(int button) const { return Caption(button) == kEmptyButtonCaption; }

    void SetFace(int button, ButtonFace face) { faces_[Index(button)] = face; }
    void SetBold(int button, bool bold) { faces_[Index(button)].Bold = bold; }
    void SetShown(int button, std::int16_t shown) { shown_[Index(button)] = shown; }

    // Every button whose slot holds a loaded set takes that set's name as its caption; the
    // others keep theirs, or with `emptyOthers` become "-o-" (after a new file was loaded, when
    // an old caption would name a set that is no longer there).
    void RefreshCaptions(const orbit::SetTable& sets, bool emptyOthers = false);
    // The slots and captions of buttons 0..11, for the install, removal and save rules.
    elements::Buttons ForRules() { return elements::Buttons{slots_, captions_}; }
    const std::array<std::string, kSatelliteButtons>& Captions() const { return captions_; }

private:
    static std::size_t Index(int button) { return static_cast<std::size_t>(button); }

    std::array<std::int16_t, kSatelliteButtons + 1>& slots_;
    std::array<std::int16_t, kSatelliteButtons + 1> shown_{1};
    std::array<std::string, kSatelliteButtons> captions_;
    std::array<ButtonFace, kSatelliteButtons + 1> faces_;
};

}  // namespace display
