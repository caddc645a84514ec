#include "listings/schedule.h"

#include <algorithm>
#include <cstdio>

#include "listings/predict_lines.h"
#include "orbit/calendar.h"
#include "listings/pass_texts.h"

namespace listings {

namespace {

constexpr UtMinute kDay = 1440;

// Elevation and azimuth at one UT minute, taken as the scan takes its steps.
orbit::SatelliteState LookAt(orbit::OrbitalModel& model, UtMinute when)
{
    orbit::ComputeInstant& instant = model.computeInstant();
    const auto day = static_cast<std::int32_t>(when / kDay);
    const int ofDay = static_cast<int>(when % kDay);
    instant.InstantDayNumber = day;
    instant.InstantMinute = static_cast<std::int16_t>(ofDay % 60);
    instant.InstantFraction = static_cast<float>((ofDay / 60 + (ofDay % 60) / 60.0) / 24.0);
    model.Propagate();
    model.LookAngles();
    return model.satelliteState();
}

// "S" when the sub-satellite latitude falls at a minute, "N" when it rises: the whole-degree
// latitudes on either side, a minute further apart each time while they are equal.
std::string DirectionAt(orbit::OrbitalModel& model, UtMinute when)
{
    for (UtMinute apart = 1; apart <= 30; ++apart) {
        const int before = LookAt(model, when - apart).SubLatitude;
        const int after = LookAt(model, when + apart).SubLatitude;
        if (after != before) return after < before ? "S" : "N";
    }
    return "N";
}

// The passes of one UT day as the scan records them.
struct DayPass {
    UtMinute Aos{}, Los{};
    int MaxElevation{};
};

std::vector<DayPass> ScanUtDay(orbit::OrbitalModel& model, std::int32_t dayNumber)
{
    const orbit::CalendarDate date = orbit::DateOfDayNumber(dayNumber);
    orbit::LocalDateTime day;
    day.Year = date.Year, day.Month = date.Month, day.Day = date.Day;
    model.SetInstantFromDate(day);
    std::int16_t hour = 0;
    model.ScanDay(hour);
    const orbit::DayPassTable& t = model.dayPassTable();
    std::vector<DayPass> passes;
    for (int n = 1; n <= t.PassCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const int aos = t.AosMinute[i], los = t.LosMinute[i];
        if (aos < 0 || los < aos) continue;
        passes.push_back({MinuteOf(dayNumber, 0, aos), MinuteOf(dayNumber, 0, los), t.PassMaxElevation[i]});
    }
    return passes;
}

// The minutes of the day the scan steps on: 0, step, 2 step.. in each hour.
bool OnScanStep(UtMinute minute, int step)
{
    return (minute % kDay) % 60 % step == 0;
}

}  // namespace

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
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return JsonText(text);
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    return text.substr(first);
}

UtMinute MinuteOf(std::int32_t dayNumber, int hour, int minute)
{
    return static_cast<UtMinute>(dayNumber) * kDay + hour * 60 + minute;
}

std::string IsoTime(UtMinute minute)
{
    const orbit::CalendarDate d = orbit::DateOfDayNumber(static_cast<std::int32_t>(minute / kDay));
    const int ofDay = static_cast<int>(minute % kDay);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00Z", d.Year, d.Month, d.Day, ofDay / 60, ofDay % 60);
    return text;
}

std::string IcsTime(UtMinute minute)
{
    std::string iso = IsoTime(minute);
    iso.erase(std::remove(iso.begin(), iso.end(), '-'), iso.end());
    iso.erase(std::remove(iso.begin(), iso.end(), ':'), iso.end());
    return iso;
}

std::vector<ScheduledPass> FindPasses(orbit::OrbitalModel& model, int slot, UtMinute from, UtMinute to)
{
    const orbit::SetTable& sets = model.setTable();
    orbit::ZoneSettings& zone = model.zoneSettings();
    const std::int16_t localTimeMode = zone.LocalTimeMode;
    zone.LocalTimeMode = 0;

    // From the day before `from` (a pass under way then) to the day after `to` (one still under
    // way at its 24:00).
    std::vector<DayPass> all;
    const auto first = static_cast<std::int32_t>(from / kDay) - 1;
    const auto last = static_cast<std::int32_t>(to / kDay) + 1;
    const int lastStepOfDay = [&model] {
        const int s = std::max<int>(1, model.currentSatellite().ScanStepMinutes);
        return 23 * 60 + 59 - 59 % s;
    }();
    for (std::int32_t day = first; day <= last; ++day) {
        for (DayPass& pass : ScanUtDay(model, day)) {
            // Under way at 00:00 after being under way at the last step of the day before.
            if (!all.empty() && pass.Aos == MinuteOf(day, 0, 0) && all.back().Los == MinuteOf(day - 1, 0, lastStepOfDay)) {
                all.back().Los = pass.Los;
                all.back().MaxElevation = std::max(all.back().MaxElevation, pass.MaxElevation);
                continue;
            }
            all.push_back(pass);
        }
    }
    zone.LocalTimeMode = localTimeMode;

    const int scanStep = std::max<int>(1, model.currentSatellite().ScanStepMinutes);
    std::vector<ScheduledPass> passes;
    for (const DayPass& p : all) {
        if (p.Los < from || p.Aos >= to) continue;
        ScheduledPass s;
        s.Name = sets[slot].Name;
        s.Catalog = sets[slot].CatalogNumber;
        s.Aos = p.Aos;
        s.Los = p.Los;
        s.MaxElevation = p.MaxElevation;
        s.AosAzimuth = LookAt(model, p.Aos).Azimuth;
        s.LosAzimuth = LookAt(model, p.Los).Azimuth;
        // The first scan step at the recorded maximum; the highest step when none reaches it.
        int highest = -1000;
        s.MaxElevationTime = p.Aos;
        for (UtMinute m = p.Aos; m <= p.Los; ++m) {
            if (!OnScanStep(m, scanStep)) continue;
            const int elevation = LookAt(model, m).Elevation;
            if (elevation >= p.MaxElevation) {
                s.MaxElevationTime = m;
                break;
            }
            if (elevation > highest) highest = elevation, s.MaxElevationTime = m;
        }
        s.Direction = DirectionAt(model, s.MaxElevationTime);
        passes.push_back(s);
    }
    return passes;
}

std::string ScheduleTsvLine(const ScheduledPass& p)
{
    return PlainText(p.Name) + "\t" + PlainText(p.Catalog) + "\t" + IsoTime(p.Aos) + "\t" + std::to_string(p.AosAzimuth) +
           "\t" + IsoTime(p.Los) + "\t" + std::to_string(p.LosAzimuth) + "\t" + std::to_string(p.MaxElevation) +
           "\t" + IsoTime(p.MaxElevationTime) + "\t" + p.Direction;
}

std::string ScheduleJsonLine(const ScheduledPass& p)
{
    return "{\"name\":" + JsonText(p.Name) + ",\"catalog\":" + JsonNumber(p.Catalog) + ",\"aos\":\"" +
           IsoTime(p.Aos) + "\",\"aos_azimuth\":" + std::to_string(p.AosAzimuth) + ",\"los\":\"" + IsoTime(p.Los) +
           "\",\"los_azimuth\":" + std::to_string(p.LosAzimuth) + ",\"max_elevation\":" +
           std::to_string(p.MaxElevation) + ",\"max_elevation_time\":\"" + IsoTime(p.MaxElevationTime) +
           "\",\"direction\":" + JsonText(p.Direction) + "}";
}

std::string IcsEscaped(const std::string& raw)
{
    std::string out;
    std::size_t start = 0;
    while (start <= raw.size()) {
        const std::size_t lineEnd = std::min(raw.find_first_of("\r\n", start), raw.size());
        for (const char ch : PlainText(std::string_view(raw).substr(start, lineEnd - start))) {
            if (ch == '\\' || ch == ';' || ch == ',') out += '\\';
            out += ch;
        }
        if (lineEnd == raw.size()) break;
        out += "\\n";
        start = lineEnd + (raw.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

std::string IcsFolded(const std::string& line)
{
    std::string out;
    std::size_t start = 0;
    std::size_t room = 75;   // the first line; later ones start with a blank
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        if (cut == start) cut = start + room;
        out += line.substr(start, cut - start) + "\r\n ";
        start = cut;
        room = 74;
    }
    return out + line.substr(start) + "\r\n";
}

std::string ScheduleIcs(const std::vector<ScheduledPass>& passes, UtMinute stamp)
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
        put("UID:" + catalog + "-" + IcsTime(p.Aos) + "@zenitrak");
        put("DTSTAMP:" + IcsTime(stamp));
        put("DTSTART:" + IcsTime(p.Aos));
        // An event ends after it starts: a pass of one step lasts that minute.
        put("DTEND:" + IcsTime(p.Los > p.Aos ? p.Los : p.Aos + 1));
        put("SUMMARY:" + IcsEscaped(p.Name + " pass, max " + std::to_string(p.MaxElevation) + " deg " + p.Direction));
        put("DESCRIPTION:" + IcsEscaped("AOS " + IsoTime(p.Aos) + " azimuth " + std::to_string(p.AosAzimuth) +
                                        ", LOS " + IsoTime(p.Los) + " azimuth " + std::to_string(p.LosAzimuth) +
                                        ", max elevation " + std::to_string(p.MaxElevation) + " at " +
                                        IsoTime(p.MaxElevationTime) + ", direction " + p.Direction +
                                        ", catalogue " + p.Catalog));
        put("END:VEVENT");
    }
    put("END:VCALENDAR");
    return out;
}

}  // namespace listings
