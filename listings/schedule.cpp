/*
 * Turns found passes into schedule files for other programs. NamedPasses attaches a set's name and
 * catalogue number to each pass. The tab, JSON and CSV writers each format one ScheduledPass, and
 * ScheduleText joins them with that format's line ends. iCalendar takes its own path: ScheduleIcs
 * builds each content line, IcsEscaped makes the text values legal, and IcsFolded splits every
 * line to the length limit. Times are whole UT minutes written by IsoTime, and IcsTime reuses its
 * digits.
 */
#include "listings/schedule.h"

#include <algorithm>
#include <cstdio>

#include "listings/predict_lines.h"
#include "orbit/calendar.h"
#include "listings/pass_texts.h"

namespace listings {

// Wraps PlainText's result in double quotes and puts a backslash before each quote and backslash
// inside it, so A"B becomes "A\"B".
std::string JsonText(const std::string& text)
{
    std::string out = "\"";
    for (const char ch : PlainText(text)) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

std::string JsonNumber(const std::string& text)
{
    // Only a non-empty run of ASCII digits counts as a number; anything else, an empty catalogue
    // included, goes out as a JSON string.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return JsonText(text);
    // Leading zeros are dropped because JSON numbers may not carry them, but the min keeps the
    // last character: "00042" becomes 42, and "000", where find_first_not_of gives npos, becomes
    // 0.
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    return text.substr(first);
}

std::vector<ScheduledPass> NamedPasses(const orbit::ElementSet& set, const std::vector<orbit::Pass>& passes)
{
    std::vector<ScheduledPass> named;
    named.reserve(passes.size());
    for (const orbit::Pass& pass : passes) {
        ScheduledPass s;
        // Assigning through the base reference copies every orbit::Pass field at once; only the
        // name and catalogue are added afterwards.
        static_cast<orbit::Pass&>(s) = pass;
        s.Name = set.Name;
        s.Catalog = set.CatalogNumber;
        named.push_back(std::move(s));
    }
    return named;
}

std::string DirectionLetter(const orbit::Pass& pass)
{
    return pass.Heading == orbit::PassDirection::Southbound ? "S" : "N";
}

std::string IsoTime(orbit::UtMinute minute)
{
    const orbit::CalendarDate d = orbit::DateOfDayNumber(orbit::DayOf(minute));
    const int ofDay = orbit::MinuteOfDay(minute);
    char text[32];
    // Seconds are always 00 because a UtMinute carries no finer time; the day number gives the
    // date, and the minute of day gives the hour and minute.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00Z", d.Year, d.Month, d.Day, ofDay / 60, ofDay % 60);
    return text;
}

std::string IcsTime(orbit::UtMinute minute)
{
    std::string iso = IsoTime(minute);
    // Dropping the dashes and colons turns "2025-12-28T14:50:00Z" into "20251228T145000Z"; the T
    // and Z stay.
    iso.erase(std::remove(iso.begin(), iso.end(), '-'), iso.end());
    iso.erase(std::remove(iso.begin(), iso.end(), ':'), iso.end());
    return iso;
}

std::string ScheduleTsvLine(const ScheduledPass& p)
{
    return PlainText(p.Name) + "\t" + PlainText(p.Catalog) + "\t" + IsoTime(p.Aos) + "\t" + std::to_string(p.AosAzimuth) +
           "\t" + IsoTime(p.Los) + "\t" + std::to_string(p.LosAzimuth) + "\t" + std::to_string(p.MaxElevation) +
           "\t" + IsoTime(p.MaxElevationTime) + "\t" + DirectionLetter(p);
}

std::string ScheduleJsonLine(const ScheduledPass& p)
{
    return "{\"name\":" + JsonText(p.Name) + ",\"catalog\":" + JsonNumber(p.Catalog) + ",\"aos\":\"" +
           IsoTime(p.Aos) + "\",\"aos_azimuth\":" + std::to_string(p.AosAzimuth) + ",\"los\":\"" + IsoTime(p.Los) +
           "\",\"los_azimuth\":" + std::to_string(p.LosAzimuth) + ",\"max_elevation\":" +
           std::to_string(p.MaxElevation) + ",\"max_elevation_time\":\"" + IsoTime(p.MaxElevationTime) +
           "\",\"direction\":" + JsonText(DirectionLetter(p)) + "}";
}

std::string CsvField(const std::string& raw)
{
    const std::string text = PlainText(raw);
    // Quoting happens only when needed: a plain field stays bare, while a"b becomes "a""b" with
    // its quote doubled.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

std::string ScheduleCsvHeader()
{
    return "name,catalog,aos,aos_azimuth,los,los_azimuth,max_elevation,max_elevation_time,direction";
}

std::string ScheduleCsvLine(const ScheduledPass& p)
{
    return CsvField(p.Name) + "," + CsvField(p.Catalog) + "," + IsoTime(p.Aos) + "," + std::to_string(p.AosAzimuth) +
           "," + IsoTime(p.Los) + "," + std::to_string(p.LosAzimuth) + "," + std::to_string(p.MaxElevation) + "," +
           IsoTime(p.MaxElevationTime) + "," + DirectionLetter(p);
}

std::optional<ScheduleFormat> ScheduleFormatNamed(const std::string& word, const std::string& table)
{
    // The caller's table word is tested first, so it wins if it ever equals one of the fixed
    // names.
    if (word == table) return ScheduleFormat::Table;
    if (word == "json") return ScheduleFormat::Json;
    if (word == "ics") return ScheduleFormat::Ics;
    if (word == "csv") return ScheduleFormat::Csv;
    return std::nullopt;
}

std::string ScheduleFileExtension(ScheduleFormat format)
{
    switch (format) {
    case ScheduleFormat::Json: return "json";
    case ScheduleFormat::Ics: return "ics";
    case ScheduleFormat::Csv: return "csv";
    // Table breaks out to the shared return, so both it and any value outside the enum get "tsv".
    case ScheduleFormat::Table: break;
    }
    return "tsv";
}

std::string ScheduleText(const std::vector<ScheduledPass>& passes, ScheduleFormat format, orbit::UtMinute stamp)
{
    // iCalendar is a whole document with its own header and line ends, so it is not built record
    // by record here.
    if (format == ScheduleFormat::Ics) return ScheduleIcs(passes, stamp);
    std::string text;
    // CSV header and records end in CR LF, while JSON lines and tab-separated lines end in LF
    // alone.
    if (format == ScheduleFormat::Csv) text += ScheduleCsvHeader() + "\r\n";
    for (const ScheduledPass& pass : passes) {
        switch (format) {
        case ScheduleFormat::Json: text += ScheduleJsonLine(pass) + "\n"; break;
        case ScheduleFormat::Csv: text += ScheduleCsvLine(pass) + "\r\n"; break;
        default: text += ScheduleTsvLine(pass) + "\n"; break;
        }
    }
    return text;
}

std::string IcsEscaped(const std::string& raw)
{
    std::string out;
    std::size_t start = 0;
    // Each round takes the segment up to the next CR or LF, escapes it, and, if a line end
    // followed, writes a backslash and n. An empty text leaves at once with nothing.
    while (start <= raw.size()) {
        const std::size_t lineEnd = std::min(raw.find_first_of("\r\n", start), raw.size());
        for (const char ch : PlainText(std::string_view(raw).substr(start, lineEnd - start))) {
            if (ch == '\\' || ch == ';' || ch == ',') out += '\\';
            out += ch;
        }
        if (lineEnd == raw.size()) break;
        out += "\\n";
        // CR LF counts as one line end, so "a CR LF b" gives a, backslash, n, b, while a lone CR
        // or LF gives one such pair each.
        start = lineEnd + (raw.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

std::string IcsFolded(const std::string& line)
{
    std::string out;
    std::size_t start = 0;
    std::size_t room = 75;   // the first line; later ones start with a blank
    // A 160-octet line is cut after 75, then after 74 more (75 with the leading blank), leaving 11
    // on the last line.
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        // If every byte back to the start is a continuation byte, the cut falls back to the full
        // room so the loop still advances.
        if (cut == start) cut = start + room;
        out += line.substr(start, cut - start) + "\r\n ";
        start = cut;
        room = 74;
    }
    return out + line.substr(start) + "\r\n";
}

std::string ScheduleIcs(const std::vector<ScheduledPass>& passes, orbit::UtMinute stamp)
{
    std::string out;
    const auto put = [&out](const std::string& line) { out += IcsFolded(line); };
    put("BEGIN:VCALENDAR");
    put("VERSION:2.0");
    put("PRODID:-//ZeniTrak//zenitrak-predict schedule//EN");
    put("CALSCALE:GREGORIAN");
    for (const ScheduledPass& p : passes) {
        // The catalogue number is digits in an element file; anything else is kept to safe characters.
        std::string catalog;
        for (const char ch : p.Catalog)
            if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) catalog += ch;
        put("BEGIN:VEVENT");
        // The UID joins the filtered catalogue number with the AOS time, so the same pass of the
        // same satellite gets the same UID whenever the file is written again.
        put("UID:" + catalog + "-" + IcsTime(p.Aos) + "@zenitrak");
        put("DTSTAMP:" + IcsTime(stamp));
        put("DTSTART:" + IcsTime(p.Aos));
        // An event ends after it starts: a pass of one step lasts that minute.
        put("DTEND:" + IcsTime(p.Los > p.Aos ? p.Los : p.Aos + 1));
        put("SUMMARY:" + IcsEscaped(p.Name + " pass, max " + std::to_string(p.MaxElevation) + " deg " + DirectionLetter(p)));
        put("DESCRIPTION:" + IcsEscaped("AOS " + IsoTime(p.Aos) + " azimuth " + std::to_string(p.AosAzimuth) +
                                        ", LOS " + IsoTime(p.Los) + " azimuth " + std::to_string(p.LosAzimuth) +
                                        ", max elevation " + std::to_string(p.MaxElevation) + " at " +
                                        IsoTime(p.MaxElevationTime) + ", direction " + DirectionLetter(p) +
                                        ", catalogue " + p.Catalog));
        put("END:VEVENT");
    }
    put("END:VCALENDAR");
    return out;
}

}  // namespace listings
