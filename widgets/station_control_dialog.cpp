/*
 * Edits the station-control settings (the on/off switch, rotator and radio addresses, pointing
 * threshold, update interval and park position) and a downlink frequency for the selected
 * satellite. The constructor fills the widgets from the given settings and the downlink in hertz.
 * Settings() and DownlinkHz() read the widgets back. accept() first runs Problem(), which parses
 * the text the same way those two readers do. If a field cannot be used, the error goes into the
 * problem line and the dialog stays open; it closes only when every field can be used.
 */
#include "widgets/station_control_dialog.h"

#include "listings/transmitter_lines.h"
#include "widgets/controls.h"

#include <cmath>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace widgets {

namespace {

// Builds a one-decimal degree spin box. The range is set before the value because setValue clamps
// to the current range: with Qt's default maximum of 99.99, a stored park azimuth of 270 set first
// would come out as 99.99.
QDoubleSpinBox* Degrees(QWidget* parent, const char* name, double low, double high, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    // With one decimal, a stored 12.34 is shown as 12.3, and value() then returns 12.3. Settings()
    // therefore hands back the rounded figure.
    box->setDecimals(1);
    box->setSuffix(QStringLiteral("\u00B0"));
    box->setValue(value);
    return box;
}

}  // namespace

StationControlDialog::StationControlDialog(const settings::StationControlSettings& s, const std::string& satellite,
                                           std::optional<std::int64_t> downlinkHz,
                                           const std::optional<elements::Transmitter>& picked, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("StationControl"));
    setWindowTitle(QStringLiteral("Station Control"));
    auto* layout = new QVBoxLayout(this);
    enabled_ = new QCheckBox(QStringLiteral("&Point the rotator and tune the radio during passes"), this);
    enabled_->setObjectName(QStringLiteral("enabled"));
    enabled_->setChecked(s.Enabled);
    layout->addWidget(enabled_);

    auto* form = new QFormLayout;
    rotator_ = new QLineEdit(QString::fromStdString(s.Rotator), this);
    rotator_->setObjectName(QStringLiteral("rotator"));
    rotator_->setPlaceholderText(QStringLiteral("localhost:4533"));
    rig_ = new QLineEdit(QString::fromStdString(s.Rig), this);
    rig_->setObjectName(QStringLiteral("rig"));
    rig_->setPlaceholderText(QStringLiteral("localhost:4532"));
    // The lower bound of 0.1 means a threshold of zero cannot be entered. A stored value below 0.1
    // is raised to 0.1 when it is set.
    threshold_ = Degrees(this, "threshold", 0.1, 90, s.ThresholdDegrees);
    interval_ = new QSpinBox(this);
    interval_->setObjectName(QStringLiteral("interval"));
    // A stored interval outside 1 to 60 seconds is clamped by setValue, so Settings() always
    // returns a value in that range.
    interval_->setRange(1, 60);
    interval_->setSuffix(QStringLiteral(" s"));
    interval_->setValue(s.IntervalSeconds);
    parkAzimuth_ = Degrees(this, "park_azimuth", 0, 360, s.ParkAzimuth);
    parkElevation_ = Degrees(this, "park_elevation", 0, 90, s.ParkElevation);
    // Hertz are shown as MHz with six decimals, which keeps every hertz: 145800000 becomes
    // "145.800000". When no downlink is known, the field starts empty.
    downlink_ = new QLineEdit(downlinkHz ? QString::number(static_cast<double>(*downlinkHz) / 1e6, 'f', 6) : QString(), this);
    downlink_->setObjectName(QStringLiteral("downlink"));
    // The field is greyed out when no satellite name was given. DownlinkHz() still reads whatever
    // text the field holds.
    downlink_->setEnabled(!satellite.empty());
    const std::pair<const char*, QWidget*> rows[] = {
        {"&Rotator (rotctld host:port):", rotator_}, {"R&adio (rigctld host:port):", rig_},
        {"Pointing &threshold:", threshold_},         {"Update &interval:", interval_},
        {"Park a&zimuth:", parkAzimuth_},             {"Park &elevation:", parkElevation_}};
    for (const auto& [caption, field] : rows) {
        form->addRow(QString::fromLatin1(caption), field);
        // The spoken name drops the mnemonic ampersand and the final colon: "&Rotator (rotctld
        // host:port):" is read as "Rotator (rotctld host:port)".
        field->setAccessibleName(QString::fromLatin1(caption).remove(QLatin1Char('&')).chopped(1));
    }
    const QString downlinkCaption = QStringLiteral("&Downlink of %1 (MHz):").arg(QString::fromStdString(satellite));
    auto* downlinkLabel = new QLabel(downlinkCaption, this);
    // This row gets a layout rather than a widget, so the form cannot tie the label to the field.
    // Setting the buddy makes Alt+D move to the downlink field.
    downlinkLabel->setBuddy(downlink_);
    auto* downlinkRow = new QHBoxLayout;
    downlinkRow->addWidget(downlink_);
    // A picked transmitter is followed whatever is typed here: the user is told so beside the field.
    if (picked && !satellite.empty()) {
        const QString text = QString::fromStdString(listings::PickedOverTypedText(satellite, *picked));
        auto* note = new QLabel(text, this);
        note->setObjectName(QStringLiteral("downlink_picked"));
        note->setWordWrap(true);
        note->setAccessibleName(text);
        // The stretch factor of 1 gives the note the spare width, so the downlink field keeps its
        // own size.
        downlinkRow->addWidget(note, 1);
    }
    form->addRow(downlinkLabel, downlinkRow);
    downlink_->setAccessibleName(QString(downlinkCaption).remove(QLatin1Char('&')).chopped(1));
    layout->addLayout(form);

    auto* help = new QLabel(QStringLiteral("Hamlib's daemons, for example rotctld -m 1 and rigctld -m 1 to try. Only "
                                           "while the time bar follows the computer clock. An empty address leaves "
                                           "that device alone."),
                            this);
    help->setWordWrap(true);
    layout->addWidget(help);
    // accept() later writes the error text into this label and shows it.
    problem_ = AddProblemLineAndButtons(this, layout);
}

settings::StationControlSettings StationControlDialog::Settings() const
{
    settings::StationControlSettings s;
    s.Enabled = enabled_->isChecked();
    // Trimming stores " host:port " as "host:port". An address made only of spaces becomes empty,
    // so Problem() does not check it.
    s.Rotator = rotator_->text().trimmed().toStdString();
    s.Rig = rig_->text().trimmed().toStdString();
    s.ThresholdDegrees = threshold_->value();
    s.IntervalSeconds = interval_->value();
    s.ParkAzimuth = parkAzimuth_->value();
    s.ParkElevation = parkElevation_->value();
    return s;
}

std::optional<std::int64_t> StationControlDialog::DownlinkHz() const
{
    QString text = downlink_->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double mhz = text.toDouble(&ok);
    // An empty or unparsable text gives nothing. "inf" and "nan" are refused by isfinite. The
    // accepted range runs from 0.001 MHz (1 kHz) to 300000 MHz.
    if (!ok || !std::isfinite(mhz) || mhz < 0.001 || mhz > 300000) return std::nullopt;
    // The value is rounded to the nearest hertz: 145.8000004 MHz becomes 145800000.4 Hz, which
    // rounds to 145800000. The largest accepted value, 3e11, fits in 64 bits.
    return static_cast<std::int64_t>(std::llround(mhz * 1e6));
}

QString StationControlDialog::Problem() const
{
    const settings::StationControlSettings s = Settings();
    // The checks run in field order (rotator, radio, downlink), and only the first failure is
    // reported.
    if (!s.Rotator.empty() && !settings::ParseEndpoint(s.Rotator)) return QStringLiteral("The rotator's address is not host:port");
    if (!s.Rig.empty() && !settings::ParseEndpoint(s.Rig)) return QStringLiteral("The radio's address is not host:port");
    // An empty downlink is allowed. Any other text must give a frequency.
    if (!downlink_->text().trimmed().isEmpty() && !DownlinkHz())
        return QStringLiteral("The downlink is not a frequency in MHz");
    return {};
}

void StationControlDialog::accept()
{
    const QString problem = Problem();
    if (!problem.isEmpty()) {
        problem_->setText(problem);
        // The spoken name is updated too, so a screen reader reads the new error text.
        problem_->setAccessibleName(problem);
        problem_->show();
        // Returning before QDialog::accept keeps the dialog open with everything the user typed.
        return;
    }
    QDialog::accept();
}

}  // namespace widgets
