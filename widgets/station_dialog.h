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

    QLineEdit* d1_ = nullptr;
    QLineEdit* d2_ = nullptr;
    QLineEdit* d3_ = nullptr;
    QLineEdit* d4_ = nullptr;
    QLineEdit* Minel_ = nullptr;
    std::array<QRadioButton*, 2> clock_{};
    std::array<QRadioButton*, 2> ico_{};
    std::array<QRadioButton*, 2> dstime_{};
    std::array<QRadioButton*, 3> force_{};
    std::array<QRadioButton*, 2> sload_{};
    std::array<QRadioButton*, 2> mposn_{};
};

}  // namespace widgets
