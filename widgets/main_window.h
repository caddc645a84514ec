#pragma once
// The main window "Display": menu bar, time bar, satellite buttons, map and tracking panel. Its
// handlers hand every decision to the plain display logic (DisplayController and the other
// controllers on the shared Tracker); the
// window only shows what comes back.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "display/display_controller.h"
#include "display/sound_player.h"
#include "listings/print_sink.h"
#include "monthly/monthly_lists.h"
#include "display/list_controller.h"
#include "display/listing_controller.h"
#include "display/print_controller.h"
#include "display/pass_commands.h"
#include "widgets/pass_commands_dialog.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;
class QListWidget;
class QFrame;
class QPrinter;

namespace widgets {

class ClickLabel;
class InputHold;
class Selector;
class ListPanels;
class Defaults;
class HelpWindow;
class LoadingPanel;
class MapView;
class MessageBoxNotifier;
class StationControl;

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
    // Hides the pop-up panels over the map.
    void clscr();
    void Map_MouseDown();
    void Map_KeyPress(int keyAscii);

    // The time bar.
    void Spin1_UpClick(int index);
    void Spin1_DownClick(int index);
    void Epoch_n_Click(int index);
    void OnOff_Click(int index);
    void Reset_Click();
    void getaos_Click(int index);

    // The satellite buttons.
    void QuickSat_Click(int index);
    void QuickSat_DblClick(int index);

    // Menu handlers.
    void m_swmap_Click();
    void m_exit_Click();
    void m_map_Click();
    void m_sun_Click();
    void m_moon_Click();
    void m_hide_Click();
    void m_orbit_Click(int index);
    void m_alert_Click();
    // "Pass Commands...": the dialog; its settings written to "PassCommands.cfg".
    void m_passcmd_Click();

    // The pass sounds: the rise ("alert.wav") and the end of a pass ("fin.wav").
    void xalert();
    void passended();

    // Element files and the buttons' satellites.
    void m_loadf_click();
    // A file chosen in the loading panel, or dropped on the map.
    void Filexx_Click(const QString& folder, const QString& name);
    void m_addsat_Click();
    void KepList_Click(int line);   // 1 for the top line
    void m_remove_Click();
    void deltlist_Click(int line);  // 0 for the top line
    void m_save_Click();

    // The monthly lists (0 screen, 1 printer, 2 file): the dialog, or the refusal.
    void m_5_Click(int Index);
    // The printer's sink for one job after the print dialog; null when the user cancels.
    using PrintSinkFactory = std::function<std::unique_ptr<listings::PrintSink>()>;
    void setPrintSinkFactory(PrintSinkFactory factory) { printSinkFactory_ = std::move(factory); }
    // The station settings dialog and the help menu.
    void m_default_Click();
    // The dialog closed: the map picture it chose, then the window's activation steps.
    void Defaults_Unload();
    void m_hlp_Click();
    void m_about_Click();
    void m_keybd_Click();
    // Closes the help window, if open; called on the way out.
    void CloseHelp();
    // Puts the picture the display state chooses on the map.
    void ShowMapPicture();
    Defaults* settingsDialog() const;
    HelpWindow* helpWindow() const;
    // Printing: the current view, and the 7- and 14-day listings (items 0 and 1 to the printer,
    // 3 and 4 to their files).
    void m_print_Click();
    void m_sevenday_Click(int index);
    // Chooses the printer before a print job; false cancels the job. The system's print dialog
    // when none is set; tests set one that prints to a PDF file.
    using PrinterChooser = std::function<bool(QPrinter&)>;
    void setPrinterChooser(PrinterChooser chooser) { printerChooser_ = std::move(chooser); }
    // A print job on the printer the user chooses; null when the user cancels. The monthly
    // lists print through it.
    std::unique_ptr<listings::PrintSink> NewPrintJob();

    display::Tracker& tracker() { return tracker_; }
    display::DisplayController& controller() { return controller_; }
    const display::DisplayController& controller() const { return controller_; }
    display::ListController& listController() { return listController_; }
    // The pass lists, the elements panel and the ephemeris panel.
    ListPanels* listPanels() const { return listPanels_; }
    MapView* map() const { return map_; }
    // The rotator and radio control, the Doppler line of the tracking panel and the sky plot.
    StationControl* stationControl() const { return stationControl_; }

signals:
    // The pop-up panels over the map were hidden.
    void panelsClosed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QHBoxLayout* BuildTimeBar();
    QVBoxLayout* BuildLeftColumn();
    QWidget* BuildTrackingPanel();

    // Shows the controller's outputs: the last redraw, the clock texts, the captions.
    void ShowDisplay();
    void ShowClockTexts();
    void ShowMenuChecks();
    // Shows the controls a handler may change: clock texts, buttons, run mode, Print.
    void ShowControls();
    void ShowButtons();
    // Shows the install or removal list with its lines and height (-1: the install list's rule).
    void ShowList(QListWidget* list, const std::vector<std::string>& names, int heightTwips);
    void ShowSaveItem();
    // Starts or stops the one-second timer as the display state says; the computer clock
    // keeps being shown while it is off.
    void ApplyTimer();
    // Enables and connects "Set &Defaults" and the help menu's items.
    void ConnectStationAndHelpMenus();
    bool ChoosePrinter(QPrinter& printer);
    // What Print takes from the list windows.
    display::PrintInputs PrintInputsNow() const;
    QFrame* MakeSplash();
    // Writes the window state file with the window's position.
    void Form_UnLoad();
    // The list window over the map ("aos_los"); made hidden when it does not exist yet.
    QListWidget* AosLos();
    // A screen compile: the list window emptied at its place (twips), then its lines.
    void ShowMonthlyList(int leftTwips, int widthTwips, int heightTwips);
    // While a screen compile runs, the tick and the user's input to this window are held, so
    // the clock and the selected satellite stay as the compile leaves them between days.
    void HoldForMonthlyList(bool running);


    std::unique_ptr<MessageBoxNotifier> ownNotifier_;
    settings::Notifier& notifier_;
    std::unique_ptr<display::SoundPlayer> ownSound_;
    display::SoundPlayer& sound_;
    display::Tracker tracker_;
    display::DisplayController controller_;
    monthly::MonthlyLists monthly_{{tracker_.model, tracker_.settings(), notifier_, tracker_.startupFolder,
                                    tracker_.state.MapUpToDate}};
    PrintSinkFactory printSinkFactory_;
    QPointer<Selector> selector_;
    std::unique_ptr<InputHold> monthlyHold_;
    display::ListController listController_;
    display::PrintController printController_{tracker_};
    display::ListingController listingController_{tracker_};
    PrinterChooser printerChooser_;
    display::PassCommandSettings passCommands_;
    DetachedStarter passCommandStarter_;
    display::PassCommandRunner passCommandRunner_{passCommandStarter_};
    // Starts the commands due at this tick and logs them; a command that cannot start is told once.
    void RunPassCommands();
    bool loaded_ = false;            // Form_Load has run
    bool activationCounts_ = true;   // the next activation comes from start-up or another form
    bool stateWritten_ = false;      // the window state file was written on the way out
    std::uint64_t shownRedraw_ = 0;  // the controller's redraw the widgets show

    MapView* map_ = nullptr;
    StationControl* stationControl_ = nullptr;
    LoadingPanel* DialogFrame_ = nullptr;
    ListPanels* listPanels_ = nullptr;
    QListWidget* KepList_ = nullptr;
    QListWidget* deltlist_ = nullptr;
    QFrame* splash_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    std::array<QLabel*, 5> Ep_{};
    std::array<ClickLabel*, 7> Epoch_n_{};
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    std::array<ClickLabel*, display::kSatelliteButtons + 1> QuickSat_{};
    std::array<QToolButton*, 5> onoff_{};
    std::array<QLabel*, 8> Labelx_{};

    QMenu* m_file_ = nullptr;
    QMenu* m_map_ = nullptr;
    QAction* m_alert_ = nullptr;
    QAction* m_loadf_ = nullptr;
    QAction* m_save_ = nullptr;
    QAction* m_addsat_ = nullptr;
    QAction* m_remove_ = nullptr;
    QAction* m_print_ = nullptr;
    QAction* m_swmap_ = nullptr;
    QAction* m_exit_ = nullptr;
    QAction* m_sun_ = nullptr;
    QAction* m_moon_ = nullptr;
    QAction* m_hide_ = nullptr;
    std::array<QAction*, 5> m_orbit_{};
    QAction* next_aos_ = nullptr;
    QPointer<Defaults> Defaults_;
    QPointer<HelpWindow> helpWindow_;
};

}  // namespace widgets
