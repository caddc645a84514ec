/*
 * Builds the white elements panel and fills it: the constructor puts the name label over a layout
 * of lines, and setElements() replaces every line label and grows the panel to fit. A click on the
 * name label goes out as nameClicked(); the panel's own press and release make clicked(), with
 * pressed_ holding a left press until its release.
 */
#include "widgets/elements_panel.h"

#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "widgets/click_label.h"
#include "widgets/panel_fonts.h"

namespace widgets {

namespace {

// The panel's place on the map and its name label, in twips (15 to a pixel).
constexpr int kLeftTwips = 2040, kWidthTwips = 3285, kHeightTwips = 3015;
constexpr int kNameHeightTwips = 375;

}  // namespace

ElementsPanel::ElementsPanel(QWidget* parent)
    : QFrame(parent), name_(new ClickLabel(QString(), this)), lines_(new QVBoxLayout)
{
    setObjectName(QStringLiteral("Elements"));
    MakeWhitePanel(*this);
    setAccessibleName(QStringLiteral("Keplerian elements"));

    name_->setObjectName(QStringLiteral("kepname"));
    name_->setTextFormat(Qt::PlainText);
    name_->setAlignment(Qt::AlignCenter);
    // 375 twips at 15 to a pixel gives a 25-pixel name row.
    name_->setFixedHeight(kNameHeightTwips / kTwipsPerPixel);
    name_->setFont(SansFont(10, true));
    name_->setToolTip(QStringLiteral("Click to close"));
    connect(name_, &ClickLabel::clicked, this, &ElementsPanel::nameClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 4);
    layout->setSpacing(0);
    layout->addWidget(name_);
    // Room on the right so that the longest value (the epoch) keeps clear of the border.
    lines_->setContentsMargins(2, 0, 8, 0);
    lines_->setSpacing(0);
    layout->addLayout(lines_);
    layout->addStretch(1);

    // The panel starts hidden at the top of the map, 2040 / 15 = 136 pixels from the left, at 3285
    // / 15 = 219 by 3015 / 15 = 201 pixels.
    setGeometry(kLeftTwips / kTwipsPerPixel, 0, kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
    hide();
}

void ElementsPanel::setElements(const QString& name, const std::vector<std::string>& lines)
{
    name_->setText(name);
    // takeAt(0) returns null once the layout is empty; each line's label is deleted with its item,
    // so no old line stays behind.
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QFont font = MonospacedFont(8.25);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* line = new QLabel(QString::fromStdString(lines[i]), this);
        line->setObjectName(QStringLiteral("Elements_%1").arg(i));
        line->setTextFormat(Qt::PlainText);
        line->setFont(font);
        lines_->addWidget(line);
    }
    // The panel grows when the font needs more room than its usual size.
    const int width = kWidthTwips / kTwipsPerPixel;
    // The panel only grows past its usual size: a sizeHint width of 240 gives 240, one of 200
    // keeps 219.
    resize(std::max(width, sizeHint().width()), std::max(kHeightTwips / kTwipsPerPixel, sizeHint().height()));
}

QStringList ElementsPanel::lines() const
{
    QStringList texts;
    // Only items whose widget is a label are read.
    for (int i = 0; i < lines_->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(lines_->itemAt(i)->widget())) texts << label->text();
    return texts;
}

void ElementsPanel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ElementsPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only after a left press on the panel itself and inside its rect; presses on
    // the name label go to the label.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

}  // namespace widgets
