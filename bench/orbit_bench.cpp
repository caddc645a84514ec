// Speed of the model's hot paths against the arithmetic floor (bench/arithmetic_floor.h): one
// propagation with look angles, a whole-day scan with its ephemeris lines and the same day
// scanned without lines. After libbenchmark's own table the program times the floor and the
// model in interleaved rounds and prints the model's cost as ratios to the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bench/arithmetic_floor.h"
#include "orbit/calendar.h"
#include "orbit/orbital_model.h"
#include "tests/support/fixed_station_settings.h"

namespace {

using namespace orbit;

// METOP-B, about 14.2 revolutions per day, so the scans step one minute at a time.
constexpr const char* kName = "METOP-B";
constexpr const char* kLine1 = "1 38771U 12049A   25361.22342995  .00000147  00000+0  87345-4 0  9997";
constexpr const char* kLine2 = "2 38771  98.6779  50.9353 0003313 114.2861 245.8662 14.21413865688833";
constexpr LocalDateTime kMidnight{2025, 12, 28, 0, 0, 0};

struct Bench {
    FixedClock clock{{2025, 12, 28, 12, 0, 0}};
    test_support::FixedStationSettings settings;
    OrbitalModel model{clock, settings};
    std::int32_t dayNumber = DayNumber(2025, 12, 28);

    Bench()
    {
        model.InitModel();
        model.FillZoneNames();
        model.ResetClock();
        model.StoreElementSet(1, kName, kLine1, kLine2);
        model.setTable().Count = 1;
        model.SetUpSatellite(1);
    }
    void ScanDay()
    {
        model.SetInstantFromDate(kMidnight);
        std::int16_t hour = 0;
        model.ScanDay(hour);
    }
    void ScanDayWithoutLines()
    {
        model.SetInstantFromDate(kMidnight);
        std::int16_t hour = 0;
        std::int16_t minute = 0;
        model.ScanFrom(hour, minute);
    }
};

// The floor: 1,440 bare steps of the same arithmetic.
void BM_FloorDay(benchmark::State& state)
{
    Bench b;
    const bench::FloorInputs in = bench::FloorInputsOf(b.model);
    for (auto _ : state) benchmark::DoNotOptimize(bench::FloorDay(in, b.dayNumber));
}
BENCHMARK(BM_FloorDay)->Unit(benchmark::kMicrosecond);

// One call of each, a minute further on every time.
void BM_PropagateAndLookAngles(benchmark::State& state)
{
    Bench b;
    ComputeInstant& instant = b.model.computeInstant();
    instant.InstantDayNumber = b.dayNumber;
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

// 00:00 to 23:59 in one-minute steps with the pass table and the ephemeris lines.
void BM_ScanDay(benchmark::State& state)
{
    Bench b;
    for (auto _ : state) {
        b.ScanDay();
        benchmark::DoNotOptimize(b.model.dayPassTable().PassCount);
    }
    const DayPassTable& t = b.model.dayPassTable();
    state.SetLabel(std::to_string(t.PassCount) + " passes, " + std::to_string(t.EphemerisStepCount) + " lines");
}
BENCHMARK(BM_ScanDay)->Unit(benchmark::kMicrosecond);

// ScanFrom(0, 0): the same day with the pass table but without ephemeris lines.
void BM_ScanDayWithoutLines(benchmark::State& state)
{
    Bench b;
    for (auto _ : state) {
        b.ScanDayWithoutLines();
        benchmark::DoNotOptimize(b.model.dayPassTable().PassCount);
    }
}
BENCHMARK(BM_ScanDayWithoutLines)->Unit(benchmark::kMicrosecond);

// ---- Ratios to the floor ----

constexpr int kRounds = 24;
constexpr int kDaysPerRound = 16;

// Processor seconds of kDaysPerRound runs of a day's work. Processor time leaves out the time
// the other programs on a shared machine take.
double Seconds(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    for (int i = 0; i < kDaysPerRound; ++i) work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

struct Ratio {
    const char* name;
    std::vector<double> rounds;
};

// Times the floor and the model in interleaved rounds, each round on the same day, and prints
// the model's cost over the floor's. Returns 1 when the floor does not compute what the model
// does, which would make the ratios meaningless.
int PrintRatios(std::FILE* out)
{
    Bench b;
    const bench::FloorInputs in = bench::FloorInputsOf(b.model);
    if (!(bench::FloorDay(in, b.dayNumber) == bench::ModelDay(b.model, b.dayNumber))) {
        std::fprintf(stderr, "orbit_bench: the floor does not compute what Propagate + LookAngles compute\n");
        return 1;
    }
    b.ScanDay();
    const int lines = b.model.dayPassTable().EphemerisStepCount;

    Ratio ratios[] = {{"Propagate + LookAngles, one call a step", {}},
                      {"ScanDay with its ephemeris lines", {}},
                      {"ScanFrom(0, 0): the day without lines", {}}};
    double sink = 0;
    const std::function<void()> work[] = {[&] { sink += bench::FloorDay(in, b.dayNumber).Real; },
                                          [&] { sink += bench::ModelDay(b.model, b.dayNumber).Real; },
                                          [&] { b.ScanDay(); }, [&] { b.ScanDayWithoutLines(); }};
    constexpr int kWorks = 4;
    for (int round = 0; round < kRounds; ++round) {
        // Each round starts one further along, so that no work always follows the same one.
        double seconds[kWorks];
        for (int k = 0; k < kWorks; ++k) {
            const int w = (round + k) % kWorks;
            seconds[w] = Seconds(work[w]);
        }
        for (int r = 0; r + 1 < kWorks; ++r) ratios[r].rounds.push_back(seconds[r + 1] / seconds[0]);   // over the floor
    }
    benchmark::DoNotOptimize(sink);

    std::fprintf(out, "\nCost over the floor, 1,440 bare steps of the same arithmetic (METOP-B, %d lines):\n", lines);
    std::fprintf(out, "median of %d interleaved rounds of processor time, middle half of the rounds in brackets\n",
                 kRounds);
    for (const Ratio& r : ratios) {
        std::fprintf(out, "  %-40s %5.3f  (%5.3f-%5.3f)\n", r.name, bench::Quantile(r.rounds, 0.5), bench::Quantile(r.rounds, 0.25),
                     bench::Quantile(r.rounds, 0.75));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // libbenchmark writes its table to standard output in the chosen format; the ratios go
    // there only with the console table, so that CSV and JSON output stay clean.
    bool console = true;
    bool listOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--benchmark_format=", 0) == 0 && arg != "--benchmark_format=console") console = false;
        if (arg.rfind("--benchmark_list_tests", 0) == 0 && arg != "--benchmark_list_tests=false") listOnly = true;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (listOnly) return 0;
    return PrintRatios(console ? stdout : stderr);
}
