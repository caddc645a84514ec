// The predictor's command table against its parser: every option a command has is taken, and
// every other command's option is refused by name.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "predict/predict_commands.h"
#include "predict/predict_options.h"

namespace predict {
namespace {

TEST(PredictCommands, EachCommandTakesItsOwnOptionsAndRefusesTheOthers)
{
    // A value each option reads ("" for a switch).
    const std::map<std::string, std::string> values = {
        {"--date", "2025-12-28"},     {"--from-hour", "3"},   {"--at", "2025-12-28 12:00"},
        {"--from", "2025-12-28"},     {"--months", "2"},      {"--passes", "6"},
        {"--ns", ""},                 {"--elevation", ""},    {"--date-format", "1"}, {"--details", ""},
        {"--output", "out.txt"},      {"--days", "7"},        {"--pdf", "out.pdf"},
        {"--format", "json"},         {"--min-elevation", "5"}, {"--priority", "NOAA 19=1"},
        {"--rotator", "localhost:4533"}, {"--rig", "localhost:4532"}, {"--threshold", "5"},
        {"--park", "0,0"},            {"--interval", "2"},    {"--simulate-from", "2025-12-28 10:00:00"},
        {"--speed", "2"},             {"--svg", "sky.svg"},
        {"--update", ""},             {"--source", "list.json"}, {"--force", ""},
        {"--pick", "Wx9DgpGQHVsvW6NPTnrSoP"}, {"--unpick", ""},
    };
    // What a command cannot run without, so that only the option decides.
    const std::map<std::string, std::vector<std::string>> needs = {
        {"state", {"--at", "2025-12-28 12:00"}}, {"listing", {"--days", "7"}},
        {"track", {"--rotator", "localhost:4533"}}, {"skyplot", {"--svg", "sky.svg"}}};

    // Each command with an action is paired with every option of every command with an action, its
    // own options included.
    for (const CommandEntry& command : Commands()) {
        if (!command.Action) continue;   // update reads its own options
        for (const CommandEntry& other : Commands()) {
            if (!other.Action) continue;
            for (const OptionUse& use : other.Options) {
                SCOPED_TRACE(std::string(command.Name) + " " + use.Name);
                // Every option in the table needs a value here, so adding an option to a command
                // without adding it to this map fails the test.
                ASSERT_EQ(values.count(use.Name), 1u) << "no value for the test";
                std::vector<std::string> args = {command.Name};
                const auto need = needs.find(command.Name);
                // The options a command needs are added unless the option under test is that
                // needed option itself. In that case it stands alone, so it is not given twice.
                if (need != needs.end() && need->second.front() != use.Name)
                    args.insert(args.end(), need->second.begin(), need->second.end());
                args.push_back(use.Name);
                // A switch takes no value after it.
                if (!values.at(use.Name).empty()) args.push_back(values.at(use.Name));

                const std::string error = ParseOptions(args).Error;
                const std::string refusal = std::string("option ") + use.Name + " does not belong to the command " + command.Name;
                // An option the command uses may still fail for other reasons, but never with the
                // refusal. Any other option must get exactly the refusal that names the command.
                if (CommandUses(command, use.Name)) EXPECT_NE(error, refusal);
                else EXPECT_EQ(error, refusal);
                // No option in the table may be unknown to the parser.
                EXPECT_EQ(error.find("unknown option"), std::string::npos) << error;
            }
        }
    }
}

}  // namespace
}  // namespace predict
