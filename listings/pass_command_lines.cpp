#include "listings/pass_command_lines.h"

#include "listings/predict_lines.h"
#include "listings/station_control_lines.h"

namespace listings {

namespace {

// The text in double quotes, each quote and backslash in it after a backslash.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char ch : PlainText(text)) {
        if (ch == '"' || ch == '\\') quoted += '\\';
        quoted += ch;
    }
    return quoted + "\"";
}

// The satellite's name as it is, unless a colon, a quote or a backslash in it could be taken for
// the end of the name: then quoted.
std::string LoggedName(const std::string& name)
{
    if (name.find_first_of(":\"\\") == std::string::npos) return PlainText(name);
    return Quoted(name);
}

}  // namespace

std::string PassCommandLogLine(const std::string& when, const std::string& event, const std::string& name,
                               const std::vector<std::string>& words, bool started, const std::string& error)
{
    std::string line = when + " " + event + " " + LoggedName(name) + ": " + (started ? "started" : "could not start");
    for (const std::string& word : words) line += " " + Quoted(word);
    if (!started) line += ": " + PlainText(error);
    return line;
}

std::string PassCommandStartText(orbit::UtMinute startedAt, int second, orbit::UtSecond due)
{
    const int s = second < 0 ? 0 : (second > 59 ? 59 : second);
    std::string text = IsoSecondTime(startedAt * 60 + s);
    const orbit::UtMinute dueMinute = due >= 0 ? due / 60 : -((-due + 59) / 60);
    if (startedAt != dueMinute) text += ", due " + IsoSecondTime(due);
    return text;
}

std::string PassCommandHelpText()
{
    return "A program and its arguments, never run by a shell. Quote words with blanks in \"...\" or '...'. "
           "In the arguments {name} {aos} {los} {maxel} {direction} {catalog} {downlink} {aosaz} {losaz} "
           "{duration} are replaced. With the station's plan on, the commands run only for the passes it "
           "chooses, at AOS less its lead and LOS plus its lag.";
}

std::string PassCommandFailureText(const std::string& event, const std::string& error)
{
    return "The " + event + " command could not be started: " + error;
}

}  // namespace listings
