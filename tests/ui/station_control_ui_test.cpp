// "Station Control...": its dialog and files, the range rate and heard downlink of the tracking
// panel, the rotator and radio driven on Hamlib's dummy daemons while the time bar follows the
// computer clock, failed read-backs and a lost daemon, and the sky plot over the map.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include "listings/sky_plot.h"
#include "station_control/hamlib_link.h"
#include "station_control/pass_follower.h"
#include "support/fake_daemon.h"
#include "support/hamlib_daemons.h"
#include "support/run_predictor.h"
#include "ui_support.h"
#include "widgets/map_view.h"
#include "widgets/sky_plot_view.h"
#include "widgets/station_control.h"
#include "widgets/station_control_dialog.h"

namespace {

using ui_test::Child;

// Half a minute before NOAA 15 rises at 14:50 UT (azimuth 39), the selected satellite.
constexpr orbit::LocalDateTime kBeforeAos{2025, 12, 28, 14, 49, 30};

// Fills the dialog the menu item opens and accepts it.
void FillDialog(QWidget& window, const QString& rotator, const QString& rig, const QString& downlink = {})
{
    bool filled = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<widgets::StationControlDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->findChild<QCheckBox*>(QStringLiteral("enabled"))->setChecked(true);
        dialog->findChild<QLineEdit*>(QStringLiteral("rotator"))->setText(rotator);
        dialog->findChild<QLineEdit*>(QStringLiteral("rig"))->setText(rig);
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("threshold"))->setValue(2);
        if (!downlink.isEmpty()) dialog->findChild<QLineEdit*>(QStringLiteral("downlink"))->setText(downlink);
        filled = true;
        dialog->accept();
    });
    Child<QAction>(window, "m_stationctl")->trigger();
    QVERIFY(filled);
}

// The selected satellite's heard downlink at a UT second.
std::int64_t HeardHz(widgets::Display& window, orbit::UtSecond when, std::int64_t downlinkHz)
{
    const orbit::OrbitalModel& model = window.tracker().model;
    const orbit::SetAtStation set = orbit::PrepareSet(model.SelectedSet(), model.station());
    return station_control::CorrectedHz(downlinkHz, orbit::ObserveAt(set, when).RangeRate);
}

// The window's clock moved on a second a tick, each tick followed by station control's.
class ClockTicks {
public:
    ClockTicks(ui_test::Tracker& t, orbit::LocalDateTime from) : t_(t), now_(from) {}
    void Next()
    {
        // Within the hour of the pass.
        if (++now_.Second == 60) {
            now_.Second = 0;
            ++now_.Minute;
        }
        t_.clock.Set(now_);
        t_.window->timer1_timer();
    }
    // A tick unless `done` holds already: for QTRY_VERIFY, which lets the sockets' events come
    // between its tries.
    template <typename Done>
    bool Until(Done done)
    {
        if (done()) return true;
        Next();
        return false;
    }

private:
    ui_test::Tracker& t_;
    orbit::LocalDateTime now_;
};

class StationControlUiTest : public QObject {
    Q_OBJECT

private slots:
    void dialogKeepsItsFilesAndThePanelShowsTheHeardDownlink()
    {
        ui_test::Tracker t(kBeforeAos);
        QVERIFY(t.Start());
        t.window->timer1_timer();
        // NOAA 15 approaches: its downlink of 137.620 MHz, retired in 2025, is heard higher.
        const QString rate = Child<QLabel>(*t.window, "RangeRate")->text();
        QVERIFY2(rate.startsWith(QLatin1Char('-')) && rate.endsWith(QStringLiteral(" km/s")), qPrintable(rate));
        const std::int64_t heard =
            HeardHz(*t.window, orbit::UtSecondOf(t.window->tracker().model, kBeforeAos), 137620000);
        QVERIFY(heard > 137620000);
        QCOMPARE(Child<QLabel>(*t.window, "Downlink")->text(),
                 QString::number(static_cast<double>(heard) / 1e6, 'f', 4) + QStringLiteral(" MHz (retired)"));
        QCOMPARE(Child<QLabel>(*t.window, "Downlink")->accessibleName(),
                 QStringLiteral("Downlink heard ") + Child<QLabel>(*t.window, "Downlink")->text());

        FillDialog(*t.window, QStringLiteral("localhost:4533"), QString(), QStringLiteral("137,625"));
        QCOMPARE(QString::fromStdString(t.folder.Read("StationControl.cfg")),
                 QStringLiteral("enabled=1\nrotator=localhost:4533\nrig=\nthreshold=2\ninterval=1\npark=0 0\n"));
        QVERIFY(QString::fromStdString(t.folder.Read("Downlinks.cfg")).contains(QStringLiteral("137625000 NOAA 15\n")));

        // A wrong address is told in the dialog, which stays open.
        QString problem;
        QTimer::singleShot(0, [&problem] {
            auto* dialog = qobject_cast<widgets::StationControlDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->findChild<QLineEdit*>(QStringLiteral("rig"))->setText(QStringLiteral("radio"));
            dialog->accept();
            problem = dialog->findChild<QLabel*>(QStringLiteral("problem"))->text();
            dialog->reject();
        });
        Child<QAction>(*t.window, "m_stationctl")->trigger();
        QCOMPARE(problem, QStringLiteral("The radio's address is not host:port"));

        std::unique_ptr<widgets::Display> again = t.Restart();
        QCOMPARE(again->stationControl()->settings().Rotator, std::string("localhost:4533"));
        QCOMPARE(again->stationControl()->downlinks().For("NOAA 15"), std::optional<std::int64_t>(137625000));

        // A bad line is told at the foot of the map, and NOAA 19 keeps its built-in frequency.
        t.folder.Write("Downlinks.cfg", "137625000 NOAA 15\n137.1MHz NOAA 19\n");
        again = t.Restart();
        QCOMPARE(again->stationControl()->downlinks().For("NOAA 19"), std::optional<std::int64_t>(137100000));
        const QLabel* status = Child<QLabel>(*again, "StationStatus");
        QCOMPARE(status->text(), QStringLiteral("Downlinks.cfg, line 2, is not a frequency in Hz, a blank and a name: "
                                                "\"137.1MHz NOAA 19\"; NOAA 19 keeps its built-in frequency"));
        QVERIFY(!status->isHidden());
    }

    // With a transmitter picked for the selected satellite, the dialog says beside the downlink
    // field that the pick is followed, not what is typed there; without one it says nothing.
    void dialogTellsWhenAPickedTransmitterIsFollowed()
    {
        const auto note = [](QWidget& window) {
            QString text = QStringLiteral("no dialog");
            QTimer::singleShot(0, [&text] {
                auto* dialog = qobject_cast<widgets::StationControlDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                text = QStringLiteral("none");
                if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("downlink_picked"))) {
                    text = label->text();
                    if (label->accessibleName() != text) text = QStringLiteral("no accessible name");
                }
                dialog->reject();
            });
            Child<QAction>(window, "m_stationctl")->trigger();
            return text;
        };
        ui_test::Tracker t(kBeforeAos);
        QVERIFY(t.Start());
        QCOMPARE(note(*t.window), QStringLiteral("none"));

        t.folder.Write("Transmitters.json",
                       "[{\"uuid\":\"T5xNoaa15Apt\",\"description\":\"APT\",\"alive\":true,\"status\":\"active\","
                       "\"downlink_low\":137620000,\"downlink_high\":null,\"mode\":\"APT\",\"invert\":false,"
                       "\"norad_cat_id\":25338}]");
        t.folder.Write("DownlinkPicks.cfg", "25338 T5xNoaa15Apt\n");
        std::unique_ptr<widgets::Display> picked = t.Restart();
        QCOMPARE(note(*picked),
                 QStringLiteral("NOAA 15 follows the picked transmitter \"APT\" (137.6200 MHz), not the downlink typed here"));
    }

    void rotatorAndRadioFollowInRealTime()
    {
        test_support::HamlibDaemon rotctld("rotctld"), rigctld("rigctld");
        QVERIFY2(rotctld.Running() && rigctld.Running(), "rotctld and rigctld (libhamlib-utils) are needed");
        ui_test::Tracker t(kBeforeAos);
        QVERIFY(t.Start());
        FillDialog(*t.window, QString::fromStdString(rotctld.Address()), QString::fromStdString(rigctld.Address()));
        t.window->timer1_timer();
        const QLabel* status = Child<QLabel>(*t.window, "StationStatus");
        QCOMPARE(status->text(), QStringLiteral("Station control follows NOAA 15"));
        // Station control follows the pass from its horizon crossing (14:49); the status strip
        // counts down to the AOS minute the pass list gives.
        const QLabel* strip = Child<QLabel>(*t.window, "station_status");
        QVERIFY2(strip->text().startsWith(QStringLiteral("NOAA 15 AOS in 0:30, at 14:50 (UT)")), qPrintable(strip->text()));

        // The radio is tuned to the heard downlink at once; the rotator turns to the AOS azimuth.
        const std::int64_t heard =
            HeardHz(*t.window, orbit::UtSecondOf(t.window->tracker().model, kBeforeAos), 137620000);
        station_control::HamlibLink rig({"127.0.0.1", rigctld.Port()});
        QTRY_COMPARE(rig.Exchange("f").Hz, heard);
        station_control::HamlibLink rotator({"127.0.0.1", rotctld.Port()});
        const auto atAos = [&rotator] {
            const station_control::Reply p = rotator.Exchange("p");
            return std::fabs(p.Azimuth - 39.5) < 2.5 && std::fabs(p.Elevation) < 2.5;
        };
        QTRY_VERIFY_WITH_TIMEOUT(atAos(), 15000);

        // The status strip shows both devices and the rotator's reading.
        ClockTicks ticks(t, kBeforeAos);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.Until([&] { return strip->text().contains(QStringLiteral("Rotator: connected, az ")); }),
                                 15000);
        QVERIFY2(strip->text().startsWith(QStringLiteral("NOAA 15 ")), qPrintable(strip->text()));
        QVERIFY2(strip->text().endsWith(QStringLiteral("Radio: connected")), qPrintable(strip->text()));
        QCOMPARE(strip->accessibleName(), QStringLiteral("Station status: ") + strip->text());
    }

    // A rotator whose readings are nonsense: five in a row turn it off, told once in a message and
    // shown under the map, which no longer says that control follows.
    void failedReadBacksTurnTheRotatorOffAndSaySo()
    {
        test_support::FakeDaemon daemon;
        test_support::FakeDaemon::Behaviour nonsense;
        nonsense.Position = "1e308 -1e308";
        daemon.Set(nonsense);
        ui_test::Tracker t(kBeforeAos);
        QVERIFY(t.Start());
        FillDialog(*t.window, QString::fromStdString(daemon.Address()), QString());
        const QLabel* status = Child<QLabel>(*t.window, "StationStatus");
        const QString off = QStringLiteral("Rotator control is off after five failed read-backs in a row");
        ClockTicks ticks(t, kBeforeAos);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.Until([&] { return status->text() == off; }), 15000);
        QVERIFY(status->isVisible());
        QCOMPARE(t.notifier.messages.size(), static_cast<std::size_t>(1));
        QCOMPARE(t.notifier.messages.back().Text, off.toStdString());
        // Nothing more is tried, and the line stays.
        const std::size_t sent = daemon.Commands().size();
        for (int i = 0; i < 3; ++i) ticks.Next();
        QTest::qWait(100);
        QCOMPARE(daemon.Commands().size(), sent);
        QCOMPARE(status->text(), off);
        QCOMPARE(t.notifier.messages.size(), static_cast<std::size_t>(1));
    }

    // A pointing refused once is shown and the one connection kept; replies slower than the
    // updates are shown as a late pointing.
    void refusalsAndSlowRepliesAreShownOnTheOneConnection()
    {
        test_support::FakeDaemon daemon;
        test_support::FakeDaemon::Behaviour refuseOnce;
        refuseOnce.Refuse = "P";
        refuseOnce.RefuseTimes = 1;
        daemon.Set(refuseOnce);
        ui_test::Tracker t(kBeforeAos);
        QVERIFY(t.Start());
        FillDialog(*t.window, QString::fromStdString(daemon.Address()), QString());
        const QLabel* status = Child<QLabel>(*t.window, "StationStatus");
        ClockTicks ticks(t, kBeforeAos);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.Until([&] { return status->text().contains(QStringLiteral("refused")); }), 15000);
        QVERIFY2(status->text().startsWith(QStringLiteral("Station control follows NOAA 15. Rotator at ")), qPrintable(status->text()));
        QVERIFY2(status->text().endsWith(QStringLiteral(": refused with error -1 (invalid parameter)")), qPrintable(status->text()));

        test_support::FakeDaemon::Behaviour slow;
        slow.DelayMs = 1500;
        daemon.Set(slow);
        QTRY_VERIFY_WITH_TIMEOUT(
            ticks.Until([&] { return status->text().contains(QStringLiteral(" s late and skipped to the present")); }), 15000);
        QCOMPARE(daemon.Connections(), 1);
        QVERIFY(t.notifier.messages.empty());
    }

    // A radio daemon away for a while: the line under the map says it is tried again instead of
    // saying control follows, and control resumes by itself once it answers.
    void lostDaemonIsTriedAgainAndFollowedWhenItAnswers()
    {
        test_support::FakeDaemon rig;
        ui_test::Tracker t(kBeforeAos);
        QVERIFY(t.Start());
        FillDialog(*t.window, QString(), QString::fromStdString(rig.Address()));
        const QLabel* status = Child<QLabel>(*t.window, "StationStatus");
        ClockTicks ticks(t, kBeforeAos);
        const QString following = QStringLiteral("Station control follows NOAA 15");
        QTRY_VERIFY_WITH_TIMEOUT(ticks.Until([&] { return status->text() == following && !rig.Commands().empty(); }), 15000);

        rig.Listen(false);
        const QString lost = QStringLiteral("Radio at %1: ").arg(QString::fromStdString(rig.Address()));
        QTRY_VERIFY_WITH_TIMEOUT(ticks.Until([&] { return status->text().startsWith(lost); }), 15000);
        QVERIFY2(status->text().contains(QStringLiteral("; trying again in ")), qPrintable(status->text()));
        QVERIFY(!status->text().contains(QStringLiteral("follows")));

        const std::size_t sent = rig.Commands().size();
        rig.Listen(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.Until([&] { return rig.Commands().size() > sent + 2; }), 15000);
        QVERIFY2(status->text().startsWith(following), qPrintable(status->text()));
        QVERIFY(t.notifier.messages.empty());
        QVERIFY(rig.Connections() >= 2);
    }

    // The window and zenitrak-predict track follow one pass through the same session: each
    // daemon is sent the same commands in the same order by both.
    void windowAndTrackSendTheSameCommands()
    {
        test_support::FakeDaemon windowRotator, windowRig, trackRotator, trackRig;
        ui_test::Tracker t(kBeforeAos);
        QVERIFY(t.Start());
        FillDialog(*t.window, QString::fromStdString(windowRotator.Address()), QString::fromStdString(windowRig.Address()));
        // Second by second from 14:49:30 to past LOS, each update's
        // replies in before the next.
        ClockTicks ticks(t, kBeforeAos);
        t.window->timer1_timer();
        for (int second = 0; second < 330; ++second) {
            for (int wait = 0; wait < 2000 && t.window->stationControl()->AwaitingReplies(); ++wait) QTest::qWait(1);
            QVERIFY(!t.window->stationControl()->AwaitingReplies());
            ticks.Next();
        }
        const test_support::Result r = test_support::RunPredictor(
            t.folder.path(), {"--sat", "NOAA 15", "track", "--rotator", trackRotator.Address(), "--rig", trackRig.Address(),
                              "--threshold", "2", "--simulate-from", "2025-12-28 14:49:30", "--speed", "60"});
        QVERIFY2(r.Status == 0, r.Err.c_str());
        QVERIFY(windowRotator.Commands().size() > 100);
        QVERIFY(windowRig.Commands().size() > 100);
        for (const auto& [window, track] : {std::pair{windowRotator.Commands(), trackRotator.Commands()},
                                            std::pair{windowRig.Commands(), trackRig.Commands()}}) {
            const auto [w, p] = std::mismatch(window.begin(), window.end(), track.begin(), track.end());
            QVERIFY2(w == window.end() && p == track.end(),
                     qPrintable(QStringLiteral("command %1: the window sent %2, track %3")
                                    .arg(w - window.begin())
                                    .arg(QString::fromStdString(w == window.end() ? "nothing" : *w),
                                         QString::fromStdString(p == track.end() ? "nothing" : *p))));
        }
    }

    void skyPlotOfThePassOverTheMap()
    {
        ui_test::Tracker t({2025, 12, 28, 14, 51, 30});
        QVERIFY(t.Start());
        QTest::mouseClick(Child<QPushButton>(*t.window, "SkyPlotButton"), Qt::LeftButton);
        widgets::SkyPlotView* plot = t.window->stationControl()->skyPlot();
        QVERIFY(plot->isVisible());
        QCOMPARE(plot->parentWidget(), static_cast<QWidget*>(t.window->map()));
        QCOMPARE(plot->accessibleName(), QStringLiteral("NOAA 15  Sun, Dec 28 2025"));
        QVERIFY2(plot->accessibleDescription().startsWith(QStringLiteral("NOAA 15 pass: AOS 14:50 at azimuth 39")),
                 qPrintable(plot->accessibleDescription()));
        QVERIFY(plot->accessibleDescription().contains(QStringLiteral("; now at azimuth")));
        QCOMPARE(plot->plot().Los.Text, std::string("LOS 14:53"));
        // Its track is painted: blue pixels inside the disc.
        QImage image(plot->size(), QImage::Format_RGB32);
        plot->render(&image);
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)) == QColor(Qt::blue)) ++blue;
        QVERIFY(blue > 20);
        // A click on the map closes it.
        t.window->ClosePanels();
        QVERIFY(!plot->isVisible());
    }

    // A click on a pass of the selected satellite's list shows that pass's plot; a click on its
    // title line, or on the list of every shown satellite, shows none.
    void passListClickShowsThatPass()
    {
        ui_test::Tracker t(ui_test::kNoon);
        QVERIFY(t.Start());
        widgets::SkyPlotView* plot = t.window->stationControl()->skyPlot();
        QListWidget* list = Child<QListWidget>(*t.window, "aos_los");
        const auto click = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        };
        QTest::keyClick(t.window.get(), Qt::Key_F6);
        QVERIFY(list->isVisible());
        int row = -1;
        for (int i = 0; i < list->count() && row < 0; ++i)
            if (list->item(i)->text().trimmed().startsWith(QStringLiteral("16:24"))) row = i;
        QVERIFY(row > 0);
        click(0);
        QVERIFY(!plot->isVisible());

        QTest::keyClick(t.window.get(), Qt::Key_F6);
        click(row);
        QVERIFY(list->isHidden());
        QVERIFY(plot->isVisible());
        QVERIFY2(plot->accessibleDescription().startsWith(QStringLiteral("NOAA 15 pass: AOS 16:24 at azimuth 99")),
                 qPrintable(plot->accessibleDescription()));
        QVERIFY(!plot->accessibleDescription().contains(QStringLiteral("now")));
        t.window->ClosePanels();
        QVERIFY(!plot->isVisible());

        QTest::keyClick(t.window.get(), Qt::Key_F6, Qt::ControlModifier);
        QVERIFY(list->isVisible());
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed().startsWith(QStringLiteral("16:24"))) row = i;
        click(row);
        QVERIFY(!plot->isVisible());
    }
};

}  // namespace

std::unique_ptr<QObject> NewStationControlUiTest()
{
    return std::make_unique<StationControlUiTest>();
}

#include "station_control_ui_test.moc"
