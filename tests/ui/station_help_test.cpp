// The station settings dialog and the help menu on the offscreen window: the range checks as
// the user types, "&Save" and "&Cancel", the map picture of "0°" and "180°", the version and
// keyboard boxes, the help window and a user's guide that names every menu item and shortcut.
#include <memory>
#include <string>

#include <QAccessible>
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>

#include "elements/element_file.h"
#include "listings/help_texts.h"
#include "listings/station_control_lines.h"
#include "listings/update_lines.h"
#include "settings/settings_files.h"
#include "widgets/help_window.h"
#include "widgets/map_view.h"
#include "widgets/message_box_notifier.h"
#include "widgets/station_dialog.h"
#include "ui_support.h"
#include "zenitrak_version.h"

namespace {

using ui_test::Tracker;
using ui_test::Child;
using ui_test::kNoon;

// Ctrl+D on the main window; the dialog, shown and active.
widgets::StationDialog* OpenDialog(Tracker& t)
{
    // Shortcuts reach the main window only while it is active.
    t.window->activateWindow();
    if (!QTest::qWaitFor([&t] { return QApplication::activeWindow() == t.window.get(); }))
        qWarning("the main window did not become active");
    QTest::keyClick(t.window.get(), Qt::Key_D, Qt::ControlModifier);
    widgets::StationDialog* dialog = t.window->settingsDialog();
    if (!dialog) return nullptr;
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
        qWarning("the dialog did not become active");
    return dialog;
}

// The dialog deletes itself once closed.
bool Closed(Tracker& t)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return t.window->settingsDialog() == nullptr;
}

QStringList Stops(const Tracker& t)
{
    QStringList texts;
    for (const auto& m : t.notifier.messages)
        if (m.Kind == "stop") texts << QString::fromStdString(m.Title + " | " + m.Text);
    return texts;
}

QString RangeError(const char* line)
{
    return QStringLiteral("RANGE ERROR | %1\n\nPlease re-enter correctly").arg(QString::fromUtf8(line));
}

QStringList SettingsLines(const Tracker& t)
{
    return QString::fromStdString(t.folder.Read(settings::kSettingsFileName)).split(QStringLiteral("\r\n"));
}

// The plain text of every page of the user's guide.
QString GuideText()
{
    QString all;
    QDirIterator pages(QStringLiteral(":/help"));
    while (pages.hasNext()) {
        QFile page(pages.next());
        if (!page.open(QIODevice::ReadOnly)) continue;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(page.readAll()));
        all += document.toPlainText() + QLatin1Char('\n');
    }
    return all;
}

void CollectMenuItems(const QList<QAction*>& actions, QList<QAction*>& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        out << a;
        if (a->menu()) CollectMenuItems(a->menu()->actions(), out);
    }
}

}  // namespace

class StationHelpTest : public QObject {
    Q_OBJECT

private slots:
    // Each edit is checked as it is typed: 8 passes, 85 is reported and emptied; -181 is
    // reported and emptied, -180 passes; a minimum elevation of 45 is reported, stays and is
    // saved as 45; a latitude typed 52,4 is saved as 52.4.
    void fieldsCheckedAsTypedAndSaved()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::StationDialog* dialog = OpenDialog(t);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Observer's Location"));
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->x(), 1960 / 15);
        QLineEdit* d1 = Child<QLineEdit>(*dialog, "d1");
        QLineEdit* d2 = Child<QLineEdit>(*dialog, "d2");
        QLineEdit* d3 = Child<QLineEdit>(*dialog, "d3");
        QLineEdit* d4 = Child<QLineEdit>(*dialog, "d4");
        QLineEdit* minel = Child<QLineEdit>(*dialog, "Minel");
        QCOMPARE(d1->text(), QStringLiteral("52.4"));
        QCOMPARE(d2->text(), QStringLiteral("-2."));
        QCOMPARE(d3->text(), QStringLiteral("Birmingham"));
        QCOMPARE(d4->text(), QStringLiteral("80"));
        QCOMPARE(minel->text(), QStringLiteral("1"));
        QVERIFY(Child<QRadioButton>(*dialog, "clock_0")->isChecked());
        QVERIFY(Child<QRadioButton>(*dialog, "force_1")->isChecked());
        QVERIFY(!Child<QRadioButton>(*dialog, "mposn_0")->isChecked());
        QVERIFY(!Child<QRadioButton>(*dialog, "mposn_1")->isChecked());
        QVERIFY(t.notifier.messages.empty());

        // A press in the latitude field empties it.
        QTest::mouseClick(d1, Qt::LeftButton);
        QCOMPARE(d1->text(), QString());
        QTest::keyClicks(d1, QStringLiteral("8"));
        QVERIFY(Stops(t).isEmpty());
        QTest::keyClicks(d1, QStringLiteral("5"));
        QCOMPARE(Stops(t), QStringList{RangeError("Latitude cannot exceed +70 degrees (north)")});
        QCOMPARE(d1->text(), QString());
        QTest::keyClicks(d1, QStringLiteral("52,4"));

        // Moving into the longitude field by the keyboard empties it.
        QTest::keyClick(d1, Qt::Key_Tab);
        QVERIFY(d2->hasFocus());
        QCOMPARE(d2->text(), QString());
        QTest::keyClicks(d2, QStringLiteral("-181"));
        QCOMPARE(Stops(t).size(), 2);
        QCOMPARE(Stops(t).back(), RangeError("Longitude cannot exceed -180 degrees (west)"));
        QCOMPARE(d2->text(), QString());
        QTest::keyClicks(d2, QStringLiteral("-180"));
        QCOMPARE(d2->text(), QStringLiteral("-180"));

        // ... and the location field by the mouse.
        QTest::mouseClick(d3, Qt::LeftButton);
        QCOMPARE(d3->text(), QString());
        QTest::keyClicks(d3, QStringLiteral("Home"));

        minel->selectAll();
        QTest::keyClicks(minel, QStringLiteral("45"));
        QCOMPARE(Stops(t).size(), 3);
        QCOMPARE(Stops(t).back(), RangeError("Mnimum elevation cannot be above 40\u00B0"));
        QCOMPARE(minel->text(), QStringLiteral("45"));

        const std::uint64_t redraws = t.window->controller().RedrawCount();
        QTest::mouseClick(Child<QPushButton>(*dialog, "Exit_0"), Qt::LeftButton);
        QVERIFY(Closed(t));
        const QStringList lines = SettingsLines(t);
        QCOMPARE(lines.mid(0, 4), (QStringList{"52.4", "-180", "Home", " 80"}));
        QCOMPARE(lines[10], QStringLiteral(" 45"));
        // The station is set up again and the main window's activation redrew the map for it.
        const double latitude = t.window->tracker().model.station().StationLatitude * 180 / 3.14159265358979;
        QVERIFY(std::abs(latitude - 52.4) < 1e-6);
        QVERIFY(t.window->controller().RedrawCount() > redraws);
    }

    // A stored latitude out of range is reported as soon as the dialog opens.
    void storedLatitudeOutOfRangeReportedOnOpening()
    {
        Tracker t(kNoon);
        settings::StationSettings s;
        s.LatitudeText = "85";
        t.folder.Write(settings::kSettingsFileName, settings::FormatStationSettings(s));
        QVERIFY(t.Start());
        widgets::StationDialog* dialog = OpenDialog(t);
        QVERIFY(dialog);
        QCOMPARE(Stops(t), QStringList{RangeError("Latitude cannot exceed +70 degrees (north)")});
        QCOMPARE(Child<QLineEdit>(*dialog, "d1")->text(), QString());
        // Cancel puts the emptied latitude back; nothing was written.
        QTest::mouseClick(Child<QPushButton>(*dialog, "Exit_1"), Qt::LeftButton);
        QVERIFY(Closed(t));
        QCOMPARE(t.window->tracker().settings().LatitudeText, std::string("85"));
        QCOMPARE(SettingsLines(t).front(), QStringLiteral("85"));
    }

    // "180°" puts the plain map centred on 180 on the map at once; "&Save" brings the relief
    // style back. "&Cancel" after "All Satellites" puts the filter and the picture back.
    void mapCentreAtOnceAndCancelRestores()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QCOMPARE(t.window->map()->picture(), 3);   // relief, centred on 0

        widgets::StationDialog* dialog = OpenDialog(t);
        QVERIFY(dialog);
        QTest::mouseClick(Child<QRadioButton>(*dialog, "mposn_1"), Qt::LeftButton);
        QCOMPARE(t.window->map()->picture(), 2);
        QTest::mouseClick(Child<QRadioButton>(*dialog, "sload_1"), Qt::LeftButton);
        QCOMPARE(t.window->tracker().settings().SetFilter, std::int16_t{1});
        QTest::mouseClick(Child<QPushButton>(*dialog, "Exit_1"), Qt::LeftButton);
        QVERIFY(Closed(t));
        QCOMPARE(t.window->tracker().settings().SetFilter, std::int16_t{0});
        QCOMPARE(t.window->tracker().settings().MapCentre, std::int16_t{0});
        QCOMPARE(t.window->map()->picture(), 3);

        dialog = OpenDialog(t);
        QVERIFY(dialog);
        QTest::mouseClick(Child<QRadioButton>(*dialog, "mposn_1"), Qt::LeftButton);
        QCOMPARE(t.window->map()->picture(), 2);
        QTest::mouseClick(Child<QPushButton>(*dialog, "Exit_0"), Qt::LeftButton);
        QVERIFY(Closed(t));
        QCOMPARE(t.window->map()->picture(), 4);
        QCOMPARE(SettingsLines(t)[7], QStringLiteral(" 1"));
    }

    // A save whose altitude or minimum elevation holds no whole number is refused with a
    // message naming the field; nothing is written and the dialog stays open.
    void saveRefusedWithoutWholeNumbers()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        const std::string before = t.folder.Read(settings::kSettingsFileName);
        widgets::StationDialog* dialog = OpenDialog(t);
        QVERIFY(dialog);
        QLineEdit* d4 = Child<QLineEdit>(*dialog, "d4");
        QLineEdit* minel = Child<QLineEdit>(*dialog, "Minel");
        QPushButton* save = Child<QPushButton>(*dialog, "Exit_0");

        d4->selectAll();
        QTest::keyClicks(d4, QStringLiteral("70000"));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(Stops(t), QStringList{QStringLiteral("RANGE ERROR | Altitude must be a whole number of metres from "
                                                      "-32768 to 32767\n\nPlease re-enter correctly")});
        QVERIFY(!Closed(t) && dialog->isVisible());

        d4->selectAll();
        QTest::keyClicks(d4, QStringLiteral("150"));
        minel->selectAll();
        QTest::keyClick(minel, Qt::Key_Delete);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(Stops(t).size(), 2);
        QVERIFY(Stops(t).back().startsWith(QStringLiteral("RANGE ERROR | Minimum elevation must be a whole number")));
        QVERIFY(!Closed(t) && dialog->isVisible());
        QCOMPARE(t.folder.Read(settings::kSettingsFileName), before);
    }

    // A screen reader names each station field by what it holds, with its range, and the
    // A.O.S. arrows by where they go.
    void screenReadersNameTheFieldsAndArrows()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::StationDialog* dialog = OpenDialog(t);
        QVERIFY(dialog);
        const auto spoken = [](QWidget* w, QAccessible::Text what) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            return a ? a->text(what) : QString();
        };
        const struct {
            const char* field;
            const char* name;
            const char* description;
        } kFields[] = {
            {"d1", "Latitude", "-80 to +80 degrees, South negative"},
            {"d2", "Longitude", "-180 to +180 degrees, West negative"},
            {"d3", "Location", "The station's name"},
            {"d4", "Altitude", "Metres"},
            {"Minel", "Minimum elevation", "0 to 40 degrees"},
        };
        for (const auto& f : kFields) {
            QLineEdit* field = Child<QLineEdit>(*dialog, f.field);
            QCOMPARE(spoken(field, QAccessible::Name), QLatin1String(f.name));
            QCOMPARE(spoken(field, QAccessible::Description), QLatin1String(f.description));
        }
        QCOMPARE(spoken(Child<QToolButton>(*t.window, "getaos_0"), QAccessible::Name), QStringLiteral("Previous A.O.S."));
        QCOMPARE(spoken(Child<QToolButton>(*t.window, "getaos_1"), QAccessible::Name), QStringLiteral("Next A.O.S."));
        QCOMPARE(spoken(Child<QToolButton>(*t.window, "onoff_0"), QAccessible::Name), QStringLiteral("Fast backward"));
        QCOMPARE(spoken(Child<QToolButton>(*t.window, "Spin1_3_up"), QAccessible::Name), QStringLiteral("Hour up"));
        QTest::mouseClick(Child<QPushButton>(*dialog, "Exit_1"), Qt::LeftButton);
        QVERIFY(Closed(t));
    }

    // "Local Time" chosen and "&Cancel" pressed: the clock's caption reads "Time" again, not the
    // zone the cancelled choice showed meanwhile.
    void cancelPutsTheZoneCaptionBack()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QLabel* caption = Child<QLabel>(*t.window, "Label1");
        QCOMPARE(caption->text(), QStringLiteral("Time"));
        widgets::StationDialog* dialog = OpenDialog(t);
        QVERIFY(dialog);
        QTest::mouseClick(Child<QRadioButton>(*dialog, "clock_1"), Qt::LeftButton);
        // A step of the time bar shows the clock in the chosen mode.
        QTest::mouseClick(Child<QToolButton>(*t.window, "Spin1_4_up"), Qt::LeftButton);
        QCOMPARE(caption->text(), QStringLiteral("GMT"));
        QTest::mouseClick(Child<QPushButton>(*dialog, "Exit_1"), Qt::LeftButton);
        QVERIFY(Closed(t));
        QCOMPARE(caption->text(), QStringLiteral("Time"));
    }

    // A latitude emptied by its range check (95 typed) is refused by the save, naming the field:
    // nothing is written and the station does not move to the equator.
    void saveRefusesAnEmptiedLatitude()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        const std::string before = t.folder.Read(settings::kSettingsFileName);
        widgets::StationDialog* dialog = OpenDialog(t);
        QVERIFY(dialog);
        QLineEdit* d1 = Child<QLineEdit>(*dialog, "d1");
        d1->selectAll();
        QTest::keyClicks(d1, QStringLiteral("95"));
        QCOMPARE(d1->text(), QString());
        QTest::mouseClick(Child<QPushButton>(*dialog, "Exit_0"), Qt::LeftButton);
        QCOMPARE(Stops(t).back(),
                 QStringLiteral("RANGE ERROR | Latitude must be a number of degrees\n\nPlease re-enter correctly"));
        QVERIFY(!Closed(t) && dialog->isVisible());
        QCOMPARE(t.folder.Read(settings::kSettingsFileName), before);
    }

    // The version box and the keyboard list, word for word.
    void versionAndKeyboardBoxes()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QTest::keyClick(t.window.get(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(t.window.get(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(t.notifier.messages.size(), std::size_t{2});
        QCOMPARE(t.notifier.messages[0].Kind, std::string("information"));
        QCOMPARE(t.notifier.messages[0].Title, std::string("Z E N I T R A K"));
        QCOMPARE(t.notifier.messages[0].Text, std::string("ZENITRAK Satellite Tracker v " ZENITRAK_VERSION "\n\n\r"
                                                          "Satellite Tracking Program\n\n\r"
                                                          "ZENITRAK, 2026"));
        QCOMPARE(t.notifier.messages[1].Kind, std::string("information"));
        QCOMPARE(t.notifier.messages[1].Title, std::string("KEYBOARD SHORTCUTS"));
        QCOMPARE(t.notifier.messages[1].Text,
                 std::string(">         - advance to next A.O.S. for selected satellite\n"
                             "<         - go back to previous A.O.S. for selected satellite\n"
                             "1 to 8  - select satellite button\n"
                             "F, f     - Fast forward toggle\n"
                             "B, b     - Fast backward toggle\n"
                             "R, r     - Reset time and map\n"
                             "O        - Advance selected satellite by 1 orbit\n"
                             "o        - Reverse selected satellite by 1 orbit\n"
                             "H        - Increment time by 1 hour\n"
                             "h        - Decrement time by 1 hour\n"
                             "\n"
                             "f2       - Toggle SUN on/off\n"
                             "f3       - Toggle MOON on/off\n"
                             "f5       - Show yesterday's pass-list for selected satellite\n"
                             "f6       - Show today's pass-list for selected satellite\n"
                             "f7       - Show tomorrow's pass-list for selected satellite\n"
                             "Esc    - Close pass-list window\n"
                             "f12     - Toggle footprints off/on\n"
                             "Ctrl f1 - Plot current satellite ground-track\n"
                             "Ctrl f2 - Plot next 2 satellite ground-tracks\n"
                             "Ctrl f3 - Plot next 3 ground-tracks\n"
                             "Delete - Hide all satellite tracks\n"));
    }

    // The message boxes' text can be selected and copied: the first start's web address stands
    // on a line of its own. The keyboard list shows its keys and dashes in two columns, every
    // word kept.
    void messageTextSelectableAndKeysInColumns()
    {
        widgets::MessageBoxNotifier notifier;
        const elements::NoElementsMessage first = elements::MakeNoElementsMessage(elements::kDefaultElementsAddress);
        const QString address = QString::fromLatin1(elements::kDefaultElementsAddress);
        struct Shown {
            QString text;
            Qt::TextFormat format = Qt::AutoText;
            Qt::TextInteractionFlags flags;
            int addressLines = 0;
        };
        const auto showAndRead = [](Shown& shown, const QString& wanted) {
            QTimer::singleShot(0, [&shown, wanted] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                if (label) {
                    shown.text = label->text();
                    shown.format = label->textFormat();
                    shown.flags = label->textInteractionFlags();
                    // The lines the address takes at the label's width in its font.
                    QTextDocument document;
                    document.setDefaultFont(label->font());
                    document.setDocumentMargin(0);
                    document.setPlainText(label->text());
                    document.setTextWidth(label->contentsRect().width());
                    (void)document.size();   // lays the text out
                    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                        if (block.text().contains(wanted)) shown.addressLines = block.layout()->lineCount();
                }
                box->accept();
            });
        };

        Shown start;
        showAndRead(start, address);
        notifier.Information(first.Title, first.Text);
        QVERIFY(start.text.contains(address));
        QVERIFY(start.flags.testFlag(Qt::TextSelectableByMouse));
        QVERIFY(start.flags.testFlag(Qt::TextSelectableByKeyboard));
        QCOMPARE(start.addressLines, 1);

        Shown keys;
        showAndRead(keys, address);
        const std::string text = listings::KeyboardShortcutsText();
        notifier.InformationInColumns(listings::kKeyboardTitle, text);
        QCOMPARE(keys.format, Qt::RichText);
        QVERIFY(keys.flags.testFlag(Qt::TextSelectableByMouse));
        QTextDocument document;
        document.setHtml(keys.text);
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(frame))) break;
        QVERIFY(table);
        const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(table->columns(), 2);
        QCOMPARE(table->rows(), static_cast<int>(lines.size()) + 1);   // and the empty line after the tenth
        const auto cell = [table](int row, int column) {
            const QTextTableCell c = table->cellAt(row, column);
            QTextCursor cursor = c.firstCursorPosition();
            cursor.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cursor.selectedText().replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
        };
        int line = 0;
        for (int row = 0; row < table->rows(); ++row) {
            if (row == 10) {
                QCOMPARE(cell(row, 0) + cell(row, 1), QString());
                continue;
            }
            QVERIFY2(cell(row, 1).startsWith(QStringLiteral("- ")), qPrintable(cell(row, 1)));
            QCOMPARE(cell(row, 0) + QLatin1Char(' ') + cell(row, 1), lines[line++].simplified());
        }
    }

    // Every message box is as wide as its text: the label shows all its lines at its width, the
    // longest word stays whole and the label lies inside the box, for the boxes that wait
    // (stop, question) and the notice that does not.
    void messageBoxesFitTheirText()
    {
        widgets::MessageBoxNotifier notifier;
        const std::string longText =
            listings::DeviceProblemText("Rotator", "rotator-in-the-garden-shed.example.org:4533",
                                        "connection refused after three tries; the rotator daemon is not "
                                        "running or listens on another port of that machine") +
            "\n" + listings::DeviceOffText("Rotator") + "\n" +
            listings::OldSetsNotice(7, 9) + " /home/observer/.local/share/zenitrak/ElementSources.stamps.damaged";
        const auto fits = [](QMessageBox& box) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!label) return QStringLiteral("no label");
            const QFontMetrics metrics(label->font());
            int widestWord = 0;
            for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
            if (widestWord > label->contentsRect().width()) return QStringLiteral("a word is cut");
            if (label->heightForWidth(label->width()) > label->height()) return QStringLiteral("lines are cut");
            if (!box.rect().contains(label->geometry())) return QStringLiteral("the label leaves the box");
            return QString();
        };
        for (const bool question : {false, true}) {
            QString problem = QStringLiteral("not shown");
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                problem = fits(*box);
                box->reject();
            });
            if (question) notifier.Question("Rotator control", longText);
            else notifier.Stop("Rotator control", longText);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QWidget owner;
        notifier.setParent(&owner);
        notifier.Notice("Rotator control", longText);
        auto* notice = owner.findChild<QMessageBox*>(QStringLiteral("notice"));
        QVERIFY(notice);
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        const QString problem = fits(*notice);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        notice->close();
    }

    // F1 opens the help window on the guide's contents page; its links lead on and back; the
    // way out closes it.
    void helpWindowOpensOnContents()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QTest::keyClick(t.window.get(), Qt::Key_F1);
        widgets::HelpWindow* help = t.window->helpWindow();
        QVERIFY(help && help->isVisible());
        QTextBrowser* browser = help->browser();
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("ZENITRAK user's guide"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(browser);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("User's guide"));

        browser->setSource(QUrl(QStringLiteral("qrc:/help/station.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Observer's Location")));
        QTest::mouseClick(Child<QToolButton>(*help, "helpBack"), Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
        QTest::mouseClick(Child<QToolButton>(*help, "helpForward"), Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/station.html")));
        QTest::mouseClick(Child<QToolButton>(*help, "helpContents"), Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/index.html")));

        t.window->Exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t.window->helpWindow() == nullptr);
    }

    // The window's caption with its version, every item of the menu bar, by its caption without
    // "&", and every shortcut are named in the user's guide.
    void guideNamesEveryMenuItemAndShortcut()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        const QString guide = GuideText();
        QVERIFY(guide.contains(QStringLiteral("zenitrak-predict")));
        QVERIFY(guide.contains(QStringLiteral("\"ZENITRAK Satellite Tracker v " ZENITRAK_VERSION "\"")));
        QList<QAction*> items;
        CollectMenuItems(t.window->menuBar()->actions(), items);
        QVERIFY(items.size() > 40);
        for (QAction* a : items) {
            if (a->objectName() == QLatin1String("next_aos")) continue;   // the status line
            const QString caption = a->text().remove(QLatin1Char('&')).trimmed();
            QVERIFY2(guide.contains(caption), qPrintable(QStringLiteral("caption ") + caption));
            const QString key = a->shortcut().toString(QKeySequence::PortableText);
            if (!key.isEmpty()) QVERIFY2(guide.contains(key), qPrintable(QStringLiteral("shortcut ") + key));
        }
    }
};

std::unique_ptr<QObject> NewStationHelpTest()
{
    return std::make_unique<StationHelpTest>();
}

#include "station_help_test.moc"
