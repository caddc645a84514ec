#include "listings/day_listing.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "listings/list_text.h"
#include "listings/pass_lists.h"
#include "listings/print_views.h"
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

// Where the two halves of a day page start, and where each field of a half stands from there:
// direction, name, AOS, LOS, duration and elevation. Each heading starts in the column of its
// values, and each column stands two or more blanks from the next one (three or more between the
// values), so that the text read back from the page keeps every heading over its values.
constexpr int kLeftHalf = 2;
constexpr int kRightHalf = 53;
struct DayPageColumn {
    int Offset;
    const char* Heading;
};
constexpr std::array<DayPageColumn, 6> kDayPageColumns = {
    {{0, "N/S"}, {5, "Satellite"}, {20, "A.O.S."}, {29, "L.O.S."}, {38, "Dur."}, {44, "Elev"}}};

// The six fields of a print line ("07:15S  METOP-B       07:15  07:21   06    04°"): direction,
// name, AOS, LOS, duration and elevation; none for an empty line.
std::array<std::string, 6> PrintLineFields(const std::string& line)
{
    if (line.empty()) return {};
    std::string name = Utf8Mid(line, 9, 12);
    name.erase(name.find_last_not_of(' ') + 1);
    // After the LOS: blanks, the duration (two or three digits), blanks, the elevation.
    std::istringstream rest(Utf8Mid(line, 35));
    std::string duration;
    std::string elevation;
    rest >> duration >> elevation;
    return {Utf8Mid(line, 6, 1), name, Utf8Mid(line, 23, 5), Utf8Mid(line, 30, 5), duration, elevation};
}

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
    for (const int half : {kLeftHalf, kRightHalf}) {
        for (const DayPageColumn& column : kDayPageColumns) {
            sink.Tab(half + column.Offset);
            sink.Text(column.Heading);
        }
    }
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
        for (const auto& [half, line] : {std::pair{kLeftHalf, &left}, {kRightHalf, &right}}) {
            const std::array<std::string, 6> fields = PrintLineFields(*line);
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (fields[f].empty()) continue;
                sink.Tab(half + kDayPageColumns[f].Offset);
                sink.Text(fields[f]);
            }
        }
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

std::string ListingText(const std::vector<ListingDay>& days, const StationTexts& station)
{
    TextPrintSink file;
    for (const ListingDay& day : days) WriteDaySection(file, LongDateText(day.Day), station, day.Lines);
    return file.text();
}

void PrintListing(PrintSink& sink, const std::vector<ListingDay>& days, const StationTexts& station,
                  const orbit::LocalDateTime& printed)
{
    SetDayPageFooter(sink, station, printed);
    for (const ListingDay& day : days) PrintDayPage(sink, LongDateText(day.Day), station, day.Lines);
    sink.EndJob();
}

}  // namespace listings
