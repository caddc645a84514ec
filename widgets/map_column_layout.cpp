/*
 * Lays out two items, the map above the panel. The map gets the height its picture has at the
 * rect's width. That height is capped by the room left above the panel's height, but never falls
 * below the map's own minimum. The panel sits directly under the map. Items are kept in the order
 * they are added, so index 0 must be the map and index 1 the panel. With fewer than two items
 * nothing is placed. The size hint is the same as the minimum size.
 */
#include "widgets/map_column_layout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace widgets {

MapColumnLayout::MapColumnLayout(QWidget* map, QWidget* panel, int pictureWidth, int pictureHeight)
    : pictureWidth_(pictureWidth), pictureHeight_(pictureHeight)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    addWidget(map);
    addWidget(panel);
}

// Deleting the taken layout items does not delete the map or panel widgets; their parent widget
// still owns them.
MapColumnLayout::~MapColumnLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void MapColumnLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

int MapColumnLayout::count() const
{
    return static_cast<int>(items_.size());
}

QLayoutItem* MapColumnLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* MapColumnLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int MapColumnLayout::PanelHeight() const
{
    // Without a second item there is no panel, so it takes no height.
    if (items_.size() < 2) return 0;
    const QLayoutItem* panel = items_.at(1);
    // The larger of hint and minimum, so a panel whose hint is below its minimum still gets its
    // minimum.
    return std::max(panel->sizeHint().height(), panel->minimumSize().height());
}

QSize MapColumnLayout::sizeHint() const
{
    return minimumSize();
}

QSize MapColumnLayout::minimumSize() const
{
    QSize size(0, PanelHeight());
    for (const QLayoutItem* item : items_) size.setWidth(std::max(size.width(), item->minimumSize().width()));
    // Minimum height is the map's minimum plus the panel's height; minimum width is the widest
    // item's minimum.
    if (!items_.isEmpty()) size.rheight() += items_.front()->minimumSize().height();
    return size;
}

Qt::Orientations MapColumnLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

void MapColumnLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (items_.size() < 2) return;
    QLayoutItem* map = items_.at(0);
    QLayoutItem* panel = items_.at(1);
    const int panelHeight = PanelHeight();
    // The picture's height at the full width, kept within the room above the panel.
    const int pictureHeight = static_cast<int>(std::lround(static_cast<double>(rect.width()) * pictureHeight_ / pictureWidth_));
    // Example with a 720 x 360 picture: a rect 800 wide gives a picture height of 400. In a
    // 600-high rect with a 150-high panel, the room is 450, so the map is 400 high and 50 pixels
    // stay free below the panel. In a 500-high rect the room is 350, so the map is cut to 350
    // unless its minimum is higher.
    const int mapHeight = std::max(map->minimumSize().height(), std::min(pictureHeight, rect.height() - panelHeight));
    map->setGeometry(QRect(rect.left(), rect.top(), rect.width(), mapHeight));
    panel->setGeometry(QRect(rect.left(), rect.top() + mapHeight, rect.width(), panelHeight));
}

}  // namespace widgets
