/*
 * Turns the window size into its one-line text and back. The file is read through ReadSmallFile,
 * capped at 256 bytes, and written through WriteFileSafely.
 */
#include "settings/window_size.h"

#include <cstdint>
#include <vector>

#include "settings/safe_file.h"

namespace settings {

namespace {

constexpr int kMaxPixels = 32767;
constexpr std::size_t kMaxFileBytes = 256;

// A whole decimal number of 1 to 5 digits.
std::optional<int> Whole(std::string_view word)
{
    // Five digits at most keep the value below 100000, so it cannot overflow int; the caller
    // checks the range.
    if (word.empty() || word.size() > 5) return std::nullopt;
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string FormatWindowSize(const WindowSize& size)
{
    return std::to_string(size.Width) + ' ' + std::to_string(size.Height) + ' ' + (size.Maximised ? '1' : '0') +
           "\r\n";
}

std::optional<WindowSize> ParseWindowSize(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 3) return std::nullopt;
    const std::optional<int> width = Whole(words[0]), height = Whole(words[1]), maximised = Whole(words[2]);
    if (!width || !height || !maximised) return std::nullopt;
    // Whole lets the flag be any number, so values above 1 are refused here: "1280 720 1" gives
    // 1280 by 720 maximised, while "1280 720 2" gives nothing.
    if (*width < 1 || *width > kMaxPixels || *height < 1 || *height > kMaxPixels || *maximised > 1)
        return std::nullopt;
    return WindowSize{*width, *height, *maximised == 1};
}

std::optional<WindowSize> ReadWindowSizeFile(const std::string& path)
{
    const std::optional<std::string> text = ReadSmallFile(path, kMaxFileBytes);
    if (!text) return std::nullopt;
    return ParseWindowSize(*text);
}

WriteResult WriteWindowSizeFile(const std::string& path, const WindowSize& size)
{
    return WriteFileSafely(path, FormatWindowSize(size));
}

}  // namespace settings
