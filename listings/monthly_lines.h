#pragma once
// The texts of the monthly A.O.S. lists: the dialog's title, the headers for the screen, the
// printer and the file, the date of a row, a pass entry's elevation, the row itself, the file's
// name and the refusal for a satellite that is not polar orbiting. The screen, the printer, the
// file and the command line all take their lines from here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "listings/print_sink.h"

namespace listings {

// Where a monthly list goes (the item of the "&Monthly Lists" submenu).
enum MonthlyDestinations : int { kToScreen = 0, kToPrinter = 1, kToFile = 2 };

// The refusal for a set whose inclination is below 30 degrees. The text starts with an empty line.
inline constexpr const char* kMonthlyRefusalTitle = "Can't Do !  -  Orbital Inclination < 30\u00B0";
inline constexpr const char* kMonthlyRefusalText =
    "\r\nThis is not a Polar Orbiting satellite\r\nA.O.S. predictions cannot be made.";

// "Compile A.O.S. predictions for NOAA 19 (to Printer)".
std::string MonthlyDialogTitle(const std::string& name, int destination);

// What the headers name: the set, the station as typed in the settings, the zone label of list
// headings (the zone name in parentheses padded with blanks to eight characters), and for the
// file and the printer the station's name and the period (MonthlyPeriodText).
struct MonthlyHeading {
    std::string Name;
    std::string LatitudeText;
    std::string LongitudeText;
    std::string ZoneText;
    std::string StationName;
    std::string PeriodText;
};

// The days a list covers, with their years: "Sunday, December 28, 2025 to Tuesday, January 27,
// 2026", from two day counts of DayNumber.
std::string MonthlyPeriodText(std::int32_t firstDay, std::int32_t lastDay);

// Screen: name, station, zone, an empty line.
std::vector<std::string> MonthlyScreenHeader(const MonthlyHeading& heading);
// File: as the screen, then "Location : " with the station's name, "Period : " with the period,
// the letters' legend when letters are shown, and the empty line.
std::vector<std::string> MonthlyFileHeader(const MonthlyHeading& heading, int nsCodes);
// The file's last lines after the rows: an empty line and "Location : Birmingham    Written
// Sunday, December 28, 2025" with the date it was written.
std::vector<std::string> MonthlyFileFooter(const std::string& stationName, const std::string& writtenDate);
// Printer: an empty line, the name in bold, station and zone on one line (the zone without its
// blanks), the location, the period, the letters' legend when letters are shown, an empty line;
// printed in 11 points. The pages' footer is the listings' (SetDayPageFooter).
void PrintMonthlyHeader(PrintSink& sink, const MonthlyHeading& heading, int nsCodes);
// One line on paper.
void PrintMonthlyLine(PrintSink& sink, const std::string& line);

// The date at the start of a row by the date format: 0 "2001/04/05", 1 "Apr 05, 2001",
// 2 "Apr 05", 3 "05 Apr", 4 (and any other) no date.
std::string MonthlyDateText(int dateFormat, int year, int month, int day);

// A pass entry with its highest elevation: "09:41N" becomes "09:41N 45° " (with a closing blank).
std::string WithMonthlyElevation(const std::string& entry, int maxElevation);

// The chosen entries of one day, 1..8 (entry 0 unused); empty entries are empty texts.
using MonthlyEntries = std::array<std::string, 9>;
// Date, two blanks, then entries 1..passesPerDay separated by single blanks; an empty entry
// still brings its blank.
std::string MonthlyRow(const std::string& dateText, const MonthlyEntries& entries, int passesPerDay);

// The file's name: the first eight letters and digits of the set's name and ".TXT"
// ("NOAA 17" gives "NOAA17.TXT"; an empty name gives ".TXT").
std::string MonthlyFileName(const std::string& name);
// Whether a file name is one MonthlyFileName gives: at most eight letters or digits and ".TXT".
bool IsMonthlyFileName(const std::string& fileName);
// Lines joined with CR LF after each, as the list file holds them.
std::string MonthlyFileText(const std::vector<std::string>& lines);

// The message after a list file was written, and the one when it could not be.
std::string MonthlyFileWrittenText(const std::string& path);
std::string MonthlyFileFailedText(const std::string& path, const std::string& reason);
inline constexpr const char* kMonthlyFileTitle = "Monthly Lists";

}  // namespace listings
