#pragma once
// The model's day count and its calendar dates.
//
// Day count: 1 January 1978 is day 722100. It follows the four-year leap rule only, so it
// agrees with the calendar from 1 March 1900 to 28 February 2100.
#include <cstdint>

namespace orbit {

inline constexpr double kMeanYear = 365.25;   // days; the day count's year length

// Day count of a date. The day may be 0 (last day of the month before) or run past the
// month's end; the month may lie outside 1..12 by the same rule.
std::int32_t DayNumber(int year, int month, int day);
// The last year the calendar counts: dates after 31 December of it are refused.
inline constexpr int kLastCalendarYear = 2099;

struct CalendarDate {
    int Year{};
    int Month{};     // 1..12
    int Day{};       // 1..31
    int Weekday{};   // 0 = Sunday
};

// The calendar date of a day count.
CalendarDate DateOfDayNumber(std::int32_t dayNumber);
}  // namespace orbit
