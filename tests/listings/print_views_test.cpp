// The printed views and the seven- and fourteen-day listings, recorded call by call, and the
// listing file's text.
#include <algorithm>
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
#include "support/recording_print_sink.h"

namespace {

using Calls = std::vector<std::string>;
using test_support::RecordingPrintSink;

const std::string kDeg = "\xC2\xB0";

struct Pass {
    const char* Aos;
    const char* Los;
    int Elevation;
    int Crossing;   // degrees east
    const char* Direction;
};

// The table minute of a time "hh:mm"; "" for a time not written.
std::int16_t MinuteOf(const std::string& text)
{
    if (text.empty()) return orbit::kNoTime;
    return static_cast<std::int16_t>(std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2)));
}

orbit::PassDirection DirectionOf(const std::string& letter)
{
    if (letter == "S") return orbit::PassDirection::Southbound;
    return letter == "N" ? orbit::PassDirection::Northbound : orbit::PassDirection::None;
}

orbit::DayPassTable TableOf(const std::vector<Pass>& passes)
{
    orbit::DayPassTable table;
    table.PassCount = static_cast<std::int16_t>(passes.size());
    for (std::size_t n = 1; n <= passes.size(); ++n) {
        const Pass& p = passes[n - 1];
        table.AosMinute[n] = MinuteOf(p.Aos);
        table.LosMinute[n] = MinuteOf(p.Los);
        table.PassMaxElevation[n] = static_cast<std::int16_t>(p.Elevation);
        table.CrossingLongitude[n] = static_cast<std::int16_t>(p.Crossing);
        table.Direction[n] = DirectionOf(p.Direction);
    }
    return table;
}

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
    const orbit::LocalDateTime now{2025, 12, 28, 12, 0, 30};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listDay);
        EXPECT_EQ(listings::printout::DayLabel(c.listDay), c.label);
        EXPECT_EQ(listings::LongDateText(orbit::AddDays(now, c.listDay - 1)), c.date);
    }
}

TEST(PrintViews, SelectedSatelliteListPrintsEveryPassWithItsHeadings)
{
    // The second pass is under any minimum elevation and printed all the same.
    const orbit::DayPassTable table = TableOf({{"10:58", "11:12", 45, 75, "S"}, {"12:40", "12:44", 0, 0, "N"}});
    RecordingPrintSink sink;
    listings::PrintPassList(sink, "NOAA 19", {"Sunday, December 28, 2025", " today ", "   (UT) "}, table);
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

TEST(PrintViews, EphemerisPrintsItsStoredLinesUnderItsDate)
{
    RecordingPrintSink sink;
    listings::PrintEphemeris(sink, "NOAA 19", "Saturday, December 27, 2025", "   (UT) ", {"line one", "line two"});
    const Calls expected = {
        "end line", "A on", "B on", "tab 10", "text NOAA 19", "end line", "A off", "end line", "tab 10",
        "text Saturday, December 27, 2025", "end line", "B off", "A on", "end line", "tab 18",
        "text  Orbit  Time      MA   Range  EL   AZ    RR   ALT  Slat  Slon", "end line", "A off", "tab 18",
        "text         (UT)              km   " + kDeg + "    " + kDeg + "          km     " + kDeg + " (deg.W)", "end line",
        "end line", "tab 18", "text line one", "end line", "tab 18", "text line two", "end line", "tab 10",
        "text " + std::string(72, '_'), "end line"};
    EXPECT_EQ(sink.calls, expected);
}

TEST(PrintViews, ElementsWithLabelsAtTwentyAndValuesAtForty)
{
    orbit::ElementSet set;
    set.Name = "NOAA 17";
    set.CatalogNumber = "27453";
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
    RecordingPrintSink sink;
    listings::PrintElements(sink, set);
    Calls expected = {"end line", "A on", "B on", "tab 20", "text NOAA 17", "end line", "B off", "A off", "end line",
                      "tab 20", "text Keplerian elements at June 5", "end line", "end line"};
    const std::pair<const char*, std::string> rows[] = {
        {"Designation", "27453"},          {"Epoch", "3156.41801487"},
        {"Drag", "0.00000252"},            {"Revolutions", "4916"},
        {"Inclination", "98.7412" + kDeg}, {"R.A.A.N.", "226.9776" + kDeg},
        {"Eccentricity", "0.0012616"},     {"Arg of Perigee", "51.8552" + kDeg},
        {"Mean Anomaly", "308.3759" + kDeg}, {"Mean Motion", "14.2"},
        {"Semi major axis", "7203 km"}};
    for (const auto& [label, value] : rows)
        expected.insert(expected.end(), {"tab 20", std::string("text ") + label, "tab 40", "text " + value, "end line"});
    EXPECT_EQ(sink.calls, expected);
}

TEST(PrintViews, TheEccentricityHasTheDigitsOfTheElementSet)
{
    const std::pair<float, const char*> cases[] = {
        {0.6901234f, "0.6901234"}, {0.0012616f, "0.0012616"}, {0.0001f, "0.0001"}, {0.7f, "0.7"}, {0.0000001f, "0.0000001"}};
    for (const auto& [eccentricity, text] : cases) {
        orbit::ElementSet set;
        set.Eccentricity = eccentricity;
        const std::vector<listings::KeplerElement> elements = listings::KeplerElements(set);
        const auto row = std::find_if(elements.begin(), elements.end(),
                                      [](const listings::KeplerElement& e) { return e.Label == "Eccentricity"; });
        ASSERT_NE(row, elements.end());
        EXPECT_EQ(row->Value, text) << text;
        const std::vector<std::string> window = listings::BuildKeplerLines(set);
        EXPECT_NE(std::find(window.begin(), window.end(), " Eccentricity      " + std::string(text)), window.end()) << text;
    }
}

TEST(PrintViews, AllSatellitesLeaveTheColumnOfASkippedPassEmpty)
{
    // Pass 3 is under the minimum elevation of 5: column 46 stays empty between passes 2 and 4.
    const orbit::DayPassTable table = TableOf({{"01:02", "01:15", 30, 100, "N"},
                                               {"02:44", "02:52", 5, 75, "N"},
                                               {"04:20", "04:24", 4, 50, "N"},
                                               {"12:00", "12:13", 61, 0, "S"}});
    RecordingPrintSink sink;
    listings::PrintAllSatellitesHeading(sink, {"Sunday, December 28, 2025", " today ", "   (UT) "});
    listings::PrintAllSatellitesBlock(sink, "METEOR-M2 3", "   (UT) ", table, 5);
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
std::vector<std::string> Lines(int n)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
        const std::string t = "1" + std::to_string(i) + ":00";
        lines.push_back(t + "N  SAT " + std::to_string(i) + "         " + t + "  " + t + "   10    2" + std::to_string(i) +
                        kDeg);
    }
    return lines;
}

TEST(DayPage, RowsAreHalfTheLinesRoundedToEven)
{
    const int rows[] = {0, 1, 2, 2, 2, 3, 4, 4, 4};
    for (int n = 0; n <= 8; ++n) EXPECT_EQ(listings::DayPageRows(n), rows[n]) << n;
}

TEST(DayPage, TwoColumnsPerDay)
{
    const listings::StationTexts station{"Birmingham", "52.4", "-2."};
    const Calls heading = {
        "size 10", "end line", "A on", "B on", "tab 2", "text Sunday, December 28, 2025", "B off", "tab 32",
        "text Location : Birmingham", "tab 60", "text lat : 52.4   lon : -2.", "end line", "end line", "B on",
        "tab 2", "text N/S Satellite", "tab 25", "text A.O.S. L.O.S.  Dur.  Elev", "tab 53", "text N/S Satellite",
        "tab 76", "text A.O.S. L.O.S.  Dur.  Elev", "end line", "B off", "A off", "end line"};
    const auto row = [](const std::string& left, const std::string& right) {
        const auto half = [](const std::string& line, bool name) {
            if (line.empty()) return std::string();
            return name ? line.substr(5, 15) : line.substr(20);
        };
        return Calls{"tab 3",  "text " + half(left, true),   "tab 23", "text " + half(left, false),
                     "tab 54", "text " + half(right, true),  "tab 74", "text " + half(right, false),
                     "end line"};
    };
    {
        SCOPED_TRACE("n = 4: two rows");
        const std::vector<std::string> lines = Lines(4);
        RecordingPrintSink sink;
        listings::PrintDayPage(sink, "Sunday, December 28, 2025", station, lines);
        Calls expected = heading;
        for (const Calls& r : {row(lines[0], lines[2]), row(lines[1], lines[3])}) expected.insert(expected.end(), r.begin(), r.end());
        expected.insert(expected.end(), {"end line", "end line"});
        EXPECT_EQ(sink.calls, expected);
        EXPECT_EQ(row(lines[0], lines[2])[1], "text N  SAT 1       ");
        EXPECT_EQ(row(lines[0], lines[2])[3], "text   11:00  11:00   10    21" + kDeg);
    }
    {
        SCOPED_TRACE("n = 6: four rows, lines 5 and 6 on the right of the first two");
        const std::vector<std::string> lines = Lines(6);
        RecordingPrintSink sink;
        listings::PrintDayPage(sink, "Sunday, December 28, 2025", station, lines);
        Calls expected = heading;
        for (const Calls& r : {row(lines[0], lines[4]), row(lines[1], lines[5]), row(lines[2], ""), row(lines[3], "")})
            expected.insert(expected.end(), r.begin(), r.end());
        expected.insert(expected.end(), {"end line", "end line"});
        EXPECT_EQ(sink.calls, expected);
    }
}

TEST(DayPage, ADayPastThePageEndGoesOnBalancedUnderItsContinuedTitle)
{
    const listings::StationTexts station{"Birmingham", "52.4", "-2."};
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i) {
        const std::string t = (i < 10 ? "0" : "") + std::to_string(i) + ":00";
        lines.push_back(t + "N  SAT " + std::to_string(i) + std::string(i < 10 ? 9 : 8, ' ') + t + "  " + t + "   10    20" + kDeg);
    }
    RecordingPrintSink sink;
    sink.pageLines = 12;   // room for the heading and 7 rows
    listings::PrintDayPage(sink, "Sunday, December 28, 2025", station, lines);
    const Calls& c = sink.calls;
    const auto at = [&](const std::string& call, std::size_t from = 0) {
        return static_cast<std::size_t>(std::find(c.begin() + static_cast<long>(from), c.end(), call) - c.begin());
    };
    const std::size_t page = at("new page");
    ASSERT_LT(page, c.size());
    EXPECT_EQ(at("new page", page + 1), c.size()) << "one page break";
    // Page 1: 13 lines in 7 rows, so its right column starts with line 8, not with a line of the
    // next page.
    EXPECT_LT(at("text " + lines[6].substr(5, 15)), page);
    EXPECT_LT(at("text " + lines[7].substr(5, 15)), page);
    EXPECT_EQ(c[at("text " + lines[0].substr(5, 15)) + 4], "text " + lines[7].substr(5, 15));
    EXPECT_LT(at("text " + lines[12].substr(5, 15)), page);
    // Page 2: the title and " (continued)", the headings, then the other 7 lines in 4 rows.
    EXPECT_LT(at("text Sunday, December 28, 2025"), page);
    const std::size_t continued = at("text Sunday, December 28, 2025 (continued)");
    EXPECT_GT(continued, page);
    EXPECT_LT(continued, c.size());
    EXPECT_LT(at("text N/S Satellite", page), at("text " + lines[13].substr(5, 15)));
    EXPECT_EQ(c[at("text " + lines[13].substr(5, 15)) + 4], "text " + lines[17].substr(5, 15));
}

TEST(DayListing, APassOfThreeDigitMinutesKeepsTheElevationColumn)
{
    const orbit::DayPassTable table = TableOf({{"10:00", "11:45", 30, 75, "S"}});
    const listings::ListContext context;
    const std::vector<std::string> listing = listings::BuildPrintLines(table, "MOLNIYA 1-93", context);
    const std::vector<std::string> byTime = listings::BuildTimeLines(table, "MOLNIYA 1-93", context).PrintForm;
    ASSERT_EQ(listing.size(), 1u);
    EXPECT_EQ(listing[0], "10:00S  MOLNIYA 1-93  10:00  11:45  105    30" + kDeg);
    EXPECT_EQ(byTime, listing);
}

TEST(DayListing, PrintLinesSortByAosThenDirectionAndName)
{
    const orbit::DayPassTable south = TableOf({{"10:05", "10:19", 42, 75, "S"}});
    const orbit::DayPassTable north = TableOf({{"10:05", "10:12", 7, 100, "N"}});
    const listings::ListContext context;
    std::vector<std::string> lines;
    for (const auto& [table, name] : {std::pair{&south, "NOAA 19"}, std::pair{&south, "METOP-B"},
                                      std::pair{&north, "NOAA 15"}, std::pair{&north, "A VERY LONG SATELLITE NAME"}}) {
        const std::vector<std::string> one = listings::BuildPrintLines(*table, name, context);
        ASSERT_EQ(one.size(), 1u) << name;
        lines.push_back(one[0]);
    }
    EXPECT_EQ(lines[0], "10:05S  NOAA 19       10:05  10:19   14    42" + kDeg);
    EXPECT_EQ(listings::CharacterCount(lines[0]), 46);
    EXPECT_EQ(lines[3], "10:05N  A VERY LONG   10:05  10:12   07    07" + kDeg);
    EXPECT_EQ(listings::BuildTimeLines(south, "NOAA 19", context).PrintForm,
              std::vector<std::string>{"10:05S  NOAA 19       10:05  10:19   14    42" + kDeg});
    listings::SortListLines(lines);
    const std::vector<std::string> names = {"A VERY LONG ", "NOAA 15     ", "METOP-B     ", "NOAA 19     "};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(lines[i].substr(8, 12), names[i]) << i;
}

TEST(DayListing, FileSectionAlignsBodyUnderHeadings)
{
    const std::vector<std::string> lines = {"06:12N  NOAA 15       06:12  06:25   13    34" + kDeg};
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listings::TextPrintSink file;
        listings::WriteDaySection(file, "Sunday, December 28, 2025", {c.station, "52.4", "-2."}, lines);
        const std::string separator(47, '=');
        EXPECT_EQ(file.text(), "\r\n Sunday, December 28, 2025\r\n" + c.locationLines +
                                   "\r\n N/S Satellite     A.O.S. L.O.S.  Dur.  Elevation\r\n " + separator +
                                   "\r\n  N  NOAA 15       06:12  06:25   13    34" + kDeg + "\r\n " + separator +
                                   "\r\n\r\n\r\n");
    }
}

}  // namespace
