/*
 * Decodes a two-line element set field by field. Columns cuts fixed 1-based columns from a line,
 * and LeadingNumber reads each field's number. DeriveEpochYearAndDay splits the epoch into a
 * four-digit year and a day of the year. It chooses the century by comparing the epoch's two-digit
 * year with the computer clock's.
 */
#include "orbit/element_set.h"

#include <cmath>
#include <cstdlib>

#include "orbit/model_constants.h"
#include "orbit/numeric.h"
#include "orbit/plain_numbers.h"

namespace orbit {

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}  // namespace

double LeadingNumber(std::string_view text)
{
    std::string number;
    std::size_t i = 0;
    const auto next = [&]() -> char {
        while (i < text.size() && IsBlank(text[i])) ++i;
        return i < text.size() ? text[i] : '\0';
    };

    // next() skips blanks before every character, so " 1 2.5" reads as 12.5.
    char ch = next();
    if (ch == '+' || ch == '-') {
        number += ch;
        ++i;
        ch = next();
    }
    bool digits = false;
    bool point = false;
    while (IsDigit(ch) || (ch == '.' && !point)) {
        if (ch == '.') point = true;
        else digits = true;
        number += ch;
        ++i;
        ch = next();
    }
    if (!digits) return 0.0;
    // A d or D exponent mark is written as e for strtod. An exponent with no digits is dropped, so
    // "1.5e" gives 1.5.
    if (ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D') {
        std::string exponent = "e";
        ++i;
        ch = next();
        if (ch == '+' || ch == '-') {
            exponent += ch;
            ++i;
            ch = next();
        }
        bool exponentDigits = false;
        while (IsDigit(ch)) {
            exponentDigits = true;
            exponent += ch;
            ++i;
            ch = next();
        }
        if (exponentDigits) number += exponent;
    }
    const PlainNumbers plain;
    return std::strtod(number.c_str(), nullptr);
}

std::string_view Columns(std::string_view line, int first, int last)
{
    // Columns are counted from 1. A first below 1 wraps start past any line and gives an empty
    // view, and substr cuts short a range that runs past the end.
    const auto start = static_cast<std::size_t>(first - 1);
    if (start >= line.size() || last < first) return {};
    return line.substr(start, static_cast<std::size_t>(last - first + 1));
}

int EpochCentury(double yy, int century, int clockTwoDigitYear)
{
    // Example with century 20 and clock year 24: epoch year 98 gives 19, and year 05 gives 20.
    return clockTwoDigitYear < yy ? century - 1 : century;
}

void DeriveEpochYearAndDay(ElementSet& set, double yy, int century, int clockTwoDigitYear)
{
    // Epoch 24123.5 gives hundreds 24, EpochYear 2024 and EpochDay 123.5.
    const double hundreds = std::floor(set.Epoch / 1000.0);
    set.EpochYear = SaturatingInt16(hundreds + 100.0 * EpochCentury(yy, century, clockTwoDigitYear));
    set.EpochDay = set.Epoch - 1000.0 * hundreds;
}

ElementSet DecodeElementSet(std::string_view name, std::string_view line1, std::string_view line2,
                            int century, int clockTwoDigitYear)
{
    ElementSet set;
    set.Name = std::string(name);
    set.CatalogNumber = std::string(Columns(line1, 3, 7));
    set.Epoch = LeadingNumber(Columns(line1, 19, 32));
    // The sign column 34 is not read: decay is always taken as positive.
    set.Decay = ToSingle(LeadingNumber(Columns(line1, 35, 43)));
    set.EpochRevolution = SaturatingInt32(RoundNearest(LeadingNumber(Columns(line2, 64, 68))));
    set.Inclination = ToSingle(LeadingNumber(Columns(line2, 9, 16)));
    set.RightAscension = ToSingle(LeadingNumber(Columns(line2, 18, 25)));
    // The eccentricity columns hold only the digits after an implied decimal point, so 0001234
    // reads as 0.0001234.
    set.Eccentricity = ToSingle(LeadingNumber("0." + std::string(Columns(line2, 27, 33))));
    set.ArgumentOfPerigee = ToSingle(LeadingNumber(Columns(line2, 35, 42)));
    set.MeanAnomaly = ToSingle(LeadingNumber(Columns(line2, 44, 51)));
    set.MeanMotion = LeadingNumber(Columns(line2, 53, 63));
    DeriveEpochYearAndDay(set, LeadingNumber(Columns(line1, 19, 20)), century, clockTwoDigitYear);
    return set;
}

}  // namespace orbit
