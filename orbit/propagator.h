#pragma once
// Where the current satellite is: a Keplerian orbit whose node and perigee turn at the secular
// J2 rates, with a simple drag term, and the look angles from the station.
#include <cstdint>
#include <string>

#include "orbit/model_constants.h"
#include "orbit/station.h"

namespace orbit {

// Set-up constants of the selected slot, derived once so that propagation is cheap.
struct CurrentSatellite {
    std::string SatName;
    std::int16_t SatEpochYear{};
    double SatEpochDay{};             // day of the year with fraction
    double SatInclination{};          // radians
    double SatRightAscension{};       // radians
    double SatArgumentOfPerigee{};    // radians
    double SatMeanAnomaly{};          // radians
    double SatEccentricity{};
    double SatMeanMotion{};           // radians per day
    double SatDecay{};                // radians per day^2
    std::int32_t SatEpochRevolution{};
    double EpochDayNumber{};          // whole day count of the epoch
    double EpochFraction{};           // 0 <= fraction < 1
    double EpochGhaAries{};           // radians, Greenwich hour angle of Aries at the epoch
    double MeanMotionPerSecond{};     // radians per second
    double SemiMajorAxis{};           // km
    double SemiMinorAxis{};           // km
    double SinInclination{}, CosInclination{};
    double PrecessionRate{};          // radians per day
    double NodeRate{};                // radians per day
    double PerigeeRate{};             // radians per day
    double DragCoefficient{};         // per day
    std::int16_t ScanStepMinutes{};   // minute step of the day scans
};

// The instant the model computes for: InstantDayNumber + InstantFraction days, UT.
struct ComputeInstant {
    std::int16_t InstantYear{}, InstantMonth{}, InstantDay{};   // the date as read from the clock value
    std::int16_t InstantHour{};     // UT hour; may lie outside 0..23, never normalised
    std::int16_t InstantMinute{};   // the scans' minute counter; left past 59 when they end
    std::int32_t InstantDayNumber{};
    float InstantFraction{};        // (hour + minute / 60) / 24; may be negative or above 1
    std::int16_t Century{};         // first two digits of the year of the last date set
};

struct SatelliteState {
    // Written by Propagate.
    double ElapsedDays{};            // days since the epoch
    double MeanAnomalyNow{};         // radians, 0..2*Pi
    std::int32_t OrbitNumber{};      // steps up at perigee
    double Radius{};                 // km from the Earth's centre
    double PositionX{}, PositionY{}, PositionZ{};   // km, Earth-fixed
    double VelocityX{}, VelocityY{}, VelocityZ{};   // km/s, inertial, in Earth-fixed axes
    double PerigeeNow{};             // radians
    double NodeNow{};                // radians
    // Written by LookAngles.
    double RangeX{}, RangeY{}, RangeZ{};   // unit vector station -> satellite
    double Range{};                  // km
    int Azimuth{};                   // whole degrees 0..359, from north through east
    int Elevation{};                 // whole degrees, rounded down
    int SubLongitude{};              // whole degrees east 0..359
    int SubLatitude{};               // whole degrees, geocentric, rounded down
    double RangeRate{};              // km/s, positive when receding
};

// The most Newton steps Kepler's equation gets; low orbits converge in three or four.
inline constexpr int kKeplerIterationLimit = 50;

// Orbital part of the state at the instant. Allocates nothing.
void PropagateState(const CurrentSatellite& sat, const ComputeInstant& instant, const ModelConstants& k,
                    SatelliteState& state);
// Range, azimuth, elevation, sub-satellite point and range rate from the propagated position.
void ComputeLookAngles(const Station& station, SatelliteState& state);

}  // namespace orbit
