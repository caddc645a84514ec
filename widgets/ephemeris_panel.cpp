/*
 * Lays out the day's ephemeris panel with fixed places taken from twips and from the line height
 * of the monospaced font, then shows headings and pages when asked. setHeadings() and setPage()
 * work apart: the page label lies under the title, date and header labels, which cover the empty
 * lines a page starts with. The two buttons only pass their clicks on as nextPageClicked() and
 * exitClicked(), and the message label starts hidden.
 */
#include "widgets/ephemeris_panel.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "listings/ephemeris_pages.h"
#include "widgets/panel_fonts.h"

namespace widgets {

namespace {

// The panel's place on the map, in twips.
constexpr int kLeftTwips = 2640, kTopTwips = 600, kWidthTwips = 6720, kHeightTwips = 5760;

}  // namespace

EphemerisPanel::EphemerisPanel(QWidget* parent)
    : QFrame(parent),
      title_(new QLabel(this)),
      date_(new QLabel(this)),
      header_(new QLabel(this)),
      page_(new QLabel(this)),
      message_(new QLabel(this)),
      nextPageButton_(new QPushButton(QStringLiteral("&Next page"), this)),
      exitButton_(new QPushButton(QStringLiteral("&Exit"), this))
{
    setObjectName(QStringLiteral("Ephem"));
    MakeWhitePanel(*this);
    setAccessibleName(QStringLiteral("Day's ephemeris"));
    // The page starts with empty lines; the name, the date and the heading stand in their place.
    // The panel is as tall as a page with the empty lines between its passes needs.
    const QFont lineFont = MonospacedFont(8.25);
    const int lineHeight = QFontMetrics(lineFont).lineSpacing();
    const int buttonHeight = 26;
    const int width = kWidthTwips / kTwipsPerPixel;
    // The height is the larger of 5760 / 15 = 384 pixels and what the page rows, the button and
    // the margins need; with a 13-pixel line, 30 rows would need 4 + 390 + 26 + 12 = 432.
    const int height = std::max(kHeightTwips / kTwipsPerPixel, 4 + listings::kEphemerisPageRows * lineHeight + buttonHeight + 12);
    setGeometry(kLeftTwips / kTwipsPerPixel, kTopTwips / kTwipsPerPixel, width, height);

    page_->setObjectName(QStringLiteral("EphemPage"));
    page_->setTextFormat(Qt::PlainText);
    page_->setFont(lineFont);
    page_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The page keeps 6 pixels clear on each side and stops above the button row, which takes
    // buttonHeight and 6 pixels at the bottom, with a further gap of 6.
    page_->setGeometry(6, 4, width - 12, height - buttonHeight - 12);

    // The date takes the line above the heading; the name stands over both.
    const int dateTop = 4 + 2 * lineHeight - lineHeight / 2 - 2;
    title_->setObjectName(QStringLiteral("Label3"));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(SansFont(13.5, true));
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title_->setGeometry(6, 0, width - 12, dateTop);
    date_->setObjectName(QStringLiteral("EphemDate"));
    date_->setTextFormat(Qt::PlainText);
    date_->setFont(MonospacedFont(8.25, true));
    date_->setGeometry(6, dateTop, width - 12, lineHeight + 2);
    header_->setObjectName(QStringLiteral("Header"));
    header_->setTextFormat(Qt::PlainText);
    header_->setFont(MonospacedFont(8.25, true));
    // The header stands half a line above the top of the page's line kEphemerisTopLines - 1, over
    // the empty line there.
    header_->setGeometry(6, 4 + (listings::kEphemerisTopLines - 1) * lineHeight - lineHeight / 2, width - 12,
                         lineHeight + 2);

    message_->setObjectName(QStringLiteral("msg1"));
    message_->setTextFormat(Qt::PlainText);
    message_->setFont(SansFont(10, true));
    message_->setAlignment(Qt::AlignCenter);
    // The message takes three lines, a third of the way down, over the page.
    message_->setGeometry(6, height / 3, width - 12, 3 * lineHeight);
    message_->hide();

    nextPageButton_->setObjectName(QStringLiteral("nextpage"));
    exitButton_->setObjectName(QStringLiteral("Exit"));
    // The two 120-pixel buttons run from width / 2 - 130 to width / 2 - 10 and from width / 2 + 10
    // to width / 2 + 130: centred, 20 pixels apart.
    nextPageButton_->setGeometry(width / 2 - 130, height - buttonHeight - 6, 120, buttonHeight);
    exitButton_->setGeometry(width / 2 + 10, height - buttonHeight - 6, 120, buttonHeight);
    connect(nextPageButton_, &QPushButton::clicked, this, &EphemerisPanel::nextPageClicked);
    connect(exitButton_, &QPushButton::clicked, this, &EphemerisPanel::exitClicked);
    hide();
}

void EphemerisPanel::setHeadings(const QString& title, const QString& date, const QString& header)
{
    title_->setText(title);
    date_->setText(date);
    header_->setText(header);
}

void EphemerisPanel::setPage(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    // The page is one label of lines joined by newlines; the accessible description repeats it for
    // screen readers.
    page_->setText(texts.join(QLatin1Char('\n')));
    page_->setAccessibleDescription(page_->text());
}

QStringList EphemerisPanel::page() const
{
    // An empty page gives an empty list instead of the single empty string that split() would
    // give.
    return page_->text().isEmpty() ? QStringList() : page_->text().split(QLatin1Char('\n'));
}

}  // namespace widgets
