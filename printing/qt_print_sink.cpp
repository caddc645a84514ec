/*
 * Turns the listings print-sink calls into drawing on a QPrinter through one QPainter, placing
 * text on a grid of fixed-width columns and line-height rows. Each drawing call first passes
 * through Begin, which opens the painter on the first output and records the printable size in
 * device pixels. Draw breaks to a new page when the next line would run into the footer's room,
 * and the footer is drawn on the page being left. NewPage only marks a page as wanted, so the
 * break happens at the next drawn text. The first failure's reason is kept, and after it Begin
 * refuses, so drawing calls do nothing.
 */
#include "printing/qt_print_sink.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinter>

namespace printing {

namespace {

constexpr int kDefaultPoints = 10;

QFont FixedPitchFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Courier New"), QStringLiteral("Courier")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(kDefaultPoints);
    return font;
}

// Why a PDF file cannot be opened for writing.
QString FileReason(const QString& path)
{
    // Probes the file itself: if it cannot be opened, the system's reason is the answer; if it
    // can, the fault lay with the PDF writer.
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    // Append rather than plain write, so probing an existing file does not truncate its contents.
    if (!file.open(QIODevice::Append)) return file.errorString();
    file.close();
    // A file that only the probe created is removed, so a failed job leaves no empty file behind.
    if (!existed) QFile::remove(path);
    return QStringLiteral("the PDF writer could not start");
}

}  // namespace

constexpr int kFooterPoints = 8;

QtPrintSink::QtPrintSink(QPrinter& printer) : printer_(printer), font_(FixedPitchFont()), footerFont_(FixedPitchFont())
{
    footerFont_.setPointSize(kFooterPoints);
}

QtPrintSink::~QtPrintSink()
{
    // Ends a painter still open when EndJob was never called, so it is not destroyed while active.
    if (painter_.isActive()) painter_.end();
}

bool QtPrintSink::Begin()
{
    // A failed or ended job is never restarted; begun_ is set even when begin then fails, and
    // EndJob reads it.
    if (failed_ || ended_) return false;
    if (begun_) return true;
    begun_ = true;
    if (!painter_.begin(&printer_)) {
        const QString file = printer_.outputFileName();
        if (!file.isEmpty())
            Fail(QStringLiteral("the file %1 cannot be written: %2").arg(file, FileReason(file)));
        else
            Fail(QStringLiteral("the printer %1 did not start the job").arg(printer_.printerName()));
        return false;
    }
    // Device pixels, the same units as y_ and the metrics taken with &printer_ below.
    const QRect page = painter_.viewport();
    width_ = page.width();
    height_ = page.height();
    pages_ = 1;
    ApplyFont();
    return true;
}

void QtPrintSink::Fail(const QString& reason)
{
    // Only the first reason is kept, so a later error, such as the printer state checked in
    // EndJob, does not hide the cause.
    if (failed_) return;
    failed_ = true;
    failure_ = reason;
}

void QtPrintSink::ApplyFont()
{
    // Before Begin the painter is inactive; Begin calls this again, so font changes made earlier
    // still take effect.
    if (painter_.isActive()) painter_.setFont(font_);
}

double QtPrintSink::LineHeight() const
{
    return QFontMetricsF(font_, &printer_).lineSpacing();
}

double QtPrintSink::ColumnWidth() const
{
    const double natural = QFontMetricsF(font_, &printer_).horizontalAdvance(QLatin1Char('0'));
    // Capped so kPageColumns columns fit the printable width: a page 4800 px wide whose '0' is 60
    // px gives min(60, 48) = 48.
    return std::min(natural, width_ / kPageColumns);
}

double QtPrintSink::BodyHeight() const
{
    if (!footer_) return height_;
    // The footer's line and an empty line above it.
    return height_ - 2 * QFontMetricsF(footerFont_, &printer_).lineSpacing();
}

void QtPrintSink::DrawFooter()
{
    if (!footer_ || !painter_.isActive()) return;
    const QFontMetricsF metrics(footerFont_, &printer_);
    const std::string text = footer_(pages_);
    // The footer's smaller letters are widened or squeezed onto the body's columns: text read back
    // from the page then keeps the body's columns above it.
    const double natural = metrics.horizontalAdvance(QLatin1Char('0'));
    painter_.save();
    // Places the footer's line box at the bottom of the printable area; adding the ascent moves
    // from the box's top to the baseline drawText expects.
    painter_.translate(0, height_ - metrics.lineSpacing() + metrics.ascent());
    // Stretches the footer's letters to the body's column width: a body column of 48 px over a
    // footer '0' of 40 px scales by 1.2.
    painter_.scale(ColumnWidth() / natural, 1.0);
    painter_.setFont(footerFont_);
    painter_.drawText(QPointF(0, 0), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter_.restore();
}

bool QtPrintSink::StartNextPage()
{
    // The footer goes on the page being left, before newPage, while pages_ still counts that page.
    DrawFooter();
    if (!printer_.newPage()) {
        Fail(QStringLiteral("the printer did not start page %1").arg(pages_ + 1));
        return false;
    }
    ++pages_;
    y_ = 0;
    pageWanted_ = false;
    return true;
}

int QtPrintSink::LinesLeft()
{
    if (!Begin()) return 0;
    // A wanted page counts as empty, since the next drawn text starts it.
    if (pageWanted_) return static_cast<int>(BodyHeight() / LineHeight());
    // Clamped at 0 because EndLine can move y_ past the body height without drawing anything.
    return std::max(0, static_cast<int>((BodyHeight() - y_) / LineHeight()));
}

void QtPrintSink::NewPage()
{
    if (!Begin()) return;
    position_ = 1;
    // When y_ is 0 the request is dropped, so a NewPage at the top of a page, or a second one in a
    // row, adds no blank page.
    if (y_ > 0) pageWanted_ = true;
}

void QtPrintSink::SetPageFooter(listings::PageFooter footer)
{
    footer_ = std::move(footer);
}

void QtPrintSink::Tab(int column)
{
    const listings::TabMove move = listings::TabFrom(position_, column);
    // EndLine resets position_ to 1, and the move's column then replaces it.
    if (move.NextLine) EndLine();
    position_ = move.Column;
}

void QtPrintSink::Spc(int count)
{
    // Zero or negative counts leave the position where it is.
    if (count > 0) position_ += count;
}

void QtPrintSink::Text(const std::string& text)
{
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Columns are counted in Unicode code points, not UTF-16 units, so a character outside the
    // Basic Multilingual Plane takes one column.
    Draw(line, 1.0, static_cast<int>(line.toUcs4().size()));
}

void QtPrintSink::TextWithin(const std::string& text, int columns)
{
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const int count = static_cast<int>(line.toUcs4().size());
    // A limit below 1 means no limit; otherwise 12 characters within 8 columns draw at 8/12 of
    // their width and advance the position by 8.
    if (columns < 1 || count <= columns) {
        Draw(line, 1.0, count);
        return;
    }
    Draw(line, static_cast<double>(columns) / count, columns);
}

void QtPrintSink::Draw(const QString& line, double narrowing, int columns)
{
    if (!Begin()) return;
    const double lineHeight = LineHeight();
    // The y_ > 0 test lets the first line of a page draw even when it is taller than the body, so
    // one tall line cannot force page after page.
    if (pageWanted_ || (y_ > 0 && y_ + lineHeight > BodyHeight())) {
        if (!StartNextPage()) return;
    }
    const double natural = QFontMetricsF(font_, &printer_).horizontalAdvance(QLatin1Char('0'));
    const double column = ColumnWidth();
    // The font is squeezed sideways when the page is narrower than the columns at this size.
    painter_.save();
    painter_.translate((position_ - 1) * column, y_ + QFontMetricsF(font_, &printer_).ascent());
    // Combines the page's squeeze with the caller's narrowing: column 48 over natural 60 gives
    // 0.8, and narrowing 0.5 makes it 0.4.
    const double squeeze = std::min(1.0, column / natural) * narrowing;
    if (squeeze < 1.0) painter_.scale(squeeze, 1.0);
    painter_.drawText(QPointF(0, 0), line);
    painter_.restore();
    position_ += columns;
}

void QtPrintSink::EndLine()
{
    if (!Begin()) return;
    // Advances by the current font's line height, so a FontSize change alters the spacing of the
    // lines after it.
    y_ += LineHeight();
    position_ = 1;
}

void QtPrintSink::FontSize(int points)
{
    // Sizes below 1 point are ignored and the font stays as it was.
    if (points < 1) return;
    font_.setPointSize(points);
    ApplyFont();
}

void QtPrintSink::EmphasisA(bool on)
{
    font_.setBold(on);
    ApplyFont();
}

void QtPrintSink::EmphasisB(bool on)
{
    font_.setUnderline(on);
    ApplyFont();
}

void QtPrintSink::EndJob()
{
    if (ended_) return;
    ended_ = true;
    // The last page's footer is drawn before the painter ends; DrawFooter does nothing when the
    // painter never became active.
    DrawFooter();
    if (painter_.isActive() && !painter_.end()) Fail(QStringLiteral("the printer did not finish the job"));
    // A job that never began is not blamed for the printer's state, and a job already failed keeps
    // its first reason.
    if (begun_ && !failed_ && printer_.printerState() == QPrinter::Error)
        Fail(QStringLiteral("the printer reported an error"));
}

}  // namespace printing
