// Any bytes as a pass-command line with a pass's name and catalogue number, and as the text of
// PassCommands.cfg. The words a line splits into must come back the same when written again
// quoted; placeholders never change the number of arguments, the program word is never
// expanded, and a value is never expanded again. The settings file, once written, must read back
// to what was written.
//
// Input: the command line, a NUL, the pass's name, a NUL, its catalogue number; the whole input
// is also read as the settings file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/pass_commands.h"
#include "fuzz_check.h"
#include "listings/schedule.h"
#include "settings/pass_command_file.h"

namespace {

using fuzz::Require;

// A word written so that SplitCommandWords gives it back: in double quotes, with a backslash
// before each quote and backslash.
std::string Quoted(const std::string& word)
{
    std::string quoted = "\"";
    for (const char ch : word) {
        if (ch == '"' || ch == '\\') quoted += '\\';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string Part(std::string_view& rest)
{
    const std::size_t end = rest.find('\0');
    const std::string part(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view rest = input;
    const std::string line = Part(rest);
    listings::ScheduledPass pass;
    pass.Name = Part(rest);
    pass.Catalog = Part(rest);
    pass.Aos = 46000LL * 1440 + 600;
    pass.Los = pass.Aos + 12;
    pass.MaxElevation = 45;
    pass.Heading = orbit::PassDirection::Southbound;

    std::vector<std::string> words;
    std::string error;
    if (display::SplitCommandWords(line, words, error)) {
        Require(error.empty(), "a line that split gave a reason");
        std::string again;
        for (const std::string& word : words) again += (again.empty() ? "" : " ") + Quoted(word);
        std::vector<std::string> reread;
        Require(display::SplitCommandWords(again, reread, error), "quoted words did not split");
        Require(reread == words, "quoted words split into other words");

        const std::vector<std::string> expanded = display::ExpandPlaceholders(words, display::PlainCommandPass(pass), 137100000);
        Require(expanded.size() == words.size(), "placeholders changed the number of arguments");
        if (!words.empty()) Require(expanded.front() == words.front(), "the program word was expanded");
        // A value holding a placeholder is put in once, not expanded again.
        listings::ScheduledPass tricky = pass;
        tricky.Name = "{name}{aos}";
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (words[i] != "{name}") continue;
            Require(display::ExpandPlaceholders(words, display::PlainCommandPass(tricky), 0)[i] == "{name}{aos}", "a value was expanded again");
        }
    } else {
        Require(!error.empty(), "a line that did not split gave no reason");
    }

    const settings::PassCommandSettings read = settings::ParsePassCommands(std::string(input));
    const std::string written = settings::PassCommandsFileText(read.Enabled, read.AllShown, read.AosCommand, read.LosCommand);
    // A line end inside a value is written as a blank: what is written once reads back to itself.
    const settings::PassCommandSettings back = settings::ParsePassCommands(written);
    Require(settings::PassCommandsFileText(back.Enabled, back.AllShown, back.AosCommand, back.LosCommand) == written,
            "PassCommands.cfg does not read back to what was written");
    Require(back.Enabled == read.Enabled && back.AllShown == read.AllShown, "the switches did not read back");
    return 0;
}
