/*
 * Converts between calendar dates and the model's day count by floored arithmetic on a 365.25-day
 * year, treating January and February as months 13 and 14 of the year before.
 */
#include "orbit/calendar.h"

#include <cmath>

#include "orbit/numeric.h"

namespace orbit {

std::int32_t DayNumber(int year, int month, int day)
{
    double y = year;
    double m = month;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    // For 1 January 1978: y = 1977 and m = 13, so 722099 + 428 + 1 - 428 = 722100.
    const double n = std::floor(kMeanYear * y) + std::floor(30.6 * (m + 1)) + day - 428;
    return SaturatingInt32(n);
}

CalendarDate DateOfDayNumber(std::int32_t dayNumber)
{
    const double c = static_cast<double>(dayNumber) + 428;
    CalendarDate date;
    // Day 722100 gives (722528 + 5) mod 7 = 0, a Sunday; the fix-up keeps the weekday within 0..6
    // for negative counts.
    const auto w = static_cast<std::int64_t>(c + 5) % 7;
    date.Weekday = static_cast<int>(w < 0 ? w + 7 : w);
    double y = std::floor((c - 122.1) / kMeanYear);
    const double r = c - std::floor(y * kMeanYear);
    double m = std::floor(r / 30.61);
    const double d = r - std::floor(m * 30.6);
    m -= 1;
    if (m > 12) {
        m -= 12;
        y += 1;
    }
    date.Year = SaturatingInt32(y);
    date.Month = SaturatingInt32(m);
    date.Day = SaturatingInt32(d);
    return date;
}

}  // namespace orbit
