#pragma once
// The range checks of the station settings dialog and the plain steps of its "&Save": what a
// field's text gives, which message a value earns, which field is emptied, and the whole-number
// fields a save needs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

inline constexpr const char* kRangeErrorTitle = "RANGE ERROR";

// The six range messages by their codes.
enum RangeErrorCode : int {
    kLongitudeTooFarWest = 0,
    kLongitudeTooFarEast = 1,
    kLatitudeTooFarSouth = 2,
    kLatitudeTooFarNorth = 3,
    kElevationBelowZero = 4,
    kElevationAboveForty = 5,
};

// The message box text of a range error: its line, two line feeds, "Please re-enter correctly".
std::string RangeErrorText(int code);

// What one edit of a field gives: the range error to report, if any, and whether the field is
// to be emptied.
struct FieldCheck {
    std::optional<int> Error;
    bool EmptyField = false;
};

// The number at the start of a field's text, blanks ignored; text without a number reads as 0.
// A comma ends the number, so "80,9" reads as 80.
double FieldNumber(std::string_view text);

// Latitude beyond -80..+80 and longitude beyond -180..+180 are reported and emptied; a
// minimum elevation outside 0..40 (as rounded) is reported and stays.
FieldCheck CheckLatitude(std::string_view text);
FieldCheck CheckLongitude(std::string_view text);
FieldCheck CheckMinimumElevation(std::string_view text);

// The whole number an altitude or minimum elevation edit puts in the settings at once: the
// leading number rounded, halves to the even neighbour, held to the 16-bit range.
std::int16_t RoundedFieldValue(std::string_view text);

// "&Save": the text with its first comma, if any, made a point ("52,4" gives "52.4").
std::string FirstCommaToPoint(std::string text);

// "&Save": a field that must hold a whole number for the settings file: blanks around a
// decimal number (sign, digits, at most one point) that rounds, halves to the even neighbour,
// into -32768..32767. Nothing for empty text, letters or a number out of that range.
std::optional<std::int16_t> WholeNumberField(std::string_view text);

// Whether a latitude or longitude text starts with a number: blanks, a sign, then digits with
// at most one point, at least one digit ("52.4N" does, "", "nan", "inf" and "N52" do not).
bool StartsWithNumber(std::string_view text);
// "&Save": the refusal of a latitude or longitude that does not start with a number.
enum class CoordinateFieldName { Latitude, Longitude };
std::string CoordinateRefusalText(CoordinateFieldName field);

// The fields a save needs as whole numbers, and the refusal that names a field that holds none.
enum class WholeNumberFieldName { Altitude, MinimumElevation };
std::string WholeNumberRefusalText(WholeNumberFieldName field);

}  // namespace settings
