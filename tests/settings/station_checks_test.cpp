// The station dialog's range checks and the plain steps of its save.
#include "settings/station_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace settings {
namespace {

// RangeErrorText maps each code from 0 to 5 to one line of kLines, followed by a blank line and
// the prompt to re-enter. A code past the table, such as 6, gives an empty string.
TEST(StationChecks, RangeMessagesAsUsersKnowThem)
{
    // The index into this table is the error code. Codes 0 and 1 are the west and east longitude
    // limits, 2 and 3 the south and north latitude limits, and 4 and 5 the low and high
    // minimum-elevation limits.
    const char* const kLines[] = {
        "Longitude cannot exceed -180 degrees (west)", "Longitude cannot exceed +180 degrees (east)",
        "Latitude cannot exceed -70 degrees (south)",  "Latitude cannot exceed +70 degrees (north)",
        "Mnimum elevation cannot be below zero",       "Mnimum elevation cannot be above 40\u00B0",
    };
    for (int code = 0; code < 6; ++code)
        EXPECT_EQ(RangeErrorText(code), std::string(kLines[code]) + "\n\nPlease re-enter correctly") << code;
    EXPECT_EQ(RangeErrorText(6), "");
}

// Each row names the check function to call, the text typed into the field, the error code
// expected (nullopt for none) and whether the check asks for the field to be emptied.
struct CheckCase {
    const char* Name;
    FieldCheck (*Check)(std::string_view);
    const char* Text;
    std::optional<int> Error;
    // In this table only latitude and longitude refusals empty the field. An elevation out of
    // range is reported with the typed text kept.
    bool Emptied;
};

TEST(StationChecks, EachFieldAgainstItsLimits)
{
    // These rows trace how text becomes a number. "80,9" stops at the comma and reads as 80, which
    // passes. Empty text and letters read as 0. " 9 5" fails north, so the inner blank does not
    // end the number. Elevation is rounded before its 0 to 40 test: 40.5 rounds to even 40 and
    // passes, 40.6 becomes 41 and fails, and -0.4 becomes 0 and passes.
    const CheckCase kCases[] = {
        {"latitude 8", CheckLatitude, "8", std::nullopt, false},
        {"latitude 85", CheckLatitude, "85", kLatitudeTooFarNorth, true},
        {"latitude 75 passes the 80 limit", CheckLatitude, "75", std::nullopt, false},
        {"latitude 80 exactly", CheckLatitude, "80", std::nullopt, false},
        {"latitude 80.5", CheckLatitude, "80.5", kLatitudeTooFarNorth, true},
        {"latitude -81", CheckLatitude, "-81", kLatitudeTooFarSouth, true},
        {"latitude 80,9 reads 80", CheckLatitude, "80,9", std::nullopt, false},
        {"latitude empty reads 0", CheckLatitude, "", std::nullopt, false},
        {"latitude letters read 0", CheckLatitude, "north", std::nullopt, false},
        {"latitude blanks inside", CheckLatitude, " 9 5", kLatitudeTooFarNorth, true},
        {"longitude -181", CheckLongitude, "-181", kLongitudeTooFarWest, true},
        {"longitude -180", CheckLongitude, "-180", std::nullopt, false},
        {"longitude 180.1", CheckLongitude, "180.1", kLongitudeTooFarEast, true},
        {"longitude -2.", CheckLongitude, "-2.", std::nullopt, false},
        {"minimum elevation 45", CheckMinimumElevation, "45", kElevationAboveForty, false},
        {"minimum elevation 40", CheckMinimumElevation, "40", std::nullopt, false},
        {"minimum elevation 40.5 rounds to 40", CheckMinimumElevation, "40.5", std::nullopt, false},
        {"minimum elevation 40.6 rounds to 41", CheckMinimumElevation, "40.6", kElevationAboveForty, false},
        {"minimum elevation -1", CheckMinimumElevation, "-1", kElevationBelowZero, false},
        {"minimum elevation -0.4 rounds to 0", CheckMinimumElevation, "-0.4", std::nullopt, false},
        {"minimum elevation 70000", CheckMinimumElevation, "70000", kElevationAboveForty, false},
    };
    // Every check is called through its function pointer, and the row's name is streamed into any
    // failure so the failing case can be found.
    for (const CheckCase& c : kCases) {
        const FieldCheck check = c.Check(c.Text);
        EXPECT_EQ(check.Error, c.Error) << c.Name;
        EXPECT_EQ(check.EmptyField, c.Emptied) << c.Name;
    }
}

// RoundedFieldValue rounds halves to even (80.5 gives 80, 81.5 gives 82). It reads a leading
// number and ignores the rest ("12m" gives 12) and takes empty text as 0. It clamps to the 16-bit
// range, so 70000 gives 32767 and -1e99 gives -32768.
TEST(StationChecks, EditsRoundHalvesToEvenWithinSixteenBits)
{
    EXPECT_EQ(RoundedFieldValue("80.5"), 80);
    EXPECT_EQ(RoundedFieldValue("81.5"), 82);
    EXPECT_EQ(RoundedFieldValue("12m"), 12);
    EXPECT_EQ(RoundedFieldValue(""), 0);
    EXPECT_EQ(RoundedFieldValue("70000"), 32767);
    EXPECT_EQ(RoundedFieldValue("-1e99"), -32768);
}

// Only the first comma becomes a point and later commas stay. Text without a comma comes back
// unchanged.
TEST(StationChecks, SaveTakesTheFirstCommaAsThePoint)
{
    EXPECT_EQ(FirstCommaToPoint("52,4"), "52.4");
    EXPECT_EQ(FirstCommaToPoint("52,4,1"), "52.4,1");
    EXPECT_EQ(FirstCommaToPoint("-2."), "-2.");
}

// Unlike RoundedFieldValue, WholeNumberField returns nullopt for any text that is not wholly one
// number. It accepts surrounding blanks and a leading sign, and still rounds halves to even. It
// refuses trailing letters, a comma, two points, a lone sign, blank text and anything outside 16
// bits, including 32767.6, which would round to 32768.
TEST(StationChecks, SaveNeedsWholeNumbersInSixteenBits)
{
    const struct {
        const char* Text;
        std::optional<std::int16_t> Value;
    } kCases[] = {
        {"45", 45},         {" 80 ", 80},       {"-12", -12},         {"+7", 7},
        {"80.5", 80},       {"81.5", 82},       {"32767", 32767},     {"-32768", -32768},
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"12m", std::nullopt},
        {"70000", std::nullopt}, {"32767.6", std::nullopt}, {"1.2.3", std::nullopt}, {"-", std::nullopt},
        {"52,4", std::nullopt},
    };
    // The text is quoted in a failure message so that leading and trailing blanks can be seen.
    for (const auto& c : kCases) EXPECT_EQ(WholeNumberField(c.Text), c.Value) << '"' << c.Text << '"';
}

TEST(StationChecks, RefusalsNameTheField)
{
    // rfind starting at position 0 can only match at the start, so a result of 0 means the refusal
    // text begins with the field's name.
    EXPECT_EQ(WholeNumberRefusalText(WholeNumberFieldName::Altitude).rfind("Altitude must be a whole number", 0), 0u);
    EXPECT_EQ(WholeNumberRefusalText(WholeNumberFieldName::MinimumElevation).rfind("Minimum elevation must be", 0), 0u);
}

}  // namespace
}  // namespace settings
