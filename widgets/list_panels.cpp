/*
 * Builds the three pass lists, the elements panel and the ephemeris panel as hidden children of
 * the map, and wires the menu items, the opening of their menus, the "&Passlist" button and the
 * panels' clicks to handlers. Each handler forwards to the list controller, which returns an
 * output record with lines, a height and flags. The handler then fills, sizes, shows or hides the
 * matching widget. Most handlers end with ShowPrintItem, which reads the tracker's PrintView
 * again. The controller in turn gets callbacks from here to close the window's panels, pump events
 * and switch the busy pointer.
 */
#include "widgets/list_panels.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "widgets/elements_panel.h"
#include "widgets/ephemeris_panel.h"
#include "widgets/main_window.h"
#include "widgets/map_view.h"
#include "widgets/panel_fonts.h"

namespace widgets {

namespace {

// A place on the map in twips; MakeList divides each field by kTwipsPerPixel.
struct TwipRect {
    int Left, Top, Width, Height;
};

// The lists' places on the map, in twips.
constexpr TwipRect kAosLos{display::kPassListLeftTwips, 600, 4215, 2760};
constexpr TwipRect kAosLos2{3000, 600, 5775, 3735};
constexpr TwipRect kAosLos3{5880, 5160, 1215, 420};

// Makes a hidden list that is a child of the map and carries `name` as its object name. Only
// `blue` lists get blue text. Twips become pixels by integer division, so any remainder of a pixel
// is dropped.
QListWidget* MakeList(const QString& name, const TwipRect& place, QWidget* map, bool blue)
{
    auto* list = new QListWidget(map);
    list->setObjectName(name);
    list->setFont(SansFont(8.25, true));
    if (blue) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Text, Qt::blue);
        list->setPalette(palette);
    }
    list->setGeometry(place.Left / kTwipsPerPixel, place.Top / kTwipsPerPixel, place.Width / kTwipsPerPixel,
                      place.Height / kTwipsPerPixel);
    list->hide();
    return list;
}

// Gives names such as "m_1_2" for the day-2 item of m_1, so one loop can find the four day items
// of each menu.
QString Name(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

}  // namespace

// Parented to the window, so it lives as long as the window does; the lists and panels are
// parented to the map.
ListPanels::ListPanels(Display& window, display::ListController& controller, display::Tracker& tracker, MapView* map)
    : QObject(&window),
      window_(window),
      controller_(controller),
      tracker_(tracker),
      map_(map),
      m_print_(window.findChild<QAction*>(QStringLiteral("m_print"))),
      aos_los_(MakeList(QStringLiteral("aos_los"), kAosLos, map, true)),
      aos_los2_(MakeList(QStringLiteral("aos_los2"), kAosLos2, map, false)),
      aos_los3_(MakeList(QStringLiteral("aos_los3"), kAosLos3, map, false)),
      Elements_(new ElementsPanel(map)),
      Ephem_(new EphemerisPanel(map))
{
    // The controller holds no widgets. These callbacks let it close every panel through the
    // window's clscr and process pending events without user input while it works. They also
    // switch the wait cursor. Qt stacks override cursors, so each call with true needs a matching
    // call with false.
    controller_.setPanelCloser([this] { window_.clscr(); });
    controller_.setEventPump([] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    controller_.setBusyPointer([](bool on) {
        if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    });

    // A click on a list line or a panel reaches the handler named after that widget.
    connect(aos_los_, &QListWidget::itemClicked, this, &ListPanels::AOS_LOS_Click);
    connect(aos_los2_, &QListWidget::itemClicked, this, &ListPanels::aos_los2_Click);
    connect(Elements_, &ElementsPanel::clicked, this, &ListPanels::Elements_Click);
    connect(Elements_, &ElementsPanel::nameClicked, this, &ListPanels::kepname_Click);
    connect(Ephem_, &EphemerisPanel::nextPageClicked, this, &ListPanels::nextpage_Click);
    connect(Ephem_, &EphemerisPanel::exitClicked, this, &ListPanels::Exit_Click);
    ConnectMenus();
}

void ListPanels::ConnectMenus()
{
    // Enables and connects an action found by its object name. A name the window lacks is skipped,
    // so that item stays as it was and runs nothing.
    const auto item = [this](const QString& name, auto handler) {
        if (QAction* action = window_.findChild<QAction*>(name)) {
            action->setEnabled(true);
            connect(action, &QAction::triggered, this, handler);
        }
    };
    // An item chosen by its shortcut key does first what opening its menus does: the panels
    // close and the menus' handlers run.
    for (int i = 0; i < 4; ++i) {
        // The handlers run in the order that opening the menus would run them: the panels close
        // first, then each enclosing menu's handler, then the item's own handler.
        item(Name("m_1", i), [this, i] {
            window_.clscr();
            m_aos_Click();
            m_1_Click(i);
        });
        // m_3 items also run m_all_Click, the handler connected to the "m_all" menu opening.
        item(Name("m_3", i), [this, i] {
            window_.clscr();
            m_aos_Click();
            m_all_Click();
            m_3_Click(i);
        });
        item(Name("m_4", i), [this, i] {
            window_.clscr();
            m_aos_Click();
            m_4_Click(i);
        });
        item(Name("m_2", i), [this, i] {
            window_.clscr();
            m_eph_Click();
            m_2_Click(i);
        });
    }
    // "Show &Keplers" needs no enclosing menu handler first.
    item(QStringLiteral("m_showkeps"), [this] { m_showkeps_Click(); });

    // Connects a menu's aboutToShow signal, so the handler runs each time the menu opens, before
    // any item in it is chosen.
    const auto opened = [this](const char* name, void (ListPanels::*handler)()) {
        if (QMenu* menu = window_.findChild<QMenu*>(QLatin1String(name))) connect(menu, &QMenu::aboutToShow, this, handler);
    };
    // The window closes the panels when any menu of the menu bar opens.
    opened("m_aos", &ListPanels::m_aos_Click);
    opened("m_all", &ListPanels::m_all_Click);
    opened("m_eph", &ListPanels::m_eph_Click);

    // A window without the "toolbar8" button simply gets no Passlist button.
    if (auto* passlist = window_.findChild<QPushButton*>(QStringLiteral("toolbar8"))) {
        passlist->setEnabled(true);
        connect(passlist, &QPushButton::clicked, this, &ListPanels::toolbar8_Click);
    }
}

void ListPanels::ShowPrintItem()
{
    // Any non-zero PrintView enables the item. A window without the "m_print" action is skipped.
    if (m_print_) m_print_->setEnabled(tracker_.state.PrintView != 0);
}

// Replaces the list's lines, sets its height, and shows the list above the other children of the
// map.
void ListPanels::ShowList(QListWidget* list, const std::vector<std::string>& lines, int heightTwips)
{
    list->clear();
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
    // A list taller than the room under its top edge stops at the map's lower edge and scrolls.
    const int room = std::max(0, map_->height() - list->y());
    // With 15 twips a pixel, a list asking for 3000 twips wants 200 pixels. If only 150 pixels lie
    // below its top, it gets 150 pixels and scrolls. A list whose top is below the map gets height
    // 0.
    list->resize(list->width(), std::min(heightTwips / kTwipsPerPixel, room));
    list->show();
    list->raise();
}

// Called as part of the window's clscr; aos_los3_ is not touched here.
void ListPanels::HidePanels()
{
    aos_los_->hide();
    aos_los2_->hide();
    Elements_->hide();
    Ephem_->hide();
}

// ---------------------------------------------------------------------------------------------
// The pass lists

void ListPanels::m_aos_Click()
{
    controller_.m_aos_Click();
}

void ListPanels::m_all_Click()
{
    Elements_->hide();
    aos_los_->hide();
    controller_.m_all_Click();
    ShowPrintItem();
}

void ListPanels::m_1_Click(int index)
{
    map_->setFocus();
    const display::ListOutput out = controller_.m_1_Click(index);
    if (out.Show) {
        // Left and width are reset to the pass list's own values before every fill, whatever moved
        // or widened the list since. Top stays, and ShowList sets the height.
        aos_los_->move(display::kPassListLeftTwips / kTwipsPerPixel, aos_los_->y());
        aos_los_->resize(display::kPassListWidthTwips / kTwipsPerPixel, aos_los_->height());
        ShowList(aos_los_, out.Lines, out.HeightTwips);
    }
    ShowPrintItem();
}

void ListPanels::m_3_Click(int index)
{
    const display::ListOutput out = controller_.m_3_Click(index);
    // Clear can empty the list even when nothing new is shown.
    if (out.Clear) aos_los_->clear();
    if (out.Show) ShowList(aos_los_, out.Lines, out.HeightTwips);
    ShowPrintItem();
}

void ListPanels::m_4_Click(int index)
{
    const display::ListOutput out = controller_.m_4_Click(index);
    if (out.Show) {
        ShowList(aos_los2_, out.Lines, out.HeightTwips);
        // aos_los3_ gets the print form's lines but is not shown here.
        aos_los3_->clear();
        for (const std::string& line : controller_.PrintFormLines()) aos_los3_->addItem(QString::fromStdString(line));
    }
    ShowPrintItem();
}

void ListPanels::AOS_LOS_Click()
{
    // A click on any line of the pass list closes it before the controller handles the click.
    aos_los_->hide();
    controller_.AOS_LOS_Click();
    ShowPrintItem();
}

void ListPanels::aos_los2_Click()
{
    aos_los2_->hide();
    controller_.aos_los2_Click();
    ShowPrintItem();
    map_->setFocus();
}

void ListPanels::toolbar8_Click()
{
    // Index 1 is today, as for the menu's day items.
    m_1_Click(1);
}

// ---------------------------------------------------------------------------------------------
// The elements panel

void ListPanels::m_showkeps_Click()
{
    const display::KeplerOutput out = controller_.m_showkeps_Click();
    // The panel is filled before it is shown, so it never appears with stale elements.
    Elements_->setElements(QString::fromStdString(out.Name), out.Lines);
    Elements_->show();
    Elements_->raise();
    ShowPrintItem();
}

void ListPanels::Elements_Click()
{
    Elements_->hide();
    controller_.Elements_Click();
    ShowPrintItem();
}

void ListPanels::kepname_Click()
{
    // The name click only closes the panel; the controller is not asked.
    Elements_->hide();
}

// ---------------------------------------------------------------------------------------------
// The day's ephemeris

void ListPanels::m_eph_Click()
{
    controller_.m_eph_Click();
    ShowPrintItem();
}

void ListPanels::m_2_Click(int index)
{
    // The message is hidden first and shown again only when ShowMessage is set. Its text is
    // replaced either way. Without NewPage, the page already in the panel stays.
    Ephem_->message()->hide();
    const display::EphemerisOutput out = controller_.m_2_Click(index);
    Ephem_->show();
    Ephem_->raise();
    Ephem_->setHeadings(QString::fromStdString(out.Title), QString::fromStdString(out.Header));
    Ephem_->message()->setText(QString::fromStdString(out.Message));
    if (out.NewPage) Ephem_->setPage(out.Page);
    if (out.ShowMessage) Ephem_->message()->show();
    ShowPrintItem();
}

void ListPanels::nextpage_Click()
{
    const display::EphemerisOutput out = controller_.nextpage_Click();
    // Close wins over NewPage: a closing answer hides the panel and ignores any page.
    if (out.Close) Ephem_->hide();
    else if (out.NewPage) Ephem_->setPage(out.Page);
    ShowPrintItem();
    map_->setFocus();
}

void ListPanels::Exit_Click()
{
    // The controller handles the exit before the panel hides.
    controller_.Exit_Click();
    Ephem_->hide();
    ShowPrintItem();
}

// ---------------------------------------------------------------------------------------------

void ListPanels::FollowSelection()
{
    // Each panel is rebuilt only if it is on show. The pass list shows today's list afterwards,
    // whatever day it showed before.
    if (!aos_los_->isHidden()) m_1_Click(1);
    if (!Elements_->isHidden()) m_showkeps_Click();
}

}  // namespace widgets
