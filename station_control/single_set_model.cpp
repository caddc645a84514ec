/*
 * Builds an orbital model on the source's clock with its own station values, copies the source's
 * zone settings, then copies one set into slot 1 and sets it up there. Matches compares the copied
 * elements, the model's station and the zone with the source's.
 */
#include "station_control/single_set_model.h"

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

bool SameZone(const orbit::ZoneSettings& a, const orbit::ZoneSettings& b)
{
    return a.ZoneIndex == b.ZoneIndex && a.DaylightSaving == b.DaylightSaving && a.LocalTimeMode == b.LocalTimeMode;
}

}  // namespace

// station_ is declared before model_, so it is built first and can be handed to model_'s
// constructor.
SingleSetModel::SingleSetModel(const orbit::OrbitalModel& source, int slot, const orbit::StationValues& station)
    : station_(station), model_(source.computerClock(), station_), sourceSlot_(slot)
{
    model_.InitModel();
    model_.zoneSettings() = source.zoneSettings();
    model_.ResetClock();
    // An invalid or unloaded slot leaves the table unfilled and usable_ false.
    if (!orbit::SetTable::ValidSlot(slot) || slot < 1 || slot > source.setTable().Count) return;
    model_.setTable()[kSlot] = source.setTable()[slot];
    // Count 1 makes the copied set the table's only set.
    model_.setTable().Count = 1;
    model_.Select(kSlot);
    // Usable needs both the set-up call and SetUpSucceeded to report success.
    usable_ = model_.SetUpSatellite(kSlot) && model_.SetUpSucceeded();
}

bool SingleSetModel::Matches(const orbit::OrbitalModel& source, int slot) const
{
    if (slot != sourceSlot_ || !orbit::SetTable::ValidSlot(slot) || slot < 1 || slot > source.setTable().Count)
        return false;
    // The model's station comes from the given station values, so values that differ from the
    // source's station make every Matches false.
    return SameElements(model_.setTable()[kSlot], source.setTable()[slot]) &&
           SameStation(model_.station(), source.station()) && SameZone(model_.zoneSettings(), source.zoneSettings());
}

}  // namespace station_control
