/*
 * Turns a page set-up into one text line and back, and keeps that line in a small file.
 * FormatPageSetup writes the orientation and the four margins through Tenths. ParsePageSetup
 * splits the text with Words and checks each margin with Millimetres, so a line written for
 * margins of 0 to 100 mm reads back as those margins rounded to tenths. Reading refuses a file
 * over kMaxFileBytes before parsing, and writing goes through WriteFileSafely.
 */
#include "settings/page_setup.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace settings {

namespace {

constexpr std::size_t kMaxFileBytes = 256;

// Millimetres with one decimal, written and read without the locale's decimal mark.
std::string Tenths(double mm)
{
    // Rounding to whole tenths first lets both digits come from integers: 12.34 gives 123, written
    // "12.3", and 15 gives 150, written "15.0".
    const long tenths = std::lround(mm * 10.0);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

// "12", "12.5": 0 to 100 mm with at most one decimal.
std::optional<double> Millimetres(std::string_view word)
{
    const std::size_t point = word.find('.');
    const std::string_view whole = word.substr(0, point);
    const std::string_view decimal = point == std::string_view::npos ? std::string_view() : word.substr(point + 1);
    // Only one to three digits, optionally followed by a point and exactly one digit, get past
    // here: "12.", ".5", "12.34" and "1234" all fail.
    if (whole.empty() || whole.size() > 3 || decimal.size() > 1 || (point != std::string_view::npos && decimal.empty()))
        return std::nullopt;
    int tenths = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        tenths = tenths * 10 + (c - '0');
    }
    tenths *= 10;
    if (!decimal.empty()) {
        if (decimal[0] < '0' || decimal[0] > '9') return std::nullopt;
        tenths += decimal[0] - '0';
    }
    const double mm = tenths / 10.0;
    // Three digits pass the shape check but not always this one: "100" is kept, while "100.5"
    // gives 1005 tenths and fails.
    if (mm > kWidestMarginMm) return std::nullopt;
    return mm;
}

}  // namespace

std::string FormatPageSetup(const PageSetup& setup)
{
    return std::string(setup.Landscape ? "landscape" : "portrait") + ' ' + Tenths(setup.LeftMm) + ' ' +
           Tenths(setup.TopMm) + ' ' + Tenths(setup.RightMm) + ' ' + Tenths(setup.BottomMm) + "\r\n";
}

std::optional<PageSetup> ParsePageSetup(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    // Words drops the closing CR LF, so a written line yields exactly five words.
    if (words.size() != 5 || (words[0] != "portrait" && words[0] != "landscape")) return std::nullopt;
    PageSetup setup;
    setup.Landscape = words[0] == "landscape";
    // The pointers follow the written order of left, top, right and bottom; one bad margin rejects
    // the whole text, so no half-filled set-up is returned.
    double* margins[] = {&setup.LeftMm, &setup.TopMm, &setup.RightMm, &setup.BottomMm};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<double> mm = Millimetres(words[i + 1]);
        if (!mm) return std::nullopt;
        *margins[i] = *mm;
    }
    return setup;
}

std::optional<PageSetup> ReadPageSetupFile(const std::string& path)
{
    const std::optional<std::string> text = ReadSmallFile(path, kMaxFileBytes);
    if (!text) return std::nullopt;
    return ParsePageSetup(*text);
}

WriteResult WritePageSetupFile(const std::string& path, const PageSetup& setup)
{
    return WriteFileSafely(path, FormatPageSetup(setup));
}

}  // namespace settings
