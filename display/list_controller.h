#pragma once
// The pass lists, the elements window and the day's ephemeris without their widgets: which day
// is listed, the refusal of low-inclination satellites, the scans in the model's order of calls
// and what Print prints. Each method is one command of the window and returns what to show.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/tracker.h"
#include "listings/pass_lists.h"

namespace display {

// Day choices of the list menus, in their order: "&Yesterday", "&Today", "T&omorrow",
// "Time-bar &Date". The values are the menu indices.
enum class ListDayChoice { Yesterday = 0, Today = 1, Tomorrow = 2, TimeBarDate = 3 };
// Day choices of the ephemeris menu, in its own order: from the time-bar hour of today, today,
// yesterday, tomorrow. The values are the menu indices.
enum class EphemerisDayChoice { FromTimeBarHour = 0, Today = 1, Yesterday = 2, Tomorrow = 3 };

// Where the selected-satellite list stands (twips, relative to the map).
inline constexpr int kPassListLeftTwips = 3840;
inline constexpr int kPassListWidthTwips = 4224;

// A pass a list line shows: the set's slot, its first and last in-pass minutes (UT minutes
// since day 0).
struct ListedPass {
    int Slot{};
    std::int64_t AosMinute{};
    std::int64_t LosMinute{};
};

// What a pass-list command shows in its list window.
struct ListOutput {
    bool Refused = false;   // the refusal message was given
    bool Clear = false;     // empty the list, even when it is not shown
    bool Show = false;      // show the list with Lines, HeightTwips high
    std::vector<std::string> Lines;
    // Beside Lines, the pass each line shows (nothing for the other lines); the selected
    // satellite's list only.
    std::vector<std::optional<ListedPass>> Passes;
    int HeightTwips = 0;
};

// What "Show &Keplers" shows.
struct KeplerOutput {
    std::string Name;                  // the name label's caption
    std::vector<std::string> Lines;    // the panel's lines
};

// What an ephemeris command shows on its panel.
struct EphemerisOutput {
    bool Close = false;                // hide the panel (after its last page)
    bool NewHeadings = false;          // Title and Header below are new
    std::string Title;                 // the satellite's name
    std::string DateText;              // the day shown: "Sunday, December 28, 2025"
    std::string Header;                // the column heading
    bool NewPage = false;              // clear the panel and draw Page
    std::vector<std::string> Page;
    bool ShowMessage = false;          // show the message instead of lines
    std::string Message;
};

class ListController {
public:
    explicit ListController(Tracker& tracker);

    // Hides the pop-up panels over the map.
    void setPanelCloser(std::function<void()> closer) { panelCloser_ = std::move(closer); }
    // Lets pending window events run between the satellites of a long list.
    void setEventPump(std::function<void()> pump) { pump_ = std::move(pump); }
    // Shows (true) or restores (false) the busy mouse pointer.
    void setBusyPointer(std::function<void(bool)> busy) { busy_ = std::move(busy); }

    // The instant on today's date, from which "Time-bar &Date" counts; the window does this
    // when the "&AOS/LOS" menu opens.
    void SetInstantToToday();
    // Print prints all selected satellites (from the opening of their submenu on).
    void ChooseAllSatellitesPrint();
    // The selected satellite's list of a day.
    ListOutput ShowPassList(ListDayChoice day);
    // The list of every satellite shown on the map, one block each.
    ListOutput ShowAllSatellitesList(ListDayChoice day);
    // The list by time of every satellite shown on the map. The print form of the same passes
    // is kept in PrintFormLines.
    ListOutput ShowTimeList(ListDayChoice day);
    // The station's plan of the next 24 hours from the time bar's instant for the shown
    // satellites, by StationPlan.cfg in the start-up folder: the lines `zenitrak-predict plan`
    // prints, which Print then prints. A file that cannot be read is told and its defaults are used.
    ListOutput ShowStationPlan();
    // Nothing left to print: after a click on the selected-satellite list, the list by time or
    // the elements panel (a click on its name label only hides it), or "&Exit" of the ephemeris.
    void ClearPrintView();

    // "Show &Keplers": the selected satellite's elements.
    KeplerOutput ShowKeplers();

    // Print prints the ephemeris (from the opening of its submenu on); no step is kept yet.
    void ChooseEphemerisPrint();
    // The ephemeris of today from the time-bar hour, today, yesterday or tomorrow.
    EphemerisOutput ShowEphemeris(EphemerisDayChoice day);
    // The next page; after the last one the panel closes.
    EphemerisOutput NextEphemerisPage();

    // The list by time in its print form, sorted: what Print and the listings read.
    const std::vector<listings::PrintedPass>& PrintFormLines() const { return printForm_; }
    // Whether those lines carry the pass details: the list by time was shown with Pass Details on.
    bool PrintFormDetails() const { return printFormDetails_; }
    // A printed 7- or 14-day listing leaves its last day's lines here, in their order.
    void KeepPrintFormLines(std::vector<listings::PrintedPass> lines)
    {
        printForm_ = std::move(lines);
        printFormDetails_ = false;
    }
    // The date of a day offset from today (0 yesterday, 1 today, 2 tomorrow, ...).
    orbit::LocalDateTime ListDate(int listDay) const;

private:
    // Stores the day of the list in ListDay; "Time-bar &Date" counts from the instant's date.
    void SelectDay(ListDayChoice choice);
    // Gives the refusal message when the selected satellite's inclination is too low.
    bool Refuse(const std::string& title);
    // A loaded set too low in inclination for the lists of every shown satellite.
    bool LeftOut(int slot) const;
    listings::ListContext Context() const;
    void Busy(bool on);
    void Pump();

    Tracker& tracker_;
    orbit::OrbitalModel& model_;
    DisplayState& state_;
    std::function<void()> panelCloser_;
    std::function<void()> pump_;
    std::function<void(bool)> busy_;
    std::vector<listings::PrintedPass> printForm_;
    bool printFormDetails_ = false;
    int ephemerisShown_ = 0;
};

}  // namespace display
