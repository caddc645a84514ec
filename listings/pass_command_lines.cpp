#include "listings/pass_command_lines.h"

#include "listings/predict_lines.h"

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

std::string PassCommandStartText(orbit::UtMinute startedAt, int second, orbit::UtMinute due)
{
    std::string text = IsoTime(startedAt);
    // IsoTime gives the minute as "...:00Z"; the second goes in place of its "00".
    const int s = second < 0 ? 0 : (second > 59 ? 59 : second);
    text.replace(text.size() - 3, 2, std::string{static_cast<char>('0' + s / 10), static_cast<char>('0' + s % 10)});
    if (startedAt != due) text += ", due " + IsoTime(due);
    return text;
}

std::string PassCommandFailureText(const std::string& event, const std::string& error)
{
    return "The " + event + " command could not be started: " + error;
}

}  // namespace listings
