#include "widgets/element_updates.h"

#include <QProgressDialog>
#include <QWidget>

#include "elements/element_file.h"
#include "listings/update_lines.h"
#include "settings/element_sources.h"
#include "settings/safe_file.h"
#include "widgets/element_sources_dialog.h"

namespace widgets {

namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

ElementUpdates::ElementUpdates(std::string folder, settings::Notifier& notifier, settings::WriteReport& writeReport,
                               QWidget* window)
    : QObject(window), folder_(std::move(folder)), notifier_(notifier), writeReport_(writeReport), window_(window)
{
}

ElementUpdates::~ElementUpdates()
{
    // A transfer under way stops at its next progress call.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void ElementUpdates::Update(bool force)
{
    if (Running()) return;
    std::string why;
    network::UpdateRequest request;
    request.Sources = settings::ReadElementSources(settings::JoinPath(folder_, settings::kElementSourcesFileName), &why);
    if (!why.empty()) {
        notifier_.Information(listings::kUpdateTitle,
                              std::string("Could not read ") + settings::kElementSourcesFileName + ": " + why);
        return;
    }
    if (request.Sources.empty()) {
        notifier_.Information(listings::kUpdateTitle,
                              std::string(settings::kElementSourcesFileName) + " names no source.");
        return;
    }
    request.OutputPath = settings::JoinPath(folder_, elements::kDefaultElementFileName);
    request.StampsPath = settings::JoinPath(folder_, settings::kSourceStampsFileName);
    request.Force = force;
    request.Now = network::SecondsNow();

    progress_ = new QProgressDialog(QString::fromStdString(listings::UpdateProgressText(0, request.Sources.size())),
                                    QStringLiteral("Cancel"), 0, static_cast<int>(request.Sources.size()), window_);
    progress_->setObjectName(QStringLiteral("updateProgress"));
    progress_->setWindowTitle(QLatin1String(listings::kUpdateTitle));
    progress_->setAccessibleName(QLatin1String(listings::kUpdateTitle));
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(0);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancel_ = true; });
    progress_->show();

    cancel_ = false;
    worker_ = std::thread([this, request] {
        network::CurlFetcher fetcher(&cancel_);
        const network::UpdateReport report = network::UpdateElements(request, fetcher, [this](std::size_t done, std::size_t total) {
            QMetaObject::invokeMethod(this, [this, done, total] { ShowProgress(done, total); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(this, [this, report] { Finish(report); }, Qt::QueuedConnection);
    });
}

void ElementUpdates::ShowProgress(std::size_t done, std::size_t total)
{
    if (!progress_) return;
    progress_->setLabelText(QString::fromStdString(listings::UpdateProgressText(done, total)));
    progress_->setValue(static_cast<int>(done));
}

void ElementUpdates::Finish(const network::UpdateReport& report)
{
    if (worker_.joinable()) worker_.join();
    if (progress_) progress_->close();
    if (report.Outcome == network::UpdateOutcome::Written) emit elementsWritten();
    notifier_.Information(listings::kUpdateTitle, Joined(listings::UpdateLines(report, "\"Update Now\" in Element Sources")));
    emit finished();
}

void ElementUpdates::EditSources()
{
    const std::string path = settings::JoinPath(folder_, settings::kElementSourcesFileName);
    std::string why;
    const std::vector<std::string> sources = settings::ReadElementSources(path, &why);
    if (!why.empty())
        notifier_.Information(listings::kSourcesTitle, std::string("Could not read ") + settings::kElementSourcesFileName +
                                                           ": " + why + "; the default sources are shown.");
    ElementSourcesDialog dialog(sources, settings::ReadSourceStamps(settings::JoinPath(folder_, settings::kSourceStampsFileName)),
                                window_);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!writeReport_.Written(path, settings::WriteElementSources(path, dialog.Sources()))) return;
    if (dialog.UpdateNowChosen()) Update(/*force=*/true);
}

void ElementUpdates::TellOldSets(int old, int loaded)
{
    if (old > 0) notifier_.Information(listings::kUpdateTitle, listings::OldSetsNotice(old, loaded));
}

void ElementUpdates::OfferAtStart(int old, int loaded)
{
    if (offered_ || old == 0) return;
    offered_ = true;
    if (notifier_.Question(listings::kUpdateTitle, listings::OldSetsOffer(old, loaded))) Update(/*force=*/false);
}

}  // namespace widgets
