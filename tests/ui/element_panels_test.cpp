// The element panels on the offscreen window: installing and removing through the two lists,
// loading a file through the loading panel and by dropping it on the map, saving the default
// element file, and the alert switch and sounds.
#include <filesystem>
#include <memory>
#include <string>

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFileInfo>
#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QAbstractButton>
#include <QApplication>
#include <QUrl>

#include "settings/settings_files.h"
#include "widgets/loading_panel.h"
#include "widgets/map_view.h"
#include "widgets/qt_sound_player.h"
#include "ui_support.h"

namespace {

using ui_test::Tracker;
using ui_test::Child;
using ui_test::Items;
using ui_test::kNoon;

QStringList Captions(QWidget& window, int count)
{
    QStringList captions;
    for (int i = 0; i < count; ++i) captions << Child<QLabel>(window, qPrintable(QStringLiteral("QuickSat_%1").arg(i)))->text();
    return captions;
}

void ClickRow(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

// The tests' sets in reverse order with blank lines between them; `saved` gets them as the
// default element file holds them (CR LF, no blank lines).
std::string Reversed(std::string& saved)
{
    const QStringList lines = QString::fromStdString(test_support::TestData(ui_test::kElements))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::string spaced;
    saved.clear();
    for (qsizetype set = lines.size() / 3; set-- > 0;) {
        for (qsizetype k = 0; k < 3; ++k) {
            const std::string line = lines[set * 3 + k].trimmed().toStdString();
            spaced += line + "\n";
            saved += line + "\r\n";
        }
        spaced += "\n";
    }
    return spaced;
}

const QStringList kNameOrder{"ISS (ZARYA)", "METEOR-M2 3", "METEOR-M2 4",      "METOP-B",         "METOP-C",
                             "NOAA 15",     "NOAA 18",     "NOAA 19",          "NOAA 20 (JPSS-1)", "NOAA 21 (JPSS-2)"};

}  // namespace

class ElementPanelsTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+A lists the sets in name order; a click installs on the first empty button. Ctrl+E
    // lists the installed ones; a click removes and the rest move up.
    void installingFillsTheFirstEmptyButtonAndRemovingClosesTheGap()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QListWidget* kepList = Child<QListWidget>(*t.window, "KepList");
        QListWidget* deltlist = Child<QListWidget>(*t.window, "deltlist");
        QVERIFY(kepList->isHidden() && deltlist->isHidden());

        QTest::keyClick(t.window.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(kepList->isVisible());
        QCOMPARE(Items(*kepList), kNameOrder);
        QCOMPARE(kepList->toolTip(), QStringLiteral("Click Satellite once then double-click a button to install"));
        QCOMPARE(kepList->height(), 10 * 200 / 15);
        ClickRow(*kepList, 6);   // NOAA 18
        QVERIFY(kepList->isHidden());
        QTest::keyClick(t.window.get(), Qt::Key_A, Qt::ControlModifier);
        ClickRow(*kepList, 3);   // METOP-B
        QCOMPARE(Captions(*t.window, 4), (QStringList{"NOAA 15", "NOAA 18", "METOP-B", "-o-"}));

        QTest::keyClick(t.window.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(deltlist->isVisible());
        QCOMPARE(Items(*deltlist), (QStringList{"NOAA 15", "NOAA 18", "METOP-B"}));
        QCOMPARE(deltlist->height(), 3 * 200 / 15);
        ClickRow(*deltlist, 0);
        QVERIFY(deltlist->isHidden());
        QCOMPARE(Captions(*t.window, 4), (QStringList{"NOAA 18", "METOP-B", "-o-", "-o-"}));
        QCOMPARE(t.window->controller().tracker().model.SelectedSlot(), 2);

        // Clicking the map closes a list left open.
        QTest::keyClick(t.window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(t.window->map(), Qt::LeftButton, {}, QPoint(600, 400));
        QVERIFY(kepList->isHidden());

        // The list opens where the pass list stands: the pass list closes rather than lie under it.
        QListWidget* passes = Child<QListWidget>(*t.window, "aos_los");
        QTest::keyClick(t.window.get(), Qt::Key_F6);
        QVERIFY(passes->isVisible());
        QTest::keyClick(t.window.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(kepList->isVisible());
        QVERIFY(passes->isHidden());
    }

    // The install list is found by typing: the search keeps the rows whose name or catalogue
    // number holds the text, Enter installs the row kept, and each row says its number and age.
    void installListIsSearchedFromTheKeyboard()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QListWidget* kepList = Child<QListWidget>(*t.window, "KepList");
        auto* search = Child<QLineEdit>(*t.window, "KepListFilter");
        QVERIFY(search->isHidden());
        QTest::keyClick(t.window.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(search->isVisible());
        QCOMPARE(search->accessibleName(), QStringLiteral("Find a satellite by name or catalogue number"));
        const QString noaa18 = kepList->item(6)->data(Qt::AccessibleDescriptionRole).toString();
        QVERIFY2(noaa18 == QStringLiteral("catalogue number 28654, elements 1 day old"), qPrintable(noaa18));

        const auto shown = [kepList] {
            QStringList names;
            for (int row = 0; row < kepList->count(); ++row)
                if (!kepList->item(row)->isHidden()) names << kepList->item(row)->text();
            return names;
        };
        QTest::keyClicks(search, QStringLiteral("noaa 1"));
        QCOMPARE(shown(), (QStringList{"NOAA 15", "NOAA 18", "NOAA 19"}));
        QTest::keyClicks(search, QStringLiteral("9"));
        QCOMPARE(shown(), QStringList{"NOAA 19"});
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(kepList->isHidden() && search->isHidden());
        QCOMPARE(Captions(*t.window, 3), (QStringList{"NOAA 15", "NOAA 19", "-o-"}));

        // By catalogue number; the search starts empty each time the list opens.
        QTest::keyClick(t.window.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(search->text().isEmpty());
        QCOMPARE(shown(), kNameOrder);
        QTest::keyClicks(search, QStringLiteral("28654"));
        QCOMPARE(shown(), QStringList{"NOAA 18"});
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(Captions(*t.window, 4), (QStringList{"NOAA 15", "NOAA 19", "NOAA 18", "-o-"}));
    }

    // Ctrl+click and Shift+click choose several sets without installing them; "Add" puts them on
    // the free buttons and closes the list.
    void severalSetsAreAddedAtOnce()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QListWidget* kepList = Child<QListWidget>(*t.window, "KepList");
        auto* add = Child<QPushButton>(*t.window, "KepListAdd");
        QTest::keyClick(t.window.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(kepList->isVisible() && add->isVisible());
        QCOMPARE(add->accessibleName(), QStringLiteral("Add the chosen satellites"));
        QTest::mouseClick(kepList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          kepList->visualItemRect(kepList->item(6)).center());   // NOAA 18
        QTest::mouseClick(kepList->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          kepList->visualItemRect(kepList->item(8)).center());   // to NOAA 20
        QVERIFY(kepList->isVisible());
        QCOMPARE(Captions(*t.window, 2), (QStringList{"NOAA 15", "-o-"}));
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(kepList->isHidden() && add->isHidden());
        QCOMPARE(Captions(*t.window, 5), (QStringList{"NOAA 15", "NOAA 18", "NOAA 19", "NOAA 20 (JPSS-1)", "-o-"}));
        QCOMPARE(t.window->tracker().model.SelectedSlot(), 1);
    }

    // A start that waited in the loading panel, and a drop of a file without sets: the clock
    // runs on at the computer clock and the sets stay.
    void theClockFollowsTheComputerClockAfterAHeldTick()
    {
        Tracker t(kNoon, false);
        QVERIFY(t.Start());
        auto* timer = t.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(!timer->isActive());
        test_support::TempFolder elsewhere;
        std::string saved;
        elsewhere.Write("weather.tle", Reversed(saved));
        elsewhere.Write("notes.txt", "nothing here\n");
        t.clock.Set({2025, 12, 28, 12, 2, 40});   // two minutes in the panel
        auto* panel = t.window->findChild<widgets::LoadingPanel*>(QStringLiteral("DialogFrame"));
        QVERIFY(panel->setFolder(QString::fromStdString(elsewhere.path())));
        ClickRow(*Child<QListWidget>(*panel, "Filexx"), 1);   // weather.tle
        QVERIFY(timer->isActive());
        t.clock.Set({2025, 12, 28, 12, 2, 41});
        t.window->timer1_timer();
        const orbit::ClockState& bar = t.window->tracker().model.clockState();
        QCOMPARE(bar.ClockHour * 60 + bar.ClockMinute, 12 * 60 + 2);

        t.clock.Set({2025, 12, 28, 12, 3, 10});
        t.window->timer1_timer();
        const std::string notes = elsewhere.File("notes.txt");
        QMimeData drop;
        drop.setUrls({QUrl::fromLocalFile(QString::fromStdString(notes))});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &drop, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t.window->map(), &enter);
        QDropEvent event(QPointF(100, 100), Qt::CopyAction, &drop, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t.window->map(), &event);
        QVERIFY(timer->isActive());
        QCOMPARE(t.window->tracker().model.setTable().Count, 10);
        t.clock.Set({2025, 12, 28, 12, 5, 20});   // the message held the tick for two minutes
        t.window->timer1_timer();
        QCOMPARE(bar.ClockHour * 60 + bar.ClockMinute, 12 * 60 + 5);
    }

    // Reset Time starts the timer that a start without elements left off.
    void resetStartsTheTimer()
    {
        Tracker t(kNoon, false);
        QVERIFY(t.Start());
        auto* timer = t.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(!timer->isActive());
        Child<QAbstractButton>(*t.window, "reset")->click();
        QVERIFY(timer->isActive());
    }

    // A start without elements stops the timer and opens the panel; a file clicked in it is
    // loaded, the timer runs again and Ctrl+S saves it as the default element file.
    void panelLoadRestartsTheTimerAndCtrlSSaves()
    {
        Tracker t(kNoon, false);
        QVERIFY(t.Start());
        auto* timer = t.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        auto* panel = t.window->findChild<widgets::LoadingPanel*>(QStringLiteral("DialogFrame"));
        QAction* save = Child<QAction>(*t.window, "m_save");
        QVERIFY(!timer->isActive());
        // It opened at start-up and stays open.
        QVERIFY(!panel->isHidden());
        QVERIFY(!save->isVisible());

        test_support::TempFolder elsewhere;
        std::string saved;
        elsewhere.Write("weather.tle", Reversed(saved));
        elsewhere.Write("readme.doc", "not listed");
        QVERIFY(panel->setFolder(QString::fromStdString(elsewhere.path())));
        QListWidget* files = Child<QListWidget>(*panel, "Filexx");
        QCOMPARE(Items(*files), QStringList{"weather.tle"});
        ClickRow(*files, 0);

        QVERIFY(panel->isHidden());
        QVERIFY(timer->isActive());
        QVERIFY(save->isVisible() && save->isEnabled());
        QListWidget* kepList = Child<QListWidget>(*t.window, "KepList");
        QCOMPARE(Items(*kepList), kNameOrder);

        QTest::keyClick(t.window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(t.folder.Read("Default.kep"), saved);
        QVERIFY(!save->isVisible());
        QCOMPARE(Captions(*t.window, 2), (QStringList{"NOAA 21 (JPSS-2)", "-o-"}));
    }

    // The panel opens at the start-up folder; the folder list shows the path from the root down
    // to the folder and then its subfolders, and a click on a line of the path goes up there.
    void folderListShowsWhereThePanelIs()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto* panel = t.window->findChild<widgets::LoadingPanel*>(QStringLiteral("DialogFrame"));
        const QString start = QDir(QString::fromStdString(t.folder.path())).absolutePath();
        QCOMPARE(panel->folder(), start);
        QVERIFY(QDir(start).mkdir(QStringLiteral("keps")));
        QVERIFY(panel->setFolder(start));

        QListWidget* folders = Child<QListWidget>(*panel, "Dirxx");
        const QStringList lines = Items(*folders);
        const int depth = static_cast<int>(start.count(QLatin1Char('/')));
        QCOMPARE(lines.size(), depth + 2);   // the root, each folder down to the start-up folder, "keps"
        QCOMPARE(lines.first(), QStringLiteral("/"));
        QCOMPARE(lines[depth], QString(2 * depth, QLatin1Char(' ')) + QFileInfo(start).fileName());
        QCOMPARE(folders->currentRow(), depth);
        QCOMPARE(lines.last(), QString(2 * (depth + 1), QLatin1Char(' ')) + QStringLiteral("keps"));

        // Into "keps", then one line up the path: the start-up folder again.
        emit folders->itemActivated(folders->item(depth + 1));
        QCOMPARE(panel->folder(), start + QStringLiteral("/keps"));
        emit folders->itemActivated(folders->item(depth));
        QCOMPARE(panel->folder(), start);
        QCOMPARE(Child<QLabel>(*panel, "DialogCaption")->text(), QStringLiteral("Load 2-line file"));

        // The window's next activation leaves the panel where the user was.
        QVERIFY(panel->setFolder(start + QStringLiteral("/keps")));
        t.window->Form_Activate();
        QCOMPARE(panel->folder(), start + QStringLiteral("/keps"));
    }

    // Typing in the folder list finds a folder by its name, its indent left out; the same
    // letter again steps to the next folder with it. Enter goes into the folder found.
    void folderListTypeAheadFindsByName()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto* panel = t.window->findChild<widgets::LoadingPanel*>(QStringLiteral("DialogFrame"));
        const QString start = QDir(QString::fromStdString(t.folder.path())).absolutePath();
        for (const char* sub : {"keps", "kepler", "sounds"}) QVERIFY(QDir(start).mkdir(QLatin1String(sub)));
        QVERIFY(panel->setFolder(start));
        panel->show();
        QListWidget* folders = Child<QListWidget>(*panel, "Dirxx");
        folders->setFocus();
        const auto current = [folders] { return folders->currentItem() ? folders->currentItem()->text().trimmed() : QString(); };

        QTest::keyClicks(folders, QStringLiteral("so"));
        QCOMPARE(current(), QStringLiteral("sounds"));
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(folders, QStringLiteral("kepl"));
        QCOMPARE(current(), QStringLiteral("kepler"));
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(folders, QStringLiteral("kk"));
        QCOMPARE(current(), QStringLiteral("kepler"));   // after kepler: keps, then kepler again
        QTest::keyClick(folders, Qt::Key_Return);
        QCOMPARE(panel->folder(), start + QStringLiteral("/kepler"));
    }

    // An unreadable folder leaves the lists where they were and says so.
    void unreadableFolderKeepsTheLists()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto* panel = t.window->findChild<widgets::LoadingPanel*>(QStringLiteral("DialogFrame"));
        const QString before = panel->folder();
        QVERIFY(!panel->setFolder(QString::fromStdString(t.folder.path()) + QStringLiteral("/missing")));
        QCOMPARE(panel->folder(), before);
        QCOMPARE(t.notifier.messages.size(), std::size_t{1});
        QCOMPARE(t.notifier.messages[0].Title, std::string("Load 2-line file"));
    }

    // One local file dropped on the map loads as a click in the panel would; other drops are
    // refused.
    void droppedFileLoads()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        test_support::TempFolder elsewhere;
        std::string saved;
        const std::string path = elsewhere.Write("weather.tle", Reversed(saved));

        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.org/weather.tle"))});
        QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t.window->map(), &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t.window->map(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t.window->map(), &drop);

        const orbit::SetTable& sets = t.window->controller().tracker().model.setTable();
        QCOMPARE(sets.Count, 10);
        QCOMPARE(sets[1].Name, std::string("NOAA 21 (JPSS-2)"));
        QVERIFY(Child<QAction>(*t.window, "m_save")->isVisible());
    }

    // A drop is taken only for a file the loading panel would list: *.txt, *.tle, *.json, *.csv
    // or *.xml in any case,
    // not hidden, not a folder.
    void droppedFilesAreTakenAsThePanelTakesThem()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        test_support::TempFolder elsewhere;
        std::string saved;
        const std::string sets = Reversed(saved);
        std::filesystem::create_directory(elsewhere.File("folder.txt"));
        const struct {
            const char* name;
            bool taken;
        } cases[] = {
            {"weather.kep", false}, {"weather", false},  {".hidden.txt", false}, {"folder.txt", false},
            {"weather.TLE", true},  {"weather.Txt", true}, {"weather.tle", true},
            {"weather.json", true}, {"weather.CSV", true}, {"weather.xml", true},
        };
        for (const auto& c : cases) {
            const std::string path = std::string(c.name) == "folder.txt" ? elsewhere.File(c.name) : elsewhere.Write(c.name, sets);
            t.window->controller().tracker().model.setTable()[1].Name = "before the drop";
            QMimeData file;
            file.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(t.window->map(), &enter);
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(t.window->map(), &drop);
            const std::string first = t.window->controller().tracker().model.setTable()[1].Name;
            QVERIFY2(enter.isAccepted() == c.taken, c.name);
            QVERIFY2((first == "NOAA 21 (JPSS-2)") == c.taken, c.name);
        }
    }

    // A button whose set cannot be set up says so in its tool tip.
    void unusableSetButtonSaysSo()
    {
        Tracker t(kNoon, false);
        t.folder.Write("Default.kep", test_support::TestData(ui_test::kElements) +
                                          "BROKEN\n1 99991U 90037B   25361.50000000  .00001000  00000+0  50000-4 0  9990\n"
                                          "2 99991  98.0000 100.0000 0002500  90.0000 270.0000  0.00000000 10000\n");
        settings::StationSettings s;
        s.SetFilter = 1;
        s.ButtonSet = {1, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        t.folder.Write("ZeniTrak.cfg", settings::FormatStationSettings(s));
        QVERIFY(t.Start());
        QCOMPARE(Child<QLabel>(*t.window, "QuickSat_1")->text(), QStringLiteral("BROKEN"));
        QCOMPARE(Child<QLabel>(*t.window, "QuickSat_1")->toolTip(),
                 QStringLiteral("The elements of BROKEN cannot be used\nBROKEN: elements 1 day old"));
        QCOMPARE(Child<QLabel>(*t.window, "QuickSat_0")->toolTip(),
                 QStringLiteral("Toggles footprint on/off\nNOAA 15: elements 1 day old"));
    }

    // The menu item switches the alerts; the window's two sound methods play their files.
    // Without a sound server the sound service's complaint stays off the terminal; other
    // messages still go through.
    void missingSoundServerIsNotReported()
    {
        static QStringList seen;
        seen.clear();
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { seen << m; });
        widgets::QuietMissingSoundServer();
        qWarning("PulseAudioService: pa_context_connect() failed");
        qWarning("another warning");
        qInstallMessageHandler(before);
        QCOMPARE(seen, QStringList{QStringLiteral("another warning")});
    }

    void alertSwitchAndSounds()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QAction* alerts = Child<QAction>(*t.window, "m_alert");
        QVERIFY(alerts->isChecked());
        alerts->trigger();
        QVERIFY(!alerts->isChecked());
        QCOMPARE(t.window->controller().tracker().state.AlertsOn, std::int16_t{0});
        alerts->trigger();
        QCOMPARE(t.window->controller().tracker().state.AlertsOn, std::int16_t{1});

        // A rise at the next redraw after activation: NOAA 15 is up at 14:52.
        t.sound.played.clear();
        orbit::ClockState& c = t.window->controller().tracker().model.clockState();
        c.ClockHour = 14;
        c.ClockMinute = 52;
        display::DisplayState& state = t.window->controller().tracker().state;
        state.MarkMapForRedraw();
        t.window->timer1_timer();   // computes the satellite above the horizon
        state.MarkMapForRedraw();
        t.window->timer1_timer();   // the test sees it rise
        QCOMPARE(t.sound.played, (std::vector<std::string>{"alert.wav"}));
        t.window->PlayEndSound();
        QCOMPARE(t.sound.played.back(), std::string("fin.wav"));
    }
};

std::unique_ptr<QObject> NewElementPanelsTest()
{
    return std::make_unique<ElementPanelsTest>();
}

#include "element_panels_test.moc"
