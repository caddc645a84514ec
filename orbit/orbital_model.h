#pragma once
// The orbital model: one object holding the state every computation shares, with the routines
// that work on it. A computation is a fixed sequence of calls followed by reading the state:
//   SelectSatellite(slot); SetInstantFromDate(...) or set the day count; set InstantFraction;
//   Propagate(); LookAngles(); read satelliteState()
// or, for passes, ScanDay / ScanFrom and read dayPassTable().
#include <cstdint>
#include <string>
#include <string_view>

#include "orbit/clock.h"
#include "orbit/element_set.h"
#include "orbit/model_constants.h"
#include "orbit/pass_table.h"
#include "orbit/propagator.h"
#include "orbit/station.h"
#include "orbit/time_zones.h"

namespace orbit {

class OrbitalModel {
public:
    OrbitalModel(const Clock& clock, StationSettingsSource& settings);

    // Constants and calendar.
    // Assigns the model constants, reads the station settings and sets the station up; also
    // sets LastOrbitShown to -99999 and SelectedSlot to 1.
    void InitModel();
    // The same with station values given instead of read: for a station whose settings could
    // not be written, so that the file holds older values than the ones to set up.
    void InitModelWith(const StationValues& values);
    // Sets the instant's date, hour and minute from a local date-time: the hour becomes the UT
    // hour (possibly outside 0..23) while the date stays the local date. Sets Century. Leaves
    // InstantFraction alone.
    void SetInstantFromDate(const LocalDateTime& when);
    // Puts the time-bar clock's year, month and day on the date of a day count and returns
    // the date text "Thu, Jun 5 2003".
    std::string DateFromDayNumber(std::int32_t dayNumber);

    // Element sets.
    // Decodes one set into a slot (-1..500); slots outside are ignored.
    void StoreElementSet(int slot, std::string_view name, std::string_view line1, std::string_view line2);
    // Makes a slot the current satellite. Stops quietly at the first arithmetic failure,
    // keeping what it had computed; returns false then.
    bool SelectSatellite(int slot);
    // Whether the last SelectSatellite set its satellite up: false after an arithmetic failure,
    // for a slot outside the table, or for elements no orbit has (a mean motion not above 0,
    // an eccentricity outside 0..1, a perigee inside the Earth). Positions computed after a
    // failed set-up mean nothing.
    bool SetUpSucceeded() const { return setUpSucceeded_; }
    // Whether the set in a slot would set up, without changing the current satellite.
    bool ElementsUsable(int slot) const;
    // Whether the set set up last still has an orbit round the Earth at the compute instant
    // (OrbitHoldsAt); false after a failed set-up.
    bool OrbitHoldsNow() const { return setUpSucceeded_ && OrbitHoldsAt(currentSatellite_, instant_, constants_); }

    // Propagation and look angles.
    void Propagate();
    // Only when SelectedSlot is a loaded set (1..count); otherwise the results stay as they were.
    void LookAngles();

    // Pass scans over the display day.
    // From hour:00 to 23:59; fills the pass table and the ephemeris lines. hour is 24 on return.
    void ScanDay(std::int16_t& hour);
    // From hour:minute to 23:59, without ephemeris lines; then moves the instant's date one day
    // on. hour is 24 and minute 0 on return.
    void ScanFrom(std::int16_t& hour, std::int16_t& minute);
    // One ephemeris line from the current state, the UT hour and InstantMinute.
    void EphemerisLine(int line, int utHour);

    // The Sun in slot 0 and the Moon in slot -1, as pseudo-satellites.
    void SetUpSun();
    void SetUpMoon();

    // Zones and the time-bar clock.
    void FillZoneNames();
    std::string TimeText(int utHour, int minute) const { return orbit::TimeText(zone_, utHour, minute); }
    // The compute instant and the time-bar clock from the computer clock; shows the clock.
    void ResetClock();
    // One minute on, unless the timer's minute latch is set; returns whether the clock moved
    // (the display then marks the map for redrawing).
    bool AdvanceClockMinute(std::int16_t MinuteTicked);
    // Writes the time-bar texts and the zone texts.
    void ShowClock();
    // ClockDayNumber from the clock's date, and the date back on the calendar (day 32 becomes
    // the first of the next month, day 0 the last of the month before).
    void PutClockOnCalendar();

    // State.
    const ModelConstants& constants() const { return constants_; }
    const Station& station() const { return station_; }
    SetTable& setTable() { return setTable_; }
    const SetTable& setTable() const { return setTable_; }
    const CurrentSatellite& currentSatellite() const { return currentSatellite_; }
    ComputeInstant& computeInstant() { return instant_; }
    const ComputeInstant& computeInstant() const { return instant_; }
    SatelliteState& satelliteState() { return state_; }
    const SatelliteState& satelliteState() const { return state_; }
    DayPassTable& dayPassTable() { return passes_; }
    const DayPassTable& dayPassTable() const { return passes_; }
    ZoneSettings& zoneSettings() { return zone_; }
    const ZoneSettings& zoneSettings() const { return zone_; }
    ClockState& clockState() { return clock_; }
    const ClockState& clockState() const { return clock_; }
    const ClockTexts& clockTexts() const { return clockTexts_; }
    const Clock& computerClock() const { return computerClock_; }

    // The satellite the user selected; LookAngles computes only for a loaded one.
    int SelectedSlot = 1;
    // The time bar's zone label: 1 = "LOCAL", 0 = "UT/GMT". Only changes how the clock is shown.
    std::int16_t TimeBarLocal = 0;

private:
    void Scan(std::int16_t& hour, int firstMinute, bool makeLines);
    // The set-up of SelectSatellite into `c`; the observer's steps only when `station` is given.
    bool SetUp(const ElementSet& set, CurrentSatellite& c, Station* station) const;
    int ClockTwoDigitYear() const;

    const Clock& computerClock_;
    StationSettingsSource& settings_;
    ModelConstants constants_ = MakeModelConstants();
    Station station_;
    SetTable setTable_;
    CurrentSatellite currentSatellite_;
    ComputeInstant instant_;
    SatelliteState state_;
    DayPassTable passes_;
    ZoneSettings zone_;
    ClockState clock_;
    ClockTexts clockTexts_;
    bool setUpSucceeded_ = false;
};

}  // namespace orbit
