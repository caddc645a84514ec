#pragma once
// The heights of the day pass lists, the place of the monthly list over the map and the monthly
// compile's progress bar, in twips (1/1440 inch; display/twips.h turns them into pixels).
namespace display {

// List heights, 200 a line.
inline constexpr int kListLineTwips = 200;
// The selected-satellite list: its pass lines and five more.
inline int PassListHeightTwips(int listed) { return (listed + 5) * kListLineTwips; }
// The all-satellites list.
inline constexpr int kAllSatellitesListHeightTwips = 7200;
// The list by time: a line each, 6600 from 34 lines on (33 lines are 6600 too).
inline int TimeListHeightTwips(int lines) { return lines >= 34 ? 6600 : lines * kListLineTwips; }

// The monthly list window over the map for the screen: 6640 high, wide enough for a row and
// centred in 12120.
struct ListPlacement {
    int Left{};
    int Width{};
    int Height{};
};
inline ListPlacement ScreenListPlacement(int passesPerDay, int nsCodes, int showElevation)
{
    constexpr int kListHeightTwips = 6640;
    constexpr int kListCentreTwips = 12120;
    const int width = 1200 + passesPerDay * (600 + 120 * nsCodes + 390 * showElevation);
    return {(kListCentreTwips - width) / 2, width, kListHeightTwips};
}

// The monthly compile's progress box after day k: a bar 120 twips high, 1380 * k / (end - start)
// twips long.
inline constexpr int kProgressBarTwips = 120;
inline constexpr int kProgressFullTwips = 1380;
inline double ProgressBarTwips(int day, int days) { return static_cast<double>(kProgressFullTwips) * day / days; }

}  // namespace display
