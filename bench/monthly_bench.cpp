// Speed of a four-month monthly list compiled to a file (about 120 days of 1,440 minute steps),
// beside one whole-day scan of the same satellite for the ratio.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "monthly/monthly_lists.h"
#include "orbit/calendar.h"
#include "orbit/orbital_model.h"
#include "tests/support/fixed_station_settings.h"

namespace {

// METOP-B, about 14.2 revolutions per day.
constexpr const char* kName = "METOP-B";
constexpr const char* kLine1 = "1 38771U 12049A   25361.22342995  .00000147  00000+0  87345-4 0  9997";
constexpr const char* kLine2 = "2 38771  98.6779  50.9353 0003313 114.2861 245.8662 14.21413865688833";

// Discards both kinds of message, so nothing is shown or printed while timing.
class Silent final : public settings::Notifier {
public:
    void Information(const std::string&, const std::string&) override {}
    void Stop(const std::string&, const std::string&) override {}
};

struct Bench {
    orbit::FixedClock clock{{2025, 12, 28, 12, 0, 0}};
    test_support::FixedStationSettings station;
    orbit::OrbitalModel model{clock, station};
    settings::StationSettings texts;
    Silent notifier;
    // Starts at 1; the callback handed to MonthlyLists sets it to 0.
    std::int16_t mapUpToDate = 1;
    std::string folder;

    Bench()
    {
        model.InitModel();
        model.FillZoneNames();
        model.ResetClock();
        model.StoreElementSet(1, kName, kLine1, kLine2);
        model.setTable().Count = 1;
        model.Select(1);
        model.SetUpSatellite(1);
        // Named with the process id, so runs at the same time get separate folders; the destructor
        // removes the folder with the list written in it.
        folder = (std::filesystem::temp_directory_path() / ("monthly_bench_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder);
    }
    ~Bench() { std::filesystem::remove_all(folder); }
};

void BM_ScanDay(benchmark::State& state)
{
    Bench b;
    for (auto _ : state) {
        b.model.SetInstantFromDate({2025, 12, 28, 12, 0, 0});
        std::int16_t hour = 0;
        b.model.ScanDay(hour);
        benchmark::DoNotOptimize(b.model.dayPassTable().PassCount);
    }
}
BENCHMARK(BM_ScanDay)->Unit(benchmark::kMicrosecond);

// Four months from 1 December, six passes a day with letters and elevations, to METOPB.TXT.
void BM_MonthlyFourMonthsToFile(benchmark::State& state)
{
    Bench b;
    // The model, settings texts, silent notifier and output folder all come from b; the last
    // argument is the callback that clears b.mapUpToDate.
    monthly::MonthlyLists lists({b.model, b.texts, b.notifier, b.folder, [&b] { b.mapUpToDate = 0; }});
    int days = 0;
    for (auto _ : state) {
        // Every iteration repeats the whole set-up before compiling: output to a file, opening,
        // start month 11, four months, north/south codes and elevations shown.
        lists.OpenFor(listings::kToFile);
        lists.Open();
        lists.SetStartMonth(11);
        lists.SetDurationMonths(4);
        lists.SetNorthSouthCodes(true);
        lists.SetElevationsShown(true);
        // Compile is given slot 1; only the day count of the last run is kept, as the days
        // counter.
        days = lists.Compile(1, true, {}).Days;
    }
    state.counters["days"] = days;
}
BENCHMARK(BM_MonthlyFourMonthsToFile)->Unit(benchmark::kMillisecond);

}  // namespace
