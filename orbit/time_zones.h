#pragma once
// Time zones, display times and the time-bar clock's state.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbit {

struct ZoneSettings {
    std::int16_t ZoneIndex = 11;       // 0..23; standard offset from UT is ZoneIndex - 11 hours
    std::int16_t DaylightSaving = 0;   // 1 = one hour added to the zone offset
    std::int16_t LocalTimeMode = 0;    // lists and tables: 0 = UT, 1 = local time
    std::array<std::string, 25> ZoneNames;   // generic names " UT-11" .. " UT+11"; 23 and 24 empty
    std::string ZoneText = "   (UT) ";       // zone label of list headings

    // Hours the display time is ahead of UT when local time is shown.
    int Offset() const { return ZoneIndex - 11 + DaylightSaving; }
    // Hours added to a display hour to give the UT hour of the scans.
    int DisplayToUt() const { return (11 - ZoneIndex - DaylightSaving) * LocalTimeMode; }
};

// The time-bar clock, in UT.
struct ClockState {
    std::int16_t ClockYear{}, ClockMonth{}, ClockDay{}, ClockHour{}, ClockMinute{};
    std::int32_t ClockDayNumber{};
};

// Which ends of the hour and the day a carry looks at: the direction of a step, or both.
enum class CarryDirection { Forward, Backward, Both };
// How a minute outside 0..59 comes back into the hour: by 60 minutes (10:62 becomes 11:02), or
// to the hour's edge (10:62 becomes 11:00 and 10:-3 becomes 9:59, as the running time bar does).
enum class MinuteCarry { BySixty, ToEdge };
// Carries the minute into the hour and the hour into the day, once each, at the ends the
// direction names. The date is left as it is (a day 32 or a day 0 may result); true when the
// day changed.
bool CarryClock(ClockState& clock, CarryDirection direction, MinuteCarry minutes);

// The texts the time bar and the computer-clock frame show.
struct ClockTexts {
    std::array<std::string, 5> Ep;    // year, month, day, hour, minute
    std::string Label1 = "Time";      // zone name in local mode
    std::string Label2;               // the computer's time "hh:mm:ss"
};

// Zone number 0..23 of a station longitude given as its settings text.
int ZoneFromLongitude(std::string_view longitudeText);
// A zone name of 3 to 6 characters in parentheses, padded to 8: "  (BST) ".
std::string ZoneLabel(std::string_view name);
// The generic zone names: entry i is " UT" followed by i - 11 as "+00;-00", for i = 0..22.
std::array<std::string, 25> GenericZoneNames();
// The name the clock frame shows for the zone: a named zone where there is one, otherwise the
// generic name without blanks.
std::string ZoneName(const ZoneSettings& zone);
// Days in a month as the time bar counts them: every fourth year is a leap year, and a month
// number outside 1..12 counts like February.
int MonthLength(int year, int month);

}  // namespace orbit
