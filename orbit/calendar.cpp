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
    const double n = std::floor(kMeanYear * y) + std::floor(30.6 * (m + 1)) + day - 428;
    return SaturatingInt32(n);
}

CalendarDate DateOfDayNumber(std::int32_t dayNumber)
{
    const double c = static_cast<double>(dayNumber) + 428;
    CalendarDate date;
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

std::string DateText(const CalendarDate& date)
{
    static constexpr std::string_view days = "SunMonTueWedThuFriSat";
    std::string text(days.substr(static_cast<std::size_t>(date.Weekday) * 3, 3));
    text += ", ";
    text += MonthName(date.Month);
    text += ' ';
    text += std::to_string(date.Day);
    text += ' ';
    text += std::to_string(date.Year);
    return text;
}

std::string MonthName(int month)
{
    static constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    if (month < 1 || month > 12) return {};
    return std::string(months.substr(static_cast<std::size_t>(month - 1) * 3, 3));
}

std::string ZeroPad(int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string RightAlign(long value, int width)
{
    std::string text = std::string(static_cast<std::size_t>(width), ' ') + std::to_string(value);
    return text.substr(text.size() - static_cast<std::size_t>(width));
}

std::string KeepAlphanumerics(std::string_view text)
{
    std::string kept;
    for (const char ch : text) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) kept += ch;
    }
    return kept;
}

std::string BlankSigned(long value)
{
    return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

std::string TwoDigits(int value)
{
    const std::string digits = ZeroPad(value < 0 ? -value : value, 2);
    return value < 0 ? '-' + digits : digits;
}

}  // namespace orbit
