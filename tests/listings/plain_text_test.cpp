// Names as the programs show them: control characters (C1 included) as "?", and valid UTF-8
// whatever the bytes, each byte that starts no well-formed sequence replaced by U+FFFD.
#include <gtest/gtest.h>

#include <string>

#include "listings/pass_command_lines.h"
#include "listings/predict_lines.h"
#include "listings/station_control_lines.h"
#include "listings/update_lines.h"
#include "support/utf8.h"

namespace listings {
namespace {

// U+FFFD encoded as UTF-8.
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
        {"C1 controls: CSI, NEL, U+0080", "A\xC2\x9B" "2J\xC2\x85\xC2\x80", "A?2J??"},
        {"the first character after C1 stays", "\xC2\xA0\xC2\xA9", "\xC2\xA0\xC2\xA9"},
        {"a lone C1 byte", "A\x9B" "2J", "A" + kReplacement + "2J"},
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
    // Running PlainText a second time must change nothing; this holds because U+FFFD and "?" are
    // themselves valid and contain no control characters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlainText(c.text), c.shown);
        EXPECT_EQ(PlainText(PlainText(c.text)), c.shown);
    }
}

// Whether the text holds a C1 control (C2 80..C2 9F) or a byte 0x80..0x9F that no lead byte
// comes before.
bool HoldsC1(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        // At the last byte, next is 0, so a trailing 0xC2 never causes a read past the end.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (code == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
        // A byte in 0x80..0x9F counts as lone only at the start or after an ASCII byte; after a
        // high byte it is taken as a continuation, as 0x82 in "\xE2\x82\xAC" is, and such bytes
        // are left for the strict UTF-8 check.
        if (code >= 0x80 && code <= 0x9F && (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0x80)) return true;
    }
    return false;
}

// Names from files and replies from the rotator's and radio's daemons reach the lines through
// the one rule, whichever line carries them.
TEST(PlainText, EveryLineThatQuotesAFileOrADaemonShowsC1ControlsAsQuestionMarks)
{
    // Holds an encoded CSI (C2 9B) and a lone 0x9B byte; after PlainText these give "SAT?2J"
    // followed by U+FFFD and "1m".
    const std::string hostile = "SAT\xC2\x9B" "2J\x9B" "1m";
    const orbit::SatelliteState state{};
    const struct {
        const char* what;
        std::string line;
    } lines[] = {
        {"a daemon's reply", DeviceProblemText("Rotator", "localhost:4533", "the daemon's reply makes no sense: " + hostile)},
        {"a command sent", TrackCommandLine(0, "rig", hostile)},
        {"a track event", TrackEventLine(0, "AOS", hostile)},
        {"the state line", StateLine(hostile, state)},
        {"the next-pass line", NextLine(hostile, "13:00")},
        {"an old-set warning", OldSetWarning(hostile, 20)},
        {"a button's tip", SetAgeTip(hostile, 3)},
        {"the pass-command log", PassCommandLogLine("2025-12-28 12:00", "AOS", hostile, {hostile}, false, hostile)},
        {"a bad downlink line", BadDownlinkLinesTexts({{2, hostile, hostile}}).at(0)},
    };
    // Each line must hold no C1 control and be strict UTF-8, and must also contain "SAT?2J"; that
    // last check shows the name reached the line through PlainText rather than being left out.
    for (const auto& l : lines) {
        SCOPED_TRACE(l.what);
        EXPECT_FALSE(HoldsC1(l.line)) << l.line;
        EXPECT_TRUE(test_support::StrictUtf8(l.line)) << l.line;
        EXPECT_NE(l.line.find("SAT?2J"), std::string::npos) << l.line;
    }
}

}  // namespace
}  // namespace listings
