#pragma once
// The Earth and time constants of the model and the small angle helpers every routine uses.
#include <cstdint>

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

// Arcsine in radians, -Pi/2..Pi/2. Arguments a rounding error beyond +-1 give +-Pi/2.
double ArcSin(double x);
// Arccosine in radians, 0..Pi. Arguments a rounding error beyond +-1 give 0 or Pi.
double ArcCos(double x);
// Direction of (x, y) with the vertical component first, in [0, 2*Pi): north 0, east Pi/2.
double ArcTan2(double y, double x);
// Degrees rounded down (-0.2 degrees gives -1). A NaN gives 0; results are clamped to 16 bits.
int WholeDegrees(double radians);
double ToRadians(double degrees);
// Nearest whole number, halves rounded up: floor(x + 0.5).
double RoundNearest(double x);

}  // namespace orbit
