#include "widgets/tracking_panel.h"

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
        readings_[static_cast<std::size_t>(i)] = value;
        grid->addWidget(caption, 0, i);
        grid->addWidget(value, 1, i);
        grid->setColumnStretch(i, 1);
    }
}

void TrackingPanel::ShowReadings(const std::array<std::string, 8>& readings)
{
    for (std::size_t i = 0; i < readings_.size(); ++i) readings_[i]->setText(QString::fromStdString(readings[i]));
}

}  // namespace widgets
