#include "widgets/message_box_notifier.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace widgets {

namespace {

constexpr int kWordMargin = 4;      // pixels beside the longest word
constexpr int kWidestLabel = 900;   // past this a word wraps all the same

// A message belongs over the window the user is working in, so that the focus goes back
// there when it is closed: a dialog of the program when it is active, else the main window.
QWidget* Owner(QWidget* parent)
{
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : parent;
}

void Show(QWidget* parent, QMessageBox::Icon icon, const std::string& title, const QString& text,
          Qt::TextFormat format = Qt::AutoText)
{
    QMessageBox box(icon, QString::fromStdString(title), text, QMessageBox::Ok, Owner(parent));
    box.setTextFormat(format);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse);
    // The longest word (a web address, a file's path) stays on one line, to be copied whole.
    if (format != Qt::RichText)
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const QFontMetrics metrics(label->font());
            int widest = 0;
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word));
            label->setMinimumWidth(std::min(widest + kWordMargin, kWidestLabel));
        }
    box.exec();
}

// The lines as a two-column table; a line without " - " fills the first column alone.
QString ColumnsTable(const std::string& text)
{
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        const qsizetype dash = line.indexOf(QLatin1String(" - "));
        const QString keys = (dash < 0 ? line : line.left(dash)).trimmed();
        const QString rest = dash < 0 ? QString() : line.mid(dash + 1).trimmed();
        table += QStringLiteral("<tr><td style=\"white-space:pre\">%1&nbsp;&nbsp;</td><td style=\"white-space:pre\">%2</td></tr>")
                     .arg(keys.isEmpty() ? QStringLiteral("&nbsp;") : keys.toHtmlEscaped(), rest.toHtmlEscaped());
    }
    return table + QStringLiteral("</table>");
}

}  // namespace

void MessageBoxNotifier::Information(const std::string& title, const std::string& text)
{
    Show(parent_, QMessageBox::Information, title, QString::fromStdString(text));
}

// The stop icon is the critical one.
void MessageBoxNotifier::Stop(const std::string& title, const std::string& text)
{
    Show(parent_, QMessageBox::Critical, title, QString::fromStdString(text));
}

void MessageBoxNotifier::InformationInColumns(const std::string& title, const std::string& text)
{
    Show(parent_, QMessageBox::Information, title, ColumnsTable(text), Qt::RichText);
}

void MessageBoxNotifier::Notice(const std::string& title, const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromStdString(title), QString::fromStdString(text),
                                QMessageBox::Ok, parent_);
    box->setObjectName(QStringLiteral("notice"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

bool MessageBoxNotifier::Question(const std::string& title, const std::string& text)
{
    return QMessageBox::question(Owner(parent_), QString::fromStdString(title), QString::fromStdString(text)) ==
           QMessageBox::Yes;
}

}  // namespace widgets
