/*
 * Turns mouse events into clicks: pressed_ carries a left press to its release, and a double-click
 * clears it so that its release makes no click.
 */
#include "widgets/click_label.h"

#include <QMouseEvent>

namespace widgets {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only when it ends a left press and lies inside rect(), so a press dragged
    // off the label is dropped.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The release that ends the double-click is not a click.
    pressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace widgets
