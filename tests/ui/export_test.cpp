// "E&xport..." on the offscreen window: from the list by time and the station plan the file
// holds what `zenitrak-predict schedule` and `plan` write for the same choices; the dialog
// offers the listing's days; a file that cannot be written is told.
#include <memory>
#include <string>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include "settings/settings_files.h"
#include "support/run_predictor.h"
#include "widgets/export_commands.h"
#include "widgets/export_dialog.h"
#include "widgets/selector.h"
#include "ui_support.h"

namespace {

using ui_test::Child;
using ui_test::Tracker;
using ui_test::kNoon;

// NOAA 15 and NOAA 19 on the first two buttons, both shown; METOP-B on the third, hidden.
constexpr const char* kSettings = "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n"
                                  " 1  3  4  0  0  0  0  0  0  0  0  0\r\n 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n";

QStringList Checked(const widgets::ExportDialog& dialog)
{
    QStringList names;
    for (int row = 0; row < dialog.satellites()->count(); ++row)
        if (dialog.satellites()->item(row)->checkState() == Qt::Checked) names << dialog.satellites()->item(row)->text();
    return names;
}

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    // The list by time exported as JSON for two days from 10 degrees: the file proposed in the
    // documents folder is named after the list, and what is written is the predictor's schedule.
    // The station plan exported as iCalendar is the predictor's plan.
    void exportWritesWhatThePredictorWrites()
    {
        Tracker t(kNoon);
        t.folder.Write("ZeniTrak.cfg", kSettings);
        t.folder.Write("StationPlan.cfg", "priority NOAA 19 = 0.9\r\n");
        QVERIFY(t.Start());
        t.window->tracker().buttons.SetShown(1, 1);
        t.window->tracker().buttons.SetShown(2, 0);
        auto* exports = t.window->findChild<widgets::ExportCommands*>();
        QVERIFY(exports);
        QAction* item = Child<QAction>(*t.window, "m_export");
        QVERIFY(!item->isEnabled());

        QTest::keyClick(t.window.get(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(Child<QListWidget>(*t.window, "aos_los2")->isVisible());
        QVERIFY(item->isEnabled());
        QStringList offered, checked;
        exports->setDialogShown([&](widgets::ExportDialog& dialog) {
            for (int row = 0; row < dialog.satellites()->count(); ++row) offered << dialog.satellites()->item(row)->text();
            checked = Checked(dialog);
            dialog.formatButton(listings::ScheduleFormat::Json)->setChecked(true);
            dialog.days()->setValue(2);
            dialog.minElevation()->setValue(10);
            QTest::mouseClick(Child<QPushButton>(dialog, "exportOk"), Qt::LeftButton);
        });
        const std::string path = t.folder.File("passes.json");
        QString proposed;
        exports->setFileChooser([&](const QString& file, const QString&) {
            proposed = file;
            return QString::fromStdString(path);
        });
        item->trigger();
        QCOMPARE(offered, (QStringList{QStringLiteral("NOAA 15"), QStringLiteral("NOAA 19"), QStringLiteral("METOP-B")}));
        QCOMPARE(checked, (QStringList{QStringLiteral("NOAA 15"), QStringLiteral("NOAA 19")}));
        QCOMPARE(proposed, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(QStringLiteral("list-by-time.json")));
        const std::vector<std::string> common{"--settings", "ZeniTrak.cfg", "--elements", "Default.kep",
                                              "--now", "2025-12-28 12:00:30", "--sat", "NOAA 15", "--sat", "NOAA 19"};
        std::vector<std::string> args = common;
        args.insert(args.end(), {"schedule", "--format", "json", "--days", "2", "--min-elevation", "10"});
        const test_support::Result schedule = test_support::RunPredictor(t.folder.path(), args);
        QCOMPARE(schedule.Status, 0);
        QVERIFY(schedule.Out.size() > 100);
        QCOMPARE(t.folder.Read("passes.json"), schedule.Out);

        // The station plan as iCalendar, its own minimums kept.
        Child<QAction>(*t.window, "m_plan")->trigger();
        QVERIFY(item->isEnabled());
        exports->setDialogShown([&](widgets::ExportDialog& dialog) {
            QCOMPARE(dialog.minElevation()->text(), QStringLiteral("as the plan says"));
            dialog.formatButton(listings::ScheduleFormat::Ics)->setChecked(true);
            QTest::mouseClick(Child<QPushButton>(dialog, "exportOk"), Qt::LeftButton);
        });
        const std::string icsPath = t.folder.File("plan.ics");
        exports->setFileChooser([&](const QString& file, const QString&) {
            proposed = file;
            return QString::fromStdString(icsPath);
        });
        item->trigger();
        QVERIFY(proposed.endsWith(QStringLiteral("/station-plan.ics")));
        args = common;
        args.insert(args.end(), {"plan", "--format", "ics"});
        const test_support::Result plan = test_support::RunPredictor(t.folder.path(), args);
        QCOMPARE(plan.Status, 0);
        QVERIFY(plan.Out.find("BEGIN:VEVENT") != std::string::npos);
        QCOMPARE(t.folder.Read("plan.ics"), plan.Out);

        // A click on the list closes it: nothing is left to export.
        QListWidget* list = Child<QListWidget>(*t.window, "aos_los2");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(!item->isEnabled());
    }

    // The selected satellite's list offers that satellite alone checked; the 7-day listing
    // offers 7 days; a file that cannot be written is told and nothing is left behind.
    void exportOffersTheViewsChoicesAndTellsAFailedWrite()
    {
        Tracker t(kNoon);
        t.folder.Write("ZeniTrak.cfg", kSettings);
        QVERIFY(t.Start());
        auto* exports = t.window->findChild<widgets::ExportCommands*>();
        QVERIFY(exports);
        // The monthly list on the screen (its item's key leaves the pass list open) takes the pass
        // list's place: nothing to export then.
        QTest::keyClick(t.window.get(), Qt::Key_F6);
        QAction* item = Child<QAction>(*t.window, "m_export");
        QVERIFY(item->isEnabled());
        Child<QAction>(*t.window, "m_5_0")->trigger();
        auto* selector = t.window->findChild<widgets::Selector*>(QStringLiteral("Selector"));
        QVERIFY(selector);
        QTest::mouseClick(Child<QAbstractButton>(*selector, "OKbox_0"), Qt::LeftButton);
        QTRY_VERIFY(!t.window->findChild<widgets::Selector*>());
        QVERIFY(Child<QListWidget>(*t.window, "aos_los")->isVisible());
        QVERIFY(!item->isEnabled());

        Child<QAction>(*t.window, "m_1_1")->trigger();
        QVERIFY(item->isEnabled());
        QStringList checked;
        bool chooserAsked = false;
        exports->setDialogShown([&](widgets::ExportDialog& dialog) {
            checked = Checked(dialog);
            dialog.reject();
        });
        exports->setFileChooser([&](const QString&, const QString&) {
            chooserAsked = true;
            return QString();
        });
        item->trigger();
        QCOMPARE(checked, QStringList{QStringLiteral("NOAA 15")});
        QVERIFY(!chooserAsked);

        int days = 0;
        exports->setDialogShown([&](widgets::ExportDialog& dialog) {
            days = dialog.days()->value();
            QTest::mouseClick(Child<QPushButton>(dialog, "exportOk"), Qt::LeftButton);
        });
        const std::string missing = t.folder.File("no-such-folder/7-day-listing.csv");
        exports->setFileChooser([&](const QString&, const QString& filter) {
            chooserAsked = filter.contains(QStringLiteral("*.csv"));
            return QString::fromStdString(missing);
        });
        Child<QAction>(*t.window, "m_sevenday_6")->trigger();
        QCOMPARE(days, 7);
        QVERIFY(chooserAsked);
        QVERIFY(!QFileInfo::exists(QString::fromStdString(missing)));
        QVERIFY(!t.notifier.messages.empty());
        const auto& told = t.notifier.messages.back();
        QCOMPARE(told.Kind, std::string("stop"));
        QCOMPARE(told.Title, std::string("Export"));
        QVERIFY2(told.Text.find(missing) != std::string::npos, told.Text.c_str());
    }
};

std::unique_ptr<QObject> NewExportTest()
{
    return std::make_unique<ExportTest>();
}

#include "export_test.moc"
