#pragma once
// Pass schedules for other programs: the records of passes as tab-separated lines, JSON lines,
// CSV and an iCalendar file.
#include <cstdint>
#include <optional>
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

// A CSV field (RFC 4180): in double quotes, its own quotes doubled, when it holds a comma, a
// quote or a line end; else as it stands. Control characters are shown plainly.
std::string CsvField(const std::string& text);
// The CSV header "name,catalog,aos,aos_azimuth,los,los_azimuth,max_elevation,
// max_elevation_time,direction", the JSON line's fields in its order.
std::string ScheduleCsvHeader();
// One CSV record of a pass with those fields.
std::string ScheduleCsvLine(const ScheduledPass& pass);

// The forms a schedule is written in: tab-separated (for the plan: its table), JSON lines,
// iCalendar, CSV.
enum class ScheduleFormat { Table, Json, Ics, Csv };
// "json", "ics" and "csv"; `table` ("tsv" or "text") for Table; nothing for another word.
std::optional<ScheduleFormat> ScheduleFormatNamed(const std::string& word, const std::string& table);
// The file name's extension of a format, without the dot: "tsv", "json", "ics", "csv".
std::string ScheduleFileExtension(ScheduleFormat format);
// The whole schedule: tsv and JSON a line a pass ended by LF; CSV the header, then a record a
// pass, each ended by CR LF; iCalendar as ScheduleIcs writes it.
std::string ScheduleText(const std::vector<ScheduledPass>& passes, ScheduleFormat format, orbit::UtMinute stamp);

// iCalendar TEXT escaping: backslash, semicolon, comma and line ends.
std::string IcsEscaped(const std::string& text);
// One content line folded to lines of at most 75 octets, never inside a UTF-8 character, each
// ended by CR LF.
std::string IcsFolded(const std::string& line);

}  // namespace listings
