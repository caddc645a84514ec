#pragma once
// The column left of the map: the satellite buttons with "Show All", the A.O.S. arrows, "Reset
// Time", the computer clock and the run-mode buttons under "Tracking". It tells the clicks by
// signals and shows what the display controller says.
#include <array>
#include <string>

#include <QWidget>

#include "display/display_controller.h"

class QLabel;
class QToolButton;

namespace widgets {

class ClickLabel;

class ButtonColumn final : public QWidget {
    Q_OBJECT

public:
    explicit ButtonColumn(QWidget* parent = nullptr);

    // The satellite buttons' captions, faces and tips.
    void ShowButtons(const display::DisplayController& controller);
    // The clock's caption ("Time" or the local zone) and the computer's time "hh:mm:ss".
    void ShowClock(const std::string& caption, const std::string& time);
    // Checks the run-mode button of the display state (0 fast backward .. 4 fast forward).
    void ShowRunMode(int mode);

signals:
    // The satellite buttons and "Show All" (the last one).
    void satelliteClicked(int button);
    void satelliteDoubleClicked(int button);
    // The previous or the next A.O.S.
    void aosClicked(display::AosSearch which);
    void resetClicked();
    void runModeClicked(int mode);

private:
    QWidget* MakeRunModes();

    std::array<ClickLabel*, display::kSatelliteButtons + 1> satelliteButtons_{};  // QuickSat
    QLabel* clockCaption_ = nullptr;   // Label1: "Time" or the local zone
    QLabel* pcClock_ = nullptr;        // Label2: the computer's time
    std::array<QToolButton*, 5> runModes_{};  // onoff
};

}  // namespace widgets
