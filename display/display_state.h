#pragma once
// The display state every command of the main window reads and changes: which satellites are
// drawn, the display switches, the run mode, what Print prints and whether the map is up to date.
#include <array>
#include <cstdint>

#include "settings/settings_files.h"

namespace display {

// Whole-number copies of the last computed state, for drawing and for the tracking panel.
struct ShownState {
    int ShownLongitude{};   // whole degrees east 0..359
    int ShownLatitude{};
    int ShownAzimuth{};
    int ShownElevation{};
    std::int32_t ShownRange{};   // km
    std::int32_t ShownOrbit{};
};

enum RunModes : std::int16_t { kFastBackward = 0, kBackward = 1, kRealTime = 2, kForward = 3, kFastForward = 4 };
// The ground-track choices of the "&Map" menu, in its order; the values are the stored menu index.
enum class GroundTracks { None = 0, OneOrbit = 1, TwoOrbits = 2, ThreeOrbits = 3, OneDay = 4 };

// The switches that change what the map shows mark the map for redrawing themselves; a plain
// field here changes nothing on the map.
class DisplayState {
public:
    bool SunShown() const { return sunShown_; }
    void SetSunShown(bool shown) { Change(sunShown_, shown); }
    bool MoonShown() const { return moonShown_; }
    void SetMoonShown(bool shown) { Change(moonShown_, shown); }
    bool FootprintsShown() const { return footprintsShown_; }
    void SetFootprintsShown(bool shown) { Change(footprintsShown_, shown); }
    // Whether the map shows the current state; false redraws it at the next tick.
    bool MapUpToDate() const { return mapUpToDate_; }
    void MarkMapForRedraw() { mapUpToDate_ = false; }
    void MarkMapDrawn() { mapUpToDate_ = true; }

    std::int16_t TrackOrbits = 0;      // orbits of track drawn ahead of each satellite
    std::int16_t TrackMenuIndex = 0;   // the checked ground-track item 0..4
    std::int16_t AlertsOn = 1;         // the pass sounds: only 1 sounds them
    std::int16_t UpdateWhenDue = 0;    // the element sources updated when due: only 1 updates
    std::int16_t PassDetails = 0;      // the pass lists show AOS/LOS azimuths and the highest point's time: only 1
    std::int16_t RunMode = kRealTime;
    std::int16_t RunButton = kRealTime;   // the checked run-mode button; activation leaves it
    std::int16_t PrintView = 0;        // what Print prints; 0 = nothing
    // The day of the last list as an offset: 0 yesterday, 1 today, 2 tomorrow, otherwise the
    // time-bar date's distance from today plus one. The list date is today + ListDay - 1.
    std::int16_t ListDay = 0;
    std::int16_t EphemerisDay = 0;     // the ephemeris's day from today: -1, 0 or 1
    bool MinuteTicked = false;         // the clock minute was advanced in seconds 0..3
    double LastElevation = -99;        // the selected satellite's elevation at the previous redraw
    ShownState Shown;
    bool TimerOn = true;
    bool SaveItemShown = false;        // "&Save default Element set": from a panel load to a save
    int MapPicture = 0;                // 1..4: the picture on the map; 0 before the first

private:
    void Change(bool& flag, bool value)
    {
        flag = value;
        mapUpToDate_ = false;
    }

    bool sunShown_ = false;
    bool moonShown_ = false;
    bool footprintsShown_ = true;
    bool mapUpToDate_ = false;
};

}  // namespace display
