#pragma once
// Pass schedules for other programs: every pass of a set over a span of UT minutes, found by the
// model's day scan, and its records as tab-separated lines, JSON lines and an iCalendar file.
#include <cstdint>
#include <string>
#include <vector>

#include "orbit/orbital_model.h"

namespace listings {

// A UT instant as minutes since the model's day count 0 (day number * 1440 + minute of the day).
using UtMinute = std::int64_t;

struct ScheduledPass {
    std::string Name;
    std::string Catalog;          // the element set's catalogue number, as written in the file
    UtMinute Aos{}, Los{};        // first and last in-pass step of the scan
    int AosAzimuth{}, LosAzimuth{};
    int MaxElevation{};           // whole degrees, as the day's pass table records it
    UtMinute MaxElevationTime{};  // the first scan step that reaches it
    std::string Direction;        // motion at the highest point: "S" southbound, "N" northbound
};

// The passes of the selected set (SetUpSatellite done and succeeded) whose LOS is at or after
// `from` and whose AOS is before `to`, in AOS order. Each UT day is scanned with ScanDay; a pass
// under way at 24:00 of one day and at 00:00 of the next is one pass. The model's zone is set to
// UT for the scans and put back afterwards.
std::vector<ScheduledPass> FindPasses(orbit::OrbitalModel& model, int slot, UtMinute from, UtMinute to);

// The UT minute of the model's day count, hour (may lie outside 0..23) and minute.
UtMinute MinuteOf(std::int32_t dayNumber, int hour, int minute);
// "2025-12-28T14:50:00Z".
std::string IsoTime(UtMinute minute);
// "20251228T145000Z", the iCalendar form.
std::string IcsTime(UtMinute minute);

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
std::string ScheduleIcs(const std::vector<ScheduledPass>& passes, UtMinute stamp);

// iCalendar TEXT escaping: backslash, semicolon, comma and line ends.
std::string IcsEscaped(const std::string& text);
// One content line folded to lines of at most 75 octets, never inside a UTF-8 character, each
// ended by CR LF.
std::string IcsFolded(const std::string& line);

}  // namespace listings
