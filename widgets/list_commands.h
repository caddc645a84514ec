#pragma once
// The pass lists, "Show &Keplers" and the day's ephemeris: the handlers of their menu items, of
// the "&Passlist" button and of the clicks on their panels. They ask the list controller what
// to show and show it in the panels over the map.
#include <QObject>

class QListWidget;

#include "display/list_controller.h"

namespace widgets {

class Display;
class ExportCommands;

// Which of the panels that follow the selection are open.
struct FollowingPanels {
    bool PassList = false;
    bool Elements = false;
};
class MapPanels;
class MapView;
class MenuBar;
class TimeBar;

class ListCommands final : public QObject {
public:
    // Connects the menu items, the "&Passlist" button and the panels; the lists' commands close
    // the window's panels.
    ListCommands(Display& window, display::ListController& controller, display::Tracker& tracker, MapView& map,
                 MapPanels& panels, MenuBar& menus, TimeBar& timeBar);

    using Panels = FollowingPanels;
    Panels OpenPanels() const;
    // "E&xport..." of the list on show.
    ExportCommands& exports() { return *exports_; }
    // The monthly list's screen compile takes the pass list's place: no pass list to export.
    void PassListTaken();
    // Another satellite was selected by a double-click: the pass list and the elements panel,
    // when shown or open before the double-click's first click closed them, show it.
    void FollowSelection(Panels openBefore = {});

private:
    void ConnectMenus(MenuBar& menus);
    // The pass list's own place and width, which the monthly list on the screen changes.
    void RestorePassListPlace();
    // The Print item is enabled exactly while there is something to print.
    void ShowPrintItem();
    // "Pass &Details": the pass lists' details on or off, from the next list on.
    void m_details_Click();
    // The list by time's own place and width, which the details widen.
    void RestoreTimeListPlace();
    // With the details, a list widens to its lines, within the map.
    void FitToLines(QListWidget* list);

    // The "&AOS/LOS" menu and its lists; the index is the day (yesterday, today, tomorrow, the
    // time-bar date).
    void m_aos_Click();
    void m_all_Click();
    void m_1_Click(int index);
    void m_3_Click(int index);
    void m_4_Click(int index);
    void AOS_LOS_Click();
    void aos_los2_Click();
    // "Station P&lan": the plan of the next 24 hours in the list by time's place.
    void m_plan_Click();
    // "&Passlist": today's list of the selected satellite.
    void toolbar8_Click();

    // "Show &Keplers" and the clicks on its panel.
    void m_showkeps_Click();
    void Elements_Click();
    void kepname_Click();

    // "&Day's Ephemeris" and its panel.
    void m_eph_Click();
    void m_2_Click(int index);
    void nextpage_Click();
    void Exit_Click();

    Display& window_;
    display::ListController& controller_;
    display::Tracker& tracker_;
    MapView& map_;
    MapPanels& panels_;
    MenuBar& menus_;
    ExportCommands* exports_;
    int timeListLeft_ = 0, timeListWidth_ = 0;   // the list by time's own place, which the details widen
};

}  // namespace widgets
