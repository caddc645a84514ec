#pragma once
// The texts of the commands at AOS and LOS: the "PassCommands.cfg" file, the lines of
// "PassCommands.log" and the status-line message of a command that cannot start.
#include <string>
#include <vector>

namespace listings {

inline constexpr const char* kPassCommandsFile = "PassCommands.cfg";
inline constexpr const char* kPassCommandsLog = "PassCommands.log";

// "enabled=0|1", "satellites=selected|shown", "aos=<line>", "los=<line>", one a line.
std::string PassCommandsFileText(bool enabled, bool allShown, const std::string& aos, const std::string& los);

// "2025-12-28T14:50:00Z AOS NOAA 19: started "prog" "arg"" or "... could not start "prog": reason".
std::string PassCommandLogLine(const std::string& when, const std::string& event, const std::string& name,
                               const std::vector<std::string>& words, bool started, const std::string& error);

// "The AOS command could not be started: <reason>".
std::string PassCommandFailureText(const std::string& event, const std::string& error);

}  // namespace listings
