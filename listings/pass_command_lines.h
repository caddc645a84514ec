#pragma once
// The texts of the commands at AOS and LOS: the lines of "PassCommands.log" and the status-line
// message of a command that cannot start. The files themselves: settings/pass_command_file.h.
#include <string>
#include <vector>

#include "listings/schedule.h"

namespace listings {

// "2025-12-28T14:50:00Z AOS NOAA 19: started "prog" "arg"" or "... could not start "prog": reason".
// Each word of the command is in double quotes, a quote or backslash in it after a backslash, so
// the words read back exactly; the name is quoted the same way when it holds a colon, a quote or
// a backslash. Control characters show as "?".
std::string PassCommandLogLine(const std::string& when, const std::string& event, const std::string& name,
                               const std::vector<std::string>& words, bool started, const std::string& error);

// The time a log line starts with: when the command was really started, UT to the second
// ("2025-12-28T13:00:07Z"); one started in a later minute than the second it was due adds that
// second ("2025-12-28T13:14:05Z, due 2025-12-28T13:11:00Z").
std::string PassCommandStartText(orbit::UtMinute startedAt, int second, orbit::UtSecond due);

// The help under the fields of the "Pass Commands..." dialog: how a command is written and its placeholders.
std::string PassCommandHelpText();

// "The AOS command could not be started: <reason>".
std::string PassCommandFailureText(const std::string& event, const std::string& error);

}  // namespace listings
