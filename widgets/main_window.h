#pragma once
// The main window "Display": the menu bar, the time bar, the button column, the map with its
// panels and the tracking panel. Its handlers hand every decision to the plain display logic
// (DisplayController and the other controllers on the shared Tracker); the window only shows
// what comes back.
#include <cstdint>
#include <memory>
#include <string>

#include <QMainWindow>
#include <QPointer>

#include "display/display_controller.h"
#include "display/list_controller.h"
#include "display/sound_player.h"
#include "monthly/monthly_lists.h"
#include "widgets/list_commands.h"
#include "widgets/operator_view.h"
#include "widgets/pass_command_runs.h"

class QTimer;

namespace widgets {

class ButtonColumn;
class HelpWindow;
class InputHold;
class ListCommands;
class MapPanels;
class MapView;
class MenuBar;
class MessageBoxNotifier;
class ElementUpdates;
class PrintCommands;
class Selector;
class StationControl;
class StationDialog;
class TimeBar;
class TrackingPanel;

// The main window is called "Display"; it lives in the namespace because Qt's own headers
// declare a global X11 type of that name.
class Display final : public QMainWindow {
    Q_OBJECT

public:
    // notifier: where messages go; message boxes over this window when null. sound: where the
    // pass alerts play; the sound files of the start-up folder through Qt Multimedia when null.
    Display(const orbit::Clock& clock, std::string startupFolder, settings::Notifier* notifier = nullptr,
            display::SoundPlayer* sound = nullptr, QWidget* parent = nullptr);
    ~Display() override;

    // Start-up: window state, switches, settings, map picture, clock, element file; then the
    // one-second timer, unless the element file gave no set.
    void Form_Load();
    // The window became active after start-up or after another window of the program.
    void Form_Activate();
    // The one-second tick.
    void timer1_timer();
    // Hides the panels over the map.
    void ClosePanels();
    // Writes the window state and closes the window, which ends the program.
    void Exit();
    // The pass sounds: the rise ("alert.wav") and the end of a pass ("fin.wav").
    void PlayRiseSound();
    void PlayEndSound();

    StationDialog* settingsDialog() const;
    HelpWindow* helpWindow() const;
    display::Tracker& tracker() { return tracker_; }
    display::DisplayController& controller() { return controller_; }
    const display::DisplayController& controller() const { return controller_; }
    PrintCommands& printCommands() { return *printCommands_; }
    MapView* map() const { return map_; }
    // The rotator and radio control, the Doppler columns of the tracking panel and the sky plot.
    StationControl* stationControl() const { return stationControl_; }
    OperatorView* operatorView() const { return operatorView_; }

signals:
    // The panels over the map were hidden.
    void panelsClosed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectMenus();
    void ConnectTimeBarAndButtons();

    // The map and the time bar.
    void Map_KeyPress(int keyAscii);
    void Spin1_Click(display::TimeBarStep field, display::StepDirection direction);
    void Epoch_n_Click(int index);
    // The button column.
    void OnOff_Click(int index);
    void Reset_Click();
    void getaos_Click(display::AosSearch which);
    void QuickSat_Click(int index);
    void QuickSat_DblClick(int index);
    // Redraws the map and the tracking panel at the time bar's instant.
    void ShowTimeBarInstant();

    // The menus.
    void m_swmap_Click();
    void m_map_Click();
    void m_sun_Click();
    void m_moon_Click();
    void m_hide_Click();
    void m_orbit_Click(int index);
    void m_alert_Click();
    // "Pass Commands...": the dialog; its settings written to "PassCommands.cfg".
    void m_passcmd_Click();

    // Element files and the buttons' satellites.
    // A file chosen in the loading panel, or dropped on the map.
    void Filexx_Click(const QString& folder, const QString& name);
    void m_addsat_Click();
    void KepList_Click(int line);   // 1 for the top line
    // "Add" under the install list: the lines chosen with Ctrl or Shift, on the free buttons.
    void AddChosenSets();
    void m_remove_Click();
    void deltlist_Click(int line);  // 0 for the top line
    void m_save_Click();

    // The monthly lists (0 screen, 1 printer, 2 file): the dialog, or the refusal.
    void m_5_Click(int destination);
    // While a screen compile runs, the tick and the user's input to this window are held, so
    // the clock and the selected satellite stay as the compile leaves them between days.
    void HoldForMonthlyList(bool running);

    // The station settings dialog and the help menu.
    void m_default_Click();
    // The dialog closed: the map picture it chose, then the window's activation steps.
    void Defaults_Unload();
    void m_hlp_Click();
    void m_about_Click();
    void m_keybd_Click();

    // Shows the controller's outputs: the last redraw, the clock texts, the captions.
    void ShowDisplay();
    void ShowClockTexts();
    // Shows the controls a handler may change: clock texts, buttons, run mode, Print.
    void ShowControls();
    // Puts the picture the display state chooses on the map.
    void ShowMapPicture();
    // Starts or stops the one-second timer as the display state says; the computer clock
    // keeps being shown while it is off.
    void ApplyTimer();
    // Writes the window state file with the window's position.
    void Form_UnLoad();

    std::unique_ptr<MessageBoxNotifier> ownNotifier_;
    settings::Notifier& notifier_;
    std::unique_ptr<display::SoundPlayer> ownSound_;
    display::SoundPlayer& sound_;
    display::Tracker tracker_;
    display::DisplayController controller_;
    monthly::MonthlyLists monthly_{{tracker_.model, tracker_.settings(), notifier_, tracker_.startupFolder,
                                    [this] { tracker_.state.MarkMapForRedraw(); }}};
    QPointer<Selector> selector_;
    std::unique_ptr<InputHold> monthlyHold_;
    display::ListController listController_;
    PassCommandRuns passCommands_{tracker_, notifier_};
    bool loaded_ = false;            // Form_Load has run
    bool activationCounts_ = true;   // the next activation comes from start-up or another form
    bool stateWritten_ = false;      // the window state file was written on the way out
    std::uint64_t shownRedraw_ = 0;  // the controller's redraw the widgets show

    QTimer* tickTimer_ = nullptr;    // Timer1
    QTimer* clockTimer_ = nullptr;   // the computer clock while Timer1 is off
    MenuBar* menus_ = nullptr;
    TimeBar* timeBar_ = nullptr;
    ButtonColumn* buttons_ = nullptr;
    MapView* map_ = nullptr;
    std::unique_ptr<MapPanels> panels_;
    TrackingPanel* trackingPanel_ = nullptr;
    ListCommands* listCommands_ = nullptr;
    ListCommands::Panels openAtClick_;   // the panels open before the last satellite button click
    PrintCommands* printCommands_ = nullptr;
    ElementUpdates* elementUpdates_ = nullptr;   // "Update Elements", "Element Sources...", old sets
    StationControl* stationControl_ = nullptr;   // rotator and radio, the Doppler columns, the sky plot
    OperatorView* operatorView_ = nullptr;       // the station status strip and the Coming Passes list
    QPointer<StationDialog> stationDialog_;   // Defaults
    QPointer<HelpWindow> helpWindow_;
};

}  // namespace widgets
