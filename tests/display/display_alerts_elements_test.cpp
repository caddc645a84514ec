// The pass alerts, and element files loaded, installed on buttons, removed and saved.
#include "display/display_harness.h"

#include <gtest/gtest.h>

#include "display/pass_commands.h"
#include "support/pass_sounds.h"

namespace display {
namespace {

// The names of the install list's lines.
std::vector<std::string> InstallNames(const DisplayController& controller)
{
    // The names of the install list's lines, in the order the list shows them.
    std::vector<std::string> names;
    for (const InstallLine& line : controller.InstallListLines()) names.push_back(line.Name);
    return names;
}

using namespace controller_test;

// ---------------------------------------------------------------------------------------------
// Sound alerts

// Redraws in steps of `step` minutes through NOAA 15's low pass of 14:50 (whole-degree
// elevations -1, 0, 1, 2, 2, 1, 0, -1 from 14:48) and notes, for each redraw, the sounds asked
// for and the elevation the redraw computed.
struct AlertSweep {
    std::vector<int> elevations;
    std::vector<std::vector<std::string>> sounds;
};

// The sweep covers 14:40 through 15:10 inclusive, so a one-minute step gives 31 redraws and a
// five-minute step gives 7 (14:40, 14:45, …, 15:10).
AlertSweep SweepThePass(Harness& h, int step)
{
    AlertSweep sweep;
    for (int minute = 14 * 60 + 40; minute <= 15 * 60 + 10; minute += step) {
        h.SetTimeBar(minute / 60, minute % 60);
        h.controller.RedrawDisplay();
        sweep.elevations.push_back(h.controller.tracker().state.Shown.ShownElevation);
        const std::string file = test_support::PassSoundFile(h.controller.LastRedraw().Sound);
        // An empty file name means the redraw asked for no sound, which is recorded as an empty
        // list.
        sweep.sounds.push_back(file.empty() ? std::vector<std::string>{} : std::vector<std::string>{file});
    }
    return sweep;
}

TEST(Alerts, RiseAndEndSoundAtTheRedrawAfterTheyWereComputed)
{
    // Minute steps pass through 0 on the way down and five-minute steps jump from 1 to -1: the
    // end sounds once either way.
    const struct {
        const char* name;
        int step;
        int ends;
    } cases[] = {{"real-time minutes", 1, 1}, {"fast-forward steps", 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WriteElements();
        h.Start();
        h.SetTimeBar(14, 39);
        h.controller.RedrawDisplay();   // below the horizon: the sweep starts from a negative elevation
        const AlertSweep sweep = SweepThePass(h, c.step);

        int rises = 0, ends = 0;
        // The rule checked is that the sound at redraw i answers the crossing between redraws i-2
        // and i-1, one redraw after the crossing was computed; that is why redraw 0 is skipped.
        for (std::size_t i = 1; i < sweep.sounds.size(); ++i) {
            SCOPED_TRACE("redraw " + std::to_string(i));
            const int previous = sweep.elevations[i - 1];
            // For the first sweep redraw, the 14:39 redraw before the sweep was below the horizon,
            // and -1 stands in for that negative elevation.
            const int before = i >= 2 ? sweep.elevations[i - 2] : -1;
            std::vector<std::string> expected;
            // A rise is an elevation of 0 or more following one below 0; an end is the reverse.
            if (previous >= 0 && before < 0) expected.push_back("alert.wav");
            if (previous < 0 && before >= 0) expected.push_back("fin.wav");
            EXPECT_EQ(sweep.sounds[i], expected);
            rises += previous >= 0 && before < 0;
            ends += previous < 0 && before >= 0;
        }
        EXPECT_EQ(rises, 1);
        EXPECT_EQ(ends, c.ends);
        std::size_t sounds = 0;
        for (const auto& played : sweep.sounds) sounds += played.size();
        // Exactly one rise sound plus the end sounds: nothing else may sound during the sweep.
        EXPECT_EQ(sounds, static_cast<std::size_t>(1 + c.ends));
    }
}

TEST(Alerts, OnlyExactlyOneSoundsAndTheMenuTogglesIt)
{
    const struct {
        const char* name;
        std::int16_t alertsOn;
        std::size_t sounds;
    } cases[] = {{"on", 1, 2}, {"off", 0, 0}, {"two from a hand-edited file", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WriteElements();
        h.Start();
        h.controller.tracker().state.AlertsOn = c.alertsOn;
        h.SetTimeBar(14, 39);
        h.controller.RedrawDisplay();
        std::size_t sounds = 0;
        for (const auto& played : SweepThePass(h, 5).sounds) sounds += played.size();
        EXPECT_EQ(sounds, c.sounds);
    }

    Harness h;
    h.Start();
    // Two toggles on a fresh start go to 0 and back to 1.
    h.controller.ToggleAlerts();
    EXPECT_EQ(h.controller.tracker().state.AlertsOn, 0);
    h.controller.ToggleAlerts();
    EXPECT_EQ(h.controller.tracker().state.AlertsOn, 1);
}

// ---------------------------------------------------------------------------------------------
// Element files, installing, removing and saving

// Line 7 of the settings file: the buttons' slots.
std::string ButtonLine(const Harness& h)
{
    const std::string text = h.folder.Read(settings::kSettingsFileName);
    std::size_t start = 0;
    // Each pass skips past one CRLF, so after six passes start points at the first character of
    // the seventh line.
    for (int line = 1; line < 7; ++line) start = text.find("\r\n", start) + 2;
    // The returned text runs up to, but not including, that line's CRLF.
    return text.substr(start, text.find("\r\n", start) - start);
}

std::vector<std::string> Captions(const DisplayController& c)
{
    std::vector<std::string> captions;
    for (int i = 0; i < kSatelliteButtons; ++i) captions.push_back(c.ButtonCaption(i));
    return captions;
}

std::vector<std::string> WithEmpties(std::vector<std::string> captions)
{
    // The list is padded with the empty caption up to kSatelliteButtons, or cut to that length
    // when longer.
    captions.resize(kSatelliteButtons, kEmptyButtonCaption);
    return captions;
}

// The test sets in reverse order with blank lines between them, LF-ended.
std::string ReversedWithBlankLines(std::string* crlfWithoutBlanks)
{
    // The data is split on LF, a trailing CR is dropped, and empty lines are left out, leaving the
    // name line and two element lines of each set.
    std::vector<std::string> lines;
    const std::string text = TestData(kRealFile);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    std::string spaced;
    crlfWithoutBlanks->clear();
    // Lines are taken in groups of three from the last set to the first, and any lines beyond a
    // whole multiple of three are ignored; the post-decrement test stops at set 0 without
    // wrapping.
    for (std::size_t set = lines.size() / 3; set-- > 0;) {
        for (std::size_t k = 0; k < 3; ++k) {
            spaced += lines[set * 3 + k] + "\n";
            *crlfWithoutBlanks += lines[set * 3 + k] + "\r\n";
        }
        // The file that is loaded gets an empty line after each set, while *crlfWithoutBlanks gets
        // the same sets CRLF-ended with no empty lines, which is what saving must write.
        spaced += "\n";
    }
    return spaced;
}

// The install list shows this order whatever order the sets have in the file: both the reversed
// file and the default file give it.
const std::vector<std::string> kNameOrder{"ISS (ZARYA)", "METEOR-M2 3", "METEOR-M2 4",      "METOP-B",
                                          "METOP-C",     "NOAA 15",     "NOAA 18",          "NOAA 19",
                                          "NOAA 20 (JPSS-1)", "NOAA 21 (JPSS-2)"};

TEST(ElementPanels, PanelLoadAfterANoElementsStartRestartsTheTimerAndSavesWithoutBlankLines)
{
    Harness h;
    // A start without an element file opens the loading panel with the timer stopped.
    ASSERT_TRUE(h.Start().OpenLoadingPanel);
    ASSERT_FALSE(h.controller.tracker().state.TimerOn);
    EXPECT_FALSE(h.controller.tracker().state.SaveItemShown);

    TempFolder elsewhere;
    std::string expectedDefault;
    elsewhere.Write("weather.tle", ReversedWithBlankLines(&expectedDefault));
    h.controller.LoadElementFile(elsewhere.path(), "weather.tle");

    EXPECT_TRUE(h.controller.tracker().state.TimerOn);
    EXPECT_TRUE(h.controller.tracker().state.SaveItemShown);
    EXPECT_EQ(h.controller.tracker().state.MapUpToDate(), 0);
    EXPECT_EQ(h.controller.tracker().library.ElementFilePath, settings::JoinPath(elsewhere.path(), "weather.tle"));
    EXPECT_EQ(h.controller.tracker().model.setTable().Count, 10);
    EXPECT_EQ(InstallNames(h.controller), kNameOrder);
    // In the reversed file NOAA 21 comes first, so it takes slot 1, and the button is filled from
    // that slot.
    EXPECT_EQ(h.controller.tracker().model.currentSatellite().SatName, "NOAA 21 (JPSS-2)");   // slot 1
    EXPECT_EQ(h.notifier.messages.size(), 1u);   // only the start's no-elements message

    h.controller.SaveDefaultElementSet();
    // The saved default is the loaded file rewritten CRLF-ended, without its empty lines.
    EXPECT_EQ(h.folder.Read("Default.kep"), expectedDefault);
    EXPECT_FALSE(h.controller.tracker().state.SaveItemShown);
    // The set on button 0 is selected and drawn, as after a double-click on it; never the Sun's slot 0.
    EXPECT_EQ(h.controller.tracker().model.SelectedSlot(), 1);
    EXPECT_EQ(h.controller.tracker().buttons.Shown(0), 1);
    EXPECT_EQ(Captions(h.controller), WithEmpties({"NOAA 21 (JPSS-2)"}));
    EXPECT_EQ(h.controller.Face(0), (ButtonFace{true, colours::kRed}));
    for (int i = 1; i < kSatelliteButtons; ++i) EXPECT_EQ(h.controller.Face(i), (ButtonFace{false, kEmptyButtonGrey})) << i;
    // Slot 1 is on button 0, and every other button holds slot 0 (none).
    EXPECT_EQ(ButtonLine(h), " 1  0  0  0  0  0  0  0  0  0  0  0");
    EXPECT_EQ(h.notifier.messages.size(), 1u);
}

// After a load the buttons name the sets they now carry, at once: a button never names one
// satellite while tracking another.
TEST(ElementPanels, ALoadBringsTheButtonCaptionsUpToDate)
{
    Harness h;
    h.WriteElements();
    settings::StationSettings s;
    // Buttons 0 to 5 carry slots 1 to 6 before the load.
    s.ButtonSet = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0};
    h.WriteSettings(s);
    h.Start();
    ASSERT_EQ(h.controller.ButtonCaption(0), "NOAA 15");

    // The first three sets of the file, in the order 3, 1, 2.
    std::vector<std::string> lines;
    {
        std::istringstream in(TestData(kRealFile));
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line != "\r") lines.push_back(line);
    }
    ASSERT_GE(lines.size(), 9u);
    std::string text;
    // The sets are written in the order 2, 0, 1, so in the loaded file slot 1 is NOAA 19, slot 2
    // is NOAA 15 and slot 3 is NOAA 18, matching names[].
    for (const int set : {2, 0, 1})
        for (int k = 0; k < 3; ++k) text += lines[static_cast<std::size_t>(3 * set + k)] + "\n";
    const std::string names[] = {"NOAA 19", "NOAA 15", "NOAA 18"};
    TempFolder elsewhere;
    elsewhere.Write("three.txt", text);
    h.controller.LoadElementFile(elsewhere.path(), "three.txt");

    const orbit::SetTable& sets = h.controller.tracker().model.setTable();
    ASSERT_EQ(sets.Count, 3);
    for (int b = 0; b < kSatelliteButtons; ++b) {
        SCOPED_TRACE(b);
        const int slot = h.controller.tracker().settings().ButtonSet[static_cast<std::size_t>(b)];
        // A button whose stored slot is within the three loaded sets must show that slot's name;
        // any other button must show the empty caption and the grey face.
        if (slot >= 1 && slot <= sets.Count) {
            EXPECT_EQ(h.controller.ButtonCaption(b), names[slot - 1]);
        } else {
            EXPECT_EQ(h.controller.ButtonCaption(b), kEmptyButtonCaption);
            EXPECT_EQ(h.controller.Face(b), (ButtonFace{false, kEmptyButtonGrey}));
        }
    }
}

// A weekly refresh brings the same satellites in another order: every button keeps its
// satellite, the selection (the red button) too, and the settings file holds the new slots. A
// file without one of them empties only that button.
TEST(ElementPanels, ALoadOfAReorderedFileKeepsEveryButtonsSatelliteAndTheSelection)
{
    Harness h;
    h.WriteElements();
    settings::StationSettings s;
    s.ButtonSet = {1, 3, 0, 6, 9, 0, 0, 0, 0, 2, 0, 0, 0};
    h.WriteSettings(s);
    h.Start();
    DisplayController& c = h.controller;
    // Button 1 holds slot 3, which is NOAA 19.
    c.SelectOnly(1);   // NOAA 19
    c.ToggleSatelliteShown(3);      // ISS shown as well
    const std::vector<std::string> before = Captions(c);
    const auto shown = c.tracker().buttons.AllShown();
    ASSERT_EQ(before[1], "NOAA 19");

    TempFolder elsewhere;
    std::string unused;
    elsewhere.Write("weather.tle", ReversedWithBlankLines(&unused));
    c.LoadElementFile(elsewhere.path(), "weather.tle");

    EXPECT_EQ(Captions(c), before);
    EXPECT_EQ(c.tracker().buttons.AllShown(), shown);
    EXPECT_EQ(c.tracker().model.SelectedSet().Name, "NOAA 19");
    // Reversing ten sets turns slot n into slot 11 - n, so NOAA 19 moves from slot 3 to slot 8.
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 8);
    EXPECT_EQ(c.Face(1), (ButtonFace{true, colours::kRed}));
    for (const int b : {0, 3, 4, 9}) EXPECT_EQ(c.Face(b).Colour, colours::kBlack) << b;
    // Each stored slot maps the same way: 1→10, 3→8, 6→5, 9→2 and 2→9, with the zeros kept.
    EXPECT_EQ(ButtonLine(h), " 10  8  0  5  2  0  0  0  0  9  0  0");
    // The commands for every satellite shown cover the same satellites.
    settings::PassCommandSettings all;
    all.AllShown = true;
    std::vector<std::string> covered;
    for (const int slot : CoveredSlots(c.tracker(), all)) covered.push_back(c.tracker().model.setTable()[slot].Name);
    EXPECT_EQ(covered, (std::vector<std::string>{"NOAA 19", "ISS (ZARYA)"}));

    // Only NOAA 19 and METOP-B in the next file: the other buttons are emptied.
    std::istringstream in(TestData(kRealFile));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line != "\r") lines.push_back(line);
    std::string two;
    for (const char* name : {"METOP-B", "NOAA 19"}) {
        // The position of the name line is found, and the assertion below makes sure both element
        // lines follow it.
        const auto at = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), name) - lines.begin());
        ASSERT_LT(at + 2, lines.size()) << name;
        two += lines[at] + "\n" + lines[at + 1] + "\n" + lines[at + 2] + "\n";
    }
    elsewhere.Write("two.tle", two);
    c.LoadElementFile(elsewhere.path(), "two.tle");
    ASSERT_EQ(c.tracker().model.setTable().Count, 2);
    // METOP-B becomes slot 1 but sits on no button. NOAA 19 becomes slot 2 and stays on button 1,
    // and every button whose satellite is missing from the file, button 0 included, is emptied.
    EXPECT_EQ(Captions(c), WithEmpties({"-o-", "NOAA 19"}));
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 2);
    EXPECT_EQ(c.Face(1), (ButtonFace{true, colours::kRed}));
    EXPECT_EQ(ButtonLine(h), " 0  2  0  0  0  0  0  0  0  0  0  0");
}

// A file without sets is told and changes nothing: the sets and their file, the buttons, the
// selection, the running timer and the clock.
TEST(ElementPanels, ALoadOfAFileWithoutSetsKeepsTheLoadedSets)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    c.SelectOnly(0);
    ASSERT_TRUE(c.tracker().state.TimerOn);
    const std::string path = c.tracker().library.ElementFilePath;
    const std::vector<std::string> captions = Captions(c);
    // Replacing the settings file with a marker shows whether the failed load writes it.
    h.folder.Write(settings::kSettingsFileName, "untouched");

    TempFolder elsewhere;
    elsewhere.Write("notes.txt", "nothing here\n");
    // The clock is set to 12:00:40 and the map marked drawn before the load, so the checks below
    // can see that neither is disturbed.
    h.TickAt(12, 0, 40);
    c.tracker().state.MarkMapDrawn();
    c.LoadElementFile(elsewhere.path(), "notes.txt");

    ASSERT_EQ(h.notifier.messages.size(), 1u);
    EXPECT_EQ(h.notifier.messages[0].Title, "NO WXSAT ELEMENTS FOUND");
    EXPECT_TRUE(c.tracker().state.TimerOn);
    EXPECT_FALSE(c.tracker().state.SaveItemShown);
    EXPECT_EQ(c.tracker().model.setTable().Count, 10);
    EXPECT_EQ(InstallNames(c), kNameOrder);
    EXPECT_EQ(c.tracker().library.ElementFilePath, path);
    EXPECT_EQ(Captions(c), captions);
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 1);
    EXPECT_EQ(h.folder.Read(settings::kSettingsFileName), "untouched");
    // The clock goes on with the computer clock.
    h.TickAt(12, 1, 0);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 1}));
}

// Several sets chosen at once go on the free buttons; the selection stays.
TEST(ElementPanels, SeveralSetsAreAddedAtOnce)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    const elements::MultiInstallResult result = c.InstallSets({7, 4, 6, 7});   // NOAA 18, METOP-B, NOAA 15 (on button 0)
    EXPECT_EQ(result.Installed, 2);
    EXPECT_EQ(result.LeftOut, 0);
    EXPECT_EQ(Captions(c), WithEmpties({"NOAA 15", "NOAA 18", "METOP-B"}));
    EXPECT_EQ(ButtonLine(h), " 1  2  4  0  0  0  0  0  0  0  0  0");
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 1);
    EXPECT_EQ(c.Face(1), (ButtonFace{false, colours::kBlack}));

    // The seven remaining buttons are filled, so ten satellites end up on buttons and can be
    // removed.
    const elements::MultiInstallResult rest = c.InstallSets({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(rest.Installed, 7);
    EXPECT_EQ(c.RemovalNames().size(), 10u);
    // The text uses the singular for one satellite and the plural for two.
    EXPECT_EQ(LeftOutOfButtonsText({1, 2}), "1 satellite was put on the buttons; 2 satellites found no free button.");
}

TEST(ElementPanels, SaveThatCannotReadItsSourceKeepsTheOldDefaultAndSaysSo)
{
    Harness h;
    h.WriteElements();
    h.Start();
    TempFolder elsewhere;
    std::string unused;
    const std::string source = elsewhere.Write("weather.tle", ReversedWithBlankLines(&unused));
    h.controller.LoadElementFile(elsewhere.path(), "weather.tle");
    // Deleting the loaded file makes the later save unable to read its source.
    ASSERT_EQ(std::remove(source.c_str()), 0);

    h.controller.SaveDefaultElementSet();
    // The default file keeps the content WriteElements gave it.
    EXPECT_EQ(h.folder.Read("Default.kep"), TestData(kRealFile));
    ASSERT_EQ(h.notifier.messages.size(), 1u);
    EXPECT_EQ(h.notifier.messages[0].Text,
              "Could not read weather.tle: No such file or directory. The default element file is kept as it was.");
    EXPECT_FALSE(h.controller.tracker().state.SaveItemShown);
    EXPECT_EQ(ButtonLine(h), " 1  0  0  0  0  0  0  0  0  0  0  0");
}

TEST(ElementPanels, InstallingFillsTheFirstEmptyButtonAndRemovingClosesTheGap)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    ASSERT_EQ(InstallNames(c), kNameOrder);

    const struct {
        const char* name;
        int line;   // of the install list, 1 for the top
        int button;
        int selected;
        const char* buttonLine;
    } installs[] = {
        {"NOAA 18 goes on button 1", 7, 1, 2, " 1  2  0  0  0  0  0  0  0  0  0  0"},
        {"METOP-B goes on button 2", 4, 2, 4, " 1  2  4  0  0  0  0  0  0  0  0  0"},
        {"NOAA 15 is on button 0 already", 6, -1, 1, " 1  2  4  0  0  0  0  0  0  0  0  0"},
        {"NOAA 18 is on button 1 already", 7, -1, 2, " 1  2  4  0  0  0  0  0  0  0  0  0"},
    };
    for (const auto& step : installs) {
        SCOPED_TRACE(step.name);
        c.tracker().state.MarkMapDrawn();
        // A set that is already on a button reports Button -1, but the selection still moves to
        // its slot.
        const elements::InstallResult result = c.InstallSet(step.line);
        EXPECT_EQ(result.Button, step.button);
        EXPECT_TRUE(result.HideList);
        EXPECT_EQ(c.tracker().model.SelectedSlot(), step.selected);
        EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
        EXPECT_EQ(ButtonLine(h), step.buttonLine);
    }
    EXPECT_EQ(Captions(c), WithEmpties({"NOAA 15", "NOAA 18", "METOP-B"}));
    EXPECT_EQ(c.RemovalNames(), (std::vector<std::string>{"NOAA 15", "NOAA 18", "METOP-B"}));

    // Removing line 1 moves METOP-B down to button 1 and selects button 0.
    ASSERT_TRUE(c.RemoveSatellite(1));
    EXPECT_EQ(Captions(c), WithEmpties({"NOAA 15", "METOP-B"}));
    EXPECT_EQ(ButtonLine(h), " 1  4  0  0  0  0  0  0  0  0  0  0");
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 1);
    EXPECT_EQ(c.Face(0), (ButtonFace{true, colours::kRed}));
    EXPECT_EQ(c.Face(1), (ButtonFace{false, colours::kBlack}));
    EXPECT_EQ(c.tracker().buttons.Shown(1), 0);

    ASSERT_TRUE(c.RemoveSatellite(0));
    EXPECT_EQ(Captions(c), WithEmpties({"METOP-B"}));
    EXPECT_EQ(c.tracker().model.SelectedSlot(), 4);
    // The last satellite stays, and the settings file is not written again.
    h.folder.Write(settings::kSettingsFileName, "untouched");
    // Removing the only remaining satellite is refused, and the settings file is left unwritten.
    EXPECT_FALSE(c.RemoveSatellite(0));
    EXPECT_EQ(Captions(c), WithEmpties({"METOP-B"}));
    EXPECT_EQ(h.folder.Read(settings::kSettingsFileName), "untouched");
}

}  // namespace
}  // namespace display
