/*
 * Wires the pass lists, the time list, the station plan, the elements panel and the ephemeris
 * panel to the list controller and the menus. Each handler asks the controller for an output, then
 * places and fills the panel. It calls ShowPrintItem so the print item follows
 * tracker_.state.PrintView, and tells the owned ExportCommands which view can now be exported.
 * Shortcut keys replay what opening the menus does, so the menu-opened handlers run before the
 * list handlers. The time list's starting place is recorded at construction so later lists can
 * restore it.
 */
#include "widgets/list_commands.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

#include "widgets/elements_panel.h"
#include "widgets/export_commands.h"
#include "widgets/ephemeris_panel.h"
#include "widgets/main_window.h"
#include "widgets/map_panels.h"
#include "widgets/map_view.h"
#include "widgets/menu_bar.h"
#include "widgets/panel_fonts.h"
#include "widgets/time_bar.h"

namespace widgets {

ListCommands::ListCommands(Display& window, display::ListController& controller, display::Tracker& tracker,
                           MapView& map, MapPanels& panels, MenuBar& menus, TimeBar& timeBar)
    : QObject(&window), window_(window), controller_(controller), tracker_(tracker), map_(map), panels_(panels),
      menus_(menus), exports_(new ExportCommands(window, tracker, menus))
{
    // Closing the panels also withdraws the export item.
    connect(&window_, &Display::panelsClosed, exports_, &ExportCommands::ListHidden);
    // Recorded once, from the list's initial geometry, before FitToLines can widen or move it.
    timeListLeft_ = panels_.timeList()->x();
    timeListWidth_ = panels_.timeList()->width();
    controller_.setPanelCloser([this] { window_.ClosePanels(); });
    // The event pump lets painting run during long work while user input events stay queued.
    controller_.setEventPump([] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    controller_.setBusyPointer([](bool on) {
        if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    });

    connect(panels_.passList(), &QListWidget::itemClicked, this, &ListCommands::AOS_LOS_Click);
    connect(panels_.timeList(), &QListWidget::itemClicked, this, &ListCommands::aos_los2_Click);
    connect(panels_.elements(), &ElementsPanel::clicked, this, &ListCommands::Elements_Click);
    connect(panels_.elements(), &ElementsPanel::nameClicked, this, &ListCommands::kepname_Click);
    connect(panels_.ephemeris(), &EphemerisPanel::nextPageClicked, this, &ListCommands::nextpage_Click);
    connect(panels_.ephemeris(), &EphemerisPanel::exitClicked, this, &ListCommands::Exit_Click);
    ConnectMenus(menus);
    connect(&timeBar, &TimeBar::passListClicked, this, &ListCommands::toolbar8_Click);
}

void ListCommands::ConnectMenus(MenuBar& menus)
{
    // An item chosen by its shortcut key does first what opening its menus does: the panels
    // close and the menus' handlers run.
    connect(&menus, &MenuBar::selectedPassesChosen, this, [this](int day) {
        window_.ClosePanels();
        m_aos_Click();
        // The controller's instant is set to today first, then the list for the chosen day is
        // built from it.
        m_1_Click(day);
    });
    connect(&menus, &MenuBar::allPassesChosen, this, [this](int day) {
        window_.ClosePanels();
        m_aos_Click();
        // m_all_Click hides the elements panel and pass list and chooses the all-satellites print
        // before m_3_Click builds the list.
        m_all_Click();
        m_3_Click(day);
    });
    connect(&menus, &MenuBar::passesByTimeChosen, this, [this](int day) {
        window_.ClosePanels();
        m_aos_Click();
        m_4_Click(day);
    });
    connect(&menus, &MenuBar::ephemerisChosen, this, [this](int day) {
        window_.ClosePanels();
        m_eph_Click();
        m_2_Click(day);
    });
    connect(&menus, &MenuBar::keplersChosen, this, &ListCommands::m_showkeps_Click);
    connect(&menus, &MenuBar::passDetailsChosen, this, &ListCommands::m_details_Click);
    connect(&menus, &MenuBar::stationPlanChosen, this, [this] {
        window_.ClosePanels();
        m_plan_Click();
    });

    // The window closes the panels when any menu of the menu bar opens.
    connect(&menus, &MenuBar::passMenuOpened, this, &ListCommands::m_aos_Click);
    connect(&menus, &MenuBar::allSatellitesMenuOpened, this, &ListCommands::m_all_Click);
    connect(&menus, &MenuBar::ephemerisMenuOpened, this, &ListCommands::m_eph_Click);
}

void ListCommands::ShowPrintItem()
{
    // The print item is shown for any non-zero PrintView.
    menus_.ShowPrintItem(tracker_.state.PrintView != 0);
}

void ListCommands::PassListTaken()
{
    const listings::ExportView shown = exports_->ShownView();
    // Only an export based on the pass list is withdrawn; a time list or plan export stays
    // offered.
    if (shown == listings::ExportView::PassList || shown == listings::ExportView::AllSatellites) exports_->ListHidden();
}

void ListCommands::RestoreTimeListPlace()
{
    QListWidget* list = panels_.timeList();
    list->setGeometry(timeListLeft_, list->y(), timeListWidth_, list->height());
}

void ListCommands::m_details_Click()
{
    // The value toggles between 1 and 0. Any other value becomes 1.
    tracker_.state.PassDetails = tracker_.state.PassDetails == 1 ? 0 : 1;
    menus_.ShowChecks(tracker_.state);
}

void ListCommands::FitToLines(QListWidget* list)
{
    // A list is widened only while pass details are on, that is, while PassDetails is 1.
    if (tracker_.state.PassDetails != 1) return;
    const int needed = list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    if (needed <= list->width()) return;
    // The width is capped at the map's width, and the list moves left just enough to stay on the
    // map, never past 0. For example, with a map 800 wide, a width of 418 and x at 500, x becomes
    // min(500, 382) = 382.
    const int width = std::min(needed, map_.width());
    list->resize(width, list->height());
    list->move(std::max(0, std::min(list->x(), map_.width() - width)), list->y());
}

// ---------------------------------------------------------------------------------------------
// The pass lists

void ListCommands::m_aos_Click()
{
    controller_.SetInstantToToday();
}

void ListCommands::m_all_Click()
{
    panels_.elements()->hide();
    panels_.passList()->hide();
    controller_.ChooseAllSatellitesPrint();
    ShowPrintItem();
}

void ListCommands::m_1_Click(int index)
{
    map_.setFocus();
    const display::ListOutput out = controller_.ShowPassList(static_cast<display::ListDayChoice>(index));
    if (out.Show) {
        // The standard place is restored before filling, so FitToLines widens from the standard
        // width rather than from an earlier widened one.
        RestorePassListPlace();
        panels_.ShowPassLines(panels_.passList(), out.Lines, out.HeightTwips, out.Passes);
        FitToLines(panels_.passList());
        exports_->ListShown(listings::ExportView::PassList);
    }
    ShowPrintItem();
}

void ListCommands::RestorePassListPlace()
{
    // The monthly list on the screen widens the same list.
    QListWidget* list = panels_.passList();
    // Twips are converted by integer division, so any fraction of a pixel is dropped.
    list->move(display::kPassListLeftTwips / kTwipsPerPixel, list->y());
    list->resize(display::kPassListWidthTwips / kTwipsPerPixel, list->height());
}

void ListCommands::m_3_Click(int index)
{
    const display::ListOutput out = controller_.ShowAllSatellitesList(static_cast<display::ListDayChoice>(index));
    // Clear can come without Show; the list is then left empty rather than keeping the old day's
    // lines.
    if (out.Clear) panels_.passList()->clear();
    if (out.Show) {
        RestorePassListPlace();
        panels_.ShowPassLines(panels_.passList(), out.Lines, out.HeightTwips);
        FitToLines(panels_.passList());
        exports_->ListShown(listings::ExportView::AllSatellites);
    }
    ShowPrintItem();
}

void ListCommands::m_4_Click(int index)
{
    const display::ListOutput out = controller_.ShowTimeList(static_cast<display::ListDayChoice>(index));
    if (out.Show) {
        RestoreTimeListPlace();
        panels_.ShowPassLines(panels_.timeList(), out.Lines, out.HeightTwips);
        FitToLines(panels_.timeList());
        QListWidget* formLines = panels_.timeFormList();
        // The form list is emptied before refilling, so lines from an earlier list do not remain.
        formLines->clear();
        for (const listings::PrintedPass& pass : controller_.PrintFormLines())
            formLines->addItem(QString::fromStdString(pass.Line));
        exports_->ListShown(listings::ExportView::TimeList);
    }
    ShowPrintItem();
}

void ListCommands::m_plan_Click()
{
    const display::ListOutput out = controller_.ShowStationPlan();
    // The plan is shown whatever the output says, and its form list is emptied.
    RestoreTimeListPlace();
    panels_.ShowPassLines(panels_.timeList(), out.Lines, out.HeightTwips);
    panels_.timeFormList()->clear();
    exports_->ListShown(listings::ExportView::StationPlan);
    ShowPrintItem();
}

void ListCommands::AOS_LOS_Click()
{
    panels_.passList()->hide();
    // Clicking a line closes the list, withdraws the export and clears the print view.
    exports_->ListHidden();
    controller_.ClearPrintView();
    ShowPrintItem();
}

void ListCommands::aos_los2_Click()
{
    panels_.timeList()->hide();
    exports_->ListHidden();
    controller_.ClearPrintView();
    ShowPrintItem();
    // Focus goes back to the map once the list is closed.
    map_.setFocus();
}

void ListCommands::toolbar8_Click()
{
    // The time bar's pass-list button always shows day choice 1.
    m_1_Click(1);
}

// ---------------------------------------------------------------------------------------------
// The elements panel

void ListCommands::m_showkeps_Click()
{
    const display::KeplerOutput out = controller_.ShowKeplers();
    panels_.elements()->setElements(QString::fromStdString(out.Name), out.Lines);
    panels_.elements()->show();
    panels_.elements()->raise();
    ShowPrintItem();
}

void ListCommands::Elements_Click()
{
    panels_.elements()->hide();
    controller_.ClearPrintView();
    ShowPrintItem();
}

void ListCommands::kepname_Click()
{
    // Clicking the name only hides the panel and leaves the print view as it is, unlike
    // Elements_Click.
    panels_.elements()->hide();
}

// ---------------------------------------------------------------------------------------------
// The day's ephemeris

void ListCommands::m_eph_Click()
{
    controller_.ChooseEphemerisPrint();
    ShowPrintItem();
}

void ListCommands::m_2_Click(int index)
{
    EphemerisPanel* ephemeris = panels_.ephemeris();
    // The message is hidden first and shown again only when the output asks for it, so an earlier
    // day's message does not linger.
    ephemeris->message()->hide();
    const display::EphemerisOutput out = controller_.ShowEphemeris(static_cast<display::EphemerisDayChoice>(index));
    ephemeris->show();
    ephemeris->raise();
    ephemeris->setHeadings(QString::fromStdString(out.Title), QString::fromStdString(out.DateText),
                           QString::fromStdString(out.Header));
    ephemeris->message()->setText(QString::fromStdString(out.Message));
    // Without a new page, the lines already shown stay.
    if (out.NewPage) ephemeris->setPage(out.Page);
    if (out.ShowMessage) ephemeris->message()->show();
    ShowPrintItem();
}

void ListCommands::nextpage_Click()
{
    const display::EphemerisOutput out = controller_.NextEphemerisPage();
    // Close wins over a new page when both are set.
    if (out.Close) panels_.ephemeris()->hide();
    else if (out.NewPage) panels_.ephemeris()->setPage(out.Page);
    ShowPrintItem();
    map_.setFocus();
}

void ListCommands::Exit_Click()
{
    controller_.ClearPrintView();
    panels_.ephemeris()->hide();
    ShowPrintItem();
}

// ---------------------------------------------------------------------------------------------

ListCommands::Panels ListCommands::OpenPanels() const
{
    // isHidden reports only an explicit hide, so a panel counts as open even while its window is
    // not on screen.
    return Panels{!panels_.passList()->isHidden(), !panels_.elements()->isHidden()};
}

void ListCommands::FollowSelection(Panels openBefore)
{
    const Panels open = OpenPanels();
    // A panel that was open before or is open now is rebuilt for the current selection: the pass
    // list with day choice 1, the elements from the controller.
    if (open.PassList || openBefore.PassList) m_1_Click(1);
    if (open.Elements || openBefore.Elements) m_showkeps_Click();
}

}  // namespace widgets
