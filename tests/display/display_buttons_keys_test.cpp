// The satellite buttons and the map's keys.
#include "display/display_harness.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using namespace controller_test;

// ---------------------------------------------------------------------------------------------
// The satellite buttons

// Buttons 0..2 and 9..11 hold NOAA 15, 18, 19 and METOP-B, METOP-C, the ISS; 3..8 are empty.
// Only button 0, the selected NOAA 15, is shown.
class Buttons : public ::testing::Test {
protected:
    // Button i takes set number ButtonSet[i], with 0 for no set, so buttons 0..2 and 9..11 carry
    // sets 1..6; Start runs the start-up and the first activation, which leave slot 1 selected.
    void SetUp() override
    {
        h.WriteElements();
        settings::StationSettings s;
        s.ButtonSet = {1, 2, 3, 0, 0, 0, 0, 0, 0, 4, 5, 6};
        h.WriteSettings(s);
        h.Start();
        // The map is marked drawn and the panel count zeroed after start-up, so a later
        // out-of-date map or closed panel can only come from the call a test makes.
        c.tracker().state.MarkMapDrawn();
        h.panelsClosed = 0;
    }
    // Redraws before reading, so the labels belong to the state just set: one label per shown
    // button in button order, then the selected satellite's label last.
    std::vector<std::string> Drawn()
    {
        c.RedrawDisplay();
        return LabelTexts(h.Scene());
    }
    Harness h;
    DisplayController& c = h.controller;
};

TEST_F(Buttons, CaptionsAndFacesAfterActivation)
{
    const char* const captions[] = {"NOAA 15", "NOAA 18", "NOAA 19", "-o-", "-o-", "-o-", "-o-",
                                    "-o-",     "-o-",     "METOP-B", "METOP-C", "ISS (ZARYA)", "Show all Satellites"};
    // The loop runs up to kShowAllButton itself, so the thirteenth caption checked is that of the
    // show-all button, after the twelve satellite buttons.
    for (int i = 0; i <= kShowAllButton; ++i) EXPECT_EQ(c.ButtonCaption(i), captions[i]) << i;
    // The selected satellite's button is bold and red, an installed hidden button plain black, a
    // button with no set (button 3) plain grey, and the show-all button plain black.
    EXPECT_EQ(c.Face(0), (ButtonFace{true, colours::kRed}));
    EXPECT_EQ(c.Face(1), (ButtonFace{false, colours::kBlack}));
    EXPECT_EQ(c.Face(3), (ButtonFace{false, kEmptyButtonGrey}));
    EXPECT_EQ(c.Face(kShowAllButton), (ButtonFace{false, colours::kBlack}));
}

TEST_F(Buttons, ClickShowsAndHidesButNeverTheSelectedSatellite)
{
    struct Step {
        const char* name;
        int index;
        std::int16_t shown;      // the button's ButtonShown afterwards
        bool bold;
        std::int16_t upToDate;   // MapUpToDate afterwards
        std::vector<std::string> drawn;
    };
    // The steps share one controller and run in order, so each starts from what the one before
    // left: the second click on button 1 finds it shown by the first and hides it.
    const Step steps[] = {
        {"a hidden button shows its satellite", 1, 1, true, 0, {"NOAA 15", "NOAA 18", "NOAA 15"}},
        {"a second click hides it again", 1, 0, false, 0, {"NOAA 15", "NOAA 15"}},
        {"the selected satellite's button keeps it", 0, 1, true, 0, {"NOAA 15", "NOAA 15"}},
        {"an empty button changes nothing", 4, 0, false, 1, {"NOAA 15", "NOAA 15"}},
        {"a hidden button of those below the frame", 11, 1, true, 0, {"NOAA 15", "ISS (ZARYA)", "NOAA 15"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Marked again before each step, so a MapUpToDate of 1 afterwards proves the click left
        // the map alone, as only the empty button 4 does.
        c.tracker().state.MarkMapDrawn();
        h.panelsClosed = 0;
        c.ToggleSatelliteShown(step.index);
        EXPECT_EQ(c.tracker().buttons.Shown(step.index), step.shown);
        EXPECT_EQ(c.Face(step.index).Bold, step.bold);
        EXPECT_EQ(c.tracker().state.MapUpToDate(), step.upToDate);
        // Each click closes the panels exactly once, even the click on an empty button that
        // changes nothing else.
        EXPECT_EQ(h.panelsClosed, 1);
        EXPECT_EQ(Drawn(), step.drawn);
    }

    // The selected satellite's button, even when hidden by a file, only turns bold.
    c.tracker().buttons.SetShown(0, 0);
    // Button 0 now has a shown value of 0; the click keeps it at 0 and slot 1 stays selected, so
    // only the face changes.
    c.ToggleSatelliteShown(0);
    EXPECT_EQ(c.tracker().buttons.Shown(0), 0);
    EXPECT_TRUE(c.Face(0).Bold);
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 1);
}

TEST_F(Buttons, ShowAllShowsEveryInstalledButtonIncludingThoseBelowTheFrame)
{
    c.ShowAll();
    // One entry per button, the show-all button's at index 12 included; every button holding a set
    // becomes 1 and the empty buttons 3..8 stay 0.
    const std::array<std::int16_t, settings::kSatelliteButtons + 1> shown{1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(c.tracker().buttons.AllShown(), shown);
    EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
    EXPECT_EQ(h.panelsClosed, 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"NOAA 15", "NOAA 18", "NOAA 19", "METOP-B", "METOP-C",
                                                 "ISS (ZARYA)", "NOAA 15"}));
    for (const int i : {0, 1, 2, 9, 10, 11}) EXPECT_TRUE(c.Face(i).Bold) << i;
}

TEST_F(Buttons, DoubleClickShowsOnlyThatSatelliteSelected)
{
    // Starting from everything shown and the map drawn, so the double-click's hiding and its
    // marking of the map out of date can be seen.
    c.ShowAll();
    c.RedrawDisplay();
    c.tracker().state.MarkMapDrawn();

    // Button 10 holds set 5 in SetUp's ButtonSet, so SelectOnly(10) selects slot 5 and leaves only
    // button 10 shown, besides the entry at index 12.
    c.SelectOnly(10);
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 5);
    const std::array<std::int16_t, settings::kSatelliteButtons + 1> onlyTen{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
    EXPECT_EQ(c.tracker().buttons.AllShown(), onlyTen);
    EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
    EXPECT_EQ(c.Face(10), (ButtonFace{true, colours::kRed}));
    for (const int i : {0, 1, 2, 9, 11}) EXPECT_FALSE(c.Face(i).Bold) << i;
    // Button 10 is the only shown button and also the selection, so METOP-C is drawn twice: as the
    // button's satellite and as the selected one.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"METOP-C", "METOP-C"}));
    EXPECT_EQ(c.LastRedraw().Labelx[0], "METOP-C");
    EXPECT_EQ(c.Face(0), (ButtonFace{false, colours::kBlack}));   // red until that redraw

    // On "Show all Satellites": everything hidden but the selected satellite, still drawn.
    c.SelectOnly(kShowAllButton);
    // The selection stays on slot 5 although no satellite button is shown any more.
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 5);
    const std::array<std::int16_t, settings::kSatelliteButtons + 1> none{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(c.tracker().buttons.AllShown(), none);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"METOP-C"}));

    // On an empty button: nothing at all.
    c.tracker().state.MarkMapDrawn();
    // Button 5 holds no set, so SelectOnly(5) changes neither the shown values nor the selection
    // and leaves the map marked drawn.
    c.SelectOnly(5);
    EXPECT_EQ(c.tracker().buttons.AllShown(), none);
    EXPECT_EQ(c.tracker().state.MapUpToDate(), 1);
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 5);
}

// ---------------------------------------------------------------------------------------------
// The map's keys

// What a key or a handler leaves behind.
struct Outcome {
    ClockValue Clock;
    std::int16_t RunMode, RunButton, MapUpToDate, PrintView;
    std::array<std::int16_t, settings::kSatelliteButtons + 1> ButtonShown;
    int SelectedSlot;
    double LastElevation;
    int PanelsClosed;
    // Compares every field, so a key and the control it stands for must agree on clock, run mode
    // and button, map mark, print view, shown buttons, selection, last elevation and panel closes.
    bool operator==(const Outcome& o) const
    {
        return Clock == o.Clock && RunMode == o.RunMode && RunButton == o.RunButton && MapUpToDate == o.MapUpToDate &&
               PrintView == o.PrintView && ButtonShown == o.ButtonShown && SelectedSlot == o.SelectedSlot &&
               LastElevation == o.LastElevation && PanelsClosed == o.PanelsClosed;
    }
};

// Lets googletest print an Outcome field by field when an EXPECT_EQ on two of them fails.
void PrintTo(const Outcome& o, std::ostream* os)
{
    PrintTo(o.Clock, os);
    *os << " mode " << o.RunMode << " button " << o.RunButton << " upToDate " << o.MapUpToDate << " print "
        << o.PrintView << " shown";
    for (const std::int16_t b : o.ButtonShown) *os << " " << b;
    *os << " selected " << o.SelectedSlot << " last " << o.LastElevation << " closed " << o.PanelsClosed;
}

TEST(MapKeys, EachKeyDoesWhatItsControlDoes)
{
    using Action = std::function<void(DisplayController&)>;
    struct Case {
        const char* name;
        char key;
        Action control;   // the control the key stands for; empty for none
    };
    // Each factory captures its argument by value and returns a new callable, so a case holds a
    // complete call to the controller with its own argument.
    const auto click = [](int i) { return [i](DisplayController& c) { c.ToggleSatelliteShown(i); }; };
    const auto aos = [](AosSearch which) { return [which](DisplayController& c) { c.SearchAos(which); }; };
    const auto mode = [](RunModes m) { return [m](DisplayController& c) { c.SetRunMode(m); }; };
    const auto step = [](TimeBarStep what, StepDirection direction) {
        return [what, direction](DisplayController& c) { c.StepTimeBar(what, direction); };
    };
    const Action reset = [](DisplayController& c) { c.ResetTime(); };
    // Esc closes the panels and clears the print view; prepare sets PrintView to 3 so that the
    // clearing shows in the outcome.
    const Action esc = [](DisplayController& c) {
        c.ClosePanels();
        c.tracker().state.PrintView = 0;
    };
    const Case cases[] = {
        {"Esc", 27, esc},
        {"1: button 0", '1', click(0)},
        {"2: button 1", '2', click(1)},
        {"8: button 7", '8', click(7)},
        {"9: nothing", '9', {}},
        {"0: nothing", '0', {}},
        {"<: previous AOS", '<', aos(AosSearch::Previous)},
        {",: previous AOS", ',', aos(AosSearch::Previous)},
        {">: next AOS", '>', aos(AosSearch::Next)},
        {".: next AOS", '.', aos(AosSearch::Next)},
        {"B: backward", 'B', mode(kBackward)},
        {"b: backward", 'b', mode(kBackward)},
        {"F: forward", 'F', mode(kForward)},
        {"f: forward", 'f', mode(kForward)},
        {"H: hour up", 'H', step(TimeBarStep::Hour, StepDirection::Up)},
        {"h: hour down", 'h', step(TimeBarStep::Hour, StepDirection::Down)},
        {"O: orbit up", 'O', step(TimeBarStep::Orbit, StepDirection::Up)},
        {"o: orbit down", 'o', step(TimeBarStep::Orbit, StepDirection::Down)},
        {"R: reset", 'R', reset},
        {"r: reset", 'r', reset},
        {"x: nothing", 'x', {}},
        {"blank: nothing", ' ', {}},
    };
    // Two trackers in the same state: one gets the key, the other the control.
    const auto prepare = [](Harness& h) {
        h.WriteElements();
        settings::StationSettings s;
        // Buttons 1 and 7 get sets 2 and 8, so the keys '2' and '8' click buttons that hold a
        // satellite and therefore change the state.
        s.ButtonSet[1] = 2;
        s.ButtonSet[7] = 8;
        h.WriteSettings(s);
        h.Start();
        // The time bar sits at 10:00 while the computer clock is then set to 12:07, so a reset
        // visibly moves the clock.
        SetClock(h, {2025, 12, 28, 10, 0});
        h.controller.RedrawDisplay();
        h.controller.tracker().state.MarkMapDrawn();
        h.controller.tracker().state.PrintView = 3;
        h.clock.Set({2025, 12, 28, 12, 7, 0});   // where Reset goes
        h.panelsClosed = 0;
    };
    const auto outcome = [](Harness& h) {
        const DisplayState& s = h.controller.tracker().state;
        return Outcome{ClockOf(h.controller), s.RunMode,   s.RunButton, s.MapUpToDate(), s.PrintView,
                       h.controller.tracker().buttons.AllShown(), h.controller.tracker().model.SelectedSlot(), s.LastElevation, h.panelsClosed};
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Fresh harnesses for each case, each with its own folder and clock, so no case sees
        // another's files or key presses.
        Harness byKey, byControl;
        prepare(byKey);
        prepare(byControl);
        // Taken before the key is pressed, to check that each control really changes something;
        // otherwise equal outcomes could mean that both sides did nothing.
        const Outcome before = outcome(byKey);
        byKey.controller.PressMapKey(k.key);
        // A case without a control leaves byControl as prepare left it, so the final comparison
        // proves the key changed nothing.
        if (k.control) {
            k.control(byControl.controller);
            EXPECT_FALSE(outcome(byControl) == before) << "the control must change something";
        }
        EXPECT_EQ(outcome(byKey), outcome(byControl));
    }
}

TEST(MapKeys, RepeatedDirectionKeysAlternateSlowAndFast)
{
    struct Case {
        const char* name;
        std::string keys;
        std::vector<std::int16_t> modes;   // after each key
    };
    const Case cases[] = {
        {"F from real time", "FFf", {kForward, kFastForward, kForward}},
        {"B from real time", "bBb", {kBackward, kFastBackward, kBackward}},
        {"B after F, F after B", "FbF", {kForward, kBackward, kForward}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        h.Start();
        // Keys run one after another on one harness: from real time F gives forward, a second F
        // fast forward, and f forward again; RunButton follows RunMode after each key.
        for (std::size_t i = 0; i < k.keys.size(); ++i) {
            h.controller.PressMapKey(k.keys[i]);
            EXPECT_EQ(h.controller.tracker().state.RunMode, k.modes[i]) << i;
            EXPECT_EQ(h.controller.tracker().state.RunButton, k.modes[i]) << i;
        }
    }
}

TEST(MapKeys, FastForwardByKeysStepsFiveMinutesATick)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    // Two F presses from real time reach fast forward; the tick at second 30 then moves the time
    // bar five minutes, from 10:20 to 10:25.
    c.PressMapKey('F');
    c.PressMapKey('F');
    h.SetTimeBar(10, 20);
    h.TickAt(12, 0, 30);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 10, 25}));

    // Activation returns to real time but leaves the button: F goes on from fast forward.
    c.Activate();
    // RunMode is back at real time while RunButton still says fast forward, so the next F counts
    // as a repeat from fast forward and gives plain forward.
    EXPECT_EQ(c.tracker().state.RunMode, kRealTime);
    EXPECT_EQ(c.tracker().state.RunButton, kFastForward);
    c.PressMapKey('F');
    EXPECT_EQ(c.tracker().state.RunMode, kForward);
}

}  // namespace
}  // namespace display
