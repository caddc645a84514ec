#pragma once
// The elements panel "Elements" over the map: the selected satellite's name in the label
// "kepname" across its top and its Keplerian elements one a line under it, in a monospaced font
// so that the values line up. Each line is a label of its own, so screen readers read them.
#include <string>
#include <vector>

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace widgets {

class ClickLabel;

class ElementsPanel final : public QFrame {
    Q_OBJECT

public:
    explicit ElementsPanel(QWidget* parent = nullptr);

    // Shows a set's name and lines in place of what the panel showed.
    void setElements(const QString& name, const std::vector<std::string>& lines);
    // The lines as they are shown.
    QStringList lines() const;
    ClickLabel* nameLabel() const { return name_; }

signals:
    // A click on the panel or one of its lines, not on the name label.
    void clicked();
    // A click on the name label.
    void nameClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickLabel* name_;   // kepname
    QVBoxLayout* lines_;
    bool pressed_ = false;
};

}  // namespace widgets
