#include "widgets/input_hold.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

namespace widgets {

InputHold::InputHold(QWidget* window) : window_(window)
{
    qApp->installEventFilter(this);
}

InputHold::~InputHold()
{
    qApp->removeEventFilter(this);
}

bool InputHold::InWindow(QObject* object) const
{
    if (!window_) return false;
    // Menu items carry their shortcuts; they belong to the window of the menu that holds them.
    if (auto* action = qobject_cast<QAction*>(object)) object = action->parent();
    QWidget* widget = nullptr;
    for (QObject* o = object; o && !widget; o = o->parent()) widget = qobject_cast<QWidget*>(o);
    // A menu is a pop-up window of its own; it belongs to the window it opens from.
    while (widget && widget->window() != window_) {
        QWidget* top = widget->window();
        if (top->windowType() != Qt::Popup) return false;
        widget = top->parentWidget();
    }
    return widget != nullptr;
}

bool InputHold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return InWindow(watched);
    case QEvent::WindowActivate:
        if (watched == window_) {
            activated_ = true;
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace widgets
