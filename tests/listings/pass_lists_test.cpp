// The lines of the day pass lists, the elements window and the ephemeris pages, built from
// pass tables and element sets made for each case.
#include <gtest/gtest.h>

#include <initializer_list>
#include <cmath>
#include <string>
#include <vector>

#include "elements/element_file.h"
#include "listings/ephemeris_pages.h"
#include "listings/keplers.h"
#include "listings/list_text.h"
#include "listings/pass_lists.h"
#include "listings/pass_texts.h"
#include "orbit/element_set.h"
#include "orbit/orbital_model.h"
#include "support/pass_tables.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace listings {
namespace {

const std::string kNbsp2 = "\u00A0\u00A0";

using test_support::PassTableOf;

ListContext Context(int minimumElevation = 10)
{
    ListContext c;
    c.ListDate = {2025, 12, 28, 12, 0, 0};   // a Sunday
    c.MinimumElevation = minimumElevation;
    return c;
}

TEST(PassBlock, LinesOfOneSatellite)
{
    // Crossings at 0 and 75 degrees east; one pass exactly at the minimum elevation and one a
    // degree below it.
    const orbit::DayPassTable t = PassTableOf({
        {"09:41", "09:53", 45, 75, "S"},
        {"11:20", "11:31", 10, 0, "S"},
        {"13:02", "13:08", 9, 330, "N"},
    });
    const PassBlock block = BuildPassBlock(t, "NOAA 19", Context());
    const std::vector<std::string> expected = {
        "      NOAA 19  ( Sun, December 28, 2025 )",
        "    AOS      LOS      Eqx    Maximum  Duration",
        "     (UT)     (UT)   (deg.W) Elevation   (min)",
        "",
        "   09:41    09:53      285\u00B0" + kNbsp2 + "     45\u00B0        12",
        "   11:20    11:31      360\u00B0" + kNbsp2 + "     10\u00B0        11",
    };
    EXPECT_EQ(block.Lines, expected);
    EXPECT_EQ(block.Listed, 2);

    // The columns the headings promise, counted in characters from 0.
    std::string line;
    for (const char c : block.Lines[4])
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) line += (static_cast<unsigned char>(c) < 0x80 ? c : '*');
    EXPECT_EQ(line.substr(3, 5), "09:41");
    EXPECT_EQ(line.substr(12, 5), "09:53");
    EXPECT_EQ(line.substr(23, 3), "285");
    EXPECT_EQ(line.substr(34, 2), "45");
    EXPECT_EQ(line.size(), 47u);   // the duration ends in column 46

    // A day without passes gives no line at all.
    EXPECT_TRUE(BuildPassBlock(PassTableOf({}), "NOAA 19", Context()).Lines.empty());
    // Passes all below the minimum keep the headings.
    const PassBlock low = BuildPassBlock(t, "NOAA 19", Context(46));
    EXPECT_EQ(low.Lines.size(), 4u);
    EXPECT_EQ(low.Listed, 0);
}

TEST(PassBlock, TitleIsCentredOnColumn24)
{
    struct Case {
        const char* name;
        const char* satellite;
        orbit::LocalDateTime date;
        std::size_t blanks;
    };
    const Case cases[] = {
        // 35 characters: 24 - 17.5 = 6.5 goes to the even 6.
        {"odd length rounds down to even", "NOAA 19", {2025, 12, 28}, 6},
        // 37 characters: 24 - 18.5 = 5.5 goes to the even 6.
        {"odd length rounds up to even", "NOAA 19AB", {2025, 12, 28}, 6},
        {"even length", "NOAA 119", {2025, 12, 28}, 6},
        // 47 characters: 24 - 23.5 = 0.5 goes to the even 0.
        {"title of 47 characters", "NOAA 19 WITH A NAME", {2003, 12, 12}, 0},
        {"title of 48 characters", "NOAA 19 WITH A NAME.", {2003, 12, 12}, 0},
        {"title of 46 characters", "NOAA 19 WITH A NAM", {2003, 12, 12}, 1},
        {"title over 48 characters", "A SATELLITE NAME OF THIRTY CHARS", {2003, 12, 12}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string title = PassBlockTitle(c.satellite, c.date);
        const std::string text = std::string(c.satellite) + "  ( " + ListDateText(c.date) + " )";
        EXPECT_EQ(title, std::string(c.blanks, ' ') + text);
    }
    EXPECT_EQ(ListDateText({2003, 12, 12}), "Fri, December 12, 2003");
    EXPECT_EQ(LongDateText({2024, 2, 29}), "Thursday, February 29, 2024");
}

TEST(TimeLines, ShownAndPrintFormsSortByAos)
{
    const orbit::DayPassTable a = PassTableOf({{"10:05", "10:17", 30, 10, "N"}, {"08:00", "08:04", 5, 20, "S"}});
    const orbit::DayPassTable b = PassTableOf({{"10:05", "10:14", 60, 30, "S"}});
    TimeLines all = BuildTimeLines(a, "METOP-B", Context());
    const TimeLines other = BuildTimeLines(b, "NOAA 20 (JPSS-1)", Context());
    // The pass below the minimum elevation is in neither form.
    ASSERT_EQ(all.Shown.size(), 1u);
    all.Shown.insert(all.Shown.end(), other.Shown.begin(), other.Shown.end());
    all.PrintForm.insert(all.PrintForm.end(), other.PrintForm.begin(), other.PrintForm.end());
    SortListLines(all.Shown);
    SortListLines(all.PrintForm);

    // Same AOS minute: the screen list goes on by duration, the print form by direction.
    EXPECT_EQ(all.Shown, (std::vector<std::string>{
                             "  A.O.S. = 10:05   09 min    elev = 60\u00B0   S   NOAA 20 (JPSS-1)",
                             "  A.O.S. = 10:05   12 min    elev = 30\u00B0   N   METOP-B",
                         }));
    // The lines hold the name in 12 characters; the whole name goes beside them, made plain.
    const std::vector<PrintedPass> sorted = {
        {"10:05N  METOP-B       10:05  10:17   12    30\u00B0", "METOP-B"},
        {"10:05S  NOAA 20 (JPS  10:05  10:14   09    60\u00B0", "NOAA 20 (JPSS-1)"},
    };
    EXPECT_EQ(all.PrintForm, sorted);
    EXPECT_EQ(BuildPrintLines(b, "NOAA 20 (JPSS-1)", Context()), std::vector<PrintedPass>{sorted[1]});
    EXPECT_EQ(BuildPrintLines(b, "NOAA\x1B 20", Context())[0].Name, "NOAA? 20");
}

TEST(ListText, DurationsAndRefusal)
{
    const orbit::DayPassTable t = PassTableOf({{"09:41", "09:53", 0, 0, "N"}, {"09:55", "10:07", 0, 0, "N"},
                                         {"23:58", "00:03", 0, 0, "N"}, {"", "", 0, 0, ""}});
    EXPECT_EQ(PassDurationMinutes(t, 1), 12);
    EXPECT_EQ(PassDurationMinutes(t, 2), 12);
    EXPECT_EQ(PassDurationMinutes(t, 3), -1435);   // no correction across midnight
    EXPECT_EQ(PassDurationMinutes(t, 4), 0);

    EXPECT_FALSE(ListRefused(30.0));
    EXPECT_TRUE(ListRefused(29.9f));
    EXPECT_EQ(RefusalText(), "This is not a Polar Orbiting satellite\r\n\r\nA.O.S. predictions cannot be made.");
    EXPECT_EQ(RefusalTitleSelected(), "Can't Do !  -  Orbital Inclination < 30\u00B0");
}

// ---- Show Keplers ----

TEST(FormatNumber, Patterns)
{
    struct Case {
        const char* name;
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"whole number keeps the point", 98.0, "####.####", "98."},
        {"below one starts with the point", 0.5, "####.####", ".5"},
        {"zero without places is empty", 0.0, "######", ""},
        {"required digit before the point", 0.0, "0.########", "0."},
        {"rounded to the places", 12.34565, "##.####", "12.3457"},
        {"rounding carries into the whole part", 0.999999996, "0.########", "1."},
        {"negative", -1.25, "###.####", "-1.25"},
        {"more digits than places", 123456.0, "##", "123456"},
        {"text after the places is copied", 7192.0, "##### km", "7192 km"},
        {"epoch with eight places", 3156.41801487, "####.########", "3156.41801487"},
        {"whole number without a point", 4916.0, "######", "4916"},
        {"mean motion", 14.23358604, "##.########", "14.23358604"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.name;
    // Single-precision fields show the digits of their file.
    EXPECT_EQ(FormatNumber(0.0012616f, "0.#########"), "0.0012616");
    EXPECT_EQ(FormatNumber(0.1234567f, "0.#########"), "0.1234567");
    EXPECT_EQ(FormatNumber(0.00000252f, "0.########"), "0.00000252");
    EXPECT_EQ(FormatNumber(98.7412f, "####.####"), "98.7412");
    // A single-precision value widened to double still shows the digits of its file.
    EXPECT_EQ(FormatNumber(static_cast<double>(0.0012616f), "0.#########"), "0.0012616");
}

TEST(EpochMonthDay, DayOfYearCountedIn1900)
{
    const struct {
        double epochDay;
        const char* text;
    } cases[] = {{1.5, "January 1"}, {32.0, "February 1"},    {60.3, "March 1"},
                 {156.4, "June 5"},  {365.9, "December 31"}, {366.2, "January 1"}};
    for (const auto& c : cases) EXPECT_EQ(EpochMonthDay(c.epochDay), c.text) << c.epochDay;
}

orbit::ElementSet Decode(const elements::SetLines& set)
{
    return orbit::DecodeElementSet(set.Name, set.Line1, set.Line2, 20, 25);
}

TEST(KeplerLines, BuiltInSet)
{
    const std::vector<std::string> expected = {
        "",
        "",
        " Designation       27453",
        " Epoch             3156.41801487",
        " Drag              0.00000252",
        " Revolutions       4916",
        " Inclination       98.7412\u00B0",
        " R.A.A.N.          226.9776\u00B0",
        " Eccentricity      0.0012616",
        " Arg of Perigee    51.8552\u00B0",
        " Mean Anomaly      308.3759\u00B0",
        " Mean Motion       14.23358604",
        " Semi major axis   7192 km",
        "",
        " Element set dated June 5",
        " Epoch (UT)        2003-06-05 10:01:56",
        " Age               10.1 days",
    };
    EXPECT_EQ(BuildKeplerLines(Decode(elements::kBuiltInSet), orbit::DayNumber(2003, 6, 15) + 0.5), expected);
    EXPECT_EQ(SemiMajorAxisKm(14.2), 7203);
    // A mean motion that gives no orbit shows no number (never "inf" or "nan").
    for (const double meanMotion : {0.0, -1.0, std::nan("")}) EXPECT_EQ(SemiMajorAxisText(meanMotion), " km") << meanMotion;
    EXPECT_EQ(SemiMajorAxisText(14.2), "7203 km");
}

// The epoch in full with its year, and the set's age at an instant: seconds that round up into
// the next day carry into it, an epoch after the instant has a negative age, and an epoch
// outside the calendar is unknown.
TEST(KeplerLines, EpochInFullAndAge)
{
    const struct {
        const char* Name;
        int EpochYear;
        double EpochDay;
        double At;
        const char* Epoch;
        const char* Age;
    } kCases[] = {
        {"leap day", 2024, 60.25, orbit::DayNumber(2024, 3, 1) + 0.25, "2024-02-29 06:00:00", "1.0 days"},
        {"carry into the next year", 2025, 365.9999999, orbit::DayNumber(2026, 4, 11) + 0.0, "2026-01-01 00:00:00",
         "100.0 days"},
        {"epoch after the instant", 2025, 362.5, orbit::DayNumber(2025, 12, 26) + 0.0, "2025-12-28 12:00:00",
         "-2.5 days"},
        {"a minute before the epoch", 2025, 362.5, orbit::DayNumber(2025, 12, 28) + 0.4993, "2025-12-28 12:00:00",
         "0.0 days"},
        {"no epoch year", 0, 100.0, orbit::DayNumber(2025, 12, 28) + 0.0, "unknown", "unknown"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Name);
        orbit::ElementSet set;
        set.EpochYear = static_cast<std::int16_t>(c.EpochYear);
        set.EpochDay = c.EpochDay;
        const std::vector<KeplerElement> epoch = KeplerEpochElements(set, c.At);
        ASSERT_EQ(epoch.size(), 2u);
        EXPECT_EQ(epoch[0].Label + "=" + epoch[0].Value, std::string("Epoch (UT)=") + c.Epoch);
        EXPECT_EQ(epoch[1].Label + "=" + epoch[1].Value, std::string("Age=") + c.Age);
    }
    orbit::ClockState clock;
    clock.ClockYear = 2025, clock.ClockMonth = 12, clock.ClockDay = 28, clock.ClockHour = 18, clock.ClockMinute = 0;
    EXPECT_DOUBLE_EQ(ClockDayCount(clock), orbit::DayNumber(2025, 12, 28) + 0.75);
}

TEST(KeplerLines, LeapYearEpochDay60IsMarch1)
{
    const orbit::ElementSet set = Decode({"NOAA 19", "1 33591U 09005A   24060.50000000  .00000058  00000+0  55014-4 0  9998",
                                          "2 33591  98.9749  66.8455 0014278 153.5458 206.6445 14.13439288870191"});
    ASSERT_EQ(set.EpochYear, 2024);
    EXPECT_EQ(BuildKeplerLines(set, 0.0)[14], " Element set dated March 1");
}

// Catalogue numbers above 99,999 are written as a letter and four digits; the set loads and
// shows its designation as the file has it.
TEST(KeplerLines, AlphaFiveDesignationLoadsAsStored)
{
    test_support::TempFolder folder;
    folder.Write("Default.kep", "NOAA 99\n"
                                "1 A1234U 25999A   25361.27265759  .00000181  00000+0  91586-4 0  9993\n"
                                "2 A1234  98.5211  21.4354 0011153 127.8106 232.4087 14.27076894436775\n");
    orbit::FixedClock clock({2025, 12, 28, 12, 0, 0});
    settings::SettingsFile settingsFile(folder.File("ZeniTrak.cfg"));
    orbit::OrbitalModel model(clock, settingsFile);
    model.InitModel();
    model.ResetClock();
    test_support::RecordingNotifier notifier;
    elements::ElementLibrary library(model, settingsFile, notifier, folder.path());
    library.LoadElementFile();
    ASSERT_EQ(model.setTable().Count, 1);
    EXPECT_EQ(BuildKeplerLines(model.setTable()[1], 0.0)[2], " Designation       A1234");
}

// ---- Ephemeris pages ----

orbit::DayPassTable EphemerisTable(int lines)
{
    orbit::DayPassTable t;
    for (int k = 1; k <= lines; ++k) t.EphemerisSteps[static_cast<std::size_t>(k)].Range = k;
    t.EphemerisStepCount = static_cast<std::int16_t>(lines);
    return t;
}

TEST(EphemerisPages, TwentyOneLinesAPage)
{
    struct Case {
        int lines;
        std::vector<int> pageSizes;
    };
    const Case cases[] = {{1, {1}}, {21, {21}}, {22, {21, 1}}, {43, {21, 21, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const orbit::DayPassTable t = EphemerisTable(c.lines);
        int shown = 0;
        std::vector<int> sizes;
        while (!EphemerisFinished(t, shown)) {
            const std::vector<std::string> page = NextEphemerisPage(t, shown);
            ASSERT_GE(page.size(), 5u);
            EXPECT_EQ(page[0] + page[1] + page[2] + page[3], "");
            EXPECT_EQ(page[4], EphemerisLineText(t, shown - static_cast<int>(page.size()) + 5));
            sizes.push_back(static_cast<int>(page.size()) - 4);
        }
        EXPECT_EQ(sizes, c.pageSizes);
        EXPECT_EQ(shown, c.lines);
    }
    EXPECT_EQ(EphemerisHeader("   (UT) "), "  Orbit   (UT)     MA    Range  EL  AZ    RR   ALT   Slat  Slon");
    EXPECT_EQ(NoPassesMessage("NOAA 19"), "No more NOAA 19 passes today");
}

// An empty line stands before the first line of each pass, except at the top of a page; a page
// still holds 21 stored lines.
TEST(EphemerisPages, AnEmptyLineBetweenPasses)
{
    orbit::DayPassTable t = EphemerisTable(25);
    for (const int first : {1, 10, 22}) t.EphemerisSteps[static_cast<std::size_t>(first)].StartsPass = true;
    int shown = 0;
    const std::vector<std::string> first = NextEphemerisPage(t, shown);
    EXPECT_EQ(shown, 21);
    ASSERT_EQ(first.size(), 4u + 21 + 1);
    EXPECT_EQ(first[4], EphemerisLineText(t, 1));
    EXPECT_EQ(first[12], EphemerisLineText(t, 9));
    EXPECT_EQ(first[13], "");
    EXPECT_EQ(first[14], EphemerisLineText(t, 10));
    const std::vector<std::string> second = NextEphemerisPage(t, shown);
    ASSERT_EQ(second.size(), 4u + 4);
    EXPECT_EQ(second[4], EphemerisLineText(t, 22));
}

}  // namespace
}  // namespace listings
