// The main window's controls on the offscreen platform: the time bar's arrows, zone label,
// run-mode buttons, Reset and AOS buttons, the satellite buttons, the map's keys, and the
// menu tree with its names, captions and shortcuts.
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "widgets/click_label.h"
#include "widgets/map_view.h"
#include "settings/settings_files.h"
#include "ui_support.h"

namespace {

using ui_test::Tracker;
using ui_test::Child;
using ui_test::kNoon;

// The time bar's five values, "2025-12-28 12:00".
QString TimeBar(QWidget& window)
{
    // Reads the labels Ep_0 to Ep_4 and joins them as "2025-12-28 12:00", so one comparison covers
    // the whole bar.
    QStringList v;
    for (int i = 0; i < 5; ++i) v << Child<QLabel>(window, QStringLiteral("Ep_%1").arg(i))->text();
    return QStringLiteral("%1-%2-%3 %4:%5").arg(v[0], v[1], v[2], v[3], v[4]);
}

// The checked run-mode button, -1 for none.
int CheckedRunButton(QWidget& window)
{
    // Scans onoff_0 to onoff_4 in order and returns the first one that is checked.
    for (int i = 0; i < 5; ++i)
        if (Child<QToolButton>(window, QStringLiteral("onoff_%1").arg(i))->isChecked()) return i;
    return -1;
}

std::vector<std::string> MapLabels(const widgets::Display& window)
{
    // Only the Label items of the map's scene are kept, in scene order; other item kinds are
    // skipped.
    std::vector<std::string> texts;
    for (const display::SceneItem& item : window.map()->scene().Items)
        if (const auto* label = std::get_if<display::Label>(&item)) texts.push_back(label->Text);
    return texts;
}

// A click as the platform delivers a double-click: the first press's click, then the double-click.
void DoubleClick(QWidget* widget)
{
    // The single click of the first press comes before the double-click, as on a real platform;
    // satelliteButtons counts that click as one panelsClosed.
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

}  // namespace

// Each test slot builds its own Tracker and calls Start. It then drives the window through
// children found by object name, calling timer1_timer where a redraw must happen before looking.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Each arrow steps its field at once; the orbit arrows step one period of NOAA 15
    // (14.27 revolutions a day: 1 h 41 min).
    void spinArrowsStepTheTimeBar()
    {
        Tracker t(kNoon);
        // Start must succeed before any child is looked up.
        QVERIFY(t.Start());
        // The rows run cumulatively, each starting from where the last left the bar. Spin1_3 steps
        // the hour, Spin1_4 the minute and Spin1_5 one orbit: 1440 / 14.27 ≈ 101 min, so 12:00
        // becomes 13:41. Spin1_2 steps the day, Spin1_1 the month (12-29 to 2026-01-29) and
        // Spin1_0 the year (back to 2025-01-29).
        const struct {
            const char* button;
            const char* shown;
        } steps[] = {
            {"Spin1_3_up", "2025-12-28 13:00"},   {"Spin1_3_down", "2025-12-28 12:00"},
            {"Spin1_4_down", "2025-12-28 11:59"}, {"Spin1_4_up", "2025-12-28 12:00"},
            {"Spin1_5_up", "2025-12-28 13:41"},   {"Spin1_5_down", "2025-12-28 12:00"},
            {"Spin1_2_up", "2025-12-29 12:00"},   {"Spin1_1_up", "2026-01-29 12:00"},
            {"Spin1_0_down", "2025-01-29 12:00"}, {"Spin1_1_down", "2024-12-29 12:00"},
        };
        for (const auto& step : steps) {
            QToolButton* arrow = Child<QToolButton>(*t.window, QLatin1String(step.button));
            // A missing or disabled arrow fails here rather than at the click.
            QVERIFY(arrow && arrow->isEnabled());
            QTest::mouseClick(arrow, Qt::LeftButton);
            QCOMPARE(TimeBar(*t.window), QLatin1String(step.shown));
        }
        QVERIFY(t.window->map()->hasFocus());   // the arrows leave the keys to the map
        QCOMPARE(Child<QWidget>(*t.window, QStringLiteral("ToolBar_6"))->toolTip(),
                 QStringLiteral("Advances satellite by \u00B11 orbit"));
    }

    // The zone label switches between UT and local time, two hours ahead at 30 degrees east;
    // the other captions do nothing.
    void zoneLabelSwitchesTheZone()
    {
        // 10:00 UT on the computer clock is noon at a station 30 degrees east.
        Tracker t({2025, 12, 28, 10, 0, 30});
        settings::StationSettings s;
        s.LongitudeText = "30";
        // The settings file is written before Start, so Start reads longitude 30 from it.
        t.folder.Write(settings::kSettingsFileName, settings::FormatStationSettings(s));
        QVERIFY(t.Start());
        QLabel* zone = Child<QLabel>(*t.window, QStringLiteral("Epoch_n_6"));
        QCOMPARE(zone->toolTip(), QStringLiteral("Toggles TimeBar between Local Time and U.T."));

        // Epoch_n_3 is one of the other captions; clicking it leaves the zone label at UT/GMT.
        QTest::mouseClick(Child<QLabel>(*t.window, QStringLiteral("Epoch_n_3")), Qt::LeftButton);
        QCOMPARE(zone->text(), QStringLiteral("UT/GMT"));

        // 30 degrees east is 30 / 15 = 2 hours ahead. For the 10:00 clock, LOCAL therefore shows
        // hour 12 and UT/GMT hour 10.
        const struct {
            const char* label;
            const char* hour;
        } clicks[] = {{"LOCAL", "12"}, {"UT/GMT", "10"}};
        for (const auto& click : clicks) {
            QTest::mouseClick(zone, Qt::LeftButton);
            QCOMPARE(zone->text(), QLatin1String(click.label));
            // The tick redraws the bar in the zone just chosen.
            t.window->timer1_timer();
            QCOMPARE(Child<QLabel>(*t.window, QStringLiteral("Ep_3"))->text(), QLatin1String(click.hour));
            // The model's clock hour stays 10 in both modes: the zone only changes what is shown.
            QCOMPARE(t.window->controller().tracker().model.clockState().ClockHour, std::int16_t{10});
        }
    }

    // The run-mode buttons are exclusive and run the clock; Reset brings back the computer
    // clock and the real-time button.
    void runModeButtonsAndReset()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QSignalSpy closed(t.window.get(), &widgets::Display::panelsClosed);
        // Real time, button 2, is the checked mode after a start.
        QCOMPARE(CheckedRunButton(*t.window), 2);

        // Each row clicks one button, then ticks once from the previous row's time. Button 4 moves
        // 12:00 to 12:05, button 1 back to 12:04, button 0 to 11:59 and button 3 forward to 12:00.
        // Button 2 shows the computer clock, still 12:00.
        const struct {
            int button;
            const char* afterTick;
        } steps[] = {{4, "2025-12-28 12:05"}, {1, "2025-12-28 12:04"}, {0, "2025-12-28 11:59"},
                     {3, "2025-12-28 12:00"}, {2, "2025-12-28 12:00"}};
        for (const auto& step : steps) {
            QTest::mouseClick(Child<QToolButton>(*t.window, QStringLiteral("onoff_%1").arg(step.button)),
                              Qt::LeftButton);
            QCOMPARE(CheckedRunButton(*t.window), step.button);
            // The checked button's index is the tracker's RunMode.
            QCOMPARE(t.window->controller().tracker().state.RunMode, std::int16_t(step.button));
            t.window->timer1_timer();
            QCOMPARE(TimeBar(*t.window), QLatin1String(step.afterTick));
        }
        // Each of the five clicks closed the panels once.
        QCOMPARE(closed.count(), 5);

        QTest::mouseClick(Child<QToolButton>(*t.window, QStringLiteral("onoff_4")), Qt::LeftButton);
        t.window->timer1_timer();
        // The computer clock is moved to 12:02:10 while fast forward runs. The bar can only show
        // 12:02 after Reset by taking that clock again.
        t.clock.Set({2025, 12, 28, 12, 2, 10});
        QTest::mouseClick(Child<QPushButton>(*t.window, QStringLiteral("reset")), Qt::LeftButton);
        QCOMPARE(CheckedRunButton(*t.window), 2);
        QCOMPARE(TimeBar(*t.window), QStringLiteral("2025-12-28 12:02"));
        // After Reset a tick keeps 12:02: real time follows the set clock rather than stepping.
        t.window->timer1_timer();
        QCOMPARE(TimeBar(*t.window), QStringLiteral("2025-12-28 12:02"));
    }

    // The AOS buttons move the time bar to the next rise or to the minute before the last one.
    void aosButtons()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QToolButton* next = Child<QToolButton>(*t.window, QStringLiteral("getaos_1"));
        QToolButton* previous = Child<QToolButton>(*t.window, QStringLiteral("getaos_0"));
        QCOMPARE(next->toolTip(), QStringLiteral("Advances to next AOS"));
        QCOMPARE(previous->toolTip(), QStringLiteral("Moves back to previous AOS"));

        QTest::mouseClick(next, Qt::LeftButton);
        // The search result shows only after a tick, so each click is followed by timer1_timer.
        t.window->timer1_timer();
        QCOMPARE(TimeBar(*t.window), QStringLiteral("2025-12-28 14:50"));
        QCOMPARE(Child<QLabel>(*t.window, QStringLiteral("Labelx_5"))->text(), QStringLiteral(" 1\u00B0"));

        // Back from that AOS: the AOS before it, as the pass list gives it.
        QTest::mouseClick(previous, Qt::LeftButton);
        t.window->timer1_timer();
        // 11:38 lies before the starting noon: the step goes from 14:50 to the rise before it, not
        // back to the start time.
        QCOMPARE(TimeBar(*t.window), QStringLiteral("2025-12-28 11:38"));
        // Neither search raised a message.
        QVERIFY(t.notifier.messages.empty());
    }

    // The character keys of the map, each with what it shows.
    void mapKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("tick");          // a tick before looking: the AOS search shows then
        QTest::addColumn<QString>("timeBar");
        QTest::addColumn<int>("runButton");
        // This is how many times panelsClosed fires. The time keys H, h, O and o close nothing;
        // the run, AOS, reset and button keys close once per key.
        QTest::addColumn<int>("panelsClosed");

        // Each row types its keys into a freshly started window at noon, with button 2 checked.
        QTest::newRow("H: hour up") << "H" << false << "2025-12-28 13:00" << 2 << 0;
        QTest::newRow("h: hour down") << "h" << false << "2025-12-28 11:00" << 2 << 0;
        QTest::newRow("O: one orbit up") << "O" << false << "2025-12-28 13:41" << 2 << 0;
        // 12:00 minus one period of 1 h 41 min is 10:19.
        QTest::newRow("o: one orbit down") << "o" << false << "2025-12-28 10:19" << 2 << 0;
        QTest::newRow("F: forward") << "F" << false << "2025-12-28 12:00" << 3 << 1;
        // Lower-case f twice ends on fast forward, button 4; upper-case F three times ends back on
        // forward, button 3.
        QTest::newRow("f f: fast forward") << "ff" << false << "2025-12-28 12:00" << 4 << 2;
        QTest::newRow("F F F: forward again") << "FFF" << false << "2025-12-28 12:00" << 3 << 3;
        QTest::newRow("b: backward") << "b" << false << "2025-12-28 12:00" << 1 << 1;
        QTest::newRow("B B: fast backward") << "BB" << false << "2025-12-28 12:00" << 0 << 2;
        // R brings back 12:00 and button 2 after H moved the hour and F the mode; only F and R
        // close panels, hence 2.
        QTest::newRow("R after H and F: reset") << "HFR" << false << "2025-12-28 12:00" << 2 << 2;
        QTest::newRow("r after h: reset") << "hr" << false << "2025-12-28 12:00" << 2 << 1;
        QTest::newRow(">: next AOS") << ">" << true << "2025-12-28 14:50" << 2 << 1;
        QTest::newRow(".: next AOS") << "." << true << "2025-12-28 14:50" << 2 << 1;
        QTest::newRow("<: previous AOS") << "<" << true << "2025-12-28 11:38" << 2 << 1;
        QTest::newRow(",: previous AOS") << "," << true << "2025-12-28 11:38" << 2 << 1;
        // Both keys close the panels and the one tick follows the last key, so the bar ends on
        // 11:38, the same as < alone.
        QTest::newRow("> then <: the AOS before that one") << "><" << true << "2025-12-28 11:38" << 2 << 2;
        // The key 1 clicks satellite button 0, which closes the panels but leaves the run mode
        // alone.
        QTest::newRow("1: button 0") << "1" << false << "2025-12-28 12:00" << 2 << 1;
        // Keys with no binding change nothing and close nothing.
        QTest::newRow("9: nothing") << "9" << false << "2025-12-28 12:00" << 2 << 0;
        QTest::newRow("x: nothing") << "x" << false << "2025-12-28 12:00" << 2 << 0;
    }

    void mapKeys()
    {
        QFETCH(QString, keys);
        QFETCH(bool, tick);
        QFETCH(QString, timeBar);
        QFETCH(int, runButton);
        QFETCH(int, panelsClosed);

        Tracker t(kNoon);
        QVERIFY(t.Start());
        QSignalSpy closed(t.window.get(), &widgets::Display::panelsClosed);
        // The keys are typed into the map widget itself.
        QTest::keyClicks(t.window->map(), keys);
        if (tick) t.window->timer1_timer();
        QCOMPARE(TimeBar(*t.window), timeBar);
        QCOMPARE(CheckedRunButton(*t.window), runButton);
        QCOMPARE(closed.count(), panelsClosed);
    }

    // Esc, a click on the map and the opening of each menu of the menu bar hide the panels;
    // Esc also leaves nothing to print.
    void panelsCloseOnEscMapClickAndMenus()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QSignalSpy closed(t.window.get(), &widgets::Display::panelsClosed);
        QTest::keyClick(t.window->map(), Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        // After Esc nothing is left to print, so m_print is disabled.
        QVERIFY(!Child<QAction>(*t.window, QStringLiteral("m_print"))->isEnabled());
        QTest::mouseClick(t.window->map(), Qt::LeftButton);
        QCOMPARE(closed.count(), 2);

        for (const char* name : {"m_file", "m_sat", "m_predict", "m_aos", "m_map", "m_help"}) {
            // The spy is cleared for each menu, so each menu must fire exactly once on its own.
            closed.clear();
            QMenu* menu = Child<QMenu>(*t.window, QLatin1String(name));
            QVERIFY(menu);
            // popup followed by hide opens and closes the menu without waiting for a user.
            menu->popup(t.window->mapToGlobal(QPoint(10, 10)));
            menu->hide();
            QVERIFY2(closed.count() == 1, name);
        }
    }

    // A click shows or hides a satellite, but never the selected one; a double-click selects;
    // "Show all Satellites" shows every installed button, those below the first nine too.
    void satelliteButtons()
    {
        Tracker t(kNoon);
        settings::StationSettings s;
        // There are twelve entries, for buttons 0 to 11. A zero leaves its button empty, shown as
        // "-o-"; button 12 is "Show all Satellites".
        s.ButtonSet = {1, 2, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6};
        t.folder.Write(settings::kSettingsFileName, settings::FormatStationSettings(s));
        QVERIFY(t.Start());
        const auto button = [&](int i) { return Child<QLabel>(*t.window, QStringLiteral("QuickSat_%1").arg(i)); };
        const auto colour = [&](int i) { return button(i)->palette().color(QPalette::WindowText); };
        QCOMPARE(button(1)->text(), QStringLiteral("NOAA 18"));
        QCOMPARE(button(11)->text(), QStringLiteral("ISS (ZARYA)"));
        QCOMPARE(button(12)->text(), QStringLiteral("Show all Satellites"));
        // A button with a set adds the set's age to its tool tip.
        const QString tip = QStringLiteral("Toggles footprint on/off");
        for (int i = 0; i <= 12; ++i) {
            QVERIFY(button(i)->isVisible());
            QVERIFY(button(i)->toolTip().startsWith(tip));
            // Empty buttons and button 12 carry the bare tip; every other button adds a line with
            // its set's age.
            if (i == 12 || button(i)->text() == QLatin1String("-o-")) QCOMPARE(button(i)->toolTip(), tip);
        }
        QCOMPARE(button(0)->toolTip(), tip + QStringLiteral("\nNOAA 15: elements 1 day old"));
        QCOMPARE(button(11)->toolTip(), tip + QStringLiteral("\nISS (ZARYA): elements 1 day old"));

        QSignalSpy closed(t.window.get(), &widgets::Display::panelsClosed);
        // A click on an unselected satellite's button toggles it, bold while shown.
        QTest::mouseClick(button(1), Qt::LeftButton);
        QVERIFY(button(1)->font().bold());
        t.window->timer1_timer();
        // With NOAA 18 shown, the map holds its label between two NOAA 15 labels; hiding it again
        // leaves those two.
        QCOMPARE(MapLabels(*t.window), (std::vector<std::string>{"NOAA 15", "NOAA 18", "NOAA 15"}));
        QTest::mouseClick(button(1), Qt::LeftButton);
        QVERIFY(!button(1)->font().bold());
        t.window->timer1_timer();
        QCOMPARE(MapLabels(*t.window), (std::vector<std::string>{"NOAA 15", "NOAA 15"}));

        // The selected satellite's button, clicked twice, keeps it.
        for (int click = 0; click < 2; ++click) QTest::mouseClick(button(0), Qt::LeftButton);
        // Two clicks would toggle any other button twice, but the selected satellite stays bold,
        // red and on the map.
        t.window->timer1_timer();
        QVERIFY(button(0)->font().bold());
        QCOMPARE(colour(0), QColor(255, 0, 0));
        QCOMPARE(MapLabels(*t.window), (std::vector<std::string>{"NOAA 15", "NOAA 15"}));

        // Show all turns on every button with a set, including 9 to 11 past the first nine.
        // colour(9) stays black, since only the selected satellite's button is red.
        QTest::mouseClick(button(12), Qt::LeftButton);
        t.window->timer1_timer();
        QCOMPARE(MapLabels(*t.window), (std::vector<std::string>{"NOAA 15", "NOAA 18", "METOP-B", "METOP-C",
                                                                 "ISS (ZARYA)", "NOAA 15"}));
        for (const int i : {0, 1, 9, 10, 11}) QVERIFY(button(i)->font().bold());
        QCOMPARE(colour(9), QColor(0, 0, 0));
        // Five closes: two clicks on button 1, two on button 0 and one on Show all.
        QCOMPARE(closed.count(), 5);

        closed.clear();
        DoubleClick(button(10));
        // Only the first press's click closed the panels; the double-click itself did not.
        QCOMPARE(closed.count(), 1);   // the click of the first press only
        // The double-click selects METOP-C. Its button turns bold and red, every other shown
        // satellite is hidden, and Labelx_0 takes its name.
        QVERIFY(button(10)->font().bold());
        QCOMPARE(colour(10), QColor(255, 0, 0));
        for (const int i : {0, 1, 9, 11}) QVERIFY(!button(i)->font().bold());
        t.window->timer1_timer();
        // Only the selected satellite remains on the map, its label twice.
        QCOMPARE(MapLabels(*t.window), (std::vector<std::string>{"METOP-C", "METOP-C"}));
        QCOMPARE(Child<QLabel>(*t.window, QStringLiteral("Labelx_0"))->text(), QStringLiteral("METOP-C"));
        QCOMPARE(colour(0), QColor(0, 0, 0));

        // The keys 1..8 click buttons 0..7.
        QTest::keyClick(t.window->map(), '2');
        // The key 2 clicks button 1, showing NOAA 18 again.
        QVERIFY(button(1)->font().bold());
        QTest::keyClick(t.window->map(), '3');   // an empty button
        QVERIFY(!button(2)->font().bold());
        // The key 3 reaches the empty button 2, which stays plain and grey.
        QCOMPARE(button(2)->palette().color(QPalette::WindowText), QColor(127, 127, 127));
    }

    // Every menu of the menu bar with its items in order: names, captions and shortcuts; the
    // items whose commands are still to come are disabled.
    void menuTree()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QMenuBar* bar = t.window->menuBar();

        // An empty key means no shortcut, since QKeySequence of "" is empty.
        struct Item {
            const char* name;
            const char* text;   // "-" for a separator; a submenu's title
            const char* key;
            bool enabled;
        };
        // Compares one menu's actions with the expected rows in order: first the count, then for
        // each row the name, separator or text, shortcut and enabled state. A submenu is named by
        // its menu's own objectName. The trace names the menu and the item when a check fails.
        const auto check = [&](const QList<QAction*>& actions, const std::vector<Item>& items, const QString& where) {
            QCOMPARE(actions.size(), static_cast<qsizetype>(items.size()));
            for (std::size_t i = 0; i < items.size(); ++i) {
                QAction* a = actions[static_cast<qsizetype>(i)];
                const Item& item = items[i];
                const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
                const QString trace = where + QLatin1Char('/') + QLatin1String(item.name);
                QVERIFY2(name == QLatin1String(item.name), qPrintable(trace + QStringLiteral(" is ") + name));
                if (QLatin1String(item.text) == QLatin1String("-")) {
                    QVERIFY2(a->isSeparator(), qPrintable(trace));
                    continue;
                }
                QVERIFY2(a->text() == QLatin1String(item.text), qPrintable(trace + QStringLiteral(": ") + a->text()));
                QVERIFY2(a->shortcut() == QKeySequence(QLatin1String(item.key)),
                         qPrintable(trace + QStringLiteral(": ") + a->shortcut().toString()));
                QVERIFY2(a->isEnabled() == item.enabled, qPrintable(trace));
            }
        };

        // The menu bar's last action, next_aos, has no text and no shortcut; Print and Export
        // start disabled.
        check(bar->actions(),
              {{"m_file", "&File", "", true},
               {"m_sat", "&Satellite", "", true},
               {"m_predict", "&Predictions", "", true},
               {"m_aos", "&AOS/LOS", "", true},
               {"m_showkeps", "Show &Keplers", "", true},
               {"m_map", "&Map", "", true},
               {"m_print", "P&rint", "", false},
               {"m_export", "E&xport...", "", false},
               {"m_help", "&Help        ", "", true},
               {"next_aos", "", "", true}},
              QStringLiteral("menu bar"));
        const auto menu = [&](const char* name) { return Child<QMenu>(*t.window, QLatin1String(name)); };
        check(menu("m_file")->actions(),
              {{"m_default", "Set &Defaults", "Ctrl+D", true},
               {"m_b2", "-", "", true},
               {"m_swmap", "Switch &Maps", "Ctrl+M", true},
               {"m_b1", "-", "", true},
               {"m_loadf", "&Load 2-line file", "Ctrl+W", true},
               {"m_save", "&Save default Element set", "Ctrl+S", false},
               {"m_update", "&Update Elements", "", true},
               {"m_sources", "Element &Sources...", "", true},
               {"m_b3", "-", "", true},
               {"m_exit", "E&xit", "Ctrl+X", true}},
              QStringLiteral("m_file"));
        // m_save is not only disabled but hidden.
        QVERIFY(!Child<QAction>(*t.window, QStringLiteral("m_save"))->isVisible());
        check(menu("m_sat")->actions(),
              {{"m_addsat", "&Add Satellite", "Ctrl+A", true}, {"m_remove", "&Remove Satellite", "Ctrl+E", true}},
              QStringLiteral("m_sat"));
        check(menu("m_predict")->actions(),
              {{"m_eph", "&Day's Ephemeris", "", true},
               {"m_month", "&Monthly Lists", "", true},
               {"m_ext", "Extended Printout", "", true}},
              QStringLiteral("m_predict"));
        check(menu("m_eph")->actions(),
              {{"m_2_0", "Today (&remaining)", "Ctrl+R", true},
               {"m_2_1", "Today (&complete)", "Ctrl+C", true},
               {"m_2_2", "&Yesterday", "Ctrl+Y", true},
               {"m_2_3", "&Tomorrow", "Ctrl+T", true}},
              QStringLiteral("m_eph"));
        check(menu("m_month")->actions(),
              {{"m_5_0", "&Screen", "", true},
               {"m_5_1", "&Printer", "Ctrl+P", true},
               {"m_5_2", "Save to &File", "Ctrl+F", true}},
              QStringLiteral("m_month"));
        check(menu("m_ext")->actions(),
              {{"m_sevenday_0", "7-day listing to printer", "", true},
               {"m_sevenday_1", "14-day listing to printer", "", true},
               {"m_sevenday_2", "-", "", true},
               {"m_sevenday_3", "7-day listing to file", "", true},
               {"m_sevenday_4", "14-day listing to file", "", true},
               {"m_sevenday_5", "-", "", true},
               {"m_sevenday_6", "Export 7-day listing...", "", true},
               {"m_sevenday_7", "Export 14-day listing...", "", true}},
              QStringLiteral("m_ext"));
        check(menu("m_aos")->actions(),
              {{"m_selected", "&Selected Satellite", "", true},
               {"b2", "-", "", true},
               {"m_all", "&All selected satellites", "", true},
               {"b3", "-", "", true},
               {"m_time", "List by &Time", "", true},
               {"b4", "-", "", true},
               {"m_details", "Pass &Details", "", true},
               {"m_alert", "&Audio Alerts", "", true},
               {"m_passcmd", "&Pass Commands...", "", true},
               {"m_stationctl", "Station &Control...", "", true},
               {"m_transmitters", "&Downlink Transmitters...", "", true},
               {"m_plan", "Station P&lan", "", true},
               {"m_coming", "C&oming Passes", "", true}},
              QStringLiteral("m_aos"));
        // The three pass-list submenus share their captions and differ only by name prefix and
        // shortcut modifier. For example, m_3_0 to m_3_3 take Ctrl+F5 to Ctrl+F8.
        const struct {
            const char* menu;
            const char* items;
            const char* modifier;
        } lists[] = {{"m_selected", "m_1", ""}, {"m_all", "m_3", "Ctrl+"}, {"m_time", "m_4", "Shift+"}};
        for (const auto& list : lists) {
            std::vector<QByteArray> names, keys;
            const char* const texts[] = {"&Yesterday", "&Today", "T&omorrow", "Time-bar &Date"};
            std::vector<Item> items;
            // Names and keys are filled completely before the Items take their constData pointers.
            // No later push_back can then move the arrays those pointers refer to.
            for (int i = 0; i < 4; ++i) {
                names.push_back(QStringLiteral("%1_%2").arg(QLatin1String(list.items)).arg(i).toLatin1());
                keys.push_back(QStringLiteral("%1F%2").arg(QLatin1String(list.modifier)).arg(5 + i).toLatin1());
            }
            for (int i = 0; i < 4; ++i) items.push_back({names[i].constData(), texts[i], keys[i].constData(), true});
            check(menu(list.menu)->actions(), items, QLatin1String(list.menu));
        }
        check(menu("m_map")->actions(),
              {{"m_sun", "&Display Sun", "F2", true},
               {"m_moon", "&Display Moon", "F3", true},
               {"m_hide", "&Footprints", "F12", true},
               {"m_t", "&Ground-tracks", "", true},
               {"m_q", "&Close this menu", "", true}},
              QStringLiteral("m_map"));
        check(menu("m_t")->actions(),
              {{"m_orbit_0", "no tracks", "Del", true},
               {"m_orbit_1", "1 orbit", "Ctrl+F1", true},
               {"m_orbit_2", "2 orbits", "Ctrl+F2", true},
               {"m_orbit_3", "3 orbits", "Ctrl+F3", true},
               {"m_orbit_4", "24 hours", "Ctrl+F4", true}},
              QStringLiteral("m_t"));
        check(menu("m_help")->actions(),
              {{"m_hlp", "Helpfile", "F1", true},
               {"m_about", "&Version details", "Ctrl+V", true},
               {"m_keybd", "Key&board Shortcuts", "Ctrl+K", true}},
              QStringLiteral("m_help"));

        QAction* alerts = Child<QAction>(*t.window, QStringLiteral("m_alert"));
        // The alerts item is a checkable toggle, and it is on after a first start.
        QVERIFY(alerts->isCheckable() && alerts->isChecked());   // alerts are on at a first start
    }
};

// Returns a fresh ControlsTest through its QObject base, so code without the class's declaration
// can run it.
std::unique_ptr<QObject> NewControlsTest()
{
    return std::make_unique<ControlsTest>();
}

#include "controls_test.moc"
