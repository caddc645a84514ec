#pragma once
// The passes found by a day scan and the day's in-pass steps, as numbers; listings/ makes the
// "hh:mm" texts and the ephemeris lines from them.
#include <array>
#include <cstdint>

namespace orbit {

inline constexpr int kMaxPasses = 30;           // passes a scan records; later ones are dropped
inline constexpr int kMaxEphemerisLines = 300;  // in-pass steps a scan records
inline constexpr std::int32_t kNoOrbitShown = -99999;
inline constexpr std::int16_t kNoTime = -1;    // a pass time that was cleared or never written

// Where a pass rises: north of the station on a southbound pass.
enum class PassDirection : std::uint8_t { None, Northbound, Southbound };

// One in-pass step of a day scan: the numbers its ephemeris line shows.
struct EphemerisStep {
    bool ShowsOrbit{};               // the first step of a new orbit shows its number
    std::int32_t OrbitNumber{};
    int Hour{};                      // display time; not brought into 0..23
    int Minute{};
    std::int32_t Phase{};            // mean anomaly in 256ths of a turn
    std::int32_t Range{};            // km
    int Elevation{};                 // whole degrees
    int Azimuth{};                   // whole degrees
    double RangeRateTenths{};        // tenths of km/s, rounded
    std::int32_t Altitude{};         // km above the Earth's radius
    int SubLatitude{};               // whole degrees
    int WestLongitude{};             // degrees west, 0..359
    bool StartsPass{};               // the first step of a pass
};

struct DayPassTable {
    std::int16_t PassCount{};   // passes recorded by the last scan
    // The previous step's elevation, which the scans' maximum-elevation test compares with. A
    // day scan leaves its pass count here and the monthly scan its last minute's elevation, so
    // the first step of the next scan compares with that.
    std::int16_t CarriedElevation{};
    // 1..30: AOS and LOS as minutes of the day in the lists' time (UT or local), kNoTime when
    // none was written since the last ClearPassTimes.
    std::array<std::int16_t, kMaxPasses + 1> AosMinute{};
    std::array<std::int16_t, kMaxPasses + 1> LosMinute{};
    std::array<std::int16_t, kMaxPasses + 1> PassMaxElevation{};   // 0..30, whole degrees
    std::array<std::int16_t, kMaxPasses + 1> CrossingLongitude{};  // 1..30, whole degrees east
    std::array<PassDirection, kMaxPasses + 1> Direction{};         // 1..30
    // 1..30: the azimuths of the AOS and LOS steps (whole degrees), and the minute of the step at
    // which the recorded maximum elevation was taken, in the lists' time like LosMinute.
    std::array<std::int16_t, kMaxPasses + 1> AosAzimuth{};
    std::array<std::int16_t, kMaxPasses + 1> LosAzimuth{};
    std::array<std::int16_t, kMaxPasses + 1> MaxElevationMinute{};

    std::array<EphemerisStep, kMaxEphemerisLines + 1> EphemerisSteps{};   // 1..300
    std::int16_t EphemerisStepCount{};
    std::int32_t VisibleSteps{};     // in-pass steps of every day scan; only the ephemeris command resets it
    std::int32_t LastOrbitShown = kNoOrbitShown;   // orbit of the last step that showed one

    DayPassTable() { ClearPassTimes(); }
    // Sets every AosMinute and LosMinute to kNoTime.
    void ClearPassTimes()
    {
        AosMinute.fill(kNoTime);
        LosMinute.fill(kNoTime);
    }
    // After lists merged or filtered the table: the count they kept, carried over like a
    // scan's own count into the next scan's first comparison.
    void SetListedCount(int count)
    {
        PassCount = static_cast<std::int16_t>(count);
        CarriedElevation = PassCount;
    }
};

}  // namespace orbit
