// The time bar: spin steps, the zone label, the run modes, the reset and the AOS search.
#include "display/display_harness.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using namespace controller_test;

// ---------------------------------------------------------------------------------------------
// The time bar

std::array<std::string, 5> ShownInUt(const ClockValue& v)
{
    // The five texts the time bar shows for a UT value: the year in full and the other fields as
    // two digits.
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
    // The step index is 0 for year, 1 for month, 2 for day, 3 for hour and 4 for minute. An
    // overflow carries into the next field up, and that carry can ripple on to the year. Month up
    // from 31 January makes 31 February, which runs on into March: 2025 has 28 February days, so
    // the result is 3 March.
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
    // One harness serves every row, because SetClock puts the whole clock in place before each
    // step.
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetClock(h, k.from);
        c.tracker().state.MarkMapDrawn();
        if (k.up) c.StepTimeBar(static_cast<TimeBarStep>(k.index), StepDirection::Up);
        else c.StepTimeBar(static_cast<TimeBarStep>(k.index), StepDirection::Down);
        EXPECT_EQ(ClockOf(c), k.to);
        // The day number must be recomputed from the new date, not merely carried along with it.
        EXPECT_EQ(c.tracker().model.clockState().ClockDayNumber, orbit::DayNumber(k.to.Year, k.to.Month, k.to.Day));
        EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
        // The shown texts follow the step at once, without waiting for a tick.
        EXPECT_EQ(listings::ClockTextsOf(c.tracker().model.shownClock()).Ep, ShownInUt(k.to));
    }
}

// The calendar ends with 2099: a step past it is refused and told, and the clock stays.
TEST(TimeBar, StepsPastTheEndOf2099AreRefused)
{
    struct Case {
        const char* name;
        ClockValue from;
        int index;
    };
    // Each row starts within one step of the end of 2099, and any of these steps up would pass
    // that end.
    const Case cases[] = {
        {"year up from 2099", {2099, 6, 15, 8, 0}, 0},
        {"month up from December 2099", {2099, 12, 15, 8, 0}, 1},
        {"day up from 31 December 2099", {2099, 12, 31, 8, 0}, 2},
        {"minute up from 23:59 on 31 December 2099", {2099, 12, 31, 23, 59}, 4},
    };
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetClock(h, k.from);
        c.tracker().state.MarkMapDrawn();
        // The messages are cleared for every row, so the count of one below belongs to this step
        // alone.
        h.notifier.messages.clear();
        c.StepTimeBar(static_cast<TimeBarStep>(k.index), StepDirection::Up);
        EXPECT_EQ(ClockOf(c), k.from);
        // A refused step leaves the map marked as drawn, just as it leaves the clock.
        EXPECT_TRUE(c.tracker().state.MapUpToDate());
        ASSERT_EQ(h.notifier.messages.size(), 1u);
        EXPECT_EQ(h.notifier.messages[0].Kind, "stop");
        EXPECT_EQ(h.notifier.messages[0].Text, "Dates after December 31, 2099 cannot be computed.");
    }
    // Down from there still steps.
    c.StepTimeBar(TimeBarStep::Year, StepDirection::Down);
    // The last row left the clock at 23:59 on 31 December 2099, and a year down from there gives
    // the same minute in 2098.
    EXPECT_EQ(ClockOf(c), (ClockValue{2098, 12, 31, 23, 59}));
}

TEST(TimeBar, OrbitStepIsTheWholeHoursAndMinutesOfOnePeriod)
{
    struct Case {
        const char* name;
        double meanMotion;
        std::optional<OrbitStep> step;
    };
    // In every row, hours × 60 + minutes is 1440 divided by the mean motion, rounded to whole
    // minutes: 1440 / 14.2 ≈ 101.4 gives 101 = 60 + 41; 1440 / 12.4 ≈ 116.1 gives 116 = 120 − 4;
    // 1440 / 0.5 = 2880 = 24 × 60 + 1440.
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
        // Whether a step exists is checked first, and a row with no step has nothing more to
        // compare.
        ASSERT_EQ(step.has_value(), k.step.has_value());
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
    // A step adds or takes away both parts of the period: 10:00 + 1 h 41 gives 11:41, 10:00 − 1 h
    // 41 gives 08:19, and 10:30 + 2 h − 4 gives 12:26. The 23:30 row carries through the day,
    // month and year to 01:11 on 1 January.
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
        // The selected slot's mean motion is overwritten, so each row sets the period the spin
        // uses.
        c.tracker().model.setTable()[c.tracker().model.SelectedSlot()].MeanMotion = k.meanMotion;
        SetClock(h, k.from);
        c.tracker().state.MarkMapDrawn();
        if (k.up) c.StepTimeBar(TimeBarStep::Orbit, StepDirection::Up);
        else c.StepTimeBar(TimeBarStep::Orbit, StepDirection::Down);
        EXPECT_EQ(ClockOf(c), k.to);
        // A row with no orbit step leaves the map as drawn, and each row that moves the clock
        // marks it for redrawing.
        EXPECT_EQ(c.tracker().state.MapUpToDate(), k.moved ? 0 : 1);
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
    // Sets the time bar to 10:15, which the clock must keep through both clicks.
    h.SetTimeBar(10, 15);

    EXPECT_EQ(c.tracker().model.TimeBarLocal, 0);

    struct Step {
        const char* name;
        std::int16_t local;
        const char* label;
        const char* hourShown;
    };
    const Step steps[] = {{"first click", 1, "LOCAL", "12"}, {"second click", 0, "UT/GMT", "10"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        c.SwitchTimeBarZone();
        EXPECT_EQ(c.tracker().model.TimeBarLocal, step.local);
        EXPECT_STREQ(c.ZoneLabelText(), step.label);
        // The clock itself stays in UT whichever zone is shown.
        EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 10, 15}));
        h.TickAt(12, 0, 30);
        // The zone offset appears only in the shown texts after a tick: 10 UT is shown as 12
        // local.
        EXPECT_EQ(listings::ClockTextsOf(c.tracker().model.shownClock()).Ep[3], step.hourShown);
    }
}

TEST(TimeBar, RunModeButtonsSelectTheModeAndCloseThePanels)
{
    struct Case {
        const char* name;
        int index;
        std::int16_t mapUpToDate;
    };
    // Each index selects the run mode of the same number, and only real time (2) marks the map for
    // redrawing.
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
        c.tracker().state.MarkMapDrawn();
        // Reset for every row, so each press must close the panels exactly once.
        h.panelsClosed = 0;
        c.SetRunMode(static_cast<RunModes>(k.index));
        EXPECT_EQ(c.tracker().state.RunMode, k.index);
        EXPECT_EQ(c.tracker().state.RunButton, k.index);
        EXPECT_EQ(c.tracker().state.MapUpToDate(), k.mapUpToDate);
        EXPECT_EQ(h.panelsClosed, 1);
    }
}

// A clock that runs past the end of 2099 stops at its last minute: a run mode stops and is told
// once, in a box that does not hold the clock; real time stays there without a word.
TEST(TimeBar, ARunStopsAtTheEndOf2099)
{
    // In fast forward, four ticks from 23:50 run past the end of 2099, and the clock must stop at
    // its last minute.
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    SetClock(h, {2099, 12, 31, 23, 50});
    c.SetRunMode(kFastForward);
    h.notifier.messages.clear();
    for (int second = 10; second < 14; ++second) h.TickAt(12, 0, second);
    EXPECT_EQ(ClockOf(c), (ClockValue{2099, 12, 31, 23, 59}));
    // Reaching the end drops the run back into real time, which is why the later ticks stay put.
    EXPECT_EQ(c.tracker().state.RunMode, kRealTime);
    ASSERT_EQ(h.notifier.messages.size(), 1u);
    EXPECT_EQ(h.notifier.messages[0].Kind, "notice");
    EXPECT_EQ(h.notifier.messages[0].Text, "Dates after December 31, 2099 cannot be computed.");
    // The time bar shows the last minute, not a minute beyond it.
    EXPECT_EQ(listings::ClockTextsOf(c.tracker().model.shownClock()).Ep, ShownInUt({2099, 12, 31, 23, 59}));

    // The computer clock's next minute in real time.
    h.TickAt(12, 1, 0);
    // Later computer minutes in real time neither move the clock past its end nor repeat the
    // message.
    h.TickAt(12, 2, 0);
    EXPECT_EQ(ClockOf(c), (ClockValue{2099, 12, 31, 23, 59}));
    EXPECT_EQ(h.notifier.messages.size(), 1u);
}

TEST(TimeBar, RealTimeStopsTheClockWhereItIsAndResetReturnsToTheComputerClock)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    c.SetRunMode(kFastForward);
    // Two fast-forward ticks take the clock from 12:00 to 12:10.
    h.TickAt(12, 0, 30);
    h.TickAt(12, 0, 31);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 10}));

    c.SetRunMode(kRealTime);
    // Switching to real time leaves the clock at 12:10 rather than snapping it back to the
    // computer's 12:00.
    h.TickAt(12, 0, 32);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 10}));

    c.SetRunMode(kBackward);
    // The computer clock now reads 12:03:40, and the run mode is backward, so the reset must also
    // end that run.
    h.clock.Set({2025, 12, 28, 12, 3, 40});
    h.panelsClosed = 0;
    c.tracker().state.MarkMapDrawn();
    c.ResetTime();
    // The reset takes the computer's minute and drops its seconds: 12:03:40 becomes 12:03.
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 3}));
    EXPECT_EQ(listings::ClockTextsOf(c.tracker().model.shownClock()).Ep, ShownInUt({2025, 12, 28, 12, 3}));
    EXPECT_EQ(c.tracker().state.RunMode, kRealTime);
    EXPECT_EQ(c.tracker().state.RunButton, kRealTime);
    EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
    EXPECT_EQ(h.panelsClosed, 1);
}

// The state the model computes for a slot at a UT date and time, independently of the clock.
orbit::SatelliteState LookAt(DisplayController& c, int slot, const ClockValue& v)
{
    orbit::OrbitalModel& m = c.tracker().model;
    m.SetUpSatellite(slot);
    // The chosen date goes straight into the model's compute instant, bypassing the clock, so this
    // changes what the model holds.
    m.computeInstant().InstantDayNumber = orbit::DayNumber(v.Year, v.Month, v.Day);
    // The day fraction of the minute: for 09:56 this is (56 / 60 + 9) / 24 ≈ 0.414.
    m.computeInstant().InstantFraction =
        (static_cast<float>(v.Minute) / 60.0f + static_cast<float>(v.Hour)) / 24.0f;
    m.Propagate();
    m.LookAngles();
    return m.satelliteState();
}

// Returns the minute one before v, borrowing from the hour and, at 00:00, from the calendar: 1
// January 2026 00:00 gives 31 December 2025 23:59.
ClockValue MinuteBefore(const ClockValue& v)
{
    // The day before is computed every time, but only the 00:00 case uses it.
    const orbit::CalendarDate day = orbit::DateOfDayNumber(orbit::DayNumber(v.Year, v.Month, v.Day) - 1);
    if (v.Hour == 0 && v.Minute == 0) return {day.Year, day.Month, day.Day, 23, 59};
    if (v.Minute == 0) return {v.Year, v.Month, v.Day, v.Hour - 1, 59};
    return {v.Year, v.Month, v.Day, v.Hour, v.Minute - 1};
}


// NOAA 15 over Birmingham; the day's pass lists give AOS 08:15, 09:56 and 11:38 on 28 December,
// 20:04 on 31 December and 06:31 on 1 January.
TEST(AosSearch, BothWaysStopOnTheListedRise)
{
    struct Case {
        const char* name;
        int index;
        ClockValue from, to;
    };
    // Index 1 searches forward and index 0 searches backward. Searching backward from inside a
    // pass stops on that pass's own rise, while searching forward from inside a pass skips to the
    // next one.
    const Case cases[] = {
        {"forward from before a pass: its AOS", 1, {2025, 12, 28, 9, 30}, {2025, 12, 28, 9, 56}},
        {"forward from inside a pass: the next pass's AOS", 1, {2025, 12, 28, 10, 0}, {2025, 12, 28, 11, 38}},
        {"backward from inside a pass: its AOS", 0, {2025, 12, 28, 8, 20}, {2025, 12, 28, 8, 15}},
        {"backward from an AOS: the AOS before", 0, {2025, 12, 28, 9, 56}, {2025, 12, 28, 8, 15}},
        // 09:55 is at 0 degrees, neither above nor below the horizon.
        {"backward past a minute at 0 degrees", 0, {2025, 12, 28, 10, 0}, {2025, 12, 28, 9, 56}},
        {"forward past midnight into the new year", 1, {2025, 12, 31, 20, 10}, {2026, 1, 1, 6, 31}},
        {"backward past midnight into the old year", 0, {2026, 1, 1, 4, 0}, {2025, 12, 31, 20, 4}},
        // From 04:54 to 04:56 on 1 January it grazes the horizon at 0 degrees: both searches pass
        // over it.
        {"forward over a graze at 0 degrees", 1, {2026, 1, 1, 4, 30}, {2026, 1, 1, 6, 31}},
        {"backward over a graze at 0 degrees", 0, {2026, 1, 1, 5, 0}, {2025, 12, 31, 20, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh harness per row keeps one search's moved clock from becoming the start of the
        // next.
        Harness h;
        h.WriteElements();
        h.Start();
        DisplayController& c = h.controller;
        SetClock(h, k.from);
        c.RedrawDisplay();   // the satellite set up at the starting minute
        c.tracker().state.MarkMapDrawn();
        // A value the search must overwrite: a found rise sets it to -99.
        c.tracker().state.LastElevation = 12;
        h.panelsClosed = 0;

        c.SearchAos(static_cast<AosSearch>(k.index));
        EXPECT_EQ(ClockOf(c), k.to);
        const std::int32_t day = orbit::DayNumber(k.to.Year, k.to.Month, k.to.Day);
        EXPECT_EQ(c.tracker().model.computeInstant().InstantDayNumber, day);
        EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
        EXPECT_EQ(c.tracker().state.LastElevation, -99);
        EXPECT_EQ(h.panelsClosed, 1);
        // A search that finds a rise tells the user nothing.
        EXPECT_TRUE(h.notifier.messages.empty());

        // The shown sub-point must be the model's own value at the minute found.
        const orbit::SatelliteState there = LookAt(c, 1, k.to);
        EXPECT_EQ(c.tracker().state.Shown.ShownLongitude, there.SubLongitude);
        EXPECT_EQ(c.tracker().state.Shown.ShownLatitude, there.SubLatitude);
        // Together, these two checks make the minute found the first one above the horizon: at
        // least 1 degree there, and no more than 0 the minute before.
        EXPECT_GE(there.Elevation, 1);
        EXPECT_LE(LookAt(c, 1, MinuteBefore(k.to)).Elevation, 0);

        // The next tick draws and shows the minute found.
        c.tracker().model.SetUpSatellite(1);
        // The tick must land on the minute found, so the clock, not the instant that LookAt left
        // in the model, decides what is drawn.
        h.TickAt(12, 0, 30);
        EXPECT_EQ(ClockOf(c), k.to);
        EXPECT_EQ(listings::ClockTextsOf(c.tracker().model.shownClock()).Ep, ShownInUt(k.to));
    }
}

TEST(AosSearch, GivesUpAfterTwoDaysAndPutsTheClockBack)
{
    Harness h;
    h.WriteElements();
    settings::StationSettings s;
    // Set far south, so the search finds no rise in either direction.
    s.LatitudeText = "-89";     // beyond the reach of the ISS's 51.6 degree orbit
    s.ButtonSet[0] = 6;         // ISS (ZARYA)
    h.WriteSettings(s);
    h.Start();
    DisplayController& c = h.controller;
    SetClock(h, {2025, 12, 31, 22, 0});
    c.RedrawDisplay();
    const orbit::SatelliteState before = c.tracker().model.satelliteState();
    const std::int32_t dayBefore = c.tracker().model.computeInstant().InstantDayNumber;

    // Forward first, then backward, from the same clock, since a failed search leaves the clock
    // unchanged.
    for (const int index : {1, 0}) {
        SCOPED_TRACE(index);
        h.notifier.messages.clear();
        // A failed search must leave this value alone, unlike a successful one, which sets it to
        // -99.
        c.tracker().state.LastElevation = -40;
        c.SearchAos(static_cast<AosSearch>(index));
        EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 31, 22, 0}));
        EXPECT_EQ(c.tracker().state.LastElevation, -40);
        EXPECT_EQ(c.tracker().model.computeInstant().InstantDayNumber, dayBefore);
        // The model's instant and satellite state are put back as well, not only the clock.
        EXPECT_EQ(c.tracker().model.satelliteState().Elevation, before.Elevation);
        EXPECT_EQ(c.tracker().model.satelliteState().SubLongitude, before.SubLongitude);
        ASSERT_EQ(h.notifier.messages.size(), 1u);
        EXPECT_EQ(h.notifier.messages[0].Kind, "information");
        EXPECT_EQ(h.notifier.messages[0].Title, "AOS search");
        EXPECT_EQ(h.notifier.messages[0].Text, "No pass of ISS (ZARYA) was found within two days.");
    }
}

}  // namespace
}  // namespace display

namespace display {
namespace {

using namespace controller_test;

// A tick held for minutes (a start waiting for a file, a message): in real time the time bar
// gains the minutes that began meanwhile, once each, so it is on the computer clock again or,
// when set elsewhere, keeps its distance. Stepping modes keep their own minutes.
TEST(TimeBar, AHeldTickResumesOnTheComputerClockInRealTime)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    // The start and this tick leave the clock on the computer's minute, 12:00.
    h.TickAt(12, 0, 40);
    ASSERT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 0}));

    c.tracker().state.MarkMapDrawn();
    // Minutes 12:01, 12:02 and 12:03 began while the tick was held, and each one is gained once.
    h.TickAt(12, 3, 1);   // held from 12:00:40
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 3}));
    // A second tick in the same minute gains nothing more.
    h.TickAt(12, 3, 2);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 3}));
    h.TickAt(12, 3, 30);
    h.TickAt(12, 4, 0);
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 12, 4}));

    c.StepTimeBar(TimeBarStep::Hour, StepDirection::Up);
    h.TickAt(12, 4, 1);
    h.TickAt(12, 9, 30);   // held from 12:04:01
    // The hour step put the time bar one hour ahead, and the five minutes of the hold keep that
    // distance: 13:04 becomes 13:09.
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 13, 9}));

    c.SetRunMode(kForward);
    h.SetTimeBar(15, 0);
    h.TickAt(12, 9, 31);
    h.TickAt(12, 20, 30);   // held: one forward step, no minutes gained
    // In forward mode each tick steps one minute, whether held or not: 15:00 becomes 15:01 and
    // then 15:02.
    EXPECT_EQ(ClockOf(c), (ClockValue{2025, 12, 28, 15, 2}));
}

// Reset Time restarts a timer that a start without elements left off.
TEST(TimeBar, ResetRestartsTheTimer)
{
    Harness h;
    // With no element file written, the start opens the loading panel and leaves the timer off.
    ASSERT_TRUE(h.Start().OpenLoadingPanel);
    ASSERT_FALSE(h.controller.tracker().state.TimerOn);
    h.clock.Set({2025, 12, 28, 12, 2, 30});
    h.controller.ResetTime();
    // The reset both restarts the timer and sets the clock to the computer's minute, 12:02.
    EXPECT_TRUE(h.controller.tracker().state.TimerOn);
    EXPECT_EQ(ClockOf(h.controller), (ClockValue{2025, 12, 28, 12, 2}));
}

}  // namespace
}  // namespace display
