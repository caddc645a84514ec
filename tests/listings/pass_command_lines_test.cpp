// The lines of "PassCommands.log": every word and name reads back exactly, whatever it holds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "listings/pass_command_lines.h"

namespace {

constexpr const char* kWhen = "2025-12-28T14:50:00Z";

TEST(PassCommandLogLine, WordsAndNamesAreQuotedUnambiguously)
{
    struct Case {
        std::string Name;
        std::vector<std::string> Words;
        std::string Line;
    };
    const Case kCases[] = {
        {"NOAA 19", {"rec", "NOAA 19"}, "AOS NOAA 19: started \"rec\" \"NOAA 19\""},
        // A quote in a word cannot pass for the end of the word, nor the blank after it for a new one.
        {"A\" \"B", {"rec", "A\" \"B"}, "AOS \"A\\\" \\\"B\": started \"rec\" \"A\\\" \\\"B\""},
        {"x", {"back\\slash", "", "end\\"}, "AOS x: started \"back\\\\slash\" \"\" \"end\\\\\""},
        // A colon in the name could end it early: the name is quoted.
        {"SAT: started \"x\"", {"rec"}, "AOS \"SAT: started \\\"x\\\"\": started \"rec\""},
        // Control characters never reach the file.
        {"TAB\tNAME", {"a\nb"}, "AOS TAB?NAME: started \"a?b\""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(listings::PassCommandLogLine(kWhen, "AOS", c.Name, c.Words, true, ""), std::string(kWhen) + " " + c.Line)
            << c.Name;

    EXPECT_EQ(listings::PassCommandLogLine(kWhen, "LOS", "METEOR-M 2", {"/no/such \"program\""}, false, "cannot run it"),
              std::string(kWhen) + " LOS METEOR-M 2: could not start \"/no/such \\\"program\\\"\": cannot run it");
}

}  // namespace
