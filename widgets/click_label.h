#pragma once
// A label used as a button: a click is a press and a release of the left button over it; a
// double-click follows the click of its first press and makes no click of its own.
#include <QLabel>

namespace widgets {

class ClickLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;   // the left button went down over the label and is not yet released
};

}  // namespace widgets
