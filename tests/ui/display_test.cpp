// The main window on the offscreen platform: start-up files and picture, what a redraw puts on
// the map, the menu keys, the window state across a restart, and the single instance.
#include <algorithm>
#include <memory>
#include <cmath>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/single_instance.h"
#include "display/map_projection.h"
#include "widgets/map_view.h"
#include "settings/settings_files.h"
#include "ui_support.h"
#include "zenitrak_version.h"

namespace {

using ui_test::Near;
using ui_test::Place;
using ui_test::Tracker;
using ui_test::Child;
using ui_test::kNoon;
namespace colours = display::colours;

// NOAA 15 over the equator at 184 degrees east: its footprint covers the 180-degree meridian.
constexpr orbit::LocalDateTime kOverTheDateLine{2025, 12, 28, 18, 43, 30};

// Birmingham at 52.4 N, 2 W on the 0-degree map: x = 330 - 1.83 x 2, y = 229 - 2.6 x 52.
constexpr QPoint kStation{326, 94};

bool IsSea(const QColor& c)
{
    return c.blue() > c.red() + 40 && c.blue() > c.green() + 30;
}
bool IsLand(const QColor& c)   // green to brown
{
    return c.green() > c.blue() + 20 && c.red() > c.blue();
}
bool IsHighRelief(const QColor& c)   // brown: only the relief pictures shade by height
{
    return IsLand(c) && c.red() > c.green() + 15;
}

template <typename T>
std::vector<T> ItemsOf(const display::MapScene& scene)
{
    std::vector<T> items;
    for (const display::SceneItem& item : scene.Items)
        if (const T* it = std::get_if<T>(&item)) items.push_back(*it);
    return items;
}

bool IsFootprint(const display::Path& p)
{
    return p.Colour == colours::kSelectedFootprint || p.Colour == colours::kFootprint ||
           p.Colour == colours::kSunFootprint || p.Colour == colours::kMoonFootprint;
}

std::size_t PointCount(const display::Path& p)
{
    std::size_t n = 0;
    for (const auto& piece : p.Pieces) n += piece.size();
    return n;
}

int Count(const std::vector<display::Marker>& markers, display::MarkerStyle style)
{
    return static_cast<int>(std::count_if(markers.begin(), markers.end(),
                                          [&](const display::Marker& m) { return m.Style == style; }));
}

}  // namespace

class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    // A first start in an empty folder writes both files with their defaults and shows the
    // relief picture centred on 0 degrees, with the switches off and footprints on.
    void firstStartInAnEmptyFolder()
    {
        Tracker t(kNoon, false);
        const QPoint before = t.window->pos();
        t.window->Form_Load();

        QCOMPARE(t.folder.Read(settings::kSettingsFileName), settings::FormatStationSettings(settings::StationSettings{}));
        QCOMPARE(t.folder.Read(settings::kWindowStateFileName), settings::FormatWindowState(settings::WindowState{}));
        QCOMPARE(t.window->windowTitle(), QStringLiteral("ZENITRAK Satellite Tracker v " ZENITRAK_VERSION));
        QCOMPARE(t.window->pos(), before);
        QCOMPARE(t.window->map()->picture(), 3);
        // No element file: the loading panel opens over the map; the picture is looked at without it.
        QWidget* panel = Child<QWidget>(*t.window, "DialogFrame");
        QVERIFY(panel && !panel->isHidden());
        t.window->ClosePanels();
        QVERIFY(panel->isHidden());

        struct Point {
            const char* name;
            int latitude, longitudeEast;
            bool (*test)(const QColor&);
        };
        const Point points[] = {
            {"Congo basin", 0, 25, IsLand},         {"Manaus", -3, 300, IsLand},
            {"Tibet, brown", 33, 88, IsHighRelief}, {"mid-Atlantic", 0, 330, IsSea},
            {"mid-Pacific", 0, 210, IsSea},         {"Indian Ocean", -20, 80, IsSea},
        };
        const QImage map = t.MapImage();
        QCOMPARE(map.size(), QSize(660, 458));
        for (const Point& p : points) {
            const QColor c = map.pixelColor(Place(p.latitude, p.longitudeEast));
            QVERIFY2(p.test(c), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(p.name), ui_test::Describe(c))));
        }

        const struct {
            const char* name;
            bool checked;
        } marks[] = {{"m_sun", false}, {"m_moon", false}, {"m_hide", true}, {"m_orbit_0", true}, {"m_orbit_4", false}};
        for (const auto& mark : marks) {
            QAction* action = Child<QAction>(*t.window, mark.name);
            QVERIFY(action);
            QVERIFY2(action->isChecked() == mark.checked, mark.name);
        }
    }

    // Without element sets the start tells the user and leaves the one-second timer off.
    void noElementsStartTellsAndStopsTheTimer()
    {
        Tracker t(kNoon, false);
        bool windowShown = false;
        t.notifier.whenTold = [&] { windowShown = t.window->isVisible(); };
        t.window->Form_Load();
        QVERIFY(windowShown);   // the message stands over the window, not alone
        QCOMPARE(t.notifier.messages.size(), std::size_t{1});
        QCOMPARE(t.notifier.messages[0].Kind, std::string("information"));
        QCOMPARE(t.notifier.messages[0].Title, std::string("NO WXSAT ELEMENTS FOUND"));
        QTimer* timer = Child<QTimer>(*t.window, "Timer1");
        QVERIFY(timer);
        QVERIFY(!timer->isActive());

        // "PC Clock" shows the computer clock and follows it while the map stands still.
        QLabel* pcClock = Child<QLabel>(*t.window, "Label2");
        QCOMPARE(pcClock->text(), QStringLiteral("12:00:30"));
        t.clock.Set({2025, 12, 28, 12, 0, 41});
        QTRY_COMPARE_WITH_TIMEOUT(pcClock->text(), QStringLiteral("12:00:41"), 3000);
    }

    // Activation and a tick: the station cross, the selected satellite's marker and name land
    // where the projection puts them, and the panels show the redraw's texts.
    void redrawPlacesStationAndSatellite()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QVERIFY(t.notifier.messages.empty());
        QTimer* timer = Child<QTimer>(*t.window, "Timer1");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(t.window->map()->hasFocus());

        t.window->timer1_timer();
        const display::MapScene& scene = t.window->map()->scene();
        const std::vector<display::StationCross> crosses = ItemsOf<display::StationCross>(scene);
        QCOMPARE(crosses.size(), std::size_t{1});
        QCOMPARE(QPoint(crosses[0].At.X, crosses[0].At.Y), kStation);

        const display::ShownState& shown = t.window->controller().tracker().state.Shown;
        const QPoint sat = Place(shown.ShownLatitude, shown.ShownLongitude);
        QVERIFY2((sat - kStation).manhattanLength() > 60, "the fixture needs the satellite away from the station");
        const std::vector<display::Marker> markers = ItemsOf<display::Marker>(scene);
        QVERIFY(!markers.empty());
        QCOMPARE(QPoint(markers.back().At.X, markers.back().At.Y), sat);
        QVERIFY(markers.back().Selected);

        const QImage map = t.MapImage();
        for (const QPoint arm : {QPoint(-5, 0), QPoint(5, 0), QPoint(0, -5), QPoint(0, 5), QPoint(0, 0)})
            QVERIFY2(Near(map.pixelColor(kStation + arm), colours::kYellow, 8),
                     qPrintable(ui_test::Describe(map.pixelColor(kStation + arm))));
        QVERIFY(Near(map.pixelColor(sat), colours::kYellow, 8));
        int outline = 0;
        for (const QPoint d : {QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3), QPoint(0, -3)})
            outline += Near(map.pixelColor(sat + d), colours::kBlack, 8) ? 1 : 0;
        QCOMPARE(outline, 4);
        int nameDots = 0;   // the name "NOAA 15" from 16 pixels right and 7 up of the marker
        for (int y = sat.y() - 7; y < sat.y() + 7; ++y)
            for (int x = sat.x() + 16; x < sat.x() + 70; ++x)
                nameDots += Near(map.pixelColor(x, y), colours::kYellow, 8) ? 1 : 0;
        QVERIFY2(nameDots > 20, qPrintable(QString::number(nameDots)));

        QLabel* snamex = Child<QLabel>(*t.window, "snamex");
        QVERIFY(snamex && snamex->isVisible());
        QCOMPARE(snamex->text(), QStringLiteral("Birmingham"));
        QCOMPARE(snamex->pos(), kStation + QPoint(8, -6));
        QCOMPARE(snamex->width(), 6 * 10 + 12);

        const display::RedrawOutput& redraw = t.window->controller().LastRedraw();
        for (int i = 0; i < 8; ++i) {
            QLabel* value = Child<QLabel>(*t.window, qPrintable(QStringLiteral("Labelx_%1").arg(i)));
            QVERIFY(value);
            QCOMPARE(value->text(), QString::fromStdString(redraw.Labelx[static_cast<std::size_t>(i)]));
        }
        QCOMPARE(Child<QLabel>(*t.window, "Labelx_0")->text(), QStringLiteral("NOAA 15"));
        QCOMPARE(Child<QLabel>(*t.window, "Labelx_2")->text(), QStringLiteral("25338"));
        QCOMPARE(Child<QLabel>(*t.window, "Label_7")->text(), QStringLiteral("Range"));

        QLabel* button = Child<QLabel>(*t.window, "QuickSat_0");
        QCOMPARE(button->text(), QStringLiteral("NOAA 15"));
        QVERIFY(button->font().bold());
        QCOMPARE(button->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QLabel* empty = Child<QLabel>(*t.window, "QuickSat_1");
        QCOMPARE(empty->text(), QStringLiteral("-o-"));
        QVERIFY(!empty->font().bold());
        QCOMPARE(empty->palette().color(QPalette::WindowText), QColor(127, 127, 127));

        const char* const times[][2] = {{"Ep_0", "2025"}, {"Ep_1", "12"}, {"Ep_2", "28"}, {"Ep_3", "12"},
                                         {"Ep_4", "00"},  {"Label1", "Time"}, {"Label2", "12:00:30"},
                                         {"Epoch_n_6", "UT/GMT"}};
        for (const auto& [name, text] : times) QCOMPARE(Child<QLabel>(*t.window, name)->text(), QLatin1String(text));
        QVERIFY(Child<QAction>(*t.window, "next_aos")->text().startsWith(QLatin1String("Next NOAA 15 pass from ")));
    }

    // A footprint over the 180-degree meridian is drawn as pieces at both edges of the map,
    // with nothing of it in between.
    void footprintAcrossTheDateLineIsBroken()
    {
        Tracker t(kOverTheDateLine);
        QVERIFY(t.Start());
        t.window->timer1_timer();
        const display::ShownState& shown = t.window->controller().tracker().state.Shown;
        QVERIFY2(shown.ShownLongitude > 175 && shown.ShownLongitude < 190 && std::abs(shown.ShownLatitude) < 10,
                 "the fixture needs the satellite over the equator near 180 degrees");

        std::vector<display::Path> selected;
        for (const display::Path& p : ItemsOf<display::Path>(t.window->map()->scene()))
            if (p.Colour == colours::kSelectedFootprint) selected.push_back(p);
        QCOMPARE(selected.size(), std::size_t{1});
        int westEdge = 0, eastEdge = display::kMapWidth, top = display::kMapHeight, bottom = 0;
        for (const auto& piece : selected[0].Pieces)
            for (const display::ScenePoint& p : piece) {
                if (p.X < display::kMapWidth / 2) westEdge = std::max(westEdge, p.X);
                else eastEdge = std::min(eastEdge, p.X);
                top = std::min(top, p.Y);
                bottom = std::max(bottom, p.Y);
            }
        QVERIFY2(selected[0].Pieces.size() >= 2 && westEdge < 100 && eastEdge > 560,
                 "the outline lies at both edges");

        const QImage map = t.MapImage();
        int west = 0, east = 0, between = 0;
        for (int y = std::max(top, 0); y <= std::min(bottom, display::kMapHeight - 1); ++y)
            for (int x = 0; x < display::kMapWidth; ++x) {
                if (!Near(map.pixelColor(x, y), colours::kSelectedFootprint, 30)) continue;
                if (x <= westEdge) ++west;
                else if (x >= eastEdge) ++east;
                else if (x > westEdge + 2 && x < eastEdge - 2) ++between;
            }
        QVERIFY2(west > 20 && east > 20, qPrintable(QStringLiteral("%1 %2").arg(west).arg(east)));
        QCOMPARE(between, 0);
    }

    // The "Map" menu's keys, sent to the focused map, change the next redraw, not the present
    // one, and move the check marks.
    void menuKeysChangeTheNextRedraw_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("suns");
        QTest::addColumn<int>("moons");
        QTest::addColumn<bool>("footprints");
        QTest::addColumn<int>("trackPoints");   // of each track; 0 = no track
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("unchecked");

        QTest::newRow("F2 shows the Sun") << "F2" << 1 << 0 << true << 0 << "m_sun" << "m_moon";
        QTest::newRow("F2 twice hides it again") << "F2, F2" << 0 << 0 << true << 0 << "m_hide" << "m_sun";
        QTest::newRow("F3 shows the Moon") << "F3" << 0 << 1 << true << 0 << "m_moon" << "m_sun";
        QTest::newRow("F12 hides every footprint") << "F2, F12" << 1 << 0 << false << 0 << "m_sun" << "m_hide";
        QTest::newRow("Ctrl+F1: one orbit, 50 steps") << "Ctrl+F1" << 0 << 0 << true << 51 << "m_orbit_1"
                                                      << "m_orbit_0";
        QTest::newRow("Ctrl+F3: three orbits") << "Ctrl+F3" << 0 << 0 << true << 151 << "m_orbit_3" << "m_orbit_1";
        // NOAA 15 makes 14.27 revolutions a day: 14 track orbits.
        QTest::newRow("Ctrl+F4: 24 hours") << "Ctrl+F4" << 0 << 0 << true << 14 * 50 + 1 << "m_orbit_4"
                                           << "m_orbit_0";
        QTest::newRow("Delete: no tracks again") << "Ctrl+F2, Del" << 0 << 0 << true << 0 << "m_orbit_0"
                                                 << "m_orbit_2";
    }

    void menuKeysChangeTheNextRedraw()
    {
        QFETCH(QString, keys);
        QFETCH(int, suns);
        QFETCH(int, moons);
        QFETCH(bool, footprints);
        QFETCH(int, trackPoints);
        QFETCH(QString, checked);
        QFETCH(QString, unchecked);

        Tracker t(kNoon);
        QVERIFY(t.Start());
        t.window->timer1_timer();
        const std::size_t itemsBefore = t.window->map()->scene().Items.size();

        QTest::keySequence(t.window->map(), QKeySequence(keys));
        QCOMPARE(t.window->map()->scene().Items.size(), itemsBefore);
        t.window->timer1_timer();

        const display::MapScene& scene = t.window->map()->scene();
        const std::vector<display::Marker> markers = ItemsOf<display::Marker>(scene);
        QCOMPARE(Count(markers, display::MarkerStyle::Sun), suns);
        QCOMPARE(Count(markers, display::MarkerStyle::Moon), moons);
        QCOMPARE(Count(markers, display::MarkerStyle::Circle), 2);   // button 0, then the selection over it
        const std::vector<display::Path> paths = ItemsOf<display::Path>(scene);
        const auto footprintCount = std::count_if(paths.begin(), paths.end(), IsFootprint);
        QCOMPARE(footprintCount > 0, footprints);
        int tracks = 0;
        for (const display::Path& p : paths)
            if (p.Colour == colours::kTrack) {
                ++tracks;
                QVERIFY(p.Dotted);
                QCOMPARE(PointCount(p), static_cast<std::size_t>(trackPoints));
            }
        QCOMPARE(tracks > 0, trackPoints > 0);

        QVERIFY(Child<QAction>(*t.window, qPrintable(checked))->isChecked());
        QVERIFY(!Child<QAction>(*t.window, qPrintable(unchecked))->isChecked());
    }

    // Coming back from another window of the program runs the activation (real time again, a
    // redraw); coming back from another program does not.
    void activationAfterAnotherWindow()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        display::DisplayState& state = t.window->controller().tracker().state;

        state.RunMode = display::kFastForward;
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(t.window.get());
        QCOMPARE(state.RunMode, display::kFastForward);

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(t.window.get());
        QCOMPARE(state.RunMode, display::kRealTime);
        QVERIFY(t.window->map()->hasFocus());
    }

    // Ctrl+M swaps the relief picture for the plain one and back, and stores the choice.
    void switchMapsChangesPictureAndSettings()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        const QPoint tibet = Place(33, 88);
        QVERIFY(IsHighRelief(t.MapImage().pixelColor(tibet)));

        QTest::keyClick(t.window->map(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(t.window->map()->picture(), 1);
        const QColor plain = t.MapImage().pixelColor(tibet);
        QVERIFY2(IsLand(plain) && !IsHighRelief(plain), qPrintable(ui_test::Describe(plain)));
        std::optional<settings::StationSettings> saved = settings::ParseStationSettings(t.folder.Read(settings::kSettingsFileName));
        QVERIFY(saved && saved->ReliefMap == 0);

        QTest::keyClick(t.window->map(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(t.window->map()->picture(), 3);
        QVERIFY(IsHighRelief(t.MapImage().pixelColor(tibet)));
        saved = settings::ParseStationSettings(t.folder.Read(settings::kSettingsFileName));
        QVERIFY(saved && saved->ReliefMap == 1);
    }

    // Closing the window, or File > Exit, writes the window state that the next start reads:
    // the position and the switches.
    void windowStateSurvivesARestart_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("closing the window") << false;
        QTest::newRow("E&xit, Ctrl+X") << true;
    }

    void windowStateSurvivesARestart()
    {
        QFETCH(bool, byExit);
        Tracker t(kNoon);
        QVERIFY(t.Start());
        t.window->move(40, 60);
        QTest::keySequence(t.window->map(), QKeySequence(QStringLiteral("F2, Ctrl+F2")));
        if (byExit) QTest::keyClick(t.window->map(), Qt::Key_X, Qt::ControlModifier);
        else QVERIFY(t.window->close());
        QVERIFY(!t.window->isVisible());

        settings::WindowState expected;
        expected.WindowLeft = 40 * 15;   // twips
        expected.WindowTop = 60 * 15;
        expected.SunShown = 1;
        expected.TrackOrbits = 2;
        QCOMPARE(t.folder.Read(settings::kWindowStateFileName), settings::FormatWindowState(expected));

        t.window.reset();
        const std::unique_ptr<widgets::Display> next = t.Restart();
        QCOMPARE(next->pos(), QPoint(40, 60));
        QVERIFY(Child<QAction>(*next, "m_sun")->isChecked());
        QVERIFY(Child<QAction>(*next, "m_orbit_2")->isChecked());
        QCOMPARE(next->controller().tracker().state.SunShown(), true);
        QCOMPARE(next->controller().tracker().state.TrackOrbits, std::int16_t{2});
    }

    // The program started twice in one folder: the second asks the first to come to the front
    // and ends at once with status 0 while the first runs on.
    void secondInstanceEndsAtOnce()
    {
        test_support::TempFolder folder;
        folder.Write("Default.kep", test_support::TestData(ui_test::kElements));
        QTemporaryDir runtime;   // private to the user, as Qt wants it
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        const auto start = [&](QProcess& process) {
            process.setProgram(QStringLiteral(ZENITRAK_APP));
            process.setWorkingDirectory(QString::fromStdString(folder.path()));
            process.setProcessEnvironment(environment);
            process.start();
        };

        QProcess first;
        start(first);
        QVERIFY(first.waitForStarted(10000));
        // The window state file appears once the first is past its single-instance check.
        QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(settings::kWindowStateFileName), 20000);

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // It says nothing when the running tracker answered its request.
        QCOMPARE(second.readAllStandardError(), QByteArray());
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished(10000));
    }

    // In one process: the holder of the lock hears a second start's request; while it holds
    // the lock nobody else can claim it, and a stale socket name does not stop a new holder.
    void secondStartAsksTheFirstToShow()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        app::SingleInstance nobody(runtime.path());
        QVERIFY(!nobody.AskRunningToShow(200));

        app::SingleInstance running(runtime.path());
        QVERIFY(running.Claim());
        QSignalSpy shown(&running, &app::SingleInstance::showRequested);
        app::SingleInstance second(runtime.path());
        QVERIFY(!second.Claim());
        // The answer needs the running side's event loop, which the wait below turns.
        bool answered = false;
        QTimer::singleShot(0, [&] { answered = second.AskRunningToShow(); });
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
    }
};

std::unique_ptr<QObject> NewDisplayTest()
{
    return std::make_unique<DisplayTest>();
}

#include "display_test.moc"
