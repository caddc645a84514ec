#include "widgets/ephemeris_panel.h"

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
      Label3_(new QLabel(this)),
      Header_(new QLabel(this)),
      page_(new QLabel(this)),
      msg1_(new QLabel(this)),
      nextpage_(new QPushButton(QStringLiteral("&Next page"), this)),
      Exit_(new QPushButton(QStringLiteral("&Exit"), this))
{
    setObjectName(QStringLiteral("Ephem"));
    MakeWhitePanel(*this);
    setAccessibleName(QStringLiteral("Day's ephemeris"));
    const int width = kWidthTwips / kTwipsPerPixel, height = kHeightTwips / kTwipsPerPixel;
    setGeometry(kLeftTwips / kTwipsPerPixel, kTopTwips / kTwipsPerPixel, width, height);

    // The page starts with empty lines; the name and the heading stand in their place.
    const QFont lineFont = MonospacedFont(8.25);
    page_->setObjectName(QStringLiteral("EphemPage"));
    page_->setTextFormat(Qt::PlainText);
    page_->setFont(lineFont);
    page_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page_->setGeometry(6, 4, width - 12, height - 40);

    const int lineHeight = QFontMetrics(lineFont).lineSpacing();
    Label3_->setObjectName(QStringLiteral("Label3"));
    Label3_->setTextFormat(Qt::PlainText);
    Label3_->setFont(SansFont(13.5, true));
    Label3_->setGeometry(6, 2, width - 12, 2 * lineHeight + 4);
    Header_->setObjectName(QStringLiteral("Header"));
    Header_->setTextFormat(Qt::PlainText);
    Header_->setFont(MonospacedFont(8.25, true));
    Header_->setGeometry(6, 4 + (listings::kEphemerisTopLines - 1) * lineHeight - lineHeight / 2, width - 12,
                         lineHeight + 2);

    msg1_->setObjectName(QStringLiteral("msg1"));
    msg1_->setTextFormat(Qt::PlainText);
    msg1_->setFont(SansFont(10, true));
    msg1_->setAlignment(Qt::AlignCenter);
    msg1_->setGeometry(6, height / 3, width - 12, 3 * lineHeight);
    msg1_->hide();

    nextpage_->setObjectName(QStringLiteral("nextpage"));
    Exit_->setObjectName(QStringLiteral("Exit"));
    const int buttonHeight = 26;
    nextpage_->setGeometry(width / 2 - 130, height - buttonHeight - 6, 120, buttonHeight);
    Exit_->setGeometry(width / 2 + 10, height - buttonHeight - 6, 120, buttonHeight);
    connect(nextpage_, &QPushButton::clicked, this, &EphemerisPanel::nextPageClicked);
    connect(Exit_, &QPushButton::clicked, this, &EphemerisPanel::exitClicked);
    hide();
}

void EphemerisPanel::setHeadings(const QString& title, const QString& header)
{
    Label3_->setText(title);
    Header_->setText(header);
}

void EphemerisPanel::setPage(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    page_->setText(texts.join(QLatin1Char('\n')));
    page_->setAccessibleDescription(page_->text());
}

QStringList EphemerisPanel::page() const
{
    return page_->text().isEmpty() ? QStringList() : page_->text().split(QLatin1Char('\n'));
}

}  // namespace widgets
