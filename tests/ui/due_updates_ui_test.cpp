// "Update when due" against the local HTTP server: off until chosen in Element Sources and kept
// in the window state file; on, the due sources are updated at the start and every two hours
// without a window or a box while the clock goes on, and a line over the map tells the result.
// The sources dialog shows when each source was last asked, its result and its sets.
#include <ctime>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "settings/element_sources.h"
#include "settings/settings_files.h"
#include "support/http_server.h"
#include "ui_support.h"
#include "widgets/element_sources_dialog.h"
#include "widgets/element_updates.h"
#include "widgets/update_notice.h"

namespace {

using ui_test::Child;
using ui_test::kNoon;

std::size_t ToldUpdates(const ui_test::RecordingNotifier& notifier)
{
    std::size_t told = 0;
    for (const auto& m : notifier.messages) told += m.Title == "Update Elements" ? 1 : 0;
    return told;
}

// Seconds since 1970 of a UT reading.
std::int64_t Seconds(const orbit::LocalDateTime& ut)
{
    return orbit::UnixSeconds(orbit::UtSecondOfReading(ut));
}

// A tracker whose window state file has "Update when due" on, with one element source.
void PrepareUpdatesWhenDue(ui_test::Tracker& t, const std::string& source)
{
    settings::WindowState state;
    state.UpdateWhenDue = 1;
    t.folder.Write(settings::kWindowStateFileName, settings::FormatWindowState(state));
    t.folder.Write(settings::kElementSourcesFileName, source + "\n");
}

class DueUpdatesUiTest : public QObject {
    Q_OBJECT

private:
    // Opens "Element Sources..." of a window and lets `use` work on the dialog, which it closes.
    static void WithSourcesDialog(QWidget& window, const std::function<void(widgets::ElementSourcesDialog&)>& use)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<widgets::ElementSourcesDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            opened = true;
            use(*dialog);
        });
        Child<QAction>(window, "m_sources")->trigger();
        QVERIFY(opened);
    }

    static widgets::UpdateNotice* Notice(QWidget& window) { return Child<widgets::UpdateNotice>(window, "UpdateNotice"); }

private slots:
    void offByDefaultAndKeptAcrossARestart()
    {
        test_support::HttpServer server;
        server.Set("/weather.txt", {200, test_support::TestData("elements-2025-12.txt"), {}});
        ui_test::Tracker t(kNoon);
        t.folder.Write(settings::kElementSourcesFileName, server.Url("/weather.txt") + "\n");
        QVERIFY(t.Start());
        auto* updates = t.window->findChild<widgets::ElementUpdates*>();
        QVERIFY(!updates->Running());
        QVERIFY(!Child<QTimer>(*t.window, "dueUpdateTimer")->isActive());

        bool shownOn = true;
        WithSourcesDialog(*t.window, [&](widgets::ElementSourcesDialog& dialog) {
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("updateWhenDue"));
            shownOn = box->isChecked();
            box->setChecked(true);
            dialog.accept();
        });
        QVERIFY(!shownOn);
        // Turned on, the due source is asked at once and every two hours after.
        QTRY_VERIFY(Notice(*t.window)->isVisible());
        QCOMPARE(server.Requests(), 1);
        QCOMPARE(Child<QTimer>(*t.window, "dueUpdateTimer")->interval(), 2 * 60 * 60 * 1000);
        QVERIFY(Child<QTimer>(*t.window, "dueUpdateTimer")->isActive());
        t.window->Exit();

        std::unique_ptr<widgets::Display> next = t.Restart();
        QVERIFY(Child<QTimer>(*next, "dueUpdateTimer")->isActive());
        // The source was asked a moment ago: the start leaves it alone.
        QTRY_VERIFY(!next->findChild<widgets::ElementUpdates*>()->Running());
        QCOMPARE(server.Requests(), 1);
        WithSourcesDialog(*next, [&](widgets::ElementSourcesDialog& dialog) {
            shownOn = dialog.findChild<QCheckBox*>(QStringLiteral("updateWhenDue"))->isChecked();
            dialog.reject();
        });
        QVERIFY(shownOn);
        QCOMPARE(ToldUpdates(t.notifier), 0U);
    }

    // The answer is held back while the clock goes on; then the line over the map tells it, the
    // buttons show the new sets and the stamps keep the sets the source gave.
    void aStartWithADueSourceUpdatesInTheBackground()
    {
        test_support::HttpServer server;
        server.Set("/newer.txt", {200, test_support::TestData("elements-2026-08.txt"), {}});
        server.Hold(true);
        // The December sets are old then: with updates when due on, no offer is made.
        ui_test::Tracker t({2026, 8, 20, 12, 0, 0});
        PrepareUpdatesWhenDue(t, server.Url("/newer.txt"));
        QVERIFY(t.Start());
        auto* updates = t.window->findChild<widgets::ElementUpdates*>();
        QTRY_COMPARE(server.Requests(), 1);
        QVERIFY(updates->RunningInBackground());
        QVERIFY(!t.window->findChild<QProgressDialog*>());
        QVERIFY(!QApplication::activeModalWidget());

        auto* clock = Child<QLabel>(*t.window, "Label2");
        const QString before = clock->text();
        t.clock.Set({2026, 8, 20, 12, 1, 5});
        QTRY_VERIFY(clock->text() != before);
        QVERIFY(updates->Running());

        server.Hold(false);
        QTRY_VERIFY(Notice(*t.window)->isVisible());
        const QString told = QStringLiteral("Update when due: Wrote 10 element sets to Default.kep: 7 renewed, 0 new, 3 kept from the old "
                                            "file (no source that answered gave them)");
        QCOMPARE(Notice(*t.window)->text(), told);
        QCOMPARE(Notice(*t.window)->accessibleName(), told);
        QCOMPARE(ToldUpdates(t.notifier), 0U);
        QVERIFY(t.folder.Read("Default.kep").find("METOP-B\r\n1 38771U 12049A   26228.") != std::string::npos);
        const settings::SourceStamps stamps =
            settings::ReadSourceStamps(t.folder.path() + "/" + settings::kSourceStampsFileName);
        QCOMPARE(stamps.at(server.Url("/newer.txt")).Sets, 7);
        QCOMPARE(stamps.at(server.Url("/newer.txt")).Status, 200L);
    }

    // "Update Elements" while an update when due runs takes that one over: one request, its
    // progress window and its result in a box, no line over the map.
    void aManualUpdateDuringOneWhenDueAsksNoSecondTime()
    {
        test_support::HttpServer server;
        server.Set("/weather.txt", {200, test_support::TestData("elements-2025-12.txt"), {}});
        server.Hold(true);
        ui_test::Tracker t(kNoon);
        PrepareUpdatesWhenDue(t, server.Url("/weather.txt"));
        QVERIFY(t.Start());
        QTRY_COMPARE(server.Requests(), 1);
        Child<QAction>(*t.window, "m_update")->trigger();
        QVERIFY(t.window->findChild<QProgressDialog*>(QStringLiteral("updateProgress")));
        server.Hold(false);
        QTRY_COMPARE(ToldUpdates(t.notifier), 1U);
        QCOMPARE(t.notifier.messages.back().Text,
                 server.Url("/weather.txt") + ": 10 sets\nWrote 10 element sets to Default.kep: 0 renewed, 0 new");
        QCOMPARE(server.Requests(), 1);
        QVERIFY(Notice(*t.window)->isHidden());
    }

    // A source asked an hour ago is not asked at the start; two hours after it, the schedule's
    // update asks it, and its refusal is told over the map.
    void aSourceNotDueIsLeftAloneUntilItIsDue()
    {
        test_support::HttpServer server;
        ui_test::Tracker t(kNoon);
        PrepareUpdatesWhenDue(t, server.Url("/gone.txt"));
        // Birmingham's zone is UT: the clock's reading is UT.
        const std::int64_t now = Seconds(kNoon);
        t.folder.Write(settings::kSourceStampsFileName,
                       std::to_string(now - 3600) + "\t200\t" + server.Url("/gone.txt") + "\t10\t\n");
        QVERIFY(t.Start());
        auto* updates = t.window->findChild<widgets::ElementUpdates*>();
        QTRY_VERIFY(!updates->Running());
        QCOMPARE(server.Requests(), 0);
        QVERIFY(Notice(*t.window)->isHidden());

        t.clock.Set({2025, 12, 28, 13, 0, 31});
        updates->UpdateWhenDue();   // as the two-hourly timer does
        QTRY_VERIFY(Notice(*t.window)->isVisible());
        QCOMPARE(server.Requests(), 1);
        QCOMPARE(Notice(*t.window)->text().toStdString(),
                 "Update when due: " + server.Url("/gone.txt") +
                     ": answered 404; it is not asked again until \"Update Now\" in Element Sources asks it; "
                     "Default.kep is kept as it was: no source gave sound element sets");
        QCOMPARE(ToldUpdates(t.notifier), 0U);
    }

    // Each source's row: last asked in UT, the result and the sets; a line of the older stamps
    // form (without sets and reason) still reads.
    void theSourcesDialogShowsEachSourcesLastAskedResultAndSets()
    {
        ui_test::Tracker t(kNoon);
        t.folder.Write(settings::kElementSourcesFileName, "http://a/\nhttp://b/\nhttp://c/\nhttp://d/\n");
        t.folder.Write(settings::kSourceStampsFileName, "1766923200\t200\thttp://a/\t7\t\n"
                                                        "1766919600\t0\thttp://b/\t0\tCould not connect to server\n"
                                                        "1766916000\t404\thttp://c/\n");
        QVERIFY(t.Start());
        QStringList rows;
        WithSourcesDialog(*t.window, [&](widgets::ElementSourcesDialog& dialog) {
            const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("status"));
            for (int row = 0; row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
                rows << cells.join(QLatin1Char('|'));
            }
            dialog.reject();
        });
        QCOMPARE(rows, (QStringList{
                           QStringLiteral("http://a/|2025-12-28 12:00 UT|gave its sets|7"),
                           QStringLiteral("http://b/|2025-12-28 11:00 UT|no answer: Could not connect to server|0"),
                           QStringLiteral("http://c/|2025-12-28 10:00 UT|answered 404|not known"),
                           QStringLiteral("http://d/|never asked||"),
                       }));
    }
};

}  // namespace

std::unique_ptr<QObject> NewDueUpdatesUiTest()
{
    return std::make_unique<DueUpdatesUiTest>();
}

#include "due_updates_ui_test.moc"
