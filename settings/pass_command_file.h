#pragma once
// The files of the commands at AOS and LOS: "PassCommands.cfg" holds the settings of the
// "Pass Commands..." dialog, "PassCommands.log" one line for every command started or refused.
#include <string>
#include <vector>

#include "settings/safe_file.h"

namespace settings {

inline constexpr const char* kPassCommandsFile = "PassCommands.cfg";
inline constexpr const char* kPassCommandsLog = "PassCommands.log";

struct PassCommandSettings {
    bool Enabled = false;
    bool AllShown = false;   // every satellite shown on a button; otherwise the selected one
    std::string AosCommand;
    std::string LosCommand;
};

// "enabled=0|1", "satellites=selected|shown", "aos=<line>", "los=<line>", one a line.
std::string PassCommandsFileText(bool enabled, bool allShown, const std::string& aos, const std::string& los);

// "PassCommands.cfg": the settings from the file's text; missing or unknown lines keep the defaults.
PassCommandSettings ParsePassCommands(const std::string& text);

// The file's settings; the defaults (off) when it is missing or cannot be read.
PassCommandSettings LoadPassCommands(const std::string& path);
// Writes the settings crash-safe.
WriteResult SavePassCommands(const std::string& path, const PassCommandSettings& settings);
// Appends lines to the log; once it has grown past 256 KiB the older half is dropped.
WriteResult AppendPassCommandLogLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace settings
