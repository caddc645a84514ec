#pragma once
// The texts of "E&xport...": what each list is exported as, the export dialog's captions, the
// file proposed for it and the message of a file that could not be written.
#include <string>

#include "listings/schedule.h"
#include "orbit/clock.h"

namespace listings {

// The views that can be exported: the pass lists, the station plan and the 7- and 14-day listings.
enum class ExportView { None, PassList, AllSatellites, TimeList, StationPlan, SevenDayListing, FourteenDayListing };

inline constexpr const char* kExportTitle = "Export";

// "pass-list.csv", "all-satellites.ics", "list-by-time.json", "station-plan.csv",
// "7-day-listing.ics": the file named after the view, with the format's extension.
std::string ExportFileName(ExportView view, ScheduleFormat format);
// "Export the pass list", "Export the station plan", ...: the dialog's heading.
std::string ExportHeading(ExportView view);
// "Passes from 2026-08-17 12:00 UT (the time bar's instant)".
std::string ExportStartText(const orbit::LocalDateTime& utStart);
// The save dialog's filter of a format: "CSV files (*.csv)".
std::string ExportFileFilter(ScheduleFormat format);
// The caption of a format's choice: "CSV", "iCalendar", "JSON".
std::string ExportFormatCaption(ScheduleFormat format);
// "The export could not be written to <path>: <reason>. A file of that name is as it was."
std::string ExportFileFailure(const std::string& path, const std::string& reason);
// "No satellite is chosen: nothing was exported."
std::string ExportNothingChosenText();
// "None of the chosen satellites could be computed: nothing was exported."
std::string ExportNothingComputedText();

}  // namespace listings
