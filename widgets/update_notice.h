#pragma once
// The line over the top of the map that tells what an update when due did: it holds nothing
// up, reads to screen readers as it appears, and goes after a minute or a click.
#include <string>

#include <QLabel>

class QTimer;

namespace widgets {

class UpdateNotice final : public QLabel {
    Q_OBJECT
public:
    explicit UpdateNotice(QWidget* map);
    // Shows the text over the map's top edge; an empty text changes nothing.
    void Tell(const std::string& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer* hideTimer_ = nullptr;
};

}  // namespace widgets
