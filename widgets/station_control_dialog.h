#pragma once
// "Station Control": where the antenna rotator (rotctld) and the radio (rigctld) are reached,
// the pointing threshold, the update interval, the park position, the switch, and the downlink
// frequency of the selected satellite.
#include <optional>
#include <string>

#include <QDialog>

#include "elements/transmitters.h"
#include "settings/station_control_files.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace widgets {

class StationControlDialog final : public QDialog {
    Q_OBJECT
public:
    // `satellite`: the selected satellite's name and its downlink in Downlinks.cfg (nothing: none
    // known); `picked`: the transmitter picked for it, followed instead of that downlink.
    StationControlDialog(const settings::StationControlSettings& settings, const std::string& satellite,
                         std::optional<std::int64_t> downlinkHz, const std::optional<elements::Transmitter>& picked,
                         QWidget* parent);
    settings::StationControlSettings Settings() const;
    // The downlink as typed in MHz; nothing when the field is empty.
    std::optional<std::int64_t> DownlinkHz() const;

    void accept() override;

private:
    // An error text for the first field that cannot be used; empty when all can.
    QString Problem() const;

    QCheckBox* enabled_ = nullptr;
    QLineEdit* rotator_ = nullptr;
    QLineEdit* rig_ = nullptr;
    QDoubleSpinBox* threshold_ = nullptr;
    QSpinBox* interval_ = nullptr;
    QDoubleSpinBox* parkAzimuth_ = nullptr;
    QDoubleSpinBox* parkElevation_ = nullptr;
    QLineEdit* downlink_ = nullptr;
    QLabel* problem_ = nullptr;
};

}  // namespace widgets
