/*
 * Converts station settings to model units, then derives the station's position, local unit
 * vectors and rotation velocity on the reference ellipsoid. ConvertStationValues must run first.
 * SetUpObserverVelocity reads the position that SetUpObserverPosition writes, so it must come
 * after it.
 */
#include "orbit/station.h"

#include <cmath>

namespace orbit {

void ConvertStationValues(Station& station, const StationValues& values)
{
    station.StationLatitude = ToRadians(values.StationLatitude);
    station.StationLongitude = ToRadians(values.StationLongitude);
    station.StationHeight = values.StationHeight / 1000.0;
}

bool SetUpObserverPosition(Station& s, const ModelConstants& k)
{
    s.CosLat = std::cos(s.StationLatitude);
    s.SinLat = std::sin(s.StationLatitude);
    s.CosLon = std::cos(s.StationLongitude);
    s.SinLon = std::sin(s.StationLongitude);

    const double rp = k.EarthRadius * (1.0 - k.Flattening);
    const double xx = k.EarthRadius * k.EarthRadius;
    const double zz = rp * rp;
    // rx = a^2/d + h and rz = b^2/d + h, with b = a (1 - f), put the station on the ellipsoid. At
    // the equator d = a, so rx = a + h.
    const double d = std::sqrt(xx * s.CosLat * s.CosLat + zz * s.SinLat * s.SinLat);
    const double rx = xx / d + s.StationHeight;
    const double rz = zz / d + s.StationHeight;

    s.UpX = s.CosLat * s.CosLon;
    s.UpY = s.CosLat * s.SinLon;
    s.UpZ = s.SinLat;
    s.EastX = -s.SinLon;
    s.EastY = s.CosLon;
    s.NorthX = -s.SinLat * s.CosLon;
    s.NorthY = -s.SinLat * s.SinLon;
    s.NorthZ = s.CosLat;

    s.ObserverX = rx * s.UpX;
    s.ObserverY = rx * s.UpY;
    s.ObserverZ = rz * s.UpZ;
    return std::isfinite(s.ObserverX) && std::isfinite(s.ObserverY) && std::isfinite(s.ObserverZ);
}

bool SetUpObserverVelocity(Station& s, const ModelConstants& k)
{
    // Omega cross r with omega along the z axis, which gives (-omega y, omega x, 0).
    s.ObserverVelX = -s.ObserverY * k.EarthRotationPerSecond;
    s.ObserverVelY = s.ObserverX * k.EarthRotationPerSecond;
    return std::isfinite(s.ObserverVelX) && std::isfinite(s.ObserverVelY);
}

}  // namespace orbit
