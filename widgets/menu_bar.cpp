/*
 * Builds the main window's menu bar and turns each chosen item into a MenuBar signal. Every menu,
 * submenu, item and separator gets an object name, a caption and sometimes a shortcut. In rows of
 * items, the chosen item's index is passed on with the signal. The constructor builds the menus
 * left to right: File and Satellite, then Predictions and AOS/LOS, then Map, Print, Export and
 * Help. The owner later sets the check marks, the enabled or visible state of some items and the
 * next-pass caption through the Show methods, which only change those actions and emit nothing.
 */
#include "widgets/menu_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "widgets/controls.h"

namespace widgets {

namespace {

// Lets modifier and key pairs such as Qt::CTRL | Qt::Key_D be passed where a QKeySequence is
// wanted.
QKeySequence Key(QKeyCombination combination)
{
    return QKeySequence(combination);
}

// An item with its object name, caption and shortcut.
QAction* AddItem(QMenu* menu, const QString& name, const QString& text, const QKeySequence& key = {})
{
    // An empty `key` (the default) leaves the item with no shortcut.
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    item->setShortcut(key);
    return item;
}

void AddSeparator(QMenu* menu, const QString& name)
{
    // The separator gets an object name like the items, so each entry of a menu can be found by
    // name.
    menu->addSeparator()->setObjectName(name);
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& title)
{
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QMenu* AddSubMenu(QMenu* parent, const char* name, const QString& title)
{
    QMenu* menu = parent->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// A row of items "<name>_0", "<name>_1", ...; a "-" caption is a separator. Choosing item i
// calls `chosen` with i.
template <typename Chosen>
void AddItemRow(QMenu* menu, const char* name, const QStringList& texts, const QList<QKeySequence>& keys,
                QObject* receiver, Chosen chosen)
{
    // The index counts separators too, so the items after a "-" keep their position in `texts`. In
    // the "m_sevenday" row the export items are 6 and 7, not 4 and 5.
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i] == QLatin1String("-")) {
            AddSeparator(menu, IndexedName(name, i));
            continue;
        }
        // When `keys` is shorter than `texts`, the remaining items get no shortcut; an empty list
        // gives none to any item.
        QAction* item = AddItem(menu, IndexedName(name, i), texts[i], i < keys.size() ? keys[i] : QKeySequence());
        // `i` is captured by value, so each item passes its own index rather than the loop's last
        // one.
        QObject::connect(item, &QAction::triggered, receiver, [chosen, i] { chosen(i); });
    }
}

// Menu text shows an ampersand only when it is doubled.
QString MenuText(const std::string& text)
{
    // For example, "A&B" becomes "A&&B" and shows as A&B, instead of underlining B as a mnemonic.
    return QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// The bar is the QObject parent, so this object is deleted with the bar. The three build calls run
// in the order the menus appear on the bar.
MenuBar::MenuBar(QMenuBar& bar) : QObject(&bar), bar_(bar)
{
    BuildFileMenus();
    BuildPredictionMenus();
    BuildMapAndHelpMenus();
}

void MenuBar::BuildFileMenus()
{
    QMenu* file = AddMenu(bar_, "m_file", QStringLiteral("&File"));
    connect(AddItem(file, QStringLiteral("m_default"), QStringLiteral("Set &Defaults"), Key(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, &MenuBar::stationSettingsChosen);
    AddSeparator(file, QStringLiteral("m_b2"));
    connect(AddItem(file, QStringLiteral("m_swmap"), QStringLiteral("Switch &Maps"), Key(Qt::CTRL | Qt::Key_M)),
            &QAction::triggered, this, &MenuBar::switchMapsChosen);
    AddSeparator(file, QStringLiteral("m_b1"));
    connect(AddItem(file, QStringLiteral("m_loadf"), QStringLiteral("&Load 2-line file"), Key(Qt::CTRL | Qt::Key_W)),
            &QAction::triggered, this, &MenuBar::loadFileChosen);
    // Shown once a file has been loaded through the loading panel.
    saveSet_ = AddItem(file, QStringLiteral("m_save"), QStringLiteral("&Save default Element set"),
                       Key(Qt::CTRL | Qt::Key_S));
    // The item starts both disabled and hidden; ShowSaveItem always changes the two together.
    saveSet_->setEnabled(false);
    saveSet_->setVisible(false);
    connect(saveSet_, &QAction::triggered, this, &MenuBar::saveSetChosen);
    connect(AddItem(file, QStringLiteral("m_update"), QStringLiteral("&Update Elements")), &QAction::triggered, this,
            &MenuBar::updateElementsChosen);
    connect(AddItem(file, QStringLiteral("m_sources"), QStringLiteral("Element &Sources...")), &QAction::triggered,
            this, &MenuBar::elementSourcesChosen);
    AddSeparator(file, QStringLiteral("m_b3"));
    connect(AddItem(file, QStringLiteral("m_exit"), QStringLiteral("E&xit"), Key(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &MenuBar::exitChosen);

    QMenu* satellite = AddMenu(bar_, "m_sat", QStringLiteral("&Satellite"));
    connect(AddItem(satellite, QStringLiteral("m_addsat"), QStringLiteral("&Add Satellite"), Key(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, &MenuBar::addSatelliteChosen);
    connect(AddItem(satellite, QStringLiteral("m_remove"), QStringLiteral("&Remove Satellite"),
                    Key(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, &MenuBar::removeSatelliteChosen);

    // Opening File or Satellite emits menuOpened.
    for (QMenu* menu : {file, satellite}) connect(menu, &QMenu::aboutToShow, this, &MenuBar::menuOpened);
}

void MenuBar::BuildPredictionMenus()
{
    QMenu* predict = AddMenu(bar_, "m_predict", QStringLiteral("&Predictions"));
    QMenu* ephemeris = AddSubMenu(predict, "m_eph", QStringLiteral("&Day's Ephemeris"));
    AddItemRow(ephemeris, "m_2",
               {QStringLiteral("Today (&remaining)"), QStringLiteral("Today (&complete)"), QStringLiteral("&Yesterday"),
                QStringLiteral("&Tomorrow")},
               {Key(Qt::CTRL | Qt::Key_R), Key(Qt::CTRL | Qt::Key_C), Key(Qt::CTRL | Qt::Key_Y), Key(Qt::CTRL | Qt::Key_T)},
               this, [this](int day) { emit ephemerisChosen(day); });
    AddItemRow(AddSubMenu(predict, "m_month", QStringLiteral("&Monthly Lists")), "m_5",
               {QStringLiteral("&Screen"), QStringLiteral("&Printer"), QStringLiteral("Save to &File")},
               {QKeySequence(), Key(Qt::CTRL | Qt::Key_P), Key(Qt::CTRL | Qt::Key_F)}, this,
               [this](int destination) { emit monthlyListChosen(destination); });
    AddItemRow(AddSubMenu(predict, "m_ext", QStringLiteral("Extended Printout")), "m_sevenday",
               {QStringLiteral("7-day listing to printer"), QStringLiteral("14-day listing to printer"),
                QStringLiteral("-"), QStringLiteral("7-day listing to file"), QStringLiteral("14-day listing to file"),
                QStringLiteral("-"), QStringLiteral("Export 7-day listing..."), QStringLiteral("Export 14-day listing...")},
               {}, this, [this](int item) {
                   // Indices 0 and 1 are the printer listings and 3 and 4 the file listings,
                   // passed on unchanged, so the receiver sees 3 and 4 for files. Index 6 exports
                   // 7 days and 7 exports 14.
                   if (item >= 6) emit listingExportChosen(item == 6 ? 7 : 14);
                   else emit extendedListingChosen(item);
               });

    QMenu* passes = AddMenu(bar_, "m_aos", QStringLiteral("&AOS/LOS"));
    const QStringList days{QStringLiteral("&Yesterday"), QStringLiteral("&Today"), QStringLiteral("T&omorrow"),
                           QStringLiteral("Time-bar &Date")};
    // Builds F5 to F8 with the given modifiers, so the three day rows share the keys: plain for
    // the selected satellite, Ctrl for all satellites, Shift for the list by time. For example,
    // Ctrl+F6 is all satellites, Today.
    const auto functionKeys = [](Qt::KeyboardModifiers modifiers) {
        QList<QKeySequence> keys;
        for (const Qt::Key k : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) keys.push_back(Key(QKeyCombination(modifiers, k)));
        return keys;
    };
    AddItemRow(AddSubMenu(passes, "m_selected", QStringLiteral("&Selected Satellite")), "m_1", days, functionKeys({}),
               this, [this](int day) { emit selectedPassesChosen(day); });
    AddSeparator(passes, QStringLiteral("b2"));
    QMenu* all = AddSubMenu(passes, "m_all", QStringLiteral("&All selected satellites"));
    AddItemRow(all, "m_3", days, functionKeys(Qt::ControlModifier), this,
               [this](int day) { emit allPassesChosen(day); });
    AddSeparator(passes, QStringLiteral("b3"));
    AddItemRow(AddSubMenu(passes, "m_time", QStringLiteral("List by &Time")), "m_4", days,
               functionKeys(Qt::ShiftModifier), this, [this](int day) { emit passesByTimeChosen(day); });
    AddSeparator(passes, QStringLiteral("b4"));
    // The pass lists' AOS and LOS azimuths and the time of the highest elevation, on screen and paper.
    details_ = AddItem(passes, QStringLiteral("m_details"), QStringLiteral("Pass &Details"));
    details_->setCheckable(true);
    connect(details_, &QAction::triggered, this, &MenuBar::passDetailsChosen);
    alerts_ = AddItem(passes, QStringLiteral("m_alert"), QStringLiteral("&Audio Alerts"));
    alerts_->setCheckable(true);
    connect(alerts_, &QAction::triggered, this, &MenuBar::alertsChosen);
    connect(AddItem(passes, QStringLiteral("m_passcmd"), QStringLiteral("&Pass Commands...")), &QAction::triggered, this,
            &MenuBar::passCommandsChosen);
    connect(AddItem(passes, QStringLiteral("m_stationctl"), QStringLiteral("Station &Control...")), &QAction::triggered,
            this, &MenuBar::stationControlChosen);
    connect(AddItem(passes, QStringLiteral("m_transmitters"), QStringLiteral("&Downlink Transmitters...")),
            &QAction::triggered, this, &MenuBar::transmittersChosen);
    connect(AddItem(passes, QStringLiteral("m_plan"), QStringLiteral("Station P&lan")), &QAction::triggered, this,
            &MenuBar::stationPlanChosen);
    connect(AddItem(passes, QStringLiteral("m_coming"), QStringLiteral("C&oming Passes")), &QAction::triggered, this,
            &MenuBar::comingPassesChosen);

    QAction* keplers = bar_.addAction(QStringLiteral("Show &Keplers"));
    keplers->setObjectName(QStringLiteral("m_showkeps"));
    connect(keplers, &QAction::triggered, this, &MenuBar::keplersChosen);

    // Opening a menu hides the panels over the map first; then the menu's own step runs.
    for (QMenu* menu : {predict, passes}) connect(menu, &QMenu::aboutToShow, this, &MenuBar::menuOpened);
    // For the AOS/LOS menu this connection is made after its menuOpened one, and Qt calls slots in
    // connection order; reordering them would run passMenuOpened first.
    connect(passes, &QMenu::aboutToShow, this, &MenuBar::passMenuOpened);
    connect(all, &QMenu::aboutToShow, this, &MenuBar::allSatellitesMenuOpened);
    connect(ephemeris, &QMenu::aboutToShow, this, &MenuBar::ephemerisMenuOpened);
}

void MenuBar::BuildMapAndHelpMenus()
{
    QMenu* map = AddMenu(bar_, "m_map", QStringLiteral("&Map"));
    sun_ = AddItem(map, QStringLiteral("m_sun"), QStringLiteral("&Display Sun"), Key(Qt::Key_F2));
    moon_ = AddItem(map, QStringLiteral("m_moon"), QStringLiteral("&Display Moon"), Key(Qt::Key_F3));
    footprints_ = AddItem(map, QStringLiteral("m_hide"), QStringLiteral("&Footprints"), Key(Qt::Key_F12));
    for (QAction* item : {sun_, moon_, footprints_}) item->setCheckable(true);
    connect(sun_, &QAction::triggered, this, &MenuBar::sunChosen);
    connect(moon_, &QAction::triggered, this, &MenuBar::moonChosen);
    connect(footprints_, &QAction::triggered, this, &MenuBar::footprintsChosen);

    QMenu* tracks = AddSubMenu(map, "m_t", QStringLiteral("&Ground-tracks"));
    // In an exclusive group, checking one track item unchecks the others, so exactly one stays
    // checked once the first is set.
    auto* trackGroup = new QActionGroup(this);
    trackGroup->setExclusive(true);
    static const char* const kTrackTexts[] = {"no tracks", "1 orbit", "2 orbits", "3 orbits", "24 hours"};
    const QKeySequence trackKeys[] = {Key(Qt::Key_Delete), Key(Qt::CTRL | Qt::Key_F1), Key(Qt::CTRL | Qt::Key_F2),
                                      Key(Qt::CTRL | Qt::Key_F3), Key(Qt::CTRL | Qt::Key_F4)};
    // The index passed by groundTracksChosen is the item's position: 0 is "no tracks" (Delete),
    // and 1 to 4 are Ctrl+F1 to Ctrl+F4.
    for (int i = 0; i < 5; ++i) {
        QAction* item = AddItem(tracks, IndexedName("m_orbit", i), QLatin1String(kTrackTexts[i]), trackKeys[i]);
        item->setCheckable(true);
        trackGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { emit groundTracksChosen(i); });
        groundTracks_[static_cast<std::size_t>(i)] = item;
    }
    // The group starts with "no tracks" checked.
    groundTracks_[0]->setChecked(true);
    // Nothing is connected to this item; choosing it only closes the menu, as choosing any item
    // does.
    AddItem(map, QStringLiteral("m_q"), QStringLiteral("&Close this menu"));

    print_ = bar_.addAction(QStringLiteral("P&rint"));
    print_->setObjectName(QStringLiteral("m_print"));
    // Print and Export sit on the bar itself and stay disabled until ShowPrintItem or
    // ShowExportItem enables them.
    print_->setEnabled(false);
    connect(print_, &QAction::triggered, this, &MenuBar::printChosen);
    export_ = bar_.addAction(QStringLiteral("E&xport..."));
    export_->setObjectName(QStringLiteral("m_export"));
    export_->setEnabled(false);
    connect(export_, &QAction::triggered, this, &MenuBar::exportChosen);

    // The caption ends in eight blanks.
    QMenu* help = AddMenu(bar_, "m_help", QStringLiteral("&Help        "));
    connect(AddItem(help, QStringLiteral("m_hlp"), QStringLiteral("Helpfile"), Key(Qt::Key_F1)), &QAction::triggered,
            this, &MenuBar::helpChosen);
    connect(AddItem(help, QStringLiteral("m_about"), QStringLiteral("&Version details"), Key(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &MenuBar::versionChosen);
    connect(AddItem(help, QStringLiteral("m_keybd"), QStringLiteral("Key&board Shortcuts"), Key(Qt::CTRL | Qt::Key_K)),
            &QAction::triggered, this, &MenuBar::keyboardShortcutsChosen);

    // Help emits menuOpened; the Map menu emits only mapMenuOpened.
    connect(help, &QMenu::aboutToShow, this, &MenuBar::menuOpened);
    connect(map, &QMenu::aboutToShow, this, &MenuBar::mapMenuOpened);

    // The right-most item is a status line for the next pass; it has no action.
    nextPass_ = bar_.addAction(QString());
    nextPass_->setObjectName(QStringLiteral("next_aos"));
}

void MenuBar::ShowChecks(const display::DisplayState& state)
{
    sun_->setChecked(state.SunShown());
    moon_->setChecked(state.MoonShown());
    footprints_->setChecked(state.FootprintsShown());
    // An index outside 0 to 4 falls back to 0. For example, 7 checks "no tracks". Checking it in
    // the exclusive group unchecks the item checked before.
    const int track = state.TrackMenuIndex >= 0 && state.TrackMenuIndex <= 4 ? state.TrackMenuIndex : 0;
    groundTracks_[static_cast<std::size_t>(track)]->setChecked(true);
    // Any non-zero AlertsOn checks Audio Alerts, but Pass Details is checked only when PassDetails
    // is exactly 1.
    alerts_->setChecked(state.AlertsOn != 0);
    details_->setChecked(state.PassDetails == 1);
}

void MenuBar::ShowFootprintsCheck(bool shown)
{
    footprints_->setChecked(shown);
}

void MenuBar::ShowSaveItem(bool shown)
{
    // Visibility and enabled state follow `shown` together, as they were set together at
    // construction.
    saveSet_->setVisible(shown);
    saveSet_->setEnabled(shown);
}

void MenuBar::ShowPrintItem(bool enabled)
{
    print_->setEnabled(enabled);
}

void MenuBar::ShowExportItem(bool enabled)
{
    export_->setEnabled(enabled);
}

void MenuBar::ShowNextPass(const std::string& caption)
{
    // The caption is escaped, so an ampersand in it is shown rather than taken as a mnemonic
    // marker.
    nextPass_->setText(MenuText(caption));
}

}  // namespace widgets
