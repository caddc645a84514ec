/*
 * Turns the station dialog's field texts into numbers and decides which range message, if any, a
 * value earns. The Check functions read a field's number with FieldNumber, or with
 * RoundedFieldValue for the elevation, compare it with the limits below and return a FieldCheck
 * whose code RangeErrorText turns into the message box text. WholeNumberField and StartsWithNumber
 * are stricter than FieldNumber: they decide whether "&Save" may store a field at all, and the
 * refusal texts name the field that fails.
 */
#include "settings/station_checks.h"

#include <array>
#include <cmath>

#include "orbit/element_set.h"
#include "orbit/numeric.h"

namespace settings {

namespace {

// Deliberate: the latitude limit is 80 degrees while its two messages name 70.
constexpr double kLatitudeLimit = 80;
constexpr double kLongitudeLimit = 180;
constexpr int kHighestMinimumElevation = 40;

// Indexed by RangeErrorCode, so the order of these lines must follow the enum's values 0..5;
// reordering them would pair a code with another field's message.
const std::array<const char*, 6> kRangeErrorLines = {
    "Longitude cannot exceed -180 degrees (west)",
    "Longitude cannot exceed +180 degrees (east)",
    "Latitude cannot exceed -70 degrees (south)",
    "Latitude cannot exceed +70 degrees (north)",
    "Mnimum elevation cannot be below zero",
    "Mnimum elevation cannot be above 40\u00B0",
};

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

}  // namespace

std::string RangeErrorText(int code)
{
    // Any code outside 0..5 gives an empty string instead of indexing past the table, for example
    // code 6 or -1.
    if (code < 0 || code >= static_cast<int>(kRangeErrorLines.size())) return {};
    return std::string(kRangeErrorLines[static_cast<std::size_t>(code)]) + "\n\nPlease re-enter correctly";
}

double FieldNumber(std::string_view text)
{
    return orbit::LeadingNumber(text);
}

FieldCheck CheckLatitude(std::string_view text)
{
    const double v = FieldNumber(text);
    // The comparisons are strict, so exactly 80 or -80 passes, while 80.5 gives
    // kLatitudeTooFarNorth with the field emptied; text without a number reads as 0 and passes.
    if (v < -kLatitudeLimit) return {kLatitudeTooFarSouth, true};
    if (v > kLatitudeLimit) return {kLatitudeTooFarNorth, true};
    return {};
}

FieldCheck CheckLongitude(std::string_view text)
{
    const double v = FieldNumber(text);
    if (v < -kLongitudeLimit) return {kLongitudeTooFarWest, true};
    if (v > kLongitudeLimit) return {kLongitudeTooFarEast, true};
    return {};
}

FieldCheck CheckMinimumElevation(std::string_view text)
{
    // The value is rounded before the test, so "40.5" rounds to 40 (halves to even) and passes,
    // "40.6" gives 41 and earns kElevationAboveForty, and "-0.4" rounds to zero and passes.
    const std::int16_t v = RoundedFieldValue(text);
    if (v < 0) return {kElevationBelowZero, false};
    if (v > kHighestMinimumElevation) return {kElevationAboveForty, false};
    return {};
}

std::int16_t RoundedFieldValue(std::string_view text)
{
    return orbit::SaturatingInt16(std::nearbyint(FieldNumber(text)));
}

std::string FirstCommaToPoint(std::string text)
{
    // Only the first comma changes: "1,2,3" gives "1.2,3".
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) text[comma] = '.';
    return text;
}

std::optional<std::int16_t> WholeNumberField(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    // Every character after the sign must be a digit or the single point, so an exponent, a second
    // point or a letter gives nothing; "." alone has no digit and also gives nothing.
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') digits = true;
        else if (ch == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    const double whole = std::nearbyint(orbit::LeadingNumber(text));   // halves to the even neighbour
    // "32767.6" rounds to 32768 and is refused; "12.5" gives 12 and "13.5" gives 14.
    if (!(whole >= -32768.0 && whole <= 32767.0)) return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

bool StartsWithNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // One point may come before the first digit, so ".5" and "-.5" count, while "." and "+" alone
    // do not.
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::string CoordinateRefusalText(CoordinateFieldName field)
{
    const char* line = field == CoordinateFieldName::Latitude ? "Latitude must be a number of degrees"
                                                              : "Longitude must be a number of degrees";
    return std::string(line) + "\n\nPlease re-enter correctly";
}

std::string WholeNumberRefusalText(WholeNumberFieldName field)
{
    const char* line = field == WholeNumberFieldName::Altitude
                           ? "Altitude must be a whole number of metres from -32768 to 32767"
                           : "Minimum elevation must be a whole number of degrees from -32768 to 32767";
    return std::string(line) + "\n\nPlease re-enter correctly";
}

}  // namespace settings
