#pragma once
// The Earth and time constants of the model and the small angle helpers every routine uses.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "orbit/numeric.h"

namespace orbit {

// 4 * arctangent(1), the value InitModel gives Pi. The helpers below use it because they are
// also called before the first InitModel.
inline constexpr double kPi = 3.14159265358979323846;

struct ModelConstants {
    double Pi{};                      // 4 * arctangent(1)
    double MeanYear{};                // days, used by the day count
    double TropicalYear{};            // days
    double EarthOrbitRate{};          // radians per day: the Sun's mean motion
    double EarthRotationRate{};       // radians per day: sidereal rotation of the Earth
    double EarthRotationPerSecond{};  // radians per second
    double EarthRadius{};             // km, equatorial
    double Flattening{};
    float GravityConstant{};          // km^3/s^2, single precision (the value is exact)
    double J2{};                      // second zonal harmonic
    std::int16_t ReferenceYear{};     // year
    double ReferenceGhaAries{};       // degrees: Greenwich hour angle of Aries at 0 h UT, day 0 of January of ReferenceYear
};

// The values InitModel assigns, in its order.
ModelConstants MakeModelConstants();

// The angle helpers below are called several times in every propagation step, so they are
// defined here where the compiler can inline them.

// Arcsine in radians, -Pi/2..Pi/2. Arguments a rounding error beyond +-1 give +-Pi/2: for
// them 1 - x * x is 0 or less, the quotient an infinity and its arctangent +-Pi/2.
inline double ArcSin(double x)
{
    return std::atan(x / std::sqrt(std::max(1.0 - x * x, 0.0)));
}

// Arccosine in radians, 0..Pi. Arguments a rounding error beyond +-1 give 0 or Pi.
inline double ArcCos(double x)
{
    return kPi / 2.0 - ArcSin(x);
}

// Direction of (x, y) with the vertical component first, in [0, 2*Pi): north 0, east Pi/2.
inline double ArcTan2(double y, double x)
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

// Degrees rounded down (-0.2 degrees gives -1). A NaN gives 0; results are clamped to 16 bits.
inline int WholeDegrees(double radians)
{
    return SaturatingInt16(std::floor(radians * 180.0 / kPi));
}

inline double ToRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

// Nearest whole number, halves rounded up: floor(x + 0.5).
inline double RoundNearest(double x)
{
    return std::floor(x + 0.5);
}

}  // namespace orbit
