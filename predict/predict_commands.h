#pragma once
// The predictor's commands and their options, in one table: the parser reads from it which
// options take a value and which commands an option belongs to, update's parser which options it
// takes, and the usage text is written from it.
#include <optional>
#include <string>
#include <vector>

#include "predict/predict_options.h"

namespace predict {

// How an option shows in its command's line of the usage text.
enum class Shown { Optional, Required, Repeatable, Hidden };

struct OptionUse {
    const char* Name;              // "--date"
    const char* Value;             // what its value looks like in the usage; null for a switch
    Shown How = Shown::Optional;
    bool OnNewLine = false;        // the usage breaks the command's line before it
};

// The usage's groups of commands, in their order.
enum class Group { Predictions, PrintedLists, Schedules, Updates, Station };

struct CommandEntry {
    const char* Name;
    std::optional<Command> Action;   // none for update, which runs apart from the others
    Group InGroup;
    bool PrintsView;                 // --pdf writes what the Print command puts on paper
    std::vector<OptionUse> Options;  // in the order the usage shows them
    const char* Text;                // the usage's lines after the command's
};

// An option every command of the parser takes (update only --settings and the folders).
struct GlobalOption {
    const char* Name;
    const char* Value;   // null for a switch
    const char* Text;    // the usage's lines after the option
};

// Every command, in the order the error lines name them.
const std::vector<CommandEntry>& Commands();
const std::vector<GlobalOption>& GlobalOptions();

// The entry of a command word; null for none. Update is found too.
const CommandEntry* FindCommand(const std::string& name);
// Whether the command has the option as its own (not a global one).
bool CommandUses(const CommandEntry& entry, const std::string& option);
bool CommandUses(Command action, const std::string& option);
// Whether the option takes a value: a global option, or an option of a command of the parser
// (without update: its options are its own).
bool TakesValue(const std::string& option);
// Whether the option takes a value for update: a global one or update's own.
bool UpdateTakesValue(const std::string& option);
// The command words for the error lines: "passes, ephemeris, ... or skyplot".
std::string CommandNames();
// The text of --help.
std::string UsageText();

}  // namespace predict
