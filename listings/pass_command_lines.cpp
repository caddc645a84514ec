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

std::string PassCommandStartText(UtMinute startedAt, int second, UtMinute due)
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
