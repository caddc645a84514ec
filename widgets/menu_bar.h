#pragma once
// The main window's menu bar: it makes every menu and item (their object names, captions and
// shortcuts), tells which item was chosen by a signal of its own, and shows the checks, the
// Print item and the next-pass status the display state asks for.
#include <array>
#include <string>

#include <QObject>

#include "display/display_state.h"

class QAction;
class QMenu;
class QMenuBar;

namespace widgets {

class MenuBar final : public QObject {
    Q_OBJECT

public:
    // Fills `bar`, the window's menu bar.
    explicit MenuBar(QMenuBar& bar);

    // The Map menu's checks, "&Audio Alerts" and "Pass &Details" as the display state says.
    void ShowChecks(const display::DisplayState& state);
    // "&Footprints" alone, as the Map menu shows it when it opens.
    void ShowFootprintsCheck(bool shown);
    // "&Save default Element set" is shown and enabled once a file came through the loading panel.
    void ShowSaveItem(bool shown);
    // "P&rint" is enabled exactly while there is something to print.
    void ShowPrintItem(bool enabled);
    // "E&xport..." is enabled exactly while a list that can be exported is on show.
    void ShowExportItem(bool enabled);
    // The right-most item: the next pass ("next_aos").
    void ShowNextPass(const std::string& caption);

signals:
    // A menu opened: File, Satellite, Predictions, AOS/LOS or Help.
    void menuOpened();
    void mapMenuOpened();
    void passMenuOpened();   // after menuOpened
    void allSatellitesMenuOpened();
    void ephemerisMenuOpened();

    void stationSettingsChosen();
    void switchMapsChosen();
    void loadFileChosen();
    void saveSetChosen();
    void updateElementsChosen();
    void elementSourcesChosen();
    void exitChosen();
    void addSatelliteChosen();
    void removeSatelliteChosen();
    // The day of a pass list or ephemeris: 0 yesterday, 1 today, 2 tomorrow, 3 the time-bar date
    // (for the ephemeris: today remaining, today complete, yesterday, tomorrow).
    void selectedPassesChosen(int day);
    void allPassesChosen(int day);
    void passesByTimeChosen(int day);
    void ephemerisChosen(int day);
    // 0 screen, 1 printer, 2 file.
    void monthlyListChosen(int destination);
    // 0 and 1: the 7- and 14-day listing to the printer; 3 and 4: to their files.
    void extendedListingChosen(int item);
    void alertsChosen();
    void passDetailsChosen();
    void passCommandsChosen();
    void stationControlChosen();
    void transmittersChosen();
    void stationPlanChosen();
    void comingPassesChosen();
    void keplersChosen();
    void sunChosen();
    void moonChosen();
    void footprintsChosen();
    // 0 no tracks, 1..3 orbits, 4 a day.
    void groundTracksChosen(int tracks);
    void printChosen();
    void exportChosen();
    // "Export 7-day listing..." (7) or "Export 14-day listing..." (14).
    void listingExportChosen(int days);
    void helpChosen();
    void versionChosen();
    void keyboardShortcutsChosen();

private:
    void BuildFileMenus();
    void BuildPredictionMenus();
    void BuildMapAndHelpMenus();

    QMenuBar& bar_;
    QAction* saveSet_ = nullptr;       // m_save
    QAction* print_ = nullptr;         // m_print
    QAction* export_ = nullptr;        // m_export
    QAction* sun_ = nullptr;           // m_sun
    QAction* moon_ = nullptr;          // m_moon
    QAction* footprints_ = nullptr;    // m_hide
    QAction* alerts_ = nullptr;        // m_alert
    QAction* details_ = nullptr;       // m_details
    QAction* nextPass_ = nullptr;      // next_aos
    std::array<QAction*, 5> groundTracks_{};  // m_orbit
};

}  // namespace widgets
