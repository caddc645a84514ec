#include "widgets/message_box_notifier.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QStringList>

namespace widgets {

namespace {

constexpr int kWordMargin = 4;       // pixels beside the longest word
constexpr int kWrapWidth = 560;      // lines longer than this wrap at their words
constexpr int kScreenMargin = 40;    // pixels the box keeps from the screen's edges

// A message belongs over the window the user is working in, so that the focus goes back
// there when it is closed: a dialog of the program when it is active, else the main window.
QWidget* Owner(QWidget* parent)
{
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : parent;
}

// A message box as wide as its text needs: each line whole up to the wrapping width, longer
// lines wrapped at their words, the longest word (a web address, a file's path) on one line, to
// be copied whole; never wider than the screen. The toolkit fixes a box's size from its own
// limits as it is shown, which can be narrower than the text: the box is sized again after.
class FittedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        FitToText();
    }

private:
    int LabelWidthNeeded(QLabel& label) const
    {
        label.setWordWrap(false);
        const int unwrapped = label.sizeHint().width();
        label.setWordWrap(true);
        // A table of columns keeps its lines whole.
        if (label.textFormat() == Qt::RichText) return unwrapped;
        int widestWord = 0;
        const QFontMetrics metrics(label.font());
        for (const QString& word : label.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word) + kWordMargin);
        return std::min(unwrapped, std::max(widestWord, kWrapWidth));
    }

    void FitToText()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout()) return;
        const QScreen* shownOn = screen();
        const int screenWidth = shownOn ? shownOn->availableGeometry().width() : 1024;
        layout()->activate();
        const int besideLabel = std::max(0, width() - label->width());
        const int labelWidth = std::min(LabelWidthNeeded(*label), screenWidth - 2 * kScreenMargin - besideLabel);
        label->setMinimumWidth(std::max(0, labelWidth));
        const int boxWidth = std::max(width(), layout()->totalMinimumSize().width());
        const int boxHeight = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(boxWidth)
                                                            : layout()->totalMinimumSize().height();
        setFixedSize(boxWidth, std::max(boxHeight, layout()->totalMinimumSize().height()));
        layout()->activate();
    }
};

void Show(QWidget* parent, QMessageBox::Icon icon, const std::string& title, const QString& text,
          Qt::TextFormat format = Qt::AutoText)
{
    FittedMessageBox box(icon, QString::fromStdString(title), text, QMessageBox::Ok, Owner(parent));
    box.setTextFormat(format);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse);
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
    auto* box = new FittedMessageBox(QMessageBox::Information, QString::fromStdString(title),
                                     QString::fromStdString(text), QMessageBox::Ok, parent_);
    box->setObjectName(QStringLiteral("notice"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

bool MessageBoxNotifier::Question(const std::string& title, const std::string& text)
{
    FittedMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                         QMessageBox::Yes | QMessageBox::No, Owner(parent_));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace widgets
