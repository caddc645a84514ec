/*
 * Builds the export dialog from the controller's offer and reads its controls back as choices. The
 * constructor lays out the view's heading and start text, then three format buttons with CSV
 * checked. It adds a checkable satellite list, a day box and an elevation box. Choices reads the
 * same controls, so any control added here needs a matching read there. For a station plan the
 * elevation box gains a -1 value that stands for the plan's own minimums.
 */
#include "widgets/export_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "widgets/controls.h"

namespace widgets {

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The caption comes from the listings. The accessible name prefixes it with "Export as ", so the
// three buttons differ only by their captions.
QRadioButton* FormatButton(listings::ScheduleFormat format, const char* name, QWidget* parent)
{
    auto* button = new QRadioButton(Text(listings::ExportFormatCaption(format)), parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(QStringLiteral("Export as ") + button->text());
    return button;
}

}  // namespace

ExportDialog::ExportDialog(listings::ExportView view, const display::ExportOffer& offer, QWidget* parent)
    : QDialog(parent), plan_(offer.Plan)
{
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(QLatin1String(listings::kExportTitle));
    setAccessibleName(Text(listings::ExportHeading(view)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(QStringLiteral("exportHeading"), Text(listings::ExportHeading(view))));
    layout->addWidget(MakeLabel(QStringLiteral("exportStart"), Text(listings::ExportStartText(offer.Start))));

    auto* formats = new QGroupBox(QStringLiteral("Format"));
    formats->setObjectName(QStringLiteral("exportFormat"));
    auto* formatRow = new QHBoxLayout(formats);
    csv_ = FormatButton(listings::ScheduleFormat::Csv, "exportCsv", formats);
    ics_ = FormatButton(listings::ScheduleFormat::Ics, "exportIcs", formats);
    json_ = FormatButton(listings::ScheduleFormat::Json, "exportJson", formats);
    // The three buttons share one parent group box, so Qt's auto-exclusive radio buttons let only
    // one be checked at a time.
    for (QRadioButton* button : {csv_, ics_, json_}) formatRow->addWidget(button);
    csv_->setChecked(true);
    layout->addWidget(formats);

    auto* form = new QFormLayout;
    satellites_ = new QListWidget;
    satellites_->setObjectName(QStringLiteral("exportSatellites"));
    satellites_->setAccessibleName(QStringLiteral("Satellites to export"));
    for (const display::ExportSatellite& satellite : offer.Satellites) {
        auto* item = new QListWidgetItem(Text(satellite.Name), satellites_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(satellite.Checked ? Qt::Checked : Qt::Unchecked);
        // The set's slot is kept on the item so Choices returns slots, not names or row positions.
        item->setData(Qt::UserRole, satellite.Slot);
    }
    form->addRow(QStringLiteral("&Satellites"), satellites_);
    days_ = new QSpinBox;
    days_->setObjectName(QStringLiteral("exportDays"));
    days_->setAccessibleName(QStringLiteral("Days to export"));
    days_->setRange(1, 14);
    // setValue clamps an offered value outside 1..14 to the nearer bound; for example, 20 shows as
    // 14.
    days_->setValue(offer.Days);
    form->addRow(QStringLiteral("&Days"), days_);
    minElevation_ = new QSpinBox;
    minElevation_->setObjectName(QStringLiteral("exportMinElevation"));
    minElevation_->setAccessibleName(QStringLiteral("Lowest maximum elevation in degrees"));
    minElevation_->setSuffix(QStringLiteral("°"));
    // With a plan the range is -1..90 and -1 shows the special text instead of a number; without a
    // plan it is 0..90.
    minElevation_->setRange(plan_ ? -1 : 0, 90);
    if (plan_) minElevation_->setSpecialValueText(QStringLiteral("as the plan says"));
    // A plan always opens at -1, whatever MinElevation the offer carries.
    minElevation_->setValue(plan_ ? -1 : offer.MinElevation);
    form->addRow(QStringLiteral("Lowest &maximum elevation"), minElevation_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("exportButtons"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("exportOk"));
    // The OK button is relabelled because accepting leads on to choosing the file.
    ok->setText(QStringLiteral("E&xport..."));
    ok->setAccessibleName(QStringLiteral("Export, then choose the file"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("exportCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QRadioButton* ExportDialog::formatButton(listings::ScheduleFormat format) const
{
    switch (format) {
    case listings::ScheduleFormat::Ics: return ics_;
    case listings::ScheduleFormat::Json: return json_;
    // Any format other than Ics or Json, CSV included, maps to the CSV button.
    default: return csv_;
    }
}

display::ExportChoices ExportDialog::Choices() const
{
    display::ExportChoices choices;
    // If no button were checked, the format would fall back to CSV.
    choices.Format = ics_->isChecked()    ? listings::ScheduleFormat::Ics
                     : json_->isChecked() ? listings::ScheduleFormat::Json
                                          : listings::ScheduleFormat::Csv;
    for (int row = 0; row < satellites_->count(); ++row) {
        const QListWidgetItem* item = satellites_->item(row);
        // Only checked rows count, in list order. A list with nothing checked gives empty Slots.
        if (item->checkState() == Qt::Checked) choices.Slots.push_back(item->data(Qt::UserRole).toInt());
    }
    choices.Days = days_->value();
    // For a plan, -1 leaves MinElevation as ExportChoices sets it by default, and any 0..90 value
    // is passed on. Without a plan the value is always set.
    if (!plan_ || minElevation_->value() >= 0) choices.MinElevation = minElevation_->value();
    return choices;
}

}  // namespace widgets
