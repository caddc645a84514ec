// The display controller at start-up and at the one-second tick.
#include "display/display_harness.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using namespace controller_test;

// ---------------------------------------------------------------------------------------------
// Start-up

TEST(StartUp, FirstStartInAnEmptyFolderWritesAndUsesTheDefaults)
{
    // The harness starts with an empty folder: no elements, settings or window state.
    Harness h;
    const StartOutput out = h.Start();
    const DisplayController& c = h.controller;

    // Both files are written with their default text at the start.
    EXPECT_EQ(h.folder.Read(settings::kSettingsFileName), kDefaultSettingsText);
    EXPECT_EQ(h.folder.Read(settings::kWindowStateFileName), kDefaultWindowText);
    // No saved position, so the window keeps wherever it opens.
    EXPECT_FALSE(out.WindowPosition.has_value());

    EXPECT_EQ(c.tracker().settings().StationName, "Birmingham");
    // Stored in radians: 52.4 degrees is about 0.9146.
    EXPECT_NEAR(c.tracker().model.station().StationLatitude, 52.4 * orbit::kPi / 180, 1e-9);
    EXPECT_NEAR(c.tracker().model.station().StationLongitude, -2.0 * orbit::kPi / 180, 1e-9);
    EXPECT_NEAR(c.tracker().model.station().StationHeight, 0.08, 1e-9);
    EXPECT_EQ(c.tracker().state.MapPicture, 3);   // relief, centred on 0 degrees

    // The initialiser {1} sets entry 0 and leaves every other entry 0.
    const std::array<std::int16_t, settings::kSatelliteButtons + 1> onlyFirst{1};
    EXPECT_EQ(c.tracker().buttons.AllShown(), onlyFirst);
    EXPECT_EQ(c.tracker().state.AlertsOn, 1);
    EXPECT_EQ(c.tracker().state.SunShown(), 0);
    EXPECT_EQ(c.tracker().state.MoonShown(), 0);
    EXPECT_EQ(c.tracker().state.TrackOrbits, 0);
    EXPECT_EQ(c.tracker().state.FootprintsShown(), 1);
    EXPECT_EQ(c.tracker().model.TimeBarLocal, 0);
}

TEST(StartUp, NoElementsIsToldOnceAndStopsTheTimer)
{
    Harness h;
    const StartOutput out = h.Start();
    // A second activation must not repeat the notice.
    h.controller.Activate();

    // A single information notice over both calls.
    ASSERT_EQ(h.notifier.messages.size(), 1u);
    EXPECT_EQ(h.notifier.messages[0].Kind, "information");
    EXPECT_EQ(h.notifier.messages[0].Title, "NO WXSAT ELEMENTS FOUND");
    EXPECT_FALSE(h.controller.tracker().state.TimerOn);
    EXPECT_TRUE(out.OpenLoadingPanel);
    // The built-in set keeps the display going on button 0.
    EXPECT_EQ(h.controller.tracker().model.setTable().Count, 1);
    // The built-in set sits in slot 1, and the panel names it.
    EXPECT_EQ(h.controller.LastRedraw().Labelx[0], h.controller.tracker().model.setTable()[1].Name);
}

TEST(StartUp, ElementsLoadedKeepTheTimerRunning)
{
    Harness h;
    h.WriteElements();
    const StartOutput out = h.Start();

    EXPECT_TRUE(h.notifier.messages.empty());
    EXPECT_TRUE(h.controller.tracker().state.TimerOn);
    EXPECT_FALSE(out.OpenLoadingPanel);
    // All ten sets from the written elements are loaded.
    EXPECT_EQ(h.controller.tracker().model.setTable().Count, 10);
}

TEST(StartUp, DamagedWindowStateKeepsPositionAndButtonsButNotTheSwitches)
{
    Harness h;
    h.WriteElements();
    // Six lines: the seventh value is missing. Lines 3 to 6 ask for local time, no alerts, the
    // Sun and the Moon.
    h.folder.Write(settings::kWindowStateFileName,
                   " 150  300\r\n"
                   " 0  1  0  1  0  0  0  0  0  0  0  0\r\n"
                   " 1\r\n"
                   " 0\r\n"
                   " 1\r\n"
                   " 1\r\n");
    const StartOutput out = h.Start();
    const DisplayController& c = h.controller;

    ASSERT_TRUE(out.WindowPosition.has_value());
    // 150 and 300 divided by 15 twips per pixel give 10 and 20.
    EXPECT_EQ(*out.WindowPosition, (ScenePoint{10, 20}));   // 150 and 300 twips
    // Entry 0 is switched on again by the model's start.
    const std::array<std::int16_t, settings::kSatelliteButtons + 1> buttons{1, 1, 0, 1};
    // The button line is kept from the file: entries 1 and 3 from it, entry 0 from the model.
    EXPECT_EQ(c.tracker().buttons.AllShown(), buttons);
    EXPECT_EQ(c.tracker().model.TimeBarLocal, 0);
    EXPECT_EQ(c.tracker().state.AlertsOn, 1);
    EXPECT_EQ(c.tracker().state.SunShown(), 0);
    EXPECT_EQ(c.tracker().state.MoonShown(), 0);
    EXPECT_EQ(c.tracker().state.TrackOrbits, 0);
    // The file is then written back as the default text.
    EXPECT_EQ(h.folder.Read(settings::kWindowStateFileName), kDefaultWindowText);
}

TEST(StartUp, SavedSunSurvivesTheLoadersUseOfSlotZero)
{
    Harness h;
    h.WriteElements();
    settings::StationSettings s;
    s.ButtonSet[5] = 11;   // beyond the ten sets: the loader clears it and writes slot 0
    h.WriteSettings(s);
    settings::WindowState w;
    w.SunShown = 1;
    h.WriteWindowState(w);
    h.Start();
    const DisplayController& c = h.controller;

    // The out-of-range set is cleared to 0 in the loaded settings.
    EXPECT_EQ(c.tracker().settings().ButtonSet[5], 0);
    // The saved Sun switch stays on although the loader wrote slot 0, where the Sun's entry lives.
    EXPECT_EQ(c.tracker().state.SunShown(), 1);
    EXPECT_EQ(c.tracker().model.setTable()[orbit::kSunSlot].Name, "SUN");
    const std::vector<Marker> markers = ItemsOf<Marker>(h.Scene());
    ASSERT_FALSE(markers.empty());
    // The Sun is drawn first among the markers.
    EXPECT_EQ(markers[0].Style, MarkerStyle::Sun);
    EXPECT_EQ(LabelTexts(h.Scene())[0], "SUN");
}

// The Moon saved as shown is set up for the clock's own date: after a restart it stands where
// switching it off and on again puts it.
TEST(StartUp, SavedMoonStandsWhereSwitchingItAgainPutsIt)
{
    Harness h;
    h.WriteElements();
    settings::WindowState w;
    w.MoonShown = 1;
    h.WriteWindowState(w);
    h.Start();
    // ADD_FAILURE records the missing Moon without stopping, and a default point comes back so the
    // test can go on.
    const auto moonMarker = [&h] {
        for (const Marker& m : ItemsOf<Marker>(h.Scene()))
            if (m.Style == MarkerStyle::Moon) return m.At;
        ADD_FAILURE() << "no Moon drawn";
        return ScenePoint{};
    };
    const ScenePoint afterStart = moonMarker();
    // Two toggles leave the Moon shown but set up afresh.
    h.controller.ToggleMoon();
    h.controller.ToggleMoon();
    // A redraw is asked for so that the scene shows the Moon set up by the toggles.
    h.controller.RedrawDisplay();
    EXPECT_EQ(afterStart, moonMarker());
}

TEST(StartUp, SavedTwentyFourHoursTakesTheLoadedSelectionAndIsSavedAsItsIndex)
{
    Harness h;
    h.WriteElements();
    settings::StationSettings s;
    // About 15.5 revolutions a day.
    s.ButtonSet[0] = 6;   // ISS (ZARYA), 15.49864323 revolutions per day
    h.WriteSettings(s);
    settings::WindowState w;
    w.TrackOrbits = 4;
    h.WriteWindowState(w);
    h.Start();

    EXPECT_EQ(h.controller.tracker().model.SelectedSlot(), 6);
    // The saved 4 is turned into 15 orbits, the ISS's whole revolutions in a day.
    EXPECT_EQ(h.controller.tracker().state.TrackOrbits, 15);
    // Position 0, 0; the call must succeed for the file check below.
    ASSERT_TRUE(h.controller.WriteWindowState(0, 0));
    // The orbit count is written back as the saved index 4, not as 15.
    EXPECT_EQ(settings::ParseWindowState(h.folder.Read(settings::kWindowStateFileName)).State.TrackOrbits, 4);
}

// ---------------------------------------------------------------------------------------------
// The tick

TEST(Tick, ClockGainsOneMinuteAtTheFirstTickOfEachComputerMinute)
{
    Harness h;
    h.WriteElements();
    h.Start();   // the time bar shows 12:00

    struct Step {
        const char* name;
        int hour, minute, second;
        int clockMinute;
        std::int16_t latch;
        bool redraw;
    };
    // Second 0 advances and sets the latch; ticks before second 4 then add nothing; second 4
    // clears it. A first tick of a new minute, even at second 4, still gains it.
    const Step steps[] = {
        {"first tick finds the map out of date", 12, 0, 58, 0, 0, true},
        {"second 0 advances", 12, 1, 0, 1, 1, true},
        {"second 1 does not", 12, 1, 1, 1, 1, false},
        {"second 3 does not", 12, 1, 3, 1, 1, false},
        {"second 4 clears the latch", 12, 1, 4, 1, 0, false},
        {"a late first tick at second 2 advances", 12, 2, 2, 2, 1, true},
        {"and second 3 after it does not", 12, 2, 3, 2, 1, false},
        {"a tick held past a minute's first seconds still gains it", 12, 3, 4, 3, 0, true},
        {"the next minute advances again", 12, 4, 0, 4, 1, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // A redraw writes a whole elevation over this value, so a change shows that a redraw ran.
        h.controller.tracker().state.LastElevation = 1234.5;   // a redraw overwrites it
        h.TickAt(s.hour, s.minute, s.second);
        EXPECT_EQ(h.controller.tracker().model.clockState().ClockHour, 12);
        EXPECT_EQ(h.controller.tracker().model.clockState().ClockMinute, s.clockMinute);
        EXPECT_EQ(h.controller.tracker().state.MinuteTicked, s.latch);
        EXPECT_EQ(h.controller.tracker().state.LastElevation != 1234.5, s.redraw);
        EXPECT_EQ(h.controller.tracker().state.MapUpToDate(), 1);
        // The computer clock text shows the tick's own time.
        EXPECT_EQ(h.controller.PcClockText(), "12:" + TwoDigits(s.minute) + ":" + TwoDigits(s.second));
    }
}

TEST(Tick, RedrawsOnlyWhenOutOfDateOrRunning)
{
    struct Case {
        const char* name;
        std::int16_t upToDate;
        std::int16_t runMode;
        bool redraw;
    };
    const Case cases[] = {
        {"real time, out of date", 0, kRealTime, true},
        {"real time, up to date", 1, kRealTime, false},
        {"fast backward", 1, kFastBackward, true},
        {"backward", 1, kBackward, true},
        {"forward", 1, kForward, true},
        {"fast forward", 1, kFastForward, true},
    };
    Harness h;
    h.WriteElements();
    h.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.SetTimeBar(12, 30);
        // Each row sets the up-to-date flag itself.
        if (c.upToDate) h.controller.tracker().state.MarkMapDrawn();
        else h.controller.tracker().state.MarkMapForRedraw();
        h.controller.tracker().state.RunMode = c.runMode;
        h.controller.tracker().state.LastElevation = 1234.5;
        h.TickAt(12, 0, 30);
        // Real time redraws only when out of date; every moving mode redraws every tick; all leave
        // the map up to date.
        EXPECT_EQ(h.controller.tracker().state.LastElevation != 1234.5, c.redraw);
        EXPECT_EQ(h.controller.tracker().state.MapUpToDate(), 1);
    }
}

TEST(Tick, RunModeStepIsCarriedOnceAfterTheRedraw)
{
    struct Case {
        const char* name;
        std::int16_t runMode;
        int year, month, day, hour, minute;
        int toYear, toMonth, toDay, toHour, toMinute;
    };
    // Each row's comparison time is where a second step would put the clock; forward and backward
    // rows show one-minute steps.
    const Case cases[] = {
        {"fast forward 10:57 gives 11:00, not 11:02", kFastForward, 2025, 12, 28, 10, 57, 2025, 12, 28, 11, 0},
        {"fast backward 11:03 gives 10:59, not 10:58", kFastBackward, 2025, 12, 28, 11, 3, 2025, 12, 28, 10, 59},
        {"forward 10:58", kForward, 2025, 12, 28, 10, 58, 2025, 12, 28, 10, 59},
        {"backward 11:00", kBackward, 2025, 12, 28, 11, 0, 2025, 12, 28, 10, 59},
        {"real time stays", kRealTime, 2025, 12, 28, 10, 59, 2025, 12, 28, 10, 59},
        {"forward past midnight at the year's end", kForward, 2025, 12, 31, 23, 59, 2026, 1, 1, 0, 0},
        {"fast backward past midnight at a month's start", kFastBackward, 2025, 12, 1, 0, 2, 2025, 11, 30, 23, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WriteElements();
        h.Start();
        h.SetTimeBarDate(c.year, c.month, c.day);
        h.SetTimeBar(c.hour, c.minute);
        h.controller.tracker().state.RunMode = c.runMode;
        h.controller.tracker().state.MarkMapForRedraw();
        // The computer time of the tick is not what the time bar shows.
        h.TickAt(12, 0, 30);

        const orbit::ClockState& clock = h.controller.tracker().model.clockState();
        EXPECT_EQ(clock.ClockYear, c.toYear);
        EXPECT_EQ(clock.ClockMonth, c.toMonth);
        EXPECT_EQ(clock.ClockDay, c.toDay);
        EXPECT_EQ(clock.ClockHour, c.toHour);
        EXPECT_EQ(clock.ClockMinute, c.toMinute);
        // The time bar shows the carried clock at once.
        const std::array<std::string, 5> shown{std::to_string(c.toYear), TwoDigits(c.toMonth), TwoDigits(c.toDay),
                                               TwoDigits(c.toHour), TwoDigits(c.toMinute)};
        // The shown clock texts must match the carried clock field by field.
        EXPECT_EQ(listings::ClockTextsOf(h.controller.tracker().model.shownClock()).Ep, shown);
    }
}

// The text with every digit after its first `keep` characters shown as '#'.
std::string DigitsMaskedAfter(std::string text, std::size_t keep)
{
    // From index keep on, every digit becomes '#': ("ab12", 3) gives "ab1#".
    for (std::size_t i = keep; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9') text[i] = '#';
    return text;
}

TEST(Tick, NextPassCaptionNamesTheSelectedSatellite)
{
    Harness h;
    h.WriteElements();
    h.Start();
    // Nothing has been worked out before the first tick.
    EXPECT_EQ(h.controller.NextAosCaption(), "");

    const std::string noaa15 = "Next NOAA 15 pass from ";
    h.TickAt(12, 0, 30);
    // Masking the digits keeps the check to the caption's layout, not the predicted times.
    EXPECT_EQ(DigitsMaskedAfter(h.controller.NextAosCaption(), noaa15.size()), noaa15 + "##:## to ##:##   (UT) ");

    h.controller.tracker().model.Select(6);
    // Marking the map for a redraw makes the next tick work out the caption again for the new
    // selection.
    h.controller.tracker().state.MarkMapForRedraw();
    h.TickAt(12, 0, 31);
    const std::string iss = "Next ISS (ZARYA) pass from ";
    EXPECT_EQ(DigitsMaskedAfter(h.controller.NextAosCaption(), iss.size()), iss + "##:## to ##:##   (UT) ");
}

}  // namespace
}  // namespace display
