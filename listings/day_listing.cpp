#include "listings/day_listing.h"

#include <algorithm>
#include <array>
#include <sstream>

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

// Where the two halves of a day page start, and where each field of a pass stands from there:
// direction, name, AOS, LOS, duration and elevation, then the pass details (AOS and LOS azimuths,
// time of the highest elevation) of a page in one column. Each heading starts in the column of
// its values, and each column stands two or more blanks from the next one (three or more between
// the values), so that the text read back from the page keeps every heading over its values. A
// name has the columns up to two blanks before the AOS.
constexpr int kLeftHalf = 2;
constexpr int kRightHalf = 53;
constexpr std::size_t kNameField = 1;
constexpr std::array<const char*, 9> kDayPageHeadings = {"N/S",  "Satellite", "A.O.S.", "L.O.S.", "Dur.",
                                                         "Elev", "AOS Az",    "LOS Az", "Max at"};
// A half of two: a name in 15 columns, the elevation's heading ending 47 columns on, three blanks
// before the next half.
constexpr std::array<int, 6> kHalfOffsets = {0, 5, 22, 30, 38, 44};
// One column: a name in 24 columns, the longest name of an element set.
constexpr std::array<int, 9> kColumnOffsets = {0, 5, 31, 40, 49, 55, 62, 71, 80};

// How a day page is laid out: two halves of the pass fields, or one column of the fields and
// the pass details.
struct DayPageShape {
    std::vector<int> Halves;
    std::vector<int> Offsets;   // of each field shown, from the start of a half
    int NameColumns() const { return Offsets[kNameField + 1] - Offsets[kNameField] - 2; }
};
DayPageShape ShapeOf(bool details)
{
    if (details) return {{kLeftHalf}, {kColumnOffsets.begin(), kColumnOffsets.end()}};
    return {{kLeftHalf, kRightHalf}, {kHalfOffsets.begin(), kHalfOffsets.end()}};
}

// The rows of a page of n lines in its shape.
int RowsOf(const DayPageShape& shape, int lineCount)
{
    return shape.Halves.size() == 2 ? DayPageRows(lineCount) : lineCount;
}

// The fields of a pass ("07:15S  METOP-B       07:15  07:21   06    04°", then the pass details
// if it has them): direction, the satellite's whole name, AOS, LOS, duration, elevation, AOS
// azimuth, LOS azimuth and the time of the highest elevation; none for an empty line.
std::array<std::string, 9> PrintLineFields(const PrintedPass& pass)
{
    const std::string& line = pass.Line;
    if (line.empty()) return {};
    // After the LOS: blanks, the duration (two or three digits), blanks, the elevation, then the
    // details, each after blanks.
    std::istringstream rest(Utf8Mid(line, 35));
    std::array<std::string, 9> fields = {Utf8Mid(line, 6, 1), pass.Name, Utf8Mid(line, 23, 5), Utf8Mid(line, 30, 5)};
    for (std::size_t f = 4; f < fields.size() && rest >> fields[f];) ++f;
    return fields;
}

void DayPageHeading(PrintSink& sink, const std::string& title, const StationTexts& station, const DayPageShape& shape)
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
    for (const int half : shape.Halves) {
        for (std::size_t f = 0; f < shape.Offsets.size(); ++f) {
            sink.Tab(half + shape.Offsets[f]);
            sink.Text(kDayPageHeadings[f]);
        }
    }
    sink.EndLine();
    sink.EmphasisB(false);
    sink.EmphasisA(false);
    sink.EndLine();
}

// The passes first .. first + count - 1 in the shape's columns, balanced.
void DayPageRowsOf(PrintSink& sink, const std::vector<PrintedPass>& passes, std::size_t first, int count,
                   const DayPageShape& shape)
{
    const int rows = RowsOf(shape, count);
    for (int i = 0; i < rows; ++i) {
        for (std::size_t h = 0; h < shape.Halves.size(); ++h) {
            const int index = i + static_cast<int>(h) * rows;
            if (index >= count) continue;
            const std::array<std::string, 9> fields = PrintLineFields(passes[first + static_cast<std::size_t>(index)]);
            for (std::size_t f = 0; f < shape.Offsets.size(); ++f) {
                if (fields[f].empty()) continue;
                sink.Tab(shape.Halves[h] + shape.Offsets[f]);
                if (f == kNameField)
                    sink.TextWithin(fields[f], shape.NameColumns());
                else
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
                  const std::vector<PrintedPass>& passes, bool details)
{
    const DayPageShape shape = ShapeOf(details);
    const int columns = static_cast<int>(shape.Halves.size());
    sink.FontSize(10);
    const int n = static_cast<int>(passes.size());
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
        // As many lines as fit in the page's balanced columns.
        int count = std::min(n - first, columns * rowsFit);
        while (count > 1 && RowsOf(shape, count) > rowsFit) --count;
        DayPageHeading(sink, continued ? title + kContinued : title, station, shape);
        DayPageRowsOf(sink, passes, static_cast<std::size_t>(first), count, shape);
        first += count;
        continued = true;
    } while (first < n);
    sink.EndLine();
    sink.EndLine();
}

std::string ListingText(const std::vector<ListingDay>& days, const StationTexts& station)
{
    TextPrintSink file;
    for (const ListingDay& day : days) WriteDaySection(file, LongDateText(day.Day), station, LinesOf(day.Lines));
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
