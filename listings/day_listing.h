#pragma once
// The seven- and fourteen-day listings: day by day, the passes of the shown satellites merged in
// order of AOS, to a text file ("7_day.txt", "14_day.txt") or to the printer in two columns per
// day (PrintDayPage, which also prints the list by time).
#include <string>
#include <vector>

#include "listings/pass_lists.h"
#include "listings/print_sink.h"
#include "orbit/clock.h"
#include "orbit/orbital_model.h"
#include "settings/settings_files.h"

namespace listings {

// The title of the listing's messages.
inline constexpr const char* kListingTitle = "Extended Printout";
// The busy panel's lines, top to bottom, while the printer listing works.
inline constexpr const char* kSplashLines[] = {"CALCULATING PREDICTIONS", "Please be Patient", "Make sure your",
                                               "P R I N T E R", "is connected, and switched ON"};
// The message of a listing file that could not be written.
std::string ListingFileFailure(const std::string& path, const std::string& reason);

// The station as its settings file has it typed, for the listings' headings.
struct StationTexts {
    std::string StationName;
    std::string LatitudeText;
    std::string LongitudeText;
};
StationTexts StationTextsOf(const settings::StationSettings& settings);

// "7_day.txt" for 7 days, "14_day.txt" for 14.
std::string ListingFileName(int days);

// One day of the listing: its date and its passes' print lines, sorted (SortListLines).
struct ListingDay {
    orbit::LocalDateTime Day;
    std::vector<PrintedPass> Lines;
};

// One day's section of the listing file, through the print-position rule of `sink`.
void WriteDaySection(PrintSink& sink, const std::string& title, const StationTexts& station,
                     const std::vector<std::string>& lines);


// One day's section on the printer, in two columns balanced on each page: a day that does not
// fit goes on at the top of the next page under its title and " (continued)". With `details`
// (lines that end with the pass details, PassDetailsText) the page has one column of the wider
// lines, the AOS and LOS azimuths and the time of the highest elevation after the elevation.
// Each pass shows its satellite's whole name: in 24 columns on a page of one column, in 15 of a
// half of two, in narrower letters where the sink has them when it is longer.
void PrintDayPage(PrintSink& sink, const std::string& title, const StationTexts& station,
                  const std::vector<PrintedPass>& passes, bool details = false);

// The foot of each page of the listings and the list by time: "Location : Birmingham    Page 2
//    Printed Thursday, January 15, 2026".
std::string DayPageFooter(const StationTexts& station, int page, const std::string& printedDate);
// Puts that footer, with the date of `printed`, on every page of the sink's job.
void SetDayPageFooter(PrintSink& sink, const StationTexts& station, const orbit::LocalDateTime& printed);

// The rows of PrintDayPage for n lines: (n + 1) / 2 rounded halves to even.
int DayPageRows(int lineCount);

// The whole listing of its days: the file text (CR LF line ends, UTF-8), or the printed pages,
// each with the footer naming the date `printed`, followed by the end of the job.
std::string ListingText(const std::vector<ListingDay>& days, const StationTexts& station);
void PrintListing(PrintSink& sink, const std::vector<ListingDay>& days, const StationTexts& station,
                  const orbit::LocalDateTime& printed);

}  // namespace listings
