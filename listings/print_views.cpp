#include "listings/print_views.h"

#include <algorithm>

#include "listings/keplers.h"
#include "listings/list_text.h"
#include "listings/text_print_sink.h"
#include "orbit/calendar.h"
#include "listings/pass_texts.h"

namespace listings {

std::string PrinterFailure(const std::string& reason)
{
    return "Nothing was printed: " + reason + ".";
}

namespace printout {

std::string DayLabel(int listDay)
{
    switch (listDay) {
    case 0: return " yesterday ";
    case 1: return " today ";
    case 2: return " tomorrow ";
    default: return "User select";
    }
}

std::string Rule()
{
    return std::string(36, '_');
}

}  // namespace printout

namespace {

// The pass indexes of a table: 1..PassCount, at most the table's size.
int PassesOf(const orbit::DayPassTable& table)
{
    return std::clamp<int>(table.PassCount, 0, orbit::kMaxPasses);
}

void Line(PrintSink& sink, int column, const std::string& text)
{
    sink.Tab(column);
    sink.Text(text);
    sink.EndLine();
}

std::string DatedHeading(const PrintHeading& heading)
{
    return heading.DateText + "  [" + heading.DayLabel + "]";
}

}  // namespace

void PrintPassList(PrintSink& sink, const std::string& name, const PrintHeading& heading,
                   const orbit::DayPassTable& table)
{
    sink.EndLine();
    sink.EmphasisA(true);
    sink.EmphasisB(true);
    Line(sink, 20, name);
    sink.EmphasisA(false);
    sink.EndLine();
    Line(sink, 20, DatedHeading(heading));
    sink.EmphasisB(false);
    sink.EmphasisA(true);
    sink.EndLine();
    Line(sink, 20, " AOS      LOS      Eqx    Max  Duration");
    sink.EmphasisA(false);
    Line(sink, 18, heading.ZoneText + " " + heading.ZoneText + "  (deg.W) Elev.  (min)");
    sink.EndLine();
    for (int n = 1; n <= PassesOf(table); ++n) {
        const auto i = static_cast<std::size_t>(n);
        sink.Tab(20);
        sink.Text(AosText(table, n));
        sink.Spc(4);
        sink.Text(LosText(table, n) + listings::RightAlign(360 - table.CrossingLongitude[i], 8) + kDegree +
                  listings::RightAlign(table.PassMaxElevation[i], 5) + kDegree +
                  listings::RightAlign(PassDurationMinutes(table, n), 7));
        sink.EndLine();
    }
    Line(sink, 20, printout::Rule());
}

void PrintEphemeris(PrintSink& sink, const std::string& name, const std::string& dateText,
                    const std::string& zoneText, const std::vector<std::string>& lines)
{
    sink.EndLine();
    sink.EmphasisA(true);
    sink.EmphasisB(true);
    Line(sink, 10, name);
    sink.EmphasisA(false);
    sink.EndLine();
    Line(sink, 10, dateText);
    sink.EmphasisB(false);
    sink.EmphasisA(true);
    sink.EndLine();
    Line(sink, 10, "Orbit   Time     MA   Range  EL   AZ    RR   ALT   Slat  Slon");
    sink.EmphasisA(false);
    Line(sink, 16, zoneText + "          km    " + kDegree + "    " + kDegree + "          km     " +
                       kDegree + " (deg.W)");
    sink.EndLine();
    for (const std::string& line : lines) Line(sink, 18, line);
    Line(sink, 10, printout::Rule() + printout::Rule());
}

void PrintElements(PrintSink& sink, const orbit::ElementSet& set)
{
    sink.EndLine();
    sink.EmphasisA(true);
    sink.EmphasisB(true);
    Line(sink, 20, set.Name);
    sink.EmphasisB(false);
    sink.EmphasisA(false);
    sink.EndLine();
    Line(sink, 20, "Keplerian elements at " + EpochMonthDay(set.EpochDay));
    sink.EndLine();
    for (const KeplerElement& element : KeplerElements(set)) {
        sink.Tab(20);
        sink.Text(element.Label);
        sink.Tab(40);
        sink.Text(element.Value);
        sink.EndLine();
    }
}

void PrintAllSatellitesHeading(PrintSink& sink, const PrintHeading& heading)
{
    sink.FontSize(9);
    sink.EndLine();
    sink.EmphasisA(true);
    sink.EmphasisB(true);
    Line(sink, 20, DatedHeading(heading));
    sink.EmphasisB(false);
    sink.EmphasisA(false);
    sink.EndLine();
}

void PrintAllSatellitesBlock(PrintSink& sink, const std::string& satName, const std::string& zoneText,
                             const orbit::DayPassTable& table, int minimumElevation)
{
    const int count = PassesOf(table);
    const auto listed = [&](int n) { return table.PassMaxElevation[static_cast<std::size_t>(n)] >= minimumElevation; };
    // One row: its caption, then each listed pass at its index's column.
    const auto row = [&](int captionColumn, const std::string& caption, int offset, auto&& cell) {
        sink.Tab(captionColumn);
        sink.Text(caption);
        for (int n = 1; n <= count; ++n) {
            if (!listed(n)) continue;
            sink.Tab(7 * n + offset);
            sink.Text(cell(static_cast<std::size_t>(n)));
        }
        sink.EndLine();
    };
    const std::string heading = Utf8Mid(satName + std::string(6, ' '), 1, 11) + zoneText + std::string(9, ' ');
    row(2, heading, 25, [&](std::size_t i) { return AosText(table, static_cast<int>(i)); });
    row(15, "Duration (min)", 28,
        [&](std::size_t i) { return listings::RightAlign(PassDurationMinutes(table, static_cast<int>(i)), 2); });
    row(15, "Deg.W          ", 25,
        [&](std::size_t i) { return listings::RightAlign(360 - table.CrossingLongitude[i], 6) + kDegree; });
    row(15, "Elevation      ", 27,
        [&](std::size_t i) { return listings::RightAlign(table.PassMaxElevation[i], 3) + kDegree; });
    sink.EndLine();
}

}  // namespace listings
