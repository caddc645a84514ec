/*
 * Text helpers for the listings. Weekdays and epoch dates are computed from day counts relative to
 * 1 January 1970, with conversions both ways. Numbers are formatted with patterns built from #, 0
 * and . placeholders. Other helpers count and slice UTF-8 characters, and pad or sign small
 * integers. FormatNumber first writes the value's shortest decimal text with to_chars, then rounds
 * and pads that text as the pattern asks.
 */
#include "listings/list_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "orbit/calendar.h"
#include "orbit/numeric.h"

namespace listings {

namespace {

// Days from 1 January 1970 of a Gregorian date (any year).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from 1 March, which puts the leap day at the end of the year; January and
    // February belong to the year before.
    y -= m <= 2;
    // Eras of 400 years repeat the Gregorian calendar exactly; subtracting 399 first makes the
    // division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days before each month of the March-based year are (153 x index + 2) / 5: March 0, April 31,
    // May 61.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves the count's origin from 1 March of year 0 to 1 January 1970.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t Year;
    unsigned Month, Day;
};

Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The year within the era, with leap days at 4, 100 and 400 years corrected so that a cycle's
    // final day stays in its own year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Months 10 and 11 of the March-based year are January and February, which is why the year is
    // raised by one on the next line.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Serial day 0 of EpochMonthDay, so serial 1 is 31 December 1899.
constexpr std::int64_t kDay1899December30 = -25569;   // days from 1 January 1970

const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string DateText(const orbit::LocalDateTime& date, bool fullWeekday)
{
    std::string weekday = kWeekdays[Weekday(date.Year, date.Month, date.Day)];
    // The short form keeps the first three letters, e.g. "Thu, January 15, 2026".
    if (!fullWeekday) weekday.resize(3);
    return weekday + ", " + LongMonthName(date.Month) + ' ' + std::to_string(date.Day) + ", " +
           std::to_string(date.Year);
}

bool IsPlace(char c)
{
    return c == '#' || c == '0' || c == '.';
}

// Adds one unit in the last place of a string of decimal digits; returns the carry out.
bool Increment(std::string& digits)
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// A number given as its decimal text ("-12.345") written with a pattern.
std::string FormatDecimalText(std::string_view text, std::string_view pattern)
{
    // The placeholders form one run; text before and after it is copied.
    const std::size_t first = pattern.find_first_of("#0.");
    // A pattern with no placeholder is returned as it is, and the number is left out.
    if (first == std::string_view::npos) return std::string(pattern);
    std::size_t last = first;
    while (last < pattern.size() && IsPlace(pattern[last])) ++last;
    const std::string_view prefix = pattern.substr(0, first), suffix = pattern.substr(last);
    const std::string_view places = pattern.substr(first, last - first);
    // A 0 in the pattern is a required digit and a # an optional one; every place after the point
    // counts toward the decimals kept.
    const std::size_t patternPoint = places.find('.');
    const std::string_view wholePlaces = places.substr(0, patternPoint);
    const std::string_view fractionPlaces =
        patternPoint == std::string_view::npos ? std::string_view() : places.substr(patternPoint + 1);
    std::size_t requiredWhole = 0, requiredFraction = 0;
    for (const char c : wholePlaces) requiredWhole += c == '0';
    for (const char c : fractionPlaces) requiredFraction += c == '0';
    const std::size_t decimals = fractionPlaces.size();

    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    std::string whole(text.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));

    // Round to the pattern's decimals, halves away from zero.
    if (fraction.size() > decimals) {
        // Only the first dropped digit decides the rounding, e.g. "0.125" with "0.##" becomes
        // "0.13".
        const bool up = fraction[decimals] >= '5';
        fraction.resize(decimals);
        // A carry out of the fraction goes into the whole part, and a carry out of that adds a new
        // leading 1, e.g. 9.96 with "0.0" gives "10.0".
        if (up && Increment(fraction)) {
            if (Increment(whole)) whole.insert(0, 1, '1');
        }
    }
    while (fraction.size() > requiredFraction && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
    while (fraction.size() < requiredFraction) fraction += '0';
    std::size_t zeros = 0;
    while (zeros < whole.size() && whole[zeros] == '0') ++zeros;
    whole.erase(0, zeros);
    // Leading zeros are removed and only the required whole zeros are put back: 0.5 with "#.#"
    // gives ".5", and with "0.#" gives "0.5".
    if (whole.size() < requiredWhole) whole.insert(0, requiredWhole - whole.size(), '0');

    const bool allZero = whole.find_first_not_of('0') == std::string::npos &&
                         fraction.find_first_not_of('0') == std::string::npos;
    std::string out(prefix);
    // A negative value that rounds to all zeros loses its sign: -0.04 with "0.0" gives "0.0".
    if (negative && !allZero) out += '-';
    out += whole;
    if (patternPoint != std::string_view::npos) out += '.' + fraction;
    out += suffix;
    return out;
}

template <typename Real>
std::string FormatReal(Real value, std::string_view pattern)
{
    // Fixed notation of a value near the limits of double takes some 330 characters.
    char buffer[400];
    // Without a precision, fixed notation gives the shortest digits that read back as the same
    // value, so the float overload rounds the float's own digits, e.g. 0.1f as "0.1".
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (r.ec != std::errc()) return {};
    const std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
    // Infinities and NaN ("inf", "nan") are shown as they are.
    if (!std::isfinite(value)) return std::string(text);
    return FormatDecimalText(text, pattern);
}

}  // namespace

std::string LongMonthName(int month)
{
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) return {};
    return kMonths[month - 1];
}

int Weekday(int year, int month, int day)
{
    // 1 January 1970 was a Thursday.
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Adding 4 puts Sunday at 0; because % keeps the sign of negative counts, days before 1970
    // need the correction below.
    const std::int64_t w = (days + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

std::string ListDateText(const orbit::LocalDateTime& date)
{
    return DateText(date, false);
}

std::string LongDateText(const orbit::LocalDateTime& date)
{
    return DateText(date, true);
}

std::string EpochMonthDay(double epochDay)
{
    // The calendar's date values run from the year 100 to the year 9999.
    if (!(epochDay > -657436.0 && epochDay < 2958465.0)) return {};
    // Epoch days count from 1, so the serial is floor(day + 1): 15.7 gives serial 16, i.e. 15
    // January 1900, shown as "January 15", the month and day of that day in a common year.
    const auto serial = static_cast<std::int64_t>(std::floor(epochDay + 1.0));
    const Civil date = CivilFromDays(kDay1899December30 + serial);
    return LongMonthName(static_cast<int>(date.Month)) + ' ' + std::to_string(date.Day);
}

std::string FormatNumber(double value, std::string_view pattern)
{
    return FormatReal(value, pattern);
}

std::string FormatNumber(float value, std::string_view pattern)
{
    return FormatReal(value, pattern);
}

int CharacterCount(std::string_view text)
{
    int count = 0;
    // A byte of the form 10xxxxxx continues a character and is not counted, so "45°" is four bytes
    // but three characters.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string Utf8Mid(const std::string& text, int first, int count)
{
    const auto continuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // first counts characters from 1, and a value below 1 starts at the first character; a
    // negative count takes the rest of the text.
    if (first < 1) first = 1;
    std::size_t begin = 0;
    int character = 1;
    while (begin < text.size() && character < first) {
        ++begin;
        while (begin < text.size() && continuation(text[begin])) ++begin;
        ++character;
    }
    if (count < 0) return text.substr(begin);
    std::size_t end = begin;
    // A count that runs past the end returns what is there: Utf8Mid("45°", 2, 5) gives "5°".
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && continuation(text[end])) ++end;
    }
    return text.substr(begin, end - begin);
}

std::string CalendarDateText(const orbit::CalendarDate& date)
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
    // The last width characters of the padded text are kept, so a wider value loses leading
    // digits: RightAlign(12345, 3) gives "345".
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
    // A blank stands where a minus would be, so " 5" and "-5" line up.
    return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

std::string TwoDigits(int value)
{
    // The sign goes before the padded magnitude: -5 gives "-05", 7 gives "07".
    const std::string digits = ZeroPad(value < 0 ? -value : value, 2);
    return value < 0 ? '-' + digits : digits;
}

std::string ClockTimeText(const orbit::LocalDateTime& t)
{
    return ZeroPad(t.Hour, 2) + ':' + ZeroPad(t.Minute, 2) + ':' + ZeroPad(t.Second, 2);
}

}  // namespace listings
