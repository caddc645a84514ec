/*
 * Builds the sources dialog from the addresses, their stamps and the option, and checks every
 * address before it lets the dialog close. The edited text is turned back into addresses by
 * Sources(), which accept() also uses, so a refused line is told under the list and the dialog
 * stays open. "Update Now" goes through the same accept(), so it counts only when every address
 * passes.
 */
#include "widgets/element_sources_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "listings/update_lines.h"
#include "network/fetcher.h"

namespace widgets {

namespace {

// Each line ends with a newline, the last included; an empty list gives an empty text.
QString Lines(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
    return text;
}

}  // namespace

ElementSourcesDialog::ElementSourcesDialog(const std::vector<std::string>& sources, const settings::SourceStamps& stamps,
                                           bool updateWhenDue, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ElementSources"));
    setWindowTitle(QLatin1String(listings::kSourcesTitle));
    auto* layout = new QVBoxLayout(this);

    auto* label = new QLabel(QStringLiteral("&Web addresses of element sets (two-line or OMM), one a line:"), this);
    sources_ = new QPlainTextEdit(Lines(sources), this);
    sources_->setObjectName(QStringLiteral("sources"));
    sources_->setAccessibleName(QStringLiteral("Element sources, one web address a line"));
    sources_->setLineWrapMode(QPlainTextEdit::NoWrap);
    label->setBuddy(sources_);
    layout->addWidget(label);
    layout->addWidget(sources_);
    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("refused"));
    refused_->setWordWrap(true);
    refused_->setTextFormat(Qt::PlainText);
    refused_->hide();
    layout->addWidget(refused_);

    auto* statusLabel = new QLabel(QStringLiteral("Last &asked, result and sets of each source:"), this);
    // One row a source, in the order given; the table is filled once here and does not follow
    // later edits of the list.
    auto* status = new QTableWidget(static_cast<int>(sources.size()), 4, this);
    status->setObjectName(QStringLiteral("status"));
    status->setAccessibleName(QStringLiteral("When each source was last asked, its result and the sets it gave"));
    status->setHorizontalHeaderLabels({QStringLiteral("Source"), QStringLiteral("Last asked (UTC)"), QStringLiteral("Result"),
                                       QStringLiteral("Sets")});
    status->setEditTriggers(QAbstractItemView::NoEditTriggers);
    status->setSelectionBehavior(QAbstractItemView::SelectRows);
    status->verticalHeader()->hide();
    for (std::size_t row = 0; row < sources.size(); ++row) {
        // A source with no stamp passes nullptr, and SourceStampCells makes its three cells from
        // that.
        const auto stamp = stamps.find(sources[row]);
        const listings::StampCells cells = listings::SourceStampCells(stamp == stamps.end() ? nullptr : &stamp->second);
        // The four cells in the order of the headings: address, last asked, result, sets.
        const std::string shown[] = {sources[row], cells.Asked, cells.Result, cells.Sets};
        for (int column = 0; column < 4; ++column)
            status->setItem(static_cast<int>(row), column, new QTableWidgetItem(QString::fromStdString(shown[column])));
    }
    status->resizeColumnsToContents();
    status->horizontalHeader()->setStretchLastSection(true);
    statusLabel->setBuddy(status);
    layout->addWidget(statusLabel);
    layout->addWidget(status);

    // kSourceInterval is in seconds and the caption shows whole hours by integer division, as 7200
    // / 3600 gives 2.
    updateWhenDue_ = new QCheckBox(
        QStringLiteral("Update &when due: at the start and every %1 hours, in the background").arg(settings::kSourceInterval / 3600),
        this);
    updateWhenDue_->setObjectName(QStringLiteral("updateWhenDue"));
    updateWhenDue_->setChecked(updateWhenDue);
    layout->addWidget(updateWhenDue_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* defaults = buttons->addButton(QStringLiteral("&Defaults"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("defaults"));
    QPushButton* updateNow = buttons->addButton(QStringLiteral("Update &Now"), QDialogButtonBox::ApplyRole);
    updateNow->setObjectName(QStringLiteral("updateNow"));
    // Defaults only replaces the text; nothing is kept until OK or "Update Now" gets through
    // accept().
    connect(defaults, &QPushButton::clicked, this,
            [this] { sources_->setPlainText(Lines(settings::kDefaultElementSources)); });
    connect(updateNow, &QPushButton::clicked, this, [this] {
        updateNow_ = true;
        accept();
        // updateNow_ is set before accept() so that it is in place when the dialog closes; when
        // accept() refuses an address the dialog stays open with no Accepted result, and the flag
        // is cleared so that a later OK is not taken for "Update Now".
        if (result() != QDialog::Accepted) updateNow_ = false;
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 420);
}

// Parses the text on each call, so it gives what the list shows now, not what the dialog was
// opened with.
std::vector<std::string> ElementSourcesDialog::Sources() const
{
    return settings::ParseElementSources(sources_->toPlainText().toStdString());
}

void ElementSourcesDialog::accept()
{
    std::vector<std::pair<std::string, std::string>> refused;
    // Every address is checked, so the text names all the refused lines at once, each with its
    // reason.
    for (const std::string& source : Sources()) {
        const std::string why = network::SourceAddressProblem(source);
        if (!why.empty()) refused.emplace_back(source, why);
    }
    if (refused.empty()) {
        QDialog::accept();
        return;
    }
    // The dialog stays open: the refused lines stand under the list and the focus goes back to the
    // list for editing.
    const QString text = QString::fromStdString(listings::RefusedSourcesText(refused));
    refused_->setText(text);
    // The accessible name carries the same text so that screen readers tell why OK was refused.
    refused_->setAccessibleName(text);
    refused_->show();
    sources_->setFocus();
}

bool ElementSourcesDialog::UpdateWhenDue() const
{
    return updateWhenDue_->isChecked();
}

}  // namespace widgets
