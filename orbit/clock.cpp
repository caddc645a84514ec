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

LocalDateTime SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace orbit
