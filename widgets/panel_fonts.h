#pragma once
// Units and fonts of the panels over the map.
#include <QFont>
#include <QFrame>
#include <QPalette>
#include <QStringList>

#include "display/twips.h"

namespace widgets {

// Places and sizes of the panels are given in twips: 15 to a pixel.
using display::kTwipsPerPixel;

// The sans-serif of the window's controls at a size, bold when asked.
inline QFont SansFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A monospaced font, so that fixed columns line up.
inline QFont MonospacedFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A panel over the map drawn as a white page in a box, black text.
inline void MakeWhitePanel(QFrame& panel)
{
    panel.setFrameShape(QFrame::Box);
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel.setPalette(palette);
}

}  // namespace widgets
