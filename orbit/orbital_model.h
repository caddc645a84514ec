#pragma once
// The orbital model: one object holding the state every computation shares, with the routines
// that work on it. A computation is a fixed sequence of calls followed by reading the state:
//   SetUpSatellite(slot); SetInstantFromDate(...) or set the day count; set InstantFraction;
//   Propagate(); LookAngles(); read satelliteState()
// or, for passes, ScanDay / ScanFrom and read dayPassTable(). The entry points PassesOfDay,
// PositionOf and FindNextPasses make these sequences. What a set's places and passes are, free of
// this state, is in set_at_station.h and pass_search.h.
#include <array>
#include <cstdint>
#include <string_view>

#include "orbit/clock.h"
#include "orbit/element_set.h"
#include "orbit/model_constants.h"
#include "orbit/pass_table.h"
#include "orbit/propagator.h"
#include "orbit/station.h"
#include "orbit/time_zones.h"
#include "orbit/visibility_bound.h"

namespace orbit {

// Where a set is at an instant (PositionOf).
struct Position {
    bool SetUp = false;    // the set-up ran to its end
    bool Usable = false;   // and its elements describe an orbit (SetUpSucceeded)
    SatelliteState State;
};
enum class Propagation { Always, WhenUsable };

// The next passes (FindNextPasses): entries 0 and 1 from now to the end of today, 2 and 3 on the
// next day, scanned only when today has fewer than two; minutes of the day in the lists' time,
// kNoTime where there is none. First is the first entry with a pass (0 when none has).
struct NextPasses {
    std::array<std::int16_t, 4> Aos{kNoTime, kNoTime, kNoTime, kNoTime};
    std::array<std::int16_t, 4> Los{kNoTime, kNoTime, kNoTime, kNoTime};
    int First = 0;
    // The first pass is under way at the end of its day: its Los is a minute of the next day.
    bool LosNextDay = false;
};

class OrbitalModel {
public:
    OrbitalModel(const Clock& clock, StationSettingsSource& settings);

    // Constants and calendar.
    // Assigns the model constants, reads the station settings and sets the station up; also
    // sets LastOrbitShown to -99999 and selects slot 1.
    void InitModel();
    // The same with station values given instead of read: for a station whose settings could
    // not be written, so that the file holds older values than the ones to set up.
    void InitModelWith(const StationValues& values);
    // Sets the instant's date, hour and minute from a local date-time: the hour becomes the UT
    // hour (possibly outside 0..23) while the date stays the local date. Sets Century. Leaves
    // InstantFraction alone.
    void SetInstantFromDate(const LocalDateTime& when);
    // Puts the time-bar clock's year, month and day on the date of a day count.
    void SetClockDate(std::int32_t dayNumber);   // DateFromDayNumber

    // Element sets.
    // Decodes one set into a slot (-1..500); slots outside are ignored.
    void StoreElementSet(int slot, std::string_view name, std::string_view line1, std::string_view line2);
    // Sets the set in a slot up as the satellite the computations use; the user's selection
    // (SelectedSlot) stays as it is. Stops quietly at the first arithmetic failure, keeping what
    // it had computed; returns false then.
    bool SetUpSatellite(int slot);   // SelectSatellite
    // Whether the last SetUpSatellite set its satellite up: false after an arithmetic failure,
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
    // Only when the selection is a loaded set (HasSelectedSet); otherwise the results stay as they were.
    void LookAngles();

    // Pass scans over the display day.
    // From hour:00 to 23:59; fills the pass table and the ephemeris steps. hour is 24 on return.
    void ScanDay(std::int16_t& hour);
    // The same from hour:minute on.
    void ScanDay(std::int16_t& hour, int minute);
    // From hour:minute to 23:59, without ephemeris steps; then moves the instant's date one day
    // on. hour is 24 and minute 0 on return.
    void ScanFrom(std::int16_t& hour, std::int16_t& minute);
    // Entry points: the fixed call sequences.
    // The passes of set `slot` on a day of the lists: the set set up, the instant on the day
    // (SetInstantFromDate), the day scanned from fromHour:00 with its ephemeris steps. The
    // set-up, the instant and the table stay as the scan leaves them: the ephemeris pages and
    // the printouts read them afterwards.
    const DayPassTable& PassesOfDay(int slot, const LocalDateTime& day, std::int16_t fromHour = 0);
    // Where set `slot` is at the instant's day count and the given fraction of the day: the set
    // set up, propagated and its look angles taken. With WhenUsable a set that does not set up
    // is not propagated. The model keeps that set-up and state.
    Position PositionOf(int slot, float instantFraction, Propagation propagation = Propagation::WhenUsable);
    // The next passes of the satellite set up, from the present minute in the lists' time
    // (ListsNow) to the end of its day and, when fewer than two are left, through the next day;
    // the first one, when under way at the end of its day, with its LOS of the day after. The instant is left on
    // the day of the first pass found (today when none), the satellite's elevation as it was;
    // the pass table holds the last scan.
    NextPasses FindNextPasses();
    // Ephemeris step 0..300 from the current state, the UT hour and InstantMinute.
    void RecordEphemerisStep(int line, int utHour);   // EphemerisLine

    // The Sun in slot 0 and the Moon in slot -1, as pseudo-satellites.
    void SetUpSun();
    void SetUpMoon();

    // Zones and the time-bar clock.
    void FillZoneNames();
    // The compute instant and the time-bar clock from the computer clock; shows the clock.
    void ResetClock();
    // One minute on, unless the timer's minute latch is set; returns whether the clock moved
    // (the display then marks the map for redrawing).
    bool AdvanceClockMinute(std::int16_t MinuteTicked);
    // Sets what the time bar shows (shownClock) and the zone the list headings name.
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
    const ShownClock& shownClock() const { return shownClock_; }
    ShownClock& shownClock() { return shownClock_; }
    // The present instant as the station's local reading (the computer's UTC in the station's
    // zone), and as the lists read it: that local reading in local-time mode, UT otherwise.
    LocalDateTime Now() const { return ReadingOf(computerClock_.Now(), zone_.Offset()); }
    // The clock "now" comes from, for a model that follows this one's present.
    const Clock& computerClock() const { return computerClock_; }
    LocalDateTime ListsNow() const { return AddHours(Now(), zone_.LocalTimeMode ? 0 : -zone_.Offset()); }

    // The satellite the user selected: a slot of the set table, changed only by Select.
    void Select(int slot) { selectedSlot_ = slot; }
    int SelectedSlot() const { return selectedSlot_; }
    // The one test of the selection: it names a loaded set (slot 1..count). LookAngles, the
    // scans and every reader of the selected set's fields go by it.
    bool HasSelectedSet() const { return selectedSlot_ >= 1 && selectedSlot_ <= setTable_.Count; }
    // The selected set; an empty set (no name, no elements) when the selection is no loaded set.
    const ElementSet& SelectedSet() const;
    // How the day scans (and the monthly lists' scan) step through the day; EveryMinute takes
    // every minute, for comparing with the skip-ahead scan.
    ScanMethod scanMethod = ScanMethod::SkipAhead;
    // The time bar's zone label: true "LOCAL", false "UT/GMT". Only changes how the clock is shown.
    bool TimeBarLocal = false;

private:
    void Scan(std::int16_t& hour, int firstMinute, bool makeLines);
    // The set-up of SetUpSatellite into `c`; the observer's steps only when `station` is given.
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
    ShownClock shownClock_;
    bool setUpSucceeded_ = false;
    int selectedSlot_ = 1;
};

}  // namespace orbit
