/*
 * Builds one redraw's scene: the station cross, then the Sun, the Moon, the shown satellites and
 * last the selected satellite, each with marker, name, optional ground track and footprint.
 * ComputeShownState writes each object into the shared ShownState that DrawObject then reads, so
 * the two must run in that order. Drawing also sets the satellite buttons' faces, and the ground
 * track moves the model's instant forward and then restores it.
 */
#include "display/map_scene_builder.h"

#include <cmath>

#include "display/map_projection.h"
#include "display/time_bar.h"
#include "orbit/numeric.h"

namespace display {

namespace {

// Fifty two-minute steps make one 100-minute track orbit; TrackOrbits 2 gives 100 steps and 101
// points.
constexpr int kTrackStepsPerOrbit = 50;   // of two minutes: one track "orbit" is 100 minutes

}  // namespace

void MapSceneBuilder::AddStation(MapScene& scene) const
{
    const orbit::Station& station = tracker_.model.station();
    // The station is placed from whole degrees, so it moves on the map only in steps of 1.83 or
    // 2.6 pixels.
    const int x = StationMapX(orbit::WholeDegrees(station.StationLongitude), tracker_.settings().MapCentre);
    const int y = Pixel(MapY(orbit::WholeDegrees(station.StationLatitude)));
    scene.Items.push_back(StationCross{{x, y}});
}

orbit::Position MapSceneBuilder::ComputeShownState(int slot, orbit::Propagation propagation)
{
    orbit::OrbitalModel& model = tracker_.model;
    const orbit::Position p = model.PositionOf(slot, ClockFraction(model.clockState()), propagation);
    // With Propagation::Always the shown state is overwritten even when the set-up failed;
    // otherwise a failed or unusable result leaves the previous object's ShownState in place, so
    // callers must check the returned position before drawing.
    if (propagation == orbit::Propagation::Always || (p.SetUp && p.Usable)) {
        const orbit::SatelliteState& s = p.State;
        // The range is stored rounded to a whole number, saturating at the int limits.
        tracker_.state.Shown = {s.SubLongitude, s.SubLatitude, s.Azimuth, s.Elevation,
                                orbit::SaturatingInt32(std::nearbyint(s.Range)), s.OrbitNumber};
    }
    return p;
}

void MapSceneBuilder::AddObjects(MapScene& scene)
{
    orbit::OrbitalModel& model = tracker_.model;
    const DisplayState& state = tracker_.state;
    // The Sun and the Moon are drawn whatever their set-up gave.
    if (state.SunShown()) {
        ComputeShownState(orbit::kSunSlot, orbit::Propagation::Always);
        DrawObject(scene, MarkerStyle::Sun, true);
    }
    if (state.MoonShown()) {
        ComputeShownState(orbit::kMoonSlot, orbit::Propagation::Always);
        DrawObject(scene, MarkerStyle::Moon, true);
    }
    const auto style = static_cast<MarkerStyle>(tracker_.settings().MarkerStyle);
    for (int i = 0; i < kSatelliteButtons; ++i) {
        const int slot = buttons_.Slot(i);
        if (buttons_.Shown(i) == 1) {
            // A set whose elements cannot be used, or give no orbit at the shown instant, is
            // drawn nowhere.
            const orbit::Position p = ComputeShownState(slot, orbit::Propagation::WhenUsable);
            // OrbitHoldsNow is tested after the state is computed, so an orbit that no longer
            // holds still updates ShownState and the button face but draws no marker.
            if (p.SetUp && p.Usable && model.OrbitHoldsNow()) DrawObject(scene, style, false);
            buttons_.SetFace(i, {true, slot == model.SelectedSlot() ? colours::kRed : colours::kBlack});
        } else if (buttons_.Shown(i) == 0) {
            buttons_.SetFace(i, {false, slot == 0 ? kEmptyButtonGrey : colours::kBlack});
        }
    }
    // The selected satellite last, over the others, whether or not a button shows it.
    const orbit::Position selected = ComputeShownState(model.SelectedSlot(), orbit::Propagation::WhenUsable);
    // An unusable selected set ends the scene without its marker; SetUp is not tested here.
    if (!selected.Usable) return;
    if (model.OrbitHoldsNow()) DrawObject(scene, style, true);
}

void MapSceneBuilder::DrawObject(MapScene& scene, MarkerStyle style, bool selected)
{
    const ShownState& s = tracker_.state.Shown;
    const int centre = tracker_.settings().MapCentre;
    const int x = Pixel(MapX(s.ShownLongitude, centre));
    const int y = Pixel(MapY(s.ShownLatitude));
    const int styleNumber = static_cast<int>(style);
    // A marker style the settings file invents draws no marker, only the name.
    if (styleNumber >= 0 && styleNumber <= 3) scene.Items.push_back(Marker{style, selected, {x, y}});
    // The label sits 16 pixels right of the marker and 7 up; LeftEnd x - 16 lets the widget end it
    // left of the marker near the right edge.
    scene.Items.push_back(Label{{x + 16, y - 7}, tracker_.model.currentSatellite().SatName, colours::kYellow, x - 16});
    // Only satellites get a track; the Sun and the Moon never do.
    if ((style == MarkerStyle::Circle || style == MarkerStyle::Icon) && tracker_.state.TrackOrbits > 0)
        DrawGroundTrack(scene);
    if (!tracker_.state.FootprintsShown()) return;

    Path outline = FootprintOutline(s.ShownLongitude, s.ShownLatitude, tracker_.model.satelliteState().Radius,
                                    tracker_.model.constants().EarthRadius, centre);
    switch (style) {
    case MarkerStyle::Sun: outline.Colour = colours::kSunFootprint; break;
    case MarkerStyle::Moon: outline.Colour = colours::kMoonFootprint; break;
    default:
        outline.Colour = selected ? colours::kSelectedFootprint : colours::kFootprint;
        outline.Dotted = !selected;
        break;
    }
    scene.Items.push_back(std::move(outline));
}

void MapSceneBuilder::DrawGroundTrack(MapScene& scene)
{
    // The track is computed ahead of the shown instant; the model's instant and state are put
    // back afterwards, so the footprint and the pass alerts see the shown instant.
    orbit::OrbitalModel& model = tracker_.model;
    const orbit::ComputeInstant keptInstant = model.computeInstant();
    const orbit::SatelliteState keptState = model.satelliteState();
    const orbit::SatelliteState& s = model.satelliteState();
    const int hour = model.clockState().ClockHour;
    int minute = model.clockState().ClockMinute;
    const int centre = tracker_.settings().MapCentre;
    const auto pointAt = [&](int m) {
        // The instant is set as a day fraction: hour 10 and minute 30 give (0.5 + 10) / 24 =
        // 0.4375; minutes past 60 simply push the fraction on past the hour.
        model.computeInstant().InstantFraction = static_cast<float>((m / 60.0 + hour) / 24.0);
        model.Propagate();
        model.LookAngles();
        // s refers to the model's live state, so each Propagate and LookAngles call changes what
        // it reads.
        return ScenePoint{Pixel(MapX(s.SubLongitude, centre)), Pixel(MapY(s.SubLatitude))};
    };

    Path track{colours::kTrack, true, {}};
    ScenePoint previous = pointAt(minute);
    track.Start(previous);
    const int steps = tracker_.state.TrackOrbits * kTrackStepsPerOrbit;
    for (int i = 0; i < steps; ++i) {
        minute += 2;
        const ScenePoint p = pointAt(minute);
        // A jump of 400 pixels or more means the track wrapped round the map, so a new piece
        // starts instead of a line across it.
        if (EdgeJump(p.X, previous.X)) track.Start(p);
        else track.LineTo(p);
        previous = p;
    }
    scene.Items.push_back(std::move(track));
    model.computeInstant() = keptInstant;
    model.satelliteState() = keptState;
}

Path FootprintOutline(int longitude, int latitude, double radiusKm, double earthRadiusKm, int mapCentre)
{
    // beta is the half-angle at the Earth's centre of the visible cap: a radius twice the Earth's
    // gives arccos(0.5), 60 degrees.
    const double beta = orbit::ArcCos(earthRadiusKm / radiusKm);
    const double lambda = orbit::ToRadians(longitude);
    const double phi = orbit::ToRadians(latitude);
    const double sinBeta = std::sin(beta), cosBeta = std::cos(beta);
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);

    Path outline;
    int previousX = 0;
    constexpr int kPoints = 40;   // 41 points; the last closes the outline on the first
    for (int n = 0; n <= kPoints; ++n) {
        // The last point is the first again, so the outline closes exactly.
        const double t = (n % kPoints) * (2.0 * orbit::kPi / kPoints);
        const double x = sinBeta * std::cos(t);
        const double y = sinBeta * std::sin(t);
        const double z = cosBeta;
        // The circle round the pole is tilted by the latitude, then turned by the longitude,
        // giving the cap round the sub-point.
        const double z1 = z * cosPhi - x * sinPhi;
        const double x1 = z * sinPhi + x * cosPhi;
        const double y1 = y;
        const double z2 = z1 * cosLambda - y1 * sinLambda;
        const double y2 = z1 * sinLambda + y1 * cosLambda;
        const double x2 = x1;
        const ScenePoint p{Pixel(MapX(orbit::WholeDegrees(orbit::ArcTan2(y2, z2)), mapCentre)),
                           Pixel(MapY(orbit::WholeDegrees(orbit::ArcSin(x2))))};
        if (n == 0 || EdgeJump(p.X, previousX)) outline.Start(p);
        else outline.LineTo(p);
        previousX = p.X;
    }
    return outline;
}

}  // namespace display
