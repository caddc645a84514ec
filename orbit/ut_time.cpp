/*
 * Converts a day number and time of day into counts of UT seconds or minutes, and back. It floors,
 * so an instant before day 0 splits into a negative day and a non-negative time of day.
 */
#include "orbit/ut_time.h"

namespace orbit {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // Rounds toward minus infinity. Example: FloorDiv(-1, 86400) is 0 - 1 = -1, so SecondOfDay(-1)
    // is 86399.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

UtSecond UtSecondOf(std::int32_t dayNumber, int hour, int minute, int second)
{
    // The day number is widened to 64 bits before the multiply, so large day counts do not
    // overflow an int product.
    return static_cast<UtSecond>(dayNumber) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

UtMinute UtMinuteOf(std::int32_t dayNumber, int hour, int minute)
{
    return static_cast<UtMinute>(dayNumber) * kMinutesPerDay + hour * 60 + minute;
}

std::int32_t DayOf(UtMinute minute)
{
    return static_cast<std::int32_t>(FloorDiv(minute, kMinutesPerDay));
}

int MinuteOfDay(UtMinute minute)
{
    return static_cast<int>(minute - FloorDiv(minute, kMinutesPerDay) * kMinutesPerDay);
}

std::int32_t DayOfSecond(UtSecond second)
{
    return static_cast<std::int32_t>(FloorDiv(second, kSecondsPerDay));
}

int SecondOfDay(UtSecond second)
{
    return static_cast<int>(second - FloorDiv(second, kSecondsPerDay) * kSecondsPerDay);
}

}  // namespace orbit
