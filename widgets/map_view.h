#pragma once
// The map surface "Map": a 660 x 458 world picture with the last redraw's scene over it. The
// timer hands it a new scene and asks for a repaint; painting happens only in paintEvent.
#include <string>
#include <utility>

#include <QPixmap>
#include <QWidget>

#include "display/map_scene.h"

class QLabel;

namespace widgets {

class MapView final : public QWidget {
    Q_OBJECT

public:
    explicit MapView(QWidget* parent = nullptr);

    // Puts picture 1..4 (":/maps/mapN.jpg") under the drawings; any other number leaves the
    // picture as it is.
    void setPicture(int picture);
    int picture() const { return picture_; }

    // Keeps the scene and schedules a repaint.
    void setScene(display::MapScene scene);
    const display::MapScene& scene() const { return scene_; }

    // The station name label "snamex": its top-left corner and width in map pixels.
    void setStationLabel(const std::string& name, display::ScenePoint topLeft, int width);

signals:
    // Any mouse button pressed on the map.
    void mouseDown();
    // A character key pressed while the map has the focus: its character code, 27 for Esc.
    void keyPress(int keyAscii);
    // One local file dropped on the map: its full path.
    void fileDropped(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPixmap pixmap_;
    int picture_ = 0;
    display::MapScene scene_;
    QLabel* snamex_;
};

}  // namespace widgets
