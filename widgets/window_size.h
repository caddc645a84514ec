#pragma once
// The main window's size kept between runs in "ZenitrakSize.ini" of the tracker's folder.
#include <string>

#include "settings/safe_file.h"

class QWidget;

namespace widgets {

// Gives the window the kept size, maximised when it was; a missing or unreadable file leaves it
// as it is.
void RestoreWindowSize(QWidget& window, const std::string& folder);
// Keeps the window's size (the size it goes back to when it is maximised); false when the file
// could not be written.
[[nodiscard]] settings::WriteResult KeepWindowSize(const QWidget& window, const std::string& folder);

}  // namespace widgets
