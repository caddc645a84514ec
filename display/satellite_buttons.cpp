/*
 * Keeps the buttons' captions, faces and shown flags beside the slot array held by reference;
 * RefreshCaptions updates captions from the set table, and the show-all button has a fixed
 * caption.
 */
#include "display/satellite_buttons.h"

namespace display {

namespace {
// captions_ has no entry for the show-all button, so Caption returns a reference to this string
// instead.
const std::string kShowAll = kShowAllCaption;
}

SatelliteButtons::SatelliteButtons(std::array<std::int16_t, kSatelliteButtons + 1>& slots)
    : slots_(slots)
{
    captions_.fill(kEmptyButtonCaption);
    faces_[kShowAllButton].Colour = colours::kBlack;
}

const std::string& SatelliteButtons::Caption(int button) const
{
    return button == kShowAllButton ? kShowAll : captions_[Index(button)];
}

void SatelliteButtons::RefreshCaptions(const orbit::SetTable& sets, bool emptyOthers)
{
    for (int i = 0; i < kSatelliteButtons; ++i) {
        const int slot = slots_[Index(i)];
        // A slot of 0, negative, or past Count counts as not loaded.
        if (slot > 0 && slot <= sets.Count) captions_[Index(i)] = sets[slot].Name;
        else if (emptyOthers) captions_[Index(i)] = kEmptyButtonCaption;
    }
}

}  // namespace display
