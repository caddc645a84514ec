#include "widgets/element_sources_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "listings/update_lines.h"

namespace widgets {

namespace {

QString Lines(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
    return text;
}

}  // namespace

ElementSourcesDialog::ElementSourcesDialog(const std::vector<std::string>& sources, const settings::SourceStamps& stamps,
                                           QWidget* parent)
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

    std::vector<std::string> status;
    for (const std::string& source : sources) {
        const auto stamp = stamps.find(source);
        status.push_back(listings::SourceStatusLine(source, stamp == stamps.end() ? nullptr : &stamp->second));
    }
    auto* statusLabel = new QLabel(QStringLiteral("Last &asked:"), this);
    auto* statusText = new QPlainTextEdit(Lines(status), this);
    statusText->setObjectName(QStringLiteral("status"));
    statusText->setAccessibleName(QStringLiteral("When each source was last asked"));
    statusText->setReadOnly(true);
    statusText->setLineWrapMode(QPlainTextEdit::NoWrap);
    statusLabel->setBuddy(statusText);
    layout->addWidget(statusLabel);
    layout->addWidget(statusText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* defaults = buttons->addButton(QStringLiteral("&Defaults"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("defaults"));
    QPushButton* updateNow = buttons->addButton(QStringLiteral("Update &Now"), QDialogButtonBox::ApplyRole);
    updateNow->setObjectName(QStringLiteral("updateNow"));
    connect(defaults, &QPushButton::clicked, this,
            [this] { sources_->setPlainText(Lines(settings::kDefaultElementSources)); });
    connect(updateNow, &QPushButton::clicked, this, [this] {
        updateNow_ = true;
        accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 360);
}

std::vector<std::string> ElementSourcesDialog::Sources() const
{
    return settings::ParseElementSources(sources_->toPlainText().toStdString());
}

}  // namespace widgets
