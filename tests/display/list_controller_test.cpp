// The pass lists, the elements window and the day's ephemeris as commands on a started tracker:
// the day listed, the refusal of low-inclination satellites, the satellites scanned and what
// Print is left to print.
#include "display/list_controller.h"
#include "listings/pass_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/display_controller.h"
#include "display/list_geometry.h"
#include "listings/list_text.h"
#include "listings/pass_lists.h"
#include "orbit/calendar.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace display {
namespace {

// Sunday 28 December 2025, 12:00:30 at Birmingham, where local time is UT.
constexpr orbit::LocalDateTime kNoon{2025, 12, 28, 12, 0, 30};
constexpr int kNoaa15 = 1, kNoaa19 = 3, kIss = 6;   // slots of the December 2025 sets

// A tracker started in a folder holding the December 2025 sets, NOAA 15 selected on button 0.
struct Lists {
    Lists()
    {
        folder.Write("Default.kep", test_support::TestData("elements-2025-12.txt"));
        display.Start();
        display.Activate();
    }
    // Puts a slot on a button and shows it on the map.
    void Show(int button, int slot)
    {
        tracker.settingsFile.settings().ButtonSet[static_cast<std::size_t>(button)] = static_cast<std::int16_t>(slot);
        tracker.buttons.SetShown(button, 1);
    }
    void TimeBarDay(int day)
    {
        orbit::ClockState& c = tracker.model.clockState();
        c.ClockDay = static_cast<std::int16_t>(day);
        c.ClockDayNumber = orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay);
    }
    orbit::ElementSet& Set(int slot) { return tracker.model.setTable()[slot]; }

    test_support::TempFolder folder;
    orbit::FixedClock clock{kNoon};
    test_support::RecordingNotifier notifier;
    Tracker tracker{clock, folder.path(), notifier};
    DisplayController display{tracker};
    ListController lists{tracker};
};

std::size_t CountStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

TEST(PassListDay, MenuDaysAndTheTimeBarDate)
{
    struct Case {
        const char* name;
        int index;
        int timeBarDay;   // of December 2025
        int listDay;
        const char* title;
    };
    const Case cases[] = {
        {"yesterday", 0, 28, 0, "NOAA 15  ( Sat, December 27, 2025 )"},
        {"today", 1, 28, 1, "NOAA 15  ( Sun, December 28, 2025 )"},
        {"tomorrow", 2, 28, 2, "NOAA 15  ( Mon, December 29, 2025 )"},
        {"time bar on today", 3, 28, 1, "NOAA 15  ( Sun, December 28, 2025 )"},
        {"time bar three days ahead", 3, 31, 4, "NOAA 15  ( Wed, December 31, 2025 )"},
        {"time bar two days back", 3, 26, -1, "NOAA 15  ( Fri, December 26, 2025 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists l;
        l.TimeBarDay(c.timeBarDay);
        l.lists.SetInstantToToday();
        const ListOutput out = l.lists.ShowPassList(static_cast<ListDayChoice>(c.index));
        EXPECT_EQ(l.tracker.state.ListDay, c.listDay);
        ASSERT_FALSE(out.Lines.empty());
        EXPECT_NE(out.Lines[0].find(c.title), std::string::npos) << out.Lines[0];
        // The instant is left on the list date.
        const orbit::ComputeInstant& i = l.tracker.model.computeInstant();
        const orbit::LocalDateTime date = l.lists.ListDate(c.listDay);
        EXPECT_EQ(i.InstantDayNumber, orbit::DayNumber(date.Year, date.Month, date.Day));
    }
}

TEST(PassLists, LowInclinationRefusesTheSelectedListAndIsLeftOutOfTheOthers)
{
    struct Case {
        const char* name;
        float inclination;
        bool refused;
    };
    const Case cases[] = {{"40 degrees is listed", 40.0f, false}, {"29.9 degrees is refused", 29.9f, true}};
    const auto mentions = [](const std::vector<std::string>& lines, const std::string& name) {
        return std::any_of(lines.begin(), lines.end(),
                           [&name](const std::string& line) { return line.find(name) != std::string::npos; });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists l;
        l.Set(kNoaa15).Inclination = c.inclination;
        // A low satellite on another button is left out of the lists of every shown satellite.
        l.Show(1, kNoaa19);
        l.Set(kNoaa19).Inclination = 10.0f;
        l.Show(2, kIss);
        l.tracker.state.PrintView = 3;

        const ListOutput selected = l.lists.ShowPassList(ListDayChoice::Today);
        EXPECT_EQ(selected.Refused, c.refused);
        EXPECT_EQ(selected.Show, !c.refused);
        EXPECT_EQ(l.tracker.state.PrintView, c.refused ? 0 : 1) << "Print stays off after a refusal";

        l.lists.ChooseAllSatellitesPrint();
        const ListOutput all = l.lists.ShowAllSatellitesList(ListDayChoice::Today);
        EXPECT_FALSE(all.Refused);
        EXPECT_TRUE(all.Show);
        EXPECT_EQ(mentions(all.Lines, "NOAA 15"), !c.refused);
        EXPECT_FALSE(mentions(all.Lines, "NOAA 19"));
        EXPECT_TRUE(mentions(all.Lines, "ISS"));
        EXPECT_EQ(l.tracker.state.PrintView, 4);

        l.tracker.state.PrintView = 0;
        const ListOutput byTime = l.lists.ShowTimeList(ListDayChoice::Today);
        EXPECT_FALSE(byTime.Refused);
        EXPECT_TRUE(byTime.Show);
        EXPECT_EQ(mentions(byTime.Lines, "NOAA 15"), !c.refused);
        EXPECT_FALSE(mentions(byTime.Lines, "NOAA 19"));
        EXPECT_TRUE(mentions(byTime.Lines, "ISS"));
        EXPECT_EQ(l.tracker.state.PrintView, 5);

        std::vector<std::string> titles;
        for (const auto& m : l.notifier.messages) {
            EXPECT_EQ(m.Kind, "stop");
            EXPECT_EQ(m.Text, listings::RefusalText());
            titles.push_back(m.Title);
        }
        if (c.refused)
            EXPECT_EQ(titles, std::vector<std::string>{listings::RefusalTitleSelected()});
        else
            EXPECT_TRUE(titles.empty());
    }
}

TEST(PassLists, SelectedSatelliteListKeepsPassesAtTheMinimumElevation)
{
    Lists l;
    const ListOutput all = l.lists.ShowPassList(ListDayChoice::Today);
    ASSERT_TRUE(all.Show);
    EXPECT_EQ(all.Lines.back(), std::string(62, '-'));
    const int listed = static_cast<int>(all.Lines.size()) - 5;
    ASSERT_GE(listed, 3);
    EXPECT_EQ(l.tracker.model.dayPassTable().PassCount, listed);
    EXPECT_EQ(all.HeightTwips, (listed + 5) * 200);

    // The station's minimum elevation set to one pass's maximum keeps that pass and drops the
    // ones below it.
    std::vector<int> elevations;
    for (int k = 4; k < 4 + listed; ++k) {
        const std::string& line = all.Lines[static_cast<std::size_t>(k)];
        // The elevation follows the two no-break spaces and five blanks.
        elevations.push_back(std::stoi(line.substr(line.find("\u00A0\u00A0") + 4 + 5, 2)));
    }
    std::vector<int> sorted = elevations;
    std::sort(sorted.begin(), sorted.end());
    const int minimum = sorted[1];
    l.tracker.settingsFile.settings().MinimumElevation = static_cast<std::int16_t>(minimum);
    const ListOutput high = l.lists.ShowPassList(ListDayChoice::Today);
    const auto kept = static_cast<std::size_t>(std::count_if(elevations.begin(), elevations.end(),
                                                             [minimum](int e) { return e >= minimum; }));
    EXPECT_EQ(high.Lines.size(), kept + 5);
    EXPECT_EQ(l.tracker.model.dayPassTable().PassCount, static_cast<int>(kept));
}

TEST(PassLists, EverySatelliteShownOnTheMap)
{
    Lists l;
    l.Show(1, kIss);
    l.Show(2, kNoaa19);
    l.tracker.buttons.SetShown(2, 0);   // installed but hidden: skipped
    const ListOutput noaa15 = l.lists.ShowPassList(ListDayChoice::Today);

    l.lists.ChooseAllSatellitesPrint();
    const ListOutput all = l.lists.ShowAllSatellitesList(ListDayChoice::Today);
    EXPECT_EQ(all.HeightTwips, 7200);
    EXPECT_EQ(CountStarting(all.Lines, std::string(62, '-')), 2u);
    // NOAA 15's block first, as the selected-satellite list shows it, then the ISS's.
    ASSERT_GT(all.Lines.size(), noaa15.Lines.size());
    EXPECT_TRUE(std::equal(noaa15.Lines.begin(), noaa15.Lines.end(), all.Lines.begin()));
    EXPECT_EQ(all.Lines[noaa15.Lines.size()], " ");
    EXPECT_NE(all.Lines[noaa15.Lines.size() + 1].find("ISS (ZARYA)  ( Sun, December 28, 2025 )"), std::string::npos);
    EXPECT_EQ(l.tracker.model.currentSatellite().SatName, "ISS (ZARYA)");   // the last one handled

    // The selected-satellite list sets up the selected satellite again.
    EXPECT_EQ(l.lists.ShowPassList(ListDayChoice::Today).Lines, noaa15.Lines);

    const ListOutput byTime = l.lists.ShowTimeList(ListDayChoice::Today);
    EXPECT_TRUE(std::is_sorted(byTime.Lines.begin(), byTime.Lines.end()));
    EXPECT_EQ(byTime.Lines.size(), l.lists.PrintFormLines().size());
    EXPECT_EQ(byTime.Lines.size(), (noaa15.Lines.size() - 5) + (all.Lines.size() - noaa15.Lines.size() - 1 - 5 - 1));
    EXPECT_EQ(byTime.HeightTwips, TimeListHeightTwips(static_cast<int>(byTime.Lines.size())));
    for (const listings::PrintedPass& pass : l.lists.PrintFormLines())
        EXPECT_TRUE((pass.Line.find("  NOAA 15       ") == 6 && pass.Name == "NOAA 15") ||
                    (pass.Line.find("  ISS (ZARYA)   ") == 6 && pass.Name == "ISS (ZARYA)"))
            << pass.Line << " / " << pass.Name;

    // Print lays out the print lines as the list was shown: with the details when they were on,
    // however the check stands at the time of printing, until other lines take their place.
    EXPECT_FALSE(l.lists.PrintFormDetails());
    l.tracker.state.PassDetails = 1;
    l.lists.ShowTimeList(ListDayChoice::Today);
    l.tracker.state.PassDetails = 0;
    EXPECT_TRUE(l.lists.PrintFormDetails());
    ASSERT_FALSE(l.lists.PrintFormLines().empty());
    for (const listings::PrintedPass& pass : l.lists.PrintFormLines())
        EXPECT_EQ(listings::CharacterCount(pass.Line), 46 + 24) << pass.Line;
    l.lists.KeepPrintFormLines({});
    EXPECT_FALSE(l.lists.PrintFormDetails());
}

TEST(Keplers, SelectedSatelliteAndPrint)
{
    Lists l;
    int closed = 0;
    l.lists.setPanelCloser([&closed] { ++closed; });
    l.tracker.model.Select(kIss);
    const KeplerOutput out = l.lists.ShowKeplers();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(out.Name, "ISS (ZARYA)");
    EXPECT_EQ(out.Lines[2], " Designation       25544");
    EXPECT_EQ(l.tracker.state.PrintView, 3);
    l.lists.ClearPrintView();
    EXPECT_EQ(l.tracker.state.PrintView, 0);
}

TEST(Ephemeris, PagesOfTheDayThenClose)
{
    Lists l;
    l.lists.ChooseEphemerisPrint();
    EXPECT_EQ(l.tracker.state.PrintView, 2);
    EXPECT_EQ(l.tracker.model.dayPassTable().EphemerisStepCount, 0);

    const EphemerisOutput first = l.lists.ShowEphemeris(EphemerisDayChoice::Today);
    EXPECT_EQ(first.Title, "NOAA 15");
    EXPECT_EQ(first.Header, "  Orbit   (UT)     MA    Range  EL  AZ    RR   ALT   Slat  Slon");
    EXPECT_FALSE(first.ShowMessage);
    const int lines = l.tracker.model.dayPassTable().EphemerisStepCount;
    ASSERT_GT(lines, 21);
    EXPECT_EQ(first.DateText, "Sunday, December 28, 2025");
    const orbit::DayPassTable& table = l.tracker.model.dayPassTable();
    // 21 stored lines a page under four empty lines, and an empty line before each pass that
    // does not start the page.
    const auto gapsOnPage = [&](int page) {
        int gaps = 0;
        for (int k = 21 * (page - 1) + 2; k <= std::min(lines, 21 * page); ++k)
            gaps += table.EphemerisSteps[static_cast<std::size_t>(k)].StartsPass;
        return static_cast<std::size_t>(gaps);
    };
    ASSERT_EQ(first.Page.size(), 25u + gapsOnPage(1));
    EXPECT_EQ(first.Page[4], listings::EphemerisLineText(table, 1));

    int pages = 1;
    for (;;) {
        const EphemerisOutput next = l.lists.NextEphemerisPage();
        if (next.Close) break;
        ++pages;
        EXPECT_EQ(next.Page.size(),
                  4u + static_cast<std::size_t>(std::min(21, lines - 21 * (pages - 1))) + gapsOnPage(pages));
    }
    EXPECT_EQ(pages, (lines + 20) / 21);
    EXPECT_EQ(l.tracker.state.PrintView, 0);
}

TEST(Ephemeris, DaysAndTheOrbitNumberCarriedOver)
{
    Lists l;
    l.tracker.model.Select(kIss);
    l.tracker.model.clockState().ClockHour = 23;
    // Today from the time-bar hour: the ISS pass at 23:50 starts with its orbit number...
    const EphemerisOutput remaining = l.lists.ShowEphemeris(EphemerisDayChoice::FromTimeBarHour);
    ASSERT_GE(remaining.Page.size(), 5u);
    EXPECT_EQ(remaining.Page[4].substr(0, 13), " 54537  23:50");
    EXPECT_EQ(l.tracker.state.EphemerisDay, 0);
    // ...and again from the same orbit it does not.
    EXPECT_EQ(l.lists.ShowEphemeris(EphemerisDayChoice::FromTimeBarHour).Page[4].substr(0, 13), "        23:50");

    const struct {
        int index, day;
    } days[] = {{2, 27}, {3, 29}, {1, 28}};
    for (const auto& d : days) {
        l.lists.ShowEphemeris(static_cast<EphemerisDayChoice>(d.index));
        EXPECT_EQ(l.tracker.state.EphemerisDay, d.day - 28);
        EXPECT_EQ(l.tracker.model.computeInstant().InstantDayNumber, orbit::DayNumber(2025, 12, d.day));
        EXPECT_EQ(l.tracker.state.ListDay, 1);
    }
}

TEST(Ephemeris, DayWithoutPassesShowsTheMessage)
{
    Lists l;
    // Seen from the South Pole the ISS never rises.
    l.tracker.settingsFile.settings().LatitudeText = "-89";
    ASSERT_TRUE(l.tracker.settingsFile.WriteStationSettings());
    l.tracker.model.InitModel();
    l.tracker.model.Select(kIss);
    const EphemerisOutput out = l.lists.ShowEphemeris(EphemerisDayChoice::Today);
    EXPECT_TRUE(out.ShowMessage);
    EXPECT_EQ(out.Message, "No more ISS (ZARYA) passes today");
    EXPECT_TRUE(out.NewPage);
    EXPECT_TRUE(out.Page.empty());
}

}  // namespace
}  // namespace display
