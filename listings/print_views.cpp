#include "listings/print_views.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "listings/keplers.h"
#include "listings/list_text.h"
#include "listings/pass_lists.h"
#include "listings/text_print_sink.h"
#include "orbit/calendar.h"
#include "listings/pass_texts.h"

namespace listings {

std::string PrinterFailure(const std::string& reason)
{
    return "Nothing was printed: " + reason + ".";
}

std::string PrintFileName(int view)
{
    switch (view) {
    case kPrintPassList: return "pass-list.pdf";
    case kPrintEphemeris: return "ephemeris.pdf";
    case kPrintElements: return "keplerian-elements.pdf";
    case kPrintAllSatellites: return "all-satellites.pdf";
    case kPrintTimeList: return "list-by-time.pdf";
    case kPrintStationPlan: return "station-plan.pdf";
    default: return "print.pdf";
    }
}

std::string ListingPrintFileName(int days)
{
    return std::to_string(days) + "-day-listing.pdf";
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

// A new page when fewer than `lines` lines are left on this one, so that a block of that many
// lines (a set's pass list, its elements, the heading of its ephemeris with the first step)
// stays on one page.
void KeepTogether(PrintSink& sink, int lines)
{
    if (sink.LinesLeft() < lines) sink.NewPage();
}

std::string DatedHeading(const PrintHeading& heading)
{
    return heading.DateText + "  [" + heading.DayLabel + "]";
}

}  // namespace

void PrintPassList(PrintSink& sink, const std::string& name, const PrintHeading& heading,
                   const orbit::DayPassTable& table, bool details)
{
    // The details' column, clear of the duration.
    constexpr int kDetailsColumn = 60;
    // Eight lines of heading, the passes and the rule.
    KeepTogether(sink, 8 + PassesOf(table) + 1);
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
    sink.Tab(20);
    sink.Text(" AOS      LOS      Eqx    Max  Duration");
    if (details) {
        sink.Tab(kDetailsColumn);
        sink.Text(PassDetailsHeading());
    }
    sink.EndLine();
    sink.EmphasisA(false);
    sink.Tab(18);
    sink.Text(heading.ZoneText + " " + heading.ZoneText + "  (deg.W) Elev.  (min)");
    if (details) {
        sink.Tab(kDetailsColumn);
        sink.Text(PassDetailsUnits(heading.ZoneText));
    }
    sink.EndLine();
    sink.EndLine();
    for (int n = 1; n <= PassesOf(table); ++n) {
        const auto i = static_cast<std::size_t>(n);
        sink.Tab(20);
        sink.Text(AosText(table, n));
        sink.Spc(4);
        sink.Text(LosText(table, n) + listings::RightAlign(360 - table.CrossingLongitude[i], 8) + kDegree +
                  listings::RightAlign(table.PassMaxElevation[i], 5) + kDegree +
                  listings::RightAlign(PassDurationMinutes(table, n), 7));
        if (details) {
            sink.Tab(kDetailsColumn);
            sink.Text(PassDetailsText(table, n));
        }
        sink.EndLine();
    }
    Line(sink, 20, printout::Rule());
}

namespace {

// The columns of the printed ephemeris from kEphemerisColumn: orbit, time, mean anomaly, range,
// elevation, azimuth, range rate, altitude, sub-satellite latitude and longitude west. Each
// heading, its unit and its values start at the same column, three or more blanks from the next
// column, so that every heading reads over its values, also in the text read back from the page.
struct EphemerisColumn {
    int Offset;
    const char* Heading;
    const char* Unit;   // the time's unit is the zone label
};
// The time's column is as wide as the longest zone label, "(ABCDEF)".
constexpr std::array<EphemerisColumn, 10> kEphemerisColumns = {{{0, "Orbit", ""},
                                                                {9, "Time", ""},
                                                                {20, "MA", ""},
                                                                {26, "Range", "km"},
                                                                {34, "EL", kDegree},
                                                                {39, "AZ", kDegree},
                                                                {45, "RR", ""},
                                                                {52, "ALT", "km"},
                                                                {59, "Slat", kDegree},
                                                                {66, "Slon", "(deg.W)"}}};
constexpr std::size_t kTimeColumn = 1;

// One line of texts at the ephemeris columns, empty texts left out.
void ColumnLine(PrintSink& sink, const std::array<std::string, 10>& texts)
{
    for (std::size_t c = 0; c < texts.size(); ++c) {
        if (texts[c].empty()) continue;
        sink.Tab(kEphemerisColumn + kEphemerisColumns[c].Offset);
        sink.Text(texts[c]);
    }
    sink.EndLine();
}

}  // namespace

std::array<std::string, 10> EphemerisPrintFields(const orbit::EphemerisStep& step)
{
    // The words of the step's ephemeris line; the orbit number only on the first step of an orbit.
    std::istringstream words(EphemerisLineText(step));
    std::array<std::string, 10> fields;
    for (std::size_t c = step.ShowsOrbit ? 0 : 1; c < fields.size(); ++c) words >> fields[c];
    return fields;
}

namespace {

// The ephemeris's column headings and their units, then an empty line.
void EphemerisColumnHeading(PrintSink& sink, const std::string& zoneText)
{
    std::array<std::string, 10> headings;
    std::array<std::string, 10> units;
    for (std::size_t c = 0; c < kEphemerisColumns.size(); ++c) {
        headings[c] = kEphemerisColumns[c].Heading;
        units[c] = kEphemerisColumns[c].Unit;
    }
    // The zone label without the blanks that centre it on the screen.
    const std::size_t first = zoneText.find_first_not_of(' ');
    if (first != std::string::npos)
        units[kTimeColumn] = zoneText.substr(first, zoneText.find_last_not_of(' ') - first + 1);
    sink.EmphasisA(true);
    ColumnLine(sink, headings);
    sink.EmphasisA(false);
    ColumnLine(sink, units);
    sink.EndLine();
}

// The lines of an ephemeris above its first step: an empty line, the name, an empty line, the
// date, an empty line, the headings, the units and an empty line.
constexpr int kEphemerisHeadLines = 8;

}  // namespace

void PrintEphemeris(PrintSink& sink, const std::string& name, const std::string& dateText,
                    const std::string& zoneText, const std::vector<orbit::EphemerisStep>& steps)
{
    // The heading stays with the first step.
    if (!steps.empty()) KeepTogether(sink, kEphemerisHeadLines + 1);
    sink.EndLine();
    sink.EmphasisA(true);
    sink.EmphasisB(true);
    Line(sink, 10, name);
    sink.EmphasisA(false);
    sink.EndLine();
    Line(sink, 10, dateText);
    sink.EmphasisB(false);
    sink.EndLine();
    EphemerisColumnHeading(sink, zoneText);
    bool first = true;
    for (const orbit::EphemerisStep& step : steps) {
        // An empty line before each pass but the first, unless the pass starts a page.
        const bool gap = step.StartsPass && !first;
        first = false;
        // Steps that go on over a page break go on under the name and the column headings.
        if (sink.LinesLeft() < (gap ? 2 : 1)) {
            sink.NewPage();
            sink.EmphasisA(true);
            sink.EmphasisB(true);
            Line(sink, 10, name + kContinued);
            sink.EmphasisB(false);
            sink.EmphasisA(false);
            sink.EndLine();
            EphemerisColumnHeading(sink, zoneText);
        } else if (gap) {
            sink.EndLine();
        }
        ColumnLine(sink, EphemerisPrintFields(step));
    }
    // An empty line keeps the rule apart from the columns above it.
    sink.EndLine();
    Line(sink, 10, printout::Rule() + printout::Rule());
}

void PrintElements(PrintSink& sink, const orbit::ElementSet& set, double atDay)
{
    std::vector<KeplerElement> elements = KeplerElements(set);
    const std::vector<KeplerElement> epoch = KeplerEpochElements(set, atDay);
    // Five lines of heading, then the elements, an empty line and the epoch.
    KeepTogether(sink, 5 + static_cast<int>(elements.size() + 1 + epoch.size()));
    sink.EndLine();
    sink.EmphasisA(true);
    sink.EmphasisB(true);
    Line(sink, 20, set.Name);
    sink.EmphasisB(false);
    sink.EmphasisA(false);
    sink.EndLine();
    Line(sink, 20, "Keplerian elements at " + EpochMonthDay(set.EpochDay));
    sink.EndLine();
    const auto print = [&sink](const KeplerElement& element) {
        sink.Tab(20);
        sink.Text(element.Label);
        sink.Tab(40);
        sink.Text(element.Value);
        sink.EndLine();
    };
    for (const KeplerElement& element : elements) print(element);
    sink.EndLine();
    for (const KeplerElement& element : epoch) print(element);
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
                             const orbit::DayPassTable& table, int minimumElevation, bool details)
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
    // Four rows (seven with the details) and an empty line.
    KeepTogether(sink, details ? 8 : 5);
    const std::string heading = Utf8Mid(satName + std::string(6, ' '), 1, 11) + zoneText + std::string(9, ' ');
    row(2, heading, 25, [&](std::size_t i) { return AosText(table, static_cast<int>(i)); });
    row(15, "Duration (min)", 28,
        [&](std::size_t i) { return listings::RightAlign(PassDurationMinutes(table, static_cast<int>(i)), 2); });
    row(15, "Deg.W          ", 25,
        [&](std::size_t i) { return listings::RightAlign(360 - table.CrossingLongitude[i], 6) + kDegree; });
    row(15, "Elevation      ", 27,
        [&](std::size_t i) { return listings::RightAlign(table.PassMaxElevation[i], 3) + kDegree; });
    if (details) {
        row(15, "AOS Az         ", 26, [&](std::size_t i) { return listings::RightAlign(table.AosAzimuth[i], 4) + kDegree; });
        row(15, "LOS Az         ", 26, [&](std::size_t i) { return listings::RightAlign(table.LosAzimuth[i], 4) + kDegree; });
        row(15, "Highest at     ", 25, [&](std::size_t i) { return MinuteText(table.MaxElevationMinute[i]); });
    }
    sink.EndLine();
}

}  // namespace listings
