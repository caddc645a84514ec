// "Downlink Transmitters...": the SatNOGS DB list fetched from a local server into the dialog,
// picked with the keyboard, kept across a restart, and followed by the Doppler line.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "station_control/pass_follower.h"
#include "support/http_server.h"
#include "ui_support.h"
#include "widgets/station_control.h"
#include "widgets/transmitters_dialog.h"

namespace {

using ui_test::Child;

// One fixed instant for both tests, given to FixedClock and ui_test::Tracker, so the fetch's due
// time and the satellite's position are the same on every run.
constexpr orbit::LocalDateTime kNow{2025, 12, 28, 13, 5, 0};

// Selects the set of that name in the window's model.
void SelectSet(widgets::Display& window, const std::string& name)
{
    // Every slot from 1 to Count is checked; if two sets share the name, each one is selected in
    // turn and the last match stays selected.
    orbit::OrbitalModel& model = window.tracker().model;
    for (int slot = 1; slot <= model.setTable().Count; ++slot)
        if (model.setTable()[slot].Name == name) model.Select(slot);
    // Runs the timer handler once, so the labels show the new selection without waiting for the
    // timer.
    window.timer1_timer();
}

// The heard downlink of the selected satellite for a downlink, as the tracking panel shows it.
QString HeardText(widgets::Display& window, std::int64_t downlinkHz)
{
    // Works out the expected label on its own: the selected set is prepared at the station and
    // observed at the model's Now, in UT seconds, to get the range rate. CorrectedHz then shifts
    // the downlink, and the result is shown in MHz to four decimals.
    const orbit::OrbitalModel& model = window.tracker().model;
    const orbit::SetAtStation set = orbit::PrepareSet(model.SelectedSet(), model.station());
    const double rate = orbit::ObserveAt(set, orbit::UtSecondOf(model, model.Now())).RangeRate;
    return QString::number(static_cast<double>(station_control::CorrectedHz(downlinkHz, rate)) / 1e6, 'f', 4) +
           QStringLiteral(" MHz");
}

// Covers the transmitters dialog on its own against a local HTTP server, and then through the main
// window's menu action.
class TransmittersUiTest : public QObject {
    Q_OBJECT

private slots:
    void fetchedListIsPickedWithTheKeyboard()
    {
        test_support::HttpServer server;
        // The local server answers this path with status 200 and the stored SatNOGS fixture.
        server.Set("/transmitters/", {200, test_support::TestData("satnogs-transmitters.json"), {}});
        test_support::TempFolder folder;
        const orbit::FixedClock clock(kNow);
        // "33591" is the key the pick is later saved under in DownlinkPicks.cfg.
        widgets::TransmittersDialog dialog(folder.path(), server.Url("/transmitters/"), "NOAA 19", "33591",
                                           settings::DownlinkTable::Defaults(), clock, nullptr);
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("transmitters"));
        QCOMPARE(list->topLevelItemCount(), 1);   // the line telling that no list is kept yet
        QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsSelectable));

        // The spy is made before the click, so an early fetched signal is still counted.
        QSignalSpy fetched(&dialog, &widgets::TransmittersDialog::fetched);
        dialog.findChild<QPushButton*>(QStringLiteral("fetch"))->click();
        QVERIFY(fetched.wait(10000));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("status"))->text(),
                 QString::fromStdString(server.Url("/transmitters/")) +
                     QStringLiteral(": 9 transmitters\nKept 5 transmitters (active, alive, with a downlink) in Transmitters.json"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("1698.0000 MHz"));
        // The accessible text spells out the whole line for a screen reader.
        QCOMPARE(list->topLevelItem(1)->data(0, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("HRPT, mode HRPT, 1698.0000 MHz, not inverted"));
        QVERIFY(!list->accessibleName().isEmpty());

        // Asked again at once: not due, and the button then asks anyway.
        dialog.findChild<QPushButton*>(QStringLiteral("fetch"))->click();
        QVERIFY(fetched.wait(10000));
        // Still one request, so the second fetched signal came without a new download; only the
        // caption changed.
        QCOMPARE(server.Requests(), 1);
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("fetch"))->text(), QStringLiteral("Fetch &Again"));

        list->setFocus();
        // Two Down presses from the placeholder line land on the HRPT line.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(dialog.PickedUuid(), std::string("b6GBM3nkjKsfFJE6kdnq7S"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("chosen"))->text(),
                 QStringLiteral("NOAA 19: 1698.0000 MHz from the picked transmitter \"HRPT\""));
        // Clearing the pick falls back to the configured downlink, here 137.1 MHz from
        // Downlinks.cfg.
        dialog.findChild<QPushButton*>(QStringLiteral("none"))->click();
        QCOMPARE(dialog.PickedUuid(), std::string());
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("chosen"))->text(),
                 QStringLiteral("NOAA 19: 137.1000 MHz from Downlinks.cfg"));
    }

    void thePickDrivesTheDopplerLineAndSurvivesARestart()
    {
        ui_test::Tracker t(kNow);
        // The kept list is written before Start, so the tracker has transmitters without fetching.
        t.folder.Write("Transmitters.json", test_support::TestData("satnogs-transmitters.json"));
        QVERIFY(t.Start());
        SelectSet(*t.window, "NOAA 19");
        // NOAA 19's built-in APT downlink, which has ended, is marked so.
        QCOMPARE(Child<QLabel>(*t.window, "Downlink")->text(), HeardText(*t.window, 137100000) + QStringLiteral(" (retired)"));

        bool picked = false;
        // The dialog is modal, so trigger() blocks. This zero-delay timer runs inside the dialog's
        // own event loop, finds the dialog as the active modal widget, picks a line, and presses
        // Return to close it. The check is kept in picked, because a QVERIFY inside the lambda
        // could not end the test function.
        QTimer::singleShot(0, [&picked] {
            auto* dialog = qobject_cast<widgets::TransmittersDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("transmitters"));
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            picked = dialog->PickedUuid() == "b6GBM3nkjKsfFJE6kdnq7S";
            QTest::keyClick(list, Qt::Key_Return);
        });
        Child<QAction>(*t.window, "m_transmitters")->trigger();
        QVERIFY(picked);
        // The pick is saved as the catalogue number and the transmitter uuid.
        QCOMPARE(t.folder.Read("DownlinkPicks.cfg"), std::string("33591 b6GBM3nkjKsfFJE6kdnq7S\n"));
        // With the pick in place, the label follows 1698 MHz and no longer shows "(retired)".
        QCOMPARE(Child<QLabel>(*t.window, "Downlink")->text(), HeardText(*t.window, 1698000000));

        // The new window reads only the folder, so the pick it shows must come from
        // DownlinkPicks.cfg.
        std::unique_ptr<widgets::Display> again = t.Restart();
        SelectSet(*again, "NOAA 19");
        QCOMPARE(Child<QLabel>(*again, "Downlink")->text(), HeardText(*again, 1698000000));
    }
};

}  // namespace

// The factory that the test program's main calls to run this class.
std::unique_ptr<QObject> NewTransmittersUiTest()
{
    return std::make_unique<TransmittersUiTest>();
}

#include "transmitters_ui_test.moc"
