/*
 * Turns one satellite's DayPassTable into list texts: the screen block with its title, headings
 * and pass lines, the time-list lines with their print forms, the print lines, and the refusal
 * texts for low inclinations. Every builder walks passes 1..RecordedPasses and skips those that
 * PassListed rejects, so all lists show the same passes; slot 0 of the table arrays is never read.
 * PassBlock keeps a pass number beside each of its lines so that a line can be traced back to its
 * pass.
 */
#include "listings/pass_lists.h"

#include <algorithm>
#include <cmath>

#include "listings/list_text.h"
#include "orbit/calendar.h"
#include "listings/pass_texts.h"
#include "listings/predict_lines.h"

namespace listings {

namespace {

// The passes a scan recorded, 1..PassCount.
int RecordedPasses(const orbit::DayPassTable& table)
{
    // A count that is negative or above kMaxPasses is clamped, so the loops never index past the
    // table arrays.
    return std::clamp<int>(table.PassCount, 0, orbit::kMaxPasses);
}

int Duration(const orbit::DayPassTable& table, std::size_t i)
{
    return PassDurationMinutes(table, static_cast<int>(i));
}

// The print line of a pass with `gap` blanks between the LOS and the duration.
std::string PrintLine(const orbit::DayPassTable& table, std::size_t i, const std::string& name, const char* gap)
{
    // Padding with 11 blanks and cutting to 12 characters gives a fixed column: "NOAA 19" becomes
    // "NOAA 19" plus five blanks, and longer names are cut by character, not by byte.
    const std::string name12 = Utf8Mid(name + std::string(11, ' '), 1, 12);
    const int pass = static_cast<int>(i);
    const std::string aos = AosText(table, pass);
    // A duration of three digits takes a blank of the gap, so that the elevation keeps its column.
    const std::string duration = listings::ZeroPad(Duration(table, i), 2);
    std::string blanks(gap);
    // With the gap "   " and the duration "105", the gap becomes max(1, 3 + 2 - 3) = 2 blanks.
    if (duration.size() > 2 && blanks.size() > 1) blanks.resize(std::max<std::size_t>(1, blanks.size() + 2 - duration.size()));
    return aos + DirectionLetter(table, pass) + "  " + name12 + "  " + aos + "  " + LosText(table, pass) + blanks + duration + "    " +
           listings::ZeroPad(table.PassMaxElevation[i], 2) + kDegree;
}

// The text right-aligned in `width` characters.
std::string RightIn(const std::string& text, int width)
{
    // Counts characters, so a degree sign counts as one; a text longer than the width gets no
    // padding.
    const int count = CharacterCount(text);
    return std::string(count < width ? static_cast<std::size_t>(width - count) : 0, ' ') + text;
}

}  // namespace

std::string PassDetailsText(const orbit::DayPassTable& table, int pass)
{
    // A pass outside 1..kMaxPasses gives an empty text instead of reading outside the arrays.
    if (pass < 1 || pass > orbit::kMaxPasses) return {};
    const auto i = static_cast<std::size_t>(pass);
    // An azimuth of 42 becomes "042°", right-aligned in six characters as "  042°".
    return "  " + RightIn(listings::ZeroPad(table.AosAzimuth[i], 3) + kDegree, 6) + "  " +
           RightIn(listings::ZeroPad(table.LosAzimuth[i], 3) + kDegree, 6) + "  " +
           RightIn(MinuteText(table.MaxElevationMinute[i]), 6);
}

std::string PassDetailsHeading()
{
    return "  AOS Az  LOS Az  Max at";
}

std::string PassDetailsUnits(const std::string& zoneText)
{
    std::string zone = zoneText;
    // For an all-blank zone, the first erase removes everything; find_last_not_of then returns
    // npos, so the second erase starts at 0 and leaves the empty text.
    zone.erase(0, zone.find_first_not_of(' '));
    zone.erase(zone.find_last_not_of(' ') + 1);
    return "  " + RightIn("(deg)", 6) + "  " + RightIn("(deg)", 6) + "  " + RightIn(zone, 6);
}

bool PassListed(const orbit::DayPassTable& table, int pass, int minimumElevation)
{
    if (pass < 1 || pass > orbit::kMaxPasses) return false;
    // The minimum is inclusive: a pass whose maximum equals it is listed.
    return table.PassMaxElevation[static_cast<std::size_t>(pass)] >= minimumElevation;
}

std::string PassBlockTitle(const std::string& name, const orbit::LocalDateTime& listDate)
{
    const std::string title = name + "  ( " + ListDateText(listDate) + " )";
    // Halves go to the even neighbour.
    const double blanks = std::nearbyint(24.0 - CharacterCount(title) / 2.0);
    return std::string(blanks > 0 ? static_cast<std::size_t>(blanks) : 0, ' ') + title;
}

std::string DashLine()
{
    // Sixty-two dashes.
    return std::string(62, '-');
}

PassBlock BuildPassBlock(const orbit::DayPassTable& table, const std::string& name, const ListContext& context)
{
    PassBlock block;
    // A table with no recorded passes gives an empty block without a title; recorded passes all
    // below the minimum still give the title and headings, with Listed at 0.
    if (RecordedPasses(table) == 0) return block;
    block.Lines.push_back(PassBlockTitle(name, context.ListDate));
    block.Lines.push_back(std::string("    AOS      LOS      Eqx    Maximum  Duration") +
                          (context.PassDetails ? " " + PassDetailsHeading() : ""));
    // The padded zone label stands under both the AOS and the LOS columns, untrimmed.
    block.Lines.push_back("  " + context.ZoneText + " " + context.ZoneText + "  (deg.W) Elevation   (min)" +
                          (context.PassDetails ? " " + PassDetailsUnits(context.ZoneText) : ""));
    block.Lines.emplace_back();
    // Two no-break spaces follow the crossing's degree sign: they look like blanks, and scripts
    // that read the lists rely on the line's exact bytes.
    const std::string afterCrossing = std::string(kDegree) + kNoBreakSpace + kNoBreakSpace + "     ";
    for (int pass = 1; pass <= RecordedPasses(table); ++pass) {
        if (!PassListed(table, pass, context.MinimumElevation)) continue;
        const auto i = static_cast<std::size_t>(pass);
        // The crossing is shown as 360 minus the table's value, under the "(deg.W)" heading: a
        // value of 100 prints "260".
        block.Lines.push_back("   " + AosText(table, pass) + "    " + LosText(table, pass) + "      " +
                              listings::ZeroPad(360 - table.CrossingLongitude[i], 3) + afterCrossing +
                              listings::ZeroPad(table.PassMaxElevation[i], 2) + kDegree + "  " +
                              listings::RightAlign(Duration(table, i), 8) +
                              (context.PassDetails ? PassDetailsText(table, pass) : ""));
        // Passes stays parallel to Lines: zeros fill the title, heading and blank lines, then the
        // pass number is placed at its line's index (the first pass line is index 4, after four
        // zeros).
        block.Passes.resize(block.Lines.size() - 1, 0);
        block.Passes.push_back(pass);
        ++block.Listed;
    }
    // When no pass is listed, this still gives one zero per heading line, so both vectors always
    // have the same length.
    block.Passes.resize(block.Lines.size(), 0);
    return block;
}

TimeLines BuildTimeLines(const orbit::DayPassTable& table, const std::string& name, const ListContext& context)
{
    TimeLines lines;
    for (int pass = 1; pass <= RecordedPasses(table); ++pass) {
        if (!PassListed(table, pass, context.MinimumElevation)) continue;
        const auto i = static_cast<std::size_t>(pass);
        lines.Shown.push_back("  A.O.S. = " + AosText(table, pass) + "   " + listings::ZeroPad(Duration(table, i), 2) +
                              " min    elev = " + listings::ZeroPad(table.PassMaxElevation[i], 2) + kDegree + "   " +
                              DirectionLetter(table, pass) + "   " +
                              (context.PassDetails ? "AOS az " + listings::ZeroPad(table.AosAzimuth[i], 3) + kDegree +
                                                         "  LOS az " + listings::ZeroPad(table.LosAzimuth[i], 3) + kDegree +
                                                         "  max at " + MinuteText(table.MaxElevationMinute[i]) + "   "
                                                   : "") +
                              name);
        // Each print form carries the plain name beside its line, for the name ordering used by
        // SortListLines.
        lines.PrintForm.push_back(
            {PrintLine(table, i, name, "   ") + (context.PassDetails ? PassDetailsText(table, pass) : ""), PlainText(name)});
    }
    return lines;
}

std::vector<PrintedPass> BuildPrintLines(const orbit::DayPassTable& table, const std::string& name,
                                         const ListContext& context)
{
    std::vector<PrintedPass> lines;
    for (int pass = 1; pass <= RecordedPasses(table); ++pass) {
        if (!PassListed(table, pass, context.MinimumElevation)) continue;
        lines.push_back({PrintLine(table, static_cast<std::size_t>(pass), name, "   "), PlainText(name)});
    }
    return lines;
}

std::vector<std::string> LinesOf(const std::vector<PrintedPass>& passes)
{
    std::vector<std::string> lines;
    lines.reserve(passes.size());
    for (const PrintedPass& pass : passes) lines.push_back(pass.Line);
    return lines;
}

void SortListLines(std::vector<std::string>& lines)
{
    // std::string compares bytes as unsigned values, which for UTF-8 is character order.
    std::sort(lines.begin(), lines.end());
}

void SortListLines(std::vector<PrintedPass>& passes)
{
    // Identical lines are ordered by name, so equal lines end up in a fixed order even though
    // std::sort is not stable.
    std::sort(passes.begin(), passes.end(), [](const PrintedPass& a, const PrintedPass& b) {
        return a.Line != b.Line ? a.Line < b.Line : a.Name < b.Name;
    });
}

bool ListRefused(double inclination)
{
    // The comparison is strict, so an inclination equal to the limit is still listed.
    return inclination < kLowestListInclination;
}

std::string RefusalText()
{
    // CR LF pairs with an empty line between the two sentences.
    return "This is not a Polar Orbiting satellite\r\n\r\nA.O.S. predictions cannot be made.";
}

std::string RefusalTitleSelected()
{
    return std::string("Can't Do !  -  Orbital Inclination < 30") + kDegree;
}

std::string RefusalLine(const std::string& name)
{
    // The same refusal on a single line, prefixed with the satellite's name.
    return name + ": This is not a Polar Orbiting satellite - A.O.S. predictions cannot be made.";
}

}  // namespace listings
