// The map painter on an image: every kind of scene item lands on the pixels the scene gives, in
// the colours of the display.
#include <functional>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

#include "widgets/map_painter.h"
#include "ui_support.h"

namespace {

using display::Rgb;
namespace colours = display::colours;

// The background fill; the probes' `none` colour is this value, so a probe expecting it checks
// that the painter left that pixel untouched.
constexpr Rgb kBackground{40, 40, 40};

// Paints one scene on a fresh 100 by 100 image filled with the background. The painter is ended
// before the image is returned, so the returned image holds the finished painting and no painter
// is still active on it.
QImage Paint(const display::MapScene& scene)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(QColor(kBackground.R, kBackground.G, kBackground.B));
    QPainter painter(&image);
    widgets::PaintMapScene(painter, scene);
    painter.end();
    return image;
}

// A tolerance of 0 asks for exactly the display colour, so a blended edge pixel does not count as
// a match.
bool Is(const QImage& image, int x, int y, const Rgb& colour)
{
    return ui_test::Near(image.pixelColor(x, y), colour, 0);
}

// Both ends are inclusive: from 10 to 89 is 80 pixels, which is the count the solid line must
// fill.
int CountInRow(const QImage& image, int y, int fromX, int toX, const Rgb& colour)
{
    int count = 0;
    for (int x = fromX; x <= toX; ++x) count += Is(image, x, y, colour) ? 1 : 0;
    return count;
}

// Wraps a single item in a scene, so each case is painted alone and no other item can colour its
// probes.
display::MapScene One(display::SceneItem item)
{
    display::MapScene scene;
    scene.Items.push_back(std::move(item));
    return scene;
}

// Each inner vector becomes one piece of the path. The solid case below has a one-point piece at
// (80, 50), which must still show as a dot.
display::Path Line(Rgb colour, bool dotted, std::vector<std::vector<display::ScenePoint>> pieces)
{
    display::Path path{colour, dotted, {}};
    path.Pieces = std::move(pieces);
    return path;
}

}  // namespace

class MapPainterTest : public QObject {
    Q_OBJECT

private slots:
    // Markers and the station cross: probe pixels that tell each shape from its neighbours.
    void markersAndCross()
    {
        // One pixel to test, and the colour the painted item must give it there.
        struct Probe {
            int X, Y;
            Rgb Colour;
        };
        struct Case {
            const char* name;
            display::SceneItem item;
            std::vector<Probe> probes;
        };
        const Rgb sun = colours::kSun, moon = colours::kMoon, yellow = colours::kYellow, red = colours::kRed;
        const Rgb black = colours::kBlack, panel = colours::kIconPanel, none = kBackground;
        // Every shape is centred on (50, 50). The `none` probes sit just past each shape's edge.
        // For example, the cross's arms reach 45 and 55, so 44 and 56 must stay background, and
        // (47, 47) shows the cross has no diagonals.
        const Case cases[] = {
            {"station cross: arms of five pixels each way",
             display::StationCross{{50, 50}},
             {{45, 50, yellow}, {55, 50, yellow}, {50, 45, yellow}, {50, 55, yellow}, {50, 50, yellow},
              {44, 50, none}, {56, 50, none}, {50, 44, none}, {50, 56, none}, {47, 47, none}}},
            {"selected circle: radius 3, yellow in black",
             display::Marker{display::MarkerStyle::Circle, true, {50, 50}},
             {{50, 50, yellow}, {52, 50, yellow}, {53, 50, black}, {47, 50, black}, {50, 53, black},
              {50, 47, black}, {54, 50, none}, {50, 54, none}}},
            {"other circle: radius 2, red in black",
             display::Marker{display::MarkerStyle::Circle, false, {50, 50}},
             {{50, 50, red}, {51, 50, red}, {52, 50, black}, {48, 50, black}, {53, 50, none}}},
            {"icon: red body, circle, blue panels of a x 4a",
             display::Marker{display::MarkerStyle::Icon, false, {50, 50}},
             {{50, 50, red}, {47, 50, red}, {53, 50, red}, {46, 49, black}, {44, 44, panel}, {44, 56, panel},
              {56, 44, panel}, {56, 56, panel}, {42, 42, black}, {58, 58, black}, {41, 50, none},
              {59, 50, none}, {50, 41, none}, {44, 59, none}}},
            {"selected icon: yellow circle, larger panels",
             display::Marker{display::MarkerStyle::Icon, true, {50, 50}},
             {{50, 50, yellow}, {52, 50, yellow}, {43, 42, panel}, {57, 58, panel}, {40, 40, black},
              {60, 60, black}, {61, 50, none}}},
            {"Sun: disc of radius 5 and four rays",
             display::Marker{display::MarkerStyle::Sun, true, {50, 50}},
             {{50, 50, sun}, {54, 50, sun}, {50, 40, sun}, {50, 61, sun}, {40, 50, sun}, {61, 50, sun},
              {43, 43, sun}, {58, 58, sun}, {43, 57, sun}, {58, 42, sun}, {50, 39, none}, {39, 50, none},
              {45, 42, none}}},
            {"Moon: grey disc of radius 5, no rays",
             display::Marker{display::MarkerStyle::Moon, true, {50, 50}},
             {{50, 50, moon}, {55, 50, moon}, {50, 45, moon}, {57, 50, none}, {50, 40, none}, {43, 43, none}}},
            {"solid path: a single point starts each piece, lines join the rest",
             Line(colours::kSelectedFootprint, false,
                  {{{10, 10}, {60, 10}, {60, 30}}, {{80, 50}}, {{5, 90}, {15, 90}}}),
             {{10, 10, colours::kSelectedFootprint}, {35, 10, colours::kSelectedFootprint},
              {60, 20, colours::kSelectedFootprint}, {80, 50, colours::kSelectedFootprint},
              {10, 90, colours::kSelectedFootprint}, {70, 40, none}, {79, 50, none}, {81, 50, none},
              {40, 60, none}}},
        };
        // Each case is checked on its own image, and the first wrong probe ends the test.
        for (const Case& c : cases) {
            // QVERIFY2 returns from the slot on failure, and the guard runs as the loop is left,
            // naming the case whose probe failed.
            auto trace = qScopeGuard([&] {
                if (QTest::currentTestFailed()) qWarning("case: %s", c.name);
            });
            const QImage image = Paint(One(c.item));
            for (const Probe& p : c.probes)
                QVERIFY2(Is(image, p.X, p.Y, p.Colour),
                         qPrintable(QStringLiteral("pixel (%1, %2) is %3")
                                        .arg(p.X)
                                        .arg(p.Y)
                                        .arg(ui_test::Describe(image.pixelColor(p.X, p.Y)))));
        }
    }

    // A dotted line leaves gaps that a solid one does not; both start on their first point.
    void dottedAndSolidLines()
    {
        // Both lines run along row 20 from x 10 to x 89, 80 pixels inclusive.
        const QImage solid = Paint(One(Line(colours::kTrack, false, {{{10, 20}, {89, 20}}})));
        const QImage dotted = Paint(One(Line(colours::kTrack, true, {{{10, 20}, {89, 20}}})));
        // The solid line covers every pixel of its span.
        QCOMPARE(CountInRow(solid, 20, 10, 89, colours::kTrack), 80);
        const int dots = CountInRow(dotted, 20, 10, 89, colours::kTrack);
        // The dotted line must cover between 20 and 45 of the same 80 pixels. That is at least a
        // quarter, so it is still a line, and never all, so gaps show. The range leaves the exact
        // dash pattern free.
        QVERIFY2(dots >= 20 && dots <= 45, qPrintable(QString::number(dots)));
        // The dash pattern starts with ink, so the first point is drawn.
        QVERIFY(Is(dotted, 10, 20, colours::kTrack));
    }

    // A label's text starts at its top-left corner, in its colour and the map's bold face.
    void labelTextAtItsTopLeft()
    {
        display::MapScene scene;
        scene.Items.push_back(display::Label{{20, 30}, "NOAA 15", colours::kYellow});
        const QImage image = Paint(scene);
        int inside = 0, outside = 0;
        // Every pixel that differs from the background is sorted by one test. Pixels right of x 20
        // and within the 14 rows from y 30 to 43 count as inside; all others count as outside.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == QColor(kBackground.R, kBackground.G, kBackground.B)) continue;
                (x >= 20 && y >= 30 && y < 30 + 14 ? inside : outside) += 1;
            }
        // No ink above, left of, or more than 14 rows below the label's corner, and more than 40
        // pixels of text inside.
        QCOMPARE(outside, 0);
        QVERIFY2(inside > 40, qPrintable(QString::number(inside)));
        // Some pixels of the text are the label's colour itself.
        int yellow = 0;
        // Smoothed text edges are blends, so only some pixels match the label's colour exactly.
        // More than 10 across the text rows is required.
        for (int y = 30; y < 44; ++y) yellow += CountInRow(image, y, 20, 99, colours::kYellow);
        QVERIFY(yellow > 10);

        const QFont font = widgets::MapFont();
        QVERIFY(font.bold());
        QCOMPARE(font.pointSizeF(), 8.25);
        // QFontInfo reports the family the system actually matched, not the one requested.
        QVERIFY(QFontInfo(font).family().contains(QLatin1String("Sans")));
    }
};

// Hands the test object to the caller, who owns it and runs its slots.
std::unique_ptr<QObject> NewMapPainterTest()
{
    return std::make_unique<MapPainterTest>();
}

#include "map_painter_test.moc"
