/*
 * Runs the model's steps over its shared state. Sets are decoded into the table and one is set up
 * as the current satellite. The instant is set from a local date, and propagation, look angles and
 * day scans then overwrite state_ and passes_. PositionOf, PassesOfDay and FindNextPasses chain
 * these steps in a fixed order, so a caller reading state afterwards sees the last set-up, instant
 * and scan.
 */
#include "orbit/orbital_model.h"

#include <algorithm>
#include <cmath>

#include "orbit/calendar.h"
#include "orbit/numeric.h"
#include "orbit/set_at_station.h"

namespace orbit {

OrbitalModel::OrbitalModel(const Clock& clock, StationSettingsSource& settings)
    : computerClock_(clock), settings_(settings)
{
}

void OrbitalModel::InitModel()
{
    InitModelWith(settings_.ReadStationSettings());
}

void OrbitalModel::InitModelWith(const StationValues& values)
{
    constants_ = MakeModelConstants();
    ConvertStationValues(station_, values);
    zone_.ZoneIndex = values.ZoneIndex;
    zone_.DaylightSaving = values.DaylightSaving;
    zone_.LocalTimeMode = values.LocalTimeMode;
    passes_.LastOrbitShown = kNoOrbitShown;
    selectedSlot_ = 1;
}

void OrbitalModel::SetInstantFromDate(const LocalDateTime& when)
{
    // Clamping the year to 0..9999 keeps Century in 0..99 and both fields within 16 bits.
    const int year = std::clamp(when.Year, 0, 9999);
    instant_.Century = static_cast<std::int16_t>(year / 100);
    instant_.InstantYear = static_cast<std::int16_t>(year);
    instant_.InstantMonth = static_cast<std::int16_t>(when.Month);
    instant_.InstantDay = static_cast<std::int16_t>(when.Day);
    instant_.InstantMinute = static_cast<std::int16_t>(when.Minute);
    // The local hour turned into UT; the date stays the local date.
    instant_.InstantHour = static_cast<std::int16_t>(when.Hour - zone_.ZoneIndex + 11 - zone_.DaylightSaving);
    instant_.InstantDayNumber = DayNumber(instant_.InstantYear, instant_.InstantMonth, instant_.InstantDay);
}

void OrbitalModel::SetClockDate(std::int32_t dayNumber)
{
    const CalendarDate date = DateOfDayNumber(dayNumber);
    clock_.ClockYear = SaturatingInt16(date.Year);
    clock_.ClockMonth = static_cast<std::int16_t>(date.Month);
    clock_.ClockDay = static_cast<std::int16_t>(date.Day);
}

int OrbitalModel::ClockTwoDigitYear() const
{
    return Now().Year % 100;
}

void OrbitalModel::StoreElementSet(int slot, std::string_view name, std::string_view line1, std::string_view line2)
{
    if (!SetTable::ValidSlot(slot)) return;
    // Century comes from the last SetInstantFromDate, and the clock year from the present local
    // date.
    setTable_[slot] = DecodeElementSet(name, line1, line2, instant_.Century, ClockTwoDigitYear());
}

bool OrbitalModel::SetUpSatellite(int slot)
{
    // Cleared first so that every early return leaves it false.
    setUpSucceeded_ = false;
    if (!SetTable::ValidSlot(slot)) return false;
    // A set-up that finishes returns true even when its elements describe no orbit; that case
    // shows only in setUpSucceeded_.
    if (!SetUp(setTable_[slot], currentSatellite_, &station_)) return false;
    // Elements that reached here may still describe no orbit around the Earth.
    setUpSucceeded_ = DescribesAnOrbit(currentSatellite_, constants_);
    return true;
}

const ElementSet& OrbitalModel::SelectedSet() const
{
    static const ElementSet kNoSet;
    return HasSelectedSet() ? setTable_[selectedSlot_] : kNoSet;
}

bool OrbitalModel::ElementsUsable(int slot) const
{
    if (!SetTable::ValidSlot(slot)) return false;
    // A scratch satellite with no station leaves the current satellite and the station as they
    // are.
    CurrentSatellite c;
    return SetUp(setTable_[slot], c, nullptr) && DescribesAnOrbit(c, constants_);
}

bool OrbitalModel::SetUp(const ElementSet& set, CurrentSatellite& c, Station* station) const
{
    return SetUpElements(set, constants_, c, station);
}

void OrbitalModel::Propagate()
{
    PropagateState(currentSatellite_, instant_, constants_, state_);
}

void OrbitalModel::LookAngles()
{
    // The test is on the user's selection, not on the slot the model was set up for, so the
    // Sun and the Moon in slots 0 and -1 are computed while a loaded satellite is selected.
    if (!HasSelectedSet()) return;
    ComputeLookAngles(station_, state_);
}

const DayPassTable& OrbitalModel::PassesOfDay(int slot, const LocalDateTime& day, std::int16_t fromHour)
{
    // The result is not checked: the scan runs on whatever the set-up left.
    SetUpSatellite(slot);
    SetInstantFromDate(day);
    ScanDay(fromHour);
    return passes_;
}

Position OrbitalModel::PositionOf(int slot, float instantFraction, Propagation propagation)
{
    Position p;
    p.SetUp = SetUpSatellite(slot);
    p.Usable = setUpSucceeded_;
    // With Always, even a failed set-up is propagated, and State holds whatever that gives.
    if (propagation == Propagation::Always || (p.SetUp && p.Usable)) {
        instant_.InstantFraction = instantFraction;
        Propagate();
        LookAngles();
    }
    p.State = state_;
    return p;
}

NextPasses OrbitalModel::FindNextPasses()
{
    // The scans below overwrite state_; the elevation is put back at the end.
    const int savedElevation = state_.Elevation;
    // The present minute in the lists' own time, so that the scans count the same hours.
    const LocalDateTime now = ListsNow();
    const int step = std::max<int>(1, currentSatellite_.ScanStepMinutes);
    // The minute of the day's last scan step: with a 5-minute step, 1439 - 4 = 1435 (23:55). A LOS
    // equal to it means the pass was still under way when the scan stopped.
    const int lastStepOfDay = 23 * 60 + 59 - 59 % step;
    NextPasses next;
    const auto scanFrom = [&](const LocalDateTime& day, int hour, int minute) {
        SetInstantFromDate(day);
        auto h = static_cast<std::int16_t>(hour);
        auto m = static_cast<std::int16_t>(minute);
        // Pass times are cleared before each scan so that a day with fewer passes keeps no entries
        // from the scan before.
        passes_.ClearPassTimes();
        ScanFrom(h, m);
    };
    const auto take = [&](std::size_t first) {
        for (std::size_t k = 0; k < 2; ++k) {
            next.Aos[first + k] = passes_.AosMinute[k + 1];
            next.Los[first + k] = passes_.LosMinute[k + 1];
        }
    };
    scanFrom(now, now.Hour, now.Minute);
    take(0);
    const bool tomorrowScanned = next.Aos[0] == kNoTime || next.Aos[1] == kNoTime;
    if (tomorrowScanned) {
        scanFrom(AddDays(now, 1), 0, 0);
        take(2);
    }

    int f = 0;
    while (f < 4 && next.Aos[static_cast<std::size_t>(f)] == kNoTime) ++f;
    next.First = f == 4 ? 0 : f;

    // A pass still under way at the day's last step ends at its LOS of the next day.
    const auto first = static_cast<std::size_t>(next.First);
    if (next.Aos[first] != kNoTime && next.Los[first] == lastStepOfDay) {
        // When the first pass is today and tomorrow was already scanned, passes_ still holds that
        // scan. Otherwise the day after the pass's day is scanned now.
        if (!tomorrowScanned || first >= 2) scanFrom(AddDays(now, first >= 2 ? 2 : 1), 0, 0);
        // The continuation is a pass whose AOS is minute 0 of that day.
        if (passes_.AosMinute[1] == 0 && passes_.LosMinute[1] != kNoTime) {
            next.Los[first] = passes_.LosMinute[1];
            next.LosNextDay = true;
        }
    }

    SetInstantFromDate(AddDays(now, next.First >= 2 ? 1 : 0));
    state_.Elevation = savedElevation;
    return next;
}

}  // namespace orbit
