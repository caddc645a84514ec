#pragma once
// The map surface "Map": a 660 x 458 world picture with the last redraw's scene over it. The
// timer hands it a new scene and asks for a repaint; painting happens only in paintEvent.
// The surface grows with the window: the picture and everything on it are drawn scaled to the
// room the surface gets, the aspect ratio kept, centred across and at the top; scene, label and
// clicks stay in map pixels (660 x 458), and the panels over the map keep their place on the
// picture.
#include <string>
#include <utility>

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include "display/map_scene.h"

class QLabel;

namespace widgets {

class MapView final : public QWidget {
    Q_OBJECT

public:
    explicit MapView(QWidget* parent = nullptr);

    // Puts picture 1..4 (":/maps/mapN.jpg") under the drawings; any other number leaves the
    // picture as it is. Drawn on more device pixels than its own, the picture comes from
    // ":/maps/mapN@2x.jpg", twice the resolution.
    void setPicture(int picture);
    int picture() const { return picture_; }
    // The size in pixels of the picture last drawn: 660 x 458, or 1320 x 916.
    QSize pictureResolution() const { return pixmap_.size(); }

    // Keeps the scene and schedules a repaint.
    void setScene(display::MapScene scene);
    const display::MapScene& scene() const { return scene_; }

    // The station name label "snamex": its top-left corner and width in map pixels.
    void setStationLabel(const std::string& name, display::ScenePoint topLeft, int width);

    // Where the picture is drawn: its top-left corner in the surface and the size of one map
    // pixel (1 at the map's own size).
    QPointF pictureOrigin() const;
    double pictureScale() const;
    // A point of the surface in map pixels.
    QPointF toMap(QPointF surfacePoint) const;

    QSize sizeHint() const override;

signals:
    // Any mouse button pressed on the map.
    void mouseDown();
    // The same press, at its place in map pixels.
    void pressedAt(QPointF mapPoint);
    // A character key pressed while the map has the focus: its character code, 27 for Esc.
    void keyPress(int keyAscii);
    // One local file dropped on the map: its full path.
    void fileDropped(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Places the station label at the picture's scale.
    void placeStationLabel();
    // Loads the picture, at twice the resolution when `fine`.
    void LoadPicture(bool fine);

    QPixmap pixmap_;
    int picture_ = 0;
    bool fine_ = false;             // the picture at twice the resolution
    display::MapScene scene_;
    QLabel* stationLabel_;          // snamex
    display::ScenePoint labelAt_;   // the station label in map pixels
    int labelWidth_ = 0;
    QPoint panelOffset_;            // how far the panels over the map have been moved
};

}  // namespace widgets
