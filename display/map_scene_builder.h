#pragma once
// Builds the map scene of one redraw: the station with its name, the Sun and the Moon when they
// are shown, every satellite shown on a button and last the selected one, each with its marker,
// name, footprint and ground track.
#include "display/map_scene.h"
#include "display/satellite_buttons.h"
#include "display/tracker.h"

namespace display {

class MapSceneBuilder {
public:
    MapSceneBuilder(Tracker& tracker, SatelliteButtons& buttons) : tracker_(tracker), buttons_(buttons) {}

    // The station cross and its name label.
    void AddStation(MapScene& scene) const;
    // The objects, in drawing order; sets the buttons' faces and leaves the selected satellite
    // set up and its whole-number state in the display state's Shown.
    void AddObjects(MapScene& scene);

private:
    // Where a set is at the time bar's instant, its whole-number state put in Shown when it was
    // propagated.
    orbit::Position ComputeShownState(int slot, orbit::Propagation propagation);
    void DrawObject(MapScene& scene, MarkerStyle style, bool selected);
    void DrawGroundTrack(MapScene& scene);

    Tracker& tracker_;
    SatelliteButtons& buttons_;
};

// The outline of the area from which an object at a whole-degree sub-point and a distance from
// the Earth's centre is above the horizon: 41 points, broken where it crosses the map's edge.
Path FootprintOutline(int longitude, int latitude, double radiusKm, double earthRadiusKm, int mapCentre);

}  // namespace display
