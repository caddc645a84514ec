// The Sun and the Moon as pseudo-satellites with fixed element sets. Only the direction of the
// result means anything: the model's gravity constant is the Earth's, so their distances are not
// real. The Sun's set is its apparent yearly path (epoch at the 1995 March equinox); the Moon's
// has the period of a sidereal month.
#include "orbit/orbital_model.h"

namespace orbit {

namespace {

struct FixedSet {
    const char* Name;
    double Epoch;
    float Inclination, RightAscension, Eccentricity, ArgumentOfPerigee, MeanAnomaly;
    double MeanMotion;
};

constexpr FixedSet kSun{"SUN", 95080.092361111, 23.44f, 0.0f, 0.0167f, 282.87f, 75.2803f, 0.0027379093};
constexpr FixedSet kMoon{"MOON", 13.65133499, 20.7224f, 12.3875f, 0.054f, 72.5915f, 293.7263f, 0.036600996};

ElementSet MakeSet(const FixedSet& f, int century, int clockTwoDigitYear)
{
    ElementSet set;
    set.Name = f.Name;
    set.CatalogNumber.clear();
    set.Epoch = f.Epoch;
    set.Decay = 0.0f;
    set.EpochRevolution = 0;
    set.Inclination = f.Inclination;
    set.RightAscension = f.RightAscension;
    set.Eccentricity = f.Eccentricity;
    set.ArgumentOfPerigee = f.ArgumentOfPerigee;
    set.MeanAnomaly = f.MeanAnomaly;
    set.MeanMotion = f.MeanMotion;
    DeriveEpochYearAndDay(set, static_cast<int>(f.Epoch / 1000.0), century, clockTwoDigitYear);
    return set;
}

}  // namespace

void OrbitalModel::SetUpSun()
{
    setTable_[kSunSlot] = MakeSet(kSun, instant_.Century, ClockTwoDigitYear());
}

void OrbitalModel::SetUpMoon()
{
    setTable_[kMoonSlot] = MakeSet(kMoon, instant_.Century, ClockTwoDigitYear());
}

}  // namespace orbit
