#pragma once
// The main window's behaviour without its widgets: start-up, activation, the one-second tick,
// the redraw that builds the map scene and the tracking panel, the display switches and the
// window state written at exit. The window forwards its events here and shows what comes back.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/map_scene.h"
#include "app/notifier.h"
#include "app/settings_files.h"
#include "elements/element_file.h"
#include "orbit/orbital_model.h"

namespace app {

inline constexpr const char* kWindowCaption = "ZENITRAK Satellite Tracker v 2.29";
inline constexpr const char* kEmptyButtonCaption = "-o-";
inline constexpr int kSatelliteButtons = 12;

// Whole-number copies of the last computed state, for drawing and for the tracking panel.
struct ShownState {
    int ShownLongitude{};   // whole degrees east 0..359
    int ShownLatitude{};
    int ShownAzimuth{};
    int ShownElevation{};
    std::int32_t ShownRange{};   // km
    std::int32_t ShownOrbit{};
};

// How a satellite button's text looks after a redraw.
enum class ButtonLook {
    Unchanged,      // left as it was
    Shown,          // bold, black: drawn on the map
    ShownSelected,  // bold, red: drawn, and the selected satellite
    Hidden,         // not bold, black
    HiddenEmpty,    // not bold, grey: an empty button
};

enum RunModes : std::int16_t { kFastBackward = 0, kBackward = 1, kRealTime = 2, kForward = 3, kFastForward = 4 };

struct DisplayState {
    std::array<std::int16_t, 13> ButtonShown{1};   // entry 12 never stored
    std::int16_t SunShown = 0;
    std::int16_t MoonShown = 0;
    std::int16_t FootprintsShown = 1;
    std::int16_t TrackOrbits = 0;      // orbits of track drawn ahead of each satellite
    std::int16_t TrackMenuIndex = 0;   // the checked ground-track item 0..4
    std::int16_t AlertsOn = 1;
    std::int16_t RunMode = kRealTime;
    std::int16_t MapUpToDate = 0;      // 0 = redraw at the next tick
    std::int16_t MinuteTicked = 0;     // 1 while the clock minute was advanced in seconds 0..3
    double LastElevation = -99;        // the selected satellite's elevation at the previous redraw
    ShownState Shown;
    bool TimerOn = true;
    int MapPicture = 0;                // 1..4: the picture on the map; 0 before the first
};

// What a redraw gives the window besides the scene.
struct RedrawOutput {
    MapScene Scene;
    std::array<std::string, 8> Labelx;   // the tracking panel's values
    ScenePoint StationLabelAt;           // the station name label's top-left corner
    int StationLabelWidth = 0;           // pixels
    std::string StationName;
    std::array<ButtonLook, kSatelliteButtons> Buttons{};
};

// What the start-up tells the window.
struct StartOutput {
    std::optional<ScenePoint> WindowPosition;   // pixels; only when the state file gave it
    bool OpenLoadingPanel = false;              // the element file gave no set
};

class DisplayController {
public:
    DisplayController(const orbit::Clock& clock, std::string startupFolder, Notifier& notifier);

    // Start-up after the single-instance check, in order: window state, its switches, the
    // model and settings, the map picture, the clock, the element file, the zone names.
    StartOutput Form_Load();
    // The window became active: button captions, real time, one redraw.
    void Form_Activate();
    // The one-second timer: the computer clock, the time-bar minute, a redraw when needed.
    void timer1_timer();
    // One full redraw at the time-bar clock's instant.
    void RedrawDisplay();
    // The window state written at exit; the position in pixels.
    bool m_exit_Click(int windowLeftPixels, int windowTopPixels);

    // The "&Map" menu.
    void m_sun_Click();
    void m_moon_Click();
    void m_hide_Click();
    void m_orbit_Click(int index);
    void m_swmap_Click();

    // Texts the window shows.
    std::string ButtonCaption(int button) const { return captions_[static_cast<std::size_t>(button)]; }
    const std::string& NextAosCaption() const { return nextAos_; }
    const std::string& PcClockText() const { return pcClock_; }
    const RedrawOutput& LastRedraw() const { return redraw_; }
    // Counts the redraws, so the window repaints the map only when there is a new scene.
    std::uint64_t RedrawCount() const { return redrawCount_; }

    orbit::OrbitalModel& model() { return model_; }
    const orbit::OrbitalModel& model() const { return model_; }
    SettingsFile& settingsFile() { return settings_; }
    const StationSettings& settings() const { return settings_.settings(); }
    elements::ElementLibrary& library() { return library_; }
    DisplayState& state() { return state_; }
    const DisplayState& state() const { return state_; }
    const std::string& startupFolder() const { return startupFolder_; }
    std::string WindowStatePath() const;

private:
    void ComputeShownState();
    void DrawAllObjects(RedrawOutput& out);
    void DrawObject(MapScene& scene, int longitude, int latitude, MarkerStyle style, bool selected);
    void DrawMarker(MapScene& scene, int longitude, int latitude, MarkerStyle style, bool selected);
    void DrawFootprint(MapScene& scene, int longitude, int latitude, MarkerStyle style, bool selected);
    void DrawGroundTrack(MapScene& scene);
    void ShowMapPicture();
    void ApplyTrackIndex();

    const orbit::Clock& clock_;
    std::string startupFolder_;
    SettingsFile settings_;
    orbit::OrbitalModel model_;
    elements::ElementLibrary library_;
    DisplayState state_;
    RedrawOutput redraw_;
    std::uint64_t redrawCount_ = 0;
    std::array<std::string, kSatelliteButtons> captions_;
    std::string nextAos_;
    std::string pcClock_;
};

// The outline of the area from which an object at a whole-degree sub-point and a distance from
// the Earth's centre is above the horizon: 41 points, broken where it crosses the map's edge.
Path FootprintOutline(int longitude, int latitude, double radiusKm, double earthRadiusKm, int mapCentre);

}  // namespace app
