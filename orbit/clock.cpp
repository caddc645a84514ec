#include "orbit/clock.h"

#include <ctime>

#include "orbit/calendar.h"

namespace orbit {

bool operator==(const LocalDateTime& a, const LocalDateTime& b)
{
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Hour == b.Hour &&
           a.Minute == b.Minute && a.Second == b.Second;
}

LocalDateTime AddDays(const LocalDateTime& t, int days)
{
    const CalendarDate date = DateOfDayNumber(DayNumber(t.Year, t.Month, t.Day) + days);
    LocalDateTime later = t;
    later.Year = date.Year;
    later.Month = date.Month;
    later.Day = date.Day;
    return later;
}

bool DaysWithinCalendar(const LocalDateTime& from, int days)
{
    return DayNumber(from.Year, from.Month, from.Day) + days - 1 <= DayNumber(kLastCalendarYear, 12, 31);
}

LocalDateTime AddHours(const LocalDateTime& t, int hours)
{
    LocalDateTime later = t;
    const int hour = t.Hour + hours;
    const int days = hour >= 0 ? hour / 24 : -((23 - hour) / 24);
    later.Hour = hour - days * 24;
    return AddDays(later, days);
}

std::int64_t SecondsSince1970(const LocalDateTime& ut)
{
    const std::int64_t days = DayNumber(ut.Year, ut.Month, ut.Day) - DayNumber(1970, 1, 1);
    return ((days * 24 + ut.Hour) * 60 + ut.Minute) * 60 + ut.Second;
}

LocalDateTime SystemClock::UtcNow() const
{
    const std::time_t now = seconds_ ? seconds_() : std::time(nullptr);
    std::tm utc{};
    if (!gmtime_r(&now, &utc)) return {1970, 1, 1, 0, 0, 0};
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
            utc.tm_sec > 59 ? 59 : utc.tm_sec};
}

LocalDateTime SystemClock::Now(int zoneOffsetHours) const
{
    return AddHours(UtcNow(), zoneOffsetHours);
}

}  // namespace orbit
