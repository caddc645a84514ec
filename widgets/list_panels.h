#pragma once
// The pass lists, the elements panel and the ephemeris panel of the main window, with the
// handlers of their menu items, buttons and clicks. The handlers ask the list controller what
// to show and show it; the window adds this next to its other panels and hides it with them.
#include <QObject>

#include "display/list_controller.h"

class QAction;
class QListWidget;

namespace widgets {

class Display;
class ElementsPanel;
class EphemerisPanel;
class MapView;

class ListPanels final : public QObject {
public:
    // Makes the panels over `map`, enables the menu items, the "&Passlist" button and connects
    // them; the lists' commands close the window's panels through its clscr.
    ListPanels(Display& window, display::ListController& controller, display::Tracker& tracker, MapView* map);

    // The "&AOS/LOS" menu and its lists; the index is the day (yesterday, today, tomorrow, the
    // time-bar date).
    void m_aos_Click();
    void m_all_Click();
    void m_1_Click(int index);
    void m_3_Click(int index);
    void m_4_Click(int index);
    void AOS_LOS_Click();
    void aos_los2_Click();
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

    // Another satellite was selected by a double-click: the pass list and the elements panel,
    // when shown, show it.
    void FollowSelection();
    // Hides the lists and panels (part of the window's clscr).
    void HidePanels();

    QListWidget* aos_los() const { return aos_los_; }
    QListWidget* aos_los2() const { return aos_los2_; }
    QListWidget* aos_los3() const { return aos_los3_; }
    ElementsPanel* elements() const { return Elements_; }
    EphemerisPanel* ephemeris() const { return Ephem_; }

private:
    void ConnectMenus();
    // The Print item is enabled exactly while there is something to print.
    void ShowPrintItem();
    void ShowList(QListWidget* list, const std::vector<std::string>& lines, int heightTwips);

    Display& window_;
    display::ListController& controller_;
    display::Tracker& tracker_;
    MapView* map_;
    QAction* m_print_;
    QListWidget* aos_los_;
    QListWidget* aos_los2_;
    QListWidget* aos_los3_;
    ElementsPanel* Elements_;
    EphemerisPanel* Ephem_;
};

}  // namespace widgets
