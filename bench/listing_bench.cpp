// The 14-day listing of twelve weather satellites to a file: the builder in this process, and
// zenitrak-predict as a whole process writing the file; one ScanDay beside them for the ratio
// (the listing is 12 x 14 = 168 day scans).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/listing_days.h"
#include "listings/day_listing.h"
#include "orbit/orbital_model.h"
#include "settings/settings_files.h"
#include "tests/support/fixed_station_settings.h"

namespace {

// The one fixed instant used throughout: the model's clock, the scan's date, the listing's start
// and the predictor's --now all name it.
constexpr orbit::LocalDateTime kNow{2025, 12, 28, 12, 0, 0};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, and
// TwelveSets then finds no sets in it.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Set {
    std::string Name, Line1, Line2;
};

// Twelve weather satellites: the December 2025 sets without the ISS, then METOP-B, METOP-C and
// METEOR-M2 3 of August 2026.
std::vector<Set> TwelveSets()
{
    // Sets are read three lines at a time, from both files in order. The ISS is skipped, and once
    // twelve are kept the reading goes on but stores nothing more.
    std::vector<Set> sets;
    for (const char* file : {"/elements-2025-12.txt", "/elements-2026-08.txt"}) {
        std::istringstream in(ReadFile(std::string(ZENITRAK_TEST_DATA) + file));
        Set s;
        while (std::getline(in, s.Name) && std::getline(in, s.Line1) && std::getline(in, s.Line2))
            if (s.Name != "ISS (ZARYA)" && sets.size() < 12) sets.push_back(s);
    }
    return sets;
}

struct Model {
    orbit::FixedClock clock{kNow};
    test_support::FixedStationSettings station;
    orbit::OrbitalModel model{clock, station};
    std::vector<int> slots;

    Model()
    {
        model.InitModel();
        model.FillZoneNames();
        model.ResetClock();
        const std::vector<Set> sets = TwelveSets();
        // Slots are numbered from 1, each set in slot i + 1; the slot numbers are kept for the
        // listing, and the table count is set by hand after storing.
        for (std::size_t i = 0; i < sets.size(); ++i) {
            model.StoreElementSet(static_cast<int>(i + 1), sets[i].Name, sets[i].Line1, sets[i].Line2);
            slots.push_back(static_cast<int>(i + 1));
        }
        model.setTable().Count = static_cast<int>(sets.size());
    }
};

void BM_ScanDay(benchmark::State& state)
{
    Model m;
    m.model.SetUpSatellite(4);   // METOP-B
    for (auto _ : state) {
        // The instant is reset and the hour starts again at 0 on every iteration, so each scan
        // covers the same day.
        m.model.SetInstantFromDate(kNow);
        std::int16_t hour = 0;
        m.model.ScanDay(hour);
        benchmark::DoNotOptimize(m.model.dayPassTable().PassCount);
    }
}
BENCHMARK(BM_ScanDay)->Unit(benchmark::kMicrosecond);

void BM_ListingBuilder14Days(benchmark::State& state)
{
    Model m;
    const listings::StationTexts station{"Birmingham", "52.4", "-2."};
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Builds 14 days for all the kept slots from kNow and formats them with the station texts;
        // only the last text's length survives, as the bytes counter.
        const std::string text = listings::ListingText(display::ListingDays(m.model, m.slots, kNow, 14, 1), station);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ListingBuilder14Days)->Unit(benchmark::kMillisecond);

void BM_PredictorListing14Days(benchmark::State& state)
{
    // The folder name carries the process id, so runs of the benchmark at the same time do not
    // share files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("listing_bench." + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "twelve.txt", std::ios::binary);
        for (const Set& s : TwelveSets()) out << s.Name << "\n" << s.Line1 << "\n" << s.Line2 << "\n";
    }
    // The child enters the folder before it starts, so the bare names twelve.txt and 14_day.txt
    // resolve there.
    std::vector<std::string> words = {ZENITRAK_PREDICT, "--now",  "2025-12-28 12:00:00", "--elements", "twelve.txt",
                                      "listing",        "--days", "14",                  "--output",   "14_day.txt"};
    std::vector<char*> argv;
    // execv needs mutable char pointers ending in a null; the strings in words live until the end
    // of the function, past every child.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // Sums user and system time of all waited-for children. Its difference across the loop is the
    // predictor's own processor time, without this process's.
    const auto childSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = childSeconds();
    for (auto _ : state) {
        const pid_t pid = fork();
        // In the child: exit 126 when the folder cannot be entered, 127 when the program cannot be
        // started. Either counts as a failed run below.
        if (pid == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // Any end other than a normal exit with status zero marks the benchmark with this error.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("zenitrak-predict failed");
    }
    // The processor time of the predictor itself, per run.
    state.counters["process_cpu_ms"] = (childSeconds() - before) * 1000 / static_cast<double>(state.iterations());
    // Removes the folder, with the element file and the listing the predictor wrote in it.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PredictorListing14Days)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
