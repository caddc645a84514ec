#pragma once
// What the Print command prints for each view: the selected satellite's pass list, the day's
// ephemeris, the Keplerian elements, all selected satellites with one column per pass, and the
// list by time (PrintDayPage, in day_listing.h). Each view is a plain function of what it shows;
// the caller runs the scans and ends the job.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "listings/print_sink.h"
#include "orbit/clock.h"
#include "orbit/element_set.h"
#include "orbit/pass_table.h"

namespace listings {

// The Print command's values: PrintView.
enum PrintViews : int {
    kPrintNothing = 0,
    kPrintPassList = 1,
    kPrintEphemeris = 2,
    kPrintElements = 3,
    kPrintAllSatellites = 4,
    kPrintTimeList = 5,
    kPrintStationPlan = 6,
};

// The PDF file the print dialog proposes for a print job: "pass-list.pdf", "ephemeris.pdf",
// "keplerian-elements.pdf", "all-satellites.pdf", "list-by-time.pdf", "station-plan.pdf" for the views, "7-day-listing.pdf"
// and "14-day-listing.pdf" for the listings, "monthly-list.pdf" for the monthly lists.
std::string PrintFileName(int view);
std::string ListingPrintFileName(int days);
inline constexpr const char* kMonthlyPrintFileName = "monthly-list.pdf";

// The title of the printer's messages, and the message of a job that failed.
inline constexpr const char* kPrintTitle = "Print";
std::string PrinterFailure(const std::string& reason);

// Text pieces of the printed views only; dates, numbers and durations come from list_text.h.
namespace printout {

// The day label of a list day: 0 " yesterday ", 1 " today ", 2 " tomorrow ", otherwise
// "User select".
std::string DayLabel(int listDay);
// 36 "_".
std::string Rule();

}  // namespace printout

// The headings the pass views share: the list date D, the day label L and the zone label.
struct PrintHeading {
    std::string DateText;
    std::string DayLabel;
    std::string ZoneText;
};

// The selected satellite's pass list: every pass of the table, with no minimum-elevation test;
// with `details`, the pass details (PassDetailsText) in a column of their own.
void PrintPassList(PrintSink& sink, const std::string& name, const PrintHeading& heading,
                   const orbit::DayPassTable& table, bool details = false);

// After the title of a printed table that goes on over a page break.
inline constexpr const char* kContinued = " (continued)";

// The printed ephemeris: its columns start at kEphemerisColumn.
inline constexpr int kEphemerisColumn = 18;
// The texts of one ephemeris step in the printed columns: orbit (on the first step of an orbit
// only), time, mean anomaly, range, elevation, azimuth, range rate, altitude, sub-satellite
// latitude and longitude west, as the step's ephemeris line writes them.
std::array<std::string, 10> EphemerisPrintFields(const orbit::EphemerisStep& step);

// The day's ephemeris, headed by the ephemeris day's date: each heading, its unit and its values
// start in the same column, and an empty line stands between passes. Steps that go on over a
// page break go on under the name with " (continued)" and the column headings.
void PrintEphemeris(PrintSink& sink, const std::string& name, const std::string& dateText,
                    const std::string& zoneText, const std::vector<orbit::EphemerisStep>& steps);

// The Keplerian elements of a set, then its epoch in full and its age at the UT day count `atDay`.
void PrintElements(PrintSink& sink, const orbit::ElementSet& set, double atDay);

// All selected satellites: the heading (font size 9), then one block per shown satellite with
// one column per pass index, so a pass under the minimum elevation leaves its column empty; with
// `details`, three rows more: the AOS and LOS azimuths and the time of the highest elevation.
void PrintAllSatellitesHeading(PrintSink& sink, const PrintHeading& heading);
void PrintAllSatellitesBlock(PrintSink& sink, const std::string& satName, const std::string& zoneText,
                             const orbit::DayPassTable& table, int minimumElevation, bool details = false);

}  // namespace listings
