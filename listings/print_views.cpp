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

// `text` put at `column` (from 1) of `line`: blanks up to the column, or one blank when the line
// already reaches it.
void Place(std::string& line, int column, const std::string& text)
{
    const int length = CharacterCount(line);
    line.append(length < column - 1 ? static_cast<std::size_t>(column - 1 - length) : (length > 0 ? 1u : 0u), ' ');
    line += text;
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

std::string EphemerisPrintHeading()
{
    // Over the columns of an ephemeris line: the orbit number, the time, then the right-aligned
    // numbers, each heading ending where its numbers end.
    std::string line;
    for (const auto& [column, text] : {std::pair{2, "Orbit"}, {9, "Time"}, {19, "MA"}, {24, "Range"}, {31, "EL"},
                                       {36, "AZ"}, {42, "RR"}, {47, "ALT"}, {52, "Slat"}, {58, "Slon"}})
        Place(line, column, text);
    return line;
}

std::string EphemerisPrintUnits(const std::string& zoneText)
{
    // The zone label without the blanks that centre it on the screen, from the time's column.
    const std::size_t first = zoneText.find_first_not_of(' ');
    const std::size_t last = zoneText.find_last_not_of(' ');
    std::string line;
    Place(line, 9, first == std::string::npos ? std::string() : zoneText.substr(first, last - first + 1));
    for (const auto& [column, text] : {std::pair{27, "km"}, {32, kDegree}, {37, kDegree}, {48, "km"}, {55, kDegree},
                                       {57, "(deg.W)"}})
        Place(line, column, text);
    return line;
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
    Line(sink, kEphemerisColumn, EphemerisPrintHeading());
    sink.EmphasisA(false);
    Line(sink, kEphemerisColumn, EphemerisPrintUnits(zoneText));
    sink.EndLine();
    for (const std::string& line : lines) Line(sink, kEphemerisColumn, line);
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
