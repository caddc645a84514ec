#include "widgets/map_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "widgets/loading_panel.h"
#include "widgets/map_painter.h"
#include "display/map_projection.h"

// The pictures are compiled into this static library, where nothing refers to their
// registration and the linker would drop it; the map registers them itself.
static void RegisterMapPictures()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    Q_INIT_RESOURCE(maps);
}

namespace widgets {

namespace {

// The one local element file a drag carries, as the loading panel would list it; empty for
// anything else.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !IsElementFile(url.toLocalFile())) return {};
    return url.toLocalFile();
}

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent), stationLabel_(new QLabel(this))
{
    RegisterMapPictures();
    setObjectName(QStringLiteral("Map"));
    setMinimumSize(display::kMapWidth, display::kMapHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(display::kMapWidth, display::kMapHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);

    // The station's name in the map's yellow face, on the picture; clicks go through to the map.
    stationLabel_->setObjectName(QStringLiteral("snamex"));
    stationLabel_->setFont(MapFont());
    stationLabel_->setTextFormat(Qt::PlainText);
    stationLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = stationLabel_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(display::colours::kYellow));
    stationLabel_->setPalette(palette);
    stationLabel_->hide();
}

void MapView::setPicture(int picture)
{
    if (picture < 1 || picture > 4) return;
    if (picture == picture_ && !pixmap_.isNull()) return;
    picture_ = picture;
    LoadPicture(fine_);
    update();
}

void MapView::LoadPicture(bool fine)
{
    fine_ = fine;
    pixmap_ = QPixmap(QStringLiteral(":/maps/map%1%2.jpg").arg(picture_).arg(fine ? QStringLiteral("@2x") : QString()));
}

void MapView::setScene(display::MapScene scene)
{
    scene_ = std::move(scene);
    update();
}

void MapView::setStationLabel(const std::string& name, display::ScenePoint topLeft, int width)
{
    stationLabel_->setText(QString::fromStdString(name));
    labelAt_ = topLeft;
    labelWidth_ = width;
    placeStationLabel();
    stationLabel_->setVisible(!name.empty());
}

double MapView::pictureScale() const
{
    return std::min(static_cast<double>(width()) / display::kMapWidth,
                    static_cast<double>(height()) / display::kMapHeight);
}

QPointF MapView::pictureOrigin() const
{
    return {std::round((width() - display::kMapWidth * pictureScale()) / 2), 0.0};
}

QPointF MapView::toMap(QPointF surfacePoint) const
{
    return (surfacePoint - pictureOrigin()) / pictureScale();
}

QSize MapView::sizeHint() const
{
    return {display::kMapWidth, display::kMapHeight};
}

void MapView::placeStationLabel()
{
    const double scale = pictureScale();
    QFont font = MapFont();
    font.setPointSizeF(font.pointSizeF() * scale);
    stationLabel_->setFont(font);
    const QPointF at = pictureOrigin() + QPointF(labelAt_.X, labelAt_.Y) * scale;
    stationLabel_->setGeometry(QRectF(at, QSizeF(labelWidth_ * scale, stationLabel_->fontMetrics().height())).toRect());
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double scale = pictureScale();
    const QRectF picture(0, 0, display::kMapWidth, display::kMapHeight);
    // Room the picture leaves at the sides or below takes the window's colour.
    if (size() != QSize(display::kMapWidth, display::kMapHeight)) painter.fillRect(rect(), palette().window());
    // The picture and the drawings in map pixels; the painter scales them, so lines and text
    // stay sharp at any size and on any screen.
    // A picture drawn on more device pixels than its own comes from the set at twice the
    // resolution: a screen of more than one device pixel to a pixel, or a map made larger.
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : this;
    const double devicePixels = scale * (device ? device->devicePixelRatioF() : devicePixelRatioF());
    if (picture_ != 0 && (devicePixels > 1.0) != fine_) LoadPicture(devicePixels > 1.0);
    painter.translate(pictureOrigin());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          std::abs(devicePixels * display::kMapWidth - pixmap_.width()) > 0.5);
    // A missing picture leaves the surface black rather than showing stale pixels.
    if (pixmap_.isNull()) painter.fillRect(picture, Qt::black);
    else painter.drawPixmap(picture, pixmap_, QRectF(pixmap_.rect()));
    PaintMapScene(painter, scene_);
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeStationLabel();
    // The panels over the map move with the picture's corner; they keep their own size.
    const QPoint offset = pictureOrigin().toPoint();
    const QPoint by = offset - panelOffset_;
    panelOffset_ = offset;
    if (by.isNull()) return;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != stationLabel_) child->move(child->pos() + by);
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown();
    emit pressedAt(toMap(event->position()));
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    // Keys that make one character of the ASCII range; Esc makes character 27.
    const QString text = event->text();
    int keyAscii = -1;
    if (event->key() == Qt::Key_Escape) keyAscii = 27;
    else if (text.size() == 1 && text[0].unicode() < 128) keyAscii = text[0].unicode();
    if (keyAscii < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit keyPress(keyAscii);
}

void MapView::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedFile(event->mimeData()).isEmpty()) event->ignore();
    else event->acceptProposedAction();
}

void MapView::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit fileDropped(path);
}

}  // namespace widgets
