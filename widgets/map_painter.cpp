#include "widgets/map_painter.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>

#include "display/map_projection.h"

namespace widgets {

namespace {

constexpr int kCrossArm = 5;        // pixels each way from the station
constexpr int kSunRadius = 5;
constexpr int kMoonRadius = 5;

struct MarkerSizes {
    int a, b, r;   // icon half-width, icon body half-height, circle radius; pixels
};

void SetPen(QPainter& p, const QColor& colour, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour);
    pen.setWidth(1);
    pen.setStyle(style);
    p.setPen(pen);
}

// A circle outlined in one colour and filled with another.
void Circle(QPainter& p, QPoint centre, int radius, const QColor& outline, const QColor& fill)
{
    SetPen(p, outline);
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

// A rectangle from a corner by an offset, outlined and filled.
void Box(QPainter& p, int x, int y, int width, int height, const QColor& outline, const QColor& fill)
{
    SetPen(p, outline);
    p.setBrush(fill);
    p.drawRect(x, y, width, height);
}

// A line from a start point by an offset.
void LineBy(QPainter& p, int x, int y, int dx, int dy)
{
    p.drawLine(x, y, x + dx, y + dy);
}

void Paint(QPainter& p, const display::StationCross& cross)
{
    const int x = cross.At.X, y = cross.At.Y;
    SetPen(p, ToQColor(display::colours::kYellow));
    LineBy(p, x - kCrossArm, y, 2 * kCrossArm, 0);
    LineBy(p, x, y - kCrossArm, 0, 2 * kCrossArm);
}

void Paint(QPainter& p, const display::Marker& marker)
{
    const int x = marker.At.X, y = marker.At.Y;
    const MarkerSizes size = marker.Selected ? MarkerSizes{5, 2, 3} : MarkerSizes{4, 1, 2};
    const QColor colour = ToQColor(marker.Selected ? display::colours::kYellow : display::colours::kRed);
    const QColor black = ToQColor(display::colours::kBlack);
    switch (marker.Style) {
    case display::MarkerStyle::Circle:
        Circle(p, {x, y}, size.r, black, colour);
        break;
    case display::MarkerStyle::Icon: {
        const int a = size.a, b = size.b;
        const QColor panel = ToQColor(display::colours::kIconPanel);
        Box(p, x - a, y - b, 2 * a, 2 * b, black, ToQColor(display::colours::kRed));
        Circle(p, {x, y}, size.r, black, colour);
        Box(p, x - 2 * a, y - 2 * a, a, 4 * a, black, panel);
        Box(p, x + a, y - 2 * a, a, 4 * a, black, panel);
        break;
    }
    case display::MarkerStyle::Sun: {
        const QColor sun = ToQColor(display::colours::kSun);
        Circle(p, {x, y}, kSunRadius, sun, sun);
        SetPen(p, sun);
        LineBy(p, x, y - 10, 0, 21);
        LineBy(p, x - 10, y, 21, 0);
        LineBy(p, x - 7, y - 7, 15, 15);
        LineBy(p, x - 7, y + 7, 15, -15);
        break;
    }
    case display::MarkerStyle::Moon: {
        const QColor moon = ToQColor(display::colours::kMoon);
        Circle(p, {x, y}, kMoonRadius, moon, moon);
        break;
    }
    }
}

void Paint(QPainter& p, const display::Label& label)
{
    SetPen(p, ToQColor(label.Colour));
    const QString text = QString::fromStdString(label.Text);
    // The text's top-left corner at the label's point, or its end at LeftEnd when it would run
    // past the map's right edge; nothing else clips it but the device.
    int x = label.At.X;
    if (label.LeftEnd) {
        const int width = p.fontMetrics().horizontalAdvance(text);
        if (x + width > display::kMapWidth) x = *label.LeftEnd - width;
    }
    constexpr int kRoom = 4000;
    p.drawText(QRect(x, label.At.Y, kRoom, kRoom), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// Each piece starts with a single point; its points are joined in one polyline so that a
// dotted line keeps its rhythm from segment to segment.
void Paint(QPainter& p, const display::Path& path)
{
    const QColor colour = ToQColor(path.Colour);
    for (const std::vector<display::ScenePoint>& piece : path.Pieces) {
        if (piece.empty()) continue;
        SetPen(p, colour);
        p.drawPoint(piece.front().X, piece.front().Y);
        if (piece.size() < 2) continue;
        QPolygon line;
        line.reserve(static_cast<int>(piece.size()));
        for (const display::ScenePoint& point : piece) line << QPoint(point.X, point.Y);
        SetPen(p, colour, path.Dotted ? Qt::DotLine : Qt::SolidLine);
        p.drawPolyline(line);
    }
}

}  // namespace

QFont MapFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

QColor ToQColor(const display::Rgb& colour)
{
    return QColor(colour.R, colour.G, colour.B);
}

void PaintMapScene(QPainter& painter, const display::MapScene& scene)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(MapFont());
    for (const display::SceneItem& item : scene.Items) std::visit([&](const auto& it) { Paint(painter, it); }, item);
    painter.restore();
}

}  // namespace widgets
