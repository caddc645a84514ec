#include "listings/print_views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "listings/text_print_sink.h"
#include "orbit/calendar.h"

namespace listings {

std::string PrinterFailure(const std::string& reason)
{
    return "Nothing was printed: " + reason + ".";
}

namespace printout {

namespace {

const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

std::string FullMonthName(int month)
{
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

// The number at the start of a text: blanks, an optional sign, digits; 0 without digits.
int LeadingWhole(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i) value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

int Minutes(const std::string& time)
{
    const std::string hours = time.substr(0, 2);
    const std::string minutes = time.size() >= 2 ? time.substr(time.size() - 2) : time;
    return 60 * LeadingWhole(hours) + LeadingWhole(minutes);
}

bool LeapYear(long year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::string DayLabel(int listDay)
{
    switch (listDay) {
    case 0: return " yesterday ";
    case 1: return " today ";
    case 2: return " tomorrow ";
    default: return "User select";
    }
}

std::string LongDateText(const orbit::LocalDateTime& date)
{
    const orbit::CalendarDate day = orbit::DateOfDayNumber(orbit::DayNumber(date.Year, date.Month, date.Day));
    const int weekday = day.Weekday >= 0 && day.Weekday <= 6 ? day.Weekday : 0;
    return std::string(kWeekdays[weekday]) + ", " + FullMonthName(day.Month) + " " + std::to_string(day.Day) + ", " +
           std::to_string(day.Year);
}

std::string ListDateText(const orbit::LocalDateTime& now, int listDay)
{
    return LongDateText(orbit::AddDays(now, listDay - 1));
}

std::string EpochMonthDay(double epochDay)
{
    // Days of 1900 from 1; day 0 and below fall in December 1899.
    if (!std::isfinite(epochDay) || epochDay < -30 || epochDay > 1e7) return "";
    long day = static_cast<long>(std::floor(epochDay));
    if (day <= 0) return "December " + std::to_string(31 + day);
    long year = 1900;
    if (day > 365) {
        day -= 365;
        year = 1901;
        day = (day - 1) % 146097 + 1;   // the calendar repeats every 400 years
    }
    for (long length = LeapYear(year) ? 366 : 365; day > length; length = LeapYear(year) ? 366 : 365) {
        day -= length;
        ++year;
    }
    static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 1;
    for (; month < 12; ++month) {
        const int length = kLengths[month - 1] + (month == 2 && LeapYear(year) ? 1 : 0);
        if (day <= length) break;
        day -= length;
    }
    return FullMonthName(month) + " " + std::to_string(day);
}

int Duration(const std::string& aos, const std::string& los)
{
    return Minutes(los) - Minutes(aos);
}

std::string FormatNumber(double value, std::string_view pattern)
{
    const std::size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    const auto zeros = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0'));
    if (!std::isfinite(value)) return "";

    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    const std::string digits = buffer;
    const std::size_t dot = digits.find('.');
    std::string integer = digits.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : digits.substr(dot + 1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    integer.erase(0, integer.find_first_not_of('0'));
    if (integer.size() < zeros) integer.insert(0, zeros - integer.size(), '0');
    const bool negative = value < 0 && (integer.find_first_not_of('0') != std::string::npos || !fraction.empty());
    return (negative ? "-" : "") + integer + (point == std::string_view::npos ? "" : "." + fraction);
}

long SemiMajorAxisKm(double meanMotion)
{
    if (!(meanMotion > 0) || !std::isfinite(meanMotion)) return 0;
    const double axis = 331.25 * std::pow(1440.0 / meanMotion, 2.0 / 3.0);
    return axis < 1e12 ? static_cast<long>(std::nearbyint(axis)) : 0;
}

std::string Rule()
{
    return std::string(36, '_');
}

}  // namespace printout

namespace {

using printout::Duration;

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
        sink.Text(table.AosText[i]);
        sink.Spc(4);
        sink.Text(table.LosText[i] + orbit::RightAlign(360 - table.CrossingLongitude[i], 8) + kDegreeSign +
                  orbit::RightAlign(table.PassMaxElevation[i], 5) + kDegreeSign +
                  orbit::RightAlign(Duration(table.AosText[i], table.LosText[i]), 7));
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
    Line(sink, 16, zoneText + "          km    " + kDegreeSign + "    " + kDegreeSign + "          km     " +
                       kDegreeSign + " (deg.W)");
    sink.EndLine();
    for (const std::string& line : lines) Line(sink, 18, line);
    Line(sink, 10, printout::Rule() + printout::Rule());
}

void PrintElements(PrintSink& sink, const orbit::ElementSet& set)
{
    using printout::FormatNumber;
    const std::string degrees = kDegreeSign;
    sink.EndLine();
    sink.EmphasisA(true);
    sink.EmphasisB(true);
    Line(sink, 20, set.Name);
    sink.EmphasisB(false);
    sink.EmphasisA(false);
    sink.EndLine();
    Line(sink, 20, "Keplerian elements at " + printout::EpochMonthDay(set.EpochDay));
    sink.EndLine();
    const std::pair<const char*, std::string> rows[] = {
        {"Designation", set.CatalogNumber},
        {"Epoch", FormatNumber(set.Epoch, "####.########")},
        {"Drag", FormatNumber(set.Decay, "0.########")},
        {"Revolutions", FormatNumber(set.EpochRevolution, "######")},
        {"Inclination", FormatNumber(set.Inclination, "####.####") + degrees},
        {"R.A.A.N.", FormatNumber(set.RightAscension, "###.####") + degrees},
        {"Eccentricity", FormatNumber(set.Eccentricity, "0.#########")},
        {"Arg of Perigee", FormatNumber(set.ArgumentOfPerigee, "###.####") + degrees},
        {"Mean Anomaly", FormatNumber(set.MeanAnomaly, "###.####") + degrees},
        {"Mean Motion", FormatNumber(set.MeanMotion, "##.########")},
        {"Semi major axis",
         FormatNumber(static_cast<double>(printout::SemiMajorAxisKm(set.MeanMotion)), "#####") + " km"},
    };
    for (const auto& [label, value] : rows) {
        sink.Tab(20);
        sink.Text(label);
        sink.Tab(40);
        sink.Text(value);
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
    row(2, heading, 25, [&](std::size_t i) { return table.AosText[i]; });
    row(15, "Duration (min)", 28,
        [&](std::size_t i) { return orbit::RightAlign(Duration(table.AosText[i], table.LosText[i]), 2); });
    row(15, "Deg.W          ", 25,
        [&](std::size_t i) { return orbit::RightAlign(360 - table.CrossingLongitude[i], 6) + kDegreeSign; });
    row(15, "Elevation      ", 27,
        [&](std::size_t i) { return orbit::RightAlign(table.PassMaxElevation[i], 3) + kDegreeSign; });
    sink.EndLine();
}

}  // namespace listings
