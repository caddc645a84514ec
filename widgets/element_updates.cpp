/*
 * Runs element updates on a worker thread and hands the results back through queued calls: Run()
 * reads the sources and starts worker_, ShowProgress() follows each progress call, and Finish()
 * joins the thread, tells the result and emits the signals. inBackground_ chooses how results are
 * told: a line over the map for an update when due, a box otherwise. Running() is
 * worker_.joinable(), so a run counts as under way until Finish() joins it, and while it is, a new
 * run is started only when Update() asks a forced one after a background run. dueTimer_ calls
 * UpdateWhenDue() while the option is 1.
 */
#include "widgets/element_updates.h"

#include <ctime>
#include <filesystem>

#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include "elements/element_file.h"
#include "listings/update_lines.h"
#include "settings/element_sources.h"
#include "settings/safe_file.h"
#include "widgets/element_sources_dialog.h"
#include "widgets/update_notice.h"

namespace widgets {

namespace {

// Lines joined by newlines with none after the last; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The tracker's clock in seconds since 1970 UTC: the sources' stamps go by it.
std::int64_t SecondsNow(const orbit::OrbitalModel& model)
{
    return orbit::UnixSeconds(model.computerClock().Now());
}

}  // namespace

ElementUpdates::ElementUpdates(display::Tracker& tracker, QWidget* window, QWidget* map)
    : QObject(window), tracker_(tracker), window_(window), notice_(new UpdateNotice(map)), dueTimer_(new QTimer(this))
{
    dueTimer_->setObjectName(QStringLiteral("dueUpdateTimer"));
    // kSourceInterval is in seconds and QTimer counts milliseconds.
    dueTimer_->setInterval(static_cast<int>(settings::kSourceInterval * 1000));
    connect(dueTimer_, &QTimer::timeout, this, &ElementUpdates::UpdateWhenDue);
}

ElementUpdates::~ElementUpdates()
{
    // A transfer under way stops at its next progress call.
    cancel_ = true;
    // cancel_ is set before the join so that a transfer under way ends at its next progress call
    // instead of holding up the close; the worker uses cancel_ and this, so the join must come
    // before the members go.
    if (worker_.joinable()) worker_.join();
}

void ElementUpdates::Update(bool force)
{
    // While a run with a window is under way a second request does nothing. A background run is
    // taken over instead: it gets a window, its result is told in a box, and a forced request is
    // kept in forceAfter_ for Finish().
    if (Running()) {
        if (!inBackground_) return;
        // The update when due under way is the one asked for; a forced one follows it.
        inBackground_ = false;
        forceAfter_ = forceAfter_ || force;
        ShowProgressWindow();
        return;
    }
    inBackground_ = false;
    network::UpdateRequest request;
    request.Force = force;
    Run(request);
}

void ElementUpdates::UpdateWhenDue()
{
    // The timer can fire while a run is under way; that tick is skipped, not queued.
    if (tracker_.state.UpdateWhenDue != 1 || Running()) return;
    inBackground_ = true;
    Run(network::UpdateRequest{});
}

void ElementUpdates::Run(const network::UpdateRequest& asked)
{
    const std::string& folder = tracker_.startupFolder;
    std::string why;
    network::UpdateRequest request = asked;
    // The sources are read from the file on each run, so what EditSources() saved is used by the
    // next run.
    request.Sources = settings::ReadElementSources(settings::JoinPath(folder, settings::kElementSourcesFileName), &why);
    // A read problem or an empty list ends here, before any thread starts, so Running() stays
    // false.
    if (!why.empty()) {
        Tell(inBackground_, listings::kUpdateTitle,
             std::string("Could not read ") + settings::kElementSourcesFileName + ": " + why);
        return;
    }
    if (request.Sources.empty()) {
        Tell(inBackground_, listings::kUpdateTitle, std::string(settings::kElementSourcesFileName) + " names no source.");
        return;
    }
    request.OutputPath = settings::JoinPath(folder, elements::kDefaultElementFileName);
    request.StampsPath = settings::JoinPath(folder, settings::kSourceStampsFileName);
    request.Now = SecondsNow(tracker_.model);

    // The counts are reset first, so a progress window opened now, or later by Update(), starts
    // from this run's numbers.
    done_ = 0;
    total_ = request.Sources.size();
    if (!inBackground_) ShowProgressWindow();
    cancel_ = false;
    // The request is copied into the lambda; the thread reaches this object only through cancel_
    // and queued invokeMethod calls, so ShowProgress() and Finish() run on the object's own
    // thread.
    worker_ = std::thread([this, request] {
        network::CurlFetcher fetcher(&cancel_);
        const network::UpdateReport report = network::UpdateElements(request, fetcher, [this](std::size_t done, std::size_t total) {
            QMetaObject::invokeMethod(this, [this, done, total] { ShowProgress(done, total); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(this, [this, report] { Finish(report); }, Qt::QueuedConnection);
    });
}

void ElementUpdates::ShowProgressWindow()
{
    progress_ = new QProgressDialog(QString::fromStdString(listings::UpdateProgressText(done_, total_)),
                                    QStringLiteral("Cancel"), 0, static_cast<int>(total_), window_);
    progress_->setObjectName(QStringLiteral("updateProgress"));
    progress_->setWindowTitle(QLatin1String(listings::kUpdateTitle));
    progress_->setAccessibleName(QLatin1String(listings::kUpdateTitle));
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(0);
    // The window deletes itself when closed; progress_ is a QPointer and turns null then, so
    // ShowProgress() and Finish() skip it.
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setValue(static_cast<int>(done_));
    // Cancel only sets cancel_; the fetcher sees it at its next progress call, and the run still
    // ends in Finish().
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancel_ = true; });
    progress_->show();
}

void ElementUpdates::ShowProgress(std::size_t done, std::size_t total)
{
    // The counts are kept even with no window, so a window opened later by Update() shows how far
    // the run is.
    done_ = done;
    total_ = total;
    if (!progress_) return;
    progress_->setLabelText(QString::fromStdString(listings::UpdateProgressText(done, total)));
    progress_->setValue(static_cast<int>(done));
}

void ElementUpdates::Finish(const network::UpdateReport& report)
{
    // The worker queued this call as its last act, so after this join Running() is false and the
    // signals below, or a forced follow-up, may start a new run.
    if (worker_.joinable()) worker_.join();
    if (progress_) progress_->close();
    // inBackground_ is cleared before anything is emitted, since Update() below and slots of the
    // signals may start a new run.
    const bool background = inBackground_;
    inBackground_ = false;
    if (report.Outcome == network::UpdateOutcome::Written) {
        // An update when due reloads only the file it wrote, and without boxes.
        if (!background) {
            emit elementsWritten();
        } else if (DefaultFileLoaded()) {
            quietLoad_ = true;
            emit elementsWritten();
            quietLoad_ = false;
        }
    }
    if (background) notice_->Tell(listings::DueUpdateNotice(report));
    else notifier().Information(listings::kUpdateTitle, Joined(listings::UpdateLines(report, listings::kTrackerForceHint)));
    emit finished();
    // A forced request that came during a background run starts only now, after finished(), as a
    // new run with a window.
    if (forceAfter_) {
        forceAfter_ = false;
        Update(/*force=*/true);
    }
}

void ElementUpdates::Tell(bool background, const std::string& title, const std::string& text)
{
    if (background) notice_->Tell(title + ": " + text);
    else notifier().Information(title, text);
}

settings::Notifier& ElementUpdates::notifier() const
{
    return tracker_.notifier;
}

bool ElementUpdates::DefaultFileLoaded() const
{
    const std::string& loaded = tracker_.library.ElementFilePath;
    const std::string written = settings::JoinPath(tracker_.startupFolder, elements::kDefaultElementFileName);
    std::error_code ec;
    // Equal path text, or the same file by std::filesystem::equivalent; with the error_code
    // overload a missing file sets ec and gives false.
    return loaded == written || std::filesystem::equivalent(loaded, written, ec);
}

void ElementUpdates::ApplySchedule()
{
    if (tracker_.state.UpdateWhenDue == 1) {
        // start() on an active timer would restart it, so a running timer is left alone and keeps
        // its period.
        if (!dueTimer_->isActive()) dueTimer_->start();
    } else {
        dueTimer_->stop();
    }
}

void ElementUpdates::EditSources()
{
    const std::string path = settings::JoinPath(tracker_.startupFolder, settings::kElementSourcesFileName);
    std::string why;
    const std::vector<std::string> sources = settings::ReadElementSources(path, &why);
    // A read problem is told, but the dialog still opens with the list ReadElementSources gave.
    if (!why.empty())
        notifier().Information(listings::kSourcesTitle, std::string("Could not read ") + settings::kElementSourcesFileName +
                                                            ": " + why + "; the default sources are shown.");
    ElementSourcesDialog dialog(sources,
                                settings::ReadSourceStamps(settings::JoinPath(tracker_.startupFolder, settings::kSourceStampsFileName)),
                                tracker_.state.UpdateWhenDue == 1, window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // turnedOn is taken before the state changes: only a switch from off to on runs the due
    // sources at once below.
    const bool turnedOn = dialog.UpdateWhenDue() && tracker_.state.UpdateWhenDue != 1;
    tracker_.state.UpdateWhenDue = dialog.UpdateWhenDue() ? 1 : 0;
    // The schedule follows the option even when writing the sources fails below.
    ApplySchedule();
    // When Written() reports that the sources were not written, no update starts.
    if (!tracker_.writeReport.Written(path, settings::WriteElementSources(path, dialog.Sources()))) return;
    // "Update Now" asks every source, forced; otherwise a newly turned-on option runs the due
    // sources now instead of after the first interval.
    if (dialog.UpdateNowChosen()) Update(/*force=*/true);
    else if (turnedOn) UpdateWhenDue();
}

void ElementUpdates::TellOldSets(int old, int loaded)
{
    if (old > 0 && !quietLoad_) notifier().Information(listings::kUpdateTitle, listings::OldSetsNotice(old, loaded));
}

void ElementUpdates::AtStart(int old, int loaded, bool offer)
{
    // The schedule is set first, so with the option on the timer is running when the due update
    // starts.
    ApplySchedule();
    if (tracker_.state.UpdateWhenDue == 1) {
        UpdateWhenDue();
        return;
    }
    // The offer comes at most once, and only when some sets are old; a yes starts an unforced
    // update.
    if (!offer || offered_ || old == 0) return;
    offered_ = true;
    if (notifier().Question(listings::kUpdateTitle, listings::OldSetsOffer(old, loaded))) Update(/*force=*/false);
}

}  // namespace widgets
