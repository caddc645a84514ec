#pragma once
// Pass schedules for other programs: the records of passes as tab-separated lines, JSON lines and
// an iCalendar file.
#include <cstdint>
#include <string>
#include <vector>

#include "orbit/element_set.h"
#include "orbit/pass_search.h"

namespace listings {

// A pass with the set's name and catalogue number as the file writes them.
struct ScheduledPass : orbit::Pass {
    std::string Name;
    std::string Catalog;
};

// The passes of a set, named.
std::vector<ScheduledPass> NamedPasses(const orbit::ElementSet& set, const std::vector<orbit::Pass>& passes);

// "S" for a southbound pass, "N" for a northbound one.
std::string DirectionLetter(const orbit::Pass& pass);

// "2025-12-28T14:50:00Z".
std::string IsoTime(orbit::UtMinute minute);
// "20251228T145000Z", the iCalendar form.
std::string IcsTime(orbit::UtMinute minute);

// A JSON string of the text shown plainly.
std::string JsonText(const std::string& text);
// A catalogue number as a JSON number when it is digits, else as a JSON string.
std::string JsonNumber(const std::string& text);

// Name, catalogue number, AOS, AOS azimuth, LOS, LOS azimuth, maximum elevation, its time,
// direction; separated by tabs.
std::string ScheduleTsvLine(const ScheduledPass& pass);
// One JSON object on one line with the same fields.
std::string ScheduleJsonLine(const ScheduledPass& pass);
// An iCalendar file (CR LF lines, folded at 75 octets) with one event per pass; `stamp` is
// the DTSTAMP of every event.
std::string ScheduleIcs(const std::vector<ScheduledPass>& passes, orbit::UtMinute stamp);

// iCalendar TEXT escaping: backslash, semicolon, comma and line ends.
std::string IcsEscaped(const std::string& text);
// One content line folded to lines of at most 75 octets, never inside a UTF-8 character, each
// ended by CR LF.
std::string IcsFolded(const std::string& line);

}  // namespace listings
