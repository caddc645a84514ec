#pragma once
// Numbers read and written with a point as the decimal mark, whatever the process's locale. A
// windowed program hands the C library the user's locale, and in many of them the mark is a
// comma: strtod would read "98.7412" as 98 and "%.2f" would write "1,50". Element files,
// settings files and the daemons' protocol all use the point.
#include <clocale>
#include <locale.h>

#include <optional>
#include <string_view>

namespace orbit {

// While it lives, the calling thread's strtod, snprintf and their kin use the "C" locale.
class PlainNumbers {
public:
    PlainNumbers();
    ~PlainNumbers();
    PlainNumbers(const PlainNumbers&) = delete;
    PlainNumbers& operator=(const PlainNumbers&) = delete;

private:
    locale_t previous_;
};

// The whole text as a finite number ("-12.5", "+3", "1e-5"); nothing for any other text,
// blanks included, nor for one beyond the range of a double.
std::optional<double> ReadPlainNumber(std::string_view text);

}  // namespace orbit
