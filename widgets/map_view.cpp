#include "widgets/map_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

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

MapView::MapView(QWidget* parent) : QWidget(parent), snamex_(new QLabel(this))
{
    RegisterMapPictures();
    setObjectName(QStringLiteral("Map"));
    setFixedSize(display::kMapWidth, display::kMapHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);

    // The station's name in the map's yellow face, on the picture; clicks go through to the map.
    snamex_->setObjectName(QStringLiteral("snamex"));
    snamex_->setFont(MapFont());
    snamex_->setTextFormat(Qt::PlainText);
    snamex_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = snamex_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(display::colours::kYellow));
    snamex_->setPalette(palette);
    snamex_->hide();
}

void MapView::setPicture(int picture)
{
    if (picture < 1 || picture > 4) return;
    if (picture == picture_ && !pixmap_.isNull()) return;
    pixmap_ = QPixmap(QStringLiteral(":/maps/map%1.jpg").arg(picture));
    picture_ = picture;
    update();
}

void MapView::setScene(display::MapScene scene)
{
    scene_ = std::move(scene);
    update();
}

void MapView::setStationLabel(const std::string& name, display::ScenePoint topLeft, int width)
{
    snamex_->setText(QString::fromStdString(name));
    snamex_->setGeometry(topLeft.X, topLeft.Y, width, snamex_->fontMetrics().height());
    snamex_->setVisible(!name.empty());
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A missing picture leaves the surface black rather than showing stale pixels.
    if (pixmap_.isNull()) painter.fillRect(rect(), Qt::black);
    else painter.drawPixmap(0, 0, pixmap_);
    PaintMapScene(painter, scene_);
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown();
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
