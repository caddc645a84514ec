#pragma once
// The model's day count and the text helpers shared by every list.
//
// Day count: 1 January 1978 is day 722100. It follows the four-year leap rule only, so it
// agrees with the calendar from 1 March 1900 to 28 February 2100.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbit {

inline constexpr double kMeanYear = 365.25;   // days; the day count's year length

// Day count of a date. The day may be 0 (last day of the month before) or run past the
// month's end; the month may lie outside 1..12 by the same rule.
std::int32_t DayNumber(int year, int month, int day);

struct CalendarDate {
    int Year{};
    int Month{};     // 1..12
    int Day{};       // 1..31
    int Weekday{};   // 0 = Sunday
};

// The calendar date of a day count.
CalendarDate DateOfDayNumber(std::int32_t dayNumber);
// "Sun, Jan 1 1978": weekday, month, day without leading zero, four-digit year.
std::string DateText(const CalendarDate& date);

// "Jan".."Dec"; any other month number gives an empty text.
std::string MonthName(int month);
// The value's digits preceded by "0" characters up to the width: ZeroPad(7, 3) = "007".
std::string ZeroPad(int value, int width);
// The value's text right-aligned in exactly width characters; a longer text loses its
// leftmost characters: RightAlign(42, 5) = "   42".
std::string RightAlign(long value, int width);
// The text with every character removed that is not A-Z, a-z or 0-9.
std::string KeepAlphanumerics(std::string_view text);
// A number as text with a leading blank when it is not negative: " 812", "-3".
std::string BlankSigned(long value);
// A number formatted with the pattern "00": at least two digits, a minus sign before them.
std::string TwoDigits(int value);

}  // namespace orbit
