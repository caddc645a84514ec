#pragma once
// A print sink that writes plain text: the same print-position rule as the printer, blanks for
// columns, CR LF at each line end. Font sizes and emphasis have no place in a text file and are
// ignored. Used for the listing files and the command line.
#include <string>

#include "listings/list_text.h"
#include "listings/print_sink.h"

namespace listings {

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
