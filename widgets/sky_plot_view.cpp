/*
 * Paints a sky plot into a square disc under a title line, and shows it as a fixed 300 by 320
 * panel that starts hidden. SetPlot keeps the plot, copies its title and description into the
 * accessible name, description and tooltip, and asks for a repaint. paintEvent draws the frame,
 * then hands the kept plot to the static Paint, which any painter can call with its own rectangle.
 * A mouse press hides the panel.
 */
#include "widgets/sky_plot_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "widgets/panel_fonts.h"

namespace widgets {

namespace {

// X and Y are fractions of the disc's radius measured from its centre, and positive Y goes down:
// on a 200-pixel disc centred at (150, 170), X = 0.5 and Y = -1 land at (200, 70).
QPointF At(const QRectF& disc, const listings::SkyPlotPoint& p)
{
    return {disc.center().x() + p.X * disc.width() / 2, disc.center().y() + p.Y * disc.height() / 2};
}

void Label(QPainter& painter, const QPointF& at, const std::string& text, Qt::Alignment align)
{
    // A 120 by 18 box centred on the point. Each alignment flag moves one edge 5 pixels right or
    // left, or 2 pixels above or below, so the text sits beside the point rather than over it. An
    // axis with no flag leaves the box centred on that axis.
    const QRectF box(at.x() - 60, at.y() - 9, 120, 18);
    QRectF shifted = box;
    if (align & Qt::AlignLeft) shifted.moveLeft(at.x() + 5);
    if (align & Qt::AlignRight) shifted.moveRight(at.x() - 5);
    if (align & Qt::AlignBottom) shifted.moveBottom(at.y() - 2);
    if (align & Qt::AlignTop) shifted.moveTop(at.y() + 2);
    // The same flags then align the text inside the moved box.
    painter.drawText(shifted, static_cast<int>(align), QString::fromStdString(text));
}

}  // namespace

SkyPlotView::SkyPlotView(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SkyPlot"));
    MakeWhitePanel(*this);
    setFixedSize(300, 320);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void SkyPlotView::SetPlot(const listings::SkyPlot& plot)
{
    plot_ = plot;
    setAccessibleName(QString::fromStdString(plot.Title));
    setAccessibleDescription(QString::fromStdString(plot.Description));
    setToolTip(QString::fromStdString(plot.Description));
    update();
}

void SkyPlotView::Paint(QPainter& painter, const QRectF& area, const listings::SkyPlot& plot)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(SansFont(8, false));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top() + 2, area.width(), 18), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(plot.Title));
    // The disc's diameter is the smaller of the width and the height left under the 24-pixel
    // title, less 40 pixels of room for the labels. In the 300 by 320 panel that is min(300, 296)
    // - 40 = 256, placed 20 pixels below the title.
    const double size = std::min(area.width(), area.height() - 24) - 40;
    const QRectF disc(area.center().x() - size / 2, area.top() + 24 + (area.height() - 24 - size) / 2, size, size);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::gray, 1));
    for (const double el : {30.0, 60.0}) {
        // The radius falls linearly from the horizon at the rim to the zenith at the centre, so 30
        // degrees lies at two thirds of the radius and 60 degrees at one third.
        const double r = (90 - el) / 90 * size / 2;
        painter.drawEllipse(disc.center(), r, r);
    }
    painter.drawLine(QPointF(disc.center().x(), disc.top()), QPointF(disc.center().x(), disc.bottom()));
    painter.drawLine(QPointF(disc.left(), disc.center().y()), QPointF(disc.right(), disc.center().y()));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(disc);

    // The frame labels are read by index 0 to 5, so the list is expected to hold six. The first
    // four sit above, right of, below and left of their points; the last two are grey and sit up
    // and to the right.
    const std::vector<listings::SkyPlotLabel> frame = listings::SkyPlotFrameLabels();
    painter.setPen(Qt::black);
    Label(painter, At(disc, frame[0].At), frame[0].Text, Qt::AlignHCenter | Qt::AlignBottom);
    Label(painter, At(disc, frame[1].At), frame[1].Text, Qt::AlignLeft | Qt::AlignVCenter);
    Label(painter, At(disc, frame[2].At), frame[2].Text, Qt::AlignHCenter | Qt::AlignTop);
    Label(painter, At(disc, frame[3].At), frame[3].Text, Qt::AlignRight | Qt::AlignVCenter);
    painter.setPen(Qt::gray);
    Label(painter, At(disc, frame[4].At), frame[4].Text, Qt::AlignLeft | Qt::AlignBottom);
    Label(painter, At(disc, frame[5].At), frame[5].Text, Qt::AlignLeft | Qt::AlignBottom);

    // The track, its dots and the AOS, highest-point and LOS labels are drawn only when there is a
    // track.
    if (!plot.Track.empty()) {
        QPainterPath track(At(disc, plot.Track.front()));
        for (std::size_t i = 1; i < plot.Track.size(); ++i) track.lineTo(At(disc, plot.Track[i]));
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawPath(track);
        painter.setBrush(Qt::blue);
        for (const listings::SkyPlotPoint& p : plot.Track) painter.drawEllipse(At(disc, p), 2, 2);
        painter.setPen(Qt::darkBlue);
        // TextLeft right-aligns the text so it ends left of the point; TextAbove bottom-aligns it
        // so it sits above the point.
        for (const listings::SkyPlotLabel* label : {&plot.Aos, &plot.Highest, &plot.Los})
            Label(painter, At(disc, label->At), label->Text,
                  (label->TextLeft ? Qt::AlignRight : Qt::AlignLeft) | (label->TextAbove ? Qt::AlignBottom : Qt::AlignTop));
    }
    // The present place is drawn last so it lies over the track, with its text to its left.
    if (plot.Now) {
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        painter.drawEllipse(At(disc, plot.Now->At), 5, 5);
        Label(painter, At(disc, plot.Now->At), plot.Now->Text, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void SkyPlotView::paintEvent(QPaintEvent* event)
{
    // The frame paints its white panel first, then the plot covers the whole widget rectangle.
    QFrame::paintEvent(event);
    QPainter painter(this);
    Paint(painter, QRectF(rect()), plot_);
}

void SkyPlotView::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted so it does not pass on to the map beneath.
    hide();
    event->accept();
}

}  // namespace widgets
