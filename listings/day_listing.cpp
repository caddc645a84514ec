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
        model.SetInstantFromDate(day);
        model.SetUpSatellite(slot);
        std::int16_t hour = 0;
        model.ScanDay(hour);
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

void PrintDayPage(PrintSink& sink, const std::string& title, const StationTexts& station,
                  const std::vector<std::string>& lines)
{
    sink.FontSize(10);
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
    sink.Tab(2);
    sink.Text("N/S Satellite");
    sink.Tab(22);
    sink.Text("A.O.S. L.O.S. Dur.  Elev");
    sink.Tab(49);
    sink.Text("N/S Satellite");
    sink.Tab(68);
    sink.Text("A.O.S. L.O.S. Dur.  Elev");
    sink.EndLine();
    sink.EmphasisB(false);
    sink.EmphasisA(false);
    sink.EndLine();
    const int n = static_cast<int>(lines.size());
    const int rows = DayPageRows(n);
    for (int i = 0; i < rows; ++i) {
        const std::string& left = lines[static_cast<std::size_t>(i)];
        const std::string right = i + rows < n ? lines[static_cast<std::size_t>(i + rows)] : std::string();
        sink.Tab(3);
        sink.Text(Utf8Mid(left, 6, 15));
        sink.Tab(23);
        sink.Text(Utf8Mid(left, 21));
        sink.Tab(54);
        sink.Text(Utf8Mid(right, 6, 15));
        sink.Tab(74);
        sink.Text(Utf8Mid(right, 21));
        sink.EndLine();
    }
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
    for (int d = 0; d < days; ++d) {
        const orbit::LocalDateTime day = orbit::AddDays(now, d);
        std::vector<std::string> lines = DayPrintLines(model, sets, day, minimumElevation);
        PrintDayPage(sink, LongDateText(day), station, lines);
        if (lastDay) *lastDay = std::move(lines);
    }
    sink.EndJob();
}

}  // namespace listings
