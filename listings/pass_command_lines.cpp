#include "listings/pass_command_lines.h"

#include "listings/predict_lines.h"

namespace listings {

namespace {

// A line typed by the user kept on one line of the file.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (const char ch : text) out += ch == '\r' || ch == '\n' ? ' ' : ch;
    return out;
}

}  // namespace

std::string PassCommandsFileText(bool enabled, bool allShown, const std::string& aos, const std::string& los)
{
    return std::string("enabled=") + (enabled ? "1" : "0") + "\nsatellites=" + (allShown ? "shown" : "selected") +
           "\naos=" + OneLine(aos) + "\nlos=" + OneLine(los) + "\n";
}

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
