#pragma once
// The blue panel under the map: the selected satellite's name, orbit number, NORAD number,
// latitude, longitude, elevation, azimuth and range, each under its caption.
#include <array>
#include <string>

#include <QWidget>

class QLabel;

namespace widgets {

class TrackingPanel final : public QWidget {
public:
    explicit TrackingPanel(QWidget* parent = nullptr);

    // The eight values in the order of the captions.
    void ShowReadings(const std::array<std::string, 8>& readings);

private:
    std::array<QLabel*, 8> readings_{};   // Labelx
};

}  // namespace widgets
