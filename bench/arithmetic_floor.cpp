/*
 * Runs one day of one-minute steps in two ways: through the propagator's free functions on copied
 * inputs, and through the model's own Propagate and LookAngles. Both add each step's results into
 * the same two sums, so the two ways can be compared for equality.
 */
#include "bench/arithmetic_floor.h"

#include "orbit/propagator.h"

namespace bench {

namespace {

// The instant's fraction of the day at hour:minute UT, in single precision as the model keeps it.
float FractionOfDay(int hour, int minute)
{
    // Worked: 13:30 gives (13 + 0.5) / 24 = 0.5625; the float cast puts both loops on the same
    // rounded instant.
    return static_cast<float>((hour + minute / 60.0) / 24.0);
}

void AddStep(DaySums& sums, const orbit::SatelliteState& state)
{
    // Whole-number and real results are summed apart, so a difference in either kind shows in the
    // equality test.
    sums.Whole += state.Azimuth + state.Elevation + state.SubLongitude + state.SubLatitude + state.OrbitNumber;
    sums.Real += state.Range + state.RangeRate + state.Radius + state.MeanAnomalyNow;
}

}  // namespace

FloorInputs FloorInputsOf(const orbit::OrbitalModel& model)
{
    return {model.currentSatellite(), model.station(), model.constants()};
}

DaySums FloorDay(const FloorInputs& in, std::int32_t dayNumber)
{
    orbit::ComputeInstant instant;
    instant.InstantDayNumber = dayNumber;
    orbit::SatelliteState state;
    DaySums sums;
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            // Only the fraction changes inside the loop; the day number was set once before it.
            instant.InstantFraction = FractionOfDay(hour, minute);
            orbit::PropagateState(in.Satellite, instant, in.Constants, state);
            orbit::ComputeLookAngles(in.Station, state);
            AddStep(sums, state);
        }
    }
    return sums;
}

DaySums ModelDay(orbit::OrbitalModel& model, std::int32_t dayNumber)
{
    // The model's instant and state are taken by reference once; each Propagate reads the instant
    // written just before it and overwrites the state that AddStep then reads.
    orbit::ComputeInstant& instant = model.computeInstant();
    const orbit::SatelliteState& state = model.satelliteState();
    instant.InstantDayNumber = dayNumber;
    DaySums sums;
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            instant.InstantFraction = FractionOfDay(hour, minute);
            model.Propagate();
            model.LookAngles();
            AddStep(sums, state);
        }
    }
    return sums;
}

}  // namespace bench
