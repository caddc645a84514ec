#pragma once
// The print sink on a QPrinter: a fixed-pitch font so that the columns hold, one column per
// character width, emphasis A as bold and emphasis B as underline, a text kept within its columns in narrower letters, a new page whenever the
// next line would not fit, and the job's footer at the foot of each page. The job starts with the first thing printed; a printer that cannot
// start it, or reports an error at its end, is kept as the failure's reason.
#include <QFont>
#include <QPainter>
#include <QString>

#include "listings/print_sink.h"

class QPrinter;

namespace printing {

// Columns that fit across the printable width at every font size; a line of the two-column day
// page reaches column 100.
inline constexpr int kPageColumns = 100;

class QtPrintSink final : public listings::PrintSink {
public:
    explicit QtPrintSink(QPrinter& printer);
    ~QtPrintSink() override;
    QtPrintSink(const QtPrintSink&) = delete;
    QtPrintSink& operator=(const QtPrintSink&) = delete;

    void Tab(int column) override;
    void Spc(int count) override;
    void Text(const std::string& text) override;
    void TextWithin(const std::string& text, int columns) override;
    void EndLine() override;
    void FontSize(int points) override;
    void EmphasisA(bool on) override;
    void EmphasisB(bool on) override;
    void EndJob() override;
    int LinesLeft() override;
    void NewPage() override;
    void SetPageFooter(listings::PageFooter footer) override;

    bool failed() const { return failed_; }
    // Why the job failed ("the file ... cannot be written: Permission denied").
    const QString& failure() const { return failure_; }
    // Pages begun so far; 0 before anything was printed.
    int pages() const { return pages_; }

private:
    bool Begin();
    void Fail(const QString& reason);
    void ApplyFont();
    // Draws the text at the print position, its letters narrowed to `narrowing` (1 keeps them),
    // and moves the position on by `columns`.
    void Draw(const QString& line, double narrowing, int columns);
    double LineHeight() const;
    double ColumnWidth() const;
    // The page's height for lines: the printable height less the footer's room.
    double BodyHeight() const;
    bool StartNextPage();
    void DrawFooter();

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    bool begun_ = false;
    bool ended_ = false;
    bool failed_ = false;
    QString failure_;
    int pages_ = 0;
    bool pageWanted_ = false;   // NewPage asked for a page not yet begun
    listings::PageFooter footer_;
    QFont footerFont_;
    int position_ = 1;      // the column the next character goes to
    double y_ = 0;          // top of the current line, device pixels from the page's top
    double width_ = 0;      // printable width and height, device pixels
    double height_ = 0;
};

}  // namespace printing
