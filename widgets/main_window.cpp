/*
 * Builds the main window: the time bar on top, the button column beside the map, and the tracking
 * panel under the map. The map panels, print commands, element updates, station control and list
 * commands are attached to it. The tracker holds the shared model and state, and both controllers
 * act on it. Each handler here calls a controller method and then refreshes through ShowControls
 * or ShowDisplay, which redraw the map only when the controller's redraw count has moved. The tick
 * timer drives tracking while the state's TimerOn is set, and the clock timer keeps the clocks
 * running otherwise. Form_Load starts both; Form_UnLoad writes the window state once.
 */
#include "widgets/main_window.h"

#include <QPushButton>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "display/map_projection.h"
#include "display/twips.h"
#include "listings/clock_texts.h"
#include "display/element_age.h"
#include "listings/update_lines.h"
#include "widgets/element_updates.h"
#include "widgets/station_control.h"
#include "listings/help_texts.h"
#include "listings/pass_command_lines.h"
#include "settings/window_size.h"
#include "widgets/button_column.h"
#include "widgets/controls.h"
#include "widgets/help_window.h"
#include "widgets/input_hold.h"
#include "widgets/list_commands.h"
#include "widgets/loading_panel.h"
#include "widgets/map_column_layout.h"
#include "widgets/map_panels.h"
#include "widgets/map_view.h"
#include "widgets/menu_bar.h"
#include "widgets/message_box_notifier.h"
#include "widgets/print_commands.h"
#include "widgets/qt_sound_player.h"
#include "widgets/selector.h"
#include "widgets/station_dialog.h"
#include "widgets/time_bar.h"
#include "widgets/tracking_panel.h"
#include "widgets/window_size.h"

namespace widgets {

namespace {

// The interval of both the tick timer and the clock timer.
constexpr int kTimerMilliseconds = 1000;

}  // namespace

// A null notifier or sound player is replaced by one the window owns, and the reference points at
// whichever one is used. This needs each own member constructed before its reference, which C++
// does in declaration order. ownSound_ also reads startupFolder before tracker_ moves it away.
Display::Display(const orbit::Clock& clock, std::string startupFolder, settings::Notifier* notifier, display::SoundPlayer* sound,
                 QWidget* parent)
    : QMainWindow(parent),
      ownNotifier_(notifier ? nullptr : std::make_unique<MessageBoxNotifier>(this)),
      notifier_(notifier ? *notifier : *ownNotifier_),
      ownSound_(sound ? nullptr : std::make_unique<QtSoundPlayer>(startupFolder)),
      sound_(sound ? *sound : *ownSound_),
      tracker_(clock, std::move(startupFolder), notifier_),
      controller_(tracker_),
      listController_(tracker_)
{
    setObjectName(QStringLiteral("Display"));
    setFont(ControlFont());

    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName(QStringLiteral("Timer1"));
    tickTimer_->setInterval(kTimerMilliseconds);
    // Each timeout runs the whole tracking step in timer1_timer.
    connect(tickTimer_, &QTimer::timeout, this, &Display::timer1_timer);
    // While the one-second timer is off (no element sets), the computer clock still runs.
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("ClockTimer"));
    clockTimer_->setInterval(kTimerMilliseconds);
    // Only the computer clock and the clock texts are refreshed; the model does not tick.
    connect(clockTimer_, &QTimer::timeout, this, [this] {
        controller_.ShowPcClock();
        ShowClockTexts();
    });

    // Wraps the window's own menu bar; the menu signals come from this object.
    menus_ = new MenuBar(*menuBar());

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    timeBar_ = new TimeBar;
    layout->addWidget(timeBar_);

    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    buttons_ = new ButtonColumn;
    body->addWidget(buttons_);
    map_ = new MapView;
    panels_ = std::make_unique<MapPanels>(*map_, QString::fromStdString(tracker_.startupFolder));
    trackingPanel_ = new TrackingPanel;
    stationControl_ = new StationControl(tracker_, map_, this);
    // Closing the panels also hides the station control's sky plot.
    connect(this, &Display::panelsClosed, stationControl_, &StationControl::HideSkyPlot);
    stationControl_->AddTrackingColumns(*qobject_cast<QGridLayout*>(trackingPanel_->layout()), 8);
    // The map takes the room the window gains, as far as its picture fills it; the panel
    // follows under the map.
    body->addLayout(new MapColumnLayout(map_, trackingPanel_, display::kMapWidth, display::kMapHeight), 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);

    // ConnectMenus connects signals to printCommands_, elementUpdates_ and stationControl_, so
    // they must exist first. A connect to a null receiver would connect nothing.
    printCommands_ = new PrintCommands(*this, tracker_, notifier_, listController_, *panels_);
    connect(printCommands_, &PrintCommands::viewPrinted, this, &Display::ShowControls);
    connect(printCommands_, &PrintCommands::otherDaysScanned, this, &Display::ShowTimeBarInstant);
    // A written default element file is loaded as the loading panel loads a file.
    elementUpdates_ = new ElementUpdates(tracker_, this, map_);
    elementUpdates_->setObjectName(QStringLiteral("elementUpdates"));
    connect(elementUpdates_, &ElementUpdates::elementsWritten, this, [this] {
        Filexx_Click(QString::fromStdString(tracker_.startupFolder), QLatin1String(elements::kDefaultElementFileName));
    });
    ConnectMenus();
    ConnectTimeBarAndButtons();
    // Panel closes that the controller starts go through ClosePanels, which also emits
    // panelsClosed.
    controller_.setPanelCloser([this] { ClosePanels(); });
    // Made last, because it takes the menus, the panels and the time bar, which all exist by now.
    listCommands_ = new ListCommands(*this, listController_, tracker_, *map_, *panels_, *menus_, *timeBar_);
    stationControl_->FollowPassList(*panels_->passList());
}

Display::~Display() = default;

// Menu choices go to this window's handlers or straight to the helper objects built in the
// constructor.
void Display::ConnectMenus()
{
    // Opening a menu of the menu bar hides the panels over the map; the "&Map" menu also shows
    // its checks.
    connect(menus_, &MenuBar::menuOpened, this, &Display::ClosePanels);
    connect(menus_, &MenuBar::mapMenuOpened, this, &Display::m_map_Click);

    connect(menus_, &MenuBar::stationSettingsChosen, this, &Display::m_default_Click);
    connect(menus_, &MenuBar::switchMapsChosen, this, &Display::m_swmap_Click);
    // "&Load 2-line file" (m_loadf_click) opens the loading panel.
    connect(menus_, &MenuBar::loadFileChosen, this, [this] { panels_->ShowLoadingPanel(); });
    connect(menus_, &MenuBar::saveSetChosen, this, &Display::m_save_Click);
    connect(menus_, &MenuBar::updateElementsChosen, this, [this] { elementUpdates_->Update(/*force=*/false); });
    connect(menus_, &MenuBar::elementSourcesChosen, elementUpdates_, &ElementUpdates::EditSources);
    connect(menus_, &MenuBar::exitChosen, this, &Display::Exit);
    connect(menus_, &MenuBar::addSatelliteChosen, this, &Display::m_addsat_Click);
    connect(menus_, &MenuBar::removeSatelliteChosen, this, &Display::m_remove_Click);
    connect(menus_, &MenuBar::monthlyListChosen, this, &Display::m_5_Click);
    connect(menus_, &MenuBar::extendedListingChosen, printCommands_, &PrintCommands::PrintListing);
    connect(menus_, &MenuBar::alertsChosen, this, &Display::m_alert_Click);
    connect(menus_, &MenuBar::passCommandsChosen, this, &Display::m_passcmd_Click);
    connect(menus_, &MenuBar::stationControlChosen, stationControl_, &StationControl::m_stationctl_Click);
    connect(menus_, &MenuBar::transmittersChosen, stationControl_, &StationControl::m_transmitters_Click);
    // Made here, after stationControl_, which it takes by reference.
    operatorView_ = new OperatorView(tracker_, *this, *menus_, *stationControl_);
    connect(menus_, &MenuBar::sunChosen, this, &Display::m_sun_Click);
    connect(menus_, &MenuBar::moonChosen, this, &Display::m_moon_Click);
    connect(menus_, &MenuBar::footprintsChosen, this, &Display::m_hide_Click);
    connect(menus_, &MenuBar::groundTracksChosen, this, &Display::m_orbit_Click);
    connect(menus_, &MenuBar::printChosen, printCommands_, &PrintCommands::PrintView);
    connect(menus_, &MenuBar::helpChosen, this, &Display::m_hlp_Click);
    connect(menus_, &MenuBar::versionChosen, this, &Display::m_about_Click);
    connect(menus_, &MenuBar::keyboardShortcutsChosen, this, &Display::m_keybd_Click);
}

// Connects the time bar, the button column, the map and the map panels' lists to their handlers.
void Display::ConnectTimeBarAndButtons()
{
    connect(timeBar_, &TimeBar::stepClicked, this, &Display::Spin1_Click);
    connect(timeBar_, &TimeBar::captionClicked, this, &Display::Epoch_n_Click);

    connect(buttons_, &ButtonColumn::satelliteClicked, this, &Display::QuickSat_Click);
    connect(buttons_, &ButtonColumn::satelliteDoubleClicked, this, &Display::QuickSat_DblClick);
    connect(buttons_, &ButtonColumn::aosClicked, this, &Display::getaos_Click);
    connect(buttons_, &ButtonColumn::resetClicked, this, &Display::Reset_Click);
    connect(buttons_, &ButtonColumn::runModeClicked, this, &Display::OnOff_Click);

    // Any mouse press on the map closes the panels, just as opening a menu does.
    connect(map_, &MapView::mouseDown, this, &Display::ClosePanels);
    connect(map_, &MapView::keyPress, this, &Display::Map_KeyPress);
    // A dropped file is split into folder and name, so it takes the same path as a file chosen in
    // the loading panel.
    connect(map_, &MapView::fileDropped, this, [this](const QString& path) {
        const QFileInfo file(path);
        Filexx_Click(file.absolutePath(), file.fileName());
    });
    LoadingPanel* loading = panels_->loadingPanel();
    connect(loading, &LoadingPanel::fileChosen, this, &Display::Filexx_Click);
    connect(loading, &LoadingPanel::folderUnreadable, this, [this](const QString& folder) {
        notifier_.Information("Load 2-line file",
                              "The folder " + QDir::toNativeSeparators(folder).toStdString() + " cannot be read.");
    });
    QListWidget* install = panels_->installList();
    // A plain click installs one set; Ctrl and Shift choose several for "Add".
    connect(install, &QListWidget::itemClicked, this, [this, install](QListWidgetItem* item) {
        if (QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) return;
        KepList_Click(install->row(item) + 1);
    });
    connect(panels_->installAddButton(), &QAbstractButton::clicked, this, &Display::AddChosenSets);
    panels_->OnInstallKeys([this](int row) { KepList_Click(row + 1); });
    QListWidget* removal = panels_->removalList();
    // Unlike the install list, the removal list passes its row as is, counting from 0.
    connect(removal, &QListWidget::itemClicked, this,
            [this, removal](QListWidgetItem* item) { deltlist_Click(removal->row(item)); });
}

// When TimerOn is set, the tick timer starts and the clock timer stops; otherwise it is the
// reverse. Nothing changes while the monthly hold exists, or while the tick timer already matches
// the state. In that case the clock timer is left as it is, which is why Form_Load starts the
// clock timer first.
void Display::ApplyTimer()
{
    const bool on = tracker_.state.TimerOn;
    // The monthly list's compile holds the tick; it starts the timer again when it ends.
    if (monthlyHold_ || on == tickTimer_->isActive()) return;
    if (on) tickTimer_->start();
    else tickTimer_->stop();
    if (on) clockTimer_->stop();
    else clockTimer_->start();
}
void Display::Form_Load()
{
    // The window is on the screen before any message the start-up shows.
    setWindowTitle(QLatin1String(display::kWindowCaption));
    show();
    // Start may supply a window position and ask for the loading panel.
    const display::StartOutput out = controller_.Start();
    passCommands_.Load();
    if (out.WindowPosition) move(out.WindowPosition->X, out.WindowPosition->Y);
    // The saved size is restored after the move.
    RestoreWindowSize(*this, tracker_.startupFolder);
    ShowMapPicture();
    menus_->ShowChecks(tracker_.state);
    ShowClockTexts();
    // A start without element sets leaves the timer off until a file is loaded through the
    // loading panel, which opens now.
    clockTimer_->start();
    ApplyTimer();
    if (out.OpenLoadingPanel) panels_->ShowLoadingPanel();
    loaded_ = true;
    // A start that found no set has told so and opened the panel: no offer then.
    elementUpdates_->AtStart(display::OldSetCount(tracker_.model), tracker_.model.setTable().Count, !out.OpenLoadingPanel);
}

// Runs only when activation counts; see event.
void Display::Form_Activate()
{
    controller_.Activate();
    ShowDisplay();
    map_->setFocus();
}

void Display::timer1_timer()
{
    // The controller ticks first, so the display and the other helpers all see the new state.
    controller_.Tick();
    ShowDisplay();
    passCommands_.Tick();
    stationControl_->Tick();
    operatorView_->Tick();
}

void Display::ShowTimeBarInstant()
{
    // The listings leave the model on the last day they scanned: the map and the tracking panel
    // go back to the time bar's instant at once, not at the next minute.
    tracker_.state.MarkMapForRedraw();
    controller_.Tick();
    ShowControls();
}

void Display::m_passcmd_Click()
{
    passCommands_.Edit(this);
}

// Hides every map panel and tells listeners, such as the station control, to hide theirs.
void Display::ClosePanels()
{
    panels_->HideAll();
    emit panelsClosed();
}

void Display::Map_KeyPress(int keyAscii)
{
    controller_.PressMapKey(keyAscii);
    ApplyTimer();   // R resets
    ShowControls();
}

void Display::Spin1_Click(display::TimeBarStep field, display::StepDirection direction)
{
    controller_.StepTimeBar(field, direction);
    ShowControls();
}

void Display::Epoch_n_Click(int index)
{
    // Only the zone caption acts.
    if (index == TimeBar::kZoneCaption) controller_.SwitchTimeBarZone();
    ShowControls();
}

void Display::OnOff_Click(int index)
{
    controller_.SetRunMode(static_cast<display::RunModes>(index));
    ShowControls();
}

void Display::Reset_Click()
{
    controller_.ResetTime();
    ApplyTimer();
    ShowControls();
}

void Display::getaos_Click(display::AosSearch which)
{
    controller_.SearchAos(which);
    ShowControls();
}

void Display::QuickSat_Click(int index)
{
    // The click that starts a double-click closes the panels; the double-click opens them again.
    openAtClick_ = listCommands_->OpenPanels();
    // The show-all button shows every satellite; any other index toggles just that satellite.
    if (index == display::kShowAllButton) controller_.ShowAll();
    else controller_.ToggleSatelliteShown(index);
    ShowControls();
}

void Display::QuickSat_DblClick(int index)
{
    const ListCommands::Panels open = openAtClick_;
    // Cleared at once, so a later double-click never reopens panels from an older click.
    openAtClick_ = {};
    controller_.SelectOnly(index);
    ShowControls();
    if (selector_) selector_->ShowTitle();
    // The pass list and the elements panel follow the new selection.
    if (index >= 0 && index <= display::kShowAllButton && controller_.ButtonCaption(index) != display::kEmptyButtonCaption)
        listCommands_->FollowSelection(open);
}

void Display::m_swmap_Click()
{
    controller_.ToggleReliefMap();
    ShowMapPicture();
}

void Display::Exit()
{
    // closeEvent runs Form_UnLoad again, and stateWritten_ makes that second call do nothing.
    Form_UnLoad();
    // Closing the last window ends the program.
    close();
}

void Display::m_map_Click()
{
    ClosePanels();
    // Only the footprints check is refreshed here; the other handlers refresh all checks.
    menus_->ShowFootprintsCheck(tracker_.state.FootprintsShown());
}

void Display::m_sun_Click()
{
    controller_.ToggleSun();
    menus_->ShowChecks(tracker_.state);
}

void Display::m_moon_Click()
{
    controller_.ToggleMoon();
    menus_->ShowChecks(tracker_.state);
}

void Display::m_hide_Click()
{
    controller_.ToggleFootprints();
    menus_->ShowChecks(tracker_.state);
}

void Display::m_orbit_Click(int index)
{
    // The menu index is taken directly as a GroundTracks value.
    controller_.SetGroundTracks(static_cast<display::GroundTracks>(index));
    menus_->ShowChecks(tracker_.state);
}

void Display::m_alert_Click()
{
    controller_.ToggleAlerts();
    menus_->ShowChecks(tracker_.state);
}

void Display::PlayRiseSound()
{
    sound_.Play(display::kRiseSoundFile);
}

void Display::PlayEndSound()
{
    sound_.Play(display::kEndSoundFile);
}

void Display::Filexx_Click(const QString& folder, const QString& name)
{
    // The panel hides before loading, so its list is not on show while the file loads.
    panels_->loadingPanel()->hide();
    controller_.LoadElementFile(folder.toStdString(), name.toStdString());
    // A load that brings element sets can turn TimerOn on, which starts the tick timer here.
    ApplyTimer();
    // The install list is refilled from the new file but stays hidden until "Add Satellite".
    panels_->ShowInstallList(controller_.InstallListLines());
    panels_->HideInstallList();
    menus_->ShowSaveItem(tracker_.state.SaveItemShown);
    ShowControls();
    elementUpdates_->TellOldSets(display::OldSetCount(tracker_.model), tracker_.model.setTable().Count);
}

void Display::m_addsat_Click()
{
    panels_->ShowInstallList(controller_.InstallListLines());
}

void Display::KepList_Click(int line)
{
    const elements::InstallResult result = controller_.InstallSet(line);
    if (result.HideList) panels_->HideInstallList();
    ShowControls();
}

void Display::AddChosenSets()
{
    // Selected rows are gathered top to bottom as 1-based lines. An empty selection passes an
    // empty vector, and the install list still closes.
    std::vector<int> lines;
    QListWidget* install = panels_->installList();
    for (int row = 0; row < install->count(); ++row)
        if (install->item(row)->isSelected()) lines.push_back(row + 1);
    const elements::MultiInstallResult result = controller_.InstallSets(lines);
    panels_->HideInstallList();
    ShowControls();
    // Sets that did not fit on the buttons are reported in one message.
    if (result.LeftOut > 0)
        notifier_.Information("Add Satellite", display::LeftOutOfButtonsText(result));
}

void Display::m_remove_Click()
{
    panels_->ShowRemovalList(controller_.RemovalNames());
}

void Display::deltlist_Click(int line)
{
    // The removal list closes only when the controller says a satellite was removed.
    if (controller_.RemoveSatellite(line)) panels_->removalList()->hide();
    ShowControls();
}

void Display::m_save_Click()
{
    controller_.SaveDefaultElementSet();
    menus_->ShowSaveItem(tracker_.state.SaveItemShown);
    ShowControls();
}

void Display::m_5_Click(int destination)
{
    // The handler stops here when OpenFor refuses the destination.
    if (!monthly_.OpenFor(destination)) return;
    // An open selector is closed before a new one replaces it.
    if (selector_) selector_->close();
    // The printer destination prints through the print dialog's printer unless a test set one.
    selector_ = new Selector(monthly_, printCommands_->MonthlyListPrinter(), this);
    connect(selector_, &Selector::screenCompileRunning, this, &Display::HoldForMonthlyList);
    // The on-screen monthly list takes the pass list's place, so the pass list is marked as no
    // longer exportable.
    connect(selector_, &Selector::listShown, this, [this](int left, int width, int height) {
        listCommands_->PassListTaken();
        panels_->ShowMonthlyList(left, width, height);
    });
    connect(selector_, &Selector::lineAdded, this, [this](const QString& line) { panels_->AddMonthlyLine(line); });
    selector_->Form_Load();
    selector_->show();
}

void Display::HoldForMonthlyList(bool running)
{
    // While the compile runs, the tick timer is off and an InputHold is kept.
    if (running) {
        tickTimer_->stop();
        monthlyHold_ = std::make_unique<InputHold>(this);
        return;
    }
    // Whether activation happened during the hold is read before the hold is dropped. The hold
    // must go before ApplyTimer, which does nothing while it exists.
    const bool activated = monthlyHold_ && monthlyHold_->activated();
    monthlyHold_.reset();
    ApplyTimer();
    if (activated && loaded_) Form_Activate();
}

bool Display::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The activation steps run only after Form_Load and only when activation counts.
        if (loaded_ && activationCounts_) Form_Activate();
        break;
    case QEvent::WindowDeactivate: {
        // Activation counts when it comes back from another window of the program; not from
        // another program, nor from a message box.
        QWidget* next = QApplication::activeWindow();
        // Activation counts only when another window of this program, not a message box, took the
        // focus.
        activationCounts_ = next != nullptr && qobject_cast<QMessageBox*>(next) == nullptr;
        // The help window is a reader beside the program, not one of its forms.
        if (next != nullptr && next == helpWindow_) activationCounts_ = false;
        break;
    }
    default:
        break;
    }
    return QMainWindow::event(event);
}

void Display::closeEvent(QCloseEvent* event)
{
    // The timers stop before unloading, so no tick runs while the state is being written.
    tickTimer_->stop();
    clockTimer_->stop();
    Form_UnLoad();
    event->accept();
}

void Display::Form_UnLoad()
{
    // The state is written at most once, whether unloading starts from Exit or from closeEvent.
    if (stateWritten_) return;
    stateWritten_ = true;
    if (helpWindow_) helpWindow_->close();
    // Deleting a null pointer does nothing, so a dialog that was never opened is fine.
    delete stationDialog_;
    controller_.WriteWindowState(pos().x(), pos().y());
    const std::string sizePath = settings::JoinPath(tracker_.startupFolder, settings::kWindowSizeFileName);
    // The write report records the result of writing the window size file.
    tracker_.writeReport.Written(sizePath, KeepWindowSize(*this, tracker_.startupFolder));
}

void Display::ShowControls()
{
    ShowDisplay();
    const display::DisplayState& s = tracker_.state;
    buttons_->ShowRunMode(s.RunButton);
    // Print is enabled for any non-zero PrintView, the same rule ListPanels uses.
    menus_->ShowPrintItem(s.PrintView != 0);
}

void Display::ShowClockTexts()
{
    const listings::ClockTexts texts = listings::ClockTextsOf(tracker_.model.shownClock());
    timeBar_->ShowTime(texts.Ep, controller_.ZoneLabelText());
    // The computer clock text is used when the controller has one; otherwise the model's Label2 is
    // shown.
    const std::string& now = controller_.PcClockText().empty() ? texts.Label2 : controller_.PcClockText();
    buttons_->ShowClock(texts.Label1, now);
}

void Display::ShowDisplay()
{
    // The clock texts change every second and the buttons with a click; the map and the panel
    // only with a redraw.
    ShowClockTexts();
    buttons_->ShowButtons(controller_);
    // If the redraw count is 5 and shownRedraw_ is 5, only the clock and buttons refresh. A 6
    // shows the last redraw once and stores 6.
    if (controller_.RedrawCount() == shownRedraw_) return;
    shownRedraw_ = controller_.RedrawCount();

    const display::RedrawOutput& redraw = controller_.LastRedraw();
    map_->setScene(redraw.Scene);
    map_->setStationLabel(redraw.StationName, redraw.StationLabelAt, redraw.StationLabelWidth);
    trackingPanel_->ShowReadings(redraw.Labelx);
    menus_->ShowNextPass(controller_.NextAosCaption());
    // A rise or end sound plays only with a new redraw, so it is never played twice for the same
    // redraw.
    if (redraw.Sound == display::PassSound::Rise) PlayRiseSound();
    if (redraw.Sound == display::PassSound::End) PlayEndSound();
}

void Display::m_default_Click()
{
    // The dialog is made and loaded once and then kept. Later calls only move it and bring it to
    // the front.
    if (!stationDialog_) {
        stationDialog_ = new StationDialog(tracker_, this);
        connect(stationDialog_, &StationDialog::mapPictureChanged, this, &Display::ShowMapPicture);
        connect(stationDialog_, &StationDialog::unloaded, this, &Display::Defaults_Unload);
        stationDialog_->Form_Load();
    }
    // 1960 twips from the screen's left; level with the main window.
    const int screenLeft = screen() ? screen()->geometry().left() : 0;
    // The dialog goes kLeftTwips right of the screen's left edge (integer division to pixels), at
    // the main window's y.
    stationDialog_->move(screenLeft + StationDialog::kLeftTwips / display::kTwipsPerPixel, y());
    stationDialog_->show();
    stationDialog_->raise();
    stationDialog_->activateWindow();
}

void Display::Defaults_Unload()
{
    ShowMapPicture();
    // The activation steps run now, whether or not the dialog had taken the activation away;
    // the window's own activation that follows does not run them again.
    Form_Activate();
    // The next activation event will not count, so Form_Activate does not run twice.
    activationCounts_ = false;
    activateWindow();
}

StationDialog* Display::settingsDialog() const
{
    return stationDialog_;
}

HelpWindow* Display::helpWindow() const
{
    return helpWindow_;
}

void Display::ShowMapPicture()
{
    map_->setPicture(tracker_.state.MapPicture);
}

void Display::m_hlp_Click()
{
    // Made on first use and deleted when closed; each call shows the contents.
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(this);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    helpWindow_->ShowContents();
}

void Display::m_about_Click()
{
    // Shows the version text for the window caption through the notifier.
    notifier_.Information(listings::kVersionTitle, listings::VersionText(display::kWindowCaption));
}

void Display::m_keybd_Click()
{
    // The shortcuts are shown in columns through the notifier.
    notifier_.InformationInColumns(listings::kKeyboardTitle, listings::KeyboardShortcutsText());
}

}  // namespace widgets
