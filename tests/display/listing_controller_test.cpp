// The Print command's views and the seven- and fourteen-day listings on a started tracker: what
// each view scans and prints, the listing files written whole or not at all.
#include "display/listing_controller.h"
#include "listings/pass_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "display/display_controller.h"
#include "display/print_controller.h"
#include "listings/clock_texts.h"
#include "listings/print_views.h"
#include "orbit/calendar.h"
#include "settings/settings_files.h"
#include "support/recorders.h"
#include "support/recording_print_sink.h"
#include "support/temp_folder.h"

namespace display {
namespace {

using test_support::RecordingPrintSink;

// Sunday 28 December 2025, 12:00:30 at Birmingham, where local time is UT.
constexpr orbit::LocalDateTime kNoon{2025, 12, 28, 12, 0, 30};

// A tracker started in a fresh folder with NOAA 15 (slot 1) and NOAA 19 (slot 3) shown on the
// first two buttons and the December 2025 sets loaded.
struct Started {
    // The elements, the station settings with buttons on slots 1 and 3 and this minimum elevation,
    // and a window state showing both buttons are written into the folder before Start and
    // Activate run on it.
    explicit Started(int minimumElevation = 1)
    {
        folder.Write("Default.kep", test_support::TestData("elements-2025-12.txt"));
        settings::StationSettings s;
        s.ButtonSet = {1, 3};
        s.MinimumElevation = static_cast<std::int16_t>(minimumElevation);
        folder.Write(settings::kSettingsFileName, settings::FormatStationSettings(s));
        settings::WindowState w;
        w.ButtonShown = {1, 1};
        folder.Write(settings::kWindowStateFileName, settings::FormatWindowState(w));
        controller.Start();
        controller.Activate();
    }
    // The sink's texts, those kept within columns included, tabs and blanks dropped.
    std::vector<std::string> Texts() const
    {
        // Calls other than text and within, such as tab, spc, size and end job, are dropped; for
        // within, everything up to the space after its column is cut, so "within 120 NOAA 15"
        // gives "NOAA 15".
        std::vector<std::string> texts;
        for (const std::string& call : sink.calls) {
            if (call.rfind("text ", 0) == 0) texts.push_back(call.substr(5));
            if (call.rfind("within ", 0) == 0) texts.push_back(call.substr(call.find(' ', 7) + 1));
        }
        return texts;
    }
    // A text counts only when a whole printed text equals it, not when it merely contains it.
    bool Printed(const std::string& text) const
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    test_support::TempFolder folder;
    orbit::FixedClock clock{kNoon};
    test_support::RecordingNotifier notifier;
    Tracker tracker{clock, folder.path(), notifier};
    DisplayController controller{tracker};
    PrintController print{tracker};
    ListingController listing{tracker};
    RecordingPrintSink sink;
};

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    // Each search restarts one character past the last match, so overlapping matches count: "aaa"
    // holds "aa" twice.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(PrintCommand, EachViewPrintsWhatItShowsAndEndsOneJob)
{
    {
        SCOPED_TRACE("nothing to print");
        Started t;
        // View 0 has nothing to print, yet the job is still ended, so the sink records that call
        // alone.
        t.tracker.state.PrintView = 0;
        t.print.Print(t.sink, {});
        EXPECT_EQ(t.sink.calls, std::vector<std::string>{"end job"});
    }
    {
        SCOPED_TRACE("the selected satellite's list made for the time-bar date three days ahead");
        Started t;
        t.tracker.state.PrintView = listings::kPrintPassList;
        PrintInputs in;
        // List day 1 is today, so 4 lands three days on: 28 + 3 = 31 December, which the instant
        // is left on.
        in.ListDay = 4;
        t.print.Print(t.sink, in);
        EXPECT_TRUE(t.Printed("NOAA 15"));
        EXPECT_TRUE(t.Printed("Wednesday, December 31, 2025  [User select]"));
        EXPECT_EQ(t.tracker.model.computeInstant().InstantDayNumber, orbit::DayNumber(2025, 12, 31));
        // The pass list records one "spc 4" call for each pass of that day's table.
        EXPECT_EQ(std::count(t.sink.calls.begin(), t.sink.calls.end(), "spc 4"), t.tracker.model.dayPassTable().PassCount);
        EXPECT_EQ(t.sink.calls.back(), "end job");
    }
    {
        SCOPED_TRACE("the ephemeris of yesterday: its date, its stored lines, then nothing more to print");
        Started t;
        t.tracker.state.PrintView = listings::kPrintEphemeris;
        std::int16_t hour = 0;
        // Yesterday is scanned here from hour 0 so that the table holds the steps the printed
        // fields are checked against.
        t.tracker.model.SetInstantFromDate(orbit::AddDays(kNoon, -1));
        t.tracker.model.ScanDay(hour);
        const orbit::DayPassTable& table = t.tracker.model.dayPassTable();
        ASSERT_GT(table.EphemerisStepCount, 0);
        PrintInputs in;
        in.EphemerisDay = -1;
        t.print.Print(t.sink, in);
        EXPECT_TRUE(t.Printed("Saturday, December 27, 2025"));
        // Stored steps are read from index 1 on; field 1 is checked as the first time and field 3
        // as the first range.
        const std::array<std::string, 10> first = listings::EphemerisPrintFields(table.EphemerisSteps[1]);
        EXPECT_TRUE(t.Printed(first[1])) << "its first time";
        EXPECT_TRUE(t.Printed(first[3])) << "its first range";
        // A time for every step, under the time's heading and unit.
        EXPECT_EQ(std::count(t.sink.calls.begin(), t.sink.calls.end(), "tab " + std::to_string(listings::kEphemerisColumn + 9)),
                  table.EphemerisStepCount + 2);
        // Once the ephemeris is printed the print view goes back to 0.
        EXPECT_EQ(t.tracker.state.PrintView, 0);
    }
    {
        SCOPED_TRACE("the elements of the selected satellite");
        Started t;
        // The selected satellite is the first button's, slot 1, so its elements and their epoch
        // date are printed.
        t.tracker.state.PrintView = listings::kPrintElements;
        t.print.Print(t.sink, {});
        EXPECT_TRUE(t.Printed("25338"));
        EXPECT_TRUE(t.Printed("Keplerian elements at December 27"));
    }
    {
        SCOPED_TRACE("all selected satellites: one block per shown button, the last one left selected");
        Started t;
        t.tracker.state.PrintView = listings::kPrintAllSatellites;
        t.print.Print(t.sink, {});
        // The first call sets the type size to 9, before any text.
        EXPECT_EQ(t.sink.calls.front(), "size 9");
        const std::string zone = listings::ZoneText(t.tracker.model.zoneSettings());
        // Local time is UT at this station, so the zone text is just "(UT)" padded with blanks.
        EXPECT_EQ(zone, "   (UT) ");
        EXPECT_TRUE(t.Printed("NOAA 15    " + zone + "         "));
        EXPECT_TRUE(t.Printed("NOAA 19    " + zone + "         "));
        // One "Duration (min)" heading a block gives two, one for each shown button.
        EXPECT_EQ(std::count(t.sink.calls.begin(), t.sink.calls.end(), "text Duration (min)"), 2);
        // The satellites are handled button by button, so the second button's NOAA 19 is left
        // selected.
        EXPECT_EQ(t.tracker.model.currentSatellite().SatName, "NOAA 19");
    }
    {
        SCOPED_TRACE("the list by time from its print lines");
        Started t;
        t.tracker.state.PrintView = listings::kPrintTimeList;
        PrintInputs in;
        // The print lines are handed in ready made, each a sort key of A.O.S. time and N/S letter
        // followed by the pass, paired with the satellite's name.
        in.TimeListLines = {{"06:12N  NOAA 15       06:12  06:25  13    34\xC2\xB0", "NOAA 15"}};
        t.print.Print(t.sink, in);
        EXPECT_TRUE(t.Printed("Sunday, December 28, 2025"));
        EXPECT_TRUE(t.Printed("NOAA 15"));
        EXPECT_TRUE(t.Printed("06:25"));
        EXPECT_TRUE(t.Printed("Location : Birmingham"));
    }
}

TEST(ListingFiles, SevenAndFourteenDaysInTheStartupFolder)
{
    Started t;
    // Item 3 writes the seven-day listing to 7_day.txt in the startup folder, and item 4 below the
    // fourteen-day one to 14_day.txt.
    ASSERT_TRUE(t.listing.WriteListingFile(3));
    const std::string week = t.folder.Read("7_day.txt");
    // One column head for each of the seven days.
    EXPECT_EQ(Count(week, "N/S Satellite     A.O.S. L.O.S.  Dur.  Elevation\r\n"), 7u);
    // Two rules a day, one under the head and one closing the day's passes: 7 × 2 = 14.
    EXPECT_EQ(Count(week, std::string(47, '=') + "\r\n"), 14u);
    // Every line feed in the file is part of a carriage return and line feed pair.
    EXPECT_EQ(Count(week, "\n"), Count(week, "\r\n"));
    // The week runs from today, 28 December, to 3 January, seven days inclusive.
    EXPECT_NE(week.find(" Sunday, December 28, 2025\r\n"), std::string::npos);
    EXPECT_NE(week.find(" Saturday, January 3, 2026\r\n"), std::string::npos);
    EXPECT_NE(week.find("NOAA 19 "), std::string::npos);
    EXPECT_NE(week.find("\xC2\xB0\r\n"), std::string::npos);

    // A second run, a day later, replaces the file.
    t.clock.Set(orbit::AddDays(kNoon, 1));
    ASSERT_TRUE(t.listing.WriteListingFile(3));
    const std::string next = t.folder.Read("7_day.txt");
    EXPECT_EQ(next.find(" Sunday, December 28, 2025"), std::string::npos);
    EXPECT_NE(next.find(" Sunday, January 4, 2026\r\n"), std::string::npos);

    ASSERT_TRUE(t.listing.WriteListingFile(4));
    // The fourteen-day file has one column head per day, 14 in all.
    EXPECT_EQ(Count(t.folder.Read("14_day.txt"), " N/S Satellite"), 14u);
    // Both writes succeed without a notice.
    EXPECT_TRUE(t.notifier.messages.empty());
}

TEST(ListingFiles, SmallListingByteForByte)
{
    // Passes of NOAA 15 and NOAA 19 reaching 60 degrees over the week.
    Started t(60);
    ASSERT_TRUE(t.listing.WriteListingFile(3));
    const std::string s = std::string(47, '=');
    const std::string head = "\r\n N/S Satellite     A.O.S. L.O.S.  Dur.  Elevation\r\n " + s + "\r\n";
    const std::string location = " Location : Birmingham       lat : 52.4   lon : -2.\r\n";
    const auto day = [&](const char* title, const std::string& body) {
        // Each day is a blank line, its title, the location line, the head with its rule, the
        // passes, a closing rule and three line ends.
        return "\r\n " + std::string(title) + "\r\n" + location + head + body + " " + s + "\r\n\r\n\r\n";
    };
    // Each pass line is indented by two blanks and ends with the degree sign and a carriage return
    // and line feed.
    const auto pass = [](const char* line) { return "  " + std::string(line) + "\xC2\xB0\r\n"; };
    const std::string expected =
        day("Sunday, December 28, 2025",
            pass("N  NOAA 15       18:01  18:15   14    68") + pass("N  NOAA 19       21:10  21:24   14    80")) +
        day("Monday, December 29, 2025", pass("S  NOAA 15       07:49  08:03   14    86") +
                                             pass("S  NOAA 19       11:06  11:20   14    72") +
                                             pass("N  NOAA 19       20:57  21:11   14    64")) +
        day("Tuesday, December 30, 2025", pass("S  NOAA 19       10:53  11:07   14    79")) +
        day("Wednesday, December 31, 2025",
            pass("S  NOAA 19       10:40  10:55   15    71") + pass("N  NOAA 15       18:22  18:36   14    84")) +
        day("Thursday, January 1, 2026", pass("S  NOAA 15       08:10  08:24   14    61") +
                                             pass("S  NOAA 19       10:28  10:42   14    61") +
                                             pass("N  NOAA 15       17:56  18:10   14    62")) +
        day("Friday, January 2, 2026", pass("S  NOAA 15       07:44  07:58   14    85")) +
        day("Saturday, January 3, 2026", pass("N  NOAA 19       21:34  21:48   14    68"));
    EXPECT_EQ(t.folder.Read("7_day.txt"), expected);
    // The last day's passes are kept as print lines: Saturday's single NOAA 19 pass, keyed by its
    // A.O.S. time and N/S letter and paired with its name.
    EXPECT_EQ(t.listing.LastDayLines(),
              (std::vector<listings::PrintedPass>{{"21:34N  NOAA 19       21:34  21:48   14    68\xC2\xB0", "NOAA 19"}}));
}

TEST(ListingFiles, AFailedWriteIsToldAndKeepsWhatWasThere)
{
    Started t;
    // A directory named as the listing makes the write fail.
    std::filesystem::create_directory(t.folder.File("14_day.txt"));
    // The failure is reported by returning false, with one stop notice giving the path and the
    // reason.
    EXPECT_FALSE(t.listing.WriteListingFile(4));
    ASSERT_EQ(t.notifier.messages.size(), 1u);
    EXPECT_EQ(t.notifier.messages[0].Kind, "stop");
    EXPECT_EQ(t.notifier.messages[0].Title, "Extended Printout");
    EXPECT_EQ(t.notifier.messages[0].Text,
              "The listing could not be written to " + t.folder.File("14_day.txt") + ": Is a directory.");
    // The directory is still there after the failure.
    EXPECT_TRUE(std::filesystem::is_directory(t.folder.File("14_day.txt")));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(t.folder.path()))
        names.push_back(entry.path().filename().string());
    // No entry named after the listing with a further suffix is left in the folder, so only the
    // directory keeps that name.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.find("14_day.txt.") == 0; }), 0);
}

TEST(ListingFiles, ItemsAndTheirDays)
{
    // Items 0 and 1 give 7 and 14 days, item 2 none, and items 3 and 4, the file items used above,
    // give 7 and 14 again.
    const int days[] = {7, 14, 0, 7, 14};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ListingDays(i), days[i]) << i;
        // Only items 0 and 1 go to the printer; the rest do not.
        EXPECT_EQ(ListingToPrinter(i), i < 2) << i;
    }
}

}  // namespace
}  // namespace display
