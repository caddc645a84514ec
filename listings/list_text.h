#pragma once
// Text pieces shared by the pass lists, the elements window, the ephemeris, the time bar and the
// printouts: English date and time texts, padded numbers and the "#"/"0" number patterns.
#include <string>
#include <string_view>

#include "orbit/calendar.h"
#include "orbit/clock.h"

namespace listings {

// "Sun, Jan 1 1978": weekday, month, day without leading zero, four-digit year.
std::string CalendarDateText(const orbit::CalendarDate& date);
// "hh:mm:ss".
std::string ClockTimeText(const orbit::LocalDateTime& t);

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

// "January".."December"; any other month number gives an empty text.
std::string LongMonthName(int month);
// Weekday of a Gregorian date, 0 = Sunday.
int Weekday(int year, int month, int day);
// "Fri, December 12, 2003": the date of a pass-list title.
std::string ListDateText(const orbit::LocalDateTime& date);
// "Friday, December 12, 2003": the date of a printed heading.
std::string LongDateText(const orbit::LocalDateTime& date);
// The month and day ("June 5") of the date that lies epochDay + 1 days after 30 December 1899,
// so that the day of the year is counted in 1900, a year without 29 February: epoch day 1.x
// gives January 1, 60.x March 1 whatever the epoch's own year. Empty for a day the calendar
// cannot hold.
std::string EpochMonthDay(double epochDay);

// A number written with a pattern of "#" (a digit shown only when significant) and "0" (a digit
// always shown) places around an optional ".": no leading zeros before the point from "#"
// places, rounding (halves away from zero) to the places after it and trailing zeros dropped,
// the point itself kept ("98."); a minus sign before negative values; any other pattern
// character copied ("##### km"). The value's shortest decimal form is the one rounded, so a
// single-precision field shows the digits its file gave.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);

// Characters of a UTF-8 text (not bytes).
int CharacterCount(std::string_view text);
// Characters first.. (counted from 1) of a UTF-8 text, at most `count` of them (all when -1):
// Utf8Mid("NOAA 19", 3, 2) = "AA".
std::string Utf8Mid(const std::string& text, int first, int count = -1);

// The degree sign and the no-break space, in UTF-8.
inline constexpr const char* kDegree = "\u00B0";
inline constexpr const char* kNoBreakSpace = "\u00A0";

}  // namespace listings
