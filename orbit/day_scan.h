#pragma once
// The day scan: one set's steps through a day, recording its passes (and, for the lists, its
// in-pass steps) in a pass table. Free of any shared state: the caller hands it the set, the
// station and the instant, state and table it works on.
#include <cstdint>

#include "orbit/model_constants.h"
#include "orbit/pass_table.h"
#include "orbit/propagator.h"
#include "orbit/station.h"
#include "orbit/visibility_bound.h"

namespace orbit {

struct DayScan {
    const CurrentSatellite& Satellite;
    const Station& AtStation;
    const ModelConstants& Constants;
    ScanMethod Method = ScanMethod::SkipAhead;
    // Whether the look angles are taken; without them no step is in a pass.
    bool LookAngles = true;
    // A day's lists: a pass under way at the day's end is followed into the next day for its LOS
    // (a minute past 23:59, 24:08 for 00:08) and highest elevation, and a scan from 00:00 leaves
    // out a pass that was under way before it (the list of the day before tells it whole).
    bool WholePasses = false;
    // Hours added to an hour of the lists' time to give the UT hour, and back.
    int ListsToUt = 0;
    int UtToLists = 0;
    ComputeInstant& Instant;   // its day count says the day; the scan sets its minute and fraction
    SatelliteState& State;     // left at the scan's last step
    DayPassTable& Table;
};

// From hour:firstMinute (lists' time) to 23:59, one step of the set's scan step at a time: fills
// the table's passes and, with makeLines, its ephemeris steps. hour is 24 on return.
void ScanDayTable(const DayScan& scan, std::int16_t& hour, int firstMinute, bool makeLines);

// Ephemeris step `line` (0..300) of the table from the scan's state, its UT hour and minute.
void RecordEphemerisStep(const DayScan& scan, int line, int utHour);

}  // namespace orbit
