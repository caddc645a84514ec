#pragma once
// One set of the tracker's table made ready at the station, for the places, passes and sky plot
// of station control: a value of its own, so that computing with it changes nothing of the
// tracker's model. Made again when the set's elements or the station change (Matches).
#include <string>

#include "orbit/orbital_model.h"
#include "orbit/set_at_station.h"

namespace station_control {

class FollowedSet {
public:
    // The set in `slot` of `source`, at `source`'s station.
    FollowedSet(const orbit::OrbitalModel& source, int slot);

    // Whether `slot` held a loaded set and its elements describe an orbit.
    bool Usable() const { return set_.Usable; }
    // Whether this is still the set in `slot` of `source`, at the same station.
    bool Matches(const orbit::OrbitalModel& source, int slot) const;
    int sourceSlot() const { return sourceSlot_; }
    const std::string& name() const { return elements_.Name; }
    const orbit::SetAtStation& set() const { return set_; }

private:
    int sourceSlot_;
    orbit::ElementSet elements_;
    orbit::SetAtStation set_;
};

}  // namespace station_control
