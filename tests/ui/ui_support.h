#pragma once
// What the widget tests share: a recording notifier, a tracker started in a fresh folder at a
// fixed instant, and pixel helpers.
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QPoint>

#include "widgets/main_window.h"
#include "display/map_scene.h"
#include "display/sound_player.h"
#include "orbit/clock.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace ui_test {

// Sunday 28 December 2025, mid-day at Birmingham (UT); NOAA 15 is selected.
inline constexpr orbit::LocalDateTime kNoon{2025, 12, 28, 12, 0, 30};

// A child widget (or action) by its object name; a warning names a missing one.
template <typename T>
inline T* Child(QObject& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child) qWarning("no child named %s", qPrintable(name));
    return child;
}

// The texts of a list's lines, top first.
inline QStringList Items(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}


using test_support::RecordingNotifier;
using test_support::RecordingSoundPlayer;

// The element file of the tests' sets: NOAA 15 is the first set and so the selected satellite.
inline constexpr const char* kElements = "elements-2025-12.txt";

// The main window over its own start-up folder, at a fixed computer-clock instant.
struct Tracker {
    explicit Tracker(const orbit::LocalDateTime& now, bool withElements = true);

    // Form_Load, then shows the window and waits until it is active (which redraws once).
    bool Start();
    // A second window over the same folder, as the next start of the program.
    std::unique_ptr<widgets::Display> Restart();
    QImage MapImage() const;

    test_support::TempFolder folder;
    orbit::FixedClock clock;
    RecordingNotifier notifier;
    RecordingSoundPlayer sound;
    std::unique_ptr<widgets::Display> window;
};

// Colours within a tolerance per channel (the map pictures are JPEG).
bool Near(const QColor& actual, const display::Rgb& expected, int tolerance = 24);
QString Describe(const QColor& colour);

// The map pixel of a whole-degree latitude and east longitude on the 0-degree map.
QPoint Place(int latitude, int longitudeEast);

}  // namespace ui_test
