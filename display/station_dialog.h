#pragma once
// The station settings dialog "Observer's Location" without its widgets: filling it from the
// settings, the range checks of every edit, the options that change their settings at once,
// "&Save" and "&Cancel". The dialog window forwards its events here and shows what comes back.
#include <cstdint>
#include <string>

#include "display/map_scene.h"
#include "display/tracker.h"

namespace display {

// The texts of the dialog's five fields.
struct StationFieldTexts {
    std::string Latitude;
    std::string Longitude;
    std::string Location;
    std::string Altitude;
    std::string MinimumElevation;
};

// What the dialog shows when it opens: the fields and the option chosen in each group by its
// index (-1: none). No central-longitude option is shown chosen.
struct StationDialogContents {
    StationFieldTexts Fields;
    int ClockOption = -1;            // 0 = UT, 1 = local time
    int MarkerOption = -1;           // MarkerStyle: 0 = circle, 1 = icon
    int DaylightSavingOption = -1;   // 0 = off, 1 = on
    int ZoneForceOption = -1;        // ZoneForce: 0 = West, 1 = Normal, 2 = East
    int SatelliteOption = -1;        // SatelliteChoice: 0 = weather satellites and ISS, 1 = all
};

// "Force Time Zone": the zone shift -1, 0 or +1 hour.
enum class ZoneForce { West = 0, Normal = 1, East = 2 };
// "Satellite Display Options": the sets a start-up keeps.
enum class SatelliteChoice { WeatherAndIss = 0, All = 1 };
// The central longitude of the map.
enum class MapCentre { Longitude0 = 0, Longitude180 = 1 };

class StationDialogController {
public:
    explicit StationDialogController(Tracker& tracker);

    // Opening: remembers every setting the dialog may change, for "&Cancel", and gives what
    // the dialog shows. Filling the fields then runs their change checks.
    StationDialogContents Open();

    // Edits, on every change of a field's text: the setting takes the text's value at once and
    // a range error is reported. True when the field is to be emptied.
    bool SetLatitude(const std::string& text);
    bool SetLongitude(const std::string& text);
    void SetAltitude(const std::string& text);
    void SetMinimumElevation(const std::string& text);

    // The options; each sets its setting at once, and a value outside the group does nothing.
    void SetLocalTimeMode(bool local);
    void SetSatelliteMarker(MarkerStyle style);   // a circle or the icon
    void SetDaylightSaving(bool on);
    void SetZoneForce(ZoneForce force);
    void SetSatelliteChoice(SatelliteChoice choice);
    // Also puts the plain map picture for that centre on the map at once (DisplayState's
    // MapPicture); the relief style comes back with "&Save".
    void SetMapCentre(MapCentre centre);

    // "&Save": true when the dialog is to close; a save whose latitude or longitude does not
    // start with a number, or whose altitude or minimum elevation holds no whole number, is
    // refused, writes nothing and keeps it open.
    bool Save(const StationFieldTexts& fields);

    // "&Cancel": every setting the dialog changed goes back to its value at opening, the map
    // picture too; then the clock is reset to the computer clock. Back in UT, the clock's zone
    // caption shows what it showed at opening, not a zone the dialog chose meanwhile.
    void Cancel();

private:
    // The model's zone takes the options of the settings being edited.
    void FollowZoneOptions();
    // The settings the dialog may change, as they were when it opened.
    struct Opening {
        settings::StationSettings Settings;
        int MapPicture = 0;
        // The zone the time bar's clock caption named, to put back on Cancel.
        bool ZoneNamed = false;
        orbit::NamedZone LabelZone{};
    };

    Tracker& tracker_;
    Opening opening_;
};

}  // namespace display
