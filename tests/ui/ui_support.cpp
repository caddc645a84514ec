/*
 * Builds the shared tracker fixture and pixel helpers. The constructor writes the element file,
 * when asked, before it creates the window, so the Form_Load in Start or Restart finds that file.
 * Restart builds another window over the same folder, clock, notifier and sound player. The
 * helpers compare colours channel by channel, print a colour for messages, and turn a whole-degree
 * position into a map pixel.
 */
#include "ui_support.h"

#include <QTest>

#include "display/map_projection.h"
#include "widgets/map_view.h"

namespace ui_test {

Tracker::Tracker(const orbit::LocalDateTime& now, bool withElements) : clock(now)
{
    // Written before the window exists, because the window's Form_Load reads the folder.
    if (withElements) folder.Write("Default.kep", test_support::TestData(kElements));
    window = std::make_unique<widgets::Display>(clock, folder.path(), &notifier, &sound);
}

bool Tracker::Start()
{
    window->Form_Load();
    window->show();
    window->activateWindow();
    // False when the window never becomes active, so a test can QVERIFY the start.
    return QTest::qWaitForWindowActive(window.get());
}

std::unique_ptr<widgets::Display> Tracker::Restart()
{
    auto next = std::make_unique<widgets::Display>(clock, folder.path(), &notifier, &sound);
    next->Form_Load();
    return next;
}

QImage Tracker::MapImage() const
{
    // Converted to RGB32 so every pixel read sees the same format, whatever format the grab gives.
    return window->map()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Near(const QColor& actual, const display::Rgb& expected, int tolerance)
{
    return std::abs(actual.red() - expected.R) <= tolerance && std::abs(actual.green() - expected.G) <= tolerance &&
           std::abs(actual.blue() - expected.B) <= tolerance;
}

QString Describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QPoint Place(int latitude, int longitudeEast)
{
    return {display::Pixel(display::MapX(longitudeEast, 0)), display::Pixel(display::MapY(latitude))};
}

}  // namespace ui_test
