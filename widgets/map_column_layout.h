#pragma once
// The map and the tracking panel under it, one above the other. The map is as high as its
// picture at the column's width (no higher than the room left by the panel), and the panel
// follows right under it; room the window has beyond that stays below the panel.
#include <QLayout>
#include <QList>

namespace widgets {

class MapColumnLayout final : public QLayout {
public:
    // `map` shows a picture of `pictureWidth` x `pictureHeight` and is never smaller than its
    // minimum size; `panel` keeps its height hint.
    MapColumnLayout(QWidget* map, QWidget* panel, int pictureWidth, int pictureHeight);
    ~MapColumnLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    int PanelHeight() const;

    QList<QLayoutItem*> items_;   // the map, then the panel
    int pictureWidth_;
    int pictureHeight_;
};

}  // namespace widgets
