#pragma once
// The dialog of "E&xport...": the format (CSV, iCalendar, JSON), the satellites (the sets on the
// buttons, those the view lists checked), the days (1..14) and the lowest maximum elevation.
#include <QDialog>

#include "display/export_controller.h"

class QListWidget;
class QRadioButton;
class QSpinBox;

namespace widgets {

class ExportDialog final : public QDialog {
public:
    ExportDialog(listings::ExportView view, const display::ExportOffer& offer, QWidget* parent = nullptr);

    // What the dialog's controls say now.
    display::ExportChoices Choices() const;

    QRadioButton* formatButton(listings::ScheduleFormat format) const;
    QListWidget* satellites() const { return satellites_; }
    QSpinBox* days() const { return days_; }
    QSpinBox* minElevation() const { return minElevation_; }

private:
    QRadioButton* csv_;          // exportCsv
    QRadioButton* ics_;          // exportIcs
    QRadioButton* json_;         // exportJson
    QListWidget* satellites_;    // exportSatellites: checkable, the set's slot in Qt::UserRole
    QSpinBox* days_;             // exportDays
    QSpinBox* minElevation_;     // exportMinElevation; for the plan -1 keeps its own minimums
    bool plan_;
};

}  // namespace widgets
