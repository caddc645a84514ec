// Printing from the window: Print and the extended printout through QPrinter into PDF files,
// read back with pdftotext; the cancelled dialog, the failing printer and the listing files.
#include <memory>
#include <string>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPageLayout>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "display/print_controller.h"
#include "listings/print_views.h"
#include "orbit/calendar.h"
#include "settings/page_setup.h"
#include "settings/settings_files.h"
#include "support/run_predictor.h"
#include "ui_support.h"
#include "widgets/print_commands.h"

namespace {

using ui_test::Tracker;
using ui_test::kNoon;

// Finds one of the window's actions by its object name. When no action matches, it logs a warning
// naming the action and returns null.
QAction* Item(QWidget& window, const char* name)
{
    auto* item = window.findChild<QAction*>(QLatin1String(name));
    if (!item) qWarning("no item named %s", name);
    return item;
}

// The page text of a PDF file, its columns kept.
QString PdfText(const QString& path)
{
    // Runs the external pdftotext tool with -layout, so columns keep their horizontal placement,
    // and with "-" as the output, so the text comes back on standard output.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // waitForFinished also returns false when the tool cannot start. The returned sentence is one
    // that no test looks for, so the contains checks fail and print it.
    if (!pdftotext.waitForFinished(60000)) return QStringLiteral("pdftotext did not run");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Chooses a PDF file as the printer, as a user would in the print dialog, and counts the asks;
// keeps the page layout the printer came with and, when set, chooses another one.
struct PdfChooser {
    // The print commands call this in place of the print dialog. Returning false acts as a
    // cancelled dialog. The ask is counted and the offered layout recorded before accept is read,
    // so a refused ask is still seen.
    bool operator()(QPrinter& printer)
    {
        ++asked;
        // Read at the moment of asking, so a test can tell that the splash frame was already
        // hidden before the dialog would show, not only afterwards.
        splashShownWhenAsked = splash != nullptr && splash->isVisible();
        // The layout the window prepared for this printer. Tests compare it with the defaults or
        // with a page setup saved by an earlier job.
        offered = printer.pageLayout();
        if (!accept) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Acts like a user changing orientation and margins in the dialog.
        // thePageSetUpChosenIsKept checks that these values reach the page-setup file.
        if (choose) {
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        }
        return true;
    }
    // Read at each ask, so a test can point the next job at a new file.
    QString path;
    // Set to false to make the next ask refuse, as Cancel would.
    bool accept = true;
    bool choose = false;
    // Checked at each ask; null skips the check and leaves splashShownWhenAsked false.
    QFrame* splash = nullptr;
    // Lets tests show one ask per printed job, and none for output written to a file.
    int asked = 0;
    bool splashShownWhenAsked = false;
    QPageLayout offered;
};

// The pages of a PDF file's text, as pdftotext ends each with a form feed.
QStringList Pages(const QString& text)
{
    // The form feed after the last page leaves an empty or blank tail, which is dropped so the
    // count equals the page count. For example, "A\fB\f" splits into "A", "B", "" and yields two
    // pages, and empty text yields no pages.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Each slot builds its own Tracker, so no state passes between tests. The chooser is handed over
// through a lambda that holds a shared_ptr, so the test can keep changing and reading it
// afterwards.
class PrintTest : public QObject {
    Q_OBJECT

private slots:
    // Tomorrow's list of the selected satellite (F7), then Print: the printout is that day's,
    // named " tomorrow ", with its passes.
    void printAfterAListPrintsThatListsDay()
    {
        // Dates asserted below in the printed text depend on this fixed starting clock.
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto chooser = std::make_shared<PdfChooser>();
        chooser->path = QString::fromStdString(t.folder.File("list.pdf"));
        // The copied shared_ptr keeps the chooser alive for as long as the window holds the
        // function.
        t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });
        QTest::keyClick(t.window.get(), Qt::Key_F7);
        QAction* print = Item(*t.window, "m_print");
        QVERIFY(print->isEnabled());
        print->trigger();
        const QString text = PdfText(chooser->path);
        // -layout pads columns with blanks, hence " +" between the date and the marker.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Monday, December 29, 2025 +\\[ tomorrow \\]"))),
                 qPrintable(text));
        // On failure, QVERIFY2 prints the whole extracted text so its layout can be inspected.
        QVERIFY2(text.contains(QStringLiteral("NOAA 15")), qPrintable(text));
    }

    // The monthly list to the printer goes through the print dialog's printer.
    void monthlyListPrintsOnTheChosenPrinter()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto chooser = std::make_shared<PdfChooser>();
        chooser->path = QString::fromStdString(t.folder.File("monthly.pdf"));
        t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });
        // Asks the chooser once and returns a sink writing to the chosen printer, or null when the
        // chooser refuses, as the last check shows.
        std::unique_ptr<listings::PrintSink> job = t.window->printCommands().NewPrintJob();
        QVERIFY(job);
        job->FontSize(11);
        job->Text("NOAA 15");
        job->EndLine();
        // EndJob closes the job, so the PDF exists before it is read back below.
        job->EndJob();
        QCOMPARE(chooser->asked, 1);
        QVERIFY(PdfText(chooser->path).contains(QStringLiteral("NOAA 15")));
        // A refused ask gives no job at all, rather than a job without a printer.
        chooser->accept = false;
        QVERIFY(!t.window->printCommands().NewPrintJob());
    }

    // Print takes the view recorded in PrintView and prints it as one job with one ask. After the
    // elements Print stays enabled, which the second trigger needs, since trigger does nothing on
    // a disabled action. After the ephemeris, PrintView is cleared and Print disabled.
    void printPrintsTheViewIntoOneJob()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto chooser = std::make_shared<PdfChooser>();
        chooser->path = QString::fromStdString(t.folder.File("elements.pdf"));
        t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });

        // The elements of the selected satellite, NOAA 15.
        t.window->tracker().state.PrintView = listings::kPrintElements;
        QAction* print = Item(*t.window, "m_print");
        // Enabled by hand, because no list has been shown to enable it.
        print->setEnabled(true);
        print->trigger();
        QCOMPARE(chooser->asked, 1);
        const QString text = PdfText(chooser->path);
        QVERIFY2(text.contains(QStringLiteral("Keplerian elements at December 27")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Designation +25338"))), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Inclination +98\\.5211\u00B0"))), qPrintable(text));
        // A successful print sends nothing to the notifier.
        QVERIFY(t.notifier.messages.empty());

        // The ephemeris: printed once, then Print has nothing left to print.
        t.window->tracker().state.PrintView = listings::kPrintEphemeris;
        // The same chooser now writes a second file for the second job.
        chooser->path = QString::fromStdString(t.folder.File("ephemeris.pdf"));
        print->trigger();
        const QString ephemeris = PdfText(chooser->path);
        QVERIFY2(ephemeris.contains(QRegularExpression(QStringLiteral("Orbit +Time +MA +Range"))), qPrintable(ephemeris));
        QVERIFY2(ephemeris.contains(QStringLiteral("Sunday, December 28, 2025")), qPrintable(ephemeris));
        QCOMPARE(t.window->tracker().state.PrintView, std::int16_t{0});
        QVERIFY(!print->isEnabled());
    }

    // Print and the listing to the printer open the print preview with the job's pages; closing
    // it prints nothing and leaves the view to print as it was.
    void thePreviewShowsThePagesAndCancels()
    {
        // Both previews are closed by the hook below, so neither Print nor PrintListing produces
        // output or changes state.
        Tracker t(kNoon);
        QVERIFY(t.Start());
        int shown = 0;
        int pages = 0;
        // Called with the dialog visible. Rejecting it inside the hook ends the dialog, so trigger
        // returns without printing.
        t.window->printCommands().setPreviewShown([&](QPrintPreviewDialog& preview) {
            ++shown;
            QVERIFY(preview.isVisible());
            // The job is named after the view, and a PDF file is proposed in the documents folder.
            const QString name = shown == 1 ? QStringLiteral("ephemeris") : QStringLiteral("7-day-listing");
            QCOMPARE(preview.printer()->docName(), name);
            // The proposed file is checked only when the printer's format is PDF. QFileInfo
            // comparison matches the same file even when the path strings differ in form.
            if (preview.printer()->outputFormat() == QPrinter::PdfFormat)
                QCOMPARE(QFileInfo(preview.printer()->outputFileName()),
                         QFileInfo(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                       .filePath(name + QStringLiteral(".pdf"))));
            if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) {
                // updatePreview lays out the pages now, so pageCount reflects the job rather than
                // an unpainted preview.
                widget->updatePreview();
                pages = widget->pageCount();
            }
            preview.reject();
        });
        t.window->tracker().state.PrintView = listings::kPrintEphemeris;
        QAction* print = Item(*t.window, "m_print");
        print->setEnabled(true);
        print->trigger();
        QCOMPARE(shown, 1);
        QVERIFY(pages >= 1);
        // Unlike a completed ephemeris print, the cancelled one leaves PrintView set and Print
        // enabled.
        QCOMPARE(t.window->tracker().state.PrintView, std::int16_t{listings::kPrintEphemeris});
        QVERIFY(print->isEnabled());

        pages = 0;
        t.window->printCommands().PrintListing(0);
        QCOMPARE(shown, 2);
        // The 7-day listing needs at least two pages.
        QVERIFY(pages >= 2);
        QVERIFY(t.notifier.messages.empty());
    }

    // The window prints the 7-day listing on the pages zenitrak-predict --pdf makes of it: as many
    // pages, with the same text on each, footers included, and every satellite's whole name.
    void theWindowsPagesAreThePredictorsPages()
    {
        Tracker t(kNoon);
        // Written before Start, so the window loads this configuration instead of its defaults.
        // The predictor below runs in the same folder.
        t.folder.Write("ZeniTrak.cfg", "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n"
                                       " 1  9 10  0  0  0  0  0  0  0  0  0\r\n 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n");
        QVERIFY(t.Start());
        auto chooser = std::make_shared<PdfChooser>();
        chooser->path = QString::fromStdString(t.folder.File("window.pdf"));
        t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });
        // Beside NOAA 15, two sets named longer than a print line holds their names.
        t.window->tracker().buttons.SetShown(1, 1);
        t.window->tracker().buttons.SetShown(2, 1);
        t.window->printCommands().PrintListing(0);
        // With no page setup saved yet, the offered layout is portrait with 15 mm margins.
        QCOMPARE(chooser->offered.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
        QCOMPARE(chooser->offered.orientation(), QPageLayout::Portrait);

        // A fixed --now and one --sat per slot, in ShownSlots order, so the predictor lists the
        // same satellites as the window.
        std::vector<std::string> args = {"--now", "2025-12-28 12:00:30", "--all"};
        const display::Tracker& tracker = t.window->tracker();
        for (const int slot : display::ShownSlots(tracker))
            args.insert(args.end(), {"--sat", tracker.model.setTable()[slot].Name});
        // More than the three starting arguments means at least one --sat was added.
        QVERIFY(args.size() > 3);
        args.insert(args.end(), {"listing", "--days", "7", "--pdf", "predictor.pdf"});
        const test_support::Result r = test_support::RunPredictor(t.folder.path(), args);
        QVERIFY2(r.Status == 0, r.Err.c_str());

        const QStringList window = Pages(PdfText(chooser->path));
        const QStringList predictor = Pages(PdfText(QString::fromStdString(t.folder.File("predictor.pdf"))));
        // Two pages or more, so page breaks and footers are part of the comparison.
        QVERIFY(window.size() >= 2);
        QCOMPARE(window.size(), predictor.size());
        // Each page is compared as -layout text, so column placement must match as well as words.
        for (int page = 0; page < window.size(); ++page) QCOMPARE(window[page], predictor[page]);
        int longNames = 0;
        for (const int slot : display::ShownSlots(tracker)) {
            const QString name = QString::fromStdString(tracker.model.setTable()[slot].Name);
            // Names longer than 12 characters count as long. At least one is required below, so a
            // shortened long name would fail the contains check.
            longNames += name.size() > 12;
            // Blanks on both sides make sure the whole name stands as a column, not just a prefix
            // of it.
            QVERIFY2(window.front().contains(QStringLiteral("  ") + name + QStringLiteral("  ")), qPrintable(name + "\n" + window.front()));
        }
        QVERIFY(longNames > 0);
        // The last page's footer carries the total, for example "Page 3" for a three-page
        // printout.
        QVERIFY2(window.back().contains(QStringLiteral("Page %1").arg(window.size())), qPrintable(window.back()));
    }

    // Print after the Station Plan list prints the list's lines, on the pages `zenitrak-predict
    // plan --pdf` makes of the same plan.
    void theStationPlanPrintsItsListAsThePredictorDoes()
    {
        Tracker t(kNoon);
        // Default station settings, formatted as a file, give the plan a known station. The plan
        // file gives NOAA 15 a priority.
        t.folder.Write("ZeniTrak.cfg", settings::FormatStationSettings(settings::StationSettings{}));
        t.folder.Write("StationPlan.cfg", "priority NOAA 15 = 0.9\r\n");
        QVERIFY(t.Start());
        auto chooser = std::make_shared<PdfChooser>();
        chooser->path = QString::fromStdString(t.folder.File("plan.pdf"));
        t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });
        // Opening the Station Plan fills the aos_los2 list and must enable Print, with at least
        // three rows.
        Item(*t.window, "m_plan")->trigger();
        auto* list = t.window->findChild<QListWidget*>(QStringLiteral("aos_los2"));
        QVERIFY(list && list->count() >= 3);
        QAction* print = Item(*t.window, "m_print");
        QVERIFY(print->isEnabled());
        QCOMPARE(listings::PrintFileName(t.window->tracker().state.PrintView), std::string("station-plan.pdf"));
        print->trigger();
        const QString text = PdfText(chooser->path);
        QVERIFY2(text.contains(QStringLiteral("Station Plan")), qPrintable(text));
        // pdftotext gives the columns' places, not their blanks.
        const QString words = text.simplified();
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(words.contains(list->item(row)->text().simplified()), qPrintable(list->item(row)->text() + "\n" + text));

        const test_support::Result r = test_support::RunPredictor(
            t.folder.path(), {"--now", "2025-12-28 12:00:30", "--sat", "NOAA 15", "plan", "--pdf", "predictor.pdf"});
        QVERIFY2(r.Status == 0, r.Err.c_str());
        const QStringList window = Pages(text);
        const QStringList predictor = Pages(PdfText(QString::fromStdString(t.folder.File("predictor.pdf"))));
        // Unlike the row check, this compares the raw pages, so spacing must match the predictor's
        // exactly.
        QCOMPARE(window, predictor);
    }

    // The orientation and margins chosen in the print dialog are kept for the next print jobs.
    void thePageSetUpChosenIsKept()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto chooser = std::make_shared<PdfChooser>();
        chooser->path = QString::fromStdString(t.folder.File("elements.pdf"));
        chooser->choose = true;
        t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });
        t.window->tracker().state.PrintView = listings::kPrintElements;
        // PrintView is called directly rather than through the action, so no enabling is needed.
        t.window->printCommands().PrintView();
        // The chooser's landscape choice and 20 mm margins are saved in this one-line form, ended
        // by CRLF.
        QCOMPARE(t.folder.Read(settings::kPageSetupFileName), std::string("landscape 20.0 20.0 20.0 20.0\r\n"));

        chooser->choose = false;
        // The next job's offered layout starts from the saved setup, not from the 15 mm portrait
        // defaults.
        t.window->printCommands().PrintListing(0);
        QCOMPARE(chooser->offered.orientation(), QPageLayout::Landscape);
        QCOMPARE(chooser->offered.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
        QVERIFY(t.notifier.messages.empty());
    }

    // The 7-day listing scans six days ahead; the map and the tracking panel are drawn again at
    // the time bar's day straight after, not at the next minute.
    void aListingLeavesTheMapOnTheTimeBarsDay()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        orbit::OrbitalModel& model = t.window->tracker().model;
        const orbit::ClockState& c = model.clockState();
        // Day number of the clock's date, compared with the model's computed instant after each
        // listing.
        const std::int32_t today = orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay);
        // Listing items 3 and 0 each run with a fresh chooser, and neither may leave the model on
        // a day it scanned.
        for (const int item : {3, 0}) {
            auto chooser = std::make_shared<PdfChooser>();
            chooser->path = QString::fromStdString(t.folder.File("week.pdf"));
            t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });
            t.window->printCommands().PrintListing(item);
            // Checked straight after the listing with no timer tick in between, so the listing
            // itself must have put the model back.
            QCOMPARE(model.computeInstant().InstantDayNumber, today);
        }
    }

    // A refused dialog writes no file, keeps PrintView and sends no message. An output file that
    // cannot be created gives exactly one "stop" message, titled Print, naming the path and the
    // system error.
    void aCancelledDialogPrintsNothingAndAFailingPrinterIsTold()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto chooser = std::make_shared<PdfChooser>();
        t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });
        t.window->tracker().state.PrintView = listings::kPrintEphemeris;

        chooser->accept = false;
        // The path is set even though the ask is refused, so the test can check that nothing
        // appears there.
        chooser->path = QString::fromStdString(t.folder.File("never.pdf"));
        t.window->printCommands().PrintView();
        QVERIFY(!QFile::exists(chooser->path));
        QCOMPARE(t.window->tracker().state.PrintView, std::int16_t{listings::kPrintEphemeris});
        QVERIFY(t.notifier.messages.empty());

        chooser->accept = true;
        // The folder "missing" is never created, so the output file cannot be opened.
        chooser->path = QString::fromStdString(t.folder.File("missing/elements.pdf"));
        t.window->tracker().state.PrintView = listings::kPrintElements;
        t.window->printCommands().PrintView();
        QCOMPARE(t.notifier.messages.size(), std::size_t{1});
        QCOMPARE(t.notifier.messages[0].Kind, std::string("stop"));
        QCOMPARE(t.notifier.messages[0].Title, std::string("Print"));
        const QString message = QString::fromStdString(t.notifier.messages[0].Text);
        // The message must carry both the failed path and the system's error text.
        QVERIFY2(message.contains(chooser->path) && message.contains(QStringLiteral("No such file or directory")),
                 qPrintable(message));
    }

    // m_sevenday_0 prints the week through the chooser with the splash hidden. m_sevenday_4 writes
    // a 14-day listing to a text file without asking for a printer.
    void extendedPrintoutToPrinterAndToFile()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto chooser = std::make_shared<PdfChooser>();
        chooser->path = QString::fromStdString(t.folder.File("week.pdf"));
        chooser->splash = t.window->findChild<QFrame*>(QStringLiteral("splash"));
        // The splash checks below mean something only if the frame exists.
        QVERIFY(chooser->splash != nullptr);
        t.window->printCommands().setPrinterChooser([chooser](QPrinter& p) { return (*chooser)(p); });

        QAction* toPrinter = Item(*t.window, "m_sevenday_0");
        QVERIFY(toPrinter->isEnabled());
        toPrinter->trigger();
        QCOMPARE(chooser->asked, 1);
        // Already hidden when the chooser is asked, and still hidden after the job.
        QVERIFY(!chooser->splashShownWhenAsked);
        QVERIFY(!chooser->splash->isVisible());
        const QString week = PdfText(chooser->path);
        // The first and last days of the seven-day span starting at the clock's date.
        for (const char* title : {"Sunday, December 28, 2025", "Saturday, January 3, 2026"})
            QVERIFY2(week.contains(QLatin1String(title)), qPrintable(week));
        // A row with N or S, the name, two times, a two-digit number and a degree value, separated
        // by blanks of any width.
        QVERIFY2(week.contains(QRegularExpression(QStringLiteral("[NS] +NOAA 15 +\\d\\d:\\d\\d +\\d\\d:\\d\\d +\\d\\d +\\d\\d\u00B0"))),
                 qPrintable(week));

        Item(*t.window, "m_sevenday_4")->trigger();
        // Still 1, because output to a file asks for no printer.
        QCOMPARE(chooser->asked, 1);
        const std::string fortnight = t.folder.Read("14_day.txt");
        // The text file uses CRLF line ends and reaches the fourteenth day.
        QVERIFY(fortnight.find(" Saturday, January 10, 2026\r\n") != std::string::npos);
        QVERIFY(t.notifier.messages.empty());
    }
};

}  // namespace

// Creates the test object, so a runner can execute its slots.
std::unique_ptr<QObject> NewPrintTest()
{
    return std::make_unique<PrintTest>();
}

#include "print_test.moc"
