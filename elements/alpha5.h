#pragma once
// Catalogue numbers in the five columns of a two-line set: 0-99999 in digits, 100000-339999 in
// Alpha-5 form, a letter (A-Z without I and O, A standing for 10) followed by four digits.
#include <optional>
#include <string>
#include <string_view>

namespace elements {

inline constexpr long kLastAlpha5Number = 339999;

// The five columns for a number, or nothing when the number has no such form.
std::optional<std::string> CatalogueText(long number);
// The number of five columns (leading blanks count as zeros), or nothing when they hold none.
std::optional<long> CatalogueNumber(std::string_view text);

}  // namespace elements
