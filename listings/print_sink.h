#pragma once
// Where printed text goes. The listings decide every line, column, font size and emphasis; a
// sink carries them out: the Qt printer (paper or a PDF file) in the program, a recorder in
// tests. Columns count characters from 1 at the left edge of the page.
#include <climits>
#include <functional>
#include <string>

namespace listings {

// The text at the foot of each printed page, for its page number (from 1).
using PageFooter = std::function<std::string(int page)>;

class PrintSink {
public:
    virtual ~PrintSink() = default;
    // Moves to `column` of the current line, or of the next line when the print position is
    // already past it.
    virtual void Tab(int column) = 0;
    // Prints `count` blanks.
    virtual void Spc(int count) = 0;
    // Prints a text (UTF-8) at the print position.
    virtual void Text(const std::string& text) = 0;
    // Prints a text at the print position within `columns` columns: a sink that can narrow its
    // letters draws a longer text narrower, so that it ends within them and the print position
    // moves no further; another prints it as Text does.
    virtual void TextWithin(const std::string& text, int columns)
    {
        (void)columns;
        Text(text);
    }
    // Ends the current line; the next text starts at column 1 of the next line.
    virtual void EndLine() = 0;
    // The font size for what follows, in points.
    virtual void FontSize(int points) = 0;
    // The two emphasis switches (bold and underline on paper).
    virtual void EmphasisA(bool on) = 0;
    virtual void EmphasisB(bool on) = 0;
    // Ends the print job: the pages go to the printer or the file.
    virtual void EndJob() = 0;

    // Lines that still fit on the current page at the current font size, the current line
    // included; a sink without pages has room for any number.
    virtual int LinesLeft() { return INT_MAX; }
    // Ends the current page: what follows starts at the top of the next one.
    virtual void NewPage() {}
    // The footer of every page of the job, the pages already begun included.
    virtual void SetPageFooter(PageFooter footer) { (void)footer; }
};

// The print position after `Tab(column)` from `position` (both 1-based columns): the same
// line when the position has not passed the column, the next line otherwise.
struct TabMove {
    bool NextLine = false;
    int Column = 1;
};
inline TabMove TabFrom(int position, int column)
{
    if (column < 1) column = 1;
    return TabMove{position > column, column};
}

}  // namespace listings
