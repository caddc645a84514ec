#pragma once
// One set of a model on an orbital model of its own: the same clock, station and zone, but only
// that set in its table (slot 1), so that its places, passes and sky plot are computed without
// changing the source model's state and without copying its sets. Made once for a set, and
// again when the set's elements, the station or the zone change (Matches).
#include <string>

#include "orbit/orbital_model.h"

namespace station_control {

class SingleSetModel {
public:
    static constexpr int kSlot = 1;

    // The set in `slot` of `source`, whose station was set up from `station`.
    SingleSetModel(const orbit::OrbitalModel& source, int slot, const orbit::StationValues& station);
    SingleSetModel(const SingleSetModel&) = delete;
    SingleSetModel& operator=(const SingleSetModel&) = delete;

    // Whether the set sets up (its elements describe an orbit).
    bool Usable() const { return usable_; }
    // Whether this is still the set in `slot` of `source`, with the same station and zone.
    bool Matches(const orbit::OrbitalModel& source, int slot) const;
    int sourceSlot() const { return sourceSlot_; }
    const std::string& name() const { return model_.setTable()[kSlot].Name; }
    // The model, the set set up and selected on it.
    orbit::OrbitalModel& model() { return model_; }

private:
    orbit::FixedStationSettings station_;
    orbit::OrbitalModel model_;
    int sourceSlot_;
    bool usable_ = false;
};

}  // namespace station_control
