// The present instant at stations around the world on machines set to different zones: the
// computer's UTC read in the station's zone, the next pass from it, "Today (remaining)" from it,
// and a pass under way at midnight.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "display/display_controller.h"
#include "display/list_controller.h"
#include "display/station_dialog.h"
#include "display/time_bar.h"
#include "listings/next_pass.h"
#include "listings/pass_texts.h"
#include "orbit/calendar.h"
#include "settings/settings_files.h"
#include "orbit/test_support.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace display {
namespace {

constexpr std::time_t k1710Utc = 1766941800;   // 2025-12-28 17:10:00 UTC

struct StationCase {
    const char* Name;
    const char* Longitude;
    int Offset;              // hours ahead of UT
    const char* OwnZone;     // the machine set to the station's zone (POSIX form)
    orbit::LocalDateTime Local;   // the station's reading at 17:10 UT
};
const StationCase kStations[] = {
    {"0 degrees", "0", 0, "GMT0", {2025, 12, 28, 17, 10, 0}},
    {"80 W", "-80", -5, "EST5", {2025, 12, 28, 12, 10, 0}},
    {"120 E", "120", 8, "CST-8", {2025, 12, 29, 1, 10, 0}},
    {"170 W", "-170", -11, "SST11", {2025, 12, 28, 6, 10, 0}},
};

// The machine's zone for the test's duration.
class MachineZone {
public:
    explicit MachineZone(const std::string& zone)
    {
        if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~MachineZone()
    {
        if (hadZone_) setenv("TZ", saved_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

// The tracker started in a folder with the December 2025 sample and the station's settings,
// on the system clock standing at 17:10 UT.
struct StationTracker {
    StationTracker(const char* longitude, int localTimeMode, std::time_t utc = k1710Utc) : utc_(utc)
    {
        settings::StationSettings station;
        station.LongitudeText = longitude;
        station.LocalTimeMode = static_cast<std::int16_t>(localTimeMode);
        folder.Write("ZeniTrak.cfg", settings::FormatStationSettings(station));
        folder.Write("Default.kep", test_support::TestData("elements-2025-12.txt"));
        display.Start();
        display.Activate();
    }

    test_support::TempFolder folder;
    std::time_t utc_;
    orbit::SystemClock clock{[this] { return utc_; }};
    test_support::RecordingNotifier notifier;
    Tracker tracker{clock, folder.path(), notifier};
    DisplayController display{tracker};
    ListController lists{tracker};
};

// The time bar's clock (in UT) and what the bar shows, in UT and in local time.
std::string ClockReading(const orbit::ClockState& c)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d day %d", c.ClockYear, c.ClockMonth, c.ClockDay, c.ClockHour,
                  c.ClockMinute, static_cast<int>(c.ClockDayNumber));
    return text;
}
std::string ShownReading(const orbit::ShownClock& c)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute);
    return text;
}
std::string Reading(const std::tm& t, bool withDay, int dayNumber = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
    return withDay ? std::string(text) + " day " + std::to_string(dayNumber) : std::string(text);
}

// The time bar holds the true instant at every station, east and west, on both sides of UT and
// local midnight: after the start, after Reset Time, and after Save in the station dialog.
TEST(StationTime, TheTimeBarHoldsTheTrueInstantInEveryZoneAtEveryHour)
{
    const std::time_t k2351Utc = 1765669860;   // 2025-12-13 23:51:00 UTC
    const struct {
        const char* Longitude;
        int Offset;
    } stations[] = {{"40", 3}, {"120", 8}, {"170", 11}, {"-80", -5}, {"-170", -11}, {"0", 0}, {"10", 1}};
    for (const auto& station : stations) {
        for (const int hours : {0, 1, 2, 3, 4, 8, 12, 13, 20, 22}) {
            const std::time_t utc = k2351Utc + hours * 3600;
            std::tm ut{}, local{};
            gmtime_r(&utc, &ut);
            const std::time_t shifted = utc + station.Offset * 3600;
            gmtime_r(&shifted, &local);
            const int dayNumber = orbit::DayNumber(ut.tm_year + 1900, ut.tm_mon + 1, ut.tm_mday);
            SCOPED_TRACE(std::string("longitude ") + station.Longitude + " at " + Reading(ut, false) + " UT");
            StationTracker t(station.Longitude, 1, utc);
            orbit::OrbitalModel& model = t.tracker.model;
            ASSERT_EQ(model.zoneSettings().Offset(), station.Offset);
            TimeBar bar(t.tracker);
            StationDialogController dialog(t.tracker);
            for (const char* step : {"start", "reset", "save", "reset after save"}) {
                SCOPED_TRACE(step);
                if (std::string(step) == "reset" || std::string(step) == "reset after save") bar.Reset();
                if (std::string(step) == "save") {
                    const StationDialogContents opened = dialog.Open();
                    ASSERT_TRUE(dialog.Save(opened.Fields));
                }
                EXPECT_EQ(ClockReading(model.clockState()), Reading(ut, true, dayNumber));
                model.TimeBarLocal = false;
                model.ShowClock();
                EXPECT_EQ(ShownReading(model.shownClock()), Reading(ut, false));
                model.TimeBarLocal = true;
                model.ShowClock();
                EXPECT_EQ(ShownReading(model.shownClock()), Reading(local, false));
                model.TimeBarLocal = false;
            }
        }
    }
}

// A station moved east of Greenwich just before UT midnight: Save puts the bar on the true
// instant, read in the new zone.
TEST(StationTime, SaveOfAStationMovedEastKeepsTheTrueInstant)
{
    StationTracker t("0", 0, 1765669860);   // 2025-12-13 23:51:00 UTC
    StationDialogController dialog(t.tracker);
    StationDialogContents opened = dialog.Open();
    opened.Fields.Latitude = "25";
    opened.Fields.Longitude = "40";
    ASSERT_TRUE(dialog.SetLongitude("40") == false);
    ASSERT_TRUE(dialog.Save(opened.Fields));
    orbit::OrbitalModel& model = t.tracker.model;
    EXPECT_EQ(ClockReading(model.clockState()), "2025-12-13 23:51 day " + std::to_string(orbit::DayNumber(2025, 12, 13)));
    model.TimeBarLocal = true;
    model.ShowClock();
    EXPECT_EQ(ShownReading(model.shownClock()), "2025-12-14 02:51");
}

// Save sets the new station up and keeps the satellite the user selected.
TEST(StationTime, SaveKeepsTheSelectedSatellite)
{
    StationTracker t("0", 0);
    t.tracker.model.Select(3);
    StationDialogController dialog(t.tracker);
    StationDialogContents opened = dialog.Open();
    opened.Fields.Longitude = "40";
    ASSERT_TRUE(dialog.Save(opened.Fields));
    EXPECT_EQ(t.tracker.model.SelectedSlot(), 3);
}

// A long command (a list of the next days) leaves the model's instant on another day; the redraw
// that follows (the window activated again) shows the time bar's instant, not that day's.
TEST(StationTime, TheMapShowsTheTimeBarsInstantAfterAListOfAnotherDay)
{
    StationTracker t("0", 0);
    orbit::OrbitalModel& model = t.tracker.model;
    const ShownState before = t.tracker.state.Shown;
    const orbit::SatelliteState place = model.satelliteState();
    model.PassesOfDay(model.SelectedSlot(), {2025, 12, 29, 0, 0, 0});
    ASSERT_NE(model.computeInstant().InstantDayNumber, model.clockState().ClockDayNumber);
    t.display.Activate();
    EXPECT_EQ(t.tracker.state.Shown.ShownLatitude, before.ShownLatitude);
    EXPECT_EQ(t.tracker.state.Shown.ShownLongitude, before.ShownLongitude);
    EXPECT_EQ(model.satelliteState().PositionX, place.PositionX);
}

int MinuteOfDay(const orbit::LocalDateTime& t)
{
    return t.Hour * 60 + t.Minute;
}

TEST(StationTime, TheMachineZoneChangesNothing)
{
    for (const StationCase& s : kStations) {
        for (const int localTimeMode : {0, 1}) {
            std::map<std::string, std::string> nextText, remaining;
            for (const std::string& zone : {std::string("UTC0"), std::string(s.OwnZone), std::string("IST-5:30")}) {
                SCOPED_TRACE(std::string(s.Name) + (localTimeMode ? " local" : " UT") + " on " + zone);
                MachineZone machine(zone);
                StationTracker t(s.Longitude, localTimeMode);
                orbit::OrbitalModel& model = t.tracker.model;
                ASSERT_EQ(model.zoneSettings().Offset(), s.Offset);

                // The station's reading, and the lists' one.
                EXPECT_EQ(model.Now(), s.Local);
                const orbit::LocalDateTime listsNow = localTimeMode ? s.Local : orbit::LocalDateTime{2025, 12, 28, 17, 10, 0};
                EXPECT_EQ(model.ListsNow(), listsNow);

                // The next pass starts at the present minute of the lists' day or later.
                model.SetUpSatellite(model.SelectedSlot());
                const orbit::NextPasses next = model.FindNextPasses();
                ASSERT_NE(next.Aos[static_cast<std::size_t>(next.First)], orbit::kNoTime);
                if (next.First < 2) {
                    EXPECT_GE(next.Aos[static_cast<std::size_t>(next.First)], MinuteOfDay(listsNow));
                }
                nextText[zone] = listings::NextPassText(model.FindNextPasses(), model.zoneSettings());

                // "Today (remaining)": in local time from the present local minute, so its first
                // step is the whole day's first in-pass step from that minute on.
                const EphemerisOutput out = t.lists.ShowEphemeris(EphemerisDayChoice::FromTimeBarHour);
                const orbit::DayPassTable& table = model.dayPassTable();
                std::string first = out.ShowMessage ? "none" : listings::EphemerisLineText(table, 1).substr(8, 5);
                remaining[zone] = first;
                if (localTimeMode == 1) {
                    model.SetInstantFromDate(model.Now());
                    std::int16_t hour = 0;
                    model.ScanDay(hour);
                    std::string expected = "none";
                    for (int i = 1; i <= model.dayPassTable().EphemerisStepCount; ++i) {
                        const orbit::EphemerisStep& step = model.dayPassTable().EphemerisSteps[static_cast<std::size_t>(i)];
                        if (step.Hour * 60 + step.Minute >= MinuteOfDay(s.Local)) {
                            expected = listings::EphemerisLineText(model.dayPassTable(), i).substr(8, 5);
                            break;
                        }
                    }
                    EXPECT_EQ(first, expected);
                }
            }
            EXPECT_EQ(nextText["UTC0"], nextText[s.OwnZone]) << s.Name;
            EXPECT_EQ(nextText["UTC0"], nextText["IST-5:30"]) << s.Name;
            EXPECT_EQ(remaining["UTC0"], remaining[s.OwnZone]) << s.Name;
            EXPECT_EQ(remaining["UTC0"], remaining["IST-5:30"]) << s.Name;
        }
    }
}

// NOAA 18 over Birmingham (lists in UT): a pass runs from the evening of 27 December 2025 into
// 00:02 of the 28th.
struct MidnightPass : ::testing::Test {
    explicit MidnightPass(const orbit::LocalDateTime& now = {2025, 12, 27, 23, 40, 0}) : f(now)
    {
        f.Load(orbit::test::ReadElementFile("elements-2025-12.txt"));
        for (int slot = 1; slot <= f.Model.setTable().Count; ++slot) {
            if (f.Model.setTable()[slot].Name == "NOAA 18") noaa18 = slot;
            if (f.Model.setTable()[slot].Name == "ISS (ZARYA)") iss = slot;
            if (f.Model.setTable()[slot].Name == "METOP-B") metop = slot;
        }
    }
    orbit::test::ModelFixture f;
    int noaa18 = 0, iss = 0, metop = 0;
};

TEST_F(MidnightPass, NextPassEndsAtItsLosOfTheNextDay)
{
    f.Model.Select(noaa18);
    f.Model.SetUpSatellite(noaa18);
    const orbit::NextPasses next = f.Model.FindNextPasses();
    EXPECT_TRUE(next.LosNextDay);
    const std::string text = listings::NextPassText(f.Model.FindNextPasses(), f.Model.zoneSettings());
    EXPECT_EQ(text.substr(5), " to 00:02   (UT) ") << text;
    EXPECT_GE(text.substr(0, 5), "23:40") << text;
}

// NOAA 18 is up from 23:51 on the 27th to 00:02 on the 28th: the list of the 27th tells the pass
// whole, that of the 28th leaves it out, whatever the lists scanned before.
TEST_F(MidnightPass, IsListedOnceOnTheDayItRose)
{
    f.Model.SetUpSatellite(noaa18);
    const orbit::DayPassTable& evening = f.Model.PassesOfDay(noaa18, {2025, 12, 27, 0, 0, 0});
    const auto last = static_cast<std::size_t>(evening.PassCount);
    EXPECT_EQ(listings::AosText(evening, static_cast<int>(last)), "23:51");
    EXPECT_EQ(evening.LosMinute[last], 24 * 60 + 2);
    EXPECT_EQ(listings::LosText(evening, static_cast<int>(last)), "00:02");
    EXPECT_EQ(listings::PassDurationMinutes(evening, static_cast<int>(last)), 11);

    for (const int before : {0, iss, metop, noaa18}) {
        const orbit::LocalDateTime day{2025, 12, 28, 0, 0, 0};
        if (before != 0) f.Model.PassesOfDay(before, day);
        const orbit::DayPassTable& t = f.Model.PassesOfDay(noaa18, day);
        EXPECT_GT(t.AosMinute[1], 60) << before;
    }
}

}  // namespace
}  // namespace display
