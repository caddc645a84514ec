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
#include "widgets/main_window.h"
#include "widgets/map_view.h"

namespace widgets {

namespace {

// The busy pointer for as long as a command works.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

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
    splash->move((map_->width() - splash->width()) / 2, (map_->height() - splash->height()) / 2);
    splash->hide();
    return splash;
}

bool Display::ChoosePrinter(QPrinter& printer)
{
    if (printerChooser_) return printerChooser_(printer);
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

display::PrintInputs Display::PrintInputsNow() const
{
    // The list day, the ephemeris day and the list by time's print lines come from the pass
    // lists; until they are shown the defaults print today.
    return display::PrintInputs{};
}

void Display::m_print_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(printer)) return;
    QString failure;
    {
        BusyPointer busy;
        printing::QtPrintSink sink(printer);
        printController_.m_print_Click(sink, PrintInputsNow());
        if (sink.failed()) failure = sink.failure();
    }
    if (!failure.isEmpty()) notifier_.Stop(listings::kPrintTitle, listings::PrinterFailure(failure.toStdString()));
    ShowControls();
}

void Display::m_sevenday_Click(int index)
{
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
        splash_->repaint();
        printing::QtPrintSink sink(printer);
        listingController_.PrintListing(index, sink);
        splash_->hide();
        if (sink.failed()) failure = sink.failure();
    }
    if (!failure.isEmpty()) notifier_.Stop(listings::kListingTitle, listings::PrinterFailure(failure.toStdString()));
}

}  // namespace widgets
