/*
 * Converts catalogue numbers to and from five columns: the four low digits fill columns two to
 * five, and what remains above them goes in column one as a digit or, from 10 up, a letter of
 * kLetters.
 */
#include "elements/alpha5.h"

namespace elements {

namespace {

// The letters of the first column, in order, standing for 10 to 33.
constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}  // namespace

std::optional<std::string> CatalogueText(long number)
{
    if (number < 0 || number > kLastAlpha5Number) return std::nullopt;
    std::string text(5, '0');
    long rest = number;
    for (int column = 4; column >= 1; --column) {
        text[static_cast<std::size_t>(column)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    // Example: 123456 leaves 12 after its four low digits, which is kLetters[2], giving "C3456".
    text[0] = rest < 10 ? static_cast<char>('0' + rest) : kLetters[static_cast<std::size_t>(rest - 10)];
    return text;
}

std::optional<long> CatalogueNumber(std::string_view text)
{
    if (text.size() != 5) return std::nullopt;
    std::size_t first = 0;
    while (first < 4 && text[first] == ' ') ++first;
    long leading = 0;
    const char lead = text[first];
    if (IsDigit(lead)) {
        leading = lead - '0';
    } else {
        // Lower-case letters are not part of the form.
        const std::size_t letter = kLetters.find(lead);
        // A letter is accepted only in column one, so " C345" fails while " 1234" reads as 1234.
        if (letter == std::string_view::npos || first != 0) return std::nullopt;
        leading = static_cast<long>(letter) + 10;
    }
    long number = leading;
    for (std::size_t column = first + 1; column < 5; ++column) {
        if (!IsDigit(text[column])) return std::nullopt;
        number = number * 10 + (text[column] - '0');
    }
    return number;
}

}  // namespace elements
