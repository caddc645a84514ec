/*
 * Builds the Pass Commands dialog from the given settings and reads them back from its controls,
 * and provides the process starter the runner uses. The caller runs exec and, once it returns
 * Accepted, takes Settings. Before that, accept checks each command line with
 * display::CommandLineProblem and keeps the dialog open, with the reason in the problem line,
 * while one fails. DetachedStarter hands the program and its arguments to QProcess::startDetached
 * and reports a start that fails through its error string.
 */
#include "widgets/pass_commands_dialog.h"

#include "listings/pass_command_lines.h"
#include "widgets/controls.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

namespace widgets {

namespace {

// A command field shows this many characters of average width at once, with room for its frame
// and margins.
constexpr int kCommandCharacters = 64;
constexpr int kFieldPadding = 16;

}  // namespace

PassCommandsDialog::PassCommandsDialog(const settings::PassCommandSettings& settings, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PassCommands"));
    setWindowTitle(QStringLiteral("Pass Commands"));
    auto* layout = new QVBoxLayout(this);
    enabled_ = new QCheckBox(QStringLiteral("&Run the commands at AOS and LOS"), this);
    enabled_->setObjectName(QStringLiteral("enabled"));
    enabled_->setChecked(settings.Enabled);
    layout->addWidget(enabled_);

    auto* form = new QFormLayout;
    aos_ = new QLineEdit(QString::fromStdString(settings.AosCommand), this);
    los_ = new QLineEdit(QString::fromStdString(settings.LosCommand), this);
    aos_->setObjectName(QStringLiteral("aos"));
    los_->setObjectName(QStringLiteral("los"));
    aos_->setAccessibleName(QStringLiteral("AOS command"));
    los_->setAccessibleName(QStringLiteral("LOS command"));
    form->addRow(QStringLiteral("A&OS command:"), aos_);
    form->addRow(QStringLiteral("&LOS command:"), los_);
    layout->addLayout(form);
    auto* help = new QLabel(QString::fromStdString(listings::PassCommandHelpText()), this);
    help->setWordWrap(true);
    layout->addWidget(help);
    // Room for a whole command line of kCommandCharacters, and the help read with each field.
    for (QLineEdit* field : {aos_, los_}) {
        const QFontMetrics metrics(field->font());
        // With an average 'x' 7 pixels wide, a field is at least 64 × 7 + 16 = 464 pixels.
        field->setMinimumWidth(metrics.horizontalAdvance(QString(kCommandCharacters, QLatin1Char('x'))) + kFieldPadding);
        field->setAccessibleDescription(help->text());
    }

    selected_ = new QRadioButton(QStringLiteral("The &selected satellite"), this);
    shown_ = new QRadioButton(QStringLiteral("Every satellite shown on a &button"), this);
    selected_->setObjectName(QStringLiteral("selected"));
    shown_->setObjectName(QStringLiteral("shown"));
    (settings.AllShown ? shown_ : selected_)->setChecked(true);
    layout->addWidget(selected_);
    layout->addWidget(shown_);

    problem_ = AddProblemLineAndButtons(this, layout);
}

settings::PassCommandSettings PassCommandsDialog::Settings() const
{
    settings::PassCommandSettings s;
    s.Enabled = enabled_->isChecked();
    s.AllShown = shown_->isChecked();
    s.AosCommand = aos_->text().toStdString();
    s.LosCommand = los_->text().toStdString();
    return s;
}

void PassCommandsDialog::accept()
{
    // AOS is checked before LOS, so when both fail only the AOS problem is shown.
    const std::pair<QLineEdit*, const char*> fields[] = {{aos_, "AOS"}, {los_, "LOS"}};
    for (const auto& [field, name] : fields) {
        const std::string problem = display::CommandLineProblem(field->text().toStdString());
        if (problem.empty()) continue;
        problem_->setText(QStringLiteral("The %1 command cannot be run: %2.")
                              .arg(QLatin1String(name), QString::fromStdString(problem)));
        // The accessible name carries the message too, so screen readers get it.
        problem_->setAccessibleName(problem_->text());
        problem_->show();
        // Focus goes to the failing field so it can be corrected at once.
        field->setFocus();
        return;
    }
    // Reached only when both lines pass; the base accept closes the dialog with Accepted.
    QDialog::accept();
}

bool DetachedStarter::Start(const std::string& program, const std::vector<std::string>& arguments, std::string& error)
{
    QStringList list;
    for (const std::string& a : arguments) list << QString::fromStdString(a);
    if (QProcess::startDetached(QString::fromStdString(program), list)) return true;
    // On success error is left as it was.
    error = "cannot start " + program;
    return false;
}

}  // namespace widgets
