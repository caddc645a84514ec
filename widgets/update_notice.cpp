/*
 * A plain-text label over the map shows a notice, sizes itself to fit the text within the map's
 * width, and hides when its single-shot timer runs out or when it is clicked. Each call to Tell
 * restarts the timer, so the newest notice gets the full minute.
 */
#include "widgets/update_notice.h"

#include <QAccessible>
#include <QTimer>

namespace widgets {

namespace {

constexpr int kShownMilliseconds = 60 * 1000;

}  // namespace

UpdateNotice::UpdateNotice(QWidget* map) : QLabel(map)
{
    setObjectName(QStringLiteral("UpdateNotice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background: white; color: black; border: 1px solid #606060; padding: 1px 4px"));
    setAccessibleDescription(QStringLiteral("What the last element update when due did"));
    hide();
    hideTimer_ = new QTimer(this);
    hideTimer_->setObjectName(QStringLiteral("UpdateNoticeTimer"));
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(kShownMilliseconds);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void UpdateNotice::Tell(const std::string& text)
{
    if (text.empty()) return;
    const QString shown = QString::fromStdString(text);
    setText(shown);
    setAccessibleName(shown);
    // The width is the text's width plus 12 for padding and border, kept between 100 and the map's
    // width less 8. For example, text 300 wide on an 800-wide map gives 312.
    const int room = parentWidget() ? parentWidget()->width() - 8 : 400;
    setFixedWidth(qMax(100, qMin(room, fontMetrics().horizontalAdvance(shown) + 12)));
    adjustSize();
    move(4, 4);
    show();
    raise();
    hideTimer_->start();
    // Screen readers announce it without the focus moving to it.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void UpdateNotice::mousePressEvent(QMouseEvent* event)
{
    hide();
    QLabel::mousePressEvent(event);
}

}  // namespace widgets
