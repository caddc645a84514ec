// The pass lists, the elements panel and the ephemeris panel on the offscreen window, driven
// through the menu keys, the menu items and clicks as a user would.
#include <memory>
#include <string>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "listings/pass_lists.h"
#include "listings/pass_texts.h"
#include "settings/settings_files.h"
#include "support/run_predictor.h"
#include "widgets/print_commands.h"
#include "widgets/click_label.h"
#include "widgets/elements_panel.h"
#include "widgets/ephemeris_panel.h"
#include "widgets/map_view.h"
#include "ui_support.h"

namespace {

using ui_test::Tracker;
using ui_test::Child;
using ui_test::Items;
using ui_test::kNoon;

// Clicks the centre of the row's rectangle on the list's viewport, where a QListWidget takes its
// mouse events. The row must exist in the list.
void ClickRow(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

// Tests use the enabled state of the "m_print" action as the sign of whether a view is left to
// print.
bool PrintEnabled(QWidget& window)
{
    return Child<QAction>(window, "m_print")->isEnabled();
}

}  // namespace

// Each private slot is one QTest case. Each builds its own Tracker at a fixed instant, writes any
// settings into its folder, and starts the window before it drives it.
class ListWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // "Station Plan" lists what `zenitrak-predict plan` prints for the shown satellites from the
    // time bar's instant, with the same StationPlan.cfg.
    void stationPlanListsWhatThePredictorPrints()
    {
        ui_test::Tracker t(ui_test::kNoon);
        // The default StationSettings are written out, so the predictor started below reads the
        // same file through --settings.
        t.folder.Write("ZeniTrak.cfg", settings::FormatStationSettings(settings::StationSettings{}));
        t.folder.Write("StationPlan.cfg", "priority NOAA 15 = 0.9\r\n");
        QVERIFY(t.Start());
        Child<QAction>(*t.window, "m_plan")->trigger();
        QListWidget* list = Child<QListWidget>(*t.window, "aos_los2");
        QVERIFY(list->isVisible());

        // The predictor runs as a separate process. It gets the test folder's settings and
        // elements files, the time bar's instant and NOAA 15, for one day of plan.
        QProcess predict;
        const QString folder = QString::fromStdString(t.folder.path());
        predict.start(QStringLiteral(ZENITRAK_PREDICT),
                      {QStringLiteral("--settings"), folder + QStringLiteral("/ZeniTrak.cfg"), QStringLiteral("--elements"),
                       folder + QStringLiteral("/Default.kep"), QStringLiteral("--now"),
                       QStringLiteral("2025-12-28 12:00:30"), QStringLiteral("--sat"), QStringLiteral("NOAA 15"),
                       QStringLiteral("plan"), QStringLiteral("--days"), QStringLiteral("1")});
        // The predictor has 30 seconds to finish. A timeout or a nonzero exit fails the test.
        QVERIFY(predict.waitForFinished(30000));
        QCOMPARE(predict.exitCode(), 0);
        // Empty strings are removed, so the trailing newline leaves no blank entry. The list's
        // rows are not filtered, so the list itself must hold no empty rows.
        QStringList printed = QString::fromUtf8(predict.readAllStandardOutput()).split(QLatin1Char('\n'));
        printed.removeAll(QString());
        QVERIFY(printed.size() >= 3);
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
        // The comparison covers the text and the order of every row.
        QCOMPARE(shown, printed);
    }

    // At 23:54 "Coming Passes" lists the passes of the next 24 hours, the next day's too, as
    // `zenitrak-predict coming` prints them; the status strip counts down to the next chosen AOS
    // and both are read by screen readers.
    void comingPassesRollAcrossMidnight()
    {
        // The test starts six minutes before midnight, so the 24-hour window runs almost wholly
        // into Monday.
        ui_test::Tracker t({2025, 12, 28, 23, 54, 0});
        settings::StationSettings station;
        // Two buttons are set and both are shown. The predictor run below is given NOAA 15 and
        // NOAA 19 to match.
        station.ButtonSet = {1, 3};
        t.folder.Write("ZeniTrak.cfg", settings::FormatStationSettings(station));
        settings::WindowState w;
        w.ButtonShown = {1, 1};
        t.folder.Write(settings::kWindowStateFileName, settings::FormatWindowState(w));
        // This plan file has bare LF line endings, where the other tests write CRLF.
        t.folder.Write("StationPlan.cfg", "priority NOAA 19 = 0.9\n");
        QVERIFY(t.Start());
        Child<QAction>(*t.window, "m_coming")->trigger();
        QListWidget* list = Child<QListWidget>(*t.window, "coming_passes");
        QVERIFY(list->isVisible());
        // The accessible name is what a screen reader announces for the list.
        QCOMPARE(list->accessibleName(), QStringLiteral("Coming Passes"));
        const QStringList shown = Items(*list);
        QVERIFY(shown.size() > 8);
        QCOMPARE(shown[0], QStringLiteral("Coming passes, 24 hours from Sun 28 Dec 23:54 (UT)"));
        // Rows 0 and 1 are headings. Every later row must fall on Monday, so no pass is expected
        // in Sunday's last six minutes. Each row must be either chosen or dropped with a reason.
        for (int row = 2; row < shown.size(); ++row) {
            QVERIFY2(shown[row].startsWith(QStringLiteral("Mon 29 Dec")), qPrintable(shown[row]));
            QVERIFY2(shown[row].endsWith(QStringLiteral("chosen")) || shown[row].contains(QStringLiteral("dropped: ")),
                     qPrintable(shown[row]));
        }
        // NOAA 19 has priority 0.9 in the plan, so at least one overlapping pass must lose to it.
        QVERIFY(shown.filter(QStringLiteral("dropped: overlaps NOAA 19")).size() >= 1);

        QProcess predict;
        const QString folder = QString::fromStdString(t.folder.path());
        // The arguments name no settings or elements files. The folder as working directory is
        // what ties this run to the window's files.
        predict.setWorkingDirectory(folder);
        predict.start(QStringLiteral(ZENITRAK_PREDICT),
                      {QStringLiteral("--now"), QStringLiteral("2025-12-28 23:54:00"), QStringLiteral("--sat"),
                       QStringLiteral("NOAA 15"), QStringLiteral("--sat"), QStringLiteral("NOAA 19"), QStringLiteral("coming")});
        QVERIFY(predict.waitForFinished(30000));
        QCOMPARE(predict.exitCode(), 0);
        QStringList printed = QString::fromUtf8(predict.readAllStandardOutput()).split(QLatin1Char('\n'));
        printed.removeAll(QString());
        QCOMPARE(shown, printed);

        // The strip: the first chosen pass, counted down from the computer clock's 23:54:00.
        t.window->timer1_timer();
        // The strip is read after one direct call of the timer handler, with the clock still at
        // 23:54:00.
        QLabel* strip = Child<QLabel>(*t.window, "station_status");
        // This is the first row marked chosen, which the strip must count down to.
        const QString chosen = shown.filter(QStringLiteral("chosen")).front();
        // The name starts at column 31 and ends at the first double space. A single-spaced name
        // such as NOAA 15 stays whole.
        const QString name = chosen.mid(31).section(QStringLiteral("  "), 0, 0).trimmed();
        QVERIFY2(strip->text().startsWith(name + QStringLiteral(" AOS in ")), qPrintable(strip->text() + " / " + name));
        // It counts down to the AOS minute the list shows.
        const QString aos = chosen.mid(12, 5);
        // The AOS falls after midnight, so its minutes past midnight plus the 6 minutes from 23:54
        // give the wait. For example, AOS 01:20 gives 80 + 6 = 86 minutes, and AOS 00:30 gives 36.
        const int minutes = aos.left(2).toInt() * 60 + aos.mid(3, 2).toInt() + 6;
        // A wait of an hour or more is shown as h:mm:00, with the minutes zero-padded: 86 minutes
        // gives "1:26:00". Under an hour it is m:00: 36 minutes gives "36:00".
        const QString countdown = minutes >= 60 ? QStringLiteral("%1:%2:00").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'))
                                                : QStringLiteral("%1:00").arg(minutes);
        QCOMPARE(strip->text(), name + QStringLiteral(" AOS in ") + countdown + QStringLiteral(", at ") + aos + QStringLiteral(" (UT)"));
        // The strip's accessible name is its text under a fixed prefix.
        QCOMPARE(strip->accessibleName(), QStringLiteral("Station status: ") + strip->text());
    }

    // With "Pass Details" checked the selected satellite's list, the list by time and their
    // printouts are what `passlist --details`, `timelist --details` and their `--pdf` forms give
    // (the printed list by time in one column of the wider lines); the check is kept for the
    // next start.
    void passDetailsAreThePredictorsDetails()
    {
        Tracker t(kNoon);
        // This settings file sets only two buttons, where the export tests' file sets three.
        t.folder.Write("ZeniTrak.cfg", "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n"
                                       " 1  3  0  0  0  0  0  0  0  0  0  0\r\n 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n");
        QVERIFY(t.Start());
        // This shows the second button, so the list by time holds both satellites.
        t.window->tracker().buttons.SetShown(1, 1);
        QAction* details = Child<QAction>(*t.window, "m_details");
        // The action must be checkable and start unchecked. One trigger toggles it on.
        QVERIFY(details->isCheckable() && !details->isChecked());
        details->trigger();
        QVERIFY(details->isChecked());

        // Runs the predictor for NOAA 15 at the window's instant with the given extra arguments.
        // It returns stdout split into non-empty lines. The --pdf calls below ignore the result
        // and run it only for the file it writes.
        const auto predicted = [&t](std::vector<std::string> args) {
            std::vector<std::string> all{"--settings", "ZeniTrak.cfg", "--elements", "Default.kep", "--now",
                                         "2025-12-28 12:00:30", "--sat", "NOAA 15"};
            all.insert(all.end(), args.begin(), args.end());
            const test_support::Result r = test_support::RunPredictor(t.folder.path(), all);
            QStringList lines = QString::fromStdString(r.Out).split(QLatin1Char('\n'));
            lines.removeAll(QString());
            return lines;
        };
        QTest::keyClick(t.window.get(), Qt::Key_F6);
        QListWidget* list = Child<QListWidget>(*t.window, "aos_los");
        QStringList shown = Items(*list);
        // Empty rows are dropped here before comparing with the predictor's non-empty lines.
        shown.removeAll(QString());
        // Row 1, the column heading, ends in "Max at" only with details on.
        QVERIFY(shown[1].endsWith(QStringLiteral("Max at")));
        QCOMPARE(shown, predicted({"passlist", "--details"}));
        // The list is as wide as its lines, within the map.
        QVERIFY(list->width() >= list->sizeHintForColumn(0));
        QVERIFY(list->x() + list->width() <= t.window->map()->width());

        QTest::keyClick(t.window.get(), Qt::Key_F6, Qt::ShiftModifier);
        QStringList byTime = Items(*Child<QListWidget>(*t.window, "aos_los2"));
        // The extra --sat adds NOAA 19 to the common NOAA 15. These arguments are reused with
        // --pdf below.
        std::vector<std::string> args{"--sat", "NOAA 19", "timelist", "--details"};
        QCOMPARE(byTime, predicted(args));

        // F6 brings back the selected satellite's list, so the print below is of it.
        QTest::keyClick(t.window.get(), Qt::Key_F6);
        std::string windowPdf = t.folder.File("window.pdf");
        // Replacing the chooser sends the print to a PDF file with no dialog; returning true lets
        // printing go on. windowPdf is captured by reference, so reassigning it later redirects
        // the next print.
        t.window->printCommands().setPrinterChooser([&windowPdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(windowPdf));
            return true;
        });
        Child<QAction>(*t.window, "m_print")->trigger();
        predicted({"passlist", "--details", "--pdf", "predictor.pdf"});
        // pdftotext -layout writes the text to stdout with the columns kept. This needs the
        // external tool, waits up to 60 seconds and does not check that it finished.
        const auto pdfText = [](const std::string& path) {
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
            pdftotext.waitForFinished(60000);
            return QString::fromUtf8(pdftotext.readAllStandardOutput());
        };
        const QString printed = pdfText(windowPdf);
        QVERIFY2(printed.contains(QStringLiteral("Max at")), qPrintable(printed));
        // The two PDFs are compared by extracted text, not byte for byte.
        QCOMPARE(printed, pdfText(t.folder.File("predictor.pdf")));

        QTest::keyClick(t.window.get(), Qt::Key_F6, Qt::ShiftModifier);
        windowPdf = t.folder.File("window-by-time.pdf");
        Child<QAction>(*t.window, "m_print")->trigger();
        args.insert(args.end(), {"--pdf", "predictor-by-time.pdf"});
        predicted(args);
        const QString byTimePrinted = pdfText(windowPdf);
        // Every printed line holding "Satellite" is a heading. Exactly one per line means the list
        // by time is printed in a single column.
        const QStringList headings = byTimePrinted.split(QLatin1Char('\n')).filter(QStringLiteral("Satellite"));
        QVERIFY2(!headings.isEmpty(), qPrintable(byTimePrinted));
        for (const QString& heading : headings) {
            QCOMPARE(heading.count(QStringLiteral("Satellite")), 1);
            QVERIFY2(heading.trimmed().endsWith(QStringLiteral("Max at")), qPrintable(heading));
        }
        // The 4 characters after "AOS az " in the first row by time must appear in the printout.
        const QString firstPass = byTime.front().mid(byTime.front().indexOf(QStringLiteral("AOS az ")) + 7, 4);
        QVERIFY2(byTimePrinted.contains(firstPass), qPrintable(firstPass + "\n" + byTimePrinted));
        QCOMPARE(byTimePrinted, pdfText(t.folder.File("predictor-by-time.pdf")));

        // Exit comes before the restart, so the details check must have been kept for the new
        // window.
        t.window->Exit();
        const std::unique_ptr<widgets::Display> next = t.Restart();
        QVERIFY(Child<QAction>(*next, "m_details")->isChecked());
    }

    // F6 lists today's passes of the selected satellite; a double-click on another button
    // lists that one; a click on a line closes the list and leaves nothing to print.
    void f6ShowsTodaysListOfTheSelectedSatellite()
    {
        Tracker t(kNoon);
        t.folder.Write("ZeniTrak.cfg", "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n"
                                       " 1  3  0  0  0  0  0  0  0  0  0  0\r\n 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n");
        QVERIFY(t.Start());
        QListWidget* list = Child<QListWidget>(*t.window, "aos_los");
        // The pass list starts hidden and opens only on demand.
        QVERIFY(list->isHidden());

        QTest::keyClick(t.window.get(), Qt::Key_F6);
        QVERIFY(list->isVisible());
        const QStringList lines = Items(*list);
        QCOMPARE(lines.first(), QStringLiteral("      NOAA 15  ( Sun, December 28, 2025 )"));
        QCOMPARE(lines.last(), QString(62, QLatin1Char('-')));
        // Height and x follow integer arithmetic: with 12 lines the height is 12 * 200 / 15 = 160,
        // and x is 3840 / 15 = 256.
        QCOMPARE(list->height(), static_cast<int>(lines.size()) * 200 / 15);
        QCOMPARE(list->x(), 3840 / 15);
        QVERIFY(list->font().bold());
        QVERIFY(PrintEnabled(*t.window));
        // Opening this list sets the state's PrintView to 1.
        QCOMPARE(t.window->tracker().state.PrintView, 1);

        // A double-click on the second button switches the open list to NOAA 19 without closing
        // it.
        QTest::mouseDClick(Child<QLabel>(*t.window, "QuickSat_1"), Qt::LeftButton);
        QVERIFY(list->isVisible());
        QCOMPARE(Items(*list).first(), QStringLiteral("      NOAA 19  ( Sun, December 28, 2025 )"));

        // A click on any row closes the list and turns Print off.
        ClickRow(*list, 1);
        QVERIFY(list->isHidden());
        QVERIFY(!PrintEnabled(*t.window));

        // The "Passlist" button lists today too.
        QTest::mouseClick(Child<QPushButton>(*t.window, "toolbar8"), Qt::LeftButton);
        // The toolbar button reopens the same list.
        QVERIFY(list->isVisible());
        // A click on the map closes it.
        QTest::mouseClick(t.window->map(), Qt::LeftButton, {}, QPoint(20, 400));
        // A click on the map at (20, 400) closes the list.
        QVERIFY(list->isHidden());
    }

    // A selected satellite below 30 degrees of inclination: its own list is refused with a stop
    // box and Print stays off; the lists of every shown satellite and by time leave it out.
    void refusalShowsTheStopBoxWithItsTitle()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        display::Tracker& tracker = t.window->tracker();
        // The selected set's name is kept to check below that no list shows it.
        const std::string name = tracker.model.SelectedSet().Name;
        // The table entry is changed in place to 29.9, just under the 30-degree limit.
        tracker.model.setTable()[tracker.model.SelectedSlot()].Inclination = 29.9f;

        QTest::keyClick(t.window.get(), Qt::Key_Escape);
        QTest::keyClick(t.window.get(), Qt::Key_F6);
        // Exactly one message must come, a stop box with the selected-satellite title and the
        // refusal text.
        QCOMPARE(t.notifier.messages.size(), std::size_t{1});
        QCOMPARE(t.notifier.messages[0].Kind, std::string("stop"));
        QCOMPARE(t.notifier.messages[0].Title, listings::RefusalTitleSelected());
        QCOMPARE(t.notifier.messages[0].Text, listings::RefusalText());
        QVERIFY(!PrintEnabled(*t.window));
        QVERIFY(Child<QListWidget>(*t.window, "aos_los")->isHidden());
        QVERIFY(Child<QListWidget>(*t.window, "aos_los2")->isHidden());

        // Ctrl+F6 and Shift+F6 must show no message. Both lists are then searched for the name,
        // whether or not they are visible.
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                      Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            t.notifier.messages.clear();
            QTest::keyClick(t.window.get(), Qt::Key_Escape);
            QTest::keyClick(t.window.get(), Qt::Key_F6, modifiers);
            QVERIFY(t.notifier.messages.empty());
            for (const char* list : {"aos_los", "aos_los2"}) {
                const auto* widget = Child<QListWidget>(*t.window, list);
                for (int row = 0; row < widget->count(); ++row)
                    QVERIFY2(!widget->item(row)->text().contains(QString::fromStdString(name)),
                             qPrintable(widget->item(row)->text()));
            }
        }
    }

    // Shift+F6 merges the passes of the shown satellites in order of AOS.
    void listByTimeIsSorted()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QTest::mouseClick(Child<QLabel>(*t.window, "QuickSat_12"), Qt::LeftButton);
        QTest::keyClick(t.window.get(), Qt::Key_F6, Qt::ShiftModifier);
        QListWidget* list = Child<QListWidget>(*t.window, "aos_los2");
        QVERIFY(list->isVisible());
        const QStringList lines = Items(*list);
        QVERIFY(!lines.isEmpty());
        // QStringList::sort is a plain string sort, so this equality holds only if each row's
        // leading text orders like its AOS.
        QStringList sorted = lines;
        sorted.sort();
        QCOMPARE(lines, sorted);
        // A hidden list, aos_los3, holds as many rows as the one shown.
        QCOMPARE(Items(*Child<QListWidget>(*t.window, "aos_los3")).size(), lines.size());
        QVERIFY(Child<QListWidget>(*t.window, "aos_los3")->isHidden());
        QCOMPARE(t.window->tracker().state.PrintView, 5);
        ClickRow(*list, 0);
        QVERIFY(list->isHidden());
        QVERIFY(!PrintEnabled(*t.window));
        // After the close, focus is back on the map.
        QVERIFY(t.window->map()->hasFocus());
    }

    // Ctrl+C shows today's ephemeris 21 lines a page; "Next page" goes on and, after the last
    // page, closes the panel and leaves nothing to print.
    void ephemerisPagesForwardAndClosesAfterTheLast()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto* panel = Child<widgets::EphemerisPanel>(*t.window, "Ephem");
        QVERIFY(panel->isHidden());
        QTest::keyClick(t.window.get(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(panel->isVisible());
        QVERIFY(PrintEnabled(*t.window));
        QCOMPARE(Child<QLabel>(*panel, "Label3")->text(), QStringLiteral("NOAA 15"));
        QCOMPARE(Child<QLabel>(*panel, "Header")->text(),
                 QStringLiteral("  Orbit   (UT)     MA    Range  EL  AZ    RR   ALT   Slat  Slon"));
        QVERIFY(Child<QLabel>(*panel, "EphemPage")->font().fixedPitch());
        QVERIFY(panel->message()->isHidden());

        const orbit::DayPassTable& table = t.window->tracker().model.dayPassTable();
        // More than 21 steps ensures there is more than one page.
        const int lines = table.EphemerisStepCount;
        QVERIFY(lines > 21);
        QCOMPARE(Child<QLabel>(*panel, "EphemDate")->text(), QStringLiteral("Sunday, December 28, 2025"));
        // 21 stored lines under four empty ones, and an empty line before each further pass.
        int passesStarted = 0;
        // Only the steps shown on page one after step 1, steps 2 to 21, are counted. Each step
        // that starts a pass adds one empty line.
        for (int k = 2; k <= 21; ++k) passesStarted += table.EphemerisSteps[static_cast<std::size_t>(k)].StartsPass;
        QVERIFY(passesStarted >= 1);
        // The page holds four empty lines, 21 steps and one blank per further pass. Two such
        // passes give 27 lines.
        QCOMPARE(panel->page().size(), 25 + passesStarted);
        // Row 4, after the four empty lines, is step 1.
        QCOMPARE(panel->page()[4], QString::fromStdString(listings::EphemerisLineText(table, 1)));
        int pages = 1;
        auto* next = Child<QPushButton>(*panel, "nextpage");
        QCOMPARE(next->text(), QStringLiteral("&Next page"));
        // Next is clicked until the panel hides. The last line of each visible page is step 21 *
        // pages, capped at the step count.
        while (panel->isVisible()) {
            QTest::mouseClick(next, Qt::LeftButton);
            if (panel->isVisible()) {
                ++pages;
                QCOMPARE(panel->page().last(), QString::fromStdString(
                                                   listings::EphemerisLineText(table, std::min(lines, 21 * pages))));
            }
        }
        // With 50 steps, (50 + 20) / 21 = 3 pages; the third ends at step 50.
        QCOMPARE(pages, (lines + 20) / 21);
        QVERIFY(!PrintEnabled(*t.window));

        // "Exit" closes at once.
        QTest::keyClick(t.window.get(), Qt::Key_Y, Qt::ControlModifier);
        // Ctrl+Y reopens the panel, dated the day before.
        QVERIFY(panel->isVisible());
        QCOMPARE(Child<QLabel>(*panel, "EphemDate")->text(), QStringLiteral("Saturday, December 27, 2025"));
        // Exit hides the panel at once with no further paging, and Print turns off.
        QTest::mouseClick(Child<QPushButton>(*panel, "Exit"), Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QVERIFY(!PrintEnabled(*t.window));
    }

    // A double-click as the platform delivers it (a click, then the double-click) on another
    // satellite button while the pass list or Show Keplers is open shows that satellite there;
    // a single click closes the panel as before.
    void aDoubleClickedButtonFollowsInTheOpenPanel()
    {
        Tracker t(kNoon);
        t.folder.Write("ZeniTrak.cfg", "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n"
                                       " 1  3  0  0  0  0  0  0  0  0  0  0\r\n 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n");
        QVERIFY(t.Start());
        // The platform delivers a double-click as a click followed by the double-click, and this
        // sends both in that order.
        const auto doubleClick = [&](const char* button) {
            QTest::mouseClick(Child<QLabel>(*t.window, button), Qt::LeftButton);
            QTest::mouseDClick(Child<QLabel>(*t.window, button), Qt::LeftButton);
        };
        QListWidget* list = Child<QListWidget>(*t.window, "aos_los");
        QTest::keyClick(t.window.get(), Qt::Key_F6);
        QVERIFY(list->isVisible());
        // The open pass list follows the double-clicked button to NOAA 19.
        doubleClick("QuickSat_1");
        QVERIFY(list->isVisible());
        QCOMPARE(Items(*list).first(), QStringLiteral("      NOAA 19  ( Sun, December 28, 2025 )"));

        auto* panel = Child<widgets::ElementsPanel>(*t.window, "Elements");
        Child<QAction>(*t.window, "m_showkeps")->trigger();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->nameLabel()->text(), QStringLiteral("NOAA 19"));
        // Show Keplers follows the double-click back to NOAA 15.
        doubleClick("QuickSat_0");
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->nameLabel()->text(), QStringLiteral("NOAA 15"));

        // A single click on another button closes the panel.
        QTest::mouseClick(Child<QLabel>(*t.window, "QuickSat_1"), Qt::LeftButton);
        QVERIFY(panel->isHidden());
    }

    // "Show Keplers" shows the selected set; a click on the panel closes it with nothing left
    // to print, a click on its name label closes it and keeps the elements to print.
    void elementsPanelClicks()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        QAction* keplers = Child<QAction>(*t.window, "m_showkeps");
        auto* panel = Child<widgets::ElementsPanel>(*t.window, "Elements");
        keplers->trigger();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->nameLabel()->text(), QStringLiteral("NOAA 15"));
        QCOMPARE(panel->lines().at(2), QStringLiteral(" Designation       25338"));
        QCOMPARE(panel->lines().at(14), QStringLiteral(" Element set dated December 27"));
        QCOMPARE(panel->lines().mid(15), (QStringList{QStringLiteral(" Epoch (UT)        2025-12-27 06:32:38"),
                                                      QStringLiteral(" Age               1.2 days")}));
        QVERIFY(PrintEnabled(*t.window));

        // A click on the name label hides the panel but keeps Print on, with PrintView at 3.
        QTest::mouseClick(panel->nameLabel(), Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QVERIFY(PrintEnabled(*t.window));
        QCOMPARE(t.window->tracker().state.PrintView, 3);

        keplers->trigger();
        // A click on one of the lines is a click on the panel.
        QTest::mouseClick(Child<QLabel>(*panel, "Elements_5"), Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QVERIFY(!PrintEnabled(*t.window));
        QCOMPARE(t.window->tracker().state.PrintView, 0);
    }
};

// Returns the test case as a plain QObject for a runner to execute.
std::unique_ptr<QObject> NewListWindowsTest()
{
    return std::make_unique<ListWindowsTest>();
}

#include "list_windows_test.moc"
