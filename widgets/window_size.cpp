/*
 * Reads and writes the main window's kept size through the settings file helpers.
 * RestoreWindowSize applies the size at start, and KeepWindowSize records it.
 */
#include "widgets/window_size.h"

#include <optional>

#include <QWidget>

#include "settings/safe_file.h"
#include "settings/window_size.h"

namespace widgets {

void RestoreWindowSize(QWidget& window, const std::string& folder)
{
    const std::optional<settings::WindowSize> kept =
        settings::ReadWindowSizeFile(settings::JoinPath(folder, settings::kWindowSizeFileName));
    if (!kept) return;
    window.resize(kept->Width, kept->Height);   // never below the window's smallest size
    if (kept->Maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

settings::WriteResult KeepWindowSize(const QWidget& window, const std::string& folder)
{
    const QRect normal = window.normalGeometry();
    // When the window is maximised, its normal geometry is the size it returns to on restore, so
    // that size is kept. An invalid normal geometry falls back to the current size.
    const QSize size = window.isMaximized() && normal.isValid() ? normal.size() : window.size();
    return settings::WriteWindowSizeFile(settings::JoinPath(folder, settings::kWindowSizeFileName),
                                         {size.width(), size.height(), window.isMaximized()});
}

}  // namespace widgets
