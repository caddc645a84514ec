#include "ui_support.h"

#include <QTest>

#include "app/map_projection.h"
#include "app/map_view.h"

namespace ui_test {

Tracker::Tracker(const orbit::LocalDateTime& now, bool withElements) : clock(now)
{
    if (withElements) folder.Write("Default.kep", test_support::TestData(kElements));
    window = std::make_unique<app::Display>(clock, folder.path(), &notifier, &sound);
}

bool Tracker::Start()
{
    window->Form_Load();
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
}

std::unique_ptr<app::Display> Tracker::Restart()
{
    auto next = std::make_unique<app::Display>(clock, folder.path(), &notifier, &sound);
    next->Form_Load();
    return next;
}

QImage Tracker::MapImage() const
{
    return window->map()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Near(const QColor& actual, const app::Rgb& expected, int tolerance)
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
    return {app::Pixel(app::MapX(longitudeEast, 0)), app::Pixel(app::MapY(latitude))};
}

}  // namespace ui_test
