#pragma once
// The fixed projection of the 660 x 458 pixel world map: 1.83 pixels per degree of longitude
// and 2.6 per degree of latitude, the equator at y = 229.
namespace display {

inline constexpr int kMapWidth = 660;
inline constexpr int kMapHeight = 458;
// Successive points of an outline or track this far apart or more lie on opposite edges.
inline constexpr int kEdgeJumpPixels = 400;

// x of a whole-degree east longitude 0..359. MapCentre 0 puts Greenwich at x = 330; 1 puts it
// at the left edge. Any other centre is placed like 0.
double MapX(int longitude, int mapCentre);
// y of a whole-degree latitude, north up.
double MapY(int latitude);
// The nearest whole pixel; halves go to the even neighbour.
int Pixel(double coordinate);
// x of the station from its longitude in degrees (east positive), truncated downwards first.
int StationMapX(double longitudeDegrees, int mapCentre);
// True when a line between two successive points would cross the map.
inline bool EdgeJump(int x, int previousX)
{
    return x - previousX >= kEdgeJumpPixels || previousX - x >= kEdgeJumpPixels;
}
// Which of the four pictures (1..4) the settings choose; 0 when they choose none, in which case
// the picture stays as it is.
int MapPicture(int mapCentre, int reliefMap);

}  // namespace display
