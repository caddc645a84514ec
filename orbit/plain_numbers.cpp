#include "orbit/plain_numbers.h"

namespace orbit {

namespace {

locale_t CLocale()
{
    // Made once and kept for the process's life.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

PlainNumbers::PlainNumbers() : previous_(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(nullptr)) {}

PlainNumbers::~PlainNumbers()
{
    if (previous_) uselocale(previous_);
}

}  // namespace orbit
