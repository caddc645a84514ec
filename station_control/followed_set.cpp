/*
 * Copies one loaded set's elements and the source's station, and prepares a set at that station
 * from them with orbit::PrepareSet; Matches then compares slot number, every element field and the
 * station's coordinates to tell whether this copy still stands for the source's set.
 */
#include "station_control/followed_set.h"

namespace station_control {

namespace {

bool SameElements(const orbit::ElementSet& a, const orbit::ElementSet& b)
{
    return a.Name == b.Name && a.CatalogNumber == b.CatalogNumber && a.Epoch == b.Epoch && a.Decay == b.Decay &&
           a.EpochRevolution == b.EpochRevolution && a.Inclination == b.Inclination &&
           a.RightAscension == b.RightAscension && a.Eccentricity == b.Eccentricity &&
           a.ArgumentOfPerigee == b.ArgumentOfPerigee && a.MeanAnomaly == b.MeanAnomaly &&
           a.MeanMotion == b.MeanMotion && a.EpochYear == b.EpochYear && a.EpochDay == b.EpochDay;
}

bool SameStation(const orbit::Station& a, const orbit::Station& b)
{
    return a.StationLatitude == b.StationLatitude && a.StationLongitude == b.StationLongitude &&
           a.StationHeight == b.StationHeight;
}

bool LoadedSlot(const orbit::OrbitalModel& source, int slot)
{
    // A slot counts as loaded only when the table accepts it and it lies in 1..Count: with Count
    // 3, slots 0 and 4 are both refused.
    return orbit::SetTable::ValidSlot(slot) && slot >= 1 && slot <= source.setTable().Count;
}

}  // namespace

FollowedSet::FollowedSet(const orbit::OrbitalModel& source, int slot) : sourceSlot_(slot)
{
    // The station is stored before the slot check, so even an unloaded slot leaves set_ carrying
    // the station; the rest of set_ stays as constructed.
    set_.AtStation = source.station();
    if (!LoadedSlot(source, slot)) return;
    elements_ = source.setTable()[slot];
    set_ = orbit::PrepareSet(elements_, source.station());
}

bool FollowedSet::Matches(const orbit::OrbitalModel& source, int slot) const
{
    // A different slot number, or a slot no longer loaded, never matches, even when equal elements
    // now sit there.
    if (slot != sourceSlot_ || !LoadedSlot(source, slot)) return false;
    return SameElements(elements_, source.setTable()[slot]) && SameStation(set_.AtStation, source.station());
}

}  // namespace station_control
