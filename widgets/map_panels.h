#pragma once
// Every panel drawn over the map: the loading panel, the install and removal lists, the busy
// panel of the printed listings, the pass lists, the elements panel and the day's ephemeris.
// One owner makes them in their places, shows and hides them; the commands that fill them hold
// this owner.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <Qt>

#include "display/display_controller.h"
#include "display/list_controller.h"

class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QString;

namespace widgets {

class ElementsPanel;
class EphemerisPanel;
class LoadingPanel;
class MapView;

class MapPanels final {
public:
    // Makes the panels, hidden, over `map`; the loading panel starts in `startupFolder`.
    MapPanels(MapView& map, const QString& startupFolder);

    // Hides the panels a click on the map or an opened menu closes.
    void HideAll();
    // Hides the pass lists, the elements panel and the ephemeris.
    void HideListPanels();

    // The install list with the sets' names, each with its catalogue number and age beside it:
    // one row per set up to 30, else 30 rows that scroll; under it "Add" for the sets chosen with
    // Ctrl or Shift, and the search field, which has the keyboard's focus and keeps only the rows
    // whose name or number holds what is typed.
    void ShowInstallList(const std::vector<display::InstallLine>& lines);
    // Installs the set of a row (0 for the top line) when Enter is pressed in the search field
    // (the current row if shown, else the first row shown) or on a row of the list.
    void OnInstallKeys(const std::function<void(int row)>& install);
    void HideInstallList();
    // The removal list with the buttons' names, one row each.
    void ShowRemovalList(const std::vector<std::string>& names);
    // Where a line of a pass list keeps the pass it lists: the set's slot, its AOS and LOS (UT
    // minutes since day 0). Lines without a pass keep none.
    static constexpr int kPassSlotRole = Qt::UserRole;
    static constexpr int kPassAosRole = Qt::UserRole + 1;
    static constexpr int kPassLosRole = Qt::UserRole + 2;
    // A list over the map with its lines, `heightTwips` high but no lower than the map's lower
    // edge; `passes`, beside the lines, the passes they list.
    void ShowPassLines(QListWidget* list, const std::vector<std::string>& lines, int heightTwips,
                       const std::vector<std::optional<display::ListedPass>>& passes = {});
    // The monthly list's screen compile: the pass list emptied at its place (twips from the
    // map's left edge; the top stays), its lines added later with AddMonthlyLine.
    void ShowMonthlyList(int leftTwips, int widthTwips, int heightTwips);
    void AddMonthlyLine(const QString& line);
    // The busy panel "splash" in the middle of the map, drawn at once; and hidden again.
    void ShowBusy();
    void HideBusy();
    void ShowLoadingPanel();

    LoadingPanel* loadingPanel() const { return loading_; }
    QListWidget* installList() const { return install_; }
    QPushButton* installAddButton() const { return installAdd_; }
    QLineEdit* installFilter() const { return installFilter_; }
    QListWidget* removalList() const { return removal_; }
    QListWidget* passList() const { return passes_; }
    QListWidget* timeList() const { return byTime_; }
    QListWidget* timeFormList() const { return byTimeForm_; }
    ElementsPanel* elements() const { return elements_; }
    EphemerisPanel* ephemeris() const { return ephemeris_; }

private:
    MapView& map_;
    LoadingPanel* loading_;        // DialogFrame
    QListWidget* install_;         // KepList
    QPushButton* installAdd_;      // "Add" under it
    QLineEdit* installFilter_;     // KepListFilter: the search beside "Add"
    QListWidget* removal_;         // deltlist
    QFrame* busy_;                 // splash
    QListWidget* passes_;          // aos_los: the pass lists and the monthly list's screen compile
    QListWidget* byTime_;          // aos_los2: the list by time
    QListWidget* byTimeForm_;      // aos_los3: the list by time's print form lines
    ElementsPanel* elements_;      // Elements
    EphemerisPanel* ephemeris_;    // Ephem
};

}  // namespace widgets
