/*
 * Assembles the texts of the two help boxes. The version text puts one separator between each pair
 * of its parts: the window caption, a fixed program line, the author-and-date line and, only when
 * it is not empty, the web address. The keyboard text joins the fixed shortcut lines in their
 * table order.
 */
#include "listings/help_texts.h"

#include <array>

namespace listings {

namespace {

// Two line feeds and then a carriage return, placed between parts and never after the last one.
constexpr const char* kSeparator = "\n\n\r";

const std::array<const char*, 21> kShortcutLines = {
    ">         - advance to next A.O.S. for selected satellite",
    "<         - go back to previous A.O.S. for selected satellite",
    "1 to 8  - select satellite button",
    "F, f     - Fast forward toggle",
    "B, b     - Fast backward toggle",
    "R, r     - Reset time and map",
    "O        - Advance selected satellite by 1 orbit",
    "o        - Reverse selected satellite by 1 orbit",
    "H        - Increment time by 1 hour",
    "h        - Decrement time by 1 hour",
    "f2       - Toggle SUN on/off",
    "f3       - Toggle MOON on/off",
    "f5       - Show yesterday's pass-list for selected satellite",
    "f6       - Show today's pass-list for selected satellite",
    "f7       - Show tomorrow's pass-list for selected satellite",
    "Esc    - Close pass-list window",
    "f12     - Toggle footprints off/on",
    "Ctrl f1 - Plot current satellite ground-track",
    "Ctrl f2 - Plot next 2 satellite ground-tracks",
    "Ctrl f3 - Plot next 3 ground-tracks",
    "Delete - Hide all satellite tracks",
};

}  // namespace

std::string VersionText(std::string_view windowCaption, const VersionDetails& details)
{
    std::string text(windowCaption);
    text += kSeparator;
    text += "Satellite Tracking Program";
    text += kSeparator;
    text += details.AuthorAndDate;
    if (!details.WebAddress.empty()) {
        text += kSeparator;
        text += details.WebAddress;
    }
    return text;
}

std::string KeyboardShortcutsText()
{
    std::string text;
    for (std::size_t i = 0; i < kShortcutLines.size(); ++i) {
        text += kShortcutLines[i];
        text += '\n';
        // Index 9 is the tenth line, "h - Decrement time by 1 hour", so the blank line separates
        // the time and orbit keys from the display keys after them.
        if (i == 9) text += '\n';
    }
    return text;
}

}  // namespace listings
