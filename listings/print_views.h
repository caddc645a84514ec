#pragma once
// What the Print command prints for each view: the selected satellite's pass list, the day's
// ephemeris, the Keplerian elements, all selected satellites with one column per pass, and the
// list by time (PrintDayPage, in day_listing.h). Each view is a plain function of what it shows;
// the caller runs the scans and ends the job.
#include <string>
#include <string_view>
#include <vector>

#include "listings/print_sink.h"
#include "orbit/clock.h"
#include "orbit/element_set.h"
#include "orbit/pass_table.h"

namespace listings {

// The degree sign in UTF-8.
inline constexpr const char* kDegreeSign = "\xC2\xB0";

// The Print command's values: PrintView.
enum PrintViews : int {
    kPrintNothing = 0,
    kPrintPassList = 1,
    kPrintEphemeris = 2,
    kPrintElements = 3,
    kPrintAllSatellites = 4,
    kPrintTimeList = 5,
};

// The title of the printer's messages, and the message of a job that failed.
inline constexpr const char* kPrintTitle = "Print";
std::string PrinterFailure(const std::string& reason);

// Text helpers of the printed views and the multi-day listings.
namespace printout {

// The day label of a list day: 0 " yesterday ", 1 " today ", 2 " tomorrow ", otherwise
// "User select".
std::string DayLabel(int listDay);
// "Sunday, December 28, 2025".
std::string LongDateText(const orbit::LocalDateTime& date);
// The list date: the computer clock's date-time moved by listDay - 1 whole days, as LongDateText.
std::string ListDateText(const orbit::LocalDateTime& now, int listDay);
// Month and day of an element set's epoch day, counted as days of 1900 (a year without
// 29 February): 1.x "January 1", 60.x "March 1", 156.4 "June 5".
std::string EpochMonthDay(double epochDay);
// Whole minutes from AOS to LOS, both "hh:mm": 60 x hours + minutes of each, no correction
// across midnight.
int Duration(const std::string& aos, const std::string& los);
// A number in a pattern of "#" (a digit shown only when significant), "0" (a digit always shown)
// and one ".": rounded to the places after the point, trailing zeros after it dropped, the point
// kept; "######" gives an empty text for zero.
std::string FormatNumber(double value, std::string_view pattern);
// Semi-major axis in whole kilometres, halves to even: 331.25 x (1440 / meanMotion)^(2/3).
long SemiMajorAxisKm(double meanMotion);
// 36 "_".
std::string Rule();

}  // namespace printout

// The headings the pass views share: the list date D, the day label L and the zone label.
struct PrintHeading {
    std::string DateText;
    std::string DayLabel;
    std::string ZoneText;
};

// The selected satellite's pass list: every pass of the table, with no minimum-elevation test.
void PrintPassList(PrintSink& sink, const std::string& name, const PrintHeading& heading,
                   const orbit::DayPassTable& table);

// The day's ephemeris from its stored lines, headed by the ephemeris day's date.
void PrintEphemeris(PrintSink& sink, const std::string& name, const std::string& dateText,
                    const std::string& zoneText, const std::vector<std::string>& lines);

// The Keplerian elements of a set.
void PrintElements(PrintSink& sink, const orbit::ElementSet& set);

// All selected satellites: the heading (font size 9), then one block per shown satellite with
// one column per pass index, so a pass under the minimum elevation leaves its column empty.
void PrintAllSatellitesHeading(PrintSink& sink, const PrintHeading& heading);
void PrintAllSatellitesBlock(PrintSink& sink, const std::string& satName, const std::string& zoneText,
                             const orbit::DayPassTable& table, int minimumElevation);

}  // namespace listings
