#include "orbit/model_constants.h"

#include <cmath>

#include "orbit/numeric.h"

namespace orbit {

ModelConstants MakeModelConstants()
{
    ModelConstants k;
    k.Pi = 4.0 * std::atan(1.0);
    k.MeanYear = 365.25;
    k.TropicalYear = 365.242197;
    k.EarthOrbitRate = (2.0 * k.Pi) / k.TropicalYear;
    k.EarthRotationRate = 2.0 * k.Pi + k.EarthOrbitRate;
    k.EarthRotationPerSecond = k.EarthRotationRate / 86400.0;
    k.EarthRadius = 6378.14;
    k.Flattening = 1.0 / 298.257;
    k.GravityConstant = 398600.0f;
    k.J2 = 0.00108263;
    k.ReferenceYear = 1990;
    k.ReferenceGhaAries = 99.4033;
    return k;
}

double ArcSin(double x)
{
    if (x >= 1.0) return kPi / 2.0;
    if (x <= -1.0) return -kPi / 2.0;
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double ArcCos(double x)
{
    return kPi / 2.0 - ArcSin(x);
}

double ArcTan2(double y, double x)
{
    double t;
    if (x != 0.0) {
        t = std::atan(y / x);
    } else {
        const double sign = (y > 0.0) - (y < 0.0);
        t = sign * kPi / 2.0;
    }
    if (x < 0.0) t += kPi;
    if (t < 0.0) t += 2.0 * kPi;
    // A direction a hair west of north rounds to a whole turn, which is north.
    if (t >= 2.0 * kPi) t = 0.0;
    return t;
}

int WholeDegrees(double radians)
{
    return SaturatingInt16(std::floor(radians * 180.0 / kPi));
}

double ToRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

double RoundNearest(double x)
{
    return std::floor(x + 0.5);
}

}  // namespace orbit
