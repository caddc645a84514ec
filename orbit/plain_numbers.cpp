/*
 * Makes the calling thread use one shared "C" locale for a scope, and reads a whole string as a
 * finite double with from_chars, which ignores the locale.
 */
#include "orbit/plain_numbers.h"

#include <charconv>
#include <cmath>

namespace orbit {

namespace {

locale_t CLocale()
{
    // Made once and kept for the process's life.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

// If the locale could not be made, previous_ stays null and the destructor switches nothing back.
PlainNumbers::PlainNumbers() : previous_(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(nullptr)) {}

PlainNumbers::~PlainNumbers()
{
    if (previous_) uselocale(previous_);
}

std::optional<double> ReadPlainNumber(std::string_view text)
{
    // from_chars takes no leading plus, so it is dropped here; "+-5" is refused, not read as
    // negative.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    double value = 0;
    const char* last = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), last, value);
    // Trailing text ("12abc") and "inf" or "nan" are all refused.
    if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace orbit
