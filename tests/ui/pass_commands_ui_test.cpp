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

#include "ui_support.h"
#include "widgets/pass_commands_dialog.h"

namespace {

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
        const QList<QAction*> siblings = item->associatedObjects().isEmpty()
                                             ? QList<QAction*>{}
                                             : qobject_cast<QMenu*>(item->associatedObjects().first())->actions();
        const auto at = siblings.indexOf(item);
        QVERIFY(at > 0);
        QCOMPARE(siblings[at - 1]->objectName(), QStringLiteral("m_alert"));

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
        QVERIFY(filled);
        QCOMPARE(QString::fromStdString(t.folder.Read("PassCommands.cfg")),
                 QStringLiteral("enabled=1\nsatellites=shown\naos=rec start \"{name}\"\nlos=rec stop\n"));

        // The next start shows what was kept.
        std::unique_ptr<widgets::Display> again = t.Restart();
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
        QCOMPARE(QString::fromStdString(t.folder.Read("PassCommands.cfg")).count(QStringLiteral("rec stop")), 1);
    }

    // A real command line of 60 characters shows whole in its field, and a screen reader names
    // each field and reads the help with it.
    void fieldsShowAWholeCommandLine()
    {
        ui_test::Tracker t(kNoon);
        QVERIFY(t.Start());
        const QString command = QStringLiteral("rtl_fm_rec --out \"/data/{name} {aos}.wav\" --until {los} -g40");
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
            QVERIFY2(cursor.center().x() >= textEnd && cursor.right() < field->width(),
                     qPrintable(QStringLiteral("%1: text %2 px, field %3 px, cursor at %4")
                                    .arg(QLatin1String(name)).arg(textEnd).arg(field->width()).arg(cursor.center().x())));
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(field);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Name), QString::fromLatin1(name).toUpper() + QStringLiteral(" command"));
            QVERIFY(spoken->text(QAccessible::Description).contains(QStringLiteral("never run by a shell")));
        }
    }
};

}  // namespace

std::unique_ptr<QObject> NewPassCommandsUiTest()
{
    return std::make_unique<PassCommandsUiTest>();
}

#include "pass_commands_ui_test.moc"
