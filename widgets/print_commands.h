#pragma once
// The printing commands of the main window: "P&rint" (the view on show), the 7- and 14-day
// listings to the printer or their files, and the print jobs of the monthly lists. Print and the
// listings show their pages in a print preview first, from which the user prints (through the
// system's print dialog) or cancels; a test sets a chooser in place of both. A failing printer is
// told in one message.
#include <functional>
#include <memory>
#include <string>

#include <QObject>

#include "display/list_controller.h"
#include "display/listing_controller.h"
#include "display/print_controller.h"
#include "listings/print_sink.h"
#include "settings/notifier.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace widgets {

class MapPanels;

// A file of that name in the user's documents folder (the home folder when there is none): where
// print files and exports are proposed.
QString DocumentsFile(const std::string& fileName);

class PrintCommands final : public QObject {
    Q_OBJECT

public:
    PrintCommands(QWidget& window, display::Tracker& tracker, settings::Notifier& notifier,
                  display::ListController& lists, MapPanels& panels);

    // Chooses the printer before a print job; false cancels the job. The system's print dialog
    // when none is set; tests set one that prints to a PDF file.
    using PrinterChooser = std::function<bool(QPrinter&)>;
    void setPrinterChooser(PrinterChooser chooser) { printerChooser_ = std::move(chooser); }
    // Called with the print preview once it is open (tests close it).
    using PreviewShown = std::function<void(QPrintPreviewDialog&)>;
    void setPreviewShown(PreviewShown shown) { previewShown_ = std::move(shown); }
    // The printer's sink for one job of the monthly lists; null when the user cancels.
    using PrintSinkFactory = std::function<std::unique_ptr<listings::PrintSink>()>;
    // Tests set one in place of the printer's job.
    void setPrintSinkFactory(PrintSinkFactory factory) { printSinkFactory_ = std::move(factory); }
    // Where the monthly lists print: the factory a test set, else NewPrintJob.
    PrintSinkFactory MonthlyListPrinter();

    // A print job on the printer the user chooses; null when the user cancels.
    std::unique_ptr<listings::PrintSink> NewPrintJob();
    // Prints the view on show: a pass list, the elements or the ephemeris.
    void PrintView();
    // 0 and 1: the 7- and 14-day listing to the printer; 3 and 4: to their files.
    void PrintListing(int item);

signals:
    // A view was printed or its printing failed: the window shows its controls again.
    void viewPrinted();
    // A print job or its preview scanned other days: the model's instant is no longer the time
    // bar's.
    void otherDaysScanned();

private:
    // A printer on the kept page set-up, its job named after `fileName` ("pass-list.pdf"), which
    // is the PDF file proposed in the documents folder.
    std::unique_ptr<QPrinter> NewPrinter(const std::string& fileName) const;
    // Keeps the page set-up of a printer the user chose for the next print jobs.
    void KeepPageSetup(const QPrinter& printer);
    bool ChoosePrinter(QPrinter& printer);
    // Shows the pages `print` draws in the print preview, from which the user prints them or
    // cancels; true when they went to the printer.
    bool PreviewAndPrint(QPrinter& printer, const std::function<void(QPrinter&)>& print);
    // A printer or file that failed, told under `title`; nothing when `failure` is empty.
    void TellFailure(const char* title, const QString& failure);
    // What Print takes from the list windows.
    display::PrintInputs PrintInputsNow() const;

    QWidget& window_;
    display::Tracker& tracker_;
    settings::Notifier& notifier_;
    display::ListController& lists_;
    MapPanels& panels_;
    display::PrintController printController_;
    display::ListingController listingController_;
    PrinterChooser printerChooser_;
    PrintSinkFactory printSinkFactory_;
    PreviewShown previewShown_;
};

}  // namespace widgets
