#pragma once
// Window places and sizes are kept in twips, 15 to a pixel.
namespace display {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

}  // namespace display
