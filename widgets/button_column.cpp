/*
 * Builds the left column of the tracker window and turns its clicks into signals: a satellite
 * label sends its index, an AOS arrow sends a search direction, and Reset Time and the five
 * run-mode buttons send theirs. The constructor creates every widget once and keeps pointers to
 * the satellite labels, the clock labels and the run-mode buttons. ShowButtons, ShowClock and
 * ShowRunMode later refresh those widgets from the display controller or the caller. ShowButtons
 * changes a label only when its text, boldness, colour or tip differs.
 */
#include "widgets/button_column.h"

#include "display/element_age.h"
#include "listings/update_lines.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/click_label.h"
#include "widgets/controls.h"
#include "widgets/map_painter.h"

namespace widgets {

namespace {

// The fixed width of the satellite group, in pixels.
constexpr int kColumnPixels = 150;
const QColor kButtonText(0, 0, 0);
const QColor kEmptyButtonText = ToQColor(display::kEmptyButtonGrey);

}  // namespace

ButtonColumn::ButtonColumn(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* buttons = new QGroupBox(QStringLiteral("Click to Display"));
    buttons->setFixedWidth(kColumnPixels);
    auto* list = new QVBoxLayout(buttons);
    list->setContentsMargins(6, 2, 2, 2);
    list->setSpacing(1);
    // Runs kSatelliteButtons + 1 times: indices below kSatelliteButtons are satellite labels, and
    // the last index is the "show all" label. So satelliteButtons_ needs room for
    // kSatelliteButtons + 1 entries.
    for (int i = 0; i <= display::kSatelliteButtons; ++i) {
        const bool all = i == display::kSatelliteButtons;
        const QString caption = all ? QLatin1String(display::kShowAllCaption) : QLatin1String(display::kEmptyButtonCaption);
        ClickLabel* label = MakeLabel<ClickLabel>(IndexedName("QuickSat", i), caption);
        label->setToolTip(QStringLiteral("Toggles footprint on/off"));
        SetTextColour(label, all ? kButtonText : kEmptyButtonText);
        // The index is captured by value, so each label sends its own index.
        connect(label, &ClickLabel::clicked, this, [this, i] { emit satelliteClicked(i); });
        connect(label, &ClickLabel::doubleClicked, this, [this, i] { emit satelliteDoubleClicked(i); });
        satelliteButtons_[static_cast<std::size_t>(i)] = label;
        list->addWidget(label);
    }
    column->addWidget(buttons);

    auto* aos = new QGroupBox(QStringLiteral("A.O.S."));
    auto* aosLayout = new QHBoxLayout(aos);
    aosLayout->setContentsMargins(6, 2, 6, 2);
    const struct {
        Qt::ArrowType Arrow;
        const char* Tip;
        const char* SpokenName;
    } kAos[] = {{Qt::LeftArrow, "Moves back to previous AOS", "Previous A.O.S."},
                {Qt::RightArrow, "Advances to next AOS", "Next A.O.S."}};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QToolButton;
        button->setObjectName(IndexedName("getaos", i));
        button->setArrowType(kAos[i].Arrow);
        button->setToolTip(QLatin1String(kAos[i].Tip));
        button->setAccessibleName(QLatin1String(kAos[i].SpokenName));
        button->setAccessibleDescription(QLatin1String(kAos[i].Tip));
        // The index is cast to AosSearch: the left arrow sends 0 and the right arrow sends 1.
        connect(button, &QToolButton::clicked, this, [this, i] { emit aosClicked(static_cast<display::AosSearch>(i)); });
        aosLayout->addWidget(button);
    }
    column->addWidget(aos);

    auto* reset = new QPushButton(QStringLiteral("Reset Time"));
    reset->setObjectName(QStringLiteral("reset"));
    connect(reset, &QPushButton::clicked, this, &ButtonColumn::resetClicked);
    column->addWidget(reset);

    auto* clock = new QGroupBox(QStringLiteral("PC Clock"));
    auto* clockLayout = new QHBoxLayout(clock);
    clockLayout->setContentsMargins(6, 2, 6, 2);
    clockCaption_ = MakeLabel(QStringLiteral("Label1"), QStringLiteral("Time"));
    pcClock_ = MakeLabel(QStringLiteral("Label2"), QString());
    // Wide enough for "00:00:00" in the control font plus 2 pixels, so the column keeps its width
    // as the digits change.
    pcClock_->setMinimumWidth(QFontMetrics(ControlFont()).horizontalAdvance(QStringLiteral("00:00:00")) + 2);
    clockLayout->addWidget(clockCaption_);
    clockLayout->addWidget(pcClock_, 1, Qt::AlignRight);
    column->addWidget(clock);

    column->addWidget(MakeRunModes());
    // The stretch keeps the groups at the top when the column is taller than its contents.
    column->addStretch(1);
}

QWidget* ButtonColumn::MakeRunModes()
{
    auto* tracking = new QGroupBox(QStringLiteral("Tracking"));
    auto* trackingLayout = new QHBoxLayout(tracking);
    trackingLayout->setContentsMargins(4, 2, 4, 2);
    trackingLayout->setSpacing(1);
    const struct {
        const char* Text;
        const char* Tip;
    } kModes[] = {{"\u25C0\u25C0", "Fast backward"},
                  {"\u25C0", "Backward"},
                  {"\u25A0", "Real time"},
                  {"\u25B6", "Forward"},
                  {"\u25B6\u25B6", "Fast forward"}};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton;
        button->setObjectName(IndexedName("onoff", i));
        button->setText(QString::fromUtf8(kModes[i].Text));
        button->setToolTip(QLatin1String(kModes[i].Tip));
        // The arrows' characters are no words: the tip names the button.
        button->setAccessibleName(QLatin1String(kModes[i].Tip));
        button->setCheckable(true);
        // Auto-exclusive among siblings: checking one mode unchecks the one that was checked.
        button->setAutoExclusive(true);
        connect(button, &QToolButton::clicked, this, [this, i] { emit runModeClicked(i); });
        runModes_[static_cast<std::size_t>(i)] = button;
        trackingLayout->addWidget(button);
    }
    // Starts with the button at index display::kRealTime checked.
    runModes_[display::kRealTime]->setChecked(true);
    return tracking;
}

void ButtonColumn::ShowButtons(const display::DisplayController& controller)
{
    // Stops before the last label, so the "show all" label keeps its caption and tip.
    for (std::size_t i = 0; i < display::kSatelliteButtons; ++i) {
        QLabel* button = satelliteButtons_[i];
        const QString caption = QString::fromStdString(controller.ButtonCaption(static_cast<int>(i)));
        // Each property is set only when it differs from what the controller gives.
        if (button->text() != caption) button->setText(caption);
        const display::ButtonFace& face = controller.Face(static_cast<int>(i));
        if (button->font().bold() != face.Bold) {
            QFont font = button->font();
            font.setBold(face.Bold);
            button->setFont(font);
        }
        const QColor colour = ToQColor(face.Colour);
        if (button->palette().color(QPalette::WindowText) != colour) SetTextColour(button, colour);
        const std::string warning = controller.ButtonWarning(static_cast<int>(i));
        // A warning replaces the default tip instead of being added to it.
        QString tip = warning.empty() ? QStringLiteral("Toggles footprint on/off") : QString::fromStdString(warning);
        // A loaded set's age, to tell when its elements need refreshing.
        const display::Tracker& tracker = controller.tracker();
        const int slot = tracker.buttons.Slot(static_cast<int>(i));
        // The age is added only for a slot from 1 to Count, so a button with no set gets no age
        // line.
        if (slot >= 1 && slot <= tracker.model.setTable().Count)
            tip += QLatin1Char('\n') + QString::fromStdString(listings::SetAgeTip(tracker.model.setTable()[slot].Name,
                                                                                   display::SetAgeDays(tracker.model, slot)));
        if (button->toolTip() != tip) button->setToolTip(tip);
    }
}

void ButtonColumn::ShowClock(const std::string& caption, const std::string& time)
{
    clockCaption_->setText(QString::fromStdString(caption));
    pcClock_->setText(QString::fromStdString(time));
}

void ButtonColumn::ShowRunMode(int mode)
{
    // An out-of-range mode is ignored. Checking a button unchecks its auto-exclusive siblings
    // without sending a click.
    if (mode >= 0 && mode < static_cast<int>(runModes_.size())) runModes_[static_cast<std::size_t>(mode)]->setChecked(true);
}

}  // namespace widgets
