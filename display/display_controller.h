#pragma once
// The main window's behaviour without its widgets: start-up, activation, the one-second tick,
// the redraw that builds the map scene and the tracking panel, the time bar, the satellite
// buttons and the map's keys, the display switches and the window state written at exit. The
// window forwards its events here and shows what comes back.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/display_state.h"
#include "display/map_scene.h"
#include "settings/notifier.h"
#include "settings/settings_files.h"
#include "display/map_scene_builder.h"
#include "display/satellite_buttons.h"
#include "display/pass_alerts.h"
#include "display/time_bar.h"
#include "display/tracker.h"
#include "elements/element_file.h"
#include "elements/satellite_install.h"
#include "orbit/orbital_model.h"
#include "zenitrak_version.h"

namespace display {

inline constexpr const char* kWindowCaption = "ZENITRAK Satellite Tracker v " ZENITRAK_VERSION;

// "3 satellites were put on the buttons; 2 found no free button." after several were added at once.
std::string LeftOutOfButtonsText(const elements::MultiInstallResult& result);

// What a redraw gives the window besides the scene.
struct RedrawOutput {
    MapScene Scene;
    std::array<std::string, 8> Labelx;   // the tracking panel's values
    ScenePoint StationLabelAt;           // the station name label's top-left corner
    int StationLabelWidth = 0;           // pixels
    std::string StationName;
    PassSound Sound = PassSound::None;   // the pass alert this redraw asks the window to play
};

// What the start-up tells the window.
// A line of the install list: the set's name, and its catalogue number and age beside it.
struct InstallLine {
    std::string Name;
    std::string Catalog;
    std::string Detail;        // listings::InstallListDetail
    std::string Description;   // listings::InstallListDescription
};

struct StartOutput {
    std::optional<ScenePoint> WindowPosition;   // pixels; only when the state file gave it
    bool OpenLoadingPanel = false;              // the element file gave no set
};

class DisplayController {
public:
    // tracker: the shared state this display shows and changes.
    explicit DisplayController(Tracker& tracker);

    // Start-up after the single-instance check, in order: window state, its switches, the
    // model and settings, the map picture, the clock, the element file, the zone names.
    StartOutput Start();
    // The window became active: button captions, real time, one redraw.
    void Activate();
    // The one-second timer: the computer clock, the time-bar minute, a redraw when needed. A tick
    // more than two seconds after the one before (or after the start or Reset Time) was held back
    // (a start waiting for a file, a message, a compile): it resumes the tick first.
    void Tick();
    // One full redraw at the time-bar clock's instant.
    void RedrawDisplay();
    // The window state written at exit; the position in pixels.
    bool WriteWindowState(int windowLeftPixels, int windowTopPixels);

    // The "&Map" menu: the Sun, the Moon, the footprints shown or hidden in turn.
    void ToggleSun();
    void ToggleMoon();
    void ToggleFootprints();
    // The ground tracks drawn ahead of each satellite; a value outside the five is "no tracks".
    void SetGroundTracks(GroundTracks tracks);
    // The relief map and the plain one in turn; the choice is written to the settings.
    void ToggleReliefMap();

    // The time bar.
    // One step up or down of year, month, day, hour, minute or one orbit; a step past the end
    // of the calendar is refused and told.
    void StepTimeBar(TimeBarStep what, StepDirection direction);
    // The zone the time bar shows: UT/GMT and LOCAL in turn.
    void SwitchTimeBarZone();
    // Fast backward, backward, real time, forward or fast forward; any other value does nothing.
    void SetRunMode(RunModes mode);
    // Back to the computer clock, in real time; the one-second timer runs again.
    void ResetTime();
    // The tick runs again after it was held since `since`: in real-time mode the time bar gains
    // the computer-clock minutes that began meanwhile, so a bar that followed the computer clock
    // is back on it and one set elsewhere keeps its distance; the minute begun is not counted again.
    void ResumeTick(orbit::UtSecond since);
    // The selected satellite's next or previous acquisition of signal, by minute steps.
    void SearchAos(AosSearch which);

    // The satellite buttons 0..11: the button's satellite drawn or hidden in turn (the selected
    // one stays drawn); an empty button or one outside the twelve does nothing.
    void ToggleSatelliteShown(int button);
    // "Show all Satellites": every button that carries a satellite is drawn.
    void ShowAll();
    // Selects the satellite of button 0..11 and draws it alone; "Show all Satellites" (12)
    // hides them all and keeps the selection. An empty button does nothing.
    void SelectOnly(int button);
    // A character key pressed on the map (27 is Esc).
    void PressMapKey(int keyAscii);

    // "&Audio Alerts": the pass sounds on and off.
    void ToggleAlerts();

    // Element files and the buttons' satellites.
    // A file chosen in the loading panel (or dropped on the map): the timer on, the file
    // loaded, the install list filled, the save item shown. Each button keeps the satellite it
    // showed when the new file holds it (by catalogue number, then by name), the others become
    // empty; the selection follows its satellite. A file that gives no set leaves the loaded
    // sets, the buttons, the selection and the timer as they were.
    void LoadElementFile(const std::string& folder, const std::string& fileName);
    // The install list: the loaded sets' names in name order.
    // The install list's lines: each set's name with its catalogue number and age.
    std::vector<InstallLine> InstallListLines() const;
    // A click on line `line` (1 for the top) of the install list.
    elements::InstallResult InstallSet(int line);
    // Several lines of the install list at once (1 for the top), chosen with Ctrl or Shift: each
    // set on the next empty button while there is one; the selection stays.
    elements::MultiInstallResult InstallSets(const std::vector<int>& lines);
    // The removal list: the captions of the installed buttons.
    std::vector<std::string> RemovalNames() const;
    // A click on line `line` (0 for the top) of the removal list; true when a satellite was
    // removed (the list then closes).
    bool RemoveSatellite(int line);
    // "&Save default Element set": the buttons reset, the default element file and the
    // settings written, the item hidden.
    void SaveDefaultElementSet();

    // Hides the pop-up panels over the map, by the closer the window hands in.
    void ClosePanels();
    void setPanelCloser(std::function<void()> closer) { panelCloser_ = std::move(closer); }

    // Texts the window shows.
    std::string ButtonCaption(int button) const { return buttons_.Caption(button); }
    const ButtonFace& Face(int button) const { return buttons_.Face(button); }
    const SatelliteButtons& buttons() const { return buttons_; }
    // "The elements of <name> cannot be used" for a button whose set does not set up; empty
    // otherwise.
    std::string ButtonWarning(int button) const;
    // The zone label of the time bar.
    const char* ZoneLabelText() const { return model_.TimeBarLocal ? "LOCAL" : "UT/GMT"; }
    const std::string& NextAosCaption() const { return nextAos_; }
    const std::string& PcClockText() const { return pcClock_; }
    // The computer clock's time for "PC Clock", also while the timer is off.
    void ShowPcClock();
    const RedrawOutput& LastRedraw() const { return redraw_; }
    // Counts the redraws, so the window repaints the map only when there is a new scene.
    std::uint64_t RedrawCount() const { return redrawCount_; }

    Tracker& tracker() { return tracker_; }
    const Tracker& tracker() const { return tracker_; }

private:
    // A clock run past the end of the calendar is held there; a stopped run is told.
    void HoldAtCalendarEnd();
    void ShowMapPicture();
    void ApplyTrackIndex();
    // After a load: the captions and faces from the new set names.
    void ShowLoadedButtons();
    // Tells how many sets a load left out beyond the 500 it keeps.
    void TellLeftOut(const elements::LoadResult& loaded);

    Tracker& tracker_;
    settings::Notifier& notifier_;
    settings::SettingsFile& settings_;
    orbit::OrbitalModel& model_;
    elements::ElementLibrary& library_;
    DisplayState& state_;
    RedrawOutput redraw_;
    std::uint64_t redrawCount_ = 0;
    SatelliteButtons& buttons_;
    TimeBar timeBar_;
    MapSceneBuilder sceneBuilder_;
    std::function<void()> panelCloser_;
    std::string nextAos_;
    std::string pcClock_;
    std::optional<orbit::UtSecond> lastTick_;   // the computer clock at the last tick or reset
};

}  // namespace display
