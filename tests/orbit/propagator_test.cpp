// The orbit propagator, the station geometry and the look angles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "orbit/calendar.h"
#include "orbit/numeric.h"
#include "orbit/test_support.h"

namespace orbit::test {
namespace {

// Noon on 5 June 2003, which is day 156 of the year. Noaa17AtNoon moves the NOAA 17 epoch to day
// 156.5, so fixtures built on this clock sit on the epoch day.
constexpr LocalDateTime kJune2003{2003, 6, 5, 12, 0, 0};

// Converts the settings first (degrees to radians, whole metres to kilometres, as StationSetUp
// checks), then sets up the observer position and its rotational velocity from the model
// constants. A failed set-up is recorded as a test failure, but the station is still returned.
Station MakeStation(double latitude, double longitude, std::int16_t heightMetres)
{
    StationValues values;
    values.StationLatitude = latitude;
    values.StationLongitude = longitude;
    values.StationHeight = heightMetres;
    Station station;
    ConvertStationValues(station, values);
    const ModelConstants k = MakeModelConstants();
    EXPECT_TRUE(SetUpObserverPosition(station, k));
    EXPECT_TRUE(SetUpObserverVelocity(station, k));
    return station;
}

// Plain dot product. Callers pass 0 as the z component of east, which has none.
double Dot3(double ax, double ay, double az, double bx, double by, double bz)
{
    return ax * bx + ay * by + az * bz;
}

// Euclidean length, used to check a position vector against the state's own Radius.
double Length(double x, double y, double z)
{
    return std::sqrt(x * x + y * y + z * z);
}

// ---- Station geometry ----

TEST(StationGeometry, ObserverOnTheEllipsoid)
{
    // Expected Earth-fixed values are in kilometres and km/s. East and the observer velocity have
    // no z field because both lie in the equatorial plane.
    struct Case {
        const char* name;
        double latitude, longitude;
        std::int16_t height;
        double observerX, observerY, observerZ;
        double upX, upY, upZ, eastX, eastY, northX, northY, northZ;
        double velX, velY;
    };
    // The equator cases sit at 6378.14 km and the pole at 6356.7552 km, which is 21.38 km nearer
    // the centre. Height adds along up, so 100 m gives 6356.8552 and 1000 m gives 6379.14. The
    // rotational speed scales with distance from the axis: 0.465101 × 6379.14 / 6378.14 ≈ 0.465174
    // km/s, and it is zero at the pole.
    const Case cases[] = {
        {"equator at Greenwich", 0, 0, 0, 6378.14, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0.465101},
        {"equator at 90 east", 0, 90, 0, 0, 6378.14, 0, 0, 1, 0, -1, 0, 0, 0, 1, -0.465101, 0},
        {"north pole", 90, 0, 0, 0, 0, 6356.7552, 0, 0, 1, 0, 1, -1, 0, 0, 0, 0},
        {"north pole 100 m up", 90, 0, 100, 0, 0, 6356.8552, 0, 0, 1, 0, 1, -1, 0, 0, 0, 0},
        {"equator 1000 m up", 0, 0, 1000, 6379.14, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0.465174},
    };
    // Tolerances are 0.1 m for position, 1e-12 for the unit axes and 1 mm/s for velocity.
    // SCOPED_TRACE names the failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Station s = MakeStation(c.latitude, c.longitude, c.height);
        EXPECT_NEAR(s.ObserverX, c.observerX, 1e-4);
        EXPECT_NEAR(s.ObserverY, c.observerY, 1e-4);
        EXPECT_NEAR(s.ObserverZ, c.observerZ, 1e-4);
        EXPECT_NEAR(s.UpX, c.upX, 1e-12);
        EXPECT_NEAR(s.UpY, c.upY, 1e-12);
        EXPECT_NEAR(s.UpZ, c.upZ, 1e-12);
        EXPECT_NEAR(s.EastX, c.eastX, 1e-12);
        EXPECT_NEAR(s.EastY, c.eastY, 1e-12);
        EXPECT_NEAR(s.NorthX, c.northX, 1e-12);
        EXPECT_NEAR(s.NorthY, c.northY, 1e-12);
        EXPECT_NEAR(s.NorthZ, c.northZ, 1e-12);
        EXPECT_NEAR(s.ObserverVelX, c.velX, 1e-6);
        EXPECT_NEAR(s.ObserverVelY, c.velY, 1e-6);
    }
}

// Checks unit length, mutual orthogonality and handedness over a grid of southern, equatorial and
// northern latitudes, with longitudes on both sides of Greenwich and near 180 degrees.
TEST(StationGeometry, LocalAxesAreOrthonormalAnywhere)
{
    for (double latitude : {-60.0, 0.0, 52.4}) {
        for (double longitude : {-120.0, -2.0, 170.0}) {
            // to_string gives six decimals, enough to identify the grid point in a failure
            // message.
            SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(longitude));
            const Station s = MakeStation(latitude, longitude, 80);
            EXPECT_NEAR(Dot3(s.UpX, s.UpY, s.UpZ, s.UpX, s.UpY, s.UpZ), 1, 1e-12);
            EXPECT_NEAR(Dot3(s.EastX, s.EastY, 0, s.EastX, s.EastY, 0), 1, 1e-12);
            EXPECT_NEAR(Dot3(s.NorthX, s.NorthY, s.NorthZ, s.NorthX, s.NorthY, s.NorthZ), 1, 1e-12);
            EXPECT_NEAR(Dot3(s.UpX, s.UpY, s.UpZ, s.EastX, s.EastY, 0), 0, 1e-12);
            EXPECT_NEAR(Dot3(s.UpX, s.UpY, s.UpZ, s.NorthX, s.NorthY, s.NorthZ), 0, 1e-12);
            EXPECT_NEAR(Dot3(s.EastX, s.EastY, 0, s.NorthX, s.NorthY, s.NorthZ), 0, 1e-12);
            // East, north and up make a right-handed set: east x north = up.
            EXPECT_NEAR(s.EastY * s.NorthZ, s.UpX, 1e-12);
            // Because east has no z part, the x and y components of east × north reduce to Ey·Nz
            // and −Ex·Nz.
            EXPECT_NEAR(-s.EastX * s.NorthZ, s.UpY, 1e-12);
            EXPECT_NEAR(s.EastX * s.NorthY - s.EastY * s.NorthX, s.UpZ, 1e-12);
        }
    }
}

// Once the fixture is built, the settings are already converted to radians and kilometres. The
// observer position and local axes appear only when a satellite is set up.
TEST(StationSetUp, InitModelConvertsAndTheNextSelectionPlacesTheObserver)
{
    StationValues values;
    values.StationLatitude = 52.4;
    values.StationLongitude = -2.0;
    values.StationHeight = 80;
    ModelFixture f(kJune2003, values);
    const double degree = f.Model.constants().Pi / 180.0;
    EXPECT_NEAR(f.Model.station().StationLatitude, 52.4 * degree, 1e-12);
    EXPECT_NEAR(f.Model.station().StationLongitude, -2.0 * degree, 1e-12);
    // 80 m becomes 0.08 km.
    EXPECT_NEAR(f.Model.station().StationHeight, 0.08, 1e-12);

    f.Load({kNoaa17});
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const Station first = f.Model.station();
    // The z component of up is the sine of the latitude: sin 52.4° ≈ 0.792.
    EXPECT_NEAR(first.UpZ, std::sin(52.4 * degree), 1e-12);

    // New settings: InitModel reads them, the geometry follows at the next selection.
    values.StationLatitude = -33.9;
    values.StationLongitude = 18.4;
    f.Settings.Set(values);
    // Selecting slot 0 and raising LastOrbitShown give InitModel state to reset. Afterwards slot 1
    // is selected again and LastOrbitShown is back to −99999.
    f.Model.Select(0);
    f.Model.dayPassTable().LastOrbitShown = 4917;
    f.Model.InitModel();
    EXPECT_NEAR(f.Model.station().StationLatitude, -33.9 * degree, 1e-12);
    // Exact equality on doubles is deliberate. InitModel must leave the observer position and axes
    // exactly as the previous set-up left them, even though the stored latitude has already
    // changed.
    EXPECT_EQ(f.Model.station().ObserverX, first.ObserverX);
    EXPECT_EQ(f.Model.station().UpZ, first.UpZ);
    EXPECT_EQ(f.Model.SelectedSlot(), 1);
    EXPECT_EQ(f.Model.dayPassTable().LastOrbitShown, -99999);

    // Only the next set-up rebuilds the geometry from the new settings. East's x component is −sin
    // of the longitude, so 18.4 degrees east gives about −0.316.
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    EXPECT_NEAR(f.Model.station().UpZ, std::sin(-33.9 * degree), 1e-12);
    EXPECT_NEAR(f.Model.station().EastX, -std::sin(18.4 * degree), 1e-12);
}

// ---- Look angles from hand-made states ----

// A state at the given Earth-fixed position, moving with the given velocity.
SatelliteState StateAt(double x, double y, double z, double vx = 0, double vy = 0, double vz = 0)
{
    // Only position, radius and velocity are filled. Radius is computed from the position so the
    // two always agree, and every other field keeps its default.
    SatelliteState s;
    s.PositionX = x;
    s.PositionY = y;
    s.PositionZ = z;
    s.Radius = std::sqrt(x * x + y * y + z * z);
    s.VelocityX = vx;
    s.VelocityY = vy;
    s.VelocityZ = vz;
    return s;
}

// At latitude 0 and longitude 0 the local axes coincide with Earth-fixed ones: up is +x, east is
// +y and north is +z. Each offset (dx, dy, dz) therefore reads directly as (up, east, north) from
// the station.
TEST(LookAngles, AzimuthAndElevationFromTheStation)
{
    const Station station = MakeStation(0, 0, 0);
    const double x0 = station.ObserverX;
    // Half a degree in radians, used to tilt a target just above or just below the horizon.
    const double half = 0.5 * kPi / 180;
    struct Case {
        const char* name;
        double dx, dy, dz;   // from the station
        int azimuth, elevation;
        double range;
    };
    // Angles are whole degrees. The north-east case lies at elevation asin(1/√3) ≈ 35.26 degrees,
    // which gives 35. Half a degree below the horizon gives −1 and half a degree above gives 0, so
    // the elevation is rounded down, not to nearest.
    const Case cases[] = {
        {"due north on the horizon", 0, 0, 1000, 0, 0, 1000},
        {"due east on the horizon", 0, 1000, 0, 90, 0, 1000},
        {"due south on the horizon", 0, 0, -1000, 180, 0, 1000},
        {"due west on the horizon", 0, -1000, 0, 270, 0, 1000},
        {"zenith", 500, 0, 0, 0, 90, 500},
        {"north-east at 45 degrees", 1000, 1000, 1000, 45, 35, std::sqrt(3.0) * 1000},
        {"half a degree below the horizon", -1000 * std::sin(half), 0, 1000 * std::cos(half), 0, -1, 1000},
        {"half a degree above the horizon", 1000 * std::sin(half), 0, 1000 * std::cos(half), 0, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The station is at (x0, 0, 0), so the satellite position is the station plus the offset.
        SatelliteState s = StateAt(x0 + c.dx, c.dy, c.dz);
        ComputeLookAngles(station, s);
        EXPECT_EQ(s.Azimuth, c.azimuth);
        EXPECT_EQ(s.Elevation, c.elevation);
        EXPECT_NEAR(s.Range, c.range, 1e-9);
        // RangeX, RangeY and RangeZ form the unit line of sight in Earth-fixed axes. Multiplied by
        // Range, they give back the offset.
        EXPECT_NEAR(s.RangeX * s.Range, c.dx, 1e-9);
        EXPECT_NEAR(s.RangeY * s.Range, c.dy, 1e-9);
        EXPECT_NEAR(s.RangeZ * s.Range, c.dz, 1e-9);
    }
}

TEST(LookAngles, SubSatellitePointInWholeDegreesEastRoundedDown)
{
    const Station station = MakeStation(0, 0, 0);
    struct Case {
        const char* name;
        double latitude, longitude;   // geocentric degrees, east positive
        int subLatitude, subLongitude;
    };
    // Latitudes are rounded down, so −0.5 gives −1 and −70.2 gives −71. Longitudes are brought
    // into 0 to 359 and rounded down: −10 gives 350, and −0.5 becomes 359.5, which gives 359.
    const Case cases[] = {
        {"10 degrees west", 20.5, -10, 20, 350},
        {"just west of Greenwich", 0.5, -0.5, 0, 359},
        {"half a degree south", -0.5, 100.5, -1, 100},
        {"far south and east", -70.2, 179.5, -71, 179},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Converts spherical to Cartesian coordinates at a radius of 7200 km. The radius does not
        // enter the expected angles.
        const double lat = c.latitude * kPi / 180, lon = c.longitude * kPi / 180, r = 7200;
        SatelliteState s =
            StateAt(r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat));
        ComputeLookAngles(station, s);
        EXPECT_EQ(s.SubLatitude, c.subLatitude);
        EXPECT_EQ(s.SubLongitude, c.subLongitude);
    }
}

// The station has velocity (0, 0.465101, 0) km/s. With the satellite straight overhead at x =
// 7000, the line of sight is +x, so only the x parts of the velocities count.
TEST(LookAngles, RangeRateIsPositiveWhenTheSatelliteRecedes)
{
    const Station station = MakeStation(0, 0, 0);
    const double x = 7000;   // straight overhead
    struct Case {
        const char* name;
        double vx, vy, vz;
        double rangeRate;
    };
    // Range rate is the relative velocity along the line of sight. For example, (1,0,0) −
    // (0,0.465101,0) projected on +x gives 1. The crossing motion (0,7,3) gives 0 even though the
    // station itself is moving.
    const Case cases[] = {
        {"climbing away", 1, 0, 0, 1},
        {"falling towards the station", -2.5, 0, 0, -2.5},
        {"crossing the line of sight", 0, 7, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SatelliteState s = StateAt(x, 0, 0, c.vx, c.vy, c.vz);
        ComputeLookAngles(station, s);
        EXPECT_NEAR(s.RangeRate, c.rangeRate, 1e-12);
    }

    // A satellite at rest in inertial space, low in the east: the station's own eastward speed
    // (0.4651 km/s on the equator) carries it towards the satellite, at any longitude.
    for (double longitude : {0.0, 90.0, 200.0}) {
        SCOPED_TRACE(longitude);
        const Station moving = MakeStation(0, longitude, 0);
        // The target is 2000 km along local east. On the equator the station's velocity also
        // points east, so all of its speed lies along the line of sight, giving −0.465101 km/s
        // against a zero satellite velocity.
        SatelliteState east =
            StateAt(moving.ObserverX + 2000 * moving.EastX, moving.ObserverY + 2000 * moving.EastY, 0);
        ComputeLookAngles(moving, east);
        EXPECT_NEAR(east.RangeRate, -0.465101, 1e-6);
    }
}

// ---- Propagation ----

// NOAA 17 with its epoch moved to noon, so that the epoch fraction is exact in single precision
// and an instant can equal the epoch exactly.
ThreeLines Noaa17AtNoon(const char* meanAnomaly = "308.3759")
{
    return {kNoaa17.Name, WithColumns(kNoaa17.Line1, 19, "03156.50000000"),
            WithColumns(kNoaa17.Line2, 44, meanAnomaly)};
}

// At exactly the epoch, zero days have elapsed, so node and perigee must equal the set's own
// values bit for bit. The mean anomaly comes back reduced into one revolution: 370 degrees gives
// 10, with the orbit number one higher than for 308.3759.
TEST(Propagate, AtTheEpochGivesTheSetsOwnAngles)
{
    struct Case {
        const char* name;
        const char* meanAnomaly;
        double meanAnomalyNow;   // degrees
        int orbitNumber;
    };
    const Case cases[] = {
        {"mean anomaly below 360", "308.3759", 308.3759, 4916},
        {"mean anomaly of 370 counts one more orbit", "370.0000", 10, 4917},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f(kJune2003);
        f.Load({Noaa17AtNoon(c.meanAnomaly)});
        ASSERT_TRUE(f.Model.SetUpSatellite(1));
        const CurrentSatellite& sat = f.Model.currentSatellite();
        // This is an ASSERT because the exact comparisons below mean nothing unless the epoch
        // fraction is exactly 0.5.
        ASSERT_EQ(sat.EpochFraction, 0.5);
        // Day 0 of January is 31 December, so adding 156 gives day 156 of 2003, the epoch day.
        const SatelliteState& s = f.At(DayNumber(2003, 1, 0) + 156, 0.5);
        EXPECT_EQ(s.ElapsedDays, 0.0);
        EXPECT_NEAR(s.MeanAnomalyNow, c.meanAnomalyNow * kPi / 180, 1e-6);
        EXPECT_EQ(s.NodeNow, sat.SatRightAscension);
        EXPECT_EQ(s.PerigeeNow, sat.SatArgumentOfPerigee);
        EXPECT_EQ(s.OrbitNumber, c.orbitNumber);
    }
}

TEST(Propagate, Noaa17OrbitSize)
{
    ModelFixture f(kJune2003);
    f.Load({kNoaa17});
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const CurrentSatellite& sat = f.Model.currentSatellite();
    EXPECT_NEAR(sat.SemiMajorAxis, 7192.15, 0.005);
    // The exponent 1/3 in single precision makes the axis about 2 m longer than the exact root.
    const double exact = std::cbrt(398600.0 / sat.MeanMotionPerSecond / sat.MeanMotionPerSecond);
    // 398600 km³/s² is the gravitational parameter, and a = (μ/n²)^(1/3) with n in radians per
    // second. The single-precision result must sit 1.9 ± 0.2 m above the exact root.
    EXPECT_NEAR(sat.SemiMajorAxis - exact, 0.0019, 0.0002);

    // Near the epoch the radius swings between perigee and apogee, a(1 - e) and a(1 + e).
    const int epochDay = static_cast<int>(sat.EpochDayNumber);
    double lowest = 1e9, highest = 0;
    // 202 minutes covers about two revolutions at 14.23 per day (about 101 minutes each), so
    // perigee and apogee are both passed.
    for (int minute = 0; minute < 202; ++minute) {
        const double r = f.At(epochDay, sat.EpochFraction + minute / 1440.0).Radius;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // The bounds bracket a(1 − e) and a(1 + e). They imply an eccentricity of (7201.2 − 7183.1) /
    // (2 × 7192.15) ≈ 0.00126.
    EXPECT_GT(lowest, 7183.0);
    EXPECT_LT(lowest, 7183.2);
    EXPECT_GT(highest, 7201.1);
    EXPECT_LT(highest, 7201.3);
}

TEST(Propagate, CircularOrbitWithoutDragKeepsItsRadius)
{
    ModelFixture f(kJune2003);
    const std::string line1 = WithColumns(kNoaa17.Line1, 35, ".00000000");
    f.Load({{"CIRCLE", line1, WithColumns(kNoaa17.Line2, 27, "0000000")}});
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const double a = f.Model.currentSatellite().SemiMajorAxis;
    for (double fraction : {0.0, 0.123, 0.5, 3.75}) {
        SCOPED_TRACE(fraction);
        const SatelliteState& s = f.At(DayNumber(2003, 6, 5), fraction);
        // Radius is compared to within a few units in the last place, and the position vector's
        // length to 1e-8 km.
        EXPECT_DOUBLE_EQ(s.Radius, a);
        EXPECT_NEAR(Length(s.PositionX, s.PositionY, s.PositionZ), a, 1e-8);
    }
}

TEST(Propagate, VelocityIsInertialAndObeysTheEnergyEquation)
{
    ModelFixture f;
    auto sets = ReadElementFile("elements-2025-12.txt");
    // An eccentric orbit, where the semi-minor axis matters.
    sets.push_back({"ECCENTRIC", sets[0].Line1, WithColumns(sets[0].Line2, 27, "1000000")});
    f.Load(sets);
    const double mu = 398600.0;
    for (int slot : {1, 6, 11}) {   // NOAA 15, the space station and the eccentric orbit
        ASSERT_TRUE(f.Model.SetUpSatellite(slot));
        SCOPED_TRACE(f.Model.currentSatellite().SatName);
        const CurrentSatellite& sat = f.Model.currentSatellite();
        for (double hour : {0.0, 0.4, 1.5}) {   // near the epoch, where the drag has not yet changed the orbit
            const SatelliteState& s = f.At(static_cast<int>(sat.EpochDayNumber), sat.EpochFraction + hour / 24);
            const double v2 = s.VelocityX * s.VelocityX + s.VelocityY * s.VelocityY + s.VelocityZ * s.VelocityZ;
            const double r = Length(s.PositionX, s.PositionY, s.PositionZ);
            // The state's Radius must agree with the length of its own position vector.
            EXPECT_NEAR(r, s.Radius, 1e-6);
            // Vis-viva with the orbit's own axis; the single-precision exponent costs a few 1e-7.
            const double a = sat.SemiMajorAxis * (1 + 2 * sat.DragCoefficient * s.ElapsedDays);
            // v² divided by μ(2/r − 1/a) must be 1 within 1e-5. This holds for the inertial
            // velocity; a velocity relative to the rotating Earth would differ by up to about
            // 0.465 km/s.
            EXPECT_NEAR(v2 / (mu * (2 / r - 1 / a)), 1.0, 1e-5);
            // The angular momentum r x v keeps the orbit's inclination: the rotation into
            // Earth-fixed axes turns about z, and nothing of the Earth's rotation is subtracted.
            const double hx = s.PositionY * s.VelocityZ - s.PositionZ * s.VelocityY;
            const double hy = s.PositionZ * s.VelocityX - s.PositionX * s.VelocityZ;
            const double hz = s.PositionX * s.VelocityY - s.PositionY * s.VelocityX;
            EXPECT_NEAR(hz / std::sqrt(hx * hx + hy * hy + hz * hz), sat.CosInclination, 1e-9);
        }
    }
}

TEST(Propagate, DragShrinksTheOrbitAndSpeedsItUp)
{
    // The space station's set made circular, with its decay of 0.00013867 revolutions per day
    // squared and without it, a month after the epoch.
    const ThreeLines iss = ReadElementFile("elements-2025-12.txt")[5];
    const std::string circular = WithColumns(iss.Line2, 27, "0000000");
    ModelFixture f;
    f.Load({{"DRAG", iss.Line1, circular}, {"NO DRAG", WithColumns(iss.Line1, 35, ".00000000"), circular}});
    const double T = 30;
    ASSERT_TRUE(f.Model.SetUpSatellite(2));
    const CurrentSatellite plain = f.Model.currentSatellite();
    // Kept by value so that the next propagation cannot change it. Both instants lie 30 days after
    // each set's own epoch.
    const SatelliteState without = f.At(static_cast<int>(plain.EpochDayNumber) + 30, plain.EpochFraction);
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const CurrentSatellite& sat = f.Model.currentSatellite();
    const SatelliteState& with = f.At(static_cast<int>(sat.EpochDayNumber) + 30, sat.EpochFraction);
    ASSERT_NEAR(with.ElapsedDays, T, 1e-6);

    // n = 15.49864323 × 2π ≈ 97.38 radians per day. The drag coefficient is −2 × (0.00013867 × 2π)
    // / (3n) ≈ −5.97e-6 per day.
    const double n = 15.49864323 * 2 * kPi;   // radians per day
    const double drag = -2 * (0.00013867 * 2 * kPi) / n / 3;
    EXPECT_NEAR(sat.DragCoefficient, drag, 1e-12);
    // For T = 30 days, dt = drag × T / 2 ≈ −8.95e-5.
    const double dt = drag * T / 2;
    // Smaller by 1 + 4 dt: about 2.4 km lower.
    EXPECT_NEAR(with.Radius / without.Radius, 1 + 4 * dt, 1e-9);
    // 1 + 4dt ≈ 0.999642. On a radius near 6795 km that is about 2.4 km lower, hence the 2 km
    // margin.
    EXPECT_LT(with.Radius, without.Radius - 2);
    // Ahead in its orbit by 3 dt of the turns made.
    const double ahead = std::remainder(with.MeanAnomalyNow - without.MeanAnomalyNow, 2 * kPi);
    // −3 × dt × n × T = 3 × 8.95e-5 × 97.38 × 30 ≈ 0.78 radians, about 45 degrees ahead.
    EXPECT_NEAR(ahead, -3 * dt * n * T, 1e-6);
    EXPECT_GT(ahead, 0.0);
    // The node and perigee turn faster by 7 dt.
    EXPECT_NEAR(with.NodeNow - without.NodeNow, -7 * dt * sat.NodeRate * T, 1e-9);
    EXPECT_NEAR(with.PerigeeNow - without.PerigeeNow, -7 * dt * sat.PerigeeRate * T, 1e-9);
}

TEST(Propagate, BeforeTheEpochTheOrbitNumberIsLower)
{
    ModelFixture f(kJune2003);
    f.Load({kNoaa17});
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    const CurrentSatellite& sat = f.Model.currentSatellite();
    // One whole day before the epoch, at the same fraction of the day.
    const SatelliteState& s = f.At(static_cast<int>(sat.EpochDayNumber) - 1, sat.EpochFraction);
    EXPECT_NEAR(s.ElapsedDays, -1.0, 1e-7);
    // 308.4 degrees minus 14.23 revolutions: 13.38 revolutions back, so 14 whole ones down.
    EXPECT_EQ(s.OrbitNumber, 4916 - 14);
    // Even for negative elapsed time, the mean anomaly stays within one revolution and the orbit
    // number is rounded down, as the 4916 − 14 above shows.
    EXPECT_GE(s.MeanAnomalyNow, 0.0);
    EXPECT_LT(s.MeanAnomalyNow, 2 * kPi);
}

// Slot 3 of the December 2025 file is NOAA 19, as in the golden table. One day of one-minute steps
// from midnight is expected to pass perigee 14 times.
TEST(Propagate, OrbitNumberStepsUpAtPerigee)
{
    ModelFixture f;
    f.Load(ReadElementFile("elements-2025-12.txt"));
    ASSERT_TRUE(f.Model.SetUpSatellite(3));
    const int day = DayNumber(2025, 12, 28);
    // The first orbit number is read from the model's state right after this propagation.
    double previousAnomaly = f.At(day, 0).MeanAnomalyNow;
    int previousOrbit = f.Model.satelliteState().OrbitNumber;
    int steps = 0;
    for (int minute = 1; minute <= 1440; ++minute) {
        const SatelliteState& s = f.At(day, minute / 1440.0);
        ASSERT_GE(s.MeanAnomalyNow, 0.0);
        ASSERT_LT(s.MeanAnomalyNow, 2 * kPi);
        // A drop in mean anomaly means it wrapped from near 2π past 0, which means the satellite
        // passed perigee. That is the only place the orbit number may step. One minute is far
        // shorter than a revolution, so no wrap can be missed.
        if (s.MeanAnomalyNow < previousAnomaly) {
            EXPECT_EQ(s.OrbitNumber, previousOrbit + 1) << "minute " << minute;
            ++steps;
        } else {
            EXPECT_EQ(s.OrbitNumber, previousOrbit) << "minute " << minute;
        }
        previousAnomaly = s.MeanAnomalyNow;
        previousOrbit = s.OrbitNumber;
    }
    EXPECT_EQ(steps, 14);   // 14.13 revolutions a day
}

// day + 1 − 0.25, day − 1 + 1.75 and day − 3 + 3.75 all equal day + 0.75. Each split, including a
// negative fraction and fractions past one day, must give the same state.
TEST(Propagate, HoursOutsideTheDayMatchTheNormalisedInstant)
{
    ModelFixture f;
    f.Load(ReadElementFile("elements-2025-12.txt"));
    ASSERT_TRUE(f.Model.SetUpSatellite(6));
    const int day = DayNumber(2025, 12, 28);
    struct Case {
        const char* name;
        int day;
        double fraction;
    };
    const Case cases[] = {
        {"hour -6 of the next day", day + 1, -0.25},
        {"hour 42 of the day before", day - 1, 1.75},
        {"hour 90 of three days before", day - 3, 3.75},
    };
    // Copied because every later At call propagates again.
    const SatelliteState normal = f.At(day, 0.75);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SatelliteState& s = f.At(c.day, c.fraction);
        // Positions are compared to 1e-5 km (1 cm). The integer angles, sub-satellite point and
        // orbit number must match exactly.
        EXPECT_NEAR(s.ElapsedDays, normal.ElapsedDays, 1e-9);
        EXPECT_NEAR(s.PositionX, normal.PositionX, 1e-5);
        EXPECT_NEAR(s.PositionY, normal.PositionY, 1e-5);
        EXPECT_NEAR(s.PositionZ, normal.PositionZ, 1e-5);
        EXPECT_NEAR(s.RangeRate, normal.RangeRate, 1e-8);
        EXPECT_EQ(s.OrbitNumber, normal.OrbitNumber);
        EXPECT_EQ(s.Azimuth, normal.Azimuth);
        EXPECT_EQ(s.Elevation, normal.Elevation);
        EXPECT_EQ(s.SubLatitude, normal.SubLatitude);
        EXPECT_EQ(s.SubLongitude, normal.SubLongitude);
    }
}

// Golden values of the model for the real sets, seen from the default station (52.4 N, 2 W,
// 80 m). They agree with an independent SGP4 propagation to within a degree.
TEST(Propagate, RealSetsAtFixedInstants)
{
    // Each case builds its own fixture on the clock that matches its element file.
    struct Case {
        const char* name;
        const char* file;
        LocalDateTime clock;
        int slot;
        int year, month, day, hour, minute;   // UT
        int orbitNumber, subLatitude, subLongitude, elevation, azimuth;
        double range;
    };
    const LocalDateTime dec2025{2025, 12, 28, 12, 0, 0};
    const LocalDateTime aug2026{2026, 8, 17, 12, 0, 0};
    const Case cases[] = {
        {"NOAA 19 near the top of a pass", "elements-2025-12.txt", dec2025, 3, 2025, 12, 28, 11, 26, 87036, 52, 351, 58, 280, 977.8},
        {"NOAA 19 low in the south-west", "elements-2025-12.txt", dec2025, 3, 2025, 12, 28, 11, 30, 87036, 38, 345, 16, 217, 2040.6},
        {"space station below the horizon", "elements-2025-12.txt", dec2025, 6, 2025, 12, 28, 6, 0, 54525, -28, 83, -54, 110, 10729.4},
        {"space station high in the south", "elements-2026-08.txt", aug2026, 3, 2026, 8, 17, 8, 35, 58124, 51, 357, 77, 208, 436.4},
        {"METOP-C high in the west", "elements-2026-08.txt", aug2026, 2, 2026, 8, 17, 21, 5, 40360, 51, 354, 72, 254, 868.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f(c.clock);
        f.Load(ReadElementFile(c.file));
        ASSERT_TRUE(f.Model.SetUpSatellite(c.slot));
        // The UT hour and minute become a day fraction: 11:26 gives (11 + 26/60) / 24 ≈ 0.4764.
        const SatelliteState& s = f.At(DayNumber(c.year, c.month, c.day), (c.hour + c.minute / 60.0) / 24.0);
        EXPECT_EQ(s.OrbitNumber, c.orbitNumber);
        EXPECT_EQ(s.SubLatitude, c.subLatitude);
        EXPECT_EQ(s.SubLongitude, c.subLongitude);
        EXPECT_EQ(s.Elevation, c.elevation);
        EXPECT_EQ(s.Azimuth, c.azimuth);
        // Range must be within 100 m.
        EXPECT_NEAR(s.Range, c.range, 0.1);
    }
}

// ---- Look angles through the model ----

TEST(LookAngles, ComputeOnlyForALoadedSelectedSlot)
{
    // Slot 3 stays set up throughout, while Select changes only the selected slot. The cases show
    // that look angles are computed only when the selection is a loaded set, from 1 to count.
    ModelFixture f;
    const auto sets = ReadElementFile("elements-2025-12.txt");
    f.Load(sets);
    const int count = static_cast<int>(sets.size());
    ASSERT_TRUE(f.Model.SetUpSatellite(3));
    const int day = DayNumber(2025, 12, 28);
    struct Case {
        const char* name;
        int selectedSlot;
        bool computes;
    };
    const Case cases[] = {
        {"first loaded set", 1, true},
        {"last loaded set", count, true},
        {"the Sun's slot", 0, false},
        {"the Moon's slot", -1, false},
        {"past the loaded sets", count + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting slot 1 first gives a fresh state with look angles at a quarter day, so a
        // skipped computation leaves those values visibly unchanged.
        f.Model.Select(1);
        const SatelliteState before = f.At(day, 0.25);
        f.Model.Select(c.selectedSlot);
        const SatelliteState& s = f.At(day, 0.5);   // Propagate moves the satellite in any case
        // The position must change between the two instants whether or not look angles are
        // computed.
        EXPECT_NE(s.PositionX, before.PositionX);
        if (c.computes) {
            EXPECT_NE(s.Range, before.Range);
            EXPECT_NE(s.RangeRate, before.RangeRate);
        } else {
            // With no computation, every look-angle field keeps the quarter-day value, compared
            // exactly.
            EXPECT_EQ(s.Range, before.Range);
            EXPECT_EQ(s.RangeX, before.RangeX);
            EXPECT_EQ(s.Azimuth, before.Azimuth);
            EXPECT_EQ(s.Elevation, before.Elevation);
            EXPECT_EQ(s.SubLatitude, before.SubLatitude);
            EXPECT_EQ(s.SubLongitude, before.SubLongitude);
            EXPECT_EQ(s.RangeRate, before.RangeRate);
        }
    }
}

// ---- Nonsense elements end the Kepler iteration ----

TEST(Propagate, NonsenseElementsStillReturn)
{
    // With an eccentricity of 5, Newton's method on Kepler's equation never settles at a mean
    // anomaly of 54.2 or 56 degrees: it jumps about for ever unless its steps are bounded. A NaN
    // mean anomaly gives NaN steps, which must end the iteration too.
    ModelFixture f(kJune2003);
    const ThreeLines good = Noaa17AtNoon();
    const auto hyperbolic = [&](const char* meanAnomaly) {
        return ThreeLines{"HYPERBOLIC", good.Line1, WithColumns(Noaa17AtNoon(meanAnomaly).Line2, 27, "5E1    ")};
    };
    // Slots 1 and 4 start as the good set, and slots 2 and 3 are the hyperbolic ones.
    f.Load({good, hyperbolic(" 54.2000"), hyperbolic(" 56.0000"), good});
    // setTable is indexed by slot here, so this gives slot 4 a NaN mean anomaly after loading.
    f.Model.setTable()[4].MeanAnomaly = std::numeric_limits<float>::quiet_NaN();
    const int epochDay = DayNumber(2003, 1, 0) + 156;
    ASSERT_TRUE(f.Model.SetUpSatellite(1));
    // Reference state for the good satellite, kept by value.
    const SatelliteState before = f.At(epochDay, 0.8);

    struct Case {
        const char* name;
        int slot;
    };
    const Case cases[] = {
        {"eccentricity 5 at 54.2 degrees", 2},
        {"eccentricity 5 at 56 degrees", 3},
        {"NaN mean anomaly", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set-up reports failure for each bad slot, yet propagating afterwards must still return
        // at every fraction tried.
        EXPECT_FALSE(f.Model.SetUpSatellite(c.slot));
        for (double fraction : {0.5, 0.3, 0.61, 0.9}) f.At(epochDay, fraction);   // returns, whatever it computes

        // Nothing is kept: the good satellite propagates as before.
        ASSERT_TRUE(f.Model.SetUpSatellite(1));
        const SatelliteState& again = f.At(epochDay, 0.8);
        // Exact equality: a failed set-up must leave nothing behind that changes the good
        // satellite's result.
        EXPECT_EQ(again.PositionX, before.PositionX);
        EXPECT_EQ(again.Radius, before.Radius);
        EXPECT_EQ(again.Elevation, before.Elevation);
    }

    // A NaN instant ends the iteration at once as well.
    f.At(epochDay, std::numeric_limits<double>::quiet_NaN());
    // The NaN reaches the mean anomaly, and the call still returns.
    EXPECT_TRUE(std::isnan(f.Model.satelliteState().MeanAnomalyNow));
}

}  // namespace
// A set whose elements describe no orbit stays loaded, but its set-up is marked as failed, and
// the check of a slot leaves the current satellite as it was.
TEST(SetUp, ElementsThatDescribeNoOrbitAreMarkedUnusable)
{
    const struct {
        const char* what;
        int column;   // of line 2
        const char* text;
        bool usable;
    } cases[] = {
        {"the set as it is", 53, "14.23358604", true},
        {"mean motion 0", 53, " 0.00000000", false},
        {"mean motion 0.0001", 53, " 0.00010000", false},
        {"mean motion 9e307", 53, "9e307      ", false},
        {"mean motion nan", 53, "nan        ", false},
        {"running backwards", 53, "-5.00000000", false},
        {"eccentricity 0.9999999", 27, "9999999", false},
        {"eccentricity 0.9 (perigee inside the Earth)", 27, "9000000", false},
        {"eccentricity 0.05", 27, "0500000", true},
    };
    // With eccentricity 0.9, the perigee a(1 − e) is about 7192 × 0.1 ≈ 719 km from the centre,
    // far inside the Earth. With 0.05 it is about 6833 km, above the 6378 km equatorial radius.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModelFixture f;
        // A fresh fixture per case, with the good set in slot 1 and the broken one in slot 2.
        f.Load({kNoaa17, {"BROKEN", kNoaa17.Line1, WithColumns(kNoaa17.Line2, c.column, c.text)}});
        // Slot 1 is set up first so that checking slot 2 can be seen not to disturb it.
        f.Model.SetUpSatellite(1);
        EXPECT_TRUE(f.Model.SetUpSucceeded());
        // ElementsUsable judges slot 2 without setting it up. The current satellite's name and the
        // success flag stay those of NOAA 17.
        EXPECT_EQ(f.Model.ElementsUsable(2), c.usable);
        EXPECT_EQ(f.Model.currentSatellite().SatName, "NOAA 17");
        f.Model.SetUpSatellite(2);
        // Setting up slot 2 itself then succeeds or fails as ElementsUsable predicted.
        EXPECT_EQ(f.Model.SetUpSucceeded(), c.usable);
    }
    // With nothing loaded, setting up slot 501 fails and leaves the success flag false. A negative
    // slot is never reported usable.
    ModelFixture f;
    EXPECT_FALSE(f.Model.SetUpSatellite(501));
    EXPECT_FALSE(f.Model.SetUpSucceeded());
    EXPECT_FALSE(f.Model.ElementsUsable(-2));
}

}  // namespace orbit::test
