/*
 * Edits the Tracker's station settings in place while the dialog is open. Open copies the settings
 * and the shown clock's zone caption into opening_, then turns the stored numbers into the
 * dialog's texts and option indices. Each field edit or option writes its setting at once; the
 * time-mode and daylight-saving options also pass into the model's zone through FollowZoneOptions.
 * Save checks all four number fields before writing anything, then writes the file and sets the
 * model up again while keeping the selected satellite. Cancel puts back what Open copied. Both
 * Save and Cancel end by resetting the clock.
 */
#include "display/station_dialog.h"

#include "display/map_projection.h"
#include "settings/station_checks.h"

namespace display {

namespace {

// The index of a choice whose setting holds `value` among `count` options from `first`; -1
// when it holds none of them.
int Choice(int value, int first, int count)
{
    // For example, Choice(s.ZoneShift, -1, 3) with a shift of +1 gives index 2 (East). A shift of
    // 2 gives index 3, which is out of range, so it returns -1 and no option is shown chosen.
    const int index = value - first;
    return index >= 0 && index < count ? index : -1;
}

// Guards the enum casts in the Set methods: an enum holding a value outside its group leaves the
// setting unchanged.
bool IsChoice(int index, int count)
{
    return index >= 0 && index < count;
}

}  // namespace

StationDialogController::StationDialogController(Tracker& tracker) : tracker_(tracker) {}

void StationDialogController::FollowZoneOptions()
{
    // The clock's time mode and daylight saving take effect as they are chosen; the station's
    // zone (from the longitude) changes at Save, when the station is set up again.
    const orbit::StationValues values = settings::StationValuesFrom(tracker_.settings());
    // The zone settings are changed through a reference, so the model uses the new options without
    // being set up again.
    orbit::ZoneSettings& zone = tracker_.model.zoneSettings();
    zone.DaylightSaving = values.DaylightSaving;
    zone.LocalTimeMode = values.LocalTimeMode;
}

StationDialogContents StationDialogController::Open()
{
    const settings::StationSettings& s = tracker_.settings();
    // A full copy of the settings; Cancel puts back from it only the fields this dialog can
    // change.
    opening_.Settings = s;
    // Kept for Cancel, which puts the caption back unless the restored settings are in local time.
    opening_.ZoneNamed = tracker_.model.shownClock().ZoneNamed;
    opening_.LabelZone = tracker_.model.shownClock().LabelZone;

    StationDialogContents out;
    out.Fields.Latitude = s.LatitudeText;
    out.Fields.Longitude = s.LongitudeText;
    out.Fields.Location = s.StationName;
    out.Fields.Altitude = std::to_string(s.AltitudeMetres);
    out.Fields.MinimumElevation = std::to_string(s.MinimumElevation);
    // A stored value outside its option range shows no option chosen rather than a wrong one.
    out.ClockOption = Choice(s.LocalTimeMode, 0, 2);
    out.MarkerOption = Choice(s.MarkerStyle, 0, 2);
    out.DaylightSavingOption = Choice(s.DaylightSavingOption, 0, 2);
    // The shift runs from -1 to +1, so the first option is -1 and the index is the shift plus one.
    out.ZoneForceOption = Choice(s.ZoneShift, -1, 3);
    out.SatelliteOption = Choice(s.SetFilter, 0, 2);
    return out;
}

bool StationDialogController::SetLatitude(const std::string& text)
{
    // The raw text is stored before it is checked, so an out-of-range text stays in the settings
    // until Save or Cancel replaces it.
    tracker_.settingsFile.settings().LatitudeText = text;
    const settings::FieldCheck check = settings::CheckLatitude(text);
    // A range error is reported at once; the return value tells the dialog whether to empty the
    // field.
    if (check.Error) tracker_.notifier.Stop(settings::kRangeErrorTitle, settings::RangeErrorText(*check.Error));
    return check.EmptyField;
}

bool StationDialogController::SetLongitude(const std::string& text)
{
    tracker_.settingsFile.settings().LongitudeText = text;
    const settings::FieldCheck check = settings::CheckLongitude(text);
    if (check.Error) tracker_.notifier.Stop(settings::kRangeErrorTitle, settings::RangeErrorText(*check.Error));
    return check.EmptyField;
}

void StationDialogController::SetAltitude(const std::string& text)
{
    // Altitude is only rounded; it has no range check, unlike the minimum elevation below.
    tracker_.settingsFile.settings().AltitudeMetres = settings::RoundedFieldValue(text);
}

void StationDialogController::SetMinimumElevation(const std::string& text)
{
    tracker_.settingsFile.settings().MinimumElevation = settings::RoundedFieldValue(text);
    const settings::FieldCheck check = settings::CheckMinimumElevation(text);
    if (check.Error) tracker_.notifier.Stop(settings::kRangeErrorTitle, settings::RangeErrorText(*check.Error));
}

void StationDialogController::SetLocalTimeMode(bool local)
{
    tracker_.settingsFile.settings().LocalTimeMode = local ? 1 : 0;
    // Called after the setting is stored, because FollowZoneOptions reads the settings and not the
    // argument.
    FollowZoneOptions();
}

void StationDialogController::SetSatelliteMarker(MarkerStyle style)
{
    const int index = static_cast<int>(style);
    // MarkerStyle has two options, so any index other than 0 or 1 is ignored.
    if (!IsChoice(index, 2)) return;
    tracker_.settingsFile.settings().MarkerStyle = static_cast<std::int16_t>(index);
}

void StationDialogController::SetDaylightSaving(bool on)
{
    tracker_.settingsFile.settings().DaylightSavingOption = on ? 1 : 0;
    FollowZoneOptions();
}

void StationDialogController::SetZoneForce(ZoneForce force)
{
    const int index = static_cast<int>(force);
    if (!IsChoice(index, 3)) return;
    // Index 0..2 is stored as shift -1..+1, the reverse of the Choice call in Open.
    tracker_.settingsFile.settings().ZoneShift = static_cast<std::int16_t>(index - 1);
}

void StationDialogController::SetSatelliteChoice(SatelliteChoice choice)
{
    const int index = static_cast<int>(choice);
    if (!IsChoice(index, 2)) return;
    tracker_.settingsFile.settings().SetFilter = static_cast<std::int16_t>(index);
}

void StationDialogController::SetMapCentre(MapCentre centre)
{
    const int index = static_cast<int>(centre);
    if (!IsChoice(index, 2)) return;
    tracker_.settingsFile.settings().MapCentre = static_cast<std::int16_t>(index);
    // The plain picture at once; what is drawn over it follows at the next redraw.
    tracker_.state.MapPicture = MapPicture(index, 0);
    // Only the map is marked here; nothing else is redrawn until the next redraw.
    tracker_.state.MarkMapForRedraw();
}

bool StationDialogController::Save(const StationFieldTexts& fields)
{
    // Refused before anything changes: nothing is written and the dialog stays open.
    const std::string latitude = settings::FirstCommaToPoint(fields.Latitude);
    const std::string longitude = settings::FirstCommaToPoint(fields.Longitude);
    // Latitude is checked before longitude, and the first failure reports its own field and stops
    // the save.
    for (const auto& [text, field] : {std::pair{&latitude, settings::CoordinateFieldName::Latitude},
                                      std::pair{&longitude, settings::CoordinateFieldName::Longitude}}) {
        if (settings::StartsWithNumber(*text)) continue;
        tracker_.notifier.Stop(settings::kRangeErrorTitle, settings::CoordinateRefusalText(field));
        return false;
    }
    // A field with no whole number refuses the save, so nothing has been written to the settings
    // yet.
    const std::optional<std::int16_t> altitude = settings::WholeNumberField(fields.Altitude);
    if (!altitude) {
        tracker_.notifier.Stop(settings::kRangeErrorTitle,
                               settings::WholeNumberRefusalText(settings::WholeNumberFieldName::Altitude));
        return false;
    }
    const std::optional<std::int16_t> minimumElevation = settings::WholeNumberField(fields.MinimumElevation);
    if (!minimumElevation) {
        tracker_.notifier.Stop(settings::kRangeErrorTitle,
                               settings::WholeNumberRefusalText(settings::WholeNumberFieldName::MinimumElevation));
        return false;
    }

    // This point is reached only when all four fields passed, so the settings in memory change
    // together.
    settings::StationSettings& s = tracker_.settingsFile.settings();
    s.LatitudeText = latitude;
    s.LongitudeText = longitude;
    s.StationName = fields.Location;
    s.AltitudeMetres = *altitude;
    s.MinimumElevation = *minimumElevation;

    // The new station's set-up selects slot 1; the satellite the user follows stays selected.
    const int selected = tracker_.model.SelectedSlot();
    // On success, the model is set up again from the file just written.
    if (tracker_.WriteSettings()) {
        tracker_.model.InitModel();
    } else {
        // A failed write is told; the file holds older values, so the station is set up from
        // the ones in memory.
        tracker_.model.InitModelWith(settings::StationValuesFrom(s));
    }
    // Selects the slot saved before the set-up again, because the set-up selects slot 1.
    tracker_.model.Select(selected);
    // What the model's set-up also does to the display, as at start-up.
    tracker_.state.SetFootprintsShown(true);
    tracker_.buttons.SetShown(0, 1);
    const int picture = MapPicture(s.MapCentre, s.ReliefMap);
    // A zero picture leaves the current picture in place.
    if (picture != 0) tracker_.state.MapPicture = picture;
    tracker_.state.MarkMapForRedraw();

    // The clock is reset last, after the model has been set up for the new station.
    tracker_.model.ResetClock();
    return true;
}

void StationDialogController::Cancel()
{
    settings::StationSettings& s = tracker_.settingsFile.settings();
    // Only the fields the dialog can change are put back; the station name edited in Save is not a
    // live edit, so it needs no restore.
    const settings::StationSettings& was = opening_.Settings;
    s.LatitudeText = was.LatitudeText;
    s.LongitudeText = was.LongitudeText;
    s.AltitudeMetres = was.AltitudeMetres;
    s.MinimumElevation = was.MinimumElevation;
    s.LocalTimeMode = was.LocalTimeMode;
    s.MarkerStyle = was.MarkerStyle;
    s.DaylightSavingOption = was.DaylightSavingOption;
    s.ZoneShift = was.ZoneShift;
    s.SetFilter = was.SetFilter;
    // Called after LocalTimeMode and DaylightSavingOption are restored, so the model's zone takes
    // the opening values.
    FollowZoneOptions();
    // SetMapCentre is the only option that changed the picture, so the picture is loaded again
    // only when the centre differs.
    if (s.MapCentre != was.MapCentre) {
        s.MapCentre = was.MapCentre;
        const int picture = MapPicture(s.MapCentre, s.ReliefMap);
        if (picture != 0) tracker_.state.MapPicture = picture;
        tracker_.state.MarkMapForRedraw();
    }

    tracker_.model.ResetClock();
    // In local time the reset has named the zone of the settings put back.
    if (tracker_.model.zoneSettings().LocalTimeMode != 1) {
        // Puts back the caption saved by Open, because the zone may have been named while the
        // dialog was open.
        tracker_.model.shownClock().ZoneNamed = opening_.ZoneNamed;
        tracker_.model.shownClock().LabelZone = opening_.LabelZone;
    }
}

}  // namespace display
