// The main window's printing commands: the dialog that chooses the printer, the busy panel of
// the printer listing, and the failures told in one message.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "listings/day_listing.h"
#include "listings/print_views.h"
#include "printing/qt_print_sink.h"
#include "widgets/list_panels.h"
#include "widgets/main_window.h"
#include "widgets/map_view.h"

namespace widgets {

namespace {

// The busy pointer for as long as a command works.
struct BusyPointer {
    // Qt keeps override cursors on a stack, so each wait cursor set here must be undone by exactly
    // one restore; copying is deleted so that no second destructor pops the stack again.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

// Builds the panel shown over the map while a listing goes to the printer: one bold, centred label
// per entry of listings::kSplashLines, sized to fit and returned hidden.
QFrame* Display::MakeSplash()
{
    auto* splash = new QFrame(map_);
    splash->setObjectName(QStringLiteral("splash"));
    splash->setFrameShape(QFrame::Panel);
    splash->setFrameShadow(QFrame::Raised);
    splash->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(splash);
    for (const char* line : listings::kSplashLines) {
        auto* label = new QLabel(QLatin1String(line), splash);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
    }
    splash->adjustSize();
    // Centres on the map's size at creation; for example, a map 800 pixels wide and a panel 200
    // wide gives x = 300. m_sevenday_Click centres it again before each show because the map may
    // have been resized since.
    splash->move((map_->width() - splash->width()) / 2, (map_->height() - splash->height()) / 2);
    splash->hide();
    return splash;
}

// A chooser that is set replaces the dialog entirely. Otherwise the system dialog edits `printer`
// in place, and only Accepted counts as a go-ahead.
bool Display::ChoosePrinter(QPrinter& printer)
{
    if (printerChooser_) return printerChooser_(printer);
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

// The days and form lines are read when this is called, so they reflect any panel changes made
// just before.
display::PrintInputs Display::PrintInputsNow() const
{
    return display::PrintInputs{tracker_.state.ListDay, tracker_.state.EphemerisDay,
                                listController_.PrintFormLines()};
}

namespace {

// A print job of its own for the monthly lists: the printer the user chose and the sink on it.
// A printer that fails is told when the job ends.
class PrinterJob final : public listings::PrintSink {
public:
    // printer_ is declared before sink_, so it is built first and *printer_ is valid when sink_
    // binds to it. The sink is also destroyed before the printer.
    PrinterJob(std::unique_ptr<QPrinter> printer, settings::Notifier& notifier)
        : printer_(std::move(printer)), sink_(*printer_), notifier_(notifier)
    {
    }
    // Every drawing call is passed straight to the sink; only EndJob adds anything of its own.
    void Tab(int column) override { sink_.Tab(column); }
    void Spc(int count) override { sink_.Spc(count); }
    void Text(const std::string& text) override { sink_.Text(text); }
    void EndLine() override { sink_.EndLine(); }
    void FontSize(int points) override { sink_.FontSize(points); }
    void EmphasisA(bool on) override { sink_.EmphasisA(on); }
    void EmphasisB(bool on) override { sink_.EmphasisB(on); }
    // The failure is checked only once the job has ended, so a printer failing mid-job is told
    // just once, under kPrintTitle.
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

// The printer's ownership moves into the PrinterJob, which keeps it alive for the whole monthly
// compile.
std::unique_ptr<listings::PrintSink> Display::NewPrintJob()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!ChoosePrinter(*printer)) return nullptr;
    return std::make_unique<PrinterJob>(std::move(printer), notifier_);
}

void Display::m_print_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(printer)) return;
    QString failure;
    {
        BusyPointer busy;
        // The ephemeris is printed from its stored lines; its panel closes.
        if (tracker_.state.PrintView == 2 && listPanels_) listPanels_->HidePanels();
        printing::QtPrintSink sink(printer);
        printController_.m_print_Click(sink, PrintInputsNow());
        if (sink.failed()) failure = sink.failure();
    }
    if (!failure.isEmpty()) notifier_.Stop(listings::kPrintTitle, listings::PrinterFailure(failure.toStdString()));
    // Runs after success or failure, but not when the printer dialog was cancelled.
    ShowControls();
}

void Display::m_sevenday_Click(int index)
{
    // Listings that do not go to the printer are written to their file at once, with no dialog and
    // no splash.
    if (!display::ListingToPrinter(index)) {
        BusyPointer busy;
        listingController_.WriteListingFile(index);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(printer)) return;
    QString failure;
    {
        BusyPointer busy;
        splash_->move((map_->width() - splash_->width()) / 2, (map_->height() - splash_->height()) / 2);
        splash_->show();
        splash_->raise();
        // repaint() paints at once rather than queuing an update, so the panel is visible while
        // PrintListing runs within this same call.
        splash_->repaint();
        printing::QtPrintSink sink(printer);
        listingController_.PrintListing(index, sink);
        // The last day's form lines are kept in the list controller, where PrintInputsNow takes
        // them for a later Print.
        listController_.KeepPrintFormLines(listingController_.LastDayLines());
        splash_->hide();
        if (sink.failed()) failure = sink.failure();
    }
    // Failures are told under the listing's title, and unlike Print no ShowControls follows.
    if (!failure.isEmpty()) notifier_.Stop(listings::kListingTitle, listings::PrinterFailure(failure.toStdString()));
}

}  // namespace widgets
