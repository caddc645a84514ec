/*
 * Does date-and-time arithmetic through the day count: a reading's date becomes a day number, is
 * shifted or combined with seconds, and is turned back into a calendar date. Instants pass through
 * UtSecond, with 1970-01-01 00:00 as the Unix origin.
 */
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
    // The first day counts, hence the minus one: from 31 December 2099 one day fits, two do not.
    return DayNumber(from.Year, from.Month, from.Day) + days - 1 <= DayNumber(kLastCalendarYear, 12, 31);
}

LocalDateTime AddHours(const LocalDateTime& t, int hours)
{
    LocalDateTime later = t;
    const int hour = t.Hour + hours;
    // Negative hours round toward earlier days: -1 gives one day back at hour 23, -24 one day back
    // at hour 0, and -25 two days back at hour 23.
    const int days = hour >= 0 ? hour / 24 : -((23 - hour) / 24);
    later.Hour = hour - days * 24;
    return AddDays(later, days);
}

UtSecond UtSecondOfReading(const LocalDateTime& ut)
{
    return UtSecondOf(DayNumber(ut.Year, ut.Month, ut.Day), ut.Hour, ut.Minute, ut.Second);
}

LocalDateTime ReadingOf(UtSecond when)
{
    const CalendarDate date = DateOfDayNumber(DayOfSecond(when));
    const int second = SecondOfDay(when);
    return {date.Year, date.Month, date.Day, second / 3600, second / 60 % 60, second % 60};
}

LocalDateTime ReadingOf(UtSecond when, int offsetHours)
{
    return ReadingOf(when + static_cast<UtSecond>(offsetHours) * 3600);
}

UtSecond UtSecondOfUnix(std::int64_t seconds)
{
    return UtSecondOf(DayNumber(1970, 1, 1), 0, 0, 0) + seconds;
}

std::int64_t UnixSeconds(UtSecond when)
{
    return when - UtSecondOfUnix(0);
}

UtSecond SystemClock::Now() const
{
    // A supplied seconds function takes the place of std::time.
    return UtSecondOfUnix(seconds_ ? seconds_() : std::time(nullptr));
}

}  // namespace orbit
