#pragma once
// The time bar over the map: the year, month, day, hour and minute of the shown instant, each
// with its caption and up-down arrows; the UT/local switch; the orbit step; the "&Passlist"
// button. It tells the clicks by signals and shows the texts it is given.
#include <array>
#include <string>

#include <QWidget>

#include "display/time_bar.h"

class QLabel;

namespace widgets {

class ClickLabel;

class TimeBar final : public QWidget {
    Q_OBJECT

public:
    // The caption that switches the zone; the others, 0..5, name the fields.
    static constexpr int kZoneCaption = 6;

    explicit TimeBar(QWidget* parent = nullptr);

    // The five boxes (year, month, day, hour, minute) and the zone caption ("UT/GMT" or the
    // local zone).
    void ShowTime(const std::array<std::string, 5>& fields, const char* zoneCaption);

signals:
    // The arrows of a field, "Spin1_<field>_up" and "Spin1_<field>_down": year to minute and the
    // orbit step.
    void stepClicked(display::TimeBarStep field, display::StepDirection direction);
    // A caption: 0..5 the fields, 6 the zone switch.
    void captionClicked(int caption);   // Epoch_n
    void passListClicked();             // toolbar8

private:
    // A field's frame: its caption over its box and arrows.
    QWidget* MakeField(int field);
    // The up-down arrow pair of a field, "Spin1_<field>_up" over "Spin1_<field>_down".
    QWidget* MakeArrows(int field);

    std::array<ClickLabel*, 7> captions_{};   // Epoch_n: the five fields, "Orbit", the zone
    std::array<QLabel*, 5> fieldBoxes_{};     // Ep: year, month, day, hour, minute
};

}  // namespace widgets
