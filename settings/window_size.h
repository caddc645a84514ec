#pragma once
// "ZenitrakSize.ini", beside the window state file: the main window's size and whether it was
// maximised, so that an enlarged map comes back enlarged. One line, "width height maximised",
// pixels and 0 or 1, ending in CR LF. A file that is missing or cannot be read leaves the window
// at its own size.
#include <optional>
#include <string>
#include <string_view>

#include "settings/safe_file.h"

namespace settings {

inline constexpr const char* kWindowSizeFileName = "ZenitrakSize.ini";

struct WindowSize {
    int Width = 0;
    int Height = 0;
    bool Maximised = false;
    bool operator==(const WindowSize& o) const
    {
        return Width == o.Width && Height == o.Height && Maximised == o.Maximised;
    }
};

std::string FormatWindowSize(const WindowSize& size);
// Nothing unless the text is the three numbers, sizes 1 to 32767, the flag 0 or 1.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

std::optional<WindowSize> ReadWindowSizeFile(const std::string& path);
// Crash-safe; false when it could not be written.
[[nodiscard]] WriteResult WriteWindowSizeFile(const std::string& path, const WindowSize& size);

}  // namespace settings
