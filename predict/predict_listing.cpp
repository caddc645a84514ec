#include "predict/predict_listing.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "listings/clock_texts.h"
#include "display/listing_days.h"
#include "listings/day_listing.h"
#include "settings/safe_file.h"
#include "settings/settings_files.h"

#ifdef ZENITRAK_PDF
#include <clocale>

#include <QGuiApplication>
#include <QPrinter>

#include "printing/page_layout.h"
#include "printing/qt_print_sink.h"
#endif

namespace predict {

namespace {

constexpr std::size_t kButtons = settings::kSatelliteButtons;

#ifdef ZENITRAK_PDF
// Why a printer failed: a full disk is told as such, since the PDF engine only says that a page
// could not be started.
std::string PrinterFailure(const printing::QtPrintSink& sink, const std::string& folderFile)
{
    struct statvfs disk {};
    const std::filesystem::path folder = std::filesystem::path(folderFile).parent_path();
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0) {
        const unsigned long long blocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
        if (blocks * disk.f_frsize < 64 * 1024) return std::strerror(ENOSPC);
    }
    return sink.failure().toStdString();
}

// Standard output takes the finished file's bytes.
std::string CopyToStandardOutput(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<char> buffer(64 * 1024);
    while (file) {
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto n = static_cast<std::size_t>(file.gcount());
        if (n > 0 && std::fwrite(buffer.data(), 1, n, stdout) != n)
            return std::string("cannot write the output: ") + std::strerror(errno);
    }
    if (!file.eof()) return "cannot read back the PDF file " + path;
    return std::fflush(stdout) != 0 ? std::string("cannot write the output: ") + std::strerror(errno) : std::string();
}
#endif

}  // namespace

// The printed pages into a temporary beside the PDF, flushed to the disk and renamed over it once
// the printer is done. "-" prints into a temporary of the system's temporary folder and copies it
// to standard output.
std::string WritePrintedPdf(const std::string& pdfPath, const std::string& docName, const std::string& pageFolder,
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
    // The toolkit gave the C library the user's locale; numbers keep the point as their mark.
    std::setlocale(LC_NUMERIC, "C");

    const bool toStandardOutput = pdfPath == kStandardOutput;
    std::error_code ec;
    const std::string target = toStandardOutput
                                   ? (std::filesystem::temp_directory_path(ec) / "zenitrak-predict.pdf").string()
                                   : pdfPath;
    if (!toStandardOutput) {
        const std::string problem = settings::OutputTargetProblem(target);
        if (!problem.empty()) return "cannot write the PDF file " + pdfPath + ": " + problem;
        // Not in the shared temporary folder, where another run may be printing.
        settings::RemoveStaleTemporaries(target);
    }
    std::string reason;
    const std::string partial = settings::CreateTemporaryBeside(target, reason);
    if (partial.empty()) return "cannot write the PDF file " + pdfPath + ": " + reason;

    std::string failure;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(partial.c_str()));
        printing::ApplyPageSetup(printer, printing::KeptPageSetup(pageFolder));
        printer.setDocName(QString::fromStdString(docName));
        printing::QtPrintSink sink(printer);
        print(sink);
        sink.EndJob();
        if (sink.failed()) failure = PrinterFailure(sink, target);
    }
    if (!failure.empty()) {
        std::remove(partial.c_str());
        return "cannot write the PDF file " + pdfPath + ": " + failure;
    }
    if (toStandardOutput) {
        failure = CopyToStandardOutput(partial);
        std::remove(partial.c_str());
        return failure;
    }
    const settings::WriteResult committed = settings::CommitTemporary(partial, target);
    if (!committed) return "cannot write the PDF file " + pdfPath + ": " + committed.Reason;
    return {};
#else
    (void)pdfPath, (void)docName, (void)pageFolder, (void)print;
    return "this zenitrak-predict was built without Qt and cannot write PDF files";
#endif
}

std::string RunListing(orbit::OrbitalModel& model, const settings::StationSettings& station, const Options& o,
                       const std::vector<int>& chosen)
{
    if (!orbit::DaysWithinCalendar(model.Now(), o.Days)) return listings::kCalendarEndText;
    const std::vector<int> sets(chosen.begin(), chosen.begin() + static_cast<long>(std::min(chosen.size(), kButtons)));
    if (chosen.size() > kButtons)
        std::fprintf(stderr, "zenitrak-predict: listing lists the first %zu sets and leaves out %zu more\n", kButtons,
                     chosen.size() - kButtons);
    const std::vector<listings::ListingDay> listing =
        display::ListingDays(model, sets, model.Now(), o.Days, station.MinimumElevation);
    if (!o.PdfPath.empty()) {
        const std::string error = WritePrintedPdf(o.PdfPath, listings::ListingFileName(o.Days), FolderOf(o.SettingsPath), [&](listings::PrintSink& sink) {
            listings::PrintListing(sink, listing, listings::StationTextsOf(station), model.Now());
        });
        if (!error.empty()) return error;
        if (o.OutputPath.empty()) return {};
    }
    const std::string text = listings::ListingText(listing, listings::StationTextsOf(station));
    if (o.OutputPath.empty() || o.OutputPath == kStandardOutput) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return std::string("cannot write the output: ") + std::strerror(errno);
        return {};
    }
    const settings::WriteResult written = settings::WriteOutputFile(o.OutputPath, text);
    if (!written) return "cannot write the listing to " + o.OutputPath + ": " + written.Reason;
    return {};
}

}  // namespace predict
