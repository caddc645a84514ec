#include "listings/pass_command_lines.h"

#include "listings/predict_lines.h"

namespace listings {

std::string PassCommandLogLine(const std::string& when, const std::string& event, const std::string& name,
                               const std::vector<std::string>& words, bool started, const std::string& error)
{
    std::string line = when + " " + event + " " + Shown(name) + ": " + (started ? "started" : "could not start");
    for (const std::string& word : words) line += " \"" + Shown(word) + "\"";
    if (!started) line += ": " + Shown(error);
    return line;
}

std::string PassCommandFailureText(const std::string& event, const std::string& error)
{
    return "The " + event + " command could not be started: " + error;
}

}  // namespace listings
