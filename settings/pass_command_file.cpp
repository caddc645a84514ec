/*
 * Writes and reads the key=value text of the pass-command settings, and keeps the command log from
 * growing without end. Commands typed by the user pass through OneLine before saving, so each
 * setting keeps its own line and ParsePassCommands can read it back key by key. The log is read
 * whole, extended, trimmed and rewritten through WriteFileSafely.
 */
#include "settings/pass_command_file.h"

namespace settings {

namespace {

// A line typed by the user kept on one line of the file.
std::string OneLine(const std::string& text)
{
    std::string out;
    // Without this, a command holding "\nenabled=1" would become a line of its own and change
    // another setting when read back.
    for (const char ch : text) out += ch == '\r' || ch == '\n' ? ' ' : ch;
    return out;
}

}  // namespace

std::string PassCommandsFileText(bool enabled, bool allShown, const std::string& aos, const std::string& los)
{
    return std::string("enabled=") + (enabled ? "1" : "0") + "\nsatellites=" + (allShown ? "shown" : "selected") +
           "\naos=" + OneLine(aos) + "\nlos=" + OneLine(los) + "\n";
}

PassCommandSettings ParsePassCommands(const std::string& text)
{
    PassCommandSettings s;
    for (const std::string& line : TextLines(text)) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The split is at the first '=', so a command may itself hold '='; a later line with the
        // same key overrides an earlier one.
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // Any value but exactly "1" turns the commands off.
        if (key == "enabled") s.Enabled = value == "1";
        else if (key == "satellites") s.AllShown = value == "shown";
        else if (key == "aos") s.AosCommand = value;
        else if (key == "los") s.LosCommand = value;
    }
    return s;
}

PassCommandSettings LoadPassCommands(const std::string& path)
{
    const std::optional<std::string> text = ReadWholeFile(path);
    return text ? ParsePassCommands(*text) : PassCommandSettings{};
}

WriteResult SavePassCommands(const std::string& path, const PassCommandSettings& s)
{
    return WriteFileSafely(path, PassCommandsFileText(s.Enabled, s.AllShown, s.AosCommand, s.LosCommand));
}

WriteResult AppendPassCommandLogLines(const std::string& path, const std::vector<std::string>& lines)
{
    constexpr std::size_t kLimit = 256 * 1024;
    std::string text = ReadWholeFile(path).value_or(std::string());
    for (const std::string& line : lines) text += line + "\n";
    if (text.size() > kLimit) {
        // Example: 300000 bytes are cut at the first line end at or after byte 168928, so fewer
        // than 131072 bytes of whole lines remain; with no line end there, everything goes.
        const std::size_t cut = text.find('\n', text.size() - kLimit / 2);
        text.erase(0, cut == std::string::npos ? text.size() : cut + 1);
    }
    return WriteFileSafely(path, text);
}

}  // namespace settings
