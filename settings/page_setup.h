#pragma once
// "ZenitrakPage.ini", beside the window state file: the page set-up the user last chose in the
// print dialog, so that the next print job starts on it. One line, "portrait|landscape left top
// right bottom", the margins in millimetres with up to one decimal, ending in CR LF. A file that
// is missing or cannot be read leaves the printed pages on the standard set-up.
#include <optional>
#include <string>
#include <string_view>

#include "settings/safe_file.h"

namespace settings {

inline constexpr const char* kPageSetupFileName = "ZenitrakPage.ini";

// The margin of the standard page on every side, and the widest margin a page set-up may keep.
inline constexpr double kStandardMarginMm = 15.0;
inline constexpr double kWidestMarginMm = 100.0;

struct PageSetup {
    bool Landscape = false;
    double LeftMm = kStandardMarginMm;
    double TopMm = kStandardMarginMm;
    double RightMm = kStandardMarginMm;
    double BottomMm = kStandardMarginMm;
    bool operator==(const PageSetup& o) const
    {
        return Landscape == o.Landscape && LeftMm == o.LeftMm && TopMm == o.TopMm && RightMm == o.RightMm &&
               BottomMm == o.BottomMm;
    }
};

// The margins rounded to tenths of a millimetre.
std::string FormatPageSetup(const PageSetup& setup);
// Nothing unless the text is the orientation and four margins of 0 to 100 mm.
std::optional<PageSetup> ParsePageSetup(std::string_view text);

std::optional<PageSetup> ReadPageSetupFile(const std::string& path);
// Crash-safe; false when it could not be written.
[[nodiscard]] WriteResult WritePageSetupFile(const std::string& path, const PageSetup& setup);

}  // namespace settings
