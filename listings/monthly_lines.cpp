/*
 * Builds every text of the monthly A.O.S. lists from a MonthlyHeading, a day's entries and file
 * paths. The screen, file and printer headers share StationLine and the two labels, so all three
 * destinations name the station alike. The printer header goes to a PrintSink line by line through
 * PrintMonthlyLine, while file texts are gathered as line vectors and joined by MonthlyFileText.
 * IsMonthlyFileName accepts exactly the shape MonthlyFileName produces.
 */
#include "listings/monthly_lines.h"

#include "listings/list_text.h"
#include "orbit/calendar.h"

namespace listings {

namespace {

// Indexed by the MonthlyDestinations values 0..2, in that order.
const char* const kDestinationSuffix[] = {" (to Screen)", " (to Printer)", " (to File)"};

// One station line shared by all three headers; the latitude and longitude texts go in as typed,
// unchanged.
std::string StationLine(const MonthlyHeading& h)
{
    return "latitude : " + h.LatitudeText + "  " + "Longitude : " + h.LongitudeText;
}

const std::string kLocationLabel = "Location : ";
const std::string kPeriodLabel = "Period : ";
const char* const kLettersLegend = "( N = northbound; S = southbound )";

// Trims only ' ' characters, not tabs: "  (UT)  " gives "(UT)", and an empty or all-blank text
// gives an empty one.
std::string WithoutSurroundingBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string MonthlyDialogTitle(const std::string& name, int destination)
{
    // A destination outside 0..2 gets no suffix, so the array is never read past its end; 1 gives
    // " (to Printer)".
    const std::string suffix = destination >= kToScreen && destination <= kToFile ? kDestinationSuffix[destination] : "";
    return "Compile A.O.S. predictions for " + name + suffix;
}

std::vector<std::string> MonthlyScreenHeader(const MonthlyHeading& heading)
{
    return {heading.Name, StationLine(heading), "Timezone : " + heading.ZoneText, ""};
}

std::string MonthlyPeriodText(std::int32_t firstDay, std::int32_t lastDay)
{
    // Each day number becomes a calendar date at midnight, so LongDateText can write the weekday
    // and year of both ends.
    const auto date = [](std::int32_t day) {
        const orbit::CalendarDate d = orbit::DateOfDayNumber(day);
        return LongDateText(orbit::LocalDateTime{d.Year, d.Month, d.Day, 0, 0, 0});
    };
    return date(firstDay) + " to " + date(lastDay);
}

std::vector<std::string> MonthlyFileHeader(const MonthlyHeading& heading, int nsCodes)
{
    std::vector<std::string> lines{heading.Name, StationLine(heading), "Timezone : " + heading.ZoneText,
                                   kLocationLabel + heading.StationName, kPeriodLabel + heading.PeriodText};
    // The legend appears only when nsCodes is exactly 1.
    if (nsCodes == 1) lines.push_back(kLettersLegend);
    lines.push_back("");
    return lines;
}

std::vector<std::string> MonthlyFileFooter(const std::string& stationName, const std::string& writtenDate)
{
    return {"", kLocationLabel + stationName + "    Written " + writtenDate};
}

void PrintMonthlyHeader(PrintSink& sink, const MonthlyHeading& heading, int nsCodes)
{
    // The font size is set before the first line so the whole heading prints in 11 points, and
    // bold is switched on only around the name.
    sink.FontSize(11);
    sink.EndLine();
    sink.EmphasisA(true);
    PrintMonthlyLine(sink, heading.Name);
    sink.EmphasisA(false);
    // Unlike the screen and file headers, the printer trims the padded zone label because it joins
    // the station on one line.
    PrintMonthlyLine(sink, StationLine(heading) + "  " + "Timezone : " + WithoutSurroundingBlanks(heading.ZoneText));
    PrintMonthlyLine(sink, kLocationLabel + heading.StationName);
    PrintMonthlyLine(sink, kPeriodLabel + heading.PeriodText);
    if (nsCodes == 1) PrintMonthlyLine(sink, kLettersLegend);
    sink.EndLine();
}

void PrintMonthlyLine(PrintSink& sink, const std::string& line)
{
    // An empty line makes no Text call but still ends the line, so blank lines keep their space on
    // paper.
    if (!line.empty()) sink.Text(line);
    sink.EndLine();
}

std::string MonthlyDateText(int dateFormat, int year, int month, int day)
{
    // Year 2001, month 4, day 5 gives "2001/04/05" with format 0 and "05 Apr" with format 3; a
    // month outside 1..12 leaves the name part empty.
    const std::string dd = listings::ZeroPad(day, 2);
    const std::string mm = listings::ZeroPad(month, 2);
    const std::string yyyy = listings::ZeroPad(year, 4);
    const std::string mon = listings::MonthName(month);
    switch (dateFormat) {
    case 0: return yyyy + "/" + mm + "/" + dd;
    case 1: return mon + " " + dd + ", " + yyyy;
    case 2: return mon + " " + dd;
    case 3: return dd + " " + mon;
    default: return {};
    }
}

std::string WithMonthlyElevation(const std::string& entry, int maxElevation)
{
    // "09:41N" with 45 gives "09:41N 45° "; an elevation of 5 becomes "05°".
    return entry + " " + listings::ZeroPad(maxElevation, 2) + "\u00B0 ";
}

std::string MonthlyRow(const std::string& dateText, const MonthlyEntries& entries, int passesPerDay)
{
    std::string row = dateText + "  ";
    // passesPerDay is clamped to 1..8, the used slots of the nine-slot array: 0 still shows entry
    // 1, and 12 shows eight entries.
    const int last = passesPerDay < 1 ? 1 : passesPerDay > 8 ? 8 : passesPerDay;
    for (int j = 1; j <= last; ++j) {
        // The separator goes before every entry after the first, so entries "A", "", "B" give "A
        // B" and later columns keep their place.
        if (j > 1) row += ' ';
        row += entries[static_cast<std::size_t>(j)];
    }
    return row;
}

std::string MonthlyFileName(const std::string& name)
{
    // substr takes the whole text when fewer than eight characters remain: "NOAA 17" gives
    // "NOAA17.TXT".
    return listings::KeepAlphanumerics(name).substr(0, 8) + ".TXT";
}

bool IsMonthlyFileName(const std::string& fileName)
{
    constexpr std::string_view kEnd = ".TXT";
    // The length check comes first so that substr and compare stay in range; names of 4 to 12
    // bytes pass, ".TXT" alone included, and the comparison is case-sensitive, so "noaa.txt"
    // fails.
    if (fileName.size() < kEnd.size() || fileName.size() > kEnd.size() + 8) return false;
    const std::string stem = fileName.substr(0, fileName.size() - kEnd.size());
    // The stem is valid only if KeepAlphanumerics removes nothing from it.
    return fileName.compare(stem.size(), kEnd.size(), kEnd) == 0 && listings::KeepAlphanumerics(stem) == stem;
}

std::string MonthlyFileText(const std::vector<std::string>& lines)
{
    std::string text;
    // Every line, the last one included, ends with CR LF; an empty vector gives an empty text.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string MonthlyFileWrittenText(const std::string& path)
{
    return "The A.O.S. predictions were written to " + path;
}

std::string MonthlyFileFailedText(const std::string& path, const std::string& reason)
{
    return "The A.O.S. predictions could not be written to " + path + ": " + reason +
           ". An older file of that name is kept as it was.";
}

}  // namespace listings
