// The main window's behaviour without widgets: start-up, the one-second tick, the redraw and
// the scene it builds, the footprint outline, the display switches with the window state
// written at exit, the time bar, the satellite buttons and the map's keys.
#include "display/display_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "display/map_projection.h"
#include "settings/notifier.h"
#include "settings/safe_file.h"
#include "settings/settings_files.h"
#include "orbit/calendar.h"
#include "orbit/clock.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace display {

// Readable points in failure messages.
static void PrintTo(const ScenePoint& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}

namespace {

using test_support::TempFolder;
using test_support::TestData;

// Read through TestData and copied into a harness folder as Default.kep; its ten sets are what the
// load, install and removal tests count and name.
const char* const kRealFile = "elements-2025-12.txt";   // NOAA 15 in slot 1 .. NOAA 21 in slot 10

using test_support::kDefaultSettingsText;
using test_support::kDefaultWindowText;
using test_support::RecordingNotifier;

// Sunday 28 December 2025, 12:00:30 at Birmingham, where local time is UT.
constexpr orbit::LocalDateTime kNoon{2025, 12, 28, 12, 0, 30};



// A start-up folder with a clock and a controller on them. The folder is empty until a test
// writes into it; Start runs the start-up and the first activation.
struct Harness {
    // The panel closer only counts its calls, so tests read panelsClosed to learn how often a
    // handler closed the panels; the clock starts at now, which is kNoon unless a test passes
    // another moment.
    explicit Harness(const orbit::LocalDateTime& now = kNoon) : clock(now)
    {
        controller.setPanelCloser([this] { ++panelsClosed; });
    }

    // Written under the name Default.kep, which start-up loads; the save tests later compare that
    // file with the text they expect.
    void WriteElements() const { folder.Write("Default.kep", TestData(kRealFile)); }
    // Both files are produced by the settings formatters from structs, so a test sets only the
    // fields it cares about and the rest keep their default-constructed values.
    void WriteSettings(const settings::StationSettings& s) const { folder.Write(settings::kSettingsFileName, settings::FormatStationSettings(s)); }
    void WriteWindowState(const settings::WindowState& w) const { folder.Write(settings::kWindowStateFileName, settings::FormatWindowState(w)); }
    // Form_Load returns what the window needs, such as the saved position and whether to open the
    // loading panel; Form_Activate then runs the first activation. Tests that need the two apart
    // call them directly.
    StartOutput Start()
    {
        const StartOutput out = controller.Form_Load();
        controller.Form_Activate();
        return out;
    }
    // Changes only the hour and minute of the time-bar clock; date and day number stay, so
    // SetTimeBarDate or SetClock must set those when a test needs another day.
    void SetTimeBar(int hour, int minute)
    {
        orbit::ClockState& c = controller.tracker().model.clockState();
        c.ClockHour = static_cast<std::int16_t>(hour);
        c.ClockMinute = static_cast<std::int16_t>(minute);
    }
    // Besides the clock's date, the model's instant day number is set, so the model's instant
    // agrees with the date on the time bar.
    void SetTimeBarDate(int year, int month, int day)
    {
        orbit::ClockState& c = controller.tracker().model.clockState();
        c.ClockYear = static_cast<std::int16_t>(year);
        c.ClockMonth = static_cast<std::int16_t>(month);
        c.ClockDay = static_cast<std::int16_t>(day);
        controller.tracker().model.computeInstant().InstantDayNumber = orbit::DayNumber(year, month, day);
    }
    // A tick with the computer clock at the given time of the day.
    void TickAt(int hour, int minute, int second)
    {
        // Only the time of day changes; year, month and day stay those of kNoon, so ticks never
        // move the computer clock to another day.
        clock.Set({kNoon.Year, kNoon.Month, kNoon.Day, hour, minute, second});
        controller.timer1_timer();
    }
    // The scene of the last redraw; it is replaced by each redraw, so tests copy it or read it
    // before redrawing again.
    const MapScene& Scene() const { return controller.LastRedraw().Scene; }

    TempFolder folder;
    orbit::FixedClock clock;
    RecordingNotifier notifier;
    // Built from the folder, clock and notifier declared above it; members are constructed in
    // declaration order, so those three must stay before tracker, and tracker before controller.
    Tracker tracker{clock, folder.path(), notifier};
    DisplayController controller{tracker};
    int panelsClosed = 0;   // calls of the panel closer
};

// The time-bar clock's date and time.
struct ClockValue {
    // Plain ints, so ClockOf widens the clock's 16-bit fields without loss, and a minute of -2
    // left by an up orbit step compares as -2.
    int Year, Month, Day, Hour, Minute;
    bool operator==(const ClockValue& o) const
    {
        return Year == o.Year && Month == o.Month && Day == o.Day && Hour == o.Hour && Minute == o.Minute;
    }
};

void PrintTo(const ClockValue& v, std::ostream* os)
{
    *os << v.Year << "-" << v.Month << "-" << v.Day << " " << v.Hour << ":" << v.Minute;
}

ClockValue ClockOf(const DisplayController& c)
{
    const orbit::ClockState& k = c.tracker().model.clockState();
    return {k.ClockYear, k.ClockMonth, k.ClockDay, k.ClockHour, k.ClockMinute};
}

// Sets the date, then the time, then the clock's own day number, so all three agree; the spin and
// AOS tests compare ClockDayNumber and the instant's day number with DayNumber of the expected
// date.
void SetClock(Harness& h, const ClockValue& v)
{
    h.SetTimeBarDate(v.Year, v.Month, v.Day);
    h.SetTimeBar(v.Hour, v.Minute);
    h.controller.tracker().model.clockState().ClockDayNumber = orbit::DayNumber(v.Year, v.Month, v.Day);
}

// Map position of a sub-point found by the model for a slot at a day count and UT fraction.
ScenePoint SubPointAt(DisplayController& c, int slot, std::int32_t dayNumber, double fraction)
{
    orbit::OrbitalModel& m = c.tracker().model;
    // Leaves the model selected on slot and set to the given instant, so a test that calls the
    // controller afterwards finds the model in that state.
    m.SelectSatellite(slot);
    m.computeInstant().InstantDayNumber = dayNumber;
    m.computeInstant().InstantFraction = static_cast<float>(fraction);
    m.Propagate();
    m.LookAngles();
    const orbit::SatelliteState& s = m.satelliteState();
    // Uses MapX with the station's map centre, MapY and Pixel, the conversions the tests also
    // apply to drawn markers, so the point can be set against drawn track points.
    return {Pixel(MapX(s.SubLongitude, c.tracker().settings().MapCentre)), Pixel(MapY(s.SubLatitude))};
}

// One letter per scene item: X station cross, M marker, L label, P path.
std::string Kinds(const MapScene& scene)
{
    std::string kinds;
    // The letter is picked by the variant's alternative index, so "XMLP" must list the kinds in
    // the order SceneItem declares them.
    for (const SceneItem& item : scene.Items) kinds += "XMLP"[item.index()];
    return kinds;
}

template <typename T>
std::vector<T> ItemsOf(const MapScene& scene)
{
    // Keeps the items of type T in scene order; get_if yields null for items of another kind,
    // which are skipped.
    std::vector<T> items;
    for (const SceneItem& item : scene.Items)
        if (const T* t = std::get_if<T>(&item)) items.push_back(*t);
    return items;
}

std::vector<std::string> LabelTexts(const MapScene& scene)
{
    std::vector<std::string> texts;
    // Texts in drawing order, so the selected satellite's label, drawn last, is the final entry.
    for (const Label& l : ItemsOf<Label>(scene)) texts.push_back(l.Text);
    return texts;
}

std::vector<ScenePoint> Flat(const Path& path)
{
    std::vector<ScenePoint> points;
    // Joins the pieces end to end and loses where the breaks were; the size is the outline's total
    // point count, 41 for every footprint tested here.
    for (const auto& piece : path.Pieces) points.insert(points.end(), piece.begin(), piece.end());
    return points;
}

// Within a piece no step reaches 400 pixels; from one piece to the next every step does.
void ExpectBrokenOnlyAtTheEdge(const Path& path)
{
    for (std::size_t p = 0; p < path.Pieces.size(); ++p) {
        const auto& piece = path.Pieces[p];
        // ASSERT_FALSE returns from this helper only, so an empty piece ends the checks of this
        // path while the calling test goes on.
        ASSERT_FALSE(piece.empty());
        for (std::size_t i = 1; i < piece.size(); ++i)
            EXPECT_LT(std::abs(piece[i].X - piece[i - 1].X), kEdgeJumpPixels) << "piece " << p << " point " << i;
        if (p > 0) {
            // Across a break the check runs from the last point of one piece to the first of the
            // next, so a break without such a jump fails.
            EXPECT_GE(std::abs(piece.front().X - path.Pieces[p - 1].back().X), kEdgeJumpPixels) << "piece " << p;
        }
    }
}

std::string Signed(long v)
{
    // A blank stands where a minus sign would be, as in the panel: 5 gives " 5" and -3 gives "-3".
    return (v < 0 ? "" : " ") + std::to_string(v);
}

std::string TwoDigits(int v)
{
    // Pads to two digits for the time bar and the PC clock text: 7 gives "07" and 12 stays "12".
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// ---------------------------------------------------------------------------------------------
// Start-up

TEST(StartUp, FirstStartInAnEmptyFolderWritesAndUsesTheDefaults)
{
    Harness h;
    // With no files at all, Start must create both the settings and the window-state file from the
    // defaults before using them.
    const StartOutput out = h.Start();
    const DisplayController& c = h.controller;

    EXPECT_EQ(h.folder.Read(settings::kSettingsFileName), kDefaultSettingsText);
    EXPECT_EQ(h.folder.Read(settings::kWindowStateFileName), kDefaultWindowText);
    // Nothing was saved, so no window position comes back.
    EXPECT_FALSE(out.WindowPosition.has_value());

    EXPECT_EQ(c.tracker().settings().StationName, "Birmingham");
    // The settings hold degrees and the model keeps radians: 52.4 becomes 52.4·π/180 and -2.0
    // likewise.
    EXPECT_NEAR(c.tracker().model.station().StationLatitude, 52.4 * orbit::kPi / 180, 1e-9);
    EXPECT_NEAR(c.tracker().model.station().StationLongitude, -2.0 * orbit::kPi / 180, 1e-9);
    EXPECT_NEAR(c.tracker().model.station().StationHeight, 0.08, 1e-9);
    EXPECT_EQ(c.tracker().state.MapPicture, 3);   // relief, centred on 0 degrees

    // Aggregate initialisation zeroes the other twelve entries, so only button 0 is shown.
    const std::array<std::int16_t, 13> onlyFirst{1};
    EXPECT_EQ(c.tracker().state.ButtonShown, onlyFirst);
    EXPECT_EQ(c.tracker().state.AlertsOn, 1);
    EXPECT_EQ(c.tracker().state.SunShown, 0);
    EXPECT_EQ(c.tracker().state.MoonShown, 0);
    EXPECT_EQ(c.tracker().state.TrackOrbits, 0);
    EXPECT_EQ(c.tracker().state.FootprintsShown, 1);
    EXPECT_EQ(c.tracker().model.TimeBarLocal, 0);
}

TEST(StartUp, NoElementsIsToldOnceAndStopsTheTimer)
{
    Harness h;
    const StartOutput out = h.Start();
    // The second activation must not tell again: the message count stays at one.
    h.controller.Form_Activate();

    ASSERT_EQ(h.notifier.messages.size(), 1u);
    EXPECT_EQ(h.notifier.messages[0].Kind, "information");
    EXPECT_EQ(h.notifier.messages[0].Title, "NO WXSAT ELEMENTS FOUND");
    EXPECT_FALSE(h.controller.tracker().state.TimerOn);
    EXPECT_TRUE(out.OpenLoadingPanel);
    // The built-in set keeps the display going on button 0.
    EXPECT_EQ(h.controller.tracker().model.setTable().Count, 1);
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
    // The test file holds ten sets, filling slots 1 to 10.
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
    // The position and button lines survive; the missing seventh value makes every switch fall
    // back to its default.
    const StartOutput out = h.Start();
    const DisplayController& c = h.controller;

    ASSERT_TRUE(out.WindowPosition.has_value());
    // Converted at 15 twips a pixel: 150 / 15 = 10 and 300 / 15 = 20; the exit test uses the same
    // ratio the other way.
    EXPECT_EQ(*out.WindowPosition, (ScenePoint{10, 20}));   // 150 and 300 twips
    // Entry 0 is switched on again by the model's start.
    const std::array<std::int16_t, 13> buttons{1, 1, 0, 1};
    EXPECT_EQ(c.tracker().state.ButtonShown, buttons);
    EXPECT_EQ(c.tracker().model.TimeBarLocal, 0);
    EXPECT_EQ(c.tracker().state.AlertsOn, 1);
    EXPECT_EQ(c.tracker().state.SunShown, 0);
    EXPECT_EQ(c.tracker().state.MoonShown, 0);
    EXPECT_EQ(c.tracker().state.TrackOrbits, 0);
    // On start the damaged file is replaced by the default window text.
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

    // Set 11 lies beyond the ten loaded, so the loader clears button 5 to 0.
    EXPECT_EQ(c.tracker().settings().ButtonSet[5], 0);
    // The Sun switch read from the window file outlives the loader's use of slot 0, and slot
    // kSunSlot again holds the Sun.
    EXPECT_EQ(c.tracker().state.SunShown, 1);
    EXPECT_EQ(c.tracker().model.setTable()[orbit::kSunSlot].Name, "SUN");
    const std::vector<Marker> markers = ItemsOf<Marker>(h.Scene());
    ASSERT_FALSE(markers.empty());
    // The Sun's marker comes first in the scene and its label is the first label.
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
    // Finds the first Moon marker; with none drawn it records a failure and returns a default
    // point so the comparison still runs.
    const auto moonMarker = [&h] {
        for (const Marker& m : ItemsOf<Marker>(h.Scene()))
            if (m.Style == MarkerStyle::Moon) return m.At;
        ADD_FAILURE() << "no Moon drawn";
        return ScenePoint{};
    };
    const ScenePoint afterStart = moonMarker();
    // Two clicks turn the Moon off and on, which sets it up again; the redraw then draws it, and
    // it must stand where start-up put it.
    h.controller.m_moon_Click();
    h.controller.m_moon_Click();
    h.controller.RedrawDisplay();
    EXPECT_EQ(afterStart, moonMarker());
}

TEST(StartUp, SavedTwentyFourHoursTakesTheLoadedSelectionAndIsSavedAsItsIndex)
{
    Harness h;
    h.WriteElements();
    settings::StationSettings s;
    s.ButtonSet[0] = 6;   // ISS (ZARYA), 15.49864323 revolutions per day
    h.WriteSettings(s);
    settings::WindowState w;
    w.TrackOrbits = 4;
    h.WriteWindowState(w);
    h.Start();

    EXPECT_EQ(h.controller.tracker().model.SelectedSlot, 6);
    // Menu index 4 becomes the selected satellite's whole revolutions in a day: the ISS's
    // 15.49864323 gives 15.
    EXPECT_EQ(h.controller.tracker().state.TrackOrbits, 15);
    ASSERT_TRUE(h.controller.m_exit_Click(0, 0));
    // The file keeps the menu index 4 and not the count 15, so the next start turns it into a
    // count again.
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
    // One harness across all steps, in order: a tick at second 0, or a late one at second 2, with
    // the latch clear moves the clock a minute and sets the latch; later ticks that minute do
    // nothing, and a tick at second 4 clears it.
    const Step steps[] = {
        {"first tick finds the map out of date", 12, 0, 58, 0, 0, true},
        {"second 0 advances", 12, 1, 0, 1, 1, true},
        {"second 1 does not", 12, 1, 1, 1, 1, false},
        {"second 3 does not", 12, 1, 3, 1, 1, false},
        {"second 4 clears the latch", 12, 1, 4, 1, 0, false},
        {"a late first tick at second 2 advances", 12, 2, 2, 2, 1, true},
        {"and second 3 after it does not", 12, 2, 3, 2, 1, false},
        {"a minute whose first seconds are missed gains nothing", 12, 3, 4, 2, 0, false},
        {"the next minute advances again", 12, 4, 0, 3, 1, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        h.controller.tracker().state.LastElevation = 1234.5;   // a redraw overwrites it
        h.TickAt(s.hour, s.minute, s.second);
        EXPECT_EQ(h.controller.tracker().model.clockState().ClockHour, 12);
        EXPECT_EQ(h.controller.tracker().model.clockState().ClockMinute, s.clockMinute);
        EXPECT_EQ(h.controller.tracker().state.MinuteTicked, s.latch);
        // A redraw shows as LastElevation no longer holding the 1234.5 written before the tick.
        EXPECT_EQ(h.controller.tracker().state.LastElevation != 1234.5, s.redraw);
        // Every tick leaves the map marked up to date, whether it redrew or not.
        EXPECT_EQ(h.controller.tracker().state.MapUpToDate, 1);
        // The computer clock's time as HH:MM:SS, e.g. "12:01:03" for the fourth step.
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
        // Each case starts from 12:30 on the time bar, so a running mode's step is measured from
        // the same point.
        h.SetTimeBar(12, 30);
        h.controller.tracker().state.MapUpToDate = c.upToDate;
        h.controller.tracker().state.RunMode = c.runMode;
        h.controller.tracker().state.LastElevation = 1234.5;
        // A tick at second 30, away from the start of the minute, so the clock's one-minute gain
        // does not mix into the redraw rule.
        h.TickAt(12, 0, 30);
        EXPECT_EQ(h.controller.tracker().state.LastElevation != 1234.5, c.redraw);
        EXPECT_EQ(h.controller.tracker().state.MapUpToDate, 1);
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
    // Fast modes step five minutes and carry into the hour once: 10:57 + 5 is minute 62, which
    // becomes 11:00 and not 11:02; 11:03 − 5 is minute −2, which becomes 10:59 and not 10:58.
    // Plain forward and backward step one minute, carrying into the day, month and year.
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
        // Marked out of date so the tick redraws; the mode's step is carried after that redraw.
        h.controller.tracker().state.MapUpToDate = 0;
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
        EXPECT_EQ(h.controller.tracker().model.clockTexts().Ep, shown);
    }
}

TEST(Tick, NextPassCaptionNamesTheSelectedSatellite)
{
    Harness h;
    h.WriteElements();
    h.Start();
    // No tick has run yet, so the caption is still empty after start.
    EXPECT_EQ(h.controller.NextAosCaption(), "");

    // Both times are HH:MM, and the pattern includes the three blanks before "(UT)" and the
    // trailing blank.
    const std::regex noaa15("Next NOAA 15 pass from [0-9]{2}:[0-9]{2} to [0-9]{2}:[0-9]{2}   \\(UT\\) ");
    h.TickAt(12, 0, 30);
    EXPECT_TRUE(std::regex_match(h.controller.NextAosCaption(), noaa15)) << h.controller.NextAosCaption();

    // Selecting slot 6 and marking the map out of date make the next tick redraw, and the caption
    // then names the ISS.
    h.controller.tracker().model.SelectedSlot = 6;
    h.controller.tracker().state.MapUpToDate = 0;
    h.TickAt(12, 0, 31);
    const std::regex iss("Next ISS \\(ZARYA\\) pass from [0-9]{2}:[0-9]{2} to [0-9]{2}:[0-9]{2}   \\(UT\\) ");
    EXPECT_TRUE(std::regex_match(h.controller.NextAosCaption(), iss)) << h.controller.NextAosCaption();
}

// ---------------------------------------------------------------------------------------------
// The redraw

TEST(Redraw, StationCrossAndLabel)
{
    struct Case {
        const char* name;
        const char* latitude;
        const char* longitude;
        const char* station;
        std::int16_t centre;
        ScenePoint cross;
        int labelWidth;
    };
    // On the 180-degree map the same station moves 330 pixels right, from x 326 to 656; the label
    // sits 8 pixels right of the cross and 6 up.
    const Case cases[] = {
        {"Birmingham on the 0-degree map", "52.4", "-2.", "Birmingham", 0, {326, 94}, 72},
        {"Birmingham on the 180-degree map", "52.4", "-2.", "Birmingham", 1, {656, 94}, 72},
        {"Sydney on the 180-degree map", "-33.9", "151.2", "Sydney", 1, {276, 317}, 48},
        // The width counts characters, not the bytes of their UTF-8 form.
        {"Z\u00fcrich on the 0-degree map", "47.4", "8.5", "Z\u00fcrich", 0, {345, 107}, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.WriteElements();
        settings::StationSettings s;
        s.LatitudeText = c.latitude;
        s.LongitudeText = c.longitude;
        s.StationName = c.station;
        s.MapCentre = c.centre;
        h.WriteSettings(s);
        h.Start();

        const RedrawOutput& r = h.controller.LastRedraw();
        ASSERT_FALSE(r.Scene.Items.empty());
        // The station cross must be the scene's first item.
        const auto* cross = std::get_if<StationCross>(&r.Scene.Items[0]);
        ASSERT_NE(cross, nullptr);
        EXPECT_EQ(cross->At, c.cross);
        EXPECT_EQ(r.StationLabelAt, (ScenePoint{c.cross.X + 8, c.cross.Y - 6}));
        EXPECT_EQ(r.StationLabelWidth, c.labelWidth);
        EXPECT_EQ(r.StationName, c.station);
    }
}

// The Sun and the Moon shown; NOAA 15, 18 and 19 on buttons 0..2 with 0 and 2 shown; button 4
// holds a value that is neither shown nor hidden; button 9 points beyond the loaded sets.
class BusyMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.WriteElements();
        settings::StationSettings s;
        s.ButtonSet[1] = 2;
        s.ButtonSet[2] = 3;
        s.ButtonSet[9] = 11;
        h.WriteSettings(s);
        settings::WindowState w;
        w.ButtonShown = {1, 0, 1, 0, 2};
        w.SunShown = 1;
        w.MoonShown = 1;
        h.WriteWindowState(w);
        h.Start();
    }
    void Redraw(int selectedSlot)
    {
        // Sets the selection directly, without any button, then redraws.
        h.controller.tracker().model.SelectedSlot = selectedSlot;
        h.controller.RedrawDisplay();
    }
    Harness h;
};

TEST_F(BusyMap, DrawsSunMoonShownButtonsAndTheSelectedLast)
{
    EXPECT_EQ(h.controller.ButtonCaption(0), "NOAA 15");
    EXPECT_EQ(h.controller.ButtonCaption(1), "NOAA 18");
    EXPECT_EQ(h.controller.ButtonCaption(2), "NOAA 19");
    // Button 9 points at set 11, past the ten loaded, so its caption is the empty one.
    EXPECT_EQ(h.controller.ButtonCaption(9), kEmptyButtonCaption);

    // How each button looks after the redraw; Unchanged keeps the face it had before.
    enum class L { Shown, ShownSelected, Hidden, HiddenEmpty, Unchanged };
    struct Case {
        const char* name;
        int selected;
        const char* lastName;
        std::array<L, kSatelliteButtons> looks;
    };
    // Slot 2 is NOAA 18 on hidden button 1, slot 3 is NOAA 19 on shown button 2, whose face turns
    // red, and slot 7 is on no button; button 9 looks hidden black, not empty grey, although its
    // caption is the empty one.
    const Case cases[] = {
        {"selected on a hidden button", 2, "NOAA 18",
         {L::Shown, L::Hidden, L::Shown, L::HiddenEmpty, L::Unchanged, L::HiddenEmpty, L::HiddenEmpty, L::HiddenEmpty,
          L::HiddenEmpty, L::Hidden, L::HiddenEmpty, L::HiddenEmpty}},
        {"selected on a shown button", 3, "NOAA 19",
         {L::Shown, L::Hidden, L::ShownSelected, L::HiddenEmpty, L::Unchanged, L::HiddenEmpty, L::HiddenEmpty,
          L::HiddenEmpty, L::HiddenEmpty, L::Hidden, L::HiddenEmpty, L::HiddenEmpty}},
        {"selected on no button", 7, "METEOR-M2 3",
         {L::Shown, L::Hidden, L::Shown, L::HiddenEmpty, L::Unchanged, L::HiddenEmpty, L::HiddenEmpty, L::HiddenEmpty,
          L::HiddenEmpty, L::Hidden, L::HiddenEmpty, L::HiddenEmpty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<ButtonFace, kSatelliteButtons> before{};
        for (int b = 0; b < kSatelliteButtons; ++b) before[static_cast<std::size_t>(b)] = h.controller.Face(b);
        Redraw(c.selected);
        const MapScene& scene = h.Scene();

        // The station cross, then marker, label and outline for the Sun, the Moon, button 0,
        // button 2 and finally the selected satellite: five groups.
        EXPECT_EQ(Kinds(scene), "XMLPMLPMLPMLPMLP");
        const std::vector<std::string> names{"SUN", "MOON", "NOAA 15", "NOAA 19", c.lastName};
        EXPECT_EQ(LabelTexts(scene), names);

        const std::vector<Marker> markers = ItemsOf<Marker>(scene);
        const std::vector<Label> labels = ItemsOf<Label>(scene);
        ASSERT_EQ(markers.size(), 5u);
        const MarkerStyle styles[] = {MarkerStyle::Sun, MarkerStyle::Moon, MarkerStyle::Circle, MarkerStyle::Circle,
                                      MarkerStyle::Circle};
        // The Sun, the Moon and the selected satellite are drawn as selected; the satellites of
        // shown buttons are not.
        const bool selected[] = {true, true, false, false, true};
        for (std::size_t i = 0; i < markers.size(); ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(markers[i].Style, styles[i]);
            EXPECT_EQ(markers[i].Selected, selected[i]);
            // Each label sits 16 pixels right of its marker and 7 up, with LeftEnd 16 pixels left
            // of the marker.
            EXPECT_EQ(labels[i].At, (ScenePoint{markers[i].At.X + 16, markers[i].At.Y - 7}));
            EXPECT_EQ(labels[i].LeftEnd, markers[i].At.X - 16);
            EXPECT_EQ(labels[i].Colour, (Rgb{255, 255, 0}));
        }
        const ShownState& shown = h.controller.tracker().state.Shown;
        // The last marker stands at the shown sub-point, converted with map centre 0 as in the
        // default settings.
        EXPECT_EQ(markers[4].At, (ScenePoint{Pixel(MapX(shown.ShownLongitude, 0)), Pixel(MapY(shown.ShownLatitude))}));
        for (int b = 0; b < kSatelliteButtons; ++b) {
            SCOPED_TRACE(b);
            const auto i = static_cast<std::size_t>(b);
            // Starts from the face before the redraw, so Unchanged checks that button 4, holding
            // 2, is left as it was.
            ButtonFace expected = before[i];
            switch (c.looks[i]) {
            case L::Shown: expected = {true, colours::kBlack}; break;
            case L::ShownSelected: expected = {true, colours::kRed}; break;
            case L::Hidden: expected = {false, colours::kBlack}; break;
            case L::HiddenEmpty: expected = {false, kEmptyButtonGrey}; break;
            case L::Unchanged: break;
            }
            EXPECT_EQ(h.controller.Face(b), expected);
        }
        EXPECT_EQ(h.controller.LastRedraw().Labelx[0], c.lastName);
    }
}

TEST_F(BusyMap, FootprintColourAndLineFollowStyleAndSelection)
{
    struct Case {
        const char* name;
        std::int16_t markerStyle;
        MarkerStyle satellite;
    };
    const Case cases[] = {{"circles", 0, MarkerStyle::Circle}, {"icons", 1, MarkerStyle::Icon}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The style is changed in memory through settingsFile, not in the file, and takes effect
        // at the next redraw.
        h.controller.tracker().settingsFile.settings().MarkerStyle = c.markerStyle;
        Redraw(3);
        const std::vector<Path> outlines = ItemsOf<Path>(h.Scene());
        ASSERT_EQ(outlines.size(), 5u);
        // In drawing order: Sun, Moon, the two shown buttons, the selected satellite; the shown
        // buttons' outlines are dotted and dimmer than the selected one's.
        const Rgb colours[] = {{255, 255, 0}, {191, 191, 191}, {0, 191, 191}, {0, 191, 191}, {0, 255, 255}};
        const bool dotted[] = {false, false, true, true, false};
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(outlines[i].Colour, colours[i]);
            EXPECT_EQ(outlines[i].Dotted, dotted[i]);
            // Every outline, the Sun's included, has 41 points.
            EXPECT_EQ(Flat(outlines[i]).size(), 41u);
        }
        EXPECT_EQ(ItemsOf<Marker>(h.Scene())[4].Style, c.satellite);

        // The Sun's outline is the day-night line: with the Sun over 23 S it runs across the
        // whole map and reaches about 67 degrees either side of the equator.
        int left = kMapWidth, right = 0, top = kMapHeight, bottom = 0;
        for (const ScenePoint& p : Flat(outlines[0])) {
            left = std::min(left, p.X), right = std::max(right, p.X);
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        }
        // The day-night line spans at least 560 pixels across the map.
        EXPECT_GE(right - left, 560);
        // Its highest and lowest points lie within 8 pixels of 66 degrees north and south.
        EXPECT_NEAR(top, Pixel(MapY(66)), 8);
        EXPECT_NEAR(bottom, Pixel(MapY(-66)), 8);
    }
}

TEST(Redraw, TrackingPanelShowsTheSelectedSatelliteAtTheTimeBarInstant)
{
    Harness h;
    h.WriteElements();
    h.Start();   // the computer clock says 12:00
    DisplayController& c = h.controller;

    struct Case {
        const char* name;
        int slot;
        const char* satellite;
        const char* norad;
    };
    const Case cases[] = {{"NOAA 15", 1, "NOAA 15", "25338"}, {"after selecting the ISS", 6, "ISS (ZARYA)", "25544"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.tracker().model.SelectedSlot = k.slot;
        // Time bar at 06:15 while the computer clock says 12:00, so the panel must follow the time
        // bar.
        h.SetTimeBar(6, 15);
        c.RedrawDisplay();
        const RedrawOutput r = c.LastRedraw();

        // The same satellite worked out on its own at 06:15 UT of the time-bar date.
        orbit::OrbitalModel& m = c.tracker().model;
        m.SelectSatellite(k.slot);
        m.computeInstant().InstantDayNumber = orbit::DayNumber(2025, 12, 28);
        // 06:15 is 6.25 hours, so the fraction is 6.25 / 24 ≈ 0.2604 of the day.
        m.computeInstant().InstantFraction = (15.0f / 60.0f + 6.0f) / 24.0f;
        m.Propagate();
        m.LookAngles();
        const orbit::SatelliteState& s = m.satelliteState();

        EXPECT_EQ(r.Labelx[0], k.satellite);
        EXPECT_EQ(r.Labelx[1], std::to_string(s.OrbitNumber));
        EXPECT_EQ(r.Labelx[2], k.norad);
        EXPECT_EQ(r.Labelx[3], Signed(s.SubLatitude) + "\u00B0");
        // Longitude is shown west: 360 minus the east longitude, so an east longitude of 358 reads
        // " 2° W".
        EXPECT_EQ(r.Labelx[4], Signed(360 - s.SubLongitude) + "\u00B0 W");
        EXPECT_EQ(r.Labelx[5], Signed(s.Elevation) + "\u00B0");
        EXPECT_EQ(r.Labelx[6], Signed(s.Azimuth) + "\u00B0");
        // Range is rounded to the nearest kilometre with lround before the blank is added.
        EXPECT_EQ(r.Labelx[7], Signed(std::lround(s.Range)) + " km");
        // The scene's last label names the selected satellite.
        EXPECT_EQ(ItemsOf<Label>(r.Scene).back().Text, k.satellite);
    }
}

TEST(Redraw, TrackingPanelTexts)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;

    // A day of NOAA 15 minute by minute meets every case below.
    bool north52 = false, south52 = false, greenwich = false, oneWest = false, risen = false, set = false;
    // 1440 redraws, one per minute of the day, with the panel texts checked at each.
    for (int minute = 0; minute < 24 * 60; ++minute) {
        h.SetTimeBar(minute / 60, minute % 60);
        c.RedrawDisplay();
        const ShownState& s = c.tracker().state.Shown;
        const std::array<std::string, 8>& l = c.LastRedraw().Labelx;
        SCOPED_TRACE(minute);
        ASSERT_EQ(l[1], std::to_string(s.ShownOrbit));
        // The orbit number gets no leading blank.
        ASSERT_NE(l[1][0], ' ');
        ASSERT_EQ(l[2], "25338");
        if (s.ShownLatitude == 52) {
            north52 = true;
            EXPECT_EQ(l[3], " 52\u00B0");
        }
        if (s.ShownLatitude == -52) {
            south52 = true;
            EXPECT_EQ(l[3], "-52\u00B0");
        }
        if (s.ShownLongitude == 0) {
            greenwich = true;
            // A longitude of 0 reads "360° W", not "0° W".
            EXPECT_EQ(l[4], " 360\u00B0 W");
        }
        if (s.ShownLongitude == 359) {
            oneWest = true;
            EXPECT_EQ(l[4], " 1\u00B0 W");
        }
        // Non-negative elevations get a blank in front, negative ones their minus sign.
        if (s.ShownElevation >= 0) {
            risen = true;
            EXPECT_EQ(l[5], " " + std::to_string(s.ShownElevation) + "\u00B0");
        } else {
            set = true;
            EXPECT_EQ(l[5], std::to_string(s.ShownElevation) + "\u00B0");
        }
        ASSERT_EQ(l[6], " " + std::to_string(s.ShownAzimuth) + "\u00B0");
        ASSERT_EQ(l[7], " " + std::to_string(s.ShownRange) + " km");
    }
    // All six flags must be set, proving the day met every case.
    EXPECT_TRUE(north52 && south52 && greenwich && oneWest && risen && set)
        << north52 << south52 << greenwich << oneWest << risen << set;
}

TEST(Redraw, LastElevationIsTheElevationOfThePreviousRedraw)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    EXPECT_EQ(c.tracker().state.LastElevation, -99);

    const int before = c.tracker().state.Shown.ShownElevation;
    h.SetTimeBar(13, 30);
    c.RedrawDisplay();
    // After a redraw LastElevation holds the elevation shown before it, not the new one.
    EXPECT_EQ(c.tracker().state.LastElevation, before);
    const int after = c.tracker().state.Shown.ShownElevation;
    h.SetTimeBar(15, 0);
    c.RedrawDisplay();
    EXPECT_EQ(c.tracker().state.LastElevation, after);

    c.Form_Activate();
    // Activation resets it to -99 again, as at start.
    EXPECT_EQ(c.tracker().state.LastElevation, -99);
}

TEST(Redraw, GroundTrackRunsAheadOfEachSatelliteInTwoMinuteSteps)
{
    struct Case {
        const char* name;
        int orbits;
        int hour, minute;
    };
    const Case cases[] = {
        {"one orbit at noon", 1, 12, 0},
        {"one orbit from 23:50 runs past midnight", 1, 23, 50},
        {"three orbits", 3, 12, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        h.Start();
        DisplayController& c = h.controller;
        // For one and three orbits the menu index equals the orbit count.
        c.m_orbit_Click(k.orbits);
        h.SetTimeBar(k.hour, k.minute);
        c.RedrawDisplay();
        const MapScene scene = h.Scene();
        const int elevation = c.tracker().state.Shown.ShownElevation;
        EXPECT_EQ(c.tracker().model.satelliteState().Elevation, elevation);   // kept across the track

        // Button 0 and the selected satellite are both NOAA 15: marker, label, track, outline.
        ASSERT_EQ(Kinds(scene), "XMLPPMLPP");
        // Item 5 is the selected satellite's marker and item 7 its ground track; items 3 and 4 are
        // button 0's track and outline.
        const Marker marker = std::get<Marker>(scene.Items[5]);
        const Path track = std::get<Path>(scene.Items[7]);
        EXPECT_EQ(track.Colour, (Rgb{255, 255, 255}));
        EXPECT_TRUE(track.Dotted);
        const std::vector<ScenePoint> points = Flat(track);
        // Fifty two-minute steps per orbit plus the starting point: one orbit gives 51 points,
        // three give 151.
        ASSERT_EQ(points.size(), static_cast<std::size_t>(k.orbits * 50 + 1));
        EXPECT_EQ(points.front(), marker.At);
        ExpectBrokenOnlyAtTheEdge(track);

        // Points ahead, worked out on their own from the day count and UT fraction, past
        // midnight on the next day.
        const std::int32_t today = orbit::DayNumber(2025, 12, 28);
        for (const std::size_t step : {std::size_t{10}, std::size_t{50}, points.size() - 1}) {
            SCOPED_TRACE(step);
            // Minutes from midnight of the time-bar day: 23:50 with step 10 gives 1430 + 20 =
            // 1450, which is the next day at minute 10.
            const int minutes = k.hour * 60 + k.minute + 2 * static_cast<int>(step);
            const ScenePoint expected = SubPointAt(c, 1, today + minutes / 1440, (minutes % 1440) / 1440.0);
            // Allows 2 pixels across and 3 down.
            EXPECT_LE(std::abs(points[step].X - expected.X), 2);
            EXPECT_LE(std::abs(points[step].Y - expected.Y), 3);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The footprint outline

TEST(FootprintOutline, CirclesTheSubPoint)
{
    // A distance that gives a footprint of 20.5 degrees around the sub-point.
    const double radius = 1.0 / std::cos(20.5 * orbit::kPi / 180);
    struct Case {
        const char* name;
        int longitude, latitude;
        int northY, southY;
    };
    const Case cases[] = {
        // North edge at 20.5 N (whole degree 20), south edge at 20.5 S (whole degree -21).
        {"on the equator at Greenwich", 0, 0, 177, 284},
        // 60.5 N and 19.5 N.
        {"at 30 E, 40 N", 30, 40, 73, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Path outline = FootprintOutline(c.longitude, c.latitude, radius, 1.0, 0);
        ASSERT_EQ(outline.Pieces.size(), 1u);
        const std::vector<ScenePoint>& points = outline.Pieces[0];
        // 41 points in one piece: an outline this small does not cross the map edge.
        ASSERT_EQ(points.size(), 41u);
        // The first point is the northernmost, the 21st the southernmost, both on the sub-point's
        // meridian (which the truncation to whole degrees may put one degree west).
        const int meridian = Pixel(MapX(c.longitude, 0));
        EXPECT_EQ(points[0].Y, c.northY);
        EXPECT_LE(std::abs(points[0].X - meridian), 2);
        EXPECT_EQ(points[20].Y, c.southY);
        EXPECT_LE(std::abs(points[20].X - meridian), 2);
        // Every point lies between the north and south edges found above.
        for (const ScenePoint& p : points) {
            EXPECT_GE(p.Y, c.northY);
            EXPECT_LE(p.Y, c.southY);
        }
    }
}

TEST(FootprintOutline, LastPointIsTheFirst)
{
    const double leo = 6378.135 + 850;
    struct Case {
        const char* name;
        int longitude, latitude, centre;
    };
    const Case cases[] = {
        {"0 E, 0 N", 0, 0, 0},
        {"1 E, 80 S", 1, -80, 0},
        {"30 E, 40 N", 30, 40, 0},
        {"182 E, 10 S", 182, -10, 0},
        {"1 E, 50 N on the 180-degree map", 1, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flat joins the pieces, so there are 41 points whether the outline is broken or not.
        const std::vector<ScenePoint> points = Flat(FootprintOutline(c.longitude, c.latitude, leo, 6378.135, c.centre));
        ASSERT_EQ(points.size(), 41u);
        // The first point is repeated at the end, closing the outline, also near the map edge,
        // near a pole and on the 180-degree map.
        EXPECT_EQ(points.back(), points.front());
    }
}

TEST(FootprintOutline, BreaksWhereItCrossesTheMapEdge)
{
    const double leo = 6378.135 + 850;   // a weather satellite's distance
    struct Case {
        const char* name;
        int longitude, latitude, centre;
        int edge;   // x where the edge longitude lies in the middle of the map's far side
    };
    const Case cases[] = {
        {"over 178 E on the 0-degree map", 178, 10, 0, 330},
        {"over 182 E on the 0-degree map", 182, -10, 0, 330},
        {"over Greenwich on the 180-degree map", 1, 50, 1, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Path outline = FootprintOutline(c.longitude, c.latitude, leo, 6378.135, c.centre);
        EXPECT_EQ(Flat(outline).size(), 41u);
        // Two crossings: the half the outline starts on is its first and last piece, which meet
        // where the outline closes; the other half lies at the far edge.
        ASSERT_EQ(outline.Pieces.size(), 3u);
        ExpectBrokenOnlyAtTheEdge(outline);
        for (std::size_t p = 0; p < 3; ++p) {
            SCOPED_TRACE(p);
            // Each piece lies wholly on one side of the edge column.
            const bool left = outline.Pieces[p].front().X < c.edge;
            for (const ScenePoint& q : outline.Pieces[p]) EXPECT_EQ(q.X < c.edge, left);
        }
        // The first and last pieces share a side; the middle piece lies on the other.
        EXPECT_EQ(outline.Pieces[0].front().X < c.edge, outline.Pieces[2].front().X < c.edge);
        EXPECT_NE(outline.Pieces[0].front().X < c.edge, outline.Pieces[1].front().X < c.edge);
    }
}

TEST(FootprintOutline, AroundAPoleItSpansTheMap)
{
    struct Case {
        const char* name;
        int longitude, latitude, centre;
        bool north;
    };
    const Case cases[] = {
        {"north pole, 0-degree map", 0, 85, 0, true},
        {"south pole, 180-degree map", 200, -80, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A larger distance, 7200, around a sub-point near a pole.
        const Path outline = FootprintOutline(c.longitude, c.latitude, 7200, 6378.135, c.centre);
        const std::vector<ScenePoint> points = Flat(outline);
        ASSERT_EQ(points.size(), 41u);
        // One crossing of the edge, joined everywhere else.
        EXPECT_EQ(outline.Pieces.size(), 2u);
        ExpectBrokenOnlyAtTheEdge(outline);
        int left = kMapWidth, right = 0;
        for (const ScenePoint& p : points) {
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            EXPECT_EQ(p.Y < 229, c.north);
        }
        // The outline spans nearly the whole width, from within 30 pixels of the left to beyond
        // 630.
        EXPECT_LE(left, 30);
        EXPECT_GE(right, 630);
    }
}

// ---------------------------------------------------------------------------------------------
// The display switches

TEST(Switches, SunAndMoonToggleAndAreSetUpAgainOnEachPress)
{
    struct Case {
        const char* name;
        std::function<void(DisplayController&)> press;
        // A pointer to member lets each case name the flag it checks, SunShown or MoonShown.
        std::int16_t DisplayState::*shown;
        int slot;
        const char* objectName;
        MarkerStyle style;
    };
    const Case cases[] = {
        {"F2", [](DisplayController& c) { c.m_sun_Click(); }, &DisplayState::SunShown, orbit::kSunSlot, "SUN",
         MarkerStyle::Sun},
        {"F3", [](DisplayController& c) { c.m_moon_Click(); }, &DisplayState::MoonShown, orbit::kMoonSlot, "MOON",
         MarkerStyle::Moon},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        h.Start();
        DisplayController& c = h.controller;
        const auto drawn = [&] {
            for (const Marker& m : ItemsOf<Marker>(h.Scene()))
                if (m.Style == k.style) return true;
            return false;
        };

        // The first press switches the object on, the second off.
        for (const int expected : {1, 0}) {
            SCOPED_TRACE(expected);
            c.tracker().model.setTable()[k.slot].Name = "SCRATCH";   // as an element load leaves it
            c.tracker().state.MapUpToDate = 1;
            k.press(c);
            EXPECT_EQ(c.tracker().state.*k.shown, expected);
            EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
            // Each press writes the object's name back into its slot, whether switching on or off.
            EXPECT_EQ(c.tracker().model.setTable()[k.slot].Name, k.objectName);
            // The tick redraws because the press marked the map out of date; the marker appears
            // only when switched on.
            h.TickAt(12, 0, 30);
            EXPECT_EQ(drawn(), expected == 1);
        }
    }
}

TEST_F(BusyMap, FootprintsOffLeaveMarkersAndNames)
{
    DisplayController& c = h.controller;
    c.tracker().state.MapUpToDate = 1;
    // Switches the footprints off and marks the map out of date.
    c.m_hide_Click();
    EXPECT_EQ(c.tracker().state.FootprintsShown, 0);
    EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
    Redraw(3);
    // No outlines; each object keeps its marker and label.
    EXPECT_EQ(Kinds(h.Scene()), "XMLMLMLMLML");
    EXPECT_EQ(LabelTexts(h.Scene()), (std::vector<std::string>{"SUN", "MOON", "NOAA 15", "NOAA 19", "NOAA 19"}));

    c.m_hide_Click();
    EXPECT_EQ(c.tracker().state.FootprintsShown, 1);
    Redraw(3);
    EXPECT_EQ(Kinds(h.Scene()), "XMLPMLPMLPMLPMLP");
}

TEST(Switches, GroundTrackChoice)
{
    struct Case {
        const char* name;
        int selected;
        int index;
        std::int16_t orbits;
    };
    // Index 0 gives no track, 2 two orbits, 4 a day's whole revolutions of the selected satellite;
    // indexes past the menu or below 0 give 0.
    const Case cases[] = {
        {"no tracks", 1, 0, 0},
        {"two orbits", 1, 2, 2},
        {"24 hours of NOAA 15 (14.27 per day)", 1, 4, 14},
        {"24 hours of the ISS (15.49 per day)", 6, 4, 15},
        {"an index past the menu", 1, 5, 0},
        {"a negative index", 1, -1, 0},
    };
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    // Cases run in order on one harness, each setting its own selection first.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.tracker().model.SelectedSlot = k.selected;
        c.tracker().state.MapUpToDate = 1;
        c.m_orbit_Click(k.index);
        EXPECT_EQ(c.tracker().state.TrackOrbits, k.orbits);
        EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
    }

    // "24 hours" keeps the count of the satellite selected when it was chosen.
    c.tracker().model.SelectedSlot = 6;
    c.m_orbit_Click(4);
    c.tracker().model.SelectedSlot = 1;
    // The redraw keeps the count 15 although NOAA 15 is now selected.
    c.RedrawDisplay();
    EXPECT_EQ(c.tracker().state.TrackOrbits, 15);
    const std::vector<Path> paths = ItemsOf<Path>(h.Scene());
    ASSERT_EQ(paths.size(), 4u);   // track and outline of button 0, then of the selected
    // The selected satellite's track: 15 × 50 + 1 = 751 points.
    EXPECT_EQ(Flat(paths[2]).size(), 15u * 50 + 1);
}

TEST(Switches, SwitchingMapsTwiceReturnsToTheFirstPictureAndWritesEachTime)
{
    struct Case {
        const char* name;
        std::int16_t centre;
        int first, switched;
    };
    // Centre 0 starts on picture 3 and switches to 1; centre 180 starts on 4 and switches to 2.
    const Case cases[] = {{"centred on 0 degrees", 0, 3, 1}, {"centred on 180 degrees", 1, 4, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        settings::StationSettings s;
        s.MapCentre = k.centre;
        h.WriteSettings(s);
        h.Start();
        DisplayController& c = h.controller;
        EXPECT_EQ(c.tracker().state.MapPicture, k.first);

        const int pictures[] = {k.switched, k.first};
        const std::int16_t relief[] = {0, 1};
        for (int press = 0; press < 2; ++press) {
            SCOPED_TRACE(press);
            c.tracker().state.MapUpToDate = 1;
            // Each press writes the settings file: ReliefMap 0 after the first, 1 after the
            // second, MapCentre unchanged.
            c.m_swmap_Click();
            EXPECT_EQ(c.tracker().state.MapPicture, pictures[press]);
            EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
            const std::optional<settings::StationSettings> file = settings::ParseStationSettings(h.folder.Read(settings::kSettingsFileName));
            ASSERT_TRUE(file.has_value());
            EXPECT_EQ(file->ReliefMap, relief[press]);
            EXPECT_EQ(file->MapCentre, k.centre);
        }
    }
}

TEST(Switches, ExitWritesThePositionInTwipsAndTheSwitches)
{
    struct Case {
        const char* name;
        int left, top;
        std::int16_t leftTwips, topTwips;
    };
    // Pixels become twips at 15 per pixel: 100 gives 1500 and 200 gives 3000; 3000 gives 45000 and
    // −3000 gives −45000, which do not fit 16 bits and are held at 32767 and −32768.
    const Case cases[] = {
        {"on the screen", 100, 200, 1500, 3000},
        {"beyond 16 bits of twips", 3000, -3000, 32767, -32768},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        h.Start();
        ASSERT_TRUE(h.controller.m_exit_Click(k.left, k.top));
        const settings::WindowStateRead saved = settings::ParseWindowState(h.folder.Read(settings::kWindowStateFileName));
        // Complete means every value of the file was read back.
        ASSERT_TRUE(saved.Complete);
        EXPECT_EQ(saved.State.WindowLeft, k.leftTwips);
        EXPECT_EQ(saved.State.WindowTop, k.topTwips);
    }
}

TEST(Switches, ExitThenStartAgainRestoresTheSwitches)
{
    // One folder shared by both runs; the first tracker and controller live in the inner block and
    // are destroyed before the second ones are built.
    TempFolder shared;
    shared.Write("Default.kep", TestData(kRealFile));
    orbit::FixedClock clock(kNoon);
    RecordingNotifier notifier;
    {
        Tracker firstTracker(clock, shared.path(), notifier);
        DisplayController first(firstTracker);
        first.Form_Load();
        first.Form_Activate();
        // Buttons, alerts and zone are set directly on the state; Sun, Moon and orbit menu go
        // through their handlers.
        first.tracker().state.ButtonShown = {1, 1, 0, 1};
        first.m_sun_Click();
        first.m_moon_Click();
        first.m_orbit_Click(2);
        first.tracker().state.AlertsOn = 0;
        first.tracker().model.TimeBarLocal = 1;
        ASSERT_TRUE(first.m_exit_Click(100, 200));
    }
    Tracker secondTracker(clock, shared.path(), notifier);
    DisplayController second(secondTracker);
    // Form_Load alone restores all of it; no activation is needed for these checks.
    const StartOutput out = second.Form_Load();

    ASSERT_TRUE(out.WindowPosition.has_value());
    EXPECT_EQ(*out.WindowPosition, (ScenePoint{100, 200}));
    const std::array<std::int16_t, 13> buttons{1, 1, 0, 1};
    EXPECT_EQ(second.tracker().state.ButtonShown, buttons);
    EXPECT_EQ(second.tracker().state.SunShown, 1);
    EXPECT_EQ(second.tracker().state.MoonShown, 1);
    EXPECT_EQ(second.tracker().state.TrackOrbits, 2);
    EXPECT_EQ(second.tracker().state.AlertsOn, 0);
    EXPECT_EQ(second.tracker().model.TimeBarLocal, 1);
    // The load sets up the Sun and Moon slots again.
    EXPECT_EQ(second.tracker().model.setTable()[orbit::kSunSlot].Name, "SUN");
    EXPECT_EQ(second.tracker().model.setTable()[orbit::kMoonSlot].Name, "MOON");
}


// ---------------------------------------------------------------------------------------------
// The time bar

std::array<std::string, 5> ShownInUt(const ClockValue& v)
{
    return {std::to_string(v.Year), TwoDigits(v.Month), TwoDigits(v.Day), TwoDigits(v.Hour), TwoDigits(v.Minute)};
}

TEST(TimeBar, SpinStepsCarryOnceAndGoBackOnTheCalendar)
{
    struct Case {
        const char* name;
        ClockValue from;
        int index;
        bool up;
        ClockValue to;
    };
    // Index 0 steps the year, 1 the month, 2 the day, 3 the hour, 4 the minute; a carry reaches
    // the next field once. A month step from day 31 into a 28-day month runs on three days, and a
    // year step down from the leap day lands on the first of the next month.
    const Case cases[] = {
        {"minute 59 up: the next hour", {2025, 12, 28, 10, 59}, 4, true, {2025, 12, 28, 11, 0}},
        {"23:59 up on the last day of a month", {2025, 11, 30, 23, 59}, 4, true, {2025, 12, 1, 0, 0}},
        {"23:59 up on 31 December", {2025, 12, 31, 23, 59}, 4, true, {2026, 1, 1, 0, 0}},
        {"minute 0 down", {2025, 12, 28, 11, 0}, 4, false, {2025, 12, 28, 10, 59}},
        {"00:00 down on 1 March of a leap year", {2024, 3, 1, 0, 0}, 4, false, {2024, 2, 29, 23, 59}},
        {"hour 23 up", {2025, 12, 28, 23, 10}, 3, true, {2025, 12, 29, 0, 10}},
        {"hour 0 down", {2025, 12, 28, 0, 10}, 3, false, {2025, 12, 27, 23, 10}},
        {"day up past the month's end", {2025, 11, 30, 8, 0}, 2, true, {2025, 12, 1, 8, 0}},
        {"day 1 down: the last day of the month before", {2025, 3, 1, 8, 0}, 2, false, {2025, 2, 28, 8, 0}},
        {"day 1 January down", {2026, 1, 1, 8, 0}, 2, false, {2025, 12, 31, 8, 0}},
        {"month 12 up: January of the next year", {2025, 12, 15, 8, 0}, 1, true, {2026, 1, 15, 8, 0}},
        {"month 1 down: December of the year before", {2026, 1, 15, 8, 0}, 1, false, {2025, 12, 15, 8, 0}},
        {"month up from 31 January runs on into March", {2025, 1, 31, 8, 0}, 1, true, {2025, 3, 3, 8, 0}},
        {"year up", {2025, 12, 28, 8, 0}, 0, true, {2026, 12, 28, 8, 0}},
        {"year down from 29 February", {2024, 2, 29, 8, 0}, 0, false, {2023, 3, 1, 8, 0}},
    };
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetClock(h, k.from);
        c.tracker().state.MapUpToDate = 1;
        if (k.up) c.Spin1_UpClick(k.index);
        else c.Spin1_DownClick(k.index);
        EXPECT_EQ(ClockOf(c), k.to);
        // The clock's day number follows the new date.
        EXPECT_EQ(c.tracker().model.clockState().ClockDayNumber, orbit::DayNumber(k.to.Year, k.to.Month, k.to.Day));
        // Every spin marks the map out of date.
        EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
        EXPECT_EQ(c.tracker().model.clockTexts().Ep, ShownInUt(k.to));
    }
}

TEST(TimeBar, OrbitStepIsTheWholeHoursAndMinutesOfOnePeriod)
{
    struct Case {
        const char* name;
        double meanMotion;
        std::optional<OrbitStep> step;
    };
    // 1440 / 14.2 ≈ 101.4 minutes gives 1 h 41 min; 1440 / 12.4 ≈ 116.1 gives 2 h −4 min, which
    // still adds up to 116 minutes.
    const Case cases[] = {
        {"14.2 per day: 1 h 41 min", 14.2, OrbitStep{1, 41}},
        {"12.4 per day: 2 h -4 min", 12.4, OrbitStep{2, -4}},
        {"the ISS, 15.49864323 per day: 1 h 33 min", 15.49864323, OrbitStep{1, 33}},
        {"one per day", 1.0, OrbitStep{24, 0}},
        {"0.5 per day rounds to one whole revolution", 0.5, OrbitStep{24, 1440}},
        {"below 0.5 per day: none", 0.49, std::nullopt},
        {"an empty slot: none", 0.0, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::optional<OrbitStep> step = OrbitStepOf(k.meanMotion);
        ASSERT_EQ(step.has_value(), k.step.has_value());
        // Cases without a step only compare presence.
        if (!step) continue;
        EXPECT_EQ(step->Hours, k.step->Hours);
        EXPECT_EQ(step->Minutes, k.step->Minutes);
    }
}

TEST(TimeBar, OrbitSpinMovesTheClockByThePeriodOfTheSelectedSatellite)
{
    struct Case {
        const char* name;
        double meanMotion;
        bool up;
        ClockValue from, to;
        bool moved;
    };
    // Worked against the table above: 14.2 up from 10:00 adds 1 h 41 min, giving 11:41, and down
    // gives 8:19; 12.4 up from 10:30 adds 2 h −4 min, giving 12:26.
    const Case cases[] = {
        {"14.2 up", 14.2, true, {2025, 12, 28, 10, 0}, {2025, 12, 28, 11, 41}, true},
        {"14.2 down", 14.2, false, {2025, 12, 28, 10, 0}, {2025, 12, 28, 8, 19}, true},
        {"14.2 up past midnight", 14.2, true, {2025, 12, 31, 23, 30}, {2026, 1, 1, 1, 11}, true},
        {"12.4 up", 12.4, true, {2025, 12, 28, 10, 30}, {2025, 12, 28, 12, 26}, true},
        // An up step carries only upwards: the negative minute waits for the tick.
        {"12.4 up from minute 2 leaves minute -2", 12.4, true, {2025, 12, 28, 10, 2}, {2025, 12, 28, 12, -2}, true},
        {"below 0.5 per day: nothing", 0.4, true, {2025, 12, 28, 10, 0}, {2025, 12, 28, 10, 0}, false},
        {"an empty selected slot: nothing", 0.0, false, {2025, 12, 28, 10, 0}, {2025, 12, 28, 10, 0}, false},
    };
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The mean motion is written straight into the selected slot's table entry, so each case
        // sets the period it needs.
        c.tracker().model.setTable()[c.tracker().model.SelectedSlot].MeanMotion = k.meanMotion;
        SetClock(h, k.from);
        c.tracker().state.MapUpToDate = 1;
        // Index 5 is the orbit spin.
        if (k.up) c.Spin1_UpClick(5);
        else c.Spin1_DownClick(5);
        EXPECT_EQ(ClockOf(c), k.to);
        // The map is marked out of date only when the clock moved.
        EXPECT_EQ(c.tracker().state.MapUpToDate, k.moved ? 0 : 1);
    }
}

TEST(TimeBar, ZoneLabelSwitchesTheShownZoneNotTheClock)
{
    Harness h;
    h.WriteElements();
    settings::StationSettings s;
    s.LongitudeText = "30";   // two hours ahead of UT
    h.WriteSettings(s);
    h.Start();
    DisplayController& c = h.controller;
    h.SetTimeBar(10, 15);

    // Indexes 0 to 5 leave the zone at UT.
    for (int index = 0; index <= 5; ++index) c.Epoch_n_Click(index);
    EXPECT_EQ(c.tracker().model.TimeBarLocal, 0);

    struct Step {
        const char* name;
        std::int16_t local;
        const char* label;
        const char* hourShown;
    };
    // The station at 30 E is two hours ahead, so the hour shows 12 in local time for 10 UT.
    const Step steps[] = {{"first click", 1, "LOCAL", "12"}, {"second click", 0, "UT/GMT", "10"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        c.Epoch_n_Click(6);
        EXPECT_EQ(c.tracker().model.TimeBarLocal, step.local);
        EXPECT_STREQ(c.ZoneLabelText(), step.label);
        // The clock itself stays at 10:15 UT.
        EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 10, 15}));
        // A tick renews the time bar's texts in the chosen zone.
        h.TickAt(12, 0, 30);
        EXPECT_EQ(c.tracker().model.clockTexts().Ep[3], step.hourShown);
    }
}

TEST(TimeBar, RunModeButtonsSelectTheModeAndCloseThePanels)
{
    struct Case {
        const char* name;
        int index;
        std::int16_t mapUpToDate;
    };
    // The index equals the run mode; only real time marks the map out of date.
    const Case cases[] = {
        {"fast backward", 0, 1}, {"backward", 1, 1}, {"real time marks the map", 2, 0},
        {"forward", 3, 1},       {"fast forward", 4, 1},
    };
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.tracker().state.MapUpToDate = 1;
        h.panelsClosed = 0;
        c.OnOff_Click(k.index);
        EXPECT_EQ(c.tracker().state.RunMode, k.index);
        EXPECT_EQ(c.tracker().state.RunButton, k.index);
        EXPECT_EQ(c.tracker().state.MapUpToDate, k.mapUpToDate);
        // Each run-mode button closes the panels once.
        EXPECT_EQ(h.panelsClosed, 1);
    }
}

TEST(TimeBar, RealTimeStopsTheClockWhereItIsAndResetReturnsToTheComputerClock)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    c.OnOff_Click(kFastForward);
    // Each tick in fast forward moves the time bar five minutes, so two ticks take it from 12:00
    // to 12:10.
    h.TickAt(12, 0, 30);
    h.TickAt(12, 0, 31);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 10}));

    c.OnOff_Click(kRealTime);
    // In real time this tick leaves it at 12:10.
    h.TickAt(12, 0, 32);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 10}));

    c.OnOff_Click(kBackward);
    // The computer clock reads 12:03:40; the reset keeps hour and minute, giving 12:03.
    h.clock.Set({2025, 12, 28, 12, 3, 40});
    h.panelsClosed = 0;
    c.tracker().state.MapUpToDate = 1;
    c.Reset_Click();
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 3}));
    EXPECT_EQ(c.tracker().model.clockTexts().Ep, ShownInUt({2025, 12, 28, 12, 3}));
    EXPECT_EQ(c.tracker().state.RunMode, kRealTime);
    EXPECT_EQ(c.tracker().state.RunButton, kRealTime);
    EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
    EXPECT_EQ(h.panelsClosed, 1);
}

// The state the model computes for a slot at a UT date and time, independently of the clock.
orbit::SatelliteState LookAt(DisplayController& c, int slot, const ClockValue& v)
{
    orbit::OrbitalModel& m = c.tracker().model;
    m.SelectSatellite(slot);
    m.computeInstant().InstantDayNumber = orbit::DayNumber(v.Year, v.Month, v.Day);
    // Hour and minute become a day fraction in float, the form the redraw test also uses.
    m.computeInstant().InstantFraction =
        (static_cast<float>(v.Minute) / 60.0f + static_cast<float>(v.Hour)) / 24.0f;
    m.Propagate();
    m.LookAngles();
    return m.satelliteState();
}

ClockValue MinuteBefore(const ClockValue& v)
{
    // The day before is worked out every time but used only at 00:00: 00:00 gives 23:59 of the day
    // before, 11:00 gives 10:59, 10:58 gives 10:57.
    const orbit::CalendarDate day = orbit::DateOfDayNumber(orbit::DayNumber(v.Year, v.Month, v.Day) - 1);
    if (v.Hour == 0 && v.Minute == 0) return {day.Year, day.Month, day.Day, 23, 59};
    if (v.Minute == 0) return {v.Year, v.Month, v.Day, v.Hour - 1, 59};
    return {v.Year, v.Month, v.Day, v.Hour, v.Minute - 1};
}

ClockValue MinuteAfter(const ClockValue& v)
{
    // The day after is used only at 23:59, which gives 00:00 of the next day; 10:59 gives 11:00.
    const orbit::CalendarDate day = orbit::DateOfDayNumber(orbit::DayNumber(v.Year, v.Month, v.Day) + 1);
    if (v.Hour == 23 && v.Minute == 59) return {day.Year, day.Month, day.Day, 0, 0};
    if (v.Minute == 59) return {v.Year, v.Month, v.Day, v.Hour + 1, 0};
    return {v.Year, v.Month, v.Day, v.Hour, v.Minute + 1};
}

// NOAA 15 over Birmingham; the day's pass lists give AOS 08:15, 09:56 and 11:38 on 28 December,
// 20:04 on 31 December and 06:31 on 1 January.
TEST(AosSearch, StopsOnTheRiseOrTheMinuteBeforeIt)
{
    struct Case {
        const char* name;
        int index;
        ClockValue from, to;
    };
    // Index 1 searches forward and stops on the first minute at 1 degree or more after one at or
    // below 0; index 0 searches backward and stops on a minute at −1 or below whose next minute is
    // at 0 or above.
    const Case cases[] = {
        {"forward from before a pass: its AOS", 1, {2025, 12, 28, 9, 30}, {2025, 12, 28, 9, 56}},
        {"forward from inside a pass: the next pass's AOS", 1, {2025, 12, 28, 10, 0}, {2025, 12, 28, 11, 38}},
        {"backward from inside a pass: the minute before its AOS", 0, {2025, 12, 28, 8, 20}, {2025, 12, 28, 8, 14}},
        // 09:55 is at 0 degrees, neither above nor below the horizon.
        {"backward past a minute at 0 degrees", 0, {2025, 12, 28, 10, 0}, {2025, 12, 28, 9, 54}},
        {"forward past midnight into the new year", 1, {2025, 12, 31, 20, 10}, {2026, 1, 1, 6, 31}},
        {"backward past midnight into the old year", 0, {2026, 1, 1, 4, 0}, {2025, 12, 31, 20, 3}},
        // From 04:54 to 04:56 on 1 January it grazes the horizon at 0 degrees: the forward search
        // passes over it, the backward search stops before it.
        {"forward over a graze at 0 degrees", 1, {2026, 1, 1, 4, 30}, {2026, 1, 1, 6, 31}},
        {"backward stops before a graze at 0 degrees", 0, {2026, 1, 1, 5, 0}, {2026, 1, 1, 4, 53}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        h.Start();
        DisplayController& c = h.controller;
        SetClock(h, k.from);
        c.RedrawDisplay();   // the satellite set up at the starting minute
        c.tracker().state.MapUpToDate = 1;
        // Set to 12 so the reset to -99 by a found pass shows.
        c.tracker().state.LastElevation = 12;
        h.panelsClosed = 0;

        c.getaos_Click(k.index);
        EXPECT_EQ(ClockOf(c), k.to);
        const std::int32_t day = orbit::DayNumber(k.to.Year, k.to.Month, k.to.Day);
        EXPECT_EQ(c.tracker().model.computeInstant().InstantDayNumber, day);
        EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
        EXPECT_EQ(c.tracker().state.LastElevation, -99);
        EXPECT_EQ(h.panelsClosed, 1);
        EXPECT_TRUE(h.notifier.messages.empty());

        const orbit::SatelliteState there = LookAt(c, 1, k.to);
        // The shown position is that of the minute found.
        EXPECT_EQ(c.tracker().state.Shown.ShownLongitude, there.SubLongitude);
        EXPECT_EQ(c.tracker().state.Shown.ShownLatitude, there.SubLatitude);
        if (k.index == 1) {
            EXPECT_GE(there.Elevation, 1);
            EXPECT_LE(LookAt(c, 1, MinuteBefore(k.to)).Elevation, 0);
        } else {
            EXPECT_LE(there.Elevation, -1);
            EXPECT_GE(LookAt(c, 1, MinuteAfter(k.to)).Elevation, 0);
        }

        // The next tick draws and shows the minute found.
        c.tracker().model.SelectSatellite(1);
        // In real time with the map out of date, the tick redraws but keeps the minute found.
        h.TickAt(12, 0, 30);
        EXPECT_EQ(ClockOf(c), k.to);
        EXPECT_EQ(c.tracker().model.clockTexts().Ep, ShownInUt(k.to));
    }
}

TEST(AosSearch, GivesUpAfterTwoDaysAndPutsTheClockBack)
{
    Harness h;
    h.WriteElements();
    settings::StationSettings s;
    s.LatitudeText = "-89";     // beyond the reach of the ISS's 51.6 degree orbit
    s.ButtonSet[0] = 6;         // ISS (ZARYA)
    h.WriteSettings(s);
    h.Start();
    DisplayController& c = h.controller;
    // Both searches start from 22:00 with the ISS selected.
    SetClock(h, {2025, 12, 31, 22, 0});
    c.RedrawDisplay();
    const orbit::SatelliteState before = c.tracker().model.satelliteState();
    const std::int32_t dayBefore = c.tracker().model.computeInstant().InstantDayNumber;

    // Forward, then backward; each must fail the same way.
    for (const int index : {1, 0}) {
        SCOPED_TRACE(index);
        h.notifier.messages.clear();
        c.tracker().state.LastElevation = -40;
        c.getaos_Click(index);
        EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 31, 22, 0}));
        // A failed search leaves LastElevation at -40, where a found pass sets -99.
        EXPECT_EQ(c.tracker().state.LastElevation, -40);
        EXPECT_EQ(c.tracker().model.computeInstant().InstantDayNumber, dayBefore);
        // The satellite state is that of before the search.
        EXPECT_EQ(c.tracker().model.satelliteState().Elevation, before.Elevation);
        EXPECT_EQ(c.tracker().model.satelliteState().SubLongitude, before.SubLongitude);
        ASSERT_EQ(h.notifier.messages.size(), 1u);
        EXPECT_EQ(h.notifier.messages[0].Kind, "information");
        EXPECT_EQ(h.notifier.messages[0].Title, "AOS search");
        EXPECT_EQ(h.notifier.messages[0].Text, "No pass of ISS (ZARYA) was found within two days.");
    }
}

// ---------------------------------------------------------------------------------------------
// The satellite buttons

// Buttons 0..2 and 9..11 hold NOAA 15, 18, 19 and METOP-B, METOP-C, the ISS; 3..8 are empty.
// Only button 0, the selected NOAA 15, is shown.
class Buttons : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.WriteElements();
        settings::StationSettings s;
        s.ButtonSet = {1, 2, 3, 0, 0, 0, 0, 0, 0, 4, 5, 6};
        h.WriteSettings(s);
        h.Start();
        // The map is marked up to date and the panel count zeroed after start-up, so later changes
        // come from the call under test.
        c.tracker().state.MapUpToDate = 1;
        h.panelsClosed = 0;
    }
    std::vector<std::string> Drawn()
    {
        // Redraws first, so the labels match the state just set; the selected satellite's label
        // comes last.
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
    // The loop includes kShowAllButton, whose caption is the thirteenth.
    for (int i = 0; i <= kShowAllButton; ++i) EXPECT_EQ(c.ButtonCaption(i), captions[i]) << i;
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
    // The steps share one controller and run in order; each builds on what the step before left.
    const Step steps[] = {
        {"a hidden button shows its satellite", 1, 1, true, 0, {"NOAA 15", "NOAA 18", "NOAA 15"}},
        {"a second click hides it again", 1, 0, false, 0, {"NOAA 15", "NOAA 15"}},
        {"the selected satellite's button keeps it", 0, 1, true, 0, {"NOAA 15", "NOAA 15"}},
        {"an empty button changes nothing", 4, 0, false, 1, {"NOAA 15", "NOAA 15"}},
        {"a hidden button of those below the frame", 11, 1, true, 0, {"NOAA 15", "ISS (ZARYA)", "NOAA 15"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Marked before each step, so 1 afterwards means the click left the map alone.
        c.tracker().state.MapUpToDate = 1;
        h.panelsClosed = 0;
        c.QuickSat_Click(step.index);
        EXPECT_EQ(c.tracker().state.ButtonShown[static_cast<std::size_t>(step.index)], step.shown);
        EXPECT_EQ(c.Face(step.index).Bold, step.bold);
        EXPECT_EQ(c.tracker().state.MapUpToDate, step.upToDate);
        // Every click closes the panels once, even on an empty button.
        EXPECT_EQ(h.panelsClosed, 1);
        EXPECT_EQ(Drawn(), step.drawn);
    }

    // The selected satellite's button, even when hidden by a file, only turns bold.
    c.tracker().state.ButtonShown[0] = 0;
    // ButtonShown[0] stays 0 and slot 1 stays selected; only the face changes.
    c.QuickSat_Click(0);
    EXPECT_EQ(c.tracker().state.ButtonShown[0], 0);
    EXPECT_TRUE(c.Face(0).Bold);
    EXPECT_EQ(c.tracker().model.SelectedSlot, 1);
}

TEST_F(Buttons, ShowAllShowsEveryInstalledButtonIncludingThoseBelowTheFrame)
{
    c.QuickSat_Click(kShowAllButton);
    // One entry per button, index 12 included; each button with a set becomes 1, the empty buttons
    // 3..8 stay 0.
    const std::array<std::int16_t, 13> shown{1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(c.tracker().state.ButtonShown, shown);
    EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
    EXPECT_EQ(h.panelsClosed, 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"NOAA 15", "NOAA 18", "NOAA 19", "METOP-B", "METOP-C",
                                                 "ISS (ZARYA)", "NOAA 15"}));
    for (const int i : {0, 1, 2, 9, 10, 11}) EXPECT_TRUE(c.Face(i).Bold) << i;
}

TEST_F(Buttons, DoubleClickShowsOnlyThatSatelliteSelected)
{
    // Starts from everything shown and the map drawn.
    c.QuickSat_Click(kShowAllButton);
    c.RedrawDisplay();
    c.tracker().state.MapUpToDate = 1;

    // Button 10 holds set 5, so slot 5 is selected and only button 10 stays shown.
    c.QuickSat_DblClick(10);
    EXPECT_EQ(c.tracker().model.SelectedSlot, 5);
    const std::array<std::int16_t, 13> onlyTen{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
    EXPECT_EQ(c.tracker().state.ButtonShown, onlyTen);
    EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
    EXPECT_EQ(c.Face(10), (ButtonFace{true, colours::kRed}));
    for (const int i : {0, 1, 2, 9, 11}) EXPECT_FALSE(c.Face(i).Bold) << i;
    // METOP-C is drawn twice, as button 10's satellite and as the selection.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"METOP-C", "METOP-C"}));
    EXPECT_EQ(c.LastRedraw().Labelx[0], "METOP-C");
    EXPECT_EQ(c.Face(0), (ButtonFace{false, colours::kBlack}));   // red until that redraw

    // On "Show all Satellites": everything hidden but the selected satellite, still drawn.
    c.QuickSat_DblClick(kShowAllButton);
    EXPECT_EQ(c.tracker().model.SelectedSlot, 5);
    const std::array<std::int16_t, 13> none{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(c.tracker().state.ButtonShown, none);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"METOP-C"}));

    // On an empty button: nothing at all.
    c.tracker().state.MapUpToDate = 1;
    // Button 5 holds no set, so nothing changes and the map stays marked drawn.
    c.QuickSat_DblClick(5);
    EXPECT_EQ(c.tracker().state.ButtonShown, none);
    EXPECT_EQ(c.tracker().state.MapUpToDate, 1);
    EXPECT_EQ(c.tracker().model.SelectedSlot, 5);
}

// ---------------------------------------------------------------------------------------------
// The map's keys

// What a key or a handler leaves behind.
struct Outcome {
    ClockValue Clock;
    std::int16_t RunMode, RunButton, MapUpToDate, PrintView;
    std::array<std::int16_t, 13> ButtonShown;
    int SelectedSlot;
    double LastElevation;
    int PanelsClosed;
    // Compares every field, so a key and its control must agree in each of them.
    bool operator==(const Outcome& o) const
    {
        return Clock == o.Clock && RunMode == o.RunMode && RunButton == o.RunButton && MapUpToDate == o.MapUpToDate &&
               PrintView == o.PrintView && ButtonShown == o.ButtonShown && SelectedSlot == o.SelectedSlot &&
               LastElevation == o.LastElevation && PanelsClosed == o.PanelsClosed;
    }
};

// Lets googletest print an Outcome field by field on a failed comparison.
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
    // Each factory captures its argument by value and returns the call for one case.
    const auto click = [](int i) { return [i](DisplayController& c) { c.QuickSat_Click(i); }; };
    const auto aos = [](int i) { return [i](DisplayController& c) { c.getaos_Click(i); }; };
    const auto mode = [](int i) { return [i](DisplayController& c) { c.OnOff_Click(i); }; };
    const auto up = [](int i) { return [i](DisplayController& c) { c.Spin1_UpClick(i); }; };
    const auto down = [](int i) { return [i](DisplayController& c) { c.Spin1_DownClick(i); }; };
    const Action reset = [](DisplayController& c) { c.Reset_Click(); };
    // Esc closes the panels and clears the print view; prepare sets PrintView to 3 so the clearing
    // shows.
    const Action esc = [](DisplayController& c) {
        c.clscr();
        c.tracker().state.PrintView = 0;
    };
    const Case cases[] = {
        {"Esc", 27, esc},
        {"1: button 0", '1', click(0)},
        {"2: button 1", '2', click(1)},
        {"8: button 7", '8', click(7)},
        {"9: nothing", '9', {}},
        {"0: nothing", '0', {}},
        {"<: previous AOS", '<', aos(0)},
        {",: previous AOS", ',', aos(0)},
        {">: next AOS", '>', aos(1)},
        {".: next AOS", '.', aos(1)},
        {"B: backward", 'B', mode(kBackward)},
        {"b: backward", 'b', mode(kBackward)},
        {"F: forward", 'F', mode(kForward)},
        {"f: forward", 'f', mode(kForward)},
        {"H: hour up", 'H', up(3)},
        {"h: hour down", 'h', down(3)},
        {"O: orbit up", 'O', up(5)},
        {"o: orbit down", 'o', down(5)},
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
        // satellite.
        s.ButtonSet[1] = 2;
        s.ButtonSet[7] = 8;
        h.WriteSettings(s);
        h.Start();
        // The time bar sits at 10:00 and the computer clock later at 12:07, so a reset visibly
        // moves the clock.
        SetClock(h, {2025, 12, 28, 10, 0});
        h.controller.RedrawDisplay();
        h.controller.tracker().state.MapUpToDate = 1;
        h.controller.tracker().state.PrintView = 3;
        h.clock.Set({2025, 12, 28, 12, 7, 0});   // where Reset goes
        h.panelsClosed = 0;
    };
    const auto outcome = [](Harness& h) {
        const DisplayState& s = h.controller.tracker().state;
        return Outcome{ClockOf(h.controller), s.RunMode,   s.RunButton, s.MapUpToDate, s.PrintView,
                       s.ButtonShown,          h.controller.tracker().model.SelectedSlot, s.LastElevation, h.panelsClosed};
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Fresh harnesses for each case, each with its own folder and clock.
        Harness byKey, byControl;
        prepare(byKey);
        prepare(byControl);
        // Taken before the key, to check that each control changes something.
        const Outcome before = outcome(byKey);
        byKey.controller.Map_KeyPress(k.key);
        // Cases without a control leave byControl untouched, so matching it proves the key did
        // nothing.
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
        // Keys run one after another; RunMode and RunButton are checked after each.
        for (std::size_t i = 0; i < k.keys.size(); ++i) {
            h.controller.Map_KeyPress(k.keys[i]);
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
    // Two F presses reach fast forward; the tick then moves the time bar from 10:20 to 10:25.
    c.Map_KeyPress('F');
    c.Map_KeyPress('F');
    h.SetTimeBar(10, 20);
    h.TickAt(12, 0, 30);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 10, 25}));

    // Activation returns to real time but leaves the button: F goes on from fast forward.
    c.Form_Activate();
    // RunMode is real time again while RunButton keeps fast forward, so the next F gives plain
    // forward.
    EXPECT_EQ(c.tracker().state.RunMode, kRealTime);
    EXPECT_EQ(c.tracker().state.RunButton, kFastForward);
    c.Map_KeyPress('F');
    EXPECT_EQ(c.tracker().state.RunMode, kForward);
}


// ---------------------------------------------------------------------------------------------
// Sound alerts

// Redraws in steps of `step` minutes through NOAA 15's low pass of 14:50 (whole-degree
// elevations -1, 0, 1, 2, 2, 1, 0, -1 from 14:48) and notes, for each redraw, the sounds asked
// for and the elevation the redraw computed.
struct AlertSweep {
    // Elevations and sounds share an index: entry i belongs to the i-th redraw of the sweep.
    std::vector<int> elevations;
    std::vector<std::vector<std::string>> sounds;
};

AlertSweep SweepThePass(Harness& h, int step)
{
    AlertSweep sweep;
    // From 14:40 to 15:10 inclusive: 31 redraws in minute steps, 7 in five-minute steps.
    for (int minute = 14 * 60 + 40; minute <= 15 * 60 + 10; minute += step) {
        h.SetTimeBar(minute / 60, minute % 60);
        h.controller.RedrawDisplay();
        sweep.elevations.push_back(h.controller.tracker().state.Shown.ShownElevation);
        // PassSoundFile gives an empty name when the redraw asked for no sound.
        const std::string file = PassSoundFile(h.controller.LastRedraw().Sound);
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
        // A sound at redraw i comes from redraws i−1 and i−2: in minute steps 14:48 at −1 and
        // 14:49 at 0 sound the rise at the 14:50 redraw, and 14:54 at 0 and 14:55 at −1 sound the
        // end at 14:56. In five-minute steps 14:45 below and 14:50 at 1 sound the rise at 14:55.
        for (std::size_t i = 1; i < sweep.sounds.size(); ++i) {
            SCOPED_TRACE("redraw " + std::to_string(i));
            const int previous = sweep.elevations[i - 1];
            // For the first sweep redraw the one before is the 14:39 redraw, below the horizon,
            // taken as −1.
            const int before = i >= 2 ? sweep.elevations[i - 2] : -1;
            std::vector<std::string> expected;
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
        // Over the whole sweep: one rise and c.ends ends, nothing else.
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
    // No elements are written; the alert switch works without them.
    h.Start();
    h.controller.m_alert_Click();
    EXPECT_EQ(h.controller.tracker().state.AlertsOn, 0);
    h.controller.m_alert_Click();
    EXPECT_EQ(h.controller.tracker().state.AlertsOn, 1);
}

// ---------------------------------------------------------------------------------------------
// Element files, installing, removing and saving

// Line 7 of the settings file: the buttons' slots.
std::string ButtonLine(const Harness& h)
{
    const std::string text = h.folder.Read(settings::kSettingsFileName);
    std::size_t start = 0;
    for (int line = 1; line < 7; ++line) start = text.find("\r\n", start) + 2;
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
    // Pads to kSatelliteButtons entries with the empty caption.
    captions.resize(kSatelliteButtons, kEmptyButtonCaption);
    return captions;
}

// The test sets in reverse order with blank lines between them, LF-ended.
std::string ReversedWithBlankLines(std::string* crlfWithoutBlanks)
{
    std::vector<std::string> lines;
    const std::string text = TestData(kRealFile);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A trailing CR is stripped and empty lines dropped, so only the element lines remain,
        // three per set.
        if (!line.empty()) lines.push_back(line);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    std::string spaced;
    crlfWithoutBlanks->clear();
    // Counts down from the last set: set-- > 0 tests, then decrements, so set 0 is included.
    for (std::size_t set = lines.size() / 3; set-- > 0;) {
        for (std::size_t k = 0; k < 3; ++k) {
            spaced += lines[set * 3 + k] + "\n";
            *crlfWithoutBlanks += lines[set * 3 + k] + "\r\n";
        }
        spaced += "\n";
    }
    return spaced;
}

// The names in alphabetical order; the install list shows them so whatever order the file holds,
// as the reversed file checks.
const std::vector<std::string> kNameOrder{"ISS (ZARYA)", "METEOR-M2 3", "METEOR-M2 4",      "METOP-B",
                                          "METOP-C",     "NOAA 15",     "NOAA 18",          "NOAA 19",
                                          "NOAA 20 (JPSS-1)", "NOAA 21 (JPSS-2)"};

TEST(ElementPanels, PanelLoadAfterANoElementsStartRestartsTheTimerAndSavesWithoutBlankLines)
{
    Harness h;
    // The empty folder makes start ask for the loading panel and leave the timer off.
    ASSERT_TRUE(h.Start().OpenLoadingPanel);
    ASSERT_FALSE(h.controller.tracker().state.TimerOn);
    EXPECT_FALSE(h.controller.tracker().state.SaveItemShown);

    TempFolder elsewhere;
    std::string expectedDefault;
    // The file holds the sets last to first, LF-ended and spaced by blank lines; expectedDefault
    // receives the same sets CRLF-ended without blanks.
    elsewhere.Write("weather.tle", ReversedWithBlankLines(&expectedDefault));
    h.controller.Filexx_Click(elsewhere.path(), "weather.tle");

    EXPECT_TRUE(h.controller.tracker().state.TimerOn);
    EXPECT_TRUE(h.controller.tracker().state.SaveItemShown);
    EXPECT_EQ(h.controller.tracker().state.MapUpToDate, 0);
    // The element file path joins the folder and the file name.
    EXPECT_EQ(h.controller.tracker().library.ElementFilePath, settings::JoinPath(elsewhere.path(), "weather.tle"));
    EXPECT_EQ(h.controller.tracker().model.setTable().Count, 10);
    EXPECT_EQ(h.controller.KepListNames(), kNameOrder);
    EXPECT_EQ(h.controller.tracker().model.currentSatellite().SatName, "NOAA 21 (JPSS-2)");   // slot 1
    EXPECT_EQ(h.notifier.messages.size(), 1u);   // only the start's no-elements message

    // Saving writes the loaded sets into Default.kep in the CRLF form without blank lines.
    h.controller.m_save_Click();
    EXPECT_EQ(h.folder.Read("Default.kep"), expectedDefault);
    EXPECT_FALSE(h.controller.tracker().state.SaveItemShown);
    // The set on button 0 is selected and drawn, as after a double-click on it; never the Sun's slot 0.
    EXPECT_EQ(h.controller.tracker().model.SelectedSlot, 1);
    EXPECT_EQ(h.controller.tracker().state.ButtonShown[0], 1);
    EXPECT_EQ(Captions(h.controller), WithEmpties({"NOAA 21 (JPSS-2)"}));
    EXPECT_EQ(h.controller.Face(0), (ButtonFace{true, colours::kRed}));
    for (int i = 1; i < kSatelliteButtons; ++i) EXPECT_EQ(h.controller.Face(i), (ButtonFace{false, kEmptyButtonGrey})) << i;
    // Only button 0 holds a set, slot 1.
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
    // Sets 2, 0 and 1 of the test file, so slots 1 to 3 now hold NOAA 19, NOAA 15 and NOAA 18.
    for (const int set : {2, 0, 1})
        for (int k = 0; k < 3; ++k) text += lines[static_cast<std::size_t>(3 * set + k)] + "\n";
    const std::string names[] = {"NOAA 19", "NOAA 15", "NOAA 18"};
    TempFolder elsewhere;
    elsewhere.Write("three.txt", text);
    h.controller.Filexx_Click(elsewhere.path(), "three.txt");

    const orbit::SetTable& sets = h.controller.tracker().model.setTable();
    ASSERT_EQ(sets.Count, 3);
    for (int b = 0; b < kSatelliteButtons; ++b) {
        SCOPED_TRACE(b);
        const int slot = h.controller.tracker().settings().ButtonSet[static_cast<std::size_t>(b)];
        // Buttons pointing at slots 1 to 3 take the new names; buttons with 0 or a slot past Count
        // 3 show the empty caption and the grey face.
        if (slot >= 1 && slot <= sets.Count) {
            EXPECT_EQ(h.controller.ButtonCaption(b), names[slot - 1]);
        } else {
            EXPECT_EQ(h.controller.ButtonCaption(b), kEmptyButtonCaption);
            EXPECT_EQ(h.controller.Face(b), (ButtonFace{false, kEmptyButtonGrey}));
        }
    }
}

TEST(ElementPanels, PanelLoadOfAFileWithoutSetsKeepsTheTimerOff)
{
    Harness h;
    h.WriteElements();
    h.Start();
    TempFolder elsewhere;
    elsewhere.Write("notes.txt", "nothing here\n");
    h.controller.Filexx_Click(elsewhere.path(), "notes.txt");

    EXPECT_FALSE(h.controller.tracker().state.TimerOn);
    ASSERT_EQ(h.notifier.messages.size(), 1u);
    EXPECT_EQ(h.notifier.messages[0].Title, "NO WXSAT ELEMENTS FOUND");
    // A file without sets leaves the built-in single set in the list.
    EXPECT_EQ(h.controller.KepListNames(), std::vector<std::string>{"NOAA 17"});
}

TEST(ElementPanels, SaveThatCannotReadItsSourceKeepsTheOldDefaultAndSaysSo)
{
    Harness h;
    h.WriteElements();
    h.Start();
    TempFolder elsewhere;
    std::string unused;
    const std::string source = elsewhere.Write("weather.tle", ReversedWithBlankLines(&unused));
    h.controller.Filexx_Click(elsewhere.path(), "weather.tle");
    // The source is removed after the load, so the save cannot read it.
    ASSERT_EQ(std::remove(source.c_str()), 0);

    h.controller.m_save_Click();
    EXPECT_EQ(h.folder.Read("Default.kep"), TestData(kRealFile));
    ASSERT_EQ(h.notifier.messages.size(), 1u);
    EXPECT_EQ(h.notifier.messages[0].Text,
              "Could not read weather.tle: No such file or directory. The default element file is kept as it was.");
    EXPECT_FALSE(h.controller.tracker().state.SaveItemShown);
    // The button line keeps only button 0 on slot 1.
    EXPECT_EQ(ButtonLine(h), " 1  0  0  0  0  0  0  0  0  0  0  0");
}

TEST(ElementPanels, InstallingFillsTheFirstEmptyButtonAndRemovingClosesTheGap)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    ASSERT_EQ(c.KepListNames(), kNameOrder);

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
        c.tracker().state.MapUpToDate = 1;
        const elements::InstallResult result = c.KepList_Click(step.line);
        EXPECT_EQ(result.Button, step.button);
        EXPECT_TRUE(result.HideList);
        EXPECT_EQ(c.tracker().model.SelectedSlot, step.selected);
        EXPECT_EQ(c.tracker().state.MapUpToDate, 0);
        EXPECT_EQ(ButtonLine(h), step.buttonLine);
    }
    EXPECT_EQ(Captions(c), WithEmpties({"NOAA 15", "NOAA 18", "METOP-B"}));
    EXPECT_EQ(c.RemovalNames(), (std::vector<std::string>{"NOAA 15", "NOAA 18", "METOP-B"}));

    // Removing line 1 moves METOP-B down to button 1 and selects button 0.
    ASSERT_TRUE(c.deltlist_Click(1));
    // RemovalNames had NOAA 15, NOAA 18, METOP-B; index 1 removes NOAA 18, so METOP-B moves to
    // button 1.
    EXPECT_EQ(Captions(c), WithEmpties({"NOAA 15", "METOP-B"}));
    EXPECT_EQ(ButtonLine(h), " 1  4  0  0  0  0  0  0  0  0  0  0");
    EXPECT_EQ(c.tracker().model.SelectedSlot, 1);
    EXPECT_EQ(c.Face(0), (ButtonFace{true, colours::kRed}));
    EXPECT_EQ(c.Face(1), (ButtonFace{false, colours::kBlack}));
    EXPECT_EQ(c.tracker().state.ButtonShown[1], 0);

    // Index 0 removes NOAA 15, leaving METOP-B on button 0 and selecting its slot 4.
    ASSERT_TRUE(c.deltlist_Click(0));
    EXPECT_EQ(Captions(c), WithEmpties({"METOP-B"}));
    EXPECT_EQ(c.tracker().model.SelectedSlot, 4);
    // The last satellite stays, and the settings file is not written again.
    h.folder.Write(settings::kSettingsFileName, "untouched");
    // Returns false and the file still reads "untouched", proving it was not written.
    EXPECT_FALSE(c.deltlist_Click(0));
    EXPECT_EQ(Captions(c), WithEmpties({"METOP-B"}));
    EXPECT_EQ(h.folder.Read(settings::kSettingsFileName), "untouched");
}

}  // namespace
}  // namespace display
