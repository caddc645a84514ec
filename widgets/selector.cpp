/*
 * Builds and runs the monthly lists' dialog and its progress box. The constructor lays out the
 * month, day, duration, option and date-format controls and wires each one to a handler that
 * passes the choice to MonthlyLists. Form_Load then fills the controls from lists_.Open() and the
 * settings. OK runs Compile with callbacks that hide the dialog and emit the screen signals,
 * advance the ProgressBox and pump events; compiling_ blocks OK, Abort and closing until Compile
 * returns.
 */
#include "widgets/selector.h"

#include "display/list_geometry.h"
#include "display/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "widgets/controls.h"

namespace widgets {

namespace {

using display::kTwipsPerPixel;
const QColor kProgressGrey(192, 192, 192);

// The button is named by IndexedName so it can be found by name. It has no parent until a layout
// adds it.
QRadioButton* Option(const char* name, int index, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(IndexedName(name, index));
    return button;
}

}  // namespace

ProgressBox::ProgressBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pcbar"));
    // The box is two pixels wider than a full bar and twice the bar's height; paintEvent fills
    // only the top bar-high strip.
    setFixedSize(display::kProgressFullTwips / kTwipsPerPixel + 2, 2 * display::kProgressBarTwips / kTwipsPerPixel);
    setAutoFillBackground(true);
    // With autoFillBackground, Qt paints the whole box white before each paintEvent, so the part
    // beyond the bar shows white.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// The conversion truncates toward zero, so 2.9 pixels' worth of twips gives a 2-pixel bar. It does
// not repaint; the Progress callback calls repaint() itself.
void ProgressBox::setBar(double twips)
{
    barPixels_ = static_cast<int>(twips / kTwipsPerPixel);
}

void ProgressBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A zero bar width draws nothing, leaving the box all white.
    painter.fillRect(0, 0, barPixels_, display::kProgressBarTwips / kTwipsPerPixel, kProgressGrey);
}

Selector::Selector(monthly::MonthlyLists& lists, PrintSinkFactory printer, QWidget* parent)
    : QDialog(parent), lists_(lists), printer_(std::move(printer))
{
    setObjectName(QStringLiteral("Selector"));
    // close() leads to deletion, so nothing may use the dialog after OKbox_Click or Abort closes
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Compile A.O.S. Predictions"));

    auto* months = new QGroupBox(QStringLiteral("Start calculations in . . ."));
    auto* monthGrid = new QGridLayout(months);
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    for (int i = 0; i < 12; ++i) {
        QRadioButton* button = Option("xmonth", i, QLatin1String(kMonths[i]));
        connect(button, &QRadioButton::clicked, this, [this, i] { xmonth_Click(i); });
        xmonth_[static_cast<std::size_t>(i)] = button;
        // The months fill two columns: i % 6 gives the row and i / 6 the column. September (i =
        // 8), for example, sits at row 2, column 1, and the year label spans both columns on row
        // 6.
        monthGrid->addWidget(button, i % 6, i / 6);
    }
    xyear_ = new QLabel;
    xyear_->setObjectName(QStringLiteral("xyear"));
    xyear_->setAccessibleName(QStringLiteral("Year of the list"));
    monthGrid->addWidget(xyear_, 6, 0, 1, 2);

    auto* dayBox = new QGroupBox(QStringLiteral("From day No"));
    auto* dayLayout = new QHBoxLayout(dayBox);
    Sbar_ = new QScrollBar(Qt::Horizontal);
    Sbar_->setObjectName(QStringLiteral("Sbar"));
    // valueChanged also fires when the value is set in code, as in Form_Load and xduration_Click,
    // so those calls reach SetStartDay too.
    Sbar_->setRange(1, 31);
    Sbar_->setSingleStep(1);
    Sbar_->setPageStep(5);
    Sbar_->setMinimumWidth(120);
    connect(Sbar_, &QScrollBar::valueChanged, this, &Selector::Sbar_Change);
    xday_ = new QLabel;
    xday_->setObjectName(QStringLiteral("xday"));
    xday_->setMinimumWidth(24);
    dayLayout->addWidget(Sbar_, 1);
    dayLayout->addWidget(xday_);

    auto* durationBox = new QGroupBox(QStringLiteral("Duration [months]"));
    auto* durationLayout = new QGridLayout(durationBox);
    for (int i = 0; i < 4; ++i) {
        // The captions run 1 to 4; xduration_Click turns index i into i + 1 months.
        QRadioButton* button = Option("xduration", i, QString::number(i + 1));
        connect(button, &QRadioButton::clicked, this, [this, i] { xduration_Click(i); });
        xduration_[static_cast<std::size_t>(i)] = button;
        durationLayout->addWidget(button, 0, i);
    }
    static const char* const kButtons[] = {"&OK", "&Abort"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QLatin1String(kButtons[i]));
        button->setObjectName(IndexedName("OKbox", i));
        // With autoDefault off, neither button becomes the default when it takes focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { OKbox_Click(i); });
        OKbox_[static_cast<std::size_t>(i)] = button;
        // OK spans columns 0 and 1, and Abort spans columns 2 and 3.
        durationLayout->addWidget(button, 1, 2 * i, 1, 2);
    }
    pcbar_ = new ProgressBox;
    durationLayout->addWidget(pcbar_, 2, 0, 1, 4, Qt::AlignHCenter);

    // order[k] is the array slot of the k-th button shown, so the display order can differ from
    // the index. Elevation shows "Yes" first but stores it at index 1, so in both pairs index 1
    // means yes.
    const auto pair = [this](const QString& title, const char* name, std::array<QRadioButton*, 2>& buttons,
                             const std::array<int, 2>& order, const std::array<const char*, 2>& captions) {
        auto* box = new QGroupBox(title);
        auto* layout = new QHBoxLayout(box);
        for (std::size_t k = 0; k < 2; ++k) {
            QRadioButton* button = Option(name, order[k], QLatin1String(captions[k]));
            buttons[static_cast<std::size_t>(order[k])] = button;
            layout->addWidget(button);
        }
        return box;
    };
    QGroupBox* ns = pair(QStringLiteral("N/S code"), "YesNo", YesNo_, {0, 1}, {"No", "Yes"});
    QGroupBox* elevation = pair(QStringLiteral("Elevation"), "E_show", E_show_, {1, 0}, {"Yes", "No"});
    // The passes buttons get no click handler; OKbox_Click reads passes_[1] ("x6") when the
    // compile starts.
    QGroupBox* passes = pair(QStringLiteral("Passes"), "passes", passes_, {0, 1}, {"x4", "x6"});
    for (int i = 0; i < 2; ++i) {
        connect(YesNo_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { YesNo_Click(i); });
        connect(E_show_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { E_show_Click(i); });
    }

    auto* formats = new QGroupBox(QStringLiteral("Date format for monthly listings"));
    auto* formatLayout = new QVBoxLayout(formats);
    static const char* const kFormats[] = {"2001/04/25", "April 25, 2001", "April 25", "25 April", "Omit date"};
    // Built from 4 down to 0, so "Omit date" is listed first and "2001/04/25" last, while
    // dformat_[i] keeps the index i that SetDateFormat receives.
    for (int i = 4; i >= 0; --i) {
        QRadioButton* button = Option("dformat", i, QLatin1String(kFormats[i]));
        connect(button, &QRadioButton::clicked, this, [this, i] { dformat_Click(i); });
        dformat_[static_cast<std::size_t>(i)] = button;
        formatLayout->addWidget(button);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(months);
    left->addWidget(dayBox);
    left->addWidget(durationBox);
    auto* right = new QVBoxLayout;
    right->addWidget(ns);
    right->addWidget(elevation);
    right->addWidget(passes);
    right->addWidget(formats);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
}

void Selector::Form_Load()
{
    const monthly::MonthlyLists::Opening opening = lists_.Open();
    setWindowTitle(QString::fromStdString(opening.Title));
    // A month index outside 0 to 11 leaves every month unchecked.
    if (opening.MonthIndex >= 0 && opening.MonthIndex < 12)
        xmonth_[static_cast<std::size_t>(opening.MonthIndex)]->setChecked(true);
    // setValue emits valueChanged only when the value changes, so the label is set here as well
    // for the case where the day is already on show.
    Sbar_->setValue(opening.Day);
    xday_->setText(QString::number(opening.Day));
    xyear_->setText(QString::number(opening.Year));
    // setChecked does not emit clicked, so these defaults call no handler and nothing is passed to
    // lists_.
    xduration_[0]->setChecked(true);
    YesNo_[0]->setChecked(true);
    passes_[0]->setChecked(true);
    E_show_[0]->setChecked(true);
    // The date format in effect is shown chosen ("April 25" as the dialog opens).
    const int format = lists_.settings().MonthlyDateFormat;
    // A format outside the five choices leaves none checked.
    if (format >= 0 && format < static_cast<int>(dformat_.size())) dformat_[static_cast<std::size_t>(format)]->setChecked(true);
}

void Selector::ShowTitle()
{
    setWindowTitle(QString::fromStdString(lists_.Title()));
}

void Selector::xmonth_Click(int Index)
{
    // SetStartMonth returns the year of the chosen start, which the label then shows.
    xyear_->setText(QString::number(lists_.SetStartMonth(Index)));
}

void Selector::Sbar_Change(int Value)
{
    lists_.SetStartDay(Value);
    xday_->setText(QString::number(Value));
}

void Selector::xduration_Click(int Index)
{
    const int day = lists_.SetDurationMonths(Index + 1);
    // The day SetDurationMonths returns is put on the scroll bar, whose valueChanged hands it to
    // SetStartDay again through Sbar_Change.
    Sbar_->setValue(day);
    xday_->setText(QString::number(day));
}

void Selector::YesNo_Click(int Index)
{
    lists_.SetNorthSouthCodes(Index == 1);
}

void Selector::E_show_Click(int Index)
{
    lists_.SetElevationsShown(Index == 1);
}

void Selector::dformat_Click(int Index)
{
    lists_.SetDateFormat(Index);
}

void Selector::OKbox_Click(int Index)
{
    // The buttons are disabled during a compile, but LetEventsRun processes events meanwhile, so
    // this check stops a second compile or an abort from starting inside the first.
    if (compiling_) return;
    if (Index == 1) {
        lists_.Abort();
        close();
        return;
    }
    // Read before the compile; it decides whether screenCompileRunning(false) is emitted
    // afterwards.
    const bool screen = lists_.settings().MonthlyDestination == listings::kToScreen;
    std::unique_ptr<listings::PrintSink> printer;
    if (lists_.settings().MonthlyDestination == listings::kToPrinter) {
        // The print dialog comes first; cancelling it leaves the dialog open.
        printer = printer_ ? printer_() : nullptr;
        // A missing factory counts as a cancel. Either way, compiling_ stays false and the buttons
        // stay enabled.
        if (!printer) return;
    }

    compiling_ = true;
    for (QPushButton* button : OKbox_) button->setEnabled(false);
    monthly::CompileTargets targets;
    targets.ShowList = [this] {
        const monthly::MonthlySettings& s = lists_.settings();
        const display::ListPlacement p = display::ScreenListPlacement(s.PassesPerDay, s.NSCodes, s.ShowElevation);
        // hide() is not close(), so the dialog is not deleted while the list is on screen; the
        // running signal goes out before listShown.
        hide();
        emit screenCompileRunning(true);
        emit listShown(p.Left, p.Width, p.Height);
    };
    targets.AddLine = [this](const std::string& line) { emit lineAdded(QString::fromStdString(line)); };
    // The unique_ptr in this function owns the sink, so the raw pointer is valid only for the
    // length of Compile. It is null unless the destination is the printer.
    targets.Printer = printer.get();
    targets.Progress = [this](const monthly::DayProgress& p) {
        pcbar_->setBar(display::ProgressBarTwips(p.Day, p.Days));
        // Painted at once, because events are handled only when LetEventsRun is called.
        pcbar_->repaint();
        emit dayStarted(p.Day);
    };
    // Lets the window redraw and accept input between days of the compile.
    targets.LetEventsRun = [] { QCoreApplication::processEvents(); };
    // The start day is read from the label, which every day change updates; passing true means
    // "x6".
    lists_.Compile(xday_->text().toInt(), passes_[1]->isChecked(), targets);
    if (screen) emit screenCompileRunning(false);
    // compiling_ is cleared before close() so that closeEvent accepts the close instead of
    // ignoring it.
    compiling_ = false;
    close();
}

// Abort and OK close through close() and pass here as well; only the user's attempt to close
// during a compile is refused.
void Selector::closeEvent(QCloseEvent* event)
{
    // A compile once started runs to its end.
    if (compiling_) event->ignore();
    else event->accept();
}

}  // namespace widgets
