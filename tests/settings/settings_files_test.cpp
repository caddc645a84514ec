// The settings file "ZeniTrak.cfg", the window state file "Zenitrak.ini" and the crash-safe
// file write under them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/safe_file.h"
#include "settings/settings_files.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace settings {
namespace {

using test_support::TempFolder;

using test_support::kDefaultSettingsText;
using test_support::kDefaultWindowText;

// Each value gets a leading blank, so the list can follow its label directly.
template <std::size_t N>
std::string List(const std::array<std::int16_t, N>& values)
{
    std::string text;
    for (std::int16_t v : values) text += ' ' + std::to_string(v);
    return text;
}

// Every field of a record in one line, so that a failed comparison shows which field differs.
std::string Fields(const StationSettings& s)
{
    // The texts are put in brackets so that leading and trailing blanks, as in the padded station
    // name, show in a failed comparison.
    return "lat[" + s.LatitudeText + "] lon[" + s.LongitudeText + "] name[" + s.StationName +
           "] alt " + std::to_string(s.AltitudeMetres) + " marker " + std::to_string(s.MarkerStyle) + " local " +
           std::to_string(s.LocalTimeMode) + " dst " + std::to_string(s.DaylightSavingOption) + " buttons" +
           List(s.ButtonSet) + " centre " + std::to_string(s.MapCentre) + " filter " + std::to_string(s.SetFilter) +
           " shift " + std::to_string(s.ZoneShift) + " minel " + std::to_string(s.MinimumElevation) + " relief " +
           std::to_string(s.ReliefMap);
}

std::string Fields(const WindowState& w)
{
    // Like the settings version, this puts each window field in one labelled line, so a mismatch
    // points at the field.
    return "pos " + std::to_string(w.WindowLeft) + "," + std::to_string(w.WindowTop) + " shown" +
           List(w.ButtonShown) + " switches " + std::to_string(w.TimeBarLocal) + " " + std::to_string(w.AlertsOn) +
           " " + std::to_string(w.SunShown) + " " + std::to_string(w.MoonShown) + " " +
           std::to_string(w.TrackOrbits) + " when due " + std::to_string(w.UpdateWhenDue) + " details " +
           std::to_string(w.PassDetails);
}

// Settings and Window both start from the default record and apply one lambda, so each case states
// only the fields it changes.
StationSettings Settings(const std::function<void(StationSettings&)>& change)
{
    StationSettings s;
    change(s);
    return s;
}

WindowState Window(const std::function<void(WindowState&)>& change)
{
    WindowState w;
    change(w);
    return w;
}

// A record in which every stored field differs from its default.
StationSettings NonDefaultSettings()
{
    // The altitude and one button sit at the two 16-bit limits, and the latitude is negative. The
    // thirteenth button stays 0 because, as the formatted text below shows, only twelve buttons
    // are written.
    return Settings([](StationSettings& s) {
        s.LatitudeText = "-33.87";
        s.LongitudeText = "151.21";
        s.StationName = "  Sydney, N.S.W.  ";
        s.AltitudeMetres = -32768;
        s.MarkerStyle = 1;
        s.LocalTimeMode = 1;
        s.DaylightSavingOption = 1;
        s.ButtonSet = {3, 0, 500, 7, 8, 9, 10, 11, 12, 13, 14, 32767, 0};
        s.MapCentre = 1;
        s.SetFilter = 1;
        s.ZoneShift = -1;
        s.MinimumElevation = 10;
        s.ReliefMap = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// The texts the writer produces.

TEST(SettingsText, DefaultsAreTheTwelveAndEightDefaultLinesWithCrLf)
{
    // The default records must format byte for byte into the shared default texts, which the file
    // tests below also compare against.
    EXPECT_EQ(FormatStationSettings(StationSettings{}), kDefaultSettingsText);
    EXPECT_EQ(FormatWindowState(WindowState{}), kDefaultWindowText);
}

TEST(SettingsText, NegativeNumbersHaveTheirSignInPlaceOfTheBlank)
{
    // Each number is written with a blank before it, or with its minus sign in that place, and
    // numbers on one line are joined by one more blank. So 3 then 0 gives " 3  0", and 1 then -1
    // gives " 1 -1". The three text lines, the padded name included, are written as they are.
    EXPECT_EQ(FormatStationSettings(NonDefaultSettings()),
              "-33.87\r\n"
              "151.21\r\n"
              "  Sydney, N.S.W.  \r\n"
              "-32768\r\n"
              " 1\r\n"
              " 1  1\r\n"
              " 3  0  500  7  8  9  10  11  12  13  14  32767\r\n"
              " 1\r\n"
              " 1\r\n"
              "-1\r\n"
              " 10\r\n"
              " 0\r\n");
    // The window position shares one line. The twelve shown flags share the next, and each switch
    // has a line of its own.
    EXPECT_EQ(FormatWindowState(Window([](WindowState& w) {
                  w.WindowLeft = -120;
                  w.WindowTop = 32767;
                  w.ButtonShown = {0, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
                  w.TimeBarLocal = 1;
                  w.AlertsOn = 0;
                  w.SunShown = 1;
                  w.MoonShown = 1;
                  w.TrackOrbits = 4;
                  w.UpdateWhenDue = 1;
                  w.PassDetails = 1;
              })),
              "-120  32767\r\n"
              " 0  1 -1  0  0  0  0  0  0  0  0  1\r\n"
              " 1\r\n"
              " 0\r\n"
              " 1\r\n"
              " 1\r\n"
              " 4\r\n"
              " 1\r\n"
              " 1\r\n");
}

TEST(SettingsText, WhatIsWrittenReadsBackUnchanged)
{
    const StationSettings settings = NonDefaultSettings();
    // A round trip through the formatter and the parser. Comparing Fields strings names any field
    // that did not come back.
    const std::optional<StationSettings> read = ParseStationSettings(FormatStationSettings(settings));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(Fields(*read), Fields(settings));

    const WindowState state = Window([](WindowState& w) {
        w.WindowLeft = -32768;
        w.WindowTop = 4500;
        w.ButtonShown = {1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0};
        w.TimeBarLocal = 1;
        w.AlertsOn = 0;
        w.SunShown = 1;
        w.MoonShown = 1;
        w.TrackOrbits = 3;
        w.UpdateWhenDue = 1;
        w.PassDetails = 1;
    });
    // The window parser returns the state together with two flags: Complete, when every required
    // field was read, and PositionRead, when the first two numbers were read.
    const WindowStateRead readState = ParseWindowState(FormatWindowState(state));
    EXPECT_TRUE(readState.Complete);
    EXPECT_TRUE(readState.PositionRead);
    EXPECT_EQ(Fields(readState.State), Fields(state));
}

// ---------------------------------------------------------------------------------------------
// Reading the settings text.

struct SettingsReadCase {
    const char* name;
    std::string text;
    StationSettings expected;
};

// The cases show the reading rules. The latitude is read to a comma or the line end, with leading
// blanks skipped. After a comma the longitude comes from the rest of that line, otherwise from the
// next line. The name is the whole line after that. The 21 numbers that follow are taken in order
// as one stream split by blanks, commas or line ends, whatever lines they sit on. A short button
// line or a long one therefore moves later values into other fields instead of failing.
TEST(SettingsRead, FieldsAreFoundByTheReadingRules)
{
    const SettingsReadCase cases[] = {
        {"the default file", kDefaultSettingsText, StationSettings{}},
        {"LF line ends",
         "52.4\n-2.\nBirmingham\n 80\n 0\n 0  0\n 1  0  0  0  0  0  0  0  0  0  0  0\n 0\n 0\n 0\n 1\n 1\n",
         StationSettings{}},
        {"no line end after the last value",
         "52.4\r\n-2.\r\nBirmingham\r\n80 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1", StationSettings{}},
        {"every number on its own line, in any spacing",
         "51.5\r\n0.1\r\nLondon\r\n 25\r\n1\r\n  1\r\n 0\r\n" + std::string(5, ' ') + "4\r\n5\r\n6\r\n7\r\n8\r\n"
         "9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n1\r\n1\r\n1\r\n5\r\n0\r\n",
         Settings([](StationSettings& s) {
             s.LatitudeText = "51.5";
             s.LongitudeText = "0.1";
             s.StationName = "London";
             s.AltitudeMetres = 25;
             s.MarkerStyle = 1;
             s.LocalTimeMode = 1;
             s.DaylightSavingOption = 0;
             s.ButtonSet = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
             s.MapCentre = 1;
             s.SetFilter = 1;
             s.ZoneShift = 1;
             s.MinimumElevation = 5;
             s.ReliefMap = 0;
         })},
        {"all numbers on one line, commas and blanks mixed",
         "52.4\r\n-2.\r\nBirmingham\r\n80,1 ,0,  1,2 3,4,5,6,7,8,9,10,11,12,13,1,0,-1,15,0\r\n",
         Settings([](StationSettings& s) {
             s.MarkerStyle = 1;
             s.LocalTimeMode = 0;
             s.DaylightSavingOption = 1;
             s.ButtonSet = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0};
             s.MapCentre = 1;
             s.SetFilter = 0;
             s.ZoneShift = -1;
             s.MinimumElevation = 15;
             s.ReliefMap = 0;
         })},
        {"latitude and longitude on one line, split by a comma; the name is the next line",
         "  40.7,  -74.0\r\nNew York\r\n 10\r\n 0\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n",
         Settings([](StationSettings& s) {
             s.LatitudeText = "40.7";
             s.LongitudeText = "-74.0";
             s.StationName = "New York";
             s.AltitudeMetres = 10;
         })},
        {"leading blanks of the two texts are skipped",
         "   52.4\r\n  -2.\r\nBirmingham\r\n 80 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1\r\n", StationSettings{}},
        {"the name is the whole line, commas and blanks included",
         "52.4\r\n-2.\r\n  Sutton Coldfield, West Midlands \r\n 80 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1\r\n",
         Settings([](StationSettings& s) { s.StationName = "  Sutton Coldfield, West Midlands "; })},
        {"an empty name line",
         "52.4\r\n-2.\r\n\r\n 80 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1\r\n",
         Settings([](StationSettings& s) { s.StationName = ""; })},
        {"16-bit limits",
         "52.4\r\n-2.\r\nBirmingham\r\n 32767\r\n-32768\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n",
         Settings([](StationSettings& s) {
             // Both 16-bit limits are accepted as they stand: 32767 for the altitude and -32768
             // for the marker.
             s.AltitudeMetres = 32767;
             s.MarkerStyle = -32768;
         })},
        {"lines after the last field are ignored",
         std::string(kDefaultSettingsText) + " 99\r\ngarbage, more garbage\r\n", StationSettings{}},
        {"thirteen button values: the thirteenth is read as the map centre and the rest shift",
         "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n 1  2  3  4  5  6  7  8  9  10  11  12  13\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n",
         Settings([](StationSettings& s) {
             // The thirteen button values fill the twelve buttons, and 13 becomes the map centre.
             // Filter, shift, minimum elevation and relief then take 0, 0, 0 and 1 from the next
             // four lines, and the last 1 is left over and ignored.
             s.ButtonSet = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};
             s.MapCentre = 13;
             s.SetFilter = 0;
             s.ZoneShift = 0;
             s.MinimumElevation = 0;
             s.ReliefMap = 1;
         })},
        {"eleven button values: the map centre is read as the twelfth button",
         "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n 1  2  3  4  5  6  7  8  9  10  11\r\n"
         " 1\r\n 1\r\n-1\r\n 1\r\n 0\r\n 7\r\n",
         Settings([](StationSettings& s) {
             // The map centre's 1 fills the twelfth button. Every later field moves up a line,
             // which is why the relief takes the 7 on the extra line.
             s.ButtonSet = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 0};
             s.MapCentre = 1;
             s.SetFilter = -1;
             s.ZoneShift = 1;
             s.MinimumElevation = 0;
             s.ReliefMap = 7;
         })},
        {"a decimal comma in the latitude shifts every field; with a name of 0 the file still reads",
         "52,4\r\n-2.\r\n0\r\n 80\r\n 0\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n",
         Settings([](StationSettings& s) {
             // Tracing the stream: 52 and 4 are split at the comma, "-2." becomes the name, and
             // the name line's 0 is the altitude. Then 80 is the marker, 0 and 0 are local time
             // and daylight saving, and the second 0 of that pair is the first button. The button
             // line's 1 lands on the second button and its last 0 becomes the map centre.
             s.LatitudeText = "52";
             s.LongitudeText = "4";
             s.StationName = "-2.";
             s.AltitudeMetres = 0;
             s.MarkerStyle = 80;
             s.LocalTimeMode = 0;
             s.DaylightSavingOption = 0;
             s.ButtonSet = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
             s.MapCentre = 0;
             s.SetFilter = 0;
             s.ZoneShift = 0;
             s.MinimumElevation = 0;
             s.ReliefMap = 1;
         })},
    };
    for (const SettingsReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<StationSettings> read = ParseStationSettings(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(Fields(*read), Fields(c.expected));
    }
}

struct BrokenSettingsCase {
    const char* name;
    std::string text;
};

// Settings texts in which a field cannot be read.
std::vector<BrokenSettingsCase> BrokenSettingsTexts()
{
    // Each text fails for its own reason. Some have too few numbers. In others a value lies
    // outside 16 bits, a value is not a whole number, or digits are followed by letters. The last
    // case differs from the good "name of 0" case: the comma moves "Birmingham" to the altitude,
    // which is not a number.
    return {
        {"empty", ""},
        {"only the three text lines", "52.4\r\n-2.\r\nBirmingham\r\n"},
        {"the relief value missing",
         "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n"},
        {"eleven button values and nothing after the relief value",
         "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n"},
        {"altitude above 16 bits",
         "52.4\r\n-2.\r\nBirmingham\r\n 32768\r\n 0\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n"},
        {"a button value below 16 bits",
         "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n 1  0  0  0  0 -32769  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n"},
        {"the relief value far out of range",
         "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1e30\r\n"},
        {"a word where the altitude stands",
         "52.4\r\n-2.\r\nBirmingham\r\nhigh\r\n 0\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n"},
        {"a number followed by letters among the buttons",
         "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n 1  0  0  0  2x  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n"},
        {"a decimal comma in the latitude puts the name where the altitude belongs",
         "52,4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
         " 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n"},
    };
}

TEST(SettingsRead, AFieldThatCannotBeReadFailsTheWholeText)
{
    // A text that fails must give no record at all; no part of it is returned.
    for (const BrokenSettingsCase& c : BrokenSettingsTexts()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParseStationSettings(c.text).has_value());
    }
}

// ---------------------------------------------------------------------------------------------
// Reading the window state text.

struct WindowReadCase {
    const char* name;
    std::string text;
    WindowState expected;
    bool complete;
    bool positionRead;
};

TEST(WindowStateRead, FieldsReadAndWhatAFailureKeeps)
{
    // Switches 1 1 1 1 2 that a failure must not let through.
    const WindowState saved = Window([](WindowState& w) {
        w.WindowLeft = 1200;
        w.WindowTop = -300;
        w.ButtonShown = {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
        w.TimeBarLocal = 1;
        w.AlertsOn = 1;
        w.SunShown = 1;
        w.MoonShown = 1;
        w.TrackOrbits = 2;
    });
    const WindowState positionAndButtonsOnly = Window([&](WindowState& w) {
        // This is what a failure after the buttons must leave: the read position and buttons, with
        // every switch at its default.
        w.WindowLeft = saved.WindowLeft;
        w.WindowTop = saved.WindowTop;
        w.ButtonShown = saved.ButtonShown;
    });
    const WindowReadCase cases[] = {
        {"the default file", kDefaultWindowText, WindowState{}, true, true},
        {"a file written before the updates when due: they are off",
         " 1200 -300\r\n 1  0  1  1  0  0  0  0  0  0  0  1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 2\r\n", saved, true, true},
        {"the updates when due on, written before the pass details: they are off",
         " 1200 -300\r\n 1  0  1  1  0  0  0  0  0  0  0  1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 2\r\n 1\r\n",
         Window([&](WindowState& w) {
             // An eighth line sets the updates when due, and the pass details stay off.
             w = saved;
             w.UpdateWhenDue = 1;
         }),
         true, true},
        {"the pass details on",
         " 1200 -300\r\n 1  0  1  1  0  0  0  0  0  0  0  1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 2\r\n 0\r\n 1\r\n",
         Window([&](WindowState& w) {
             // With both optional lines present, the 0 leaves the updates when due off and the 1
             // turns the pass details on.
             w = saved;
             w.PassDetails = 1;
         }),
         true, true},
        {"a word where the updates when due stand: they are off, the rest counts",
         " 1200 -300\r\n 1  0  1  1  0  0  0  0  0  0  0  1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 2\r\n on\r\n", saved, true,
         true},
        {"LF line ends, all on one line, commas", "1200,-300,1,0,1,1,0,0,0,0,0,0,0,1,1,1,1,1,2\n", saved, true,
         true},
        {"six lines: the switches take their defaults, position and buttons stay",
         " 1200 -300\r\n 1  0  1  1  0  0  0  0  0  0  0  1\r\n 1\r\n 1\r\n 1\r\n 1\r\n", positionAndButtonsOnly,
         false, true},
        {"a word among the switches", " 1200 -300\r\n 1  0  1  1  0  0  0  0  0  0  0  1\r\n 1\r\n on\r\n 1\r\n 1\r\n 2\r\n",
         positionAndButtonsOnly, false, true},
        {"the track setting out of 16 bits",
         " 1200 -300\r\n 1  0  1  1  0  0  0  0  0  0  0  1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 65536\r\n",
         positionAndButtonsOnly, false, true},
        {"a button value out of 16 bits: the buttons before it stay",
         " 1200 -300\r\n 0  1  1  40000  1  1  1  1  1  1  1  1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 2\r\n",
         Window([](WindowState& w) {
             // The value 40000 ends the buttons. The two values before it stay, and the 1s after
             // it are not taken.
             w.WindowLeft = 1200;
             w.WindowTop = -300;
             w.ButtonShown = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
         }),
         false, true},
        {"empty", "", WindowState{}, false, false},
        {"a window top that is not a number", " 1200 top\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n 1\r\n 1\r\n 1\r\n 1\r\n 2\r\n",
         WindowState{}, false, false},
        {"a window left out of 16 bits", " 40000  0\r\n 1  0  0  0  0  0  0  0  0  0  0  0\r\n 1\r\n 1\r\n 1\r\n 1\r\n 2\r\n",
         WindowState{}, false, false},
    };
    for (const WindowReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowStateRead read = ParseWindowState(c.text);
        EXPECT_EQ(Fields(read.State), Fields(c.expected));
        EXPECT_EQ(read.Complete, c.complete);
        EXPECT_EQ(read.PositionRead, c.positionRead);
    }
}

// ---------------------------------------------------------------------------------------------
// The values the model takes from the settings.

struct StationValuesCase {
    const char* latitudeText;
    const char* longitudeText;
    std::int16_t zoneShift;
    double latitude;
    double longitude;
    std::int16_t zoneIndex;
};

// A text is read as far as it forms a number: "52.4N" gives 52.4, "2.5W" gives plus 2.5, and a
// text starting with a letter or an empty text gives 0. The zone indexes agree with 11 plus the
// nearest whole number to longitude/15, plus the shift. For example, 173/15 is about 11.5, which
// rounds to 12 and gives 23. The inputs 7.4 and 7.6 fall on either side of the half-zone at 7.5.
TEST(StationValues, TextsReadAsFarAsTheyFormANumberAndTheZoneTakesTheShift)
{
    const StationValuesCase cases[] = {
        {"52.4", "-2.", 0, 52.4, -2.0, 11},
        {"52.4", "-2.", 1, 52.4, -2.0, 12},
        {"52.4", "-2.", -1, 52.4, -2.0, 10},
        {"40.7", "-75", 0, 40.7, -75.0, 6},
        {"-41.3", "173", 0, -41.3, 173.0, 23},
        {"0", "7.4", 0, 0.0, 7.4, 11},
        {"0", "7.6", 0, 0.0, 7.6, 12},
        {"0", "-172", 0, 0.0, -172.0, 0},
        {"52.4N", "2.5W", 0, 52.4, 2.5, 11},
        {"N52.4", "west", 0, 0.0, 0.0, 11},
        {"", "", 1, 0.0, 0.0, 12},
    };
    for (const StationValuesCase& c : cases) {
        SCOPED_TRACE(std::string(c.latitudeText) + " / " + c.longitudeText + " shift " + std::to_string(c.zoneShift));
        StationSettings s;
        s.LatitudeText = c.latitudeText;
        s.LongitudeText = c.longitudeText;
        s.ZoneShift = c.zoneShift;
        const orbit::StationValues v = StationValuesFrom(s);
        EXPECT_DOUBLE_EQ(v.StationLatitude, c.latitude);
        EXPECT_DOUBLE_EQ(v.StationLongitude, c.longitude);
        EXPECT_EQ(v.ZoneIndex, c.zoneIndex);
    }
}

TEST(StationValues, HeightDaylightSavingAndLocalTimeComeStraightFromTheRecord)
{
    // These three fields are copied across without any conversion, a negative height included.
    StationSettings s;
    s.AltitudeMetres = -20;
    s.DaylightSavingOption = 1;
    s.LocalTimeMode = 1;
    const orbit::StationValues v = StationValuesFrom(s);
    EXPECT_EQ(v.StationHeight, -20);
    EXPECT_EQ(v.DaylightSaving, 1);
    EXPECT_EQ(v.LocalTimeMode, 1);
}

// ---------------------------------------------------------------------------------------------
// The settings file.

void ExpectDefaultStation(const orbit::StationValues& v)
{
    // These are the model values of the default record: zone 11 comes from longitude -2 with no
    // shift.
    EXPECT_DOUBLE_EQ(v.StationLatitude, 52.4);
    EXPECT_DOUBLE_EQ(v.StationLongitude, -2.0);
    EXPECT_EQ(v.StationHeight, 80);
    EXPECT_EQ(v.ZoneIndex, 11);
    EXPECT_EQ(v.DaylightSaving, 0);
    EXPECT_EQ(v.LocalTimeMode, 0);
}

TEST(SettingsFileTest, AFirstStartWritesTheDefaultsAndUsesThem)
{
    // With no file there, the read falls back to the defaults and writes the default text, so the
    // next start finds a file.
    TempFolder folder;
    SettingsFile file(folder.File(kSettingsFileName));
    ExpectDefaultStation(file.ReadStationSettings());
    EXPECT_EQ(Fields(file.settings()), Fields(StationSettings{}));
    EXPECT_EQ(folder.Read(kSettingsFileName), kDefaultSettingsText);
}

TEST(SettingsFileTest, AFileThatCannotBeReadIsReplacedByTheDefaults)
{
    for (const BrokenSettingsCase& c : BrokenSettingsTexts()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write(kSettingsFileName, c.text);
        SettingsFile file(folder.File(kSettingsFileName));
        // The name is changed before the read. This shows that a failed read resets the whole
        // record to the defaults rather than keeping what was there, and the file is overwritten
        // with the default text.
        file.settings().StationName = "left over";
        ExpectDefaultStation(file.ReadStationSettings());
        EXPECT_EQ(Fields(file.settings()), Fields(StationSettings{}));
        EXPECT_EQ(folder.Read(kSettingsFileName), kDefaultSettingsText);
    }
}

TEST(SettingsFileTest, AGoodFileIsReadAndLeftAsItIs)
{
    TempFolder folder;
    // This good file has LF line ends. It must stay byte for byte as it is, so reading does not
    // rewrite a file into CRLF.
    const std::string text =
        "-33.87\n151.21\nSydney\n 58\n 1\n 1  1\n 3  0  0  0  0  0  0  0  0  0  0  0\n 1\n 1\n-1\n 10\n 0\n";
    folder.Write(kSettingsFileName, text);
    SettingsFile file(folder.File(kSettingsFileName));
    const orbit::StationValues v = file.ReadStationSettings();
    EXPECT_DOUBLE_EQ(v.StationLatitude, -33.87);
    EXPECT_DOUBLE_EQ(v.StationLongitude, 151.21);
    EXPECT_EQ(v.StationHeight, 58);
    EXPECT_EQ(v.ZoneIndex, 20);   // 151 gives zone 21, shifted one west
    EXPECT_EQ(v.DaylightSaving, 1);
    EXPECT_EQ(v.LocalTimeMode, 1);
    EXPECT_EQ(file.settings().StationName, "Sydney");
    EXPECT_EQ(file.settings().ButtonSet[0], 3);
    EXPECT_EQ(file.settings().MinimumElevation, 10);
    EXPECT_EQ(folder.Read(kSettingsFileName), text);
}

TEST(SettingsFileTest, WrittenSettingsAreWhatTheNextStartReads)
{
    TempFolder folder;
    // The file is written with the record's values. A second SettingsFile on the same path stands
    // for the next start and must read the same values back.
    SettingsFile file(folder.File(kSettingsFileName));
    file.ReadStationSettings();
    file.settings() = NonDefaultSettings();
    ASSERT_TRUE(file.WriteStationSettings());
    EXPECT_EQ(folder.Read(kSettingsFileName), FormatStationSettings(NonDefaultSettings()));

    SettingsFile next(folder.File(kSettingsFileName));
    const orbit::StationValues v = next.ReadStationSettings();
    EXPECT_EQ(Fields(next.settings()), Fields(NonDefaultSettings()));
    EXPECT_DOUBLE_EQ(v.StationLatitude, -33.87);
    EXPECT_EQ(v.StationHeight, -32768);
    EXPECT_EQ(v.ZoneIndex, 20);
}

TEST(SettingsFileTest, AReadOnlyFileIsNeverCreatedNorWritten)
{
    {
        TempFolder folder;
        // With writable false, nothing is created, even with no file or a broken file. A write
        // reports false, and a good file is still read in full.
        SettingsFile file(folder.File(kSettingsFileName), /*writable=*/false);
        ExpectDefaultStation(file.ReadStationSettings());
        EXPECT_EQ(Fields(file.settings()), Fields(StationSettings{}));
        EXPECT_FALSE(file.WriteStationSettings());
        EXPECT_FALSE(folder.Exists(kSettingsFileName));
    }
    {
        TempFolder folder;
        const std::string broken = "52.4\r\n-2.\r\nBirmingham\r\n 99999\r\n";
        folder.Write(kSettingsFileName, broken);
        SettingsFile file(folder.File(kSettingsFileName), /*writable=*/false);
        ExpectDefaultStation(file.ReadStationSettings());
        file.settings().StationName = "Elsewhere";
        EXPECT_FALSE(file.WriteStationSettings());
        EXPECT_EQ(folder.Read(kSettingsFileName), broken);
    }
    {
        TempFolder folder;
        folder.Write(kSettingsFileName, FormatStationSettings(NonDefaultSettings()));
        SettingsFile file(folder.File(kSettingsFileName), /*writable=*/false);
        EXPECT_EQ(file.ReadStationSettings().StationHeight, -32768);
        EXPECT_EQ(Fields(file.settings()), Fields(NonDefaultSettings()));
    }
}

TEST(SettingsFileTest, AFileInAFolderThatDoesNotExistGivesTheDefaults)
{
    TempFolder folder;
    // The missing folder is not made. The read gives the defaults and the write fails.
    SettingsFile file(folder.File("gone/ZeniTrak.cfg"));
    ExpectDefaultStation(file.ReadStationSettings());
    EXPECT_FALSE(file.WriteStationSettings());
    EXPECT_FALSE(folder.Exists("gone"));
}

// ---------------------------------------------------------------------------------------------
// The window state file.

TEST(WindowStateFile, AMissingFileIsWrittenWithTheDefaults)
{
    TempFolder folder;
    // A missing file reads with both flags false and the default state, and the default text is
    // written in its place.
    const WindowStateRead read = ReadWindowStateFile(folder.File(kWindowStateFileName));
    EXPECT_FALSE(read.Complete);
    EXPECT_FALSE(read.PositionRead);
    EXPECT_EQ(Fields(read.State), Fields(WindowState{}));
    EXPECT_EQ(folder.Read(kWindowStateFileName), kDefaultWindowText);
}

TEST(WindowStateFile, ASixLineFileIsReplacedButWhatWasReadStays)
{
    TempFolder folder;
    // The state returned keeps the position and buttons that were read. The file on disk is
    // replaced with the default text, so from here on the two differ.
    folder.Write(kWindowStateFileName, " 1500  900\r\n 1  1  0  0  0  0  0  0  0  0  0  1\r\n 1\r\n 0\r\n 1\r\n 1\r\n");
    const WindowStateRead read = ReadWindowStateFile(folder.File(kWindowStateFileName));
    EXPECT_FALSE(read.Complete);
    EXPECT_TRUE(read.PositionRead);
    EXPECT_EQ(Fields(read.State), Fields(Window([](WindowState& w) {
                  w.WindowLeft = 1500;
                  w.WindowTop = 900;
                  w.ButtonShown = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
              })));
    EXPECT_EQ(folder.Read(kWindowStateFileName), kDefaultWindowText);
}

TEST(WindowStateFile, ACompleteFileIsReadAndNotRewritten)
{
    TempFolder folder;
    // A complete file is read, and it is not rewritten even though its line ends are LF.
    const std::string text = "1500 900\n1 1 0 0 0 0 0 0 0 0 0 1\n1\n0\n1\n1\n3\n";
    folder.Write(kWindowStateFileName, text);
    const WindowStateRead read = ReadWindowStateFile(folder.File(kWindowStateFileName));
    EXPECT_TRUE(read.Complete);
    EXPECT_EQ(read.State.TrackOrbits, 3);
    EXPECT_EQ(read.State.AlertsOn, 0);
    EXPECT_EQ(folder.Read(kWindowStateFileName), text);
}

TEST(WindowStateFile, WhatTheExitWritesTheNextStartReadsWithoutLoss)
{
    TempFolder folder;
    const WindowState state = Window([](WindowState& w) {
        w.WindowLeft = 2250;
        w.WindowTop = 15;
        w.ButtonShown = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        w.TimeBarLocal = 1;
        w.AlertsOn = 0;
        w.SunShown = 1;
        w.MoonShown = 0;
        w.TrackOrbits = 4;
    });
    // This is the exit's write, read back the way a new start reads it.
    ASSERT_TRUE(WriteWindowStateFile(folder.File(kWindowStateFileName), state));
    const WindowStateRead read = ReadWindowStateFile(folder.File(kWindowStateFileName));
    EXPECT_TRUE(read.Complete);
    EXPECT_EQ(Fields(read.State), Fields(state));
}

// ---------------------------------------------------------------------------------------------
// The crash-safe write.

std::vector<std::string> FilesIn(const std::string& folder)
{
    // The names are sorted so the comparisons do not depend on directory order. Any temporary file
    // left beside the target would show up in the list.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SafeFile, AWriteReplacesTheFileAndLeavesNothingElse)
{
    TempFolder folder;
    folder.Write("a.cfg", "old contents that are longer than the new ones");
    // The umask is fixed at 022 so that the expected mode 0644 does not depend on the runner's
    // mask, and the mask is restored before anything can fail.
    const mode_t oldMask = ::umask(022);
    // The result carries a Written member, and the later tests also check the result directly as a
    // boolean.
    const bool written = WriteFileSafely(folder.File("a.cfg"), "new").Written;
    ::umask(oldMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(folder.Read("a.cfg"), "new");
    // The longer old contents must be gone, and no second file may be left in the folder.
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.cfg"});
    struct stat info {};
    ASSERT_EQ(::stat(folder.File("a.cfg").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(SafeFile, AWriteIntoAFolderThatDoesNotExistFails)
{
    TempFolder folder;
    EXPECT_FALSE(WriteFileSafely(folder.File("gone/a.cfg"), "text"));
    // A failed write into a missing folder leaves the folder empty and does not make the missing
    // one.
    EXPECT_TRUE(FilesIn(folder.path()).empty());
}

TEST(SafeFile, AFolderInTheWayIsNotReplaced)
{
    TempFolder folder;
    // A directory with a file in it stands at the target path. The write must fail and leave both
    // in place.
    std::filesystem::create_directory(folder.File("a.cfg"));
    folder.Write("a.cfg/inside", "kept");
    EXPECT_FALSE(WriteFileSafely(folder.File("a.cfg"), "text"));
    EXPECT_EQ(folder.Read("a.cfg/inside"), "kept");
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.cfg"});
}

// A full disk, made by the file-size limit: the write of the new file fails part way.
TEST(SafeFile, AWriteThatFailsPartWayLeavesTheOldFileIntact)
{
    TempFolder folder;
    folder.Write("a.cfg", "old");
    rlimit saved{};
    // The file-size limit of 16 bytes makes a 4096-byte write fail part way. SIGXFSZ is ignored so
    // that going over the limit gives a write error instead of ending the test process. Both the
    // limit and the handler are put back before the checks.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteFileSafely(folder.File("a.cfg"), std::string(4096, 'x')).Written;
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.Read("a.cfg"), "old");
    // The old file keeps its three bytes, and the temporary file written part way is not left
    // behind.
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.cfg"});
}

TEST(SafeFile, ReadWholeFileKeepsEveryByteAndRefusesWhatIsNotAFile)
{
    TempFolder folder;
    // The length is given so that the NUL byte and the CRLF are kept in the string. The read must
    // return all 7 bytes.
    const std::string bytes("a\r\nb\0c\n", 7);
    folder.Write("a.cfg", bytes);
    EXPECT_EQ(ReadWholeFile(folder.File("a.cfg")), bytes);
    EXPECT_FALSE(ReadWholeFile(folder.File("missing.cfg")).has_value());
    // A folder path reads as no value, the same as a missing file.
    EXPECT_FALSE(ReadWholeFile(folder.path()).has_value());
}

}  // namespace
}  // namespace settings
