/*
 * Builds and shows the widgets that lie over the map: the loading panel, the install list with its
 * Add button and search field, the removal list, a busy splash, three pass lists, and the elements
 * and ephemeris panels. The constructor creates each one hidden, as a child of the map. Each Show
 * method fills its widget, converts twip sizes to pixels, then shows the widget and raises it
 * above the map picture. Install rows keep their catalogue number and detail text in item data
 * roles; the row delegate draws the detail and the search matches on the number. OnInstallKeys
 * must be called to connect the keyboard ways of installing.
 */
#include "widgets/map_panels.h"

#include <algorithm>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QVBoxLayout>

#include "display/list_controller.h"
#include "listings/day_listing.h"
#include "widgets/elements_panel.h"
#include "widgets/ephemeris_panel.h"
#include "widgets/loading_panel.h"
#include "widgets/map_view.h"
#include "widgets/panel_fonts.h"

namespace widgets {

namespace {

// Places are given in twips and divided by kTwipsPerPixel where used; the integer division
// truncates.
struct TwipRect {
    int Left, Top, Width, Height;
};

// The pass lists' places on the map, in twips.
constexpr TwipRect kPassList{display::kPassListLeftTwips, 600, 4215, 2760};
constexpr TwipRect kTimeList{3000, 600, 5775, 3735};
constexpr TwipRect kTimeFormList{5880, 5160, 1215, 420};

constexpr int kSatelliteRowTwips = 200;
constexpr int kSatelliteRows = 30;
const char* const kSatelliteListTip = "Click Satellite once then double-click a button to install";

// The install and removal lists: blue text over the map, hidden until asked for.
QListWidget* MakeSatelliteList(const QString& objectName, QWidget* map)
{
    auto* list = new QListWidget(map);
    list->setObjectName(objectName);
    list->setToolTip(QLatin1String(kSatelliteListTip));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    list->setPalette(palette);
    // Starts one row high; ShowInstallList and ShowRemovalList later set the height from the
    // number of rows.
    list->setGeometry(1980 / kTwipsPerPixel, 600 / kTwipsPerPixel, 2295 / kTwipsPerPixel,
                      kSatelliteRowTwips / kTwipsPerPixel);
    list->hide();
    return list;
}

QListWidget* MakePassList(const QString& name, const TwipRect& place, QWidget* map, bool blue)
{
    auto* list = new QListWidget(map);
    list->setObjectName(name);
    list->setFont(SansFont(8.25, true));
    if (blue) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Text, Qt::blue);
        list->setPalette(palette);
    }
    list->setGeometry(place.Left / kTwipsPerPixel, place.Top / kTwipsPerPixel, place.Width / kTwipsPerPixel,
                      place.Height / kTwipsPerPixel);
    list->hide();
    return list;
}

// "CALCULATING PREDICTIONS ...": shown while a listing goes to the printer.
QFrame* MakeBusyPanel(QWidget* map)
{
    auto* splash = new QFrame(map);
    splash->setObjectName(QStringLiteral("splash"));
    splash->setFrameShape(QFrame::Panel);
    splash->setFrameShadow(QFrame::Raised);
    splash->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(splash);
    // One centred bold label for each splash line, stacked vertically.
    for (const char* line : listings::kSplashLines) {
        auto* label = new QLabel(QLatin1String(line), splash);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
    }
    splash->adjustSize();
    // Centred on the map's size at creation; ShowBusy centres it again because the map may have
    // been resized since.
    splash->move((map->width() - splash->width()) / 2, (map->height() - splash->height()) / 2);
    splash->hide();
    return splash;
}

void ShowLines(QListWidget* list, const std::vector<std::string>& lines)
{
    list->clear();
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
}

// "Add" under the install list: the sets chosen with Ctrl or Shift go on the free buttons.
QPushButton* MakeAddButton(QWidget* map)
{
    auto* add = new QPushButton(QStringLiteral("Add"), map);
    add->setObjectName(QStringLiteral("KepListAdd"));
    add->setToolTip(QStringLiteral("Ctrl+click or Shift+click several satellites, then Add puts them on the free buttons"));
    add->setAccessibleName(QStringLiteral("Add the chosen satellites"));
    add->hide();
    return add;
}

// Where a row of the install list keeps its catalogue number and what is drawn beside its name.
constexpr int kCatalogRole = Qt::UserRole + 10;
constexpr int kDetailRole = Qt::UserRole + 11;

// Draws a row's name as usual and its catalogue number and age at the right, in grey.
class InstallRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base delegate paints the name and selection state first. The detail text then goes 4
        // pixels in from the right edge, in the palette's disabled text colour.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                          index.data(kDetailRole).toString());
        painter->restore();
    }
};

// The search under the install list.
QLineEdit* MakeInstallFilter(QWidget* map)
{
    auto* filter = new QLineEdit(map);
    filter->setObjectName(QStringLiteral("KepListFilter"));
    filter->setPlaceholderText(QStringLiteral("Find by name or number"));
    filter->setAccessibleName(QStringLiteral("Find a satellite by name or catalogue number"));
    filter->setClearButtonEnabled(true);
    filter->hide();
    return filter;
}

}  // namespace

MapPanels::MapPanels(MapView& map, const QString& startupFolder)
    : map_(map),
      loading_(new LoadingPanel(startupFolder, &map)),
      install_(MakeSatelliteList(QStringLiteral("KepList"), &map)),
      installAdd_(MakeAddButton(&map)),
      installFilter_(MakeInstallFilter(&map)),
      removal_(MakeSatelliteList(QStringLiteral("deltlist"), &map)),
      busy_(MakeBusyPanel(&map)),
      passes_(MakePassList(QStringLiteral("aos_los"), kPassList, &map, true)),
      byTime_(MakePassList(QStringLiteral("aos_los2"), kTimeList, &map, false)),
      byTimeForm_(MakePassList(QStringLiteral("aos_los3"), kTimeFormList, &map, false)),
      elements_(new ElementsPanel(&map)),
      ephemeris_(new EphemerisPanel(&map))
{
    // Extended selection lets Ctrl and Shift choose several rows at once for Add.
    install_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    install_->setItemDelegate(new InstallRowDelegate(install_));
    QListWidget* list = install_;
    // Each change of the text hides every row whose name and catalogue number both lack the
    // trimmed text, ignoring case; empty text shows all rows. For example, typing "12" leaves only
    // rows with "12" in their name or number.
    QObject::connect(installFilter_, &QLineEdit::textChanged, list, [list](const QString& text) {
        const QString wanted = text.trimmed();
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            const bool shown = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive) ||
                               item->data(kCatalogRole).toString().contains(wanted, Qt::CaseInsensitive);
            item->setHidden(!shown);
        }
    });
}

void MapPanels::OnInstallKeys(const std::function<void(int row)>& install)
{
    QListWidget* list = install_;
    // Return in the search field installs the current row if it is visible, otherwise the first
    // visible row; when every row is hidden, nothing is installed.
    QObject::connect(installFilter_, &QLineEdit::returnPressed, list, [list, install] {
        QListWidgetItem* current = list->currentItem();
        if (current && !current->isHidden()) return install(list->row(current));
        for (int row = 0; row < list->count(); ++row)
            if (!list->item(row)->isHidden()) return install(row);
    });
    // Enter on a row; a click, which installs by itself, and a choice with Ctrl or Shift do not.
    QObject::connect(list, &QListWidget::itemActivated, list, [list, install](QListWidgetItem* item) {
        // Activation while a mouse button is down came from the mouse, so only keyboard activation
        // gets through; a hidden list is ignored.
        if (!list->isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
        // With Ctrl or Shift held, the row is being chosen for Add, not installed.
        if (QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) return;
        install(list->row(item));
    });
}

void MapPanels::HideAll()
{
    // Leaves the busy splash and the aos_los3 list as they are.
    HideInstallList();
    removal_->hide();
    loading_->hide();
    HideListPanels();
}

void MapPanels::HideListPanels()
{
    passes_->hide();
    byTime_->hide();
    elements_->hide();
    ephemeris_->hide();
}

void MapPanels::ShowInstallList(const std::vector<display::InstallLine>& lines)
{
    // The pass lists stand where the list opens: they close rather than lie under it.
    passes_->hide();
    byTime_->hide();
    install_->clear();
    for (const display::InstallLine& line : lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.Name), install_);
        item->setData(kCatalogRole, QString::fromStdString(line.Catalog));
        item->setData(kDetailRole, QString::fromStdString(line.Detail));
        item->setData(Qt::AccessibleDescriptionRole, QString::fromStdString(line.Description));
    }
    const int count = static_cast<int>(lines.size());
    // Between 1 and 30 lines gives one row per line; 0 lines, or more than 30, gives 30 rows. For
    // example, 45 lines make a list 30 rows high that scrolls.
    const int rows = count >= 1 && count <= kSatelliteRows ? count : kSatelliteRows;
    install_->resize(install_->width(), rows * kSatelliteRowTwips / kTwipsPerPixel);
    install_->show();
    install_->raise();
    installAdd_->adjustSize();
    // The Add button goes under the list's lower-left corner. The search field goes to its right,
    // filling the rest of the list's width but at least 80 pixels wide, at the button's height.
    installAdd_->move(install_->x(), install_->y() + install_->height());
    installAdd_->show();
    installAdd_->raise();
    // Each new list opens unfiltered, and focus moves to the search field so typing searches
    // straight away.
    installFilter_->clear();
    installFilter_->resize(std::max(80, install_->width() - installAdd_->width()), installAdd_->height());
    installFilter_->move(installAdd_->x() + installAdd_->width(), installAdd_->y());
    installFilter_->show();
    installFilter_->raise();
    installFilter_->setFocus();
}

void MapPanels::HideInstallList()
{
    install_->hide();
    installAdd_->hide();
    installFilter_->hide();
}

void MapPanels::ShowRemovalList(const std::vector<std::string>& names)
{
    ShowLines(removal_, names);
    // Exactly one row per name with no cap, so an empty list gets zero height.
    removal_->resize(removal_->width(), static_cast<int>(names.size()) * kSatelliteRowTwips / kTwipsPerPixel);
    removal_->show();
    removal_->raise();
}

void MapPanels::ShowPassLines(QListWidget* list, const std::vector<std::string>& lines, int heightTwips,
                              const std::vector<std::optional<display::ListedPass>>& passes)
{
    ShowLines(list, lines);
    // Pass data goes only on lines that have a pass, up to the shorter of the two vectors; other
    // lines carry no pass data.
    for (std::size_t i = 0; i < passes.size() && i < lines.size(); ++i) {
        if (!passes[i]) continue;
        QListWidgetItem* item = list->item(static_cast<int>(i));
        item->setData(kPassSlotRole, passes[i]->Slot);
        item->setData(kPassAosRole, static_cast<qlonglong>(passes[i]->AosMinute));
        item->setData(kPassLosRole, static_cast<qlonglong>(passes[i]->LosMinute));
    }
    // A list taller than the room under its top edge stops at the map's lower edge and scrolls.
    const int room = std::max(0, map_.height() - list->y());
    list->resize(list->width(), std::min(heightTwips / kTwipsPerPixel, room));
    list->show();
    list->raise();
}

void MapPanels::ShowMonthlyList(int leftTwips, int widthTwips, int heightTwips)
{
    // The monthly list reuses the aos_los list. It keeps its top edge and takes the given left,
    // width and height. It is emptied here and filled by AddMonthlyLine.
    passes_->show();
    passes_->clear();
    passes_->setGeometry(leftTwips / kTwipsPerPixel, passes_->y(), widthTwips / kTwipsPerPixel,
                         heightTwips / kTwipsPerPixel);
    passes_->raise();
}

void MapPanels::AddMonthlyLine(const QString& line)
{
    passes_->addItem(line);
}

void MapPanels::ShowBusy()
{
    busy_->move((map_.width() - busy_->width()) / 2, (map_.height() - busy_->height()) / 2);
    busy_->show();
    busy_->raise();
    // repaint draws at once instead of waiting for the event loop, so the splash is seen before
    // the printer listing work holds the thread.
    busy_->repaint();
}

void MapPanels::HideBusy()
{
    busy_->hide();
}

void MapPanels::ShowLoadingPanel()
{
    loading_->show();
    loading_->raise();
}

}  // namespace widgets
