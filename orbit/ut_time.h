#pragma once
// The one instant of the orbital core: UT counted from day count 0 (the calendar's day numbers).
#include <cstdint>

namespace orbit {

// A UT instant in seconds since day count 0 (day number * 86400 + second of the day).
using UtSecond = std::int64_t;
// A UT instant in whole minutes since day count 0 (day number * 1440 + minute of the day).
using UtMinute = std::int64_t;

inline constexpr UtSecond kSecondsPerDay = 86400;
inline constexpr UtMinute kMinutesPerDay = 1440;

// The UT second of a day count, an hour (may lie outside 0..23), minute and second.
UtSecond UtSecondOf(std::int32_t dayNumber, int hour, int minute, int second);
// The UT minute of a day count, an hour (may lie outside 0..23) and minute.
UtMinute UtMinuteOf(std::int32_t dayNumber, int hour, int minute);
// The whole day count and the minute of that day of a UT minute (minutes before day 0 count back).
std::int32_t DayOf(UtMinute minute);
int MinuteOfDay(UtMinute minute);
// The same for a UT second.
std::int32_t DayOfSecond(UtSecond second);
int SecondOfDay(UtSecond second);

}  // namespace orbit
