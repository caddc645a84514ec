#include "listings/day_listing.h"

#include <algorithm>

#include "listings/list_text.h"
#include "listings/pass_lists.h"
#include "listings/text_print_sink.h"
#include "orbit/calendar.h"

namespace listings {

StationTexts StationTextsOf(const settings::StationSettings& settings)
{
    return StationTexts{settings.StationName, settings.LatitudeText, settings.LongitudeText};
}

std::string ListingFileFailure(const std::string& path, const std::string& reason)
{
    return "The listing could not be written to " + path + ": " + reason + ".";
}

std::string ListingFileName(int days)
{
    return std::to_string(days) + "_day.txt";
}

std::vector<std::string> DayPrintLines(orbit::OrbitalModel& model, const std::vector<int>& sets,
                                       const orbit::LocalDateTime& day, int minimumElevation)
{
    std::vector<std::string> lines;
    ListContext context;
    context.MinimumElevation = minimumElevation;
    orbit::DayPassTable& table = model.dayPassTable();
    table.PassMaxElevation.fill(0);
    for (const int slot : sets) {
        model.PassesOfDay(slot, day);
        const std::vector<std::string> passes = BuildPrintLines(table, model.setTable()[slot].Name, context);
        lines.insert(lines.end(), passes.begin(), passes.end());
    }
    SortListLines(lines);
    return lines;
}

void WriteDaySection(PrintSink& sink, const std::string& title, const StationTexts& station,
                     const std::vector<std::string>& lines)
{
    const std::string separator(47, '=');
    sink.EndLine();
    sink.Tab(2);
    sink.Text(title);
    sink.EndLine();
    sink.Tab(2);
    sink.Text("Location : " + station.StationName);
    sink.Tab(30);
    sink.Text("lat : " + station.LatitudeText + "   lon : " + station.LongitudeText);
    sink.EndLine();
    sink.EndLine();
    sink.Tab(2);
    sink.Text("N/S Satellite     A.O.S. L.O.S.  Dur.  Elevation");
    sink.EndLine();
    sink.Tab(2);
    sink.Text(separator);
    sink.EndLine();
    for (const std::string& line : lines) {
        sink.Tab(3);
        sink.Text(Utf8Mid(line, 6));
        sink.EndLine();
    }
    sink.Tab(2);
    sink.Text(separator);
    sink.EndLine();
    sink.EndLine();
    sink.EndLine();
}

int DayPageRows(int lineCount)
{
    // (n + 1) / 2 is whole or a half; a half goes to the even neighbour.
    const int twice = lineCount + 1;
    if (twice % 2 == 0) return twice / 2;
    const int below = twice / 2;
    return below % 2 == 0 ? below : below + 1;
}

namespace {

// The lines of a day page above its first row: an empty line, the title, an empty line, the
// column headings, an empty line.
constexpr int kDayPageHeadLines = 5;
// Where the two columns of a day page start: the direction and name, then the times, duration
// and elevation. The headings stand over them, "N/S" centred over the direction letter as in the
// listing file.
constexpr int kLeftName = 3;
constexpr int kLeftTimes = 23;
constexpr int kRightName = 54;
constexpr int kRightTimes = 74;
// The times part of a print line starts with two blanks before the AOS.
constexpr int kTimesIndent = 2;

void DayPageHeading(PrintSink& sink, const std::string& title, const StationTexts& station)
{
    sink.EndLine();
    sink.EmphasisA(true);
    sink.EmphasisB(true);
    sink.Tab(2);
    sink.Text(title);
    sink.EmphasisB(false);
    sink.Tab(32);
    sink.Text("Location : " + station.StationName);
    sink.Tab(60);
    sink.Text("lat : " + station.LatitudeText + "   lon : " + station.LongitudeText);
    sink.EndLine();
    sink.EndLine();
    sink.EmphasisB(true);
    sink.Tab(kLeftName - 1);
    sink.Text(kDayPageNames);
    sink.Tab(kLeftTimes + kTimesIndent);
    sink.Text(kDayPageTimes);
    sink.Tab(kRightName - 1);
    sink.Text(kDayPageNames);
    sink.Tab(kRightTimes + kTimesIndent);
    sink.Text(kDayPageTimes);
    sink.EndLine();
    sink.EmphasisB(false);
    sink.EmphasisA(false);
    sink.EndLine();
}

// The lines first .. first + count - 1 in two balanced columns.
void DayPageRowsOf(PrintSink& sink, const std::vector<std::string>& lines, std::size_t first, int count)
{
    const int rows = DayPageRows(count);
    for (int i = 0; i < rows; ++i) {
        const std::string& left = lines[first + static_cast<std::size_t>(i)];
        const std::string right = i + rows < count ? lines[first + static_cast<std::size_t>(i + rows)] : std::string();
        sink.Tab(kLeftName);
        sink.Text(Utf8Mid(left, 6, 15));
        sink.Tab(kLeftTimes);
        sink.Text(Utf8Mid(left, 21));
        sink.Tab(kRightName);
        sink.Text(Utf8Mid(right, 6, 15));
        sink.Tab(kRightTimes);
        sink.Text(Utf8Mid(right, 21));
        sink.EndLine();
    }
}

}  // namespace

std::string DayPageFooter(const StationTexts& station, int page, const std::string& printedDate)
{
    return "Location : " + station.StationName + "    Page " + std::to_string(page) + "    Printed " + printedDate;
}

void SetDayPageFooter(PrintSink& sink, const StationTexts& station, const orbit::LocalDateTime& printed)
{
    const std::string date = LongDateText(printed);
    sink.SetPageFooter([station, date](int page) { return DayPageFooter(station, page, date); });
}

void PrintDayPage(PrintSink& sink, const std::string& title, const StationTexts& station,
                  const std::vector<std::string>& lines)
{
    sink.FontSize(10);
    const int n = static_cast<int>(lines.size());
    int first = 0;
    bool continued = false;
    do {
        int room = sink.LinesLeft();
        if (room < kDayPageHeadLines + 1) {
            sink.NewPage();
            room = sink.LinesLeft();
        }
        // A page holds no more than the day's lines (a sink without pages has room for any number).
        const int rowsFit = std::max(1, std::min(room, n + kDayPageHeadLines) - kDayPageHeadLines);
        // As many lines as fit in two balanced columns on this page.
        int count = std::min(n - first, 2 * rowsFit);
        while (count > 1 && DayPageRows(count) > rowsFit) --count;
        DayPageHeading(sink, continued ? title + kContinued : title, station);
        DayPageRowsOf(sink, lines, static_cast<std::size_t>(first), count);
        first += count;
        continued = true;
    } while (first < n);
    sink.EndLine();
    sink.EndLine();
}

std::string ListingText(orbit::OrbitalModel& model, const std::vector<int>& sets, const orbit::LocalDateTime& now,
                        int days, const StationTexts& station, int minimumElevation, std::vector<std::string>* lastDay)
{
    TextPrintSink file;
    for (int d = 0; d < days; ++d) {
        const orbit::LocalDateTime day = orbit::AddDays(now, d);
        std::vector<std::string> lines = DayPrintLines(model, sets, day, minimumElevation);
        WriteDaySection(file, LongDateText(day), station, lines);
        if (lastDay) *lastDay = std::move(lines);
    }
    return file.text();
}

void PrintListing(PrintSink& sink, orbit::OrbitalModel& model, const std::vector<int>& sets,
                  const orbit::LocalDateTime& now, int days, const StationTexts& station, int minimumElevation,
                  std::vector<std::string>* lastDay)
{
    SetDayPageFooter(sink, station, now);
    for (int d = 0; d < days; ++d) {
        const orbit::LocalDateTime day = orbit::AddDays(now, d);
        std::vector<std::string> lines = DayPrintLines(model, sets, day, minimumElevation);
        PrintDayPage(sink, LongDateText(day), station, lines);
        if (lastDay) *lastDay = std::move(lines);
    }
    sink.EndJob();
}

}  // namespace listings
