#pragma once
// Paints one redraw's map scene with a QPainter on any paint device: the map widget, or an
// image for tests and benchmarks. Lines are one pixel wide and not antialiased, so every item
// lands on the whole pixels the scene gives.
#include <QColor>
#include <QFont>

#include "display/map_scene.h"

class QPainter;

namespace widgets {

// The map's text face: small, bold, sans-serif, 8.25 points.
QFont MapFont();

QColor ToQColor(const display::Rgb& colour);

// Paints the items in their order, over whatever the device already holds (the picture).
void PaintMapScene(QPainter& painter, const display::MapScene& scene);

}  // namespace widgets
