// Time zones, display times, zone names and the time-bar clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "listings/clock_texts.h"
#include "listings/pass_texts.h"
#include "orbit/calendar.h"
#include "orbit/orbital_model.h"
#include "orbit/test_support.h"
#include "orbit/time_zones.h"

namespace orbit {
namespace {

using test::ModelFixture;
using test::StationInZone;

// Builds the zone settings from plain ints, narrowing each to int16, and sets GenericNames to
// true, the value FillZoneNames is shown below to leave behind.
ZoneSettings Zone(int zoneIndex, int daylightSaving, int localTimeMode)
{
    ZoneSettings zone;
    zone.ZoneIndex = static_cast<std::int16_t>(zoneIndex);
    zone.DaylightSaving = static_cast<std::int16_t>(daylightSaving);
    zone.LocalTimeMode = static_cast<std::int16_t>(localTimeMode);
    zone.GenericNames = true;
    return zone;
}

// Writes the clock fields straight into the model's state, so an hour such as 32 or -2 can be
// placed as a reset may leave it. ClockDayNumber is kept equal to DayNumber of the date. Nothing
// is redrawn: ShowClock or AdvanceClockMinute must run before the shown clock changes.
void SetClock(OrbitalModel& model, int y, int mo, int d, int h, int mi)
{
    ClockState& c = model.clockState();
    c.ClockYear = static_cast<std::int16_t>(y);
    c.ClockMonth = static_cast<std::int16_t>(mo);
    c.ClockDay = static_cast<std::int16_t>(d);
    c.ClockHour = static_cast<std::int16_t>(h);
    c.ClockMinute = static_cast<std::int16_t>(mi);
    c.ClockDayNumber = DayNumber(y, mo, d);
}

// Changes only the index, the saving flag and the local mode, and redraws nothing. GenericNames is
// left as the model has it.
void SetZone(OrbitalModel& model, int zoneIndex, int daylightSaving, int localTimeMode)
{
    ZoneSettings& z = model.zoneSettings();
    z.ZoneIndex = static_cast<std::int16_t>(zoneIndex);
    z.DaylightSaving = static_cast<std::int16_t>(daylightSaving);
    z.LocalTimeMode = static_cast<std::int16_t>(localTimeMode);
}

// Builds the five texts year, month, day, hour and minute, in the order of the shown clock's Ep
// array.
std::array<std::string, 5> Ep(const char* y, const char* mo, const char* d, const char* h, const char* mi)
{
    return {y, mo, d, h, mi};
}

// ---------------------------------------------------------------------------------------------
// Zone names and zone numbers

TEST(ZoneNamesTest, FillZoneNamesGivesTheGenericNames)
{
    ModelFixture f;
    // GenericNames is cleared first so the check below proves that FillZoneNames sets it again.
    f.Model.zoneSettings().GenericNames = false;
    f.Model.FillZoneNames();
    EXPECT_TRUE(f.Model.zoneSettings().GenericNames);
    // Entries 0 to 22 carry the offsets UT-11 to UT+11, so entry i is UT plus (i - 11): entry 5 is
    // UT-06 and entry 11 is UT+00. The last two entries are empty.
    const std::array<std::string, 25> names = listings::GenericZoneNames();
    EXPECT_EQ(names[0], " UT-11");
    EXPECT_EQ(names[1], " UT-10");
    EXPECT_EQ(names[5], " UT-06");
    EXPECT_EQ(names[10], " UT-01");
    EXPECT_EQ(names[11], " UT+00");
    EXPECT_EQ(names[12], " UT+01");
    EXPECT_EQ(names[13], " UT+02");
    EXPECT_EQ(names[22], " UT+11");
    EXPECT_EQ(names[23], "");
    EXPECT_EQ(names[24], "");
    // Every entry that is not empty is six characters long, with '-' below index 11 and '+' from
    // index 11 on, because UT+00 takes the plus sign.
    for (int i = 0; i <= 22; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(names[static_cast<std::size_t>(i)].substr(0, 4), std::string(" UT") + (i < 11 ? '-' : '+'));
        EXPECT_EQ(names[static_cast<std::size_t>(i)].size(), 6u);
    }
}

TEST(ZoneFromLongitudeTest, WholeDegreeLongitudesFallIntoFifteenDegreeZones)
{
    struct Case {
        const char* text;
        int expected;
    };
    // The change of zone comes at 7.5 degrees (7.4 gives 11, 7.6 gives 12), and -7 and 7 both stay
    // in zone 11. -179 and -165 both give 0, while 180 and -180 both give 11. Texts with a leading
    // space or a decimal point are read as well.
    const Case cases[] = {
        {"-2", 11},   {"7.4", 11},  {"7.6", 12},   {"-172", 0},   {"179", 23},  {"8", 12},
        {"-75", 6},   {"173", 23},  {"0", 11},     {"7", 11},     {"-7", 11},   {"-8", 10},
        {"22", 12},   {"23", 13},   {"-179", 0},   {"-165", 0},   {"180", 11},  {"-180", 11},
        {"-2.0", 11}, {" 8", 12},   {"151.2", 21}, {"-0.4", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZoneFromLongitude(c.text), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Display times and zone labels

TEST(TimeTextTest, ShowsTheDisplayHourWithoutBringingItIntoTheDay)
{
    struct Case {
        const char* name;
        int zoneIndex, daylightSaving, localTimeMode;
        int hour, minute;
        const char* expected;
    };
    // The hour is shifted by DisplayToUt and is never wrapped into 0..23: zone 23 with saving in
    // local mode gives 11 - 23 - 1 = -13, so UT 20:05 shows as 33:05. Negative values keep their
    // sign in the two-digit field, as in "-2" or "-5". The text is cut to 15 characters, so the
    // minute of the last case is left as "-10".
    const Case cases[] = {
        {"zone 6 local", 6, 0, 1, 5, 7, "00:07"},
        {"zone 6 local before midnight", 6, 0, 1, 3, 0, "-2:00"},
        {"UT mode in zone 6", 6, 0, 0, 5, 7, "05:07"},
        {"UT mode in zone 23 with saving", 23, 1, 0, 5, 7, "05:07"},
        {"UT mode hour 25", 11, 0, 0, 25, 10, "25:10"},
        {"UT mode hour -1", 11, 0, 0, -1, 10, "-1:10"},
        {"zone 11 saving local", 11, 1, 1, 23, 30, "24:30"},
        {"zone 23 saving local", 23, 1, 1, 20, 5, "33:05"},
        {"zone 0 local", 0, 0, 1, 2, 59, "-9:59"},
        {"zone 0 local far back", 0, 0, 1, 0, 0, "-11:00"},
        {"zone 12 local", 12, 0, 1, 9, 0, "10:00"},
        {"three-digit hour", 11, 0, 0, 123, 5, "123:05"},
        {"negative minute", 11, 0, 0, 7, -5, "07:-5"},
        {"cut to 15 characters", 11, 0, 0, -1000000000, -1000000000, "-1000000000:-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZoneSettings zone = Zone(c.zoneIndex, c.daylightSaving, c.localTimeMode);
        EXPECT_EQ(listings::TimeText(zone, c.hour, c.minute), c.expected);
    }
}

TEST(TimeTextTest, ModelUsesItsZoneAndTheScanHourIsTheInverse)
{
    // InitModel gives the model the station's zone 6 in local mode, so its own settings reproduce
    // the first two results of the table above.
    ModelFixture f({2003, 6, 5, 12, 0, 0}, StationInZone(6, 0, 1));
    EXPECT_EQ(listings::TimeText(f.Model.zoneSettings(), 5, 7), "00:07");
    EXPECT_EQ(listings::TimeText(f.Model.zoneSettings(), 3, 0), "-2:00");

    // A display hour h is the UT hour h + DisplayToUt(); TimeText of that shows h again.
    for (const int zoneIndex : {0, 6, 11, 12, 23}) {
        for (const int saving : {0, 1}) {
            for (const int local : {0, 1}) {
                SCOPED_TRACE(std::to_string(zoneIndex) + "/" + std::to_string(saving) + "/" + std::to_string(local));
                const ZoneSettings zone = Zone(zoneIndex, saving, local);
                // In UT mode the shift is 0. In local mode it is 11 - zone - saving: for zone 6
                // this is 5, so the display hour 14 is UT 19, and TimeText takes the 5 away again.
                EXPECT_EQ(zone.DisplayToUt(), (11 - zoneIndex - saving) * local);
                EXPECT_EQ(listings::TimeText(zone, 14 + zone.DisplayToUt(), 25), "14:25");
            }
        }
    }
}

TEST(ZoneLabelTest, PadsTheNameInParenthesesToEightCharacters)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    // The name goes in parentheses and is padded to eight characters with the odd space on the
    // left: "BST" becomes the five characters "(BST)" with two spaces before and one after. A name
    // shorter than three characters or longer than six gives an empty label.
    const Case cases[] = {
        {"BST", "  (BST) "}, {"WAST", " (WAST) "}, {"UT+02", " (UT+02)"}, {"ABCDEF", "(ABCDEF)"},
        {"", ""},            {"UT", ""},           {"ABCDEFG", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listings::ZoneLabel(c.name), c.expected);
    }
}

TEST(MonthLengthTest, FourYearRuleAndFebruaryForMonthsOutOfRange)
{
    struct Case {
        int year, month, expected;
    };
    // Every year divisible by four is a leap year, 1900 and 2100 included. A month outside 1..12
    // gets February's length for that year.
    const Case cases[] = {
        {2003, 1, 31}, {2003, 2, 28}, {2004, 2, 29}, {1900, 2, 29}, {2100, 2, 29}, {2003, 3, 31},
        {2003, 4, 30}, {2003, 5, 31}, {2003, 6, 30}, {2003, 7, 31}, {2003, 8, 31}, {2003, 9, 30},
        {2003, 10, 31}, {2003, 11, 30}, {2003, 12, 31}, {2003, 0, 28}, {2004, 13, 29}, {2003, -1, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(MonthLength(c.year, c.month), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// ShowClock: zone texts

TEST(ShowClockTest, LocalModeShowsTheZoneNameAndItsLabel)
{
    struct Case {
        int zoneIndex, daylightSaving;
        const char* name;
        const char* zoneText;
    };
    // With saving, a zone that has no daylight name of its own takes the next generic entry. Zone
    // 12 becomes UT+02 and zone 0 becomes UT-10. Zone 22 with saving lands on the empty entry 23.
    const Case cases[] = {
        {1, 0, "HST", "  (HST) "},     {1, 1, "HDT", "  (HDT) "},     {2, 0, "YST", "  (YST) "},
        {2, 1, "YDT", "  (YDT) "},     {3, 0, "PST", "  (PST) "},     {3, 1, "PDT", "  (PDT) "},
        {4, 0, "MST", "  (MST) "},     {4, 1, "MDT", "  (MDT) "},     {5, 0, "CST", "  (CST) "},
        {5, 1, "CDT", "  (CDT) "},     {6, 0, "EST", "  (EST) "},     {6, 1, "EDT", "  (EDT) "},
        {7, 0, "AST", "  (AST) "},     {7, 1, "ADT", "  (ADT) "},     {11, 0, "GMT", "  (GMT) "},
        {11, 1, "BST", "  (BST) "},    {12, 0, "CET", "  (CET) "},    {12, 1, "UT+02", " (UT+02)"},
        {13, 0, "EET", "  (EET) "},    {13, 1, "UT+03", " (UT+03)"},  {18, 0, "WAST", " (WAST) "},
        {18, 1, "WADT", " (WADT) "},   {21, 0, "EAST", " (EAST) "},   {21, 1, "EADT", " (EADT) "},
        {23, 0, "NZST", " (NZST) "},   {23, 1, "NZDT", " (NZDT) "},   {0, 0, "UT-11", " (UT-11)"},
        {0, 1, "UT-10", " (UT-10)"},   {8, 0, "UT-03", " (UT-03)"},   {10, 1, "UT+00", " (UT+00)"},
        {14, 1, "UT+04", " (UT+04)"},  {22, 0, "UT+11", " (UT+11)"},
        // Entries 23 and 24 are empty, and a zone beyond the table has no entry at all.
        {22, 1, "", ""},               {24, 0, "", ""},               {24, 1, "", ""},
        {-1, 0, "", ""},               {-3, 1, "", ""},               {300, 0, "", ""},
    };
    // One model serves every case. SetZone puts it in local mode, and ShowClock rebuilds Label1
    // from the zone each time.
    ModelFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.zoneIndex) + (c.daylightSaving == 1 ? " with saving" : ""));
        SetZone(f.Model, c.zoneIndex, c.daylightSaving, 1);
        f.Model.ShowClock();
        EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Label1, c.name);
        EXPECT_EQ(listings::ZoneText(f.Model.zoneSettings()), c.zoneText);
        EXPECT_EQ(listings::ZoneName(f.Model.zoneSettings()), c.name);
    }
}

TEST(ShowClockTest, ZoneTextsFollowTheStationSettings)
{
    // Label2 is the station clock's own reading, seconds included, and not the UT clock.
    ModelFixture f({2003, 6, 5, 9, 5, 7}, StationInZone(11, 1, 1));
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Label1, "BST");
    EXPECT_EQ(listings::ZoneText(f.Model.zoneSettings()), "  (BST) ");
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Label2, "09:05:07");

    // Back to UT for the lists: the heading label is the UT one again.
    f.Settings.Set(StationInZone(11, 1, 0));
    f.Model.InitModel();
    f.Model.ShowClock();
    EXPECT_EQ(listings::ZoneText(f.Model.zoneSettings()), "   (UT) ");

    f.Settings.Set(StationInZone(12, 1, 1));
    f.Model.InitModel();
    f.Model.ShowClock();
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Label1, "UT+02");
    EXPECT_EQ(listings::ZoneText(f.Model.zoneSettings()), " (UT+02)");
}

TEST(ShowClockTest, Label2IsTheComputerClockTimeInLocalMode)
{
    ModelFixture f({2025, 12, 28, 12, 0, 0}, StationInZone(6, 0, 1));
    // Label2 shows the station's 12:00:00 as it is read, without the five-hour shift of zone 6.
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Label2, "12:00:00");
    f.SetStationNow({2025, 12, 28, 7, 3, 9});
    f.Model.ShowClock();
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Label2, "07:03:09");
    f.SetStationNow({2025, 12, 28, 23, 59, 59});
    f.Model.ShowClock();
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Label2, "23:59:59");
}

// ---------------------------------------------------------------------------------------------
// ShowClock: clock fields

TEST(ShowClockTest, UtModeShowsTheClockFieldsAsTheyAre)
{
    ModelFixture f({2003, 6, 5, 12, 0, 0}, StationInZone(6, 1, 1));
    // With TimeBarLocal at 0 the fields are printed as stored, even though the station is in local
    // mode with saving.
    f.Model.TimeBarLocal = 0;
    SetClock(f.Model, 2003, 6, 5, 7, 4);
    f.Model.ShowClock();
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Ep, Ep("2003", "06", "05", "07", "04"));

    SetClock(f.Model, 2003, 12, 31, 32, 0);   // an hour from a reset west of Greenwich
    f.Model.ShowClock();
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Ep, Ep("2003", "12", "31", "32", "00"));
}

TEST(ShowClockTest, LocalModeShowsTheCalendarLocalDateAndHour)
{
    struct Case {
        const char* name;
        int zoneIndex, daylightSaving;
        int y, mo, d, h, mi;   // UT clock
        std::array<std::string, 5> expected;
    };
    // The local hour is the UT hour plus zone - 11 + saving, and the date moves by one day when
    // the result leaves 0..23, using month lengths. Zone 6 at UT 03:10 on 5 June gives 22:10 on 4
    // June. An unwrapped clock hour that lands back inside the day needs no carry: -2 plus 2 in
    // zone 13 gives 00:30 on the same date.
    const Case cases[] = {
        {"UT zone", 11, 0, 2003, 6, 5, 7, 4, Ep("2003", "06", "05", "07", "04")},
        {"same day east", 12, 1, 2003, 6, 5, 7, 4, Ep("2003", "06", "05", "09", "04")},
        {"previous day west", 6, 0, 2003, 6, 5, 3, 10, Ep("2003", "06", "04", "22", "10")},
        {"year end east", 13, 0, 2003, 12, 31, 23, 30, Ep("2004", "01", "01", "01", "30")},
        {"year start west", 1, 0, 2004, 1, 1, 5, 0, Ep("2003", "12", "31", "19", "00")},
        {"April end east", 12, 1, 2003, 4, 30, 23, 15, Ep("2003", "05", "01", "01", "15")},
        {"May start west", 5, 1, 2003, 5, 1, 2, 45, Ep("2003", "04", "30", "21", "45")},
        {"into 29 Feb", 13, 0, 2004, 2, 28, 22, 0, Ep("2004", "02", "29", "00", "00")},
        {"past 28 Feb", 13, 0, 2003, 2, 28, 23, 0, Ep("2003", "03", "01", "01", "00")},
        {"back to 29 Feb", 6, 0, 2004, 3, 1, 2, 0, Ep("2004", "02", "29", "21", "00")},
        {"back to 28 Feb", 6, 0, 2003, 3, 1, 2, 0, Ep("2003", "02", "28", "21", "00")},
        {"back to 31 Jan", 6, 0, 2003, 2, 1, 4, 59, Ep("2003", "01", "31", "23", "59")},
        {"exactly 24", 12, 0, 2003, 7, 31, 23, 0, Ep("2003", "08", "01", "00", "00")},
        {"exactly 0", 10, 0, 2003, 7, 31, 1, 0, Ep("2003", "07", "31", "00", "00")},
        {"far east with saving", 23, 1, 2025, 12, 31, 11, 0, Ep("2026", "01", "01", "00", "00")},
        {"clock hour -2 from a reset", 13, 0, 2003, 6, 5, -2, 30, Ep("2003", "06", "05", "00", "30")},
        {"clock hour 32 from a reset", 1, 0, 2003, 6, 5, 32, 0, Ep("2003", "06", "05", "22", "00")},
    };
    ModelFixture f;
    f.Model.TimeBarLocal = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The local mode is set to 0 here, so the conversion in these cases comes from
        // TimeBarLocal alone.
        SetZone(f.Model, c.zoneIndex, c.daylightSaving, 0);
        SetClock(f.Model, c.y, c.mo, c.d, c.h, c.mi);
        f.Model.ShowClock();
        EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Ep, c.expected);
        // Showing never moves the clock itself.
        EXPECT_EQ(f.Model.clockState().ClockDay, c.d);
        EXPECT_EQ(f.Model.clockState().ClockHour, c.h);
    }
}

// ---------------------------------------------------------------------------------------------
// ResetClock

// The clock holds the computer's UTC, across the day's ends; the instant keeps the station's
// date with the UT hour, as the scans take it.
TEST(ResetClockTest, SetsTheInstantAndTheClockFromTheComputerClock)
{
    struct Case {
        const char* name;
        int zoneIndex, daylightSaving;
        LocalDateTime now;
        LocalDateTime ut;
        int instantHour;
        std::array<std::string, 5> ep;   // shown in UT
    };
    // The station reading minus the offset (zone - 11 + saving) gives the UT clock, with the date
    // carried across the day's end. The instant keeps the station's date and the unwrapped hour:
    // in zone 12 at 00:30 the clock reads 23:30 on 4 June, while InstantHour is -1 on 5 June. In
    // zone 1 at 22:00 InstantHour is 32.
    const Case cases[] = {
        {"UT zone", 11, 0, {2025, 12, 28, 12, 0, 0}, {2025, 12, 28, 12, 0, 0}, 12, Ep("2025", "12", "28", "12", "00")},
        {"zone 12 at 00:30", 12, 0, {2003, 6, 5, 0, 30, 0}, {2003, 6, 4, 23, 30, 0}, -1, Ep("2003", "06", "04", "23", "30")},
        {"zone 11 saving at 00:45", 11, 1, {2003, 6, 5, 0, 45, 0}, {2003, 6, 4, 23, 45, 0}, -1,
         Ep("2003", "06", "04", "23", "45")},
        {"zone 13 at 00:30", 13, 0, {2003, 6, 5, 0, 30, 0}, {2003, 6, 4, 22, 30, 0}, -2, Ep("2003", "06", "04", "22", "30")},
        {"zone 12 at 01:30", 12, 0, {2003, 6, 5, 1, 30, 0}, {2003, 6, 5, 0, 30, 0}, 0, Ep("2003", "06", "05", "00", "30")},
        {"zone 1 at 22:00", 1, 0, {2003, 6, 5, 22, 0, 0}, {2003, 6, 6, 8, 0, 0}, 32, Ep("2003", "06", "06", "08", "00")},
        {"zone 12 on 1 January at 00:10", 12, 0, {2004, 1, 1, 0, 10, 0}, {2003, 12, 31, 23, 10, 0}, -1,
         Ep("2003", "12", "31", "23", "10")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, since the constructor has already reset the clock and the
        // instant from `now`.
        ModelFixture f(c.now, StationInZone(c.zoneIndex, c.daylightSaving, 0));
        const ClockState& clock = f.Model.clockState();
        const ComputeInstant& in = f.Model.computeInstant();
        EXPECT_EQ(clock.ClockYear, c.ut.Year);
        EXPECT_EQ(clock.ClockMonth, c.ut.Month);
        EXPECT_EQ(clock.ClockDay, c.ut.Day);
        EXPECT_EQ(clock.ClockHour, c.ut.Hour);
        EXPECT_EQ(clock.ClockMinute, c.ut.Minute);
        EXPECT_EQ(clock.ClockDayNumber, DayNumber(c.ut.Year, c.ut.Month, c.ut.Day));
        EXPECT_EQ(in.InstantHour, c.instantHour);
        EXPECT_EQ(in.InstantDayNumber, DayNumber(c.now.Year, c.now.Month, c.now.Day));
        // The century is taken from the station's year, not from the UT year. This is why the 1
        // January case still gives 20 while its clock reads 2003.
        EXPECT_EQ(in.Century, c.now.Year / 100);
        EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Ep, c.ep);
    }
}

TEST(UnixSecondsTest, CountsFromTheEpochAcrossLeapYears)
{
    // UnixSeconds counts seconds from 1970-01-01 00:00 UT, negative before it: the last second of
    // 1969 gives -1.
    EXPECT_EQ(UnixSeconds(UtSecondOfReading({1970, 1, 1, 0, 0, 0})), 0);
    EXPECT_EQ(UnixSeconds(UtSecondOfReading({2025, 12, 13, 23, 51, 0})), 1765669860);
    EXPECT_EQ(UnixSeconds(UtSecondOfReading({2000, 2, 29, 12, 0, 1})), 951825601);
    EXPECT_EQ(UnixSeconds(UtSecondOfReading({1969, 12, 31, 23, 59, 59})), -1);
}

// An instant read on UT and on a station's clock east and west, across the day, month and year
// ends and 29 February.
TEST(ReadingOfTest, ReadsAnInstantInAnyZoneAcrossDayAndYearEnds)
{
    // Offset is in whole hours east of UT. ReadingOf with no offset reads the instant in UT.
    const struct {
        LocalDateTime Ut;
        int Offset;
        LocalDateTime Local;
    } cases[] = {
        {{2025, 12, 31, 23, 51, 7}, 3, {2026, 1, 1, 2, 51, 7}},
        {{2026, 1, 1, 0, 10, 0}, -5, {2025, 12, 31, 19, 10, 0}},
        {{2024, 2, 28, 22, 0, 59}, 11, {2024, 2, 29, 9, 0, 59}},
        {{2024, 3, 1, 4, 0, 0}, -11, {2024, 2, 29, 17, 0, 0}},
        {{2025, 12, 13, 23, 51, 0}, 0, {2025, 12, 13, 23, 51, 0}},
    };
    for (const auto& c : cases) {
        const UtSecond when = UtSecondOfReading(c.Ut);
        EXPECT_EQ(ReadingOf(when), c.Ut);
        EXPECT_EQ(ReadingOf(when, c.Offset), c.Local);
        // UtSecondOf accepts an hour outside 0..23: 02:51 on 1 January at +3 passes hour -1 on
        // that day, which is the same second as 23:51 on 31 December.
        EXPECT_EQ(UtSecondOf(DayNumber(c.Local.Year, c.Local.Month, c.Local.Day), c.Local.Hour - c.Offset,
                             c.Local.Minute, c.Local.Second),
                  when);
    }
}

TEST(ResetClockTest, ReturnsToTheComputerClockAfterTheClockWasMoved)
{
    ModelFixture f({2003, 6, 5, 10, 20, 0});
    // The clock is moved away first, so the check proves that ResetClock reads f.Clock again
    // rather than keeping the moved clock.
    SetClock(f.Model, 1999, 1, 1, 3, 3);
    f.Clock.Set({2004, 2, 29, 23, 59, 30});
    f.Model.ResetClock();
    const ClockState& clock = f.Model.clockState();
    // The default station leaves the reading unshifted, so 23:59 on 29 February stays on that
    // date.
    EXPECT_EQ(clock.ClockYear, 2004);
    EXPECT_EQ(clock.ClockMonth, 2);
    EXPECT_EQ(clock.ClockDay, 29);
    EXPECT_EQ(clock.ClockHour, 23);
    EXPECT_EQ(clock.ClockMinute, 59);
    EXPECT_EQ(clock.ClockDayNumber, DayNumber(2004, 2, 29));
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Ep, Ep("2004", "02", "29", "23", "59"));
}

// ---------------------------------------------------------------------------------------------
// AdvanceClockMinute

TEST(AdvanceClockMinuteTest, StepsOneMinuteAndKeepsTheDateInTheCalendar)
{
    struct Case {
        const char* name;
        int y, mo, d, h, mi;       // before
        int ey, emo, ed, eh, emi;  // after
    };
    // Minutes carry into the hour, the hour into the day, and the day past MonthLength into the
    // month and the year. An hour of 24 or more from a reset folds into the next day (32:10
    // becomes 08:11 on the 6th). A negative hour is only counted up (-2:59 becomes -1:00 on the
    // same day).
    const Case cases[] = {
        {"plain minute", 2003, 6, 5, 12, 0, 2003, 6, 5, 12, 1},
        {"hour change", 2003, 6, 5, 12, 59, 2003, 6, 5, 13, 0},
        {"day change", 2003, 6, 5, 23, 59, 2003, 6, 6, 0, 0},
        {"year end", 2003, 12, 31, 23, 59, 2004, 1, 1, 0, 0},
        {"into 29 Feb", 2004, 2, 28, 23, 59, 2004, 2, 29, 0, 0},
        {"past 29 Feb", 2004, 2, 29, 23, 59, 2004, 3, 1, 0, 0},
        {"past 28 Feb", 2003, 2, 28, 23, 59, 2003, 3, 1, 0, 0},
        {"April end", 2003, 4, 30, 23, 59, 2003, 5, 1, 0, 0},
        {"hour 32 from a reset", 2003, 6, 5, 32, 10, 2003, 6, 6, 8, 11},
        {"hour -2 from a reset", 2003, 6, 5, -2, 59, 2003, 6, 5, -1, 0},
    };
    ModelFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClock(f.Model, c.y, c.mo, c.d, c.h, c.mi);
        // With the minute latch clear (0) the step is taken and true is returned.
        EXPECT_TRUE(f.Model.AdvanceClockMinute(0));
        const ClockState& clock = f.Model.clockState();
        EXPECT_EQ(clock.ClockYear, c.ey);
        EXPECT_EQ(clock.ClockMonth, c.emo);
        EXPECT_EQ(clock.ClockDay, c.ed);
        EXPECT_EQ(clock.ClockHour, c.eh);
        EXPECT_EQ(clock.ClockMinute, c.emi);
        EXPECT_EQ(clock.ClockDayNumber, DayNumber(c.ey, c.emo, c.ed));
    }
}

TEST(AdvanceClockMinuteTest, ShowsTheNewClock)
{
    ModelFixture f;
    SetClock(f.Model, 2003, 12, 31, 23, 59);
    f.Model.TimeBarLocal = 0;
    // The step also redraws the clock: 23:59 on 31 December becomes 00:00 on 1 January 2004, shown
    // in UT.
    ASSERT_TRUE(f.Model.AdvanceClockMinute(0));
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Ep, Ep("2004", "01", "01", "00", "00"));

    // In local time, zone 6: UT 00:01 on 1 January is 19:01 on 31 December.
    SetZone(f.Model, 6, 0, 0);
    f.Model.TimeBarLocal = 1;
    // The clock now reads UT 00:01. Zone 6 is 5 hours behind, so the bar shows the previous day.
    ASSERT_TRUE(f.Model.AdvanceClockMinute(0));
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Ep, Ep("2003", "12", "31", "19", "01"));
}

TEST(AdvanceClockMinuteTest, MinuteLatchSetLeavesEverythingAsItWas)
{
    ModelFixture f;
    // The texts are taken before SetClock, so they can show that nothing was redrawn afterwards.
    const std::array<std::string, 5> shown = listings::ClockTextsOf(f.Model.shownClock()).Ep;
    SetClock(f.Model, 2003, 12, 31, 23, 59);   // not shown yet
    // With the latch set the call returns false and neither steps nor redraws the clock.
    EXPECT_FALSE(f.Model.AdvanceClockMinute(1));
    const ClockState& clock = f.Model.clockState();
    EXPECT_EQ(clock.ClockYear, 2003);
    EXPECT_EQ(clock.ClockMonth, 12);
    EXPECT_EQ(clock.ClockDay, 31);
    EXPECT_EQ(clock.ClockHour, 23);
    EXPECT_EQ(clock.ClockMinute, 59);
    EXPECT_EQ(clock.ClockDayNumber, DayNumber(2003, 12, 31));
    EXPECT_EQ(listings::ClockTextsOf(f.Model.shownClock()).Ep, shown);
}

TEST(AdvanceClockMinuteTest, SixtyAdvancesFromAResetMakeOneHour)
{
    // Zone 12 with saving is 2 hours ahead, so the station's 22:30 sets the clock to UT 20:30 on
    // the 5th.
    ModelFixture f({2003, 6, 5, 22, 30, 0}, StationInZone(12, 1, 0));   // UT 20:30
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(f.Model.AdvanceClockMinute(0));
    EXPECT_EQ(f.Model.clockState().ClockHour, 21);
    EXPECT_EQ(f.Model.clockState().ClockMinute, 30);
    EXPECT_EQ(f.Model.clockState().ClockDay, 5);
    // A further full day of single steps reaches the same time on the 6th, with the day number
    // kept in step.
    for (int i = 0; i < 24 * 60; ++i) ASSERT_TRUE(f.Model.AdvanceClockMinute(0));
    EXPECT_EQ(f.Model.clockState().ClockDay, 6);
    EXPECT_EQ(f.Model.clockState().ClockHour, 21);
    EXPECT_EQ(f.Model.clockState().ClockDayNumber, DayNumber(2003, 6, 6));
}

}  // namespace
}  // namespace orbit
