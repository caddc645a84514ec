/*
 * Lists the SatNOGS DB transmitters kept for one satellite's catalogue number and lets the user
 * pick one by its UUID, or pick none so Downlinks.cfg gives the downlink. picked_ holds the pick.
 * Each change of pick recomputes the chosen downlink line with ChooseDownlink on a copy of the
 * loaded picking. Fetch runs the update on a worker thread, and a queued call brings the report
 * back to Fetched on the dialog's thread. Fetched reloads the picking from the folder but keeps
 * the pick and redraws the list. The destructor raises cancel_ and waits for the worker.
 */
#include "widgets/transmitters_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "elements/alpha5.h"
#include "listings/predict_lines.h"
#include "listings/transmitter_lines.h"
#include "listings/update_lines.h"
#include "orbit/clock.h"
#include "widgets/controls.h"

namespace widgets {

namespace {

// A role past Qt::UserRole that holds each row's UUID in column 0.
constexpr int kUuidRole = Qt::UserRole + 1;

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    // Lines are joined with newlines: {"a", "b"} gives "a\nb". A leading empty line adds nothing,
    // so {"", "b"} gives "b".
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

TransmittersDialog::TransmittersDialog(const std::string& folder, const std::string& source, const std::string& name,
                                       const std::string& catalogText, const settings::DownlinkTable& downlinks,
                                       const orbit::Clock& clock, QWidget* parent)
    : QDialog(parent), folder_(folder), source_(source), name_(name), catalogText_(catalogText), downlinks_(downlinks), clock_(clock),
      catalogue_(elements::CatalogueNumber(catalogText))
{
    setObjectName(QStringLiteral("Transmitters"));
    setWindowTitle(QLatin1String(listings::kTransmittersTitle));
    setAccessibleName(QLatin1String(listings::kTransmittersTitle));
    auto* layout = new QVBoxLayout(this);
    const QString caption = QStringLiteral("&Transmitters of %1 (SatNOGS DB):").arg(QString::fromStdString(listings::PlainText(name)));
    auto* label = MakeLabel(QStringLiteral("caption"), caption, this);
    // AutoText lets Qt decide from the caption text whether to draw it as rich text.
    label->setTextFormat(Qt::AutoText);
    layout->addWidget(label);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("transmitters"));
    list_->setAccessibleName(QString(caption).remove(QLatin1Char('&')).chopped(1));
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList captions;
    for (const std::string& text : listings::TransmitterCaptions()) captions << QString::fromStdString(text);
    list_->setHeaderLabels(captions);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setMinimumWidth(560);
    label->setBuddy(list_);
    layout->addWidget(list_);
    // Double-clicking a row or pressing Enter on it accepts the dialog.
    connect(list_, &QTreeWidget::itemActivated, this, [this] { accept(); });

    chosen_ = MakeLabel(QStringLiteral("chosen"), QString(), this);
    chosen_->setWordWrap(true);
    layout->addWidget(chosen_);
    status_ = MakeLabel(QStringLiteral("status"), QString(), this);
    status_->setWordWrap(true);
    status_->hide();
    layout->addWidget(status_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    fetch_ = buttons->addButton(QStringLiteral("&Fetch"), QDialogButtonBox::ActionRole);
    fetch_->setObjectName(QStringLiteral("fetch"));
    fetch_->setAccessibleName(QStringLiteral("Fetch the transmitters from the SatNOGS DB"));
    none_ = buttons->addButton(QStringLiteral("&Use Downlinks.cfg"), QDialogButtonBox::ActionRole);
    none_->setObjectName(QStringLiteral("none"));
    none_->setAccessibleName(QStringLiteral("Pick no transmitter: Downlinks.cfg gives the downlink"));
    // Neither button is a default button, so Enter in the list does not press them.
    for (QPushButton* button : {fetch_, none_}) button->setAutoDefault(false);
    connect(fetch_, &QPushButton::clicked, this, &TransmittersDialog::Fetch);
    connect(none_, &QPushButton::clicked, this, [this] {
        // Clearing the selection emits itemSelectionChanged with nothing selected. That handler
        // returns early, so the empty pick set here stands.
        list_->clearSelection();
        list_->setCurrentItem(nullptr);
        picked_.clear();
        ShowChosen();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = list_->selectedItems();
        // An empty selection leaves picked_ alone, which keeps "Use Downlinks.cfg" from being
        // undone.
        if (selected.isEmpty()) return;
        // With single selection, the front item is the only selected one.
        picked_ = selected.front()->data(0, kUuidRole).toString().toStdString();
        ShowChosen();
    });

    picking_ = elements::LoadDownlinkPicking(folder_);
    if (catalogue_) {
        const auto pick = picking_.Picks.find(*catalogue_);
        // A pick already stored for this catalogue number starts as the current pick.
        if (pick != picking_.Picks.end()) picked_ = pick->second;
    }
    const std::vector<std::string> problems = listings::PickingProblemTexts(picking_);
    if (!problems.empty()) SetStatus(Joined(problems));
    ShowList();
    list_->setFocus();
}

TransmittersDialog::~TransmittersDialog()
{
    // The fetcher was given cancel_'s address. Joining makes sure the worker, which uses this, has
    // finished before the members go away.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void TransmittersDialog::ShowList()
{
    list_->clear();
    const std::vector<elements::Transmitter> offered =
        catalogue_ ? elements::OfferedFor(*catalogue_, picking_.Kept) : std::vector<elements::Transmitter>{};
    QTreeWidgetItem* current = nullptr;
    for (const elements::Transmitter& t : offered) {
        // The row of the current pick is marked in its first cell.
        const listings::TransmitterCells cells = listings::TransmitterRow(t, t.Uuid == picked_);
        auto* item = new QTreeWidgetItem(list_);
        int column = 0;
        // The six cells go in the column order of listings::TransmitterCaptions.
        for (const std::string* cell : {&cells.Picked, &cells.Description, &cells.Mode, &cells.Downlink, &cells.Invert, &cells.Uuid})
            item->setText(column++, QString::fromStdString(*cell));
        item->setData(0, kUuidRole, QString::fromStdString(t.Uuid));
        item->setData(0, Qt::AccessibleTextRole, QString::fromStdString(listings::TransmitterRowDescription(cells)));
        // The picked row is remembered so it can be selected after the loop.
        if (t.Uuid == picked_) current = item;
    }
    if (offered.empty()) {
        auto* item = new QTreeWidgetItem(list_);
        // With nothing kept and no load problem, the hint points to Fetch. Otherwise the text says
        // there are no transmitters for this satellite.
        const std::string text = picking_.Kept.empty() && picking_.KeptProblem.empty()
                                     ? listings::NoKeptTransmittersText("\"Fetch\" asks the SatNOGS DB")
                                     : listings::NoTransmittersText(name_);
        item->setText(1, QString::fromStdString(text));
        item->setData(0, Qt::AccessibleTextRole, QString::fromStdString(text));
        // The message row is enabled but cannot be selected, so it can never become a pick.
        item->setFlags(Qt::ItemIsEnabled);
    }
    if (current) {
        list_->setCurrentItem(current);
        // Selecting the row emits itemSelectionChanged, which sets the same UUID again and redraws
        // the chosen line.
        current->setSelected(true);
    }
    ShowChosen();
}

void TransmittersDialog::ShowChosen()
{
    // The pick is applied only to a copy, so picking_ stays as it was loaded from the folder.
    elements::DownlinkPicking shown = picking_;
    if (catalogue_) {
        if (picked_.empty()) shown.Picks.erase(*catalogue_);
        else shown.Picks[*catalogue_] = picked_;
    }
    const elements::ChosenDownlink chosen = elements::ChooseDownlink(name_, catalogText_, downlinks_, shown);
    // When ChooseDownlink reports a lost pick, that message is shown instead of the chosen
    // downlink.
    const std::string text = chosen.LostPick.empty() ? listings::ChosenDownlinkText(name_, chosen)
                                                     : listings::LostPickText(name_, chosen.LostPick);
    chosen_->setText(QString::fromStdString(text));
    chosen_->setAccessibleName(QString::fromStdString(text));
}

void TransmittersDialog::SetStatus(const std::string& text)
{
    status_->setText(QString::fromStdString(text));
    status_->setAccessibleName(QString::fromStdString(text));
    // An empty status text hides the status line.
    status_->setVisible(!text.empty());
}

void TransmittersDialog::Fetch()
{
    // Only one fetch runs at a time. The thread stays joinable until Fetched joins it.
    if (worker_.joinable()) return;
    network::TransmitterRequest request;
    request.Source = source_;
    request.OutputPath = settings::JoinPath(folder_, settings::kTransmittersFileName);
    request.StampsPath = settings::JoinPath(folder_, settings::kTransmitterStampsFileName);
    // force_ comes from the previous report and is false before the first fetch.
    request.Force = force_;
    request.Now = orbit::UnixSeconds(clock_.Now());
    fetch_->setEnabled(false);
    // Progress starts at 0 of 1 until the report arrives.
    SetStatus(listings::UpdateProgressText(0, 1));
    cancel_ = false;
    // cancel_ is cleared before the thread starts. The request is copied into the thread, so later
    // member changes do not reach it.
    worker_ = std::thread([this, request] {
        network::CurlFetcher fetcher(&cancel_);
        const network::TransmitterReport report = network::UpdateTransmitters(request, fetcher);
        // The queued call runs Fetched on the thread that owns the dialog, so the widgets are only
        // touched there.
        QMetaObject::invokeMethod(this, [this, report] { Fetched(report); }, Qt::QueuedConnection);
    });
}

void TransmittersDialog::Fetched(const network::TransmitterReport& report)
{
    // The worker has posted its report, so this join returns promptly and lets the next Fetch
    // start a new thread.
    if (worker_.joinable()) worker_.join();
    SetStatus(Joined(listings::TransmitterUpdateLines(report, listings::kTrackerTransmittersForceHint)));
    // A source not asked now is asked at the next press.
    const network::SourceState state = report.Source.State;
    // For example, a source reported as NotDue sets force_, and the button reads "Fetch Again"
    // until a report with another state arrives.
    force_ = state == network::SourceState::NotDue || state == network::SourceState::Held;
    fetch_->setText(force_ ? QStringLiteral("Fetch &Again") : QStringLiteral("&Fetch"));
    fetch_->setEnabled(true);
    const std::string picked = picked_;
    picking_ = elements::LoadDownlinkPicking(folder_);
    // Reloading brings back the pick stored in the folder. Restoring picked_ keeps the pick the
    // user made in the dialog.
    picked_ = picked;
    ShowList();
    // Listeners get the signal only after the list and the chosen line have been redrawn.
    emit fetched();
}

}  // namespace widgets
