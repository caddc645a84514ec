#pragma once
// The lines of the day pass lists, built from a day scan's pass table: the block of one
// satellite (the selected-satellite and all-satellites lists), the lines of the list by time
// and its print form. The window, the printouts, the listing files and the command line all
// take their lines from here.
#include <string>
#include <vector>

#include "orbit/clock.h"
#include "orbit/pass_table.h"

namespace listings {

// What a list's lines depend on besides the pass table.
struct ListContext {
    orbit::LocalDateTime ListDate;        // the day listed (only the date is used)
    std::string ZoneText = "   (UT) ";    // zone label of the headings
    int MinimumElevation = 1;             // whole degrees; passes that stay lower are not listed
    // The pass details: each pass line also shows the AOS and LOS azimuths and the time of the
    // highest elevation (the block's headings name them), the list by time's print form too
    // (PassDetailsText after its elevation); the listings' print lines stay as they are.
    bool PassDetails = false;
};

// The pass details of pass 1..30 as the lists show them: the AOS and LOS azimuths, each right
// in 6 characters ("  143°"), and the time of the highest elevation (" 12:11"), two blanks before
// each; and the two heading lines over them with the zone label.
std::string PassDetailsText(const orbit::DayPassTable& table, int pass);
std::string PassDetailsHeading();
std::string PassDetailsUnits(const std::string& zoneText);

// A pass is listed when its maximum elevation reaches the station's minimum elevation.
bool PassListed(const orbit::DayPassTable& table, int pass, int minimumElevation);

// One satellite's block: the centred title, two heading lines, an empty line and one line per
// listed pass; no line at all when the scan found no pass. `Listed` is the number of pass
// lines, which the lists store back into the table's PassCount.
struct PassBlock {
    std::vector<std::string> Lines;
    std::vector<int> Passes;   // beside Lines: the table's pass a line lists, 0 for the other lines
    int Listed = 0;
};
PassBlock BuildPassBlock(const orbit::DayPassTable& table, const std::string& name, const ListContext& context);

// The title "NAME  ( Fri, December 12, 2003 )" with blanks before it that centre it on
// column 24; none when it is longer than 48 characters.
std::string PassBlockTitle(const std::string& name, const orbit::LocalDateTime& listDate);

// The line of 62 "-" that ends a block.
std::string DashLine();

// A pass's print line and the whole name of its satellite (made PlainText), which the line holds
// cut to 12 characters: the printed pages show the name whole, the screen and the files the line.
struct PrintedPass {
    std::string Line;
    std::string Name;
    bool operator==(const PrintedPass& o) const { return Line == o.Line && Name == o.Name; }
};

// The list by time: one line per listed pass for the list on the screen and the same passes in
// their print form. Both begin with the AOS time, so sorting them orders every satellite's
// passes by time.
struct TimeLines {
    std::vector<std::string> Shown;       // "  A.O.S. = 09:41   12 min    elev = 45°   S   NOAA 19"
    std::vector<PrintedPass> PrintForm;   // the print line with two blanks after the LOS, and the details
};
TimeLines BuildTimeLines(const orbit::DayPassTable& table, const std::string& name, const ListContext& context);

// The print lines of the multi-day listings: the AOS time and the direction as a sort key
// (readers drop the first five characters), the name in 12 characters, AOS, LOS, duration and
// maximum elevation.
std::vector<PrintedPass> BuildPrintLines(const orbit::DayPassTable& table, const std::string& name,
                                         const ListContext& context);
// The lines of the passes, in their order.
std::vector<std::string> LinesOf(const std::vector<PrintedPass>& passes);

// Sorts lines as a sorted list keeps them: ascending character order of the whole line.
void SortListLines(std::vector<std::string>& lines);
// Sorts passes by their lines, and passes of the same line by name.
void SortListLines(std::vector<PrintedPass>& passes);

// Lists are refused for a selected satellite of lower inclination (degrees).
inline constexpr double kLowestListInclination = 30.0;
bool ListRefused(double inclination);
// The refusal message of the selected satellite's list: its text and its title (the lists of
// every shown satellite leave such sets out).
std::string RefusalText();
std::string RefusalTitleSelected();
// The refusal on one line, after the set's name, for the command line.
std::string RefusalLine(const std::string& name);

}  // namespace listings
