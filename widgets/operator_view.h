#pragma once
// The operator's view in the window: the station status strip at the window's foot (the next or
// current pass with its countdown, the rotator and radio while station control runs) and the
// "Coming Passes" list of the next 24 hours of the shown satellites (AOS/LOS > Coming Passes), a
// small window of its own that rolls on with the time bar. Both give their text to screen
// readers; the lines are those of `zenitrak-predict coming`.
#include <string>

#include <QObject>

#include "display/coming_passes.h"
#include "display/tracker.h"
#include "settings/station_plan_file.h"

class QLabel;
class QListWidget;
class QMainWindow;
class QWidget;

namespace widgets {

class MenuBar;
class StationControl;

class OperatorView final : public QObject {
    Q_OBJECT
public:
    // The strip goes into the window's status bar, the list's window belongs to it; "Coming
    // Passes" of `menus` shows the list; `control` tells the rotator and radio.
    OperatorView(display::Tracker& tracker, QMainWindow& window, MenuBar& menus, const StationControl& control);

    // One call a second: the passes again when the minute, the shown satellites or the plan
    // changed; the strip's countdown every second.
    void Tick();
    // "Coming Passes": the list's window, shown and brought to the front.
    void ShowComingPasses();

    QLabel* strip() const { return strip_; }
    QListWidget* list() const { return list_; }

private:
    void Refresh(orbit::UtSecond now);

    display::Tracker& tracker_;
    const StationControl& control_;
    QLabel* strip_ = nullptr;
    QWidget* listWindow_ = nullptr;
    QListWidget* list_ = nullptr;
    display::ComingPasses coming_;
    settings::StationPlanSettings rules_;
    orbit::UtSecond rulesMinute_ = -1;
    std::string madeFor_;   // the minute, sets and plan the passes were made for
};

}  // namespace widgets
