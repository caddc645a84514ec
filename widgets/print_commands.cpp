#include "widgets/print_commands.h"

#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

#include "listings/day_listing.h"
#include "listings/print_views.h"
#include "printing/page_layout.h"
#include "printing/qt_print_sink.h"
#include "settings/page_setup.h"
#include "widgets/map_panels.h"

namespace widgets {

namespace {

// The busy pointer for as long as a command works.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The print dialog's output file proposed in the user's documents folder under the job's name,
// in place of the toolkit's proposal in the current folder. The preview opens its print dialog
// only when its Print button is pressed: the proposal is made as that dialog is put together.
class PdfFileProposal final : public QObject {
public:
    explicit PdfFileProposal(QString path) : path_(std::move(path)) {}
    // Proposes the file in `dialog`'s output file field (Qt's own print dialog names it "filename").
    void ProposeIn(QObject& dialog) const
    {
        if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) field->setText(path_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(static_cast<QChildEvent*>(event)->child())) ProposeIn(*dialog);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString path_;
};

}  // namespace

QString DocumentsFile(const std::string& fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(QString::fromStdString(fileName));
}

PrintCommands::PrintCommands(QWidget& window, display::Tracker& tracker, settings::Notifier& notifier,
                             display::ListController& lists, MapPanels& panels)
    : QObject(&window),
      window_(window),
      tracker_(tracker),
      notifier_(notifier),
      lists_(lists),
      panels_(panels),
      printController_(tracker),
      listingController_(tracker)
{
}

std::unique_ptr<QPrinter> PrintCommands::NewPrinter(const std::string& fileName) const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printing::ApplyPageSetup(*printer, printing::KeptPageSetup(tracker_.startupFolder));
    const QString file = DocumentsFile(fileName);
    printer->setDocName(QFileInfo(file).completeBaseName());
    // A system without printers prints to a PDF file only: its file is proposed straight away.
    if (printer->outputFormat() == QPrinter::PdfFormat) printer->setOutputFileName(file);
    return printer;
}

void PrintCommands::KeepPageSetup(const QPrinter& printer)
{
    const settings::PageSetup chosen = printing::PageSetupOf(printer);
    if (chosen == printing::KeptPageSetup(tracker_.startupFolder)) return;
    const std::string path = settings::JoinPath(tracker_.startupFolder, settings::kPageSetupFileName);
    tracker_.writeReport.Written(path, settings::WritePageSetupFile(path, chosen));
}

bool PrintCommands::ChoosePrinter(QPrinter& printer)
{
    const bool chosen = printerChooser_ ? printerChooser_(printer) : [&] {
        QPrintDialog dialog(&printer, &window_);
        PdfFileProposal(DocumentsFile(printer.docName().toStdString() + ".pdf")).ProposeIn(dialog);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (chosen) KeepPageSetup(printer);
    return chosen;
}

bool PrintCommands::PreviewAndPrint(QPrinter& printer, const std::function<void(QPrinter&)>& print)
{
    QPrintPreviewDialog preview(&printer, &window_);
    PdfFileProposal proposal(DocumentsFile(printer.docName().toStdString() + ".pdf"));
    preview.installEventFilter(&proposal);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QString::fromUtf8(listings::kPrintTitle));
    preview.setAccessibleName(QStringLiteral("Print preview"));
    // The preview draws the pages, and its Print button (after the print dialog) draws them
    // again on the printer.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&print](QPrinter* target) { print(*target); });
    if (previewShown_) QMetaObject::invokeMethod(this, [this, &preview] { previewShown_(preview); }, Qt::QueuedConnection);
    const bool printed = preview.exec() == QDialog::Accepted;
    if (printed) KeepPageSetup(printer);
    return printed;
}

display::PrintInputs PrintCommands::PrintInputsNow() const
{
    return display::PrintInputs{tracker_.state.ListDay, tracker_.state.EphemerisDay,
                                lists_.PrintFormLines(), lists_.PrintFormDetails()};
}

namespace {

// A print job of its own for the monthly lists: the printer the user chose and the sink on it.
// A printer that fails is told when the job ends.
class PrinterJob final : public listings::PrintSink {
public:
    PrinterJob(std::unique_ptr<QPrinter> printer, settings::Notifier& notifier)
        : printer_(std::move(printer)), sink_(*printer_), notifier_(notifier)
    {
    }
    void Tab(int column) override { sink_.Tab(column); }
    void Spc(int count) override { sink_.Spc(count); }
    void Text(const std::string& text) override { sink_.Text(text); }
    void TextWithin(const std::string& text, int columns) override { sink_.TextWithin(text, columns); }
    void EndLine() override { sink_.EndLine(); }
    void FontSize(int points) override { sink_.FontSize(points); }
    void EmphasisA(bool on) override { sink_.EmphasisA(on); }
    void EmphasisB(bool on) override { sink_.EmphasisB(on); }
    int LinesLeft() override { return sink_.LinesLeft(); }
    void NewPage() override { sink_.NewPage(); }
    void SetPageFooter(listings::PageFooter footer) override { sink_.SetPageFooter(std::move(footer)); }
    void EndJob() override
    {
        sink_.EndJob();
        if (sink_.failed())
            notifier_.Stop(listings::kPrintTitle, listings::PrinterFailure(sink_.failure().toStdString()));
    }

private:
    std::unique_ptr<QPrinter> printer_;
    printing::QtPrintSink sink_;
    settings::Notifier& notifier_;
};

}  // namespace

PrintCommands::PrintSinkFactory PrintCommands::MonthlyListPrinter()
{
    if (printSinkFactory_) return printSinkFactory_;
    return [this] { return NewPrintJob(); };
}

std::unique_ptr<listings::PrintSink> PrintCommands::NewPrintJob()
{
    std::unique_ptr<QPrinter> printer = NewPrinter(listings::kMonthlyPrintFileName);
    if (!ChoosePrinter(*printer)) return nullptr;
    return std::make_unique<PrinterJob>(std::move(printer), notifier_);
}

void PrintCommands::PrintView()
{
    const std::unique_ptr<QPrinter> job = NewPrinter(listings::PrintFileName(tracker_.state.PrintView));
    QPrinter& printer = *job;
    // Each drawing of the preview prints the same view from the same inputs; a cancelled
    // preview leaves the view to print as it was.
    const std::int16_t view = tracker_.state.PrintView;
    const display::PrintInputs inputs = PrintInputsNow();
    QString failure;
    const auto print = [&](QPrinter& target) {
        tracker_.state.PrintView = view;
        BusyPointer busy;
        printing::QtPrintSink sink(target);
        printController_.Print(sink, inputs);
        failure = sink.failed() ? sink.failure() : QString();
    };
    if (printerChooser_) {
        if (!ChoosePrinter(printer)) return;
        print(printer);
    } else if (!PreviewAndPrint(printer, print)) {
        tracker_.state.PrintView = view;
        emit otherDaysScanned();
        return;
    }
    // The ephemeris is printed from its stored lines; its panel closes.
    if (view == listings::kPrintEphemeris) panels_.HideListPanels();
    TellFailure(listings::kPrintTitle, failure);
    emit otherDaysScanned();
    emit viewPrinted();
}

void PrintCommands::TellFailure(const char* title, const QString& failure)
{
    if (!failure.isEmpty()) notifier_.Stop(title, listings::PrinterFailure(failure.toStdString()));
}

void PrintCommands::PrintListing(int index)
{
    if (!display::ListingToPrinter(index)) {
        {
            BusyPointer busy;
            listingController_.WriteListingFile(index);
        }
        emit otherDaysScanned();
        return;
    }
    const std::unique_ptr<QPrinter> job = NewPrinter(listings::ListingPrintFileName(display::ListingDays(index)));
    QPrinter& printer = *job;
    QString failure;
    const auto print = [&](QPrinter& target) {
        BusyPointer busy;
        panels_.ShowBusy();
        printing::QtPrintSink sink(target);
        listingController_.PrintListing(index, sink);
        lists_.KeepPrintFormLines(listingController_.LastDayLines());
        panels_.HideBusy();
        failure = sink.failed() ? sink.failure() : QString();
    };
    if (printerChooser_) {
        if (!ChoosePrinter(printer)) return;
        print(printer);
    } else if (!PreviewAndPrint(printer, print)) {
        emit otherDaysScanned();
        return;
    }
    emit otherDaysScanned();
    TellFailure(listings::kListingTitle, failure);
}

}  // namespace widgets
