/*
 * Shows a light-blue panel of eight columns, each with a caption over a value cell. The columns
 * share the panel's width equally. ShowReadings cuts a value that is too long for its cell with an
 * ellipsis and keeps the full text in the tooltip and the spoken name.
 */
#include "widgets/tracking_panel.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>

#include "display/map_projection.h"
#include "widgets/controls.h"

namespace widgets {

namespace {

const QColor kPanelBackground(8, 160, 255);

}  // namespace

TrackingPanel::TrackingPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrackingPanel"));
    // The panel is never narrower than the map's width.
    setMinimumWidth(display::kMapWidth);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPanelBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 2, 0, 2);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(1);
    static const char* const kCaptions[] = {"Satellite", "Orbit No", "NORAD", "Latitude",
                                            "Longitude", "Elevation", "Azimuth", "Range"};
    for (int i = 0; i < 8; ++i) {
        QLabel* caption = MakeLabel(IndexedName("Label", i), QLatin1String(kCaptions[i]));
        QLabel* value = MakeLabel(IndexedName("Labelx", i), QString());
        for (QLabel* label : {caption, value}) label->setAlignment(Qt::AlignCenter);
        // The cells share the width alike: a long name is cut with "…" in its cell, not wider.
        value->setSizePolicy(QSizePolicy::Ignored, value->sizePolicy().verticalPolicy());
        // With a zero minimum and an ignored horizontal size hint, a long value cannot widen its
        // column.
        value->setMinimumWidth(0);
        readings_[static_cast<std::size_t>(i)] = value;
        grid->addWidget(caption, 0, i);
        grid->addWidget(value, 1, i);
        // Equal stretch gives all eight columns the same share of the width.
        grid->setColumnStretch(i, 1);
    }
}

void TrackingPanel::ShowReadings(const std::array<std::string, 8>& readings)
{
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        QLabel* cell = readings_[i];
        const QString text = QString::fromStdString(readings[i]);
        const QString shown = cell->isVisible()
                                  ? cell->fontMetrics().elidedText(text, Qt::ElideRight, std::max(1, cell->width() - 2))
                                  : text;
        cell->setText(shown);
        // The whole reading for the pointer and for screen readers when the cell cuts it.
        cell->setToolTip(shown == text ? QString() : text);
        // The spoken name is always the whole reading, even when the cell shows a shortened one.
        cell->setAccessibleName(text);
    }
}

}  // namespace widgets
