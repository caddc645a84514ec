// The day scan that leaves out minutes which cannot be in a pass, against the scan of every
// minute and against the arithmetic floor (1,440 bare steps a day, bench/arithmetic_floor.h),
// in one run: for a sun-synchronous set (METOP-B), the space station, and 500 sets (the sets of
// tests/data/elements-2025-12.txt over and over). Processor time in interleaved rounds; the
// ratios are medians over the rounds, with the middle half in brackets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/arithmetic_floor.h"
#include "orbit/calendar.h"
#include "orbit/orbital_model.h"
#include "tests/support/fixed_station_settings.h"

namespace {

using namespace orbit;

constexpr int kRounds = 15;
// The large workload repeats the December file's sets cyclically up to this count: with 200 sets
// in the file, each appears two or three times.
constexpr int kSetsInLargeFile = 500;
constexpr int kDaysOfOneSet = 30;

struct Set {
    std::string Name, Line1, Line2;
};

std::vector<Set> ReadSets(const std::string& path)
{
    std::ifstream in(path);
    std::vector<Set> sets;
    Set s;
    while (std::getline(in, s.Name) && std::getline(in, s.Line1) && std::getline(in, s.Line2)) sets.push_back(s);
    return sets;
}

// A model holding the sets in slots 1..n, with the floor's inputs of each set.
struct Workload {
    const char* Name;
    int Days;   // days scanned from 2025-12-01 for each set
    FixedClock clock{{2025, 12, 28, 12, 0, 0}};
    test_support::FixedStationSettings settings;
    OrbitalModel model{clock, settings};
    std::vector<bench::FloorInputs> floors;

    // Sets go into slots 1..n in the order given, and Count is set only after all are stored. Each
    // slot is set up before FloorInputsOf reads the model, so each floor entry holds that set's
    // inputs.
    Workload(const char* name, const std::vector<Set>& sets, int days) : Name(name), Days(days)
    {
        model.InitModel();
        model.FillZoneNames();
        model.ResetClock();
        int slot = 0;
        for (const Set& s : sets) model.StoreElementSet(++slot, s.Name, s.Line1, s.Line2);
        model.setTable().Count = slot;
        for (int i = 1; i <= slot; ++i) {
            model.SetUpSatellite(i);
            floors.push_back(bench::FloorInputsOf(model));
        }
    }
    // The floor's day results are summed and returned so that DoNotOptimize keeps the work; the
    // days run from 2025-12-01 for Days days.
    double Floor()
    {
        double sum = 0;
        for (const bench::FloorInputs& in : floors)
            for (int d = 0; d < Days; ++d) sum += bench::FloorDay(in, DayNumber(2025, 12, 1) + d).Real;
        return sum;
    }
    // Each slot is selected and set up, then scanned day by day from midnight; the pass total is
    // what Measure compares between the two methods, and the hour that ScanDay fills is not used.
    int Scan(ScanMethod method)
    {
        model.scanMethod = method;
        int passes = 0;
        for (int slot = 1; slot <= model.setTable().Count; ++slot) {
            model.Select(slot);
            model.SetUpSatellite(slot);
            for (int d = 0; d < Days; ++d) {
                model.SetInstantFromDate({2025, 12, static_cast<std::int16_t>(1 + d), 0, 0, 0});
                std::int16_t hour = 0;
                model.ScanDay(hour);
                passes += model.dayPassTable().PassCount;
            }
        }
        return passes;
    }
};

// Processor time from std::clock, not wall time, so waiting on other processes is not counted.
double Seconds(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Print(const char* what, const std::vector<double>& v)
{
    std::printf("    %-34s %6.3f  (%5.3f-%5.3f)\n", what, bench::Quantile(v, 0.5), bench::Quantile(v, 0.25), bench::Quantile(v, 0.75));
}

int Measure(Workload& w)
{
    // Both methods must find the same number of passes before anything is timed; otherwise the
    // workload is reported and gives 1 without timing.
    if (w.Scan(ScanMethod::SkipAhead) != w.Scan(ScanMethod::EveryMinute)) {
        std::fprintf(stderr, "skip_scan_bench: %s: the two scans find different passes\n", w.Name);
        return 1;
    }
    std::vector<double> skipOverFloor, plainOverFloor, skipOverPlain;
    double floorSeconds = 0, skipSeconds = 0;
    for (int round = 0; round < kRounds; ++round) {
        double seconds[3];
        const std::function<void()> work[] = {[&] { benchmark::DoNotOptimize(w.Floor()); },
                                              [&] { benchmark::DoNotOptimize(w.Scan(ScanMethod::EveryMinute)); },
                                              [&] { benchmark::DoNotOptimize(w.Scan(ScanMethod::SkipAhead)); }};
        for (int k = 0; k < 3; ++k) {
            // Rotates the order: round 0 runs floor, plain, skip; round 1 plain, skip, floor;
            // round 2 skip, floor, plain.
            const int i = (round + k) % 3;   // no work always follows the same one
            seconds[i] = Seconds(work[i]);
        }
        plainOverFloor.push_back(seconds[1] / seconds[0]);
        skipOverFloor.push_back(seconds[2] / seconds[0]);
        skipOverPlain.push_back(seconds[2] / seconds[1]);
        floorSeconds += seconds[0];
        skipSeconds += seconds[2];
    }
    // Microseconds per day scan are the totals over all rounds divided by the rounds and by sets
    // times days: 0.045 s over 15 rounds for 1 set x 30 days gives 100 us.
    const double dayScans = static_cast<double>(w.model.setTable().Count) * w.Days;
    std::printf("  %s: %d sets x %d days, %.1f us a day scan skipping ahead, %.1f us the floor\n", w.Name,
                w.model.setTable().Count, w.Days, skipSeconds / kRounds / dayScans * 1e6,
                floorSeconds / kRounds / dayScans * 1e6);
    Print("skip-ahead scan / floor", skipOverFloor);
    Print("plain minute scan / floor", plainOverFloor);
    Print("skip-ahead scan / plain minute scan", skipOverPlain);
    return 0;
}

}  // namespace

int main()
{
    const std::vector<Set> december = ReadSets(std::string(ZENITRAK_TEST_DATA) + "/elements-2025-12.txt");
    if (december.empty()) {
        std::fprintf(stderr, "skip_scan_bench: cannot read the element sets\n");
        return 1;
    }
    // A name not in the file gives an empty set list, so that workload has no slots to scan.
    const auto named = [&](const std::string& name) {
        for (const Set& s : december)
            if (s.Name == name) return std::vector<Set>{s};
        return std::vector<Set>{};
    };
    std::vector<Set> large;
    for (int i = 0; i < kSetsInLargeFile; ++i) large.push_back(december[static_cast<std::size_t>(i) % december.size()]);

    std::printf("Day scans with their ephemeris lines at 52.4 N, processor time; median of %d rounds "
                "(middle half in brackets)\n",
                kRounds);
    Workload metop("METOP-B (sun-synchronous)", named("METOP-B"), kDaysOfOneSet);
    Workload iss("ISS (ZARYA)", named("ISS (ZARYA)"), kDaysOfOneSet);
    Workload many("500 sets", large, 1);
    int failed = 0;
    // Results are ORed, so every workload is measured and the exit code is 1 if any pair of scans
    // disagreed.
    for (Workload* w : {&metop, &iss, &many}) failed |= Measure(*w);
    return failed;
}
