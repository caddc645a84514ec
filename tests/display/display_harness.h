#pragma once
// The start-up folder, clock and controller the display controller's tests run on, with the
// helpers that read the time-bar clock and the map scene back.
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
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "display/map_projection.h"
#include "listings/clock_texts.h"
#include "settings/notifier.h"
#include "settings/safe_file.h"
#include "settings/settings_files.h"
#include "orbit/calendar.h"
#include "orbit/clock.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace display {

// Readable points in failure messages.
inline void PrintTo(const ScenePoint& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}

namespace controller_test {

using test_support::TempFolder;
using test_support::TestData;

inline constexpr const char* kRealFile = "elements-2025-12.txt";   // NOAA 15 in slot 1 .. NOAA 21 in slot 10

using test_support::kDefaultSettingsText;
using test_support::kDefaultWindowText;
using test_support::RecordingNotifier;

// Sunday 28 December 2025, 12:00:30 at Birmingham, where local time is UT.
inline constexpr orbit::LocalDateTime kNoon{2025, 12, 28, 12, 0, 30};

// A start-up folder with a clock and a controller on them. The folder is empty until a test
// writes into it; Start runs the start-up and the first activation.
struct Harness {
    explicit Harness(const orbit::LocalDateTime& now = kNoon) : clock(now)
    {
        controller.setPanelCloser([this] { ++panelsClosed; });
    }

    void WriteElements() const { folder.Write("Default.kep", TestData(kRealFile)); }
    void WriteSettings(const settings::StationSettings& s) const { folder.Write(settings::kSettingsFileName, settings::FormatStationSettings(s)); }
    void WriteWindowState(const settings::WindowState& w) const { folder.Write(settings::kWindowStateFileName, settings::FormatWindowState(w)); }
    StartOutput Start()
    {
        const StartOutput out = controller.Start();
        controller.Activate();
        return out;
    }
    void SetTimeBar(int hour, int minute)
    {
        orbit::ClockState& c = controller.tracker().model.clockState();
        c.ClockHour = static_cast<std::int16_t>(hour);
        c.ClockMinute = static_cast<std::int16_t>(minute);
    }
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
        clock.Set({kNoon.Year, kNoon.Month, kNoon.Day, hour, minute, second});
        controller.Tick();
    }
    const MapScene& Scene() const { return controller.LastRedraw().Scene; }

    TempFolder folder;
    orbit::FixedClock clock;
    RecordingNotifier notifier;
    Tracker tracker{clock, folder.path(), notifier};
    DisplayController controller{tracker};
    int panelsClosed = 0;   // calls of the panel closer
};

// The time-bar clock's date and time.
struct ClockValue {
    int Year, Month, Day, Hour, Minute;
    bool operator==(const ClockValue& o) const
    {
        return Year == o.Year && Month == o.Month && Day == o.Day && Hour == o.Hour && Minute == o.Minute;
    }
};

inline void PrintTo(const ClockValue& v, std::ostream* os)
{
    *os << v.Year << "-" << v.Month << "-" << v.Day << " " << v.Hour << ":" << v.Minute;
}

inline ClockValue ClockOf(const DisplayController& c)
{
    const orbit::ClockState& k = c.tracker().model.clockState();
    return {k.ClockYear, k.ClockMonth, k.ClockDay, k.ClockHour, k.ClockMinute};
}

inline void SetClock(Harness& h, const ClockValue& v)
{
    h.SetTimeBarDate(v.Year, v.Month, v.Day);
    h.SetTimeBar(v.Hour, v.Minute);
    h.controller.tracker().model.clockState().ClockDayNumber = orbit::DayNumber(v.Year, v.Month, v.Day);
}

// Map position of a sub-point found by the model for a slot at a day count and UT fraction.
inline ScenePoint SubPointAt(DisplayController& c, int slot, std::int32_t dayNumber, double fraction)
{
    orbit::OrbitalModel& m = c.tracker().model;
    m.SetUpSatellite(slot);
    m.computeInstant().InstantDayNumber = dayNumber;
    m.computeInstant().InstantFraction = static_cast<float>(fraction);
    m.Propagate();
    m.LookAngles();
    const orbit::SatelliteState& s = m.satelliteState();
    return {Pixel(MapX(s.SubLongitude, c.tracker().settings().MapCentre)), Pixel(MapY(s.SubLatitude))};
}

// One letter per scene item: X station cross, M marker, L label, P path.
inline std::string Kinds(const MapScene& scene)
{
    std::string kinds;
    for (const SceneItem& item : scene.Items) kinds += "XMLP"[item.index()];
    return kinds;
}

template <typename T>
inline std::vector<T> ItemsOf(const MapScene& scene)
{
    std::vector<T> items;
    for (const SceneItem& item : scene.Items)
        if (const T* t = std::get_if<T>(&item)) items.push_back(*t);
    return items;
}

inline std::vector<std::string> LabelTexts(const MapScene& scene)
{
    std::vector<std::string> texts;
    for (const Label& l : ItemsOf<Label>(scene)) texts.push_back(l.Text);
    return texts;
}

inline std::vector<ScenePoint> Flat(const Path& path)
{
    std::vector<ScenePoint> points;
    for (const auto& piece : path.Pieces) points.insert(points.end(), piece.begin(), piece.end());
    return points;
}

// Within a piece no step reaches 400 pixels; from one piece to the next every step does.
inline void ExpectBrokenOnlyAtTheEdge(const Path& path)
{
    for (std::size_t p = 0; p < path.Pieces.size(); ++p) {
        const auto& piece = path.Pieces[p];
        ASSERT_FALSE(piece.empty());
        for (std::size_t i = 1; i < piece.size(); ++i)
            EXPECT_LT(std::abs(piece[i].X - piece[i - 1].X), kEdgeJumpPixels) << "piece " << p << " point " << i;
        if (p > 0) {
            EXPECT_GE(std::abs(piece.front().X - path.Pieces[p - 1].back().X), kEdgeJumpPixels) << "piece " << p;
        }
    }
}

inline std::string Signed(long v)
{
    return (v < 0 ? "" : " ") + std::to_string(v);
}

inline std::string TwoDigits(int v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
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
        h.controller.tracker().model.Select(selectedSlot);
        h.controller.RedrawDisplay();
    }
    Harness h;
};

}  // namespace controller_test
}  // namespace display
