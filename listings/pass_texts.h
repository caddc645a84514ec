#pragma once
// The texts of a day scan's numbers: the "hh:mm" pass times, the direction letters and the
// ephemeris lines.
#include <cstdint>
#include <string>

#include "orbit/pass_table.h"
#include "orbit/time_zones.h"

namespace listings {

// "hh:mm" of a display hour and minute. An hour or minute outside 0..99 comes out as printf's
// "%02ld" writes it ("-1:10", "100:05"), cut to 15 characters.
std::string ClockTime(long hour, int minute);
// "hh:mm" in the lists' time (UT or local, as the zone settings say) of a UT hour (any value)
// and minute.
std::string TimeText(const orbit::ZoneSettings& zone, int utHour, int minute);
// "hh:mm" of a minute of the day (a minute past 23:59, a LOS on the next day, as that day's
// time); empty for orbit::kNoTime.
std::string MinuteText(std::int16_t minuteOfDay);

// The AOS and LOS texts of pass 1..30 of a table ("" for a time not written).
std::string AosText(const orbit::DayPassTable& table, int pass);
std::string LosText(const orbit::DayPassTable& table, int pass);
// "S" on a southbound pass, "N" on a northbound one, "" for none.
std::string DirectionLetter(orbit::PassDirection direction);
std::string DirectionLetter(const orbit::DayPassTable& table, int pass);
// Whole minutes from AOS to LOS of a pass; a time not written counts as 00:00.
int PassDurationMinutes(const orbit::DayPassTable& table, int pass);

// The ephemeris line of one in-pass step: orbit, time, phase, range, elevation, azimuth, range
// rate, altitude, sub-satellite latitude and west longitude in fixed columns.
std::string EphemerisLineText(const orbit::EphemerisStep& step);
// Line 1..300 of the table's steps.
std::string EphemerisLineText(const orbit::DayPassTable& table, int line);

}  // namespace listings
