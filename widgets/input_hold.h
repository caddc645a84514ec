#pragma once
// Holds back the user's input to one window while it lives: keys, shortcuts, mouse clicks and
// the wheel, so a long command that lets window events run is not disturbed by other commands.
// Painting and other windows go on as usual.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace widgets {

class InputHold final : public QObject {
public:
    explicit InputHold(QWidget* window);
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Whether the window was activated while held (its activation is then held back too).
    bool activated() const { return activated_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* object) const;

    QPointer<QWidget> window_;
    bool activated_ = false;
};

}  // namespace widgets
