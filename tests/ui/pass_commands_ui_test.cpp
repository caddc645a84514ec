// "Pass Commands...": the item after "Audio Alerts", its dialog, and the file it writes.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QDialogButtonBox>

#include "settings/settings_files.h"
#include "ui_support.h"
#include "widgets/message_box_notifier.h"
#include "widgets/pass_commands_dialog.h"

namespace {

// The fixed local time that each Tracker in this file starts from. The tick test later moves its
// clock explicitly.
constexpr orbit::LocalDateTime kNoon{2025, 12, 28, 12, 0, 30};

class PassCommandsUiTest : public QObject {
    Q_OBJECT

private slots:
    void dialogWritesTheCommandsFile()
    {
        ui_test::Tracker t(kNoon);
        QVERIFY(t.Start());
        auto* item = t.window->findChild<QAction*>(QStringLiteral("m_passcmd"));
        QVERIFY(item != nullptr);
        QVERIFY(item->isEnabled());
        // The first associated object of the action is taken as the menu holding it. Its action
        // list gives the neighbours. With no associated object the list is empty, indexOf gives
        // -1, and the next check fails.
        const QList<QAction*> siblings = item->associatedObjects().isEmpty()
                                             ? QList<QAction*>{}
                                             : qobject_cast<QMenu*>(item->associatedObjects().first())->actions();
        const auto at = siblings.indexOf(item);
        QVERIFY(at > 0);
        QCOMPARE(siblings[at - 1]->objectName(), QStringLiteral("m_alert"));

        // The single-shot timer is queued before the trigger. The modal dialog's own event loop
        // runs it, fills the fields and accepts. Without it, trigger would block waiting for
        // input.
        bool filled = false;
        QTimer::singleShot(0, [&filled] {
            auto* dialog = qobject_cast<widgets::PassCommandsDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->findChild<QCheckBox*>(QStringLiteral("enabled"))->setChecked(true);
            dialog->findChild<QLineEdit*>(QStringLiteral("aos"))->setText(QStringLiteral("rec start \"{name}\""));
            dialog->findChild<QLineEdit*>(QStringLiteral("los"))->setText(QStringLiteral("rec stop"));
            dialog->findChild<QRadioButton*>(QStringLiteral("shown"))->setChecked(true);
            filled = true;
            dialog->accept();
        });
        item->trigger();
        // Shows that the timer found the dialog as the active modal widget, so the file below came
        // from the dialog's fields.
        QVERIFY(filled);
        // The whole file, in this key order with one line per key, is what the dialog's accept
        // writes.
        QCOMPARE(QString::fromStdString(t.folder.Read("PassCommands.cfg")),
                 QStringLiteral("enabled=1\nsatellites=shown\naos=rec start \"{name}\"\nlos=rec stop\n"));

        // The next start shows what was kept.
        std::unique_ptr<widgets::Display> again = t.Restart();
        // The restarted window reads the same folder, so its dialog opens with the kept commands.
        auto* againItem = again->findChild<QAction*>(QStringLiteral("m_passcmd"));
        QString shownAos;
        QTimer::singleShot(0, [&shownAos] {
            auto* dialog = qobject_cast<widgets::PassCommandsDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shownAos = dialog->findChild<QLineEdit*>(QStringLiteral("aos"))->text();
            dialog->reject();
        });
        againItem->trigger();
        QCOMPARE(shownAos, QStringLiteral("rec start \"{name}\""));
        // After the dialog is rejected, the file still holds the LOS command once, so cancelling
        // did not write it again.
        QCOMPARE(QString::fromStdString(t.folder.Read("PassCommands.cfg")).count(QStringLiteral("rec stop")), 1);
    }

    // A real command line of 60 characters shows whole in its field, and a screen reader names
    // each field and reads the help with it.
    void fieldsShowAWholeCommandLine()
    {
        ui_test::Tracker t(kNoon);
        QVERIFY(t.Start());
        const QString command = QStringLiteral("rtl_fm_rec --out \"/data/{name} {aos}.wav\" --until {los} -g40");
        // The length is checked so that the test really covers a 60-character line.
        QCOMPARE(command.size(), 60);
        settings::PassCommandSettings settings;
        settings.AosCommand = command.toStdString();
        settings.LosCommand = command.toStdString();
        widgets::PassCommandsDialog dialog(settings, t.window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* name : {"aos", "los"}) {
            auto* field = dialog.findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY(field);
            // The text's end stands where it would with the field scrolled to its start.
            field->setCursorPosition(0);
            field->end(false);
            const int textEnd = field->fontMetrics().horizontalAdvance(command);
            const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // If the field had to scroll, the end would show left of the full text width. The
            // cursor must also stay inside the field.
            QVERIFY2(cursor.center().x() >= textEnd && cursor.right() < field->width(),
                     qPrintable(QStringLiteral("%1: text %2 px, field %3 px, cursor at %4")
                                    .arg(QLatin1String(name)).arg(textEnd).arg(field->width()).arg(cursor.center().x())));
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(field);
            QVERIFY(spoken);
            // The name is the field's object name in capitals followed by " command", e.g. "AOS
            // command".
            QCOMPARE(spoken->text(QAccessible::Name), QString::fromLatin1(name).toUpper() + QStringLiteral(" command"));
            QVERIFY(spoken->text(QAccessible::Description).contains(QStringLiteral("never run by a shell")));
        }
    }

    // The window's notice returns at once and leaves a box that does not block the window.
    void noticeDoesNotWait()
    {
        // The box is a child of the owner, found by the object name "notice".
        QWidget owner;
        widgets::MessageBoxNotifier notifier(&owner);
        notifier.Notice("ZENITRAK", "The AOS command could not be started: x");
        auto* box = owner.findChild<QMessageBox*>(QStringLiteral("notice"));
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::NonModal);
        QCOMPARE(box->text(), QStringLiteral("The AOS command could not be started: x"));
        // No modal widget is active, so the window's events keep flowing while the box is open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        box->close();
    }

    // OK refuses a command with an unclosed quote, naming its field, and stays open on it.
    void dialogRefusesAnUnclosedQuote()
    {
        settings::PassCommandSettings s;
        s.AosCommand = "rec start";
        widgets::PassCommandsDialog dialog(s, nullptr);
        dialog.show();
        auto* los = dialog.findChild<QLineEdit*>(QStringLiteral("los"));
        los->setText(QStringLiteral("rec stop \"{name}"));
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ok->click();
        QVERIFY(dialog.isVisible());
        // The result stays at its initial Rejected because the refused OK did not accept the
        // dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        auto* problem = dialog.findChild<QLabel*>(QStringLiteral("problem"));
        QVERIFY(problem->isVisibleTo(&dialog));
        QCOMPARE(problem->text(), QStringLiteral("The LOS command cannot be run: a \" is not closed."));

        // With the quote closed, the same OK accepts.
        los->setText(QStringLiteral("rec stop \"{name}\""));
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Through the computer clock: an AOS command that cannot be split is told in a notice that
    // does not hold the tick, the time bar follows the computer clock across a held tick, and the
    // LOS command runs and is logged.
    void aFailingCommandLeavesTheClockRunning()
    {
        ui_test::Tracker t(kNoon);
        settings::StationSettings station;
        station.ButtonSet = {1, 3};
        t.folder.Write(settings::kSettingsFileName, settings::FormatStationSettings(station));
        // The AOS command has an unclosed quote and cannot be split. The LOS command passes the
        // LOS time in place of {los}.
        t.folder.Write("PassCommands.cfg", "enabled=1\nsatellites=selected\naos=true \"{name}\nlos=true {los}\n");
        QVERIFY(t.Start());
        t.window->controller().SelectOnly(1);   // NOAA 19: its pass runs from 13:00 to 13:11 UT
        // Each tick sets the test clock, then calls the timer's slot directly, so it runs at once
        // in the order written.
        const auto tickAt = [&t](int hour, int minute, int second) {
            t.clock.Set({2025, 12, 28, hour, minute, second});
            t.window->timer1_timer();
        };
        // The ticks run across 13:00:00, where the AOS command is due.
        tickAt(12, 59, 58);
        tickAt(12, 59, 59);
        tickAt(13, 0, 0);
        tickAt(13, 0, 1);
        // Exactly one message, the notice for the AOS command that failed, and nothing else.
        QCOMPARE(t.notifier.messages.size(), std::size_t{1});
        QCOMPARE(t.notifier.messages[0].Kind, std::string("notice"));
        QCOMPARE(t.notifier.messages[0].Text, std::string("The AOS command could not be started: a \" is not closed"));
        // Held from 13:00:01 to 13:11:00 (a message of another program, a busy machine).
        tickAt(13, 11, 0);
        const orbit::ClockState& bar = t.window->tracker().model.clockState();
        QCOMPARE(bar.ClockHour * 60 + bar.ClockMinute, 13 * 60 + 11);
        tickAt(13, 11, 1);
        // One log line per pass event. The AOS line is stamped at 13:00:00Z. The LOS line shows
        // its arguments quoted, with {los} replaced by the LOS time.
        const QStringList log = QString::fromStdString(t.folder.Read("PassCommands.log")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(log.size(), 2);
        QVERIFY2(log[0].startsWith(QStringLiteral("2025-12-28T13:00:00Z AOS NOAA 19: could not start")), qPrintable(log[0]));
        QCOMPARE(log[1], QStringLiteral("2025-12-28T13:11:00Z LOS NOAA 19: started \"true\" \"2025-12-28T13:11:00Z\""));
        // The LOS command started, so it added no message.
        QCOMPARE(t.notifier.messages.size(), std::size_t{1});
    }
};

}  // namespace

// Hands the test object to the caller, who owns it.
std::unique_ptr<QObject> NewPassCommandsUiTest()
{
    return std::make_unique<PassCommandsUiTest>();
}

#include "pass_commands_ui_test.moc"
