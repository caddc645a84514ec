// Speed of the model's hot paths: one propagation with look angles, a whole-day scan with its
// ephemeris lines, and the next-pass scan from midnight.
#include <benchmark/benchmark.h>

#include "orbit/calendar.h"
#include "orbit/orbital_model.h"

namespace {

using namespace orbit;

// METOP-B, about 14.2 revolutions per day, so the scans step one minute at a time.
constexpr const char* kName = "METOP-B";
constexpr const char* kLine1 = "1 38771U 12049A   25361.22342995  .00000147  00000+0  87345-4 0  9997";
constexpr const char* kLine2 = "2 38771  98.6779  50.9353 0003313 114.2861 245.8662 14.21413865688833";

struct Bench {
    FixedClock clock{{2025, 12, 28, 12, 0, 0}};
    FixedStationSettings settings;
    OrbitalModel model{clock, settings};

    Bench()
    {
        model.InitModel();
        model.FillZoneNames();
        model.ResetClock();
        model.StoreElementSet(1, kName, kLine1, kLine2);
        model.setTable().Count = 1;
        model.SelectSatellite(1);
    }
};

void BM_PropagateAndLookAngles(benchmark::State& state)
{
    Bench b;
    ComputeInstant& instant = b.model.computeInstant();
    instant.InstantDayNumber = DayNumber(2025, 12, 28);
    int minute = 0;
    for (auto _ : state) {
        instant.InstantFraction = static_cast<float>(minute / 1440.0);
        minute = (minute + 1) % 1440;
        b.model.Propagate();
        b.model.LookAngles();
        benchmark::DoNotOptimize(b.model.satelliteState().Elevation);
    }
}
BENCHMARK(BM_PropagateAndLookAngles);

void BM_ScanDay(benchmark::State& state)
{
    Bench b;
    for (auto _ : state) {
        b.model.SetInstantFromDate({2025, 12, 28, 12, 0, 0});
        std::int16_t hour = 0;
        b.model.ScanDay(hour);
        benchmark::DoNotOptimize(b.model.dayPassTable().PassCount);
    }
    state.counters["passes"] = b.model.dayPassTable().PassCount;
    state.counters["lines"] = b.model.dayPassTable().EphemerisLineCount;
}
BENCHMARK(BM_ScanDay)->Unit(benchmark::kMicrosecond);

void BM_ScanFromMidnight(benchmark::State& state)
{
    Bench b;
    for (auto _ : state) {
        b.model.SetInstantFromDate({2025, 12, 28, 0, 0, 0});
        std::int16_t hour = 0;
        std::int16_t minute = 0;
        b.model.ScanFrom(hour, minute);
        benchmark::DoNotOptimize(b.model.dayPassTable().PassCount);
    }
}
BENCHMARK(BM_ScanFromMidnight)->Unit(benchmark::kMicrosecond);

}  // namespace
