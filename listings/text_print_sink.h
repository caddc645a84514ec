#pragma once
// A print sink that writes plain text: the same print-position rule as the printer, blanks for
// columns, CR LF at each line end. Font sizes and emphasis have no place in a text file and are
// ignored. Used for the listing files and the command line.
#include <string>

#include "listings/print_sink.h"

namespace listings {

// Characters of a UTF-8 text (continuation bytes are not counted).
int Utf8Length(const std::string& text);
// Characters first.. (counted from 1) of a UTF-8 text, at most `count` of them (all when -1):
// Utf8Mid("NOAA 19", 3, 2) = "AA".
std::string Utf8Mid(const std::string& text, int first, int count = -1);

class TextPrintSink final : public PrintSink {
public:
    void Tab(int column) override;
    void Spc(int count) override;
    void Text(const std::string& text) override;
    void EndLine() override;
    void FontSize(int) override {}
    void EmphasisA(bool) override {}
    void EmphasisB(bool) override {}
    void EndJob() override {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
    int position_ = 1;   // the column the next character goes to
};

}  // namespace listings
