// The tracker on a desktop: the per-user folder as the platform names it, and the map that
// grows with the window, its picture and drawings scaled and its clicks in map pixels.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "display/map_projection.h"
#include "display/map_scene.h"
#include "settings/program_folder.h"
#include "settings/window_size.h"
#include "ui_support.h"
#include "widgets/map_view.h"
#include "widgets/tracking_panel.h"

namespace {

using ui_test::Near;
using ui_test::Tracker;
using ui_test::kNoon;
namespace colours = display::colours;

constexpr QPoint kStation{326, 94};   // Birmingham on the 0-degree map

// An environment variable set for one test and put back afterwards.
class ScopedVariable {
public:
    explicit ScopedVariable(const char* name) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name)) saved_ = qgetenv(name);
    }
    ~ScopedVariable()
    {
        if (saved_) qputenv(name_, *saved_);
        else qunsetenv(name_);
    }
    void Set(const char* value)
    {
        if (value) qputenv(name_, value);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> saved_;
};

display::Rgb RgbOf(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

QPoint MarkerOf(const display::MapScene& scene)
{
    for (auto item = scene.Items.rbegin(); item != scene.Items.rend(); ++item)
        if (const auto* marker = std::get_if<display::Marker>(&*item); marker && marker->Selected)
            return {marker->At.X, marker->At.Y};
    return {-1, -1};
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // The predictor names the per-user folder without Qt; it must be the folder the tracker
    // gets from the platform for the same environment.
    void userFolderIsTheOnePlatformNames()
    {
        const QString program = QApplication::applicationName();
        QApplication::setApplicationName(QStringLiteral("zenitrak"));
        ScopedVariable xdg("XDG_DATA_HOME"), home("HOME");
        const char* const kCases[][2] = {
            {nullptr, "/home/ann"},    {"", "/home/ann"},         {"/data/ann", "/home/ann"},
            {"/data/ann/", "/x"},      {nullptr, "/home//ann/./"}, {nullptr, "/home/ann/../bob"},
            {nullptr, ""},             {nullptr, nullptr},         {"rel/data", "/x"},
        };
        for (const auto& c : kCases) {
            xdg.Set(c[0]);
            home.Set(c[1]);
            QCOMPARE(QString::fromStdString(settings::UserDataFolder()),
                     QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        }
        QApplication::setApplicationName(program);
    }

    // At twice the size the picture and everything on it are drawn twice as large, at twice
    // their places: the station cross, the selected satellite's marker and the station's name.
    void mapAtTwiceTheSize()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::MapView* map = t.window->map();
        QCOMPARE(map->size(), QSize(display::kMapWidth, display::kMapHeight));
        QVERIFY(t.window->minimumSize() != t.window->maximumSize());
        const QImage small = t.MapImage();
        const QPoint sat = MarkerOf(map->scene());
        QVERIFY2((sat - kStation).manhattanLength() > 60, "the fixture needs the satellite away from the station");

        t.window->resize(t.window->size() + map->size());
        QTRY_COMPARE(map->size(), QSize(2 * display::kMapWidth, 2 * display::kMapHeight));
        QCOMPARE(map->pictureScale(), 2.0);
        QCOMPARE(map->pictureOrigin(), QPointF(0, 0));
        const QImage big = t.MapImage();

        // The cross's arms, two pixels thick now, on either side of the doubled line.
        for (const QPoint arm : {QPoint(-5, 0), QPoint(5, 0), QPoint(0, -5), QPoint(0, 5), QPoint(0, 0)})
            for (const QPoint thick : {QPoint(0, 0), QPoint(-1, -1)}) {
                const QPoint at = 2 * (kStation + arm) + thick;
                QVERIFY2(Near(big.pixelColor(at), colours::kYellow, 8), qPrintable(ui_test::Describe(big.pixelColor(at))));
            }
        // The marker: yellow inside, its black outline twice as far out.
        QVERIFY(Near(big.pixelColor(2 * sat), colours::kYellow, 8));
        QVERIFY(Near(big.pixelColor(2 * sat + QPoint(3, 0)), colours::kYellow, 8));
        int outline = 0;
        for (const QPoint d : {QPoint(6, 0), QPoint(-6, 0), QPoint(0, 6), QPoint(0, -6)})
            outline += Near(big.pixelColor(2 * sat + d), colours::kBlack, 8) ? 1 : 0;
        QCOMPARE(outline, 4);
        // The picture itself, away from the drawings.
        for (const QPoint p : {QPoint(100, 400), QPoint(500, 300), QPoint(600, 50)})
            QVERIFY2(Near(big.pixelColor(2 * p), RgbOf(small.pixelColor(p)), 40),
                     qPrintable(ui_test::Describe(big.pixelColor(2 * p))));

        auto* snamex = map->findChild<QLabel*>(QStringLiteral("snamex"));
        QVERIFY(snamex && snamex->isVisible());
        QCOMPARE(snamex->pos(), 2 * (kStation + QPoint(8, -6)));
        QCOMPARE(snamex->width(), 2 * (6 * 10 + 12));
        QCOMPARE(snamex->font().pointSizeF(), 2 * 8.25);

        // Back to its own size, the map is as before.
        t.window->resize(t.window->size() - map->size() / 2);
        QTRY_COMPARE(map->size(), QSize(display::kMapWidth, display::kMapHeight));
        QCOMPARE(t.MapImage(), small);
        QCOMPARE(snamex->pos(), kStation + QPoint(8, -6));
    }

    // A window made only wider keeps the picture at its size, centred: clicks come back in map
    // pixels and the panels over the map stay on the same place of the picture.
    void widerWindowCentresThePicture()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::MapView* map = t.window->map();
        auto* list = map->findChild<QListWidget*>(QStringLiteral("KepList"));
        QVERIFY(list);
        const QPoint listAt = list->pos();

        t.window->resize(t.window->size() + QSize(2 * 165, 0));
        QTRY_COMPARE(map->size(), QSize(display::kMapWidth + 330, display::kMapHeight));
        QCOMPARE(map->pictureScale(), 1.0);
        QCOMPARE(map->pictureOrigin(), QPointF(165, 0));
        QCOMPARE(list->pos(), listAt + QPoint(165, 0));

        const QImage image = t.MapImage();
        QVERIFY(Near(image.pixelColor(kStation + QPoint(165, 0)), colours::kYellow, 8));
        const QColor window = map->palette().window().color();
        for (const QPoint margin : {QPoint(10, 200), QPoint(display::kMapWidth + 330 - 10, 200)})
            QCOMPARE(image.pixelColor(margin), window);

        QSignalSpy pressed(map, &widgets::MapView::pressedAt);
        QSignalSpy down(map, &widgets::MapView::mouseDown);
        QTest::mouseClick(map, Qt::LeftButton, {}, kStation + QPoint(165, 0));
        QCOMPARE(down.count(), 1);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.front().front().toPointF(), QPointF(kStation));
        QCOMPARE(map->toMap(QPointF(365, 458)), QPointF(200, 458));
    }

    // However the window grows, the tracking panel lies right under the map's picture, and the
    // map is no higher than its picture at the map's width.
    void trackingPanelFollowsTheMap()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::MapView* map = t.window->map();
        auto* panel = t.window->findChild<QWidget*>(QStringLiteral("TrackingPanel"));
        QVERIFY(panel);
        const QSize own = t.window->size();
        for (const QSize more : {QSize(0, 0), QSize(200, 300), QSize(300, 130), QSize(600, 0), QSize(0, 400)}) {
            t.window->resize(own + more);
            // The panel's height may take a pixel more as its readings change.
            QTRY_COMPARE(t.window->width(), own.width() + more.width());
            QTRY_VERIFY(std::abs(t.window->height() - own.height() - more.height()) <= 1);
            const QPoint pictureBottom =
                map->mapTo(t.window.get(), QPoint(0, static_cast<int>(display::kMapHeight * map->pictureScale())));
            const int band = panel->mapTo(t.window.get(), QPoint(0, 0)).y() - pictureBottom.y();
            QVERIFY2(band >= 0 && band <= 1, qPrintable(QStringLiteral("%1 pixels under the map at %2 x %3")
                                                            .arg(band).arg(more.width()).arg(more.height())));
            QVERIFY(panel->geometry().bottom() < panel->parentWidget()->height());
        }
    }

    // The map drawn on twice its pixels, on a screen of two device pixels to a pixel or in a
    // window twice the size, shows the picture made at that resolution, not an enlarged one.
    // A name longer than its cell is cut with "…" there, and whole in the tool tip and for screen
    // readers; the other readings keep their cells.
    void longNameIsCutInItsCell()
    {
        widgets::TrackingPanel panel;
        panel.resize(480, 40);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QString name = QStringLiteral("A VERY LONG SATELLITE NAME FROM A NEW LAUNCH");
        panel.ShowReadings({name.toStdString(), "12345", "25338", "52.4", "358.0", " 12\u00B0", "180\u00B0", "2000"});
        auto* cell = panel.findChild<QLabel*>(QStringLiteral("Labelx_0"));
        QVERIFY(cell);
        QVERIFY(cell->text().endsWith(QChar(0x2026)));
        QVERIFY(cell->fontMetrics().horizontalAdvance(cell->text()) <= cell->width());
        QVERIFY(cell->width() <= panel.width() / 4);
        QCOMPARE(cell->toolTip(), name);
        QCOMPARE(cell->accessibleName(), name);
        auto* norad = panel.findChild<QLabel*>(QStringLiteral("Labelx_2"));
        QCOMPARE(norad->text(), QStringLiteral("25338"));
        QVERIFY(norad->toolTip().isEmpty());
    }

    void finePictureOnMoreDevicePixels()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::MapView* map = t.window->map();
        QCOMPARE(map->pictureResolution(), QSize(display::kMapWidth, display::kMapHeight));
        const QImage fine = QImage(QStringLiteral(":/maps/map%1@2x.jpg").arg(map->picture())).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(fine.size(), QSize(2 * display::kMapWidth, 2 * display::kMapHeight));

        QImage screen(2 * map->size(), QImage::Format_RGB32);
        screen.setDevicePixelRatio(2);
        map->render(&screen);
        QCOMPARE(map->pictureResolution(), fine.size());
        // Pixel for pixel the fine picture, but for the drawings: its single pixels stay sharp,
        // where an enlarged picture would blur every coast and graticule dot.
        int same = 0;
        for (int y = 0; y < fine.height(); ++y)
            for (int x = 0; x < fine.width(); ++x)
                same += Near(screen.pixelColor(x, y), RgbOf(fine.pixelColor(x, y)), 2) ? 1 : 0;
        QVERIFY2(same > fine.width() * fine.height() * 98 / 100, qPrintable(QString::number(same)));

        t.window->resize(t.window->size() + map->size());
        QTRY_COMPARE(map->pictureScale(), 2.0);
        QCOMPARE(t.MapImage().pixelColor(QPoint(1001, 601)), screen.pixelColor(QPoint(1001, 601)));
        QCOMPARE(map->pictureResolution(), fine.size());
        t.window->resize(t.window->size() - map->size() / 2);
        QTRY_COMPARE(map->pictureScale(), 1.0);
        (void)t.MapImage();
        QCOMPARE(map->pictureResolution(), QSize(display::kMapWidth, display::kMapHeight));
    }

    // A satellite's name that would run past the map's right edge is drawn left of its marker,
    // whole and on the map.
    void nameAtTheRightEdgeStaysOnTheMap()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::MapView* map = t.window->map();
        const display::MapScene own = map->scene();
        // The window's own scene gives each name the place left of its marker.
        for (const display::SceneItem& item : own.Items)
            if (const auto* label = std::get_if<display::Label>(&item)) QVERIFY(label->LeftEnd.has_value());

        const auto yellowColumns = [&](const display::MapScene& scene, int top) {
            map->setScene(scene);
            const QImage image = t.MapImage();
            int first = image.width(), last = -1;
            for (int y = top; y < top + 14; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (Near(image.pixelColor(x, y), colours::kYellow, 40)) first = std::min(first, x), last = std::max(last, x);
            return std::pair{first, last};
        };
        // The marker at the right edge: the name ends left of it.
        const display::ScenePoint edge{display::kMapWidth - 10, 300};
        display::MapScene scene;
        scene.Items.push_back(display::Label{{edge.X + 16, edge.Y - 7}, "METEOR-M2 3", colours::kYellow, edge.X - 16});
        const auto [first, last] = yellowColumns(scene, edge.Y - 7);
        QVERIFY2(last >= 0 && last <= edge.X - 16 && first > edge.X - 120,
                 qPrintable(QStringLiteral("name from %1 to %2").arg(first).arg(last)));
        // Room enough: the name stays right of the marker.
        const display::ScenePoint middle{300, 300};
        display::MapScene roomy;
        roomy.Items.push_back(display::Label{{middle.X + 16, middle.Y - 7}, "METEOR-M2 3", colours::kYellow, middle.X - 16});
        QVERIFY(yellowColumns(roomy, middle.Y - 7).first >= middle.X + 16);
        map->setScene(own);
    }

    // The size and the maximised state come back at the next start; a size file that cannot be
    // read leaves the window at its own size.
    void windowSizeIsKeptBetweenRuns()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        const QSize own = t.window->size();
        const QSize bigger = own + QSize(300, 200);
        t.window->resize(bigger);
        QTRY_COMPARE(t.window->size(), bigger);
        t.window->close();
        QCOMPARE(t.folder.Read(settings::kWindowSizeFileName),
                 QStringLiteral("%1 %2 0\r\n").arg(bigger.width()).arg(bigger.height()).toStdString());

        t.window.reset();
        std::unique_ptr<widgets::Display> next = t.Restart();
        QCOMPARE(next->size(), bigger);
        QVERIFY(!next->isMaximized());
        next.reset();

        t.folder.Write(settings::kWindowSizeFileName, "1000 700 1\r\n");
        next = t.Restart();
        QVERIFY(next->windowState().testFlag(Qt::WindowMaximized));
        next.reset();

        t.folder.Write(settings::kWindowSizeFileName, "wide and tall\r\n");
        next = t.Restart();
        next->show();
        QVERIFY(QTest::qWaitForWindowExposed(next.get()));
        QCOMPARE(next->size(), own);
        QCOMPARE(next->map()->size(), QSize(display::kMapWidth, display::kMapHeight));
    }
};

std::unique_ptr<QObject> NewDesktopTest()
{
    return std::make_unique<DesktopTest>();
}

#include "desktop_test.moc"
