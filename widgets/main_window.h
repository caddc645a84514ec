#pragma once
// The main window "Display": menu bar, time bar, satellite buttons, map and tracking panel. Its
// handlers keep their designed names and hand every decision to DisplayController; the
// window only shows what comes back.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "display/display_controller.h"
#include "display/listing_controller.h"
#include "display/print_controller.h"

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
class LoadingPanel;
class MapView;
class MessageBoxNotifier;

// Named "Display" as the window always was; it lives in the namespace because Qt's own headers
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

    // Printing: the current view, and the 7- and 14-day listings (items 0 and 1 to the printer,
    // 3 and 4 to their files).
    void m_print_Click();
    void m_sevenday_Click(int index);
    // Chooses the printer before a print job; false cancels the job. The system's print dialog
    // when none is set; tests set one that prints to a PDF file.
    using PrinterChooser = std::function<bool(QPrinter&)>;
    void setPrinterChooser(PrinterChooser chooser) { printerChooser_ = std::move(chooser); }

    display::Tracker& tracker() { return tracker_; }
    display::DisplayController& controller() { return controller_; }
    const display::DisplayController& controller() const { return controller_; }
    MapView* map() const { return map_; }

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
    bool ChoosePrinter(QPrinter& printer);
    // What Print takes from the list windows.
    display::PrintInputs PrintInputsNow() const;
    QFrame* MakeSplash();
    // Writes the window state file with the window's position.
    void Form_UnLoad();

    // The sound player handed to the controller forwards to xalert and passended.
    class AlertForwarder final : public display::SoundPlayer {
    public:
        explicit AlertForwarder(Display& window) : window_(window) {}
        void Play(const std::string& file) override;

    private:
        Display& window_;
    };

    std::unique_ptr<MessageBoxNotifier> ownNotifier_;
    settings::Notifier& notifier_;
    std::unique_ptr<display::SoundPlayer> ownSound_;
    display::SoundPlayer& sound_;
    AlertForwarder alerts_{*this};
    display::Tracker tracker_;
    display::DisplayController controller_;
    display::PrintController printController_{tracker_};
    display::ListingController listingController_{tracker_};
    PrinterChooser printerChooser_;
    bool loaded_ = false;            // Form_Load has run
    bool activationCounts_ = true;   // the next activation comes from start-up or another form
    bool stateWritten_ = false;      // the window state file was written on the way out
    std::uint64_t shownRedraw_ = 0;  // the controller's redraw the widgets show

    MapView* map_ = nullptr;
    LoadingPanel* DialogFrame_ = nullptr;
    QListWidget* KepList_ = nullptr;
    QListWidget* deltlist_ = nullptr;
    QFrame* splash_ = nullptr;
    QTimer* Timer1_ = nullptr;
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
};

}  // namespace widgets
