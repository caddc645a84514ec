#include "predict/predict_listing.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "listings/day_listing.h"
#include "settings/safe_file.h"
#include "settings/settings_files.h"

#ifdef ZENITRAK_PDF
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include "printing/qt_print_sink.h"
#endif

namespace predict {

namespace {

constexpr std::size_t kButtons = settings::kSatelliteButtons;

}  // namespace

// The printed pages into a new file beside the PDF, renamed over it once the printer is done.
std::string WritePrintedPdf(const std::string& pdfPath, const std::string& docName,
                            const std::function<void(listings::PrintSink&)>& print)
{
#ifdef ZENITRAK_PDF
    // A PDF needs fonts but no screen: without a display Qt draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notices (a missing runtime folder, fonts) are not the predictor's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "zenitrak-predict";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    const QString target = QString::fromStdString(pdfPath);
    const QString partial = target + QStringLiteral(".part-%1").arg(::getpid());
    {
        QFile probe(partial);
        if (!probe.open(QIODevice::WriteOnly))
            return "cannot write the PDF file " + pdfPath + ": " + probe.errorString().toStdString();
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(partial);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QString::fromStdString(docName));
    printing::QtPrintSink sink(printer);
    print(sink);
    sink.EndJob();
    if (sink.failed() || std::rename(partial.toLocal8Bit().constData(), pdfPath.c_str()) != 0) {
        QFile::remove(partial);
        return "cannot write the PDF file " + pdfPath + ": " +
               (sink.failed() ? sink.failure().toStdString() : std::string("it could not be renamed into place"));
    }
    return {};
#else
    (void)pdfPath, (void)docName, (void)print;
    return "this zenitrak-predict was built without Qt and cannot write PDF files";
#endif
}

std::string RunListing(orbit::OrbitalModel& model, const settings::StationSettings& station, const Options& o,
                       const std::vector<int>& chosen)
{
    const std::vector<int> sets(chosen.begin(), chosen.begin() + static_cast<long>(std::min(chosen.size(), kButtons)));
    if (chosen.size() > kButtons)
        std::fprintf(stderr, "zenitrak-predict: listing lists the first %zu sets and leaves out %zu more\n", kButtons,
                     chosen.size() - kButtons);
    if (!o.PdfPath.empty()) {
        const std::string error = WritePrintedPdf(o.PdfPath, listings::ListingFileName(o.Days), [&](listings::PrintSink& sink) {
            listings::PrintListing(sink, model, sets, model.computerClock().Now(), o.Days,
                                   listings::StationTextsOf(station), station.MinimumElevation);
        });
        if (!error.empty()) return error;
        if (o.OutputPath.empty()) return {};
    }
    const std::string text = listings::ListingText(model, sets, model.computerClock().Now(), o.Days,
                                                   listings::StationTextsOf(station), station.MinimumElevation);
    if (o.OutputPath.empty()) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return "cannot write the output";
        return {};
    }
    const settings::WriteResult written = settings::WriteFileSafely(o.OutputPath, text);
    if (!written) return "cannot write the listing to " + o.OutputPath + ": " + written.Reason;
    return {};
}

}  // namespace predict
