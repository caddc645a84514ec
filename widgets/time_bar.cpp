/*
 * Builds the time bar: five frames for year to minute, each with its caption, value box and
 * up/down arrows, then the zone caption, the orbit frame with its own arrows, and the "&Passlist"
 * button. Captions are clickable labels that emit captionClicked with their index. Arrow buttons
 * emit stepClicked with their field index converted to display::TimeBarStep. ShowTime only writes
 * texts. The captions are built first because MakeField and MakeArrows read them.
 */
#include "widgets/time_bar.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/click_label.h"
#include "widgets/controls.h"

namespace widgets {

namespace {

QFrame* MakeFrame(const QString& objectName)
{
    auto* frame = new QFrame;
    frame->setObjectName(objectName);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

}  // namespace

TimeBar::TimeBar(QWidget* parent) : QWidget(parent)
{
    auto* bar = new QHBoxLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    // Indices 0 to 4 name the fields, 5 is the orbit step and 6 is the zone switch. captionClicked
    // carries these same numbers.
    static const char* const kCaptions[] = {"Year", "Month", "Day", "Hour", "Minute", "Orbit", "UT/GMT"};
    for (int i = 0; i < 7; ++i) {
        ClickLabel* caption = MakeLabel<ClickLabel>(IndexedName("Epoch_n", i), QLatin1String(kCaptions[i]));
        connect(caption, &ClickLabel::clicked, this, [this, i] { emit captionClicked(i); });
        captions_[static_cast<std::size_t>(i)] = caption;
    }
    // This comes after the caption loop because each field's frame takes its caption from
    // captions_.
    for (int i = 0; i < 5; ++i) bar->addWidget(MakeField(i));

    QFrame* zone = MakeFrame(IndexedName("ToolBar", 5));
    auto* zoneLayout = new QVBoxLayout(zone);
    zoneLayout->setContentsMargins(3, 1, 3, 1);
    // The zone caption has no arrows. Clicking it emits captionClicked(6).
    QLabel* zoneCaption = captions_[6];
    zoneCaption->setToolTip(QStringLiteral("Toggles TimeBar between Local Time and U.T."));
    zoneCaption->setAlignment(Qt::AlignCenter);
    zoneCaption->setMinimumWidth(48);
    zoneLayout->addWidget(zoneCaption);
    bar->addWidget(zone);

    QFrame* orbit = MakeFrame(IndexedName("ToolBar", 6));
    orbit->setToolTip(QStringLiteral("Advances satellite by \u00B11 orbit"));
    auto* orbitLayout = new QHBoxLayout(orbit);
    orbitLayout->setContentsMargins(3, 1, 3, 1);
    // The orbit arrows use index 5, so their clicks arrive as step field 5.
    QWidget* orbitArrows = MakeArrows(5);
    orbitLayout->addWidget(captions_[5]);
    orbitLayout->addWidget(orbitArrows);
    bar->addWidget(orbit);

    bar->addStretch(1);
    auto* passList = new QPushButton(QStringLiteral("&Passlist"));
    passList->setObjectName(QStringLiteral("toolbar8"));
    connect(passList, &QPushButton::clicked, this, &TimeBar::passListClicked);
    bar->addWidget(passList);
}

QWidget* TimeBar::MakeField(int field)
{
    QFrame* frame = MakeFrame(IndexedName("ToolBar", field));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(3, 1, 3, 1);
    grid->setSpacing(1);
    QLabel* box = MakeLabel(IndexedName("Ep", field), QString());
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setAlignment(Qt::AlignCenter);
    // The year box is wider (38 pixels) than the other boxes (24 pixels).
    box->setMinimumWidth(field == 0 ? 38 : 24);
    fieldBoxes_[static_cast<std::size_t>(field)] = box;
    QWidget* arrows = MakeArrows(field);
    grid->addWidget(captions_[static_cast<std::size_t>(field)], 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(box, 1, 0);
    grid->addWidget(arrows, 1, 1);
    return frame;
}

QWidget* TimeBar::MakeArrows(int field)
{
    auto* arrows = new QWidget;
    arrows->setObjectName(IndexedName("Spin1", field));
    auto* layout = new QVBoxLayout(arrows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const bool isUp : {true, false}) {
        auto* button = new QToolButton;
        button->setObjectName(IndexedName("Spin1", field) + (isUp ? QLatin1String("_up") : QLatin1String("_down")));
        button->setArrowType(isUp ? Qt::UpArrow : Qt::DownArrow);
        button->setFixedSize(16, 11);
        // The spoken name joins the caption text and the direction, as in "Hour up" or "Hour
        // down".
        button->setAccessibleName(captions_[static_cast<std::size_t>(field)]->text() +
                                  (isUp ? QLatin1String(" up") : QLatin1String(" down")));
        layout->addWidget(button);
        const auto direction = isUp ? display::StepDirection::Up : display::StepDirection::Down;
        connect(button, &QToolButton::clicked, this,
                [this, field, direction] { emit stepClicked(static_cast<display::TimeBarStep>(field), direction); });
    }
    return arrows;
}

void TimeBar::ShowTime(const std::array<std::string, 5>& fields, const char* zoneCaption)
{
    // fields[i] goes to the box with the same index, so the array must run from year to minute.
    for (std::size_t i = 0; i < fieldBoxes_.size(); ++i) fieldBoxes_[i]->setText(QString::fromStdString(fields[i]));
    // The caption of the zone switch is replaced, for example by "UT/GMT" or the local zone.
    captions_[6]->setText(QLatin1String(zoneCaption));
}

}  // namespace widgets
