#include "orbit/model_constants.h"

#include <cmath>

#include "orbit/numeric.h"

namespace orbit {

// Returns the model's constants; the Earth's orbit and rotation rates are derived from Pi and the
// tropical year rather than stored.
ModelConstants MakeModelConstants()
{
    ModelConstants k;
    k.Pi = 4.0 * std::atan(1.0);
    k.MeanYear = 365.25;
    k.TropicalYear = 365.242197;
    k.EarthOrbitRate = (2.0 * k.Pi) / k.TropicalYear;
    // One turn per day plus the Sun's daily motion gives the sidereal rate.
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

}  // namespace orbit
