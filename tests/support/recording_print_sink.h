#pragma once
// A print sink that keeps every call as one line of text ("tab 20", "text NOAA 19", "within 15 NOAA 19",
// "end line", ...), so a test compares what a listing prints with a table of expected calls.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "listings/print_sink.h"

namespace test_support {

class RecordingPrintSink final : public listings::PrintSink {
public:
    void Tab(int column) override { calls.push_back("tab " + std::to_string(column)); }
    void Spc(int count) override { calls.push_back("spc " + std::to_string(count)); }
    void Text(const std::string& text) override { calls.push_back("text " + text); }
    void TextWithin(const std::string& text, int columns) override
    {
        calls.push_back("within " + std::to_string(columns) + " " + text);
    }
    void EndLine() override
    {
        calls.push_back("end line");
        ++lineOnPage;
    }
    void FontSize(int points) override { calls.push_back("size " + std::to_string(points)); }
    void EmphasisA(bool on) override { calls.push_back(on ? "A on" : "A off"); }
    void EmphasisB(bool on) override { calls.push_back(on ? "B on" : "B off"); }
    void EndJob() override { calls.push_back("end job"); }

    // Pages of `pageLines` lines when set: LinesLeft counts down and NewPage is recorded.
    int LinesLeft() override { return pageLines > 0 ? std::max(0, pageLines - lineOnPage) : INT_MAX; }
    void NewPage() override
    {
        calls.push_back("new page");
        lineOnPage = 0;
    }

    void SetPageFooter(listings::PageFooter pageFooter) override { footer = std::move(pageFooter); }

    std::vector<std::string> calls;
    listings::PageFooter footer;   // the job's page footer, when one was set
    int pageLines = 0;
    int lineOnPage = 0;
};

}  // namespace test_support
