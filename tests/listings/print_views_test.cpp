// The printed views and the seven- and fourteen-day listings, recorded call by call, and the
// listing file's text.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "listings/day_listing.h"
#include "listings/keplers.h"
#include "listings/list_text.h"
#include "listings/pass_lists.h"
#include "listings/print_views.h"
#include "listings/text_print_sink.h"
#include "orbit/calendar.h"
#include "support/pass_tables.h"
#include "support/recording_print_sink.h"
#include "support/run_predictor.h"

namespace {

using Calls = std::vector<std::string>;
using test_support::RecordingPrintSink;

const std::string kDeg = "\xC2\xB0";

using test_support::PassTableOf;

// The list day counts from 0 for yesterday, so day 1 is today and each date is the clock moved by
// listDay minus one days. Day 5 moves four days on from 28 December and crosses the year into
// Thursday, January 1, 2026.
TEST(PrintText, DayLabelsAndListDates)
{
    const struct {
        int listDay;
        const char* label;
        const char* date;   // the list date from Sunday 28 December 2025
    } cases[] = {
        {0, " yesterday ", "Saturday, December 27, 2025"},
        {1, " today ", "Sunday, December 28, 2025"},
        {2, " tomorrow ", "Monday, December 29, 2025"},   // also when reached through the time-bar date
        {4, "User select", "Wednesday, December 31, 2025"},
        {5, "User select", "Thursday, January 1, 2026"},
    };
    // Noon on Sunday 28 December 2025: every expected date in the table is counted from this
    // clock.
    const orbit::LocalDateTime now{2025, 12, 28, 12, 0, 30};
    for (const auto& c : cases) {
        // One loop checks every case, so the trace tags a failure with its list day.
        SCOPED_TRACE(c.listDay);
        EXPECT_EQ(listings::printout::DayLabel(c.listDay), c.label);
        EXPECT_EQ(listings::LongDateText(orbit::AddDays(now, c.listDay - 1)), c.date);
    }
}

// The recording sink turns each call into one string, so the whole sequence is compared at once.
// That pins the title, the date with its label in brackets, the two heading lines, one line per
// pass and the closing rule, with the tab and switch calls in their order.
TEST(PrintViews, SelectedSatelliteListPrintsEveryPassWithItsHeadings)
{
    // The second pass is under any minimum elevation and printed all the same.
    const orbit::DayPassTable table = PassTableOf({{"10:58", "11:12", 45, 75, "S"}, {"12:40", "12:44", 0, 0, "N"}});
    RecordingPrintSink sink;
    // The three texts are the long date, the day label and the zone text. The label is printed in
    // brackets after the date, and the zone text stands in the units line under AOS and LOS.
    listings::PrintPassList(sink, "NOAA 19", {"Sunday, December 28, 2025", " today ", "   (UT) "}, table);
    // Each pass prints its AOS at tab 20, then four spaces on its LOS, the Eqx column as 360 minus
    // the row's fourth value (75 gives 285, 0 gives 360), the elevation with kDeg, and the minutes
    // from AOS to LOS (10:58 to 11:12 is 14, 12:40 to 12:44 is 4). A rule of 36 underscores closes
    // the list.
    const Calls expected = {
        "end line", "A on", "B on", "tab 20", "text NOAA 19", "end line", "A off", "end line", "tab 20",
        "text Sunday, December 28, 2025  [ today ]", "end line", "B off", "A on", "end line", "tab 20",
        "text  AOS      LOS      Eqx    Max  Duration", "end line", "A off", "tab 18",
        "text    (UT)     (UT)   (deg.W) Elev.  (min)", "end line", "end line",
        "tab 20", "text 10:58", "spc 4", "text 11:12     285" + kDeg + "   45" + kDeg + "     14", "end line",
        "tab 20", "text 12:40", "spc 4", "text 12:44     360" + kDeg + "    0" + kDeg + "      4", "end line",
        "tab 20", "text ____________________________________", "end line"};
    EXPECT_EQ(sink.calls, expected);
}

// Two ephemeris steps of one orbit: the first shows the orbit number.
std::vector<orbit::EphemerisStep> TwoSteps()
{
    orbit::EphemerisStep first;
    first.ShowsOrbit = true;
    first.OrbitNumber = 87034;
    first.Hour = 8;
    first.Minute = 1;
    first.Phase = 236;
    first.Range = 3263;
    first.Elevation = 1;
    first.Azimuth = 61;
    first.RangeRateTenths = -9;
    first.Altitude = 839;
    first.SubLatitude = 56;
    first.WestLongitude = 316;
    // The copy keeps hour 8, phase 236 and altitude 839, so the two steps differ only in the
    // fields set below. With ShowsOrbit false, the second step's orbit field prints empty.
    orbit::EphemerisStep next = first;
    next.ShowsOrbit = false;
    next.Minute = 2;
    next.Range = 857;
    next.Elevation = 26;
    next.Azimuth = 128;
    // The range rate is kept in tenths: 6 prints as 0.6, and the first step's -9 as -0.9.
    next.RangeRateTenths = 6;
    // A negative latitude and a one-digit longitude give values of other widths than the first
    // step's. Each must still start at its heading's column.
    next.SubLatitude = -5;
    next.WestLongitude = 2;
    return {first, next};
}

// The steps of two passes stand apart by an empty line, on paper and in the text read back; a pass
// that starts a new page starts right under the headings.
TEST(PrintViews, EphemerisPassesStandApartByAnEmptyLine)
{
    // Four steps make two passes: 08:01 and 08:02 form the first, 09:40 and 09:41 the second.
    // StartsPass marks the first step of each pass.
    std::vector<orbit::EphemerisStep> steps = TwoSteps();
    steps[0].StartsPass = true;
    orbit::EphemerisStep later = steps[1];
    later.StartsPass = true;
    later.Hour = 9;
    later.Minute = 40;
    steps.push_back(later);
    // StartsPass is cleared again, so 09:41 continues the second pass instead of opening a third.
    later.StartsPass = false;
    later.Minute = 41;
    steps.push_back(later);

    // TextPrintSink ends each line with CR LF, so splitting on LF leaves a lone "\r" where an
    // empty line was written.
    listings::TextPrintSink page;
    listings::PrintEphemeris(page, "NOAA 19", "Saturday, December 27, 2025", "   (UT) ", steps);
    const std::vector<std::string> lines = test_support::Split(page.text(), '\n');
    ASSERT_GE(lines.size(), 13u) << page.text();
    EXPECT_NE(lines[9].find("08:02"), std::string::npos) << page.text();
    EXPECT_EQ(lines[10], "\r") << page.text();
    EXPECT_NE(lines[11].find("09:40"), std::string::npos) << page.text();
    EXPECT_NE(lines[12].find("09:41"), std::string::npos) << page.text();

    // Eight lines of heading and the first pass fill all but one line of the page.
    test_support::RecordingPrintSink paged;
    // With only one line left after the first pass, the second pass may not begin on this page, so
    // 09:40 must come after the page break.
    paged.pageLines = 11;
    listings::PrintEphemeris(paged, "NOAA 19", "Saturday, December 27, 2025", "   (UT) ", steps);
    // std::find returns the first match, so the assertion below holds only if the page break comes
    // before the second pass's first step.
    const auto newPage = std::find(paged.calls.begin(), paged.calls.end(), "new page");
    const auto second = std::find(paged.calls.begin(), paged.calls.end(), "text 09:40");
    ASSERT_LT(newPage, second);
    EXPECT_EQ(std::count(newPage, second, "end line"), 5) << "the name, an empty line, headings, units, an empty line";
}

// The columns (from 1) where the words of a line start.
std::vector<int> WordColumns(const std::string& line)
{
    std::vector<int> columns;
    int column = 0;
    // Columns count characters, not bytes.
    for (std::size_t i = 0; i < line.size(); ++i) {
        // UTF-8 continuation bytes (top bits 10) and the carriage return take no column. A
        // two-byte character therefore counts once, and a line's trailing CR adds nothing.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80 || line[i] == '\r') continue;
        ++column;
        // A word starts at a non-space that opens the line or follows a space. For "  ab cd" the
        // columns are 3 and 6.
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) columns.push_back(column);
    }
    return columns;
}

// The ten fields follow the steps' values in order: orbit number, time, phase, range, elevation,
// azimuth, range rate in tenths shown with one decimal, altitude, sub-latitude and west longitude.
// The orbit field is empty when ShowsOrbit is false.
TEST(PrintViews, EphemerisPrintsEachValueInItsHeadingsColumn)
{
    const std::vector<orbit::EphemerisStep> steps = TwoSteps();
    EXPECT_EQ(listings::EphemerisPrintFields(steps[0]),
              (std::array<std::string, 10>{"87034", "08:01", "236", "3263", "1", "61", "-0.9", "839", "56", "316"}));
    EXPECT_EQ(listings::EphemerisPrintFields(steps[1]),
              (std::array<std::string, 10>{"", "08:02", "236", "857", "26", "128", "0.6", "839", "-5", "2"}));

    listings::TextPrintSink page;
    listings::PrintEphemeris(page, "NOAA 19", "Saturday, December 27, 2025", "   (UT) ", steps);
    const std::vector<std::string> lines = test_support::Split(page.text(), '\n');
    ASSERT_GE(lines.size(), 12u) << page.text();
    // Nine leading spaces put the name and the date at column 10.
    EXPECT_EQ(lines[1], "         NOAA 19\r");
    EXPECT_EQ(lines[3], "         Saturday, December 27, 2025\r");
    // The sixth printed line holds the ten column headings. Their start columns are the grid that
    // the units and step lines are checked against.
    const std::vector<int> headings = WordColumns(lines[5]);
    ASSERT_EQ(headings.size(), 10u) << lines[5];
    EXPECT_EQ(headings.front(), listings::kEphemerisColumn);
    // The units stand at the time, range, elevation, azimuth, altitude and the two positions.
    EXPECT_EQ(WordColumns(lines[6]), (std::vector<int>{headings[1], headings[3], headings[4], headings[5], headings[7],
                                                      headings[8], headings[9]}))
        << lines[6];
    EXPECT_NE(lines[6].find("(UT) "), std::string::npos);
    // The first step has all ten fields, and each starts exactly at its heading's column whatever
    // its width, -0.9 included.
    EXPECT_EQ(WordColumns(lines[8]), headings) << lines[8];
    // The second step's empty orbit field leaves no word, so its words line up with the headings
    // from the second on.
    EXPECT_EQ(WordColumns(lines[9]), std::vector<int>(headings.begin() + 1, headings.end())) << lines[9];
    EXPECT_EQ(lines[10], "\r") << "an empty line before the rule";
    // The closing rule starts at column 10 like the name and is 72 underscores long.
    EXPECT_EQ(lines[11], "         " + std::string(72, '_') + "\r");
}

TEST(PrintViews, EphemerisKeepsItsHeadingWithItsStepsOverAPageBreak)
{
    std::vector<orbit::EphemerisStep> steps;
    // Ten steps: the first, with its orbit number, followed by nine copies of the 08:02 step.
    for (int i = 0; i < 10; ++i) steps.push_back(TwoSteps()[i == 0 ? 0 : 1]);
    {
        SCOPED_TRACE("steps past the page end go on under the name and the column headings");
        RecordingPrintSink sink;
        sink.pageLines = 14;   // the heading and 6 steps
        listings::PrintEphemeris(sink, "NOAA 19", "Saturday, December 27, 2025", "   (UT) ", steps);
        const Calls& c = sink.calls;
        const auto page = std::find(c.begin(), c.end(), "new page");
        ASSERT_NE(page, c.end());
        // The first step and five copies of 08:02 are the six steps that fit under the eight
        // heading lines on a 14-line page.
        EXPECT_EQ(std::count(c.begin(), page, "text 08:02"), 5);
        // The next page repeats the name with " (continued)" and then the column headings, whose
        // first word is Orbit, before the remaining four steps.
        const auto continued = std::find(page, c.end(), "text NOAA 19 (continued)");
        const auto heading = std::find(continued, c.end(), "text Orbit");
        ASSERT_NE(heading, c.end());
        EXPECT_EQ(std::count(heading, c.end(), "text 08:02"), 4);
    }
    {
        SCOPED_TRACE("a heading without room for a step starts on the next page");
        RecordingPrintSink sink;
        sink.pageLines = 14;
        // Six lines already used leave eight, just the heading with no room for a step, so the
        // whole heading must move to the next page.
        for (int i = 0; i < 6; ++i) sink.EndLine();
        listings::PrintEphemeris(sink, "NOAA 19", "Saturday, December 27, 2025", "   (UT) ", steps);
        const auto page = std::find(sink.calls.begin(), sink.calls.end(), "new page");
        // The page break comes before the first name text, so no part of the heading is left on
        // the old page.
        EXPECT_LT(page, std::find(sink.calls.begin(), sink.calls.end(), "text NOAA 19"));
    }
}

// A set's pass list, its elements and its block of the all-satellites view each stay on one
// page: with too few lines left the block starts on the next page, with enough it does not.
TEST(PrintViews, ABlockIsNotSplitBetweenPages)
{
    const orbit::DayPassTable table = PassTableOf({{"10:58", "11:12", 45, 75, "S"}, {"12:40", "12:44", 30, 0, "N"}});
    orbit::ElementSet set;
    set.Name = "NOAA 19";
    set.MeanMotion = 14.1;
    // The heading, the elements, an empty line and the epoch's two lines.
    const int elementLines = 5 + static_cast<int>(listings::KeplerElements(set).size()) + 3;
    // Block sizes: the pass list has its eight heading lines, one line for each of the two passes,
    // and the rule, 11 in all. The all-satellites block has its name-and-times, duration,
    // longitude and elevation lines plus an empty line, 5 in all.
    const struct {
        const char* name;
        int lines;   // the block's lines
        std::function<void(RecordingPrintSink&)> print;
    } cases[] = {
        {"pass list", 8 + 2 + 1,
         [&](RecordingPrintSink& sink) {
             listings::PrintPassList(sink, "NOAA 19", {"Sunday, December 28, 2025", " today ", "   (UT) "}, table);
         }},
        {"elements", elementLines, [&](RecordingPrintSink& sink) { listings::PrintElements(sink, set, 0.0); }},
        {"all satellites", 5,
         [&](RecordingPrintSink& sink) { listings::PrintAllSatellitesBlock(sink, "NOAA 19", "   (UT) ", table, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each block is tried twice: once starting with exactly its own lines left on the page,
        // and once with one line fewer.
        for (const bool room : {false, true}) {
            RecordingPrintSink sink;
            sink.pageLines = 40;
            sink.lineOnPage = 40 - c.lines + (room ? 0 : 1);
            c.print(sink);
            EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "new page"), room ? 0 : 1);
            // Ending at the block's own length shows that lineOnPage restarts from 0 after a page
            // break.
            EXPECT_EQ(sink.lineOnPage, room ? 40 : c.lines) << "the block's lines";
        }
    }
}

TEST(PrintViews, ElementsWithLabelsAtTwentyAndValuesAtForty)
{
    orbit::ElementSet set;
    set.Name = "NOAA 17";
    set.CatalogNumber = "27453";
    // The epoch text's leading 3 goes with EpochYear 2003 and EpochDay 156.41801487 set below. Day
    // 156 of 2003 is 5 June.
    set.Epoch = 3156.41801487;
    set.Decay = 0.00000252f;
    set.EpochRevolution = 4916;
    set.Inclination = 98.7412f;
    set.RightAscension = 226.9776f;
    set.Eccentricity = 0.0012616f;
    set.ArgumentOfPerigee = 51.8552f;
    set.MeanAnomaly = 308.3759f;
    set.MeanMotion = 14.2;   // an axis of 7203 km
    set.EpochDay = 156.41801487;
    set.EpochYear = 2003;
    RecordingPrintSink sink;
    // The reference instant is half a day past the day number of 15 June 2003. That is about 10.08
    // days after the epoch, which prints as 10.1 days.
    listings::PrintElements(sink, set, orbit::DayNumber(2003, 6, 15) + 0.5);
    // The bracketed name and the title "Keplerian elements at June 5" open the list, followed by
    // an empty line.
    Calls expected = {"end line", "A on", "B on", "tab 20", "text NOAA 17", "end line", "B off", "A off", "end line",
                      "tab 20", "text Keplerian elements at June 5", "end line", "end line"};
    const std::pair<const char*, std::string> rows[] = {
        {"Designation", "27453"},          {"Epoch", "3156.41801487"},
        {"Drag", "0.00000252"},            {"Revolutions", "4916"},
        {"Inclination", "98.7412" + kDeg}, {"R.A.A.N.", "226.9776" + kDeg},
        {"Eccentricity", "0.0012616"},     {"Arg of Perigee", "51.8552" + kDeg},
        {"Mean Anomaly", "308.3759" + kDeg}, {"Mean Motion", "14.2"},
        {"Semi major axis", "7203 km"}};
    // Each element row puts its label at tab 20 and its value at tab 40. The angles carry kDeg;
    // the designation, drag, eccentricity, revolutions and mean motion do not.
    for (const auto& [label, value] : rows)
        expected.insert(expected.end(), {"tab 20", std::string("text ") + label, "tab 40", "text " + value, "end line"});
    // The epoch's fraction 0.41801487 of a day is about 36116 seconds, so it prints as 10:01:56 on
    // 2003-06-05.
    expected.insert(expected.end(), {"end line", "tab 20", "text Epoch (UT)", "tab 40", "text 2003-06-05 10:01:56",
                                     "end line", "tab 20", "text Age", "tab 40", "text 10.1 days", "end line"});
    EXPECT_EQ(sink.calls, expected);
}

TEST(PrintViews, TheEccentricityHasTheDigitsOfTheElementSet)
{
    // Each case keeps exactly the digits it was given. There are no trailing zeros on 0.0001 or
    // 0.7 and no exponent form for 0.0000001, although the float holds none of these values
    // exactly.
    const std::pair<float, const char*> cases[] = {
        {0.6901234f, "0.6901234"}, {0.0012616f, "0.0012616"}, {0.0001f, "0.0001"}, {0.7f, "0.7"}, {0.0000001f, "0.0000001"}};
    for (const auto& [eccentricity, text] : cases) {
        orbit::ElementSet set;
        set.Eccentricity = eccentricity;
        // The element list and the window's lines are both checked, so both print the same digits.
        const std::vector<listings::KeplerElement> elements = listings::KeplerElements(set);
        const auto row = std::find_if(elements.begin(), elements.end(),
                                      [](const listings::KeplerElement& e) { return e.Label == "Eccentricity"; });
        ASSERT_NE(row, elements.end());
        EXPECT_EQ(row->Value, text) << text;
        const std::vector<std::string> window = listings::BuildKeplerLines(set, 0.0);
        // In the window's line, the label is written with one leading space and padded with six
        // spaces before the value.
        EXPECT_NE(std::find(window.begin(), window.end(), " Eccentricity      " + std::string(text)), window.end()) << text;
    }
}

TEST(PrintViews, AllSatellitesLeaveTheColumnOfASkippedPassEmpty)
{
    // Pass 3 is under the minimum elevation of 5: column 46 stays empty between passes 2 and 4.
    const orbit::DayPassTable table = PassTableOf({{"01:02", "01:15", 30, 100, "N"},
                                               {"02:44", "02:52", 5, 75, "N"},
                                               {"04:20", "04:24", 4, 50, "N"},
                                               {"12:00", "12:13", 61, 0, "S"}});
    // The heading and the block go to one sink, so the expected calls cover a view's date heading
    // followed by one satellite's block.
    RecordingPrintSink sink;
    listings::PrintAllSatellitesHeading(sink, {"Sunday, December 28, 2025", " today ", "   (UT) "});
    listings::PrintAllSatellitesBlock(sink, "METEOR-M2 3", "   (UT) ", table, 5);
    // Each pass takes a seven-column slot from tab 32, with its duration three columns in and its
    // elevation two in. Pass 4 therefore starts at 53, and skipped pass 3 would have taken 46.
    // Pass 2, at exactly the minimum of 5, is kept. Deg.W shows 360 minus the row's fourth value,
    // so 100 gives 260.
    const Calls expected = {
        "size 9", "end line", "A on", "B on", "tab 20", "text Sunday, December 28, 2025  [ today ]", "end line",
        "B off", "A off", "end line",
        "tab 2", "text METEOR-M2 3   (UT)          ", "tab 32", "text 01:02", "tab 39", "text 02:44", "tab 53",
        "text 12:00", "end line",
        "tab 15", "text Duration (min)", "tab 35", "text 13", "tab 42", "text  8", "tab 56", "text 13", "end line",
        "tab 15", "text Deg.W          ", "tab 32", "text    260" + kDeg, "tab 39", "text    285" + kDeg, "tab 53",
        "text    360" + kDeg, "end line",
        "tab 15", "text Elevation      ", "tab 34", "text  30" + kDeg, "tab 41", "text   5" + kDeg, "tab 55",
        "text  61" + kDeg, "end line", "end line"};
    EXPECT_EQ(sink.calls, expected);
}

// Print lines as the day's sorted list holds them.
// Passes of satellites named longer than their lines hold them.
std::vector<listings::PrintedPass> Lines(int n)
{
    std::vector<listings::PrintedPass> lines;
    for (int i = 1; i <= n; ++i) {
        // t runs 11:00, 12:00 and on. It serves as the leading time, the AOS and the LOS of the
        // line.
        const std::string t = "1" + std::to_string(i) + ":00";
        // Character 5 holds the direction letter, 8 to 19 the name cut to "SAT i (LONG", 22 the
        // AOS, 29 the LOS, 37 the duration and 43 the elevation "2i", which is 21 for the first
        // line. Name keeps the whole "SAT i (LONG NAME)".
        lines.push_back({t + "N  SAT " + std::to_string(i) + " (LONG   " + t + "  " + t + "   10    2" + std::to_string(i) + kDeg,
                         "SAT " + std::to_string(i) + " (LONG NAME)"});
    }
    return lines;
}

TEST(DayPage, RowsAreHalfTheLinesRoundedToEven)
{
    // One line takes 1 row, two to four lines take 2, five take 3 and six to eight take 4. Two
    // lines therefore stay in one column of two rows.
    const int rows[] = {0, 1, 2, 2, 2, 3, 4, 4, 4};
    for (int n = 0; n <= 8; ++n) EXPECT_EQ(listings::DayPageRows(n), rows[n]) << n;
}

// The calls of one half of a day page's row: each field of a print line at its column from
// the half's first column (2 on the left, 53 on the right).
// A half's calls for a pass: its name whole within 15 columns, the other fields from its line.
Calls HalfRow(int half, const listings::PrintedPass& pass)
{
    const std::string& line = pass.Line;
    // An empty line stands for a half without a pass and yields no calls, as on the right of the
    // last two rows when there are six lines.
    if (line.empty()) return {};
    // These are text offsets in the line: 5 for the letter, 22 for the AOS, 29 for the LOS, 37 for
    // the duration and 43 onward for the elevation. On paper the LOS, duration and elevation stand
    // one column further right (30, 38, 44).
    const std::vector<std::pair<int, std::string>> fields = {
        {0, line.substr(5, 1)}, {22, line.substr(22, 5)}, {30, line.substr(29, 5)}, {38, line.substr(37, 2)}, {44, line.substr(43)}};
    Calls calls;
    for (const auto& [offset, text] : fields) {
        calls.insert(calls.end(), {"tab " + std::to_string(half + offset), "text " + text});
        // Right after the direction letter, the whole Name goes at five columns in, recorded as
        // kept within 15 columns, instead of the line's twelve-character cut.
        if (offset == 0) calls.insert(calls.end(), {"tab " + std::to_string(half + 5), "within 15 " + pass.Name});
    }
    return calls;
}

TEST(DayPage, TwoColumnsPerDay)
{
    const listings::StationTexts station{"Birmingham", "52.4", "-2."};
    // The heading opens with size 10. The date goes at tab 2, the location at 32 and the latitude
    // and longitude at 60, then an empty line, then the six column titles for each half.
    Calls heading = {
        "size 10", "end line", "A on", "B on", "tab 2", "text Sunday, December 28, 2025", "B off", "tab 32",
        "text Location : Birmingham", "tab 60", "text lat : 52.4   lon : -2.", "end line", "end line", "B on"};
    for (const int half : {2, 53}) {
        for (const auto& [offset, text] : {std::pair{0, "N/S"}, {5, "Satellite"}, {22, "A.O.S."}, {30, "L.O.S."}, {38, "Dur."}, {44, "Elev"}})
            heading.insert(heading.end(), {"tab " + std::to_string(half + offset), std::string("text ") + text});
    }
    heading.insert(heading.end(), {"end line", "B off", "A off", "end line"});
    // A row is the left half's calls from column 2, then the right half's from column 53, then one
    // end line.
    const auto row = [](const listings::PrintedPass& left, const listings::PrintedPass& right) {
        Calls calls = HalfRow(2, left);
        const Calls second = HalfRow(53, right);
        calls.insert(calls.end(), second.begin(), second.end());
        calls.push_back("end line");
        return calls;
    };
    {
        SCOPED_TRACE("n = 4: two rows");
        const std::vector<listings::PrintedPass> lines = Lines(4);
        RecordingPrintSink sink;
        listings::PrintDayPage(sink, "Sunday, December 28, 2025", station, lines);
        Calls expected = heading;
        // Four lines give two rows. The left column holds the first two lines and the right the
        // last two, so each row pairs line i with line i + 2.
        for (const Calls& r : {row(lines[0], lines[2]), row(lines[1], lines[3])}) expected.insert(expected.end(), r.begin(), r.end());
        // Two end lines close the day's list.
        expected.insert(expected.end(), {"end line", "end line"});
        EXPECT_EQ(sink.calls, expected);
        // A row's fourth call is its left name and its twelfth is its left elevation. The letter
        // and the name take two tab-and-text pairs, and the AOS, LOS and duration take three more.
        EXPECT_EQ(row(lines[0], lines[2])[3], "within 15 SAT 1 (LONG NAME)");
        EXPECT_EQ(row(lines[0], lines[2])[11], "text 21" + kDeg);
    }
    {
        SCOPED_TRACE("n = 6: four rows, lines 5 and 6 on the right of the first two");
        const std::vector<listings::PrintedPass> lines = Lines(6);
        RecordingPrintSink sink;
        listings::PrintDayPage(sink, "Sunday, December 28, 2025", station, lines);
        Calls expected = heading;
        // Six lines take four rows. The left column holds the first four and the right only two,
        // so rows three and four have no right half.
        for (const Calls& r : {row(lines[0], lines[4]), row(lines[1], lines[5]), row(lines[2], {}), row(lines[3], {})})
            expected.insert(expected.end(), r.begin(), r.end());
        expected.insert(expected.end(), {"end line", "end line"});
        EXPECT_EQ(sink.calls, expected);
    }
}

TEST(DayPage, ADayPastThePageEndGoesOnBalancedUnderItsContinuedTitle)
{
    const listings::StationTexts station{"Birmingham", "52.4", "-2."};
    std::vector<listings::PrintedPass> lines;
    for (int i = 0; i < 20; ++i) {
        // Zero-padded hours give every line the same layout, and one- and two-digit names are
        // padded to the same twelve characters.
        const std::string t = (i < 10 ? "0" : "") + std::to_string(i) + ":00";
        lines.push_back({t + "N  SAT " + std::to_string(i) + std::string(i < 10 ? 9 : 8, ' ') + t + "  " + t + "   10    20" + kDeg,
                         "SAT " + std::to_string(i)});
    }
    RecordingPrintSink sink;
    sink.pageLines = 12;   // room for the heading and 7 rows
    listings::PrintDayPage(sink, "Sunday, December 28, 2025", station, lines);
    const Calls& c = sink.calls;
    // at returns the index of the first call equal to the text from a start index, or the call
    // count when there is none.
    const auto at = [&](const std::string& call, std::size_t from = 0) {
        return static_cast<std::size_t>(std::find(c.begin() + static_cast<long>(from), c.end(), call) - c.begin());
    };
    const std::size_t page = at("new page");
    ASSERT_LT(page, c.size());
    EXPECT_EQ(at("new page", page + 1), c.size()) << "one page break";
    // Calls are matched whole, so the name of SAT 1 never matches SAT 12.
    const auto name = [&](std::size_t i) { return "within 15 SAT " + std::to_string(i); };
    // Page 1: 13 lines in 7 rows, so its right column starts with line 8, not with a line of the
    // next page.
    EXPECT_LT(at(name(6)), page);
    EXPECT_LT(at(name(7)), page);
    EXPECT_EQ(c[at(name(0)) + 12], name(7));
    EXPECT_LT(at(name(12)), page);
    // Page 2: the title and " (continued)", the headings, then the other 7 lines in 4 rows.
    EXPECT_LT(at("text Sunday, December 28, 2025"), page);
    const std::size_t continued = at("text Sunday, December 28, 2025 (continued)");
    EXPECT_GT(continued, page);
    EXPECT_LT(continued, c.size());
    // The column titles are printed again after the break, before the first line of page 2.
    EXPECT_LT(at("text Satellite", page), at(name(13)));
    // The seven lines of page 2 take four rows: 13 to 16 on the left and 17 to 19 on the right.
    EXPECT_EQ(c[at(name(13)) + 12], name(17));
}

// With the pass details the list by time's print lines end with the AOS and LOS azimuths and the
// time of the highest elevation, and the page holds them in one column: a page takes as many
// lines as it has rows, not twice as many.
TEST(DayPage, WithDetailsOneColumnOfTheWiderLines)
{
    orbit::DayPassTable table =
        PassTableOf({{"10:05", "10:19", 42, 75, "S"}, {"11:40", "11:52", 7, 100, "N"}, {"13:20", "13:33", 25, 60, "S"}});
    // For each pass: the AOS azimuth, the LOS azimuth and the minute of the day of the highest
    // elevation. 612 is 10:12, 706 is 11:46 and 806 is 13:26.
    const std::array<std::array<int, 3>, 3> details = {{{5, 183, 612}, {350, 21, 706}, {172, 9, 806}}};
    for (std::size_t i = 0; i < details.size(); ++i) {
        // The pass tables are indexed from 1, hence i + 1.
        table.AosAzimuth[i + 1] = static_cast<std::int16_t>(details[i][0]);
        table.LosAzimuth[i + 1] = static_cast<std::int16_t>(details[i][1]);
        table.MaxElevationMinute[i + 1] = static_cast<std::int16_t>(details[i][2]);
    }
    listings::ListContext context;
    // With PassDetails, the print line gains the AOS and LOS azimuths in three digits with kDeg,
    // and the time of the highest elevation.
    context.PassDetails = true;
    const std::vector<listings::PrintedPass> lines = listings::BuildTimeLines(table, "NOAA 19", context).PrintForm;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Line, "10:05S  NOAA 19       10:05  10:19   14    42" + kDeg + "    005" + kDeg + "    183" + kDeg + "   10:12");

    const listings::StationTexts station{"Birmingham", "52.4", "-2."};
    // The one-column heading puts nine titles at fixed tabs from 2 to 82 and repeats the station
    // line under each title it is given.
    const auto heading = [](const std::string& title) {
        Calls calls = {"end line", "A on", "B on", "tab 2", "text " + title, "B off", "tab 32", "text Location : Birmingham",
                       "tab 60", "text lat : 52.4   lon : -2.", "end line", "end line", "B on"};
        for (const auto& [column, text] : {std::pair{2, "N/S"}, {7, "Satellite"}, {33, "A.O.S."}, {42, "L.O.S."}, {51, "Dur."},
                                           {57, "Elev"}, {64, "AOS Az"}, {73, "LOS Az"}, {82, "Max at"}})
            calls.insert(calls.end(), {"tab " + std::to_string(column), std::string("text ") + text});
        calls.insert(calls.end(), {"end line", "B off", "A off", "end line"});
        return calls;
    };
    const auto row = [](const std::vector<std::string>& fields) {
        Calls calls;
        // Each field goes to its fixed column, and the second field, the name, is kept within 24
        // columns.
        const int columns[] = {2, 7, 33, 42, 51, 57, 64, 73, 82};
        for (std::size_t f = 0; f < fields.size(); ++f)
            calls.insert(calls.end(), {"tab " + std::to_string(columns[f]), (f == 1 ? "within 24 " : "text ") + fields[f]});
        calls.push_back("end line");
        return calls;
    };
    RecordingPrintSink sink;
    sink.pageLines = 7;   // room for the heading and 2 rows
    listings::PrintDayPage(sink, "Sunday, December 28, 2025", station, lines, true);
    // The size call comes only once at the start. The heading after the page break starts straight
    // with its end line and a continued title.
    Calls expected = {"size 10"};
    // Values below 10 or 100 are zero-padded: elevation 07, azimuths 005, 021 and 009. The 11:40
    // to 11:52 pass lasts 12 minutes.
    for (const Calls& part :
         {heading("Sunday, December 28, 2025"),
          row({"S", "NOAA 19", "10:05", "10:19", "14", "42" + kDeg, "005" + kDeg, "183" + kDeg, "10:12"}),
          row({"N", "NOAA 19", "11:40", "11:52", "12", "07" + kDeg, "350" + kDeg, "021" + kDeg, "11:46"}), Calls{"new page"},
          heading("Sunday, December 28, 2025 (continued)"),
          row({"S", "NOAA 19", "13:20", "13:33", "13", "25" + kDeg, "172" + kDeg, "009" + kDeg, "13:26"}),
          Calls{"end line", "end line"}})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(sink.calls, expected);
}

TEST(DayListing, APassOfThreeDigitMinutesKeepsTheElevationColumn)
{
    // A pass of 105 minutes, from 10:00 to 11:45.
    const orbit::DayPassTable table = PassTableOf({{"10:00", "11:45", 30, 75, "S"}});
    const listings::ListContext context;
    const std::vector<listings::PrintedPass> listing = listings::BuildPrintLines(table, "MOLNIYA 1-93", context);
    const std::vector<listings::PrintedPass> byTime = listings::BuildTimeLines(table, "MOLNIYA 1-93", context).PrintForm;
    ASSERT_EQ(listing.size(), 1u);
    // The duration is right-aligned in three characters. 105 fills the space that precedes 14 in
    // other lines, so the elevation stays at character 43.
    EXPECT_EQ(listing[0].Line, "10:00S  MOLNIYA 1-93  10:00  11:45  105    30" + kDeg);
    // Without pass details, the list by time prints the same lines as the plain list.
    EXPECT_EQ(byTime, listing);
}

TEST(DayListing, PrintLinesSortByAosThenDirectionAndName)
{
    const orbit::DayPassTable south = PassTableOf({{"10:05", "10:19", 42, 75, "S"}});
    const orbit::DayPassTable north = PassTableOf({{"10:05", "10:12", 7, 100, "N"}});
    const listings::ListContext context;
    std::vector<std::string> lines;
    // The southbound table serves two names and the northbound table two, so all four lines start
    // at 10:05.
    for (const auto& [table, name] : {std::pair{&south, "NOAA 19"}, std::pair{&south, "METOP-B"},
                                      std::pair{&north, "NOAA 15"}, std::pair{&north, "A VERY LONG SATELLITE NAME"}}) {
        const std::vector<listings::PrintedPass> one = listings::BuildPrintLines(*table, name, context);
        ASSERT_EQ(one.size(), 1u) << name;
        lines.push_back(one[0].Line);
    }
    // The two-digit duration 14 takes the three-character field with a leading space.
    EXPECT_EQ(lines[0], "10:05S  NOAA 19       10:05  10:19   14    42" + kDeg);
    // 46 characters, though the line has 47 bytes: kDeg's two bytes count as one character.
    EXPECT_EQ(listings::CharacterCount(lines[0]), 46);
    // The name is cut to twelve characters, and the 7-minute duration and the elevation 7 are both
    // zero-padded to 07.
    EXPECT_EQ(lines[3], "10:05N  A VERY LONG   10:05  10:12   07    07" + kDeg);
    // BuildTimeLines gives the same line and keeps the full name beside it.
    EXPECT_EQ(listings::BuildTimeLines(south, "NOAA 19", context).PrintForm,
              (std::vector<listings::PrintedPass>{{"10:05S  NOAA 19       10:05  10:19   14    42" + kDeg, "NOAA 19"}}));
    // All four share the AOS, so the order comes from the direction, N before S, and then from the
    // name. The long name comes before NOAA 15, and METOP-B before NOAA 19.
    listings::SortListLines(lines);
    const std::vector<std::string> names = {"A VERY LONG ", "NOAA 15     ", "METOP-B     ", "NOAA 19     "};
    // Characters 8 to 19 hold the twelve-character name field.
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(lines[i].substr(8, 12), names[i]) << i;
}

TEST(DayListing, FileSectionAlignsBodyUnderHeadings)
{
    const std::vector<std::string> lines = {"06:12N  NOAA 15       06:12  06:25   13    34" + kDeg};
    // " Location : " and the name take twelve characters plus the name's length. When that fits in
    // 29, spaces pad it so that lat starts at column 30. Sutton Coldfield1 fills exactly 29 and
    // needs no padding.
    const struct {
        const char* name;
        const char* station;
        std::string locationLines;
    } cases[] = {
        {"a name ending before column 30", "Birmingham",
         " Location : Birmingham       lat : 52.4   lon : -2.\r\n"},
        {"a name ending in column 29", "Sutton Coldfield1",
         " Location : Sutton Coldfield1lat : 52.4   lon : -2.\r\n"},
        {"a name reaching column 30", "Sutton Coldfield12",
         " Location : Sutton Coldfield12\r\n                             lat : 52.4   lon : -2.\r\n"},
    };
    // Eighteen characters of name reach column 30, so the latitude and longitude move to a line of
    // their own, indented 29 spaces to the same column.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listings::TextPrintSink file;
        listings::WriteDaySection(file, "Sunday, December 28, 2025", {c.station, "52.4", "-2."}, lines);
        const std::string separator(47, '=');
        // Each body line drops its leading five-character time and is indented two spaces, so the
        // letter falls under N/S. Rules of 47 '=' frame the body, two empty lines end the section,
        // and every line ends with CR LF.
        EXPECT_EQ(file.text(), "\r\n Sunday, December 28, 2025\r\n" + c.locationLines +
                                   "\r\n N/S Satellite     A.O.S. L.O.S.  Dur.  Elevation\r\n " + separator +
                                   "\r\n  N  NOAA 15       06:12  06:25   13    34" + kDeg + "\r\n " + separator +
                                   "\r\n\r\n\r\n");
    }
}

}  // namespace
