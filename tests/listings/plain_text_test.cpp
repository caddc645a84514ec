// Names as the predictor shows them: control characters as "?", and valid UTF-8 whatever the
// bytes, each byte that starts no well-formed sequence replaced by U+FFFD.
#include <gtest/gtest.h>

#include <string>

#include "listings/predict_lines.h"

namespace listings {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(PlainText, ControlCharactersBecomeQuestionMarksAndBadBytesTheReplacementCharacter)
{
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain ASCII", "NOAA 19", "NOAA 19"},
        {"two-, three- and four-byte characters", "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x9B\xB0",
         "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x9B\xB0"},
        {"escape, bell, tab, line feed, DEL", "A\x1b[2J\a\t\n\x7f", "A?[2J????"},
        {"NUL", std::string("A\0B", 3), "A?B"},
        {"a lone continuation byte", "A\x80" "B", "A" + kReplacement + "B"},
        {"an overlong slash", "\xC0\xAF", kReplacement + kReplacement},
        {"an overlong three-byte form", "\xE0\x80\xAF", kReplacement + kReplacement + kReplacement},
        {"a surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
        {"a sequence cut off at the end", "A\xE2\x82", "A" + kReplacement + kReplacement},
        {"a sequence cut off by ASCII", "\xE2\x82" "A", kReplacement + kReplacement + "A"},
        {"bytes never used", "\xFE\xFF", kReplacement + kReplacement},
        {"Latin-1", "Z\xFCrich", "Z" + kReplacement + "rich"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlainText(c.text), c.shown);
        EXPECT_EQ(PlainText(PlainText(c.text)), c.shown);
    }
}

}  // namespace
}  // namespace listings
