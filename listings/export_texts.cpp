/*
 * Maps each export view and schedule format to the texts of the export dialog: the proposed file
 * name, the heading, the filter, the format caption and fixed messages for failure and for nothing
 * exported. ExportView::None and ScheduleFormat::Table fall out of their switches to the general
 * texts after them.
 */
#include "listings/export_texts.h"

#include <cstdio>

#include "listings/predict_lines.h"

namespace listings {

namespace {

// Any view without a case here, None included, is named "passes", so ExportFileName still gives a
// usable name for it.
std::string BaseName(ExportView view)
{
    switch (view) {
    case ExportView::PassList: return "pass-list";
    case ExportView::AllSatellites: return "all-satellites";
    case ExportView::TimeList: return "list-by-time";
    case ExportView::StationPlan: return "station-plan";
    case ExportView::SevenDayListing: return "7-day-listing";
    case ExportView::FourteenDayListing: return "14-day-listing";
    case ExportView::None: break;
    }
    return "passes";
}

}  // namespace

std::string ExportFileName(ExportView view, ScheduleFormat format)
{
    // The view's base name and the format's extension are joined by a dot, e.g. "station-plan" and
    // the CSV extension.
    return BaseName(view) + "." + ScheduleFileExtension(format);
}

std::string ExportHeading(ExportView view)
{
    switch (view) {
    case ExportView::PassList: return "Export the pass list";
    case ExportView::AllSatellites: return "Export the passes of all selected satellites";
    case ExportView::TimeList: return "Export the list by time";
    case ExportView::StationPlan: return "Export the station plan";
    case ExportView::SevenDayListing: return "Export the 7-day listing";
    case ExportView::FourteenDayListing: return "Export the 14-day listing";
    case ExportView::None: break;
    }
    return "Export passes";
}

std::string ExportStartText(const orbit::LocalDateTime& t)
{
    // Eighty bytes hold the fixed words and five fields of ordinary width; snprintf cuts a longer
    // result short rather than writing past the buffer.
    char text[80];
    std::snprintf(text, sizeof text, "Passes from %04d-%02d-%02d %02d:%02d UT (the time bar's instant)", t.Year, t.Month,
                  t.Day, t.Hour, t.Minute);
    return text;
}

std::string ExportFileFilter(ScheduleFormat format)
{
    switch (format) {
    case ScheduleFormat::Csv: return "CSV files (*.csv)";
    case ScheduleFormat::Ics: return "iCalendar files (*.ics)";
    case ScheduleFormat::Json: return "JSON lines (*.json)";
    // Table falls through to the text filter, which offers both .tsv and .txt files.
    case ScheduleFormat::Table: break;
    }
    return "Text files (*.tsv *.txt)";
}

std::string ExportFormatCaption(ScheduleFormat format)
{
    switch (format) {
    case ScheduleFormat::Csv: return "CSV";
    case ScheduleFormat::Ics: return "iCalendar";
    case ScheduleFormat::Json: return "JSON";
    case ScheduleFormat::Table: break;
    }
    return "Text";
}

std::string ExportFileFailure(const std::string& path, const std::string& reason)
{
    // The path and the reason both pass through PlainText before they are joined into the message.
    return "The export could not be written to " + PlainText(path) + ": " + PlainText(reason) +
           ". A file of that name is as it was.";
}

std::string ExportNothingChosenText()
{
    return "No satellite is chosen: nothing was exported.";
}

std::string ExportNothingComputedText()
{
    return "None of the chosen satellites could be computed: nothing was exported.";
}

}  // namespace listings
