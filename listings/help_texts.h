#pragma once
// The texts of the "&Help        " menu's two boxes: the version box and the list of keyboard
// shortcuts.
#include <string>
#include <string_view>

namespace listings {

inline constexpr const char* kVersionTitle = "Z E N I T R A K";
inline constexpr const char* kKeyboardTitle = "KEYBOARD SHORTCUTS";

// The version box's author-and-date line and web address: settings of the program. An empty
// web address leaves its line out.
struct VersionDetails {
    std::string AuthorAndDate;
    std::string WebAddress;
};
inline const VersionDetails kVersionDetails{"ZENITRAK, 2026", ""};

// The window caption, "Satellite Tracking Program", the author-and-date line and the web
// address, separated by two line feeds and a carriage return.
std::string VersionText(std::string_view windowCaption, const VersionDetails& details = kVersionDetails);

// The 21 lines of the keyboard list, each ended by a line feed, with an empty line after the
// tenth. The blanks inside the lines space the dashes; the window lines them up in columns.
std::string KeyboardShortcutsText();

}  // namespace listings
