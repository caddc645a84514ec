// The monthly A.O.S. lists: the texts of rows and headers, the span of a compile, the choice of
// a day's passes, the minute scan against the day scan, and whole compiles to the three
// destinations.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display/list_geometry.h"
#include "listings/list_text.h"
#include "orbit/calendar.h"
#include "listings/monthly_lines.h"
#include "listings/pass_texts.h"
#include "monthly/monthly_lists.h"
#include "monthly/monthly_scan.h"
#include "orbit/calendar.h"
#include "orbit/test_support.h"
#include "support/recorders.h"
#include "support/recording_print_sink.h"
#include "support/temp_folder.h"

namespace {

using listings::MonthlyEntries;
using orbit::test::ModelFixture;
using orbit::test::ReadElementFile;

// Noon on 28 December 2025 is the clock every fixture starts from. A compile must put it back:
// ClockHour 12 and ClockDay 28.
constexpr orbit::LocalDateTime kNow{2025, 12, 28, 12, 0, 0};

// Slots run from 1 to Count, and a name not in the table gives 0.
int SlotOf(const orbit::OrbitalModel& model, const std::string& name)
{
    for (int slot = 1; slot <= model.setTable().Count; ++slot)
        if (model.setTable()[slot].Name == name) return slot;
    return 0;
}

// The tests' element sets on a model at a fixed clock, with one set selected, and the monthly
// lists over it with a start-up folder of their own.
struct Monthly {
    // The fixture takes the fixed clock and the station values. The December 2025 element file is
    // loaded before the named set is selected and set up.
    explicit Monthly(const std::string& name = "NOAA 19", const orbit::StationValues& values = {})
        : fixture(kNow, values)
    {
        fixture.Load(ReadElementFile("elements-2025-12.txt"));
        Select(name);
    }
    void Select(const std::string& name)
    {
        // SetUpSatellite is given the slot that Select has just made current.
        model.Select(SlotOf(model, name));
        model.SetUpSatellite(model.SelectedSlot());
    }

    ModelFixture fixture;
    orbit::OrbitalModel& model = fixture.Model;
    test_support::TempFolder folder;
    settings::StationSettings station;   // "52.4", "-2."
    test_support::RecordingNotifier notifier;
    // Starts at 1. The callback handed to the lists sets it to 0, and the compiles check that it
    // did.
    std::int16_t mapUpToDate = 1;
    // Members are built in declaration order, so lists, declared last, is built over a model,
    // station, notifier and folder that already exist.
    monthly::MonthlyLists lists{{model, station, notifier, folder.path(), [this] { mapUpToDate = 0; }}};
};

// Each CR LF ends a line, so a CR LF b CR LF gives the two lines a and b. Text after the last CR
// LF fails the check below and is dropped.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Texts

TEST(MonthlyTexts, DateFormatsOfFifthApril2001)
{
    const struct {
        int Format;
        const char* Text;
    } kCases[] = {{0, "2001/04/05"}, {1, "Apr 05, 2001"}, {2, "Apr 05"}, {3, "05 Apr"}, {4, ""}};
    // Format 4 gives an empty text, which the rows use for a list without dates.
    for (const auto& c : kCases) EXPECT_EQ(listings::MonthlyDateText(c.Format, 2001, 4, 5), c.Text) << c.Format;
}

TEST(MonthlyTexts, Rows)
{
    // Entries are 1-based: index 0 stays empty and never reaches the row.
    const MonthlyEntries six{"", "03:12S 12\u00B0 ", "04:50S 33\u00B0 ", "06:31N 08\u00B0 ",
                             "13:02N 41\u00B0 ", "14:40N 77\u00B0 ", "16:20S 19\u00B0 "};
    const MonthlyEntries twoOfFour{"", "09:41", "11:20"};
    const MonthlyEntries none{};
    const struct {
        const char* Name;
        std::string Date;
        const MonthlyEntries& Entries;
        int PerDay;
        std::string Row;
    } kCases[] = {
        {"x6 with letters and elevations", "Apr 25", six, 6,
         "Apr 25  03:12S 12\u00B0  04:50S 33\u00B0  06:31N 08\u00B0  13:02N 41\u00B0  14:40N 77\u00B0  16:20S 19\u00B0 "},
        {"empty entries bring their blank", "25 Apr", twoOfFour, 4, "25 Apr  09:41 11:20  "},
        {"omitted date starts with two blanks", "", twoOfFour, 4, "  09:41 11:20  "},
        {"a day without passes", "2001/04/25", none, 6, "2001/04/25       "},
    };
    // The cases fit a row built as the date, one space, then a space and an entry for each of
    // PerDay places. An empty date with four places, two of them empty, gives two blanks, 09:41, a
    // blank, 11:20 and two trailing blanks.
    for (const auto& c : kCases) EXPECT_EQ(listings::MonthlyRow(c.Date, c.Entries, c.PerDay), c.Row) << c.Name;
}

TEST(MonthlyTexts, FileNamesAndTitles)
{
    const struct {
        const char* Name;
        const char* File;
    } kCases[] = {{"NOAA 17", "NOAA17.TXT"}, {"NOAA 20 (JPSS-1)", "NOAA20JP.TXT"}, {"METEOR-M2 3", "METEORM2.TXT"},
                  {"", ".TXT"},              {"ISS (ZARYA)", "ISSZARYA.TXT"}};
    // The cases fit keeping letters and digits, dropping spaces and punctuation, cutting to eight
    // characters and adding .TXT. So NOAA 20 (JPSS-1) gives NOAA20JP, and an empty name leaves
    // only .TXT.
    for (const auto& c : kCases) EXPECT_EQ(listings::MonthlyFileName(c.Name), c.File) << c.Name;

    // In the title, destination 0 is the screen, 1 the printer and 2 the file.
    EXPECT_EQ(listings::MonthlyDialogTitle("NOAA 19", 0), "Compile A.O.S. predictions for NOAA 19 (to Screen)");
    EXPECT_EQ(listings::MonthlyDialogTitle("NOAA 19", 1), "Compile A.O.S. predictions for NOAA 19 (to Printer)");
    EXPECT_EQ(listings::MonthlyDialogTitle("NOAA 19", 2), "Compile A.O.S. predictions for NOAA 19 (to File)");
}

TEST(MonthlyTexts, HeadersForScreenFileAndPrinter)
{
    // A period over the turn of the year names both years.
    const std::string period = listings::MonthlyPeriodText(orbit::DayNumber(2025, 12, 15), orbit::DayNumber(2026, 1, 14));
    EXPECT_EQ(period, "Monday, December 15, 2025 to Wednesday, January 14, 2026");
    // The heading holds the name, latitude, longitude, zone text, location and period, all as
    // ready-made texts.
    const listings::MonthlyHeading h{"NOAA 19", "52.4", "-2.", "  (BST) ", "Birmingham", period};
    // The screen header has only the name, the station line and the zone, then one empty line.
    EXPECT_EQ(listings::MonthlyScreenHeader(h),
              (std::vector<std::string>{"NOAA 19", "latitude : 52.4  Longitude : -2.", "Timezone :   (BST) ", ""}));
    const std::vector<std::string> titled = {"NOAA 19", "latitude : 52.4  Longitude : -2.", "Timezone :   (BST) ",
                                             "Location : Birmingham", "Period : " + period};
    std::vector<std::string> expected = titled;
    expected.push_back("");
    EXPECT_EQ(listings::MonthlyFileHeader(h, 0), expected);
    // With the second argument 1, the legend of the letters goes just before the closing empty
    // line.
    expected.insert(expected.end() - 1, "( N = northbound; S = southbound )");
    EXPECT_EQ(listings::MonthlyFileHeader(h, 1), expected);
    EXPECT_EQ(listings::MonthlyFileFooter("Birmingham", "Sunday, December 28, 2025"),
              (std::vector<std::string>{"", "Location : Birmingham    Written Sunday, December 28, 2025"}));

    // On paper the zone text joins the station line, trimmed to "(BST)". The header ends with one
    // empty line after the optional legend.
    for (const int letters : {0, 1}) {
        test_support::RecordingPrintSink sink;
        listings::PrintMonthlyHeader(sink, h, letters);
        std::vector<std::string> calls = {"size 11", "end line", "A on", "text NOAA 19", "end line", "A off",
                                          "text latitude : 52.4  Longitude : -2.  Timezone : (BST)", "end line",
                                          "text Location : Birmingham", "end line", "text Period : " + period, "end line"};
        if (letters == 1) calls.insert(calls.end(), {"text ( N = northbound; S = southbound )", "end line"});
        calls.push_back("end line");
        EXPECT_EQ(sink.calls, calls) << letters;
    }
}

// ---------------------------------------------------------------------------------------------
// The span of a compile

TEST(MonthlySpan, FirstAndLastDays)
{
    // The cases fit a start counted on from the given day, so 31 February 2026 runs on to 3 March.
    // The end is one day before the same day number Duration months after the given month:
    // February plus one with day 31 is 31 March, so the list ends on 30 March.
    const struct {
        const char* Name;
        int Year, Month, Day, Duration;
        orbit::CalendarDate First, Last;
    } kCases[] = {
        {"one month from the 1st", 2026, 1, 1, 1, {2026, 1, 1}, {2026, 1, 31}},
        {"one month from 15 January", 2026, 1, 15, 1, {2026, 1, 15}, {2026, 2, 14}},
        {"two months from 15 November", 2025, 11, 15, 2, {2025, 11, 15}, {2026, 1, 14}},
        {"four months from 1 December", 2025, 12, 1, 4, {2025, 12, 1}, {2026, 3, 31}},
        {"31 February counts on into March", 2026, 2, 31, 1, {2026, 3, 3}, {2026, 3, 30}},
        {"three months from 1 March of a leap year", 2028, 3, 1, 3, {2028, 3, 1}, {2028, 5, 31}},
    };
    for (const auto& c : kCases) {
        const monthly::DaySpan span = monthly::CompileSpan(c.Year, c.Month, c.Day, c.Duration);
        EXPECT_EQ(span.Start, orbit::DayNumber(c.First.Year, c.First.Month, c.First.Day)) << c.Name;
        EXPECT_EQ(span.End, orbit::DayNumber(c.Last.Year, c.Last.Month, c.Last.Day)) << c.Name;
    }
}

// ---------------------------------------------------------------------------------------------
// The choice of a day's passes

TEST(MonthlyChoice, StepFourThresholdAndTies)
{
    // The cases fit this rule: the row takes, in time order, the first PerDay passes whose
    // elevation is at least the PerDay-th highest. With four a day, a pass whose elevation equals
    // that of the pass two later first drops to 0. Example: for 5, 40, 12, 70, 3, 25, 9 the fourth
    // highest is 12, giving passes 2, 3, 4 and 6. For seven 30s and a 50 with six a day, passes 1
    // to 6 are taken and the 50 is not.
    const struct {
        const char* Name;
        std::vector<int> Elevations;   // passes in time order
        int PerDay;
        std::vector<int> Chosen;       // passes (1-based) in the row, in time order
        std::vector<int> After;        // the elevations after the choice
    } kCases[] = {
        {"the four highest in time order", {5, 40, 12, 70, 3, 25, 9}, 4, {2, 3, 4, 6}, {5, 40, 12, 70, 3, 25, 9}},
        {"a pass equal to the one two later drops to 0", {10, 20, 10, 30, 20, 5}, 4, {2, 3, 4, 5}, {0, 20, 10, 30, 20, 5}},
        {"equal values counted separately, earlier ones first", {30, 30, 30, 30, 30, 30, 30, 50}, 6,
         {1, 2, 3, 4, 5, 6}, {30, 30, 30, 30, 30, 30, 30, 50}},
        {"x6 leaves equal neighbours alone", {10, 20, 10, 30, 20, 5, 7}, 6, {1, 2, 3, 4, 5, 7},
         {10, 20, 10, 30, 20, 5, 7}},
        {"fewer passes than the row: all of them", {8, 60}, 4, {1, 2}, {8, 60}},
        {"a day without passes", {}, 6, {}, {}},
        {"three equal passes with four a day", {20, 20, 20}, 4, {1, 2, 3}, {0, 20, 20}},
    };
    for (const auto& c : kCases) {
        orbit::DayPassTable table;
        monthly::PassEntries texts;
        const int np = static_cast<int>(c.Elevations.size());
        for (int i = 1; i <= np; ++i) {
            texts[static_cast<std::size_t>(i)] = "p" + std::to_string(i);
            table.PassMaxElevation[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(c.Elevations[i - 1]);
        }
        MonthlyEntries chosen;
        // With the first two choices off, the chosen entries stay the bare texts. The third choice
        // gives the passes per day.
        monthly::ChoosePasses(texts, table, np, {0, 0, static_cast<std::int16_t>(c.PerDay)}, chosen);
        MonthlyEntries expected;
        for (std::size_t j = 0; j < c.Chosen.size(); ++j) expected[j + 1] = "p" + std::to_string(c.Chosen[j]);
        // Places of the row beyond the chosen passes stay empty strings.
        EXPECT_EQ(chosen, expected) << c.Name;
        // The elevations are checked afterwards because the choice writes its drop to 0 back into
        // the table.
        for (int i = 1; i <= np; ++i)
            EXPECT_EQ(table.PassMaxElevation[static_cast<std::size_t>(i)], c.After[i - 1]) << c.Name << " pass " << i;
    }
}

TEST(MonthlyChoice, ElevationsAreAppendedToThePassesLookedAt)
{
    orbit::DayPassTable table;
    monthly::PassEntries texts;
    const int elevations[] = {45, 7, 0};
    const char* const times[] = {"09:41N", "11:20S", "12:58S"};
    for (std::size_t i = 1; i <= 3; ++i) {
        texts[i] = times[i - 1];
        table.PassMaxElevation[i] = static_cast<std::int16_t>(elevations[i - 1]);
    }
    MonthlyEntries chosen;
    // With {1, 1, 4}, each chosen entry gets a space, the elevation in two digits, the degree sign
    // and a space. 7 and 0 are padded to 07 and 00.
    monthly::ChoosePasses(texts, table, 3, {1, 1, 4}, chosen);
    EXPECT_EQ(chosen[1], "09:41N 45\u00B0 ");
    EXPECT_EQ(chosen[2], "11:20S 07\u00B0 ");
    EXPECT_EQ(chosen[3], "12:58S 00\u00B0 ");
    // There are only three passes, so the fourth place stays empty.
    EXPECT_EQ(chosen[4], "");
}

// ---------------------------------------------------------------------------------------------
// The minute scan

// The minute scan finds the passes the day scan finds, in UT and in local time, with their
// letters and highest elevations, when both start from the same previous elevation.
TEST(MonthlyScan, AgreesWithTheDayScan)
{
    const struct {
        const char* Name;
        int ZoneIndex, DaylightSaving, LocalTimeMode;
    } kModes[] = {{"UT", 11, 0, 0}, {"local UT+1 with daylight saving", 12, 1, 1}, {"local UT-5", 6, 0, 1}};
    for (const auto& mode : kModes) {
        for (const char* name : {"METOP-B", "ISS (ZARYA)"}) {
            Monthly m(name, orbit::test::StationInZone(mode.ZoneIndex, mode.DaylightSaving, mode.LocalTimeMode));
            // t is the model's own table, which both scans fill.
            orbit::DayPassTable& t = m.model.dayPassTable();
            for (int day = 27; day <= 30; ++day) {
                const std::string where = std::string(mode.Name) + ", " + name + ", day " + std::to_string(day);
                // Each day's scan starts at 00:00 of that date, from 27 to 30 December.
                m.model.SetInstantFromDate({2025, 12, day, 0, 0, 0});
                // Both scans start from a previous elevation of 0, so a pass already up at
                // midnight is judged the same way by both.
                t.CarriedElevation = 0;
                std::int16_t hour = 0;
                m.model.ScanDay(hour);
                // The day scan's result is copied out before the minute scan writes into the same
                // table.
                const orbit::DayPassTable byDay = t;

                t.CarriedElevation = 0;
                MonthlyEntries chosen;
                monthly::PassEntries texts;
                // Choices {1, 0, 6} give letters without elevations, so each text is the AOS text
                // and the direction letter, as the day scan's table yields them.
                const int np = monthly::ScanDayMonthly(m.model, {1, 0, 6}, texts, chosen);
                // The pass counts must match before the texts are compared pass by pass.
                ASSERT_EQ(np, byDay.PassCount) << where;
                for (int i = 1; i <= np; ++i) {
                    const auto n = static_cast<std::size_t>(i);
                    EXPECT_EQ(texts[n], listings::AosText(byDay, i) + listings::DirectionLetter(byDay, i))
                        << where << " pass " << i;
                    // The highest elevations the minute scan writes into the shared table must
                    // equal the day scan's.
                    EXPECT_EQ(t.PassMaxElevation[n], byDay.PassMaxElevation[n]) << where << " pass " << i;
                }
            }
        }
    }
}

// A pass already up at the first minute of the day starts at 00:00; its highest elevation
// compares the first minute with the previous day's last minute, carried in CarriedElevation.
TEST(MonthlyScan, PassUnderWayAtMidnightAndTheCarriedElevation)
{
    // The station beneath METOP-B one minute before midnight: the pass is at its highest then.
    Monthly probe("METOP-B");
    // The state one minute, 1/1440 of a day, before 29 December begins.
    const orbit::SatelliteState& before = probe.fixture.At(orbit::DayNumber(2025, 12, 29), -1.0 / 1440.0);
    orbit::StationValues station;
    station.StationLatitude = before.SubLatitude;
    // Longitudes above 180 become negative values, so 200 becomes -160.
    station.StationLongitude = before.SubLongitude > 180 ? before.SubLongitude - 360 : before.SubLongitude;
    Monthly m("METOP-B", station);
    // With the station under the satellite a minute earlier, the pass is still high at 00:00. At
    // least 31 degrees keeps the two carried values below apart from the first minute's elevation.
    const int first = m.fixture.At(orbit::DayNumber(2025, 12, 29), 0.0).Elevation;
    ASSERT_GT(first, 30);

    const struct {
        int Carried;
        std::string Entry;
    } kCases[] = {{0, "00:00 " + listings::ZeroPad(first, 2) + "\u00B0 "}, {90, "00:00 00\u00B0 "}};
    for (const auto& c : kCases) {
        m.model.SetInstantFromDate({2025, 12, 29, 0, 0, 0});
        m.model.dayPassTable().CarriedElevation = static_cast<std::int16_t>(c.Carried);
        MonthlyEntries chosen;
        monthly::PassEntries texts;
        // Choices {0, 1, 6} give elevations without a letter, so the entry is the time, a space
        // and the elevation.
        ASSERT_GE(monthly::ScanDayMonthly(m.model, {0, 1, 6}, texts, chosen), 1);
        EXPECT_EQ(texts[1], c.Entry) << "carried " << c.Carried;
        const int last = m.fixture.At(orbit::DayNumber(2025, 12, 29), 1439.0 / 1440.0).Elevation;
        // Whatever was carried in, the scan leaves the day's last-minute elevation in
        // CarriedElevation for the next day.
        EXPECT_EQ(m.model.dayPassTable().CarriedElevation, last);
    }
}

// ---------------------------------------------------------------------------------------------
// Whole compiles

struct Compiled {
    // Collects everything a compile sent to its targets, so one compile can be checked on all of
    // them afterwards.
    monthly::CompileResult Result;
    std::vector<std::string> Screen;
    display::ListPlacement Placement;
    struct Bar {
        int Day{};
        int Days{};
        // The width the display gives to the progress bar for that report's day and day count.
        double BarTwips{};
    };
    std::vector<Bar> Progress;
    // The number of LetEventsRun calls: once per day on the screen, never for a file.
    int EventRuns = 0;
};

// Sets the destination in the settings, then wires each target into c. ShowList reads the settings
// when the list is shown, so the placement uses the passes per day, letters and elevations in
// force at that moment.
Compiled Compile(Monthly& m, int destination, int startDay, bool six, test_support::RecordingPrintSink* sink = nullptr)
{
    Compiled c;
    m.lists.settings().MonthlyDestination = static_cast<std::int16_t>(destination);
    monthly::CompileTargets targets;
    targets.ShowList = [&c, &m] {
        const monthly::MonthlySettings& s = m.lists.settings();
        c.Placement = display::ScreenListPlacement(s.PassesPerDay, s.NSCodes, s.ShowElevation);
    };
    targets.AddLine = [&c](const std::string& line) { c.Screen.push_back(line); };
    // Printer stays null unless a sink is given.
    targets.Printer = sink;
    targets.Progress = [&c](const monthly::DayProgress& p) {
        c.Progress.push_back({p.Day, p.Days, display::ProgressBarTwips(p.Day, p.Days)});
    };
    targets.LetEventsRun = [&c] { ++c.EventRuns; };
    c.Result = m.lists.Compile(startDay, six, targets);
    return c;
}

// One month of NOAA 19 from 20 December to a file, with letters, elevations, six passes a day
// and the date with its year: the file as the tracker writes it.
TEST(MonthlyCompile, FileToTheByte)
{
    Monthly m("NOAA 19");
    // OpenFor returns whether the selected set may be compiled for this destination, and only then
    // is Open called.
    ASSERT_TRUE(m.lists.OpenFor(listings::kToFile));
    m.lists.Open();
    m.lists.SetNorthSouthCodes(true);
    m.lists.SetElevationsShown(true);
    // Format 1 gives dates like Apr 05, 2001.
    m.lists.SetDateFormat(1);
    m.model.clockState().ClockHour = 7;   // the compile puts the clock back on the computer's
    // ... before it tells where the file went: the window keeps ticking under the message.
    int hourWhenTold = -1;
    std::int16_t mapWhenTold = 1;
    // The notifier records the clock hour and the map flag at the moment it is told. This shows
    // that both are reset before the message.
    m.notifier.whenTold = [&] {
        hourWhenTold = m.model.clockState().ClockHour;
        mapWhenTold = m.mapUpToDate;
    };
    // Starts on day 20 with six passes a day.
    const Compiled c = Compile(m, listings::kToFile, 20, true);
    EXPECT_EQ(hourWhenTold, 12);
    EXPECT_EQ(mapWhenTold, 0);

    EXPECT_TRUE(c.Result.Written) << c.Result.Reason;
    EXPECT_EQ(c.Result.FilePath, m.folder.File("NOAA19.TXT"));
    EXPECT_EQ(m.folder.Read("NOAA19.TXT"), test_support::TestData("monthly-NOAA19.TXT"));
    ASSERT_EQ(m.notifier.messages.size(), 1u);
    EXPECT_EQ(m.notifier.messages[0].Kind, "information");
    EXPECT_NE(m.notifier.messages[0].Text.find(m.folder.File("NOAA19.TXT")), std::string::npos);

    // There are 31 days, from 20 December 2025 to 19 January 2026, yet each report gives Days as
    // 30. The first bar is 1380/30 twips and the last 1380 × 31 / 30, one step past 1380.
    EXPECT_EQ(c.Result.Days, 31);
    ASSERT_EQ(c.Progress.size(), 31u);
    EXPECT_EQ(c.Progress[0].Days, 30);
    EXPECT_DOUBLE_EQ(c.Progress[0].BarTwips, 1380.0 / 30);
    EXPECT_DOUBLE_EQ(c.Progress[30].BarTwips, 1380.0 * 31 / 30);
    // A file compile never lets events run, and nothing reaches the screen.
    EXPECT_EQ(c.EventRuns, 0);
    EXPECT_TRUE(c.Screen.empty());
    EXPECT_EQ(m.mapUpToDate, 0);
    EXPECT_EQ(m.model.clockState().ClockHour, 12);
    EXPECT_EQ(m.model.clockState().ClockDay, 28);
}

// The same compile on the screen and on paper gives the file's rows; the screen header has no
// location, period nor legend of the letters, and the paper header carries the zone on the
// station's line and the file's footer at the foot of each page.
TEST(MonthlyCompile, ScreenAndPrinterShowTheFilesRows)
{
    const std::vector<std::string> file = SplitCrLf(test_support::TestData("monthly-NOAA19.TXT"));
    ASSERT_GT(file.size(), 10u);
    EXPECT_EQ(file[4], "Period : Saturday, December 20, 2025 to Monday, January 19, 2026");
    EXPECT_EQ(file.back(), "Location : Birmingham    Written Sunday, December 28, 2025");
    // The file's rows start after seven header lines (name, station, zone, location, period,
    // legend, empty line) and stop before the two footer lines.
    const std::vector<std::string> rows(file.begin() + 7, file.end() - 2);

    Monthly screen("NOAA 19");
    screen.lists.OpenFor(listings::kToScreen);
    screen.lists.Open();
    screen.lists.SetNorthSouthCodes(true);
    screen.lists.SetElevationsShown(true);
    screen.lists.SetDateFormat(1);
    const Compiled s = Compile(screen, listings::kToScreen, 20, true);
    // Six entries a day with letters and elevations give this left edge and width in twips.
    EXPECT_EQ(s.Placement.Left, 2130);
    EXPECT_EQ(s.Placement.Width, 7860);
    EXPECT_EQ(s.EventRuns, 31);
    // Four screen header lines (name, station, zone and an empty line), then exactly the file's
    // rows.
    ASSERT_EQ(s.Screen.size(), rows.size() + 4);
    EXPECT_EQ(std::vector<std::string>(s.Screen.begin(), s.Screen.begin() + 4),
              (std::vector<std::string>{file[0], file[1], file[2], ""}));
    EXPECT_EQ(std::vector<std::string>(s.Screen.begin() + 4, s.Screen.end()), rows);

    Monthly paper("NOAA 19");
    paper.lists.OpenFor(listings::kToPrinter);
    paper.lists.Open();
    paper.lists.SetNorthSouthCodes(true);
    paper.lists.SetElevationsShown(true);
    paper.lists.SetDateFormat(1);
    test_support::RecordingPrintSink sink;
    Compile(paper, listings::kToPrinter, 20, true, &sink);
    std::vector<std::string> printed;
    std::string line;
    // Text calls are joined until an end line to rebuild each printed line. Tab and other calls
    // add nothing to it.
    for (const std::string& call : sink.calls) {
        if (call.rfind("text ", 0) == 0) line += call.substr(5);
        else if (call == "end line") printed.push_back(std::exchange(line, std::string()));
    }
    EXPECT_EQ(sink.calls.front(), "size 11");
    EXPECT_EQ(sink.calls.back(), "end job");
    // Seven lines come before the rows: an empty first line, name, station line with zone,
    // location, period, legend and an empty line. No footer lines appear among the printed lines.
    ASSERT_EQ(printed.size(), rows.size() + 7);
    EXPECT_EQ(printed[2], file[1] + "  Timezone : (UT)");
    // The location, period and legend lines match the file's.
    EXPECT_EQ(std::vector<std::string>(printed.begin() + 3, printed.begin() + 6),
              std::vector<std::string>(file.begin() + 3, file.begin() + 6));
    EXPECT_EQ(std::vector<std::string>(printed.begin() + 7, printed.end()), rows);
    // The footer is a function of the page number kept on the sink, not a printed line.
    ASSERT_TRUE(sink.footer);
    EXPECT_EQ(sink.footer(2), "Location : Birmingham    Page 2    Printed Sunday, December 28, 2025");
}

// A month before the current one lists that month of the current year; a compile from the 1st
// has the new month's empty line after the header's; "Omit date" rows begin with two blanks.
TEST(MonthlyCompile, EarlierMonthIsThatMonthOfNextYearWithoutDates)
{
    Monthly m("NOAA 15");
    m.lists.OpenFor(listings::kToScreen);
    EXPECT_EQ(m.lists.Open().Year, 2025);
    // Months are 0-based. 11 is December, the present month, and keeps 2025; January lies before
    // it and moves to 2026.
    EXPECT_EQ(m.lists.SetStartMonth(11), 2025) << "the present month";
    EXPECT_EQ(m.lists.SetStartMonth(0), 2026) << "a month before December";
    // The returned value is the start day. One month keeps today's 28, and two months reset it to
    // 1.
    EXPECT_EQ(m.lists.SetDurationMonths(1), 28) << "one month keeps the day";
    EXPECT_EQ(m.lists.SetDurationMonths(2), 1) << "two months start on the 1st";
    // Format 4 leaves out the date.
    m.lists.SetDateFormat(4);
    // Starting on day 1, the two months cover January and February 2026.
    const Compiled c = Compile(m, listings::kToScreen, 1, false);
    EXPECT_EQ(c.Result.Days, 31 + 28);
    // Four header lines, then an empty line before each month's rows: 4 + 1 + 31 + 1 + 28 lines in
    // all, with the second empty line at index 36.
    ASSERT_EQ(c.Screen.size(), 4u + 1 + 31 + 1 + 28);
    EXPECT_EQ(c.Screen[4], "");
    EXPECT_EQ(c.Screen[36], "");
    // The first and last rows of each month begin with two blanks, and the third character is not
    // a blank.
    for (const int row : {5, 35, 37, 64}) {
        EXPECT_EQ(c.Screen[row].substr(0, 2), "  ") << row;
        EXPECT_NE(c.Screen[row].substr(2, 1), " ") << row;
    }

    // Back to a dated format and one month, the rows run from 2026/01/01 to 2026/01/31.
    m.lists.SetDateFormat(0);
    m.lists.SetDurationMonths(1);
    const Compiled dated = Compile(m, listings::kToScreen, 1, false);
    EXPECT_EQ(dated.Screen[5].substr(0, 10), "2026/01/01");
    EXPECT_EQ(dated.Screen.back().substr(0, 10), "2026/01/31");
}

TEST(MonthlyCompile, SpanPastTheYear2099IsRefused)
{
    struct Case {
        int month, duration;
        bool refused;
    };
    // December 2099 for one month ends on 31 December 2099 and is allowed. Two months from
    // December, or three from November, would run into 2100.
    for (const Case c : {Case{12, 1, false}, Case{12, 2, true}, Case{11, 3, true}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.duration));
        Monthly m("NOAA 15");
        m.lists.OpenFor(listings::kToScreen);
        m.lists.Open();
        // SetStartMonth takes the 0-based month.
        m.lists.SetStartMonth(c.month - 1);
        // The year is put in the settings after SetStartMonth, which makes its own choice of year.
        m.lists.settings().Year = 2099;
        m.lists.SetDurationMonths(c.duration);
        m.lists.SetDateFormat(0);
        const Compiled compiled = Compile(m, listings::kToScreen, 1, false);
        EXPECT_EQ(compiled.Result.Refused, c.refused);
        // A refused compile shows no lines and tells the user once, with this text.
        if (c.refused) {
            EXPECT_TRUE(compiled.Screen.empty());
            ASSERT_EQ(m.notifier.messages.size(), 1u);
            EXPECT_EQ(m.notifier.messages[0].Text, "Dates after December 31, 2099 cannot be computed.");
        } else {
            ASSERT_FALSE(compiled.Screen.empty());
            EXPECT_NE(compiled.Screen.back().find("2099"), std::string::npos) << compiled.Screen.back();
        }
    }
}

TEST(MonthlyCompile, FileThatCannotBeWrittenIsTold)
{
    Monthly m("NOAA 19");
    // A folder at the path of NOAA19.TXT makes the file write fail.
    std::filesystem::create_directory(m.folder.File("NOAA19.TXT"));
    m.lists.OpenFor(listings::kToFile);
    m.lists.Open();
    const Compiled c = Compile(m, listings::kToFile, 1, false);
    EXPECT_FALSE(c.Result.Written);
    ASSERT_EQ(m.notifier.messages.size(), 1u);
    EXPECT_EQ(m.notifier.messages[0].Kind, "stop");
    // The stop message carries the system's reason, here "Is a directory".
    EXPECT_NE(m.notifier.messages[0].Text.find("Is a directory"), std::string::npos) << m.notifier.messages[0].Text;
    // The folder is left in place.
    EXPECT_TRUE(std::filesystem::is_directory(m.folder.File("NOAA19.TXT")));
    // The map is marked out of date even when the write fails.
    EXPECT_EQ(m.mapUpToDate, 0);
}

// The submenu refuses sets inclined below 30 degrees and sets the date format back to "April 25".
TEST(MonthlyCommand, RefusalBelowThirtyDegrees)
{
    const struct {
        float Inclination;
        bool Opens;
    } kCases[] = {{29.99f, false}, {30.0f, true}, {98.7f, true}};
    // 30 degrees exactly opens; only an inclination below 30 is refused.
    for (const auto& c : kCases) {
        Monthly m("NOAA 19");
        // Setting format 0 beforehand shows that OpenFor itself resets it to 2, whether or not the
        // list opens.
        m.lists.SetDateFormat(0);
        m.model.setTable()[m.model.SelectedSlot()].Inclination = c.Inclination;
        EXPECT_EQ(m.lists.OpenFor(listings::kToPrinter), c.Opens) << c.Inclination;
        EXPECT_EQ(m.lists.settings().MonthlyDateFormat, 2);
        // The destination is recorded even when the list is refused.
        EXPECT_EQ(m.lists.settings().MonthlyDestination, listings::kToPrinter);
        if (c.Opens) {
            // A list that opens tells the user nothing.
            EXPECT_TRUE(m.notifier.messages.empty());
        } else {
            ASSERT_EQ(m.notifier.messages.size(), 1u);
            EXPECT_EQ(m.notifier.messages[0].Kind, "stop");
            EXPECT_EQ(m.notifier.messages[0].Title, "Can't Do !  -  Orbital Inclination < 30\u00B0");
            EXPECT_EQ(m.notifier.messages[0].Text,
                      "\r\nThis is not a Polar Orbiting satellite\r\nA.O.S. predictions cannot be made.");
        }
    }
}

}  // namespace

// The monthly scan leaving out minutes that cannot be in a pass gives every text, elevation and
// the carried elevation of the scan of every minute, day after day, for every set at 52 N, on
// the equator in local time and at 70 S.
TEST(MonthlyScan, SkipAheadGivesThePlainScansRows)
{
    // The first two values are the station's latitude and longitude: 52 N, the equator and 70 S.
    const std::vector<orbit::StationValues> stations{
        {52.0, -2.0, 80, 11, 0, 0}, {0.0, 30.0, 10, 13, 0, 1}, {-70.0, 100.0, 0, 11, 0, 0}};
    const auto sets = ReadElementFile("elements-2025-12.txt");
    // Letters, elevations and four a day, so the four-a-day drop to 0 is compared as well.
    const monthly::ScanChoices choices{1, 1, 4};
    for (const orbit::StationValues& values : stations) {
        ModelFixture skip(kNow, values), plain(kNow, values);
        skip.Load(sets);
        plain.Load(sets);
        // Both models have the same sets and station; skip keeps its default scan, while plain
        // scans every minute.
        plain.Model.scanMethod = orbit::ScanMethod::EveryMinute;
        for (int slot = 1; slot <= static_cast<int>(sets.size()); ++slot) {
            for (ModelFixture* f : {&skip, &plain}) {
                f->Model.Select(slot);
                f->Model.SetUpSatellite(slot);
            }
            // Days run in order on the same models, so each day's carried elevation comes from the
            // previous day's scan. The state checks below keep the two models in step for the next
            // day.
            for (int day = 1; day <= 30; ++day) {
                SCOPED_TRACE(sets[static_cast<std::size_t>(slot - 1)].Name + ", day " + std::to_string(day) +
                             ", latitude " + std::to_string(values.StationLatitude));
                monthly::PassEntries skipTexts, plainTexts;
                MonthlyEntries skipRow, plainRow;
                // Only the day number is set here. The fraction stays as the previous scan left
                // it, which is why it is compared too.
                skip.Model.computeInstant().InstantDayNumber = orbit::DayNumber(2025, 12, day);
                plain.Model.computeInstant().InstantDayNumber = orbit::DayNumber(2025, 12, day);
                const int found = monthly::ScanDayMonthly(skip.Model, choices, skipTexts, skipRow);
                ASSERT_EQ(found, monthly::ScanDayMonthly(plain.Model, choices, plainTexts, plainRow));
                ASSERT_EQ(skipTexts, plainTexts);
                ASSERT_EQ(skipRow, plainRow);
                // Each ASSERT stops at the first difference, so no later day runs on models that
                // have already diverged.
                ASSERT_EQ(skip.Model.dayPassTable().PassMaxElevation, plain.Model.dayPassTable().PassMaxElevation);
                ASSERT_EQ(skip.Model.dayPassTable().CarriedElevation, plain.Model.dayPassTable().CarriedElevation);
                ASSERT_EQ(skip.Model.satelliteState().Elevation, plain.Model.satelliteState().Elevation);
                ASSERT_EQ(skip.Model.computeInstant().InstantFraction, plain.Model.computeInstant().InstantFraction);
            }
        }
    }
}
