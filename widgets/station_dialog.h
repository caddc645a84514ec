#pragma once
// The station settings dialog "Defaults", titled "Observer's Location": the station's fields,
// the display and time options, "&Save" and "&Cancel". Not modal; its handlers hand every
// decision to display::StationDialogController.
#include <array>

#include <QDialog>

#include "display/station_dialog.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace widgets {

class StationDialog final : public QDialog {
    Q_OBJECT

public:
    // 1960 twips from the screen's left.
    static constexpr int kLeftTwips = 1960;

    explicit StationDialog(display::Tracker& tracker, QWidget* parent = nullptr);

    // Fills the fields and choices from the settings; filling the fields runs their checks.
    void Form_Load();

    void d1_Change(const QString& text);
    void d2_Change(const QString& text);
    void d4_Change(const QString& text);
    void Minel_Change(const QString& text);
    // Pressing a mouse button in the latitude field, or moving into the longitude or location
    // field, empties it.
    void d1_MouseDown();
    void d2_GotFocus();
    void d3_GotFocus();

    void clock_Click(int index);
    void ico_Click(int index);
    void DSTime_Click(int index);
    void Force_Click(int index);
    void sload_Click(int index);
    void mposn_Click(int index);
    // "&Save" (0) or "&Cancel" (1).
    void Exit_Click(int index);

    // Esc and the window's close button act as "&Cancel".
    void reject() override;

signals:
    // The plain map picture was chosen by "0°" or "180°".
    void mapPictureChanged();
    // The dialog closed after "&Save" or "&Cancel"; it deletes itself.
    void unloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    display::StationFieldTexts FieldTexts() const;
    void Unload();

    display::StationDialogController controller_;
    bool unloading_ = false;

    QLineEdit* latitude_ = nullptr;            // d1
    QLineEdit* longitude_ = nullptr;           // d2
    QLineEdit* location_ = nullptr;            // d3
    QLineEdit* altitude_ = nullptr;            // d4
    QLineEdit* minimumElevation_ = nullptr;    // Minel
    std::array<QRadioButton*, 2> clockOptions_{};       // clock: UT or local time
    std::array<QRadioButton*, 2> iconOptions_{};        // ico: circle or icon
    std::array<QRadioButton*, 2> summerTimeOptions_{};  // dstime
    std::array<QRadioButton*, 3> zoneOptions_{};        // force: west, normal, east
    std::array<QRadioButton*, 2> startLoadOptions_{};   // sload
    std::array<QRadioButton*, 2> mapOptions_{};         // mposn: 0 or 180 degrees
};

}  // namespace widgets
