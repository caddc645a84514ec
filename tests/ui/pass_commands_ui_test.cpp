// "Pass Commands...": the item after "Audio Alerts", its dialog, and the file it writes.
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
};

}  // namespace

std::unique_ptr<QObject> NewPassCommandsUiTest()
{
    return std::make_unique<PassCommandsUiTest>();
}

#include "pass_commands_ui_test.moc"
