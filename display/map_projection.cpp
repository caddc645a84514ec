/*
 * Maps degrees to pixels of the fixed world map and picks its picture.
 */
#include "display/map_projection.h"

#include <cmath>

#include "orbit/numeric.h"

namespace display {

double MapX(int longitude, int mapCentre)
{
    // c counts degrees west of Greenwich; longitude 10 gives c = 350, beyond 180, so with centre 0
    // x = 330 + 1.83 * 10 = 348.3.
    const int c = 360 - longitude;
    if (mapCentre == 1) return 660 - 1.83 * c;
    if (c >= 0 && c <= 180) return 330 - 1.83 * c;
    return 330 + 1.83 * (360 - c);
}

double MapY(int latitude)
{
    return 229 - 2.6 * latitude;
}

int Pixel(double coordinate)
{
    return orbit::SaturatingInt32(std::nearbyint(coordinate));
}

int StationMapX(double longitudeDegrees, int mapCentre)
{
    const double whole = std::floor(longitudeDegrees);
    if (mapCentre == 1) {
        const int x = Pixel(1.83 * whole);
        return x < 0 ? x + 660 : x;
    }
    return Pixel(1.83 * whole + 330);
}

int MapPicture(int mapCentre, int reliefMap)
{
    if (mapCentre != 0 && mapCentre != 1) return 0;
    // Flat maps are pictures 1 and 2, relief maps 3 and 4, by centre 0 or 1.
    return (reliefMap == 0 ? 1 : 3) + mapCentre;
}

}  // namespace display
