#pragma once
// The passes found by a day scan and the day's ephemeris lines.
#include <array>
#include <cstdint>
#include <string>

namespace orbit {

inline constexpr int kMaxPasses = 30;           // passes a scan records; later ones are dropped
inline constexpr int kMaxEphemerisLines = 300;  // in-pass lines a scan records
inline constexpr std::int32_t kNoOrbitShown = -99999;

struct DayPassTable {
    // After a scan: the number of passes recorded. During a scan the same field holds the
    // previous step's elevation, which the maximum-elevation test compares with; the first
    // step of a scan therefore compares with whatever it held before.
    std::int16_t PassCount{};
    std::array<std::string, kMaxPasses + 1> AosText;          // 1..30, display time "hh:mm"
    std::array<std::string, kMaxPasses + 1> LosText;          // 1..30
    std::array<std::int16_t, kMaxPasses + 1> PassMaxElevation{};   // 0..30, whole degrees
    std::array<std::int16_t, kMaxPasses + 1> CrossingLongitude{};  // 1..30, whole degrees east
    std::array<std::string, kMaxPasses + 1> PassDirection;    // 1..30, "S" southbound, "N" otherwise

    std::array<std::string, kMaxEphemerisLines + 1> EphemerisLines;   // 1..300
    std::int16_t EphemerisLineCount{};
    std::int32_t VisibleSteps{};     // in-pass steps of every day scan; only the ephemeris command resets it
    std::int32_t LastOrbitShown = kNoOrbitShown;   // orbit of the last ephemeris line that showed one

    DayPassTable();
    // Empties every AosText and LosText entry.
    void ClearPassTimes();
};

}  // namespace orbit
