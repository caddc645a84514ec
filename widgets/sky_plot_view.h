#pragma once
// The sky plot of a pass over the map: a white panel that paints a listings::SkyPlot (horizon,
// 30 and 60 degree rings, N E S W, the track with AOS, highest point and LOS, the present
// place). Its accessible name and description carry the plot in words. A click closes it.
#include <QFrame>

#include "listings/sky_plot.h"

namespace widgets {

class SkyPlotView final : public QFrame {
    Q_OBJECT
public:
    explicit SkyPlotView(QWidget* parent);
    void SetPlot(const listings::SkyPlot& plot);
    const listings::SkyPlot& plot() const { return plot_; }
    // Paints the plot into a rectangle of any paint device.
    static void Paint(QPainter& painter, const QRectF& area, const listings::SkyPlot& plot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    listings::SkyPlot plot_;
};

}  // namespace widgets
