/*
 * Shared helpers for the orbit tests: a fixed NOAA 17 element set, a reader for three-line element
 * files, station values for a time zone, and ModelFixture. The fixture owns a clock, settings and
 * a model. It loads sets into numbered slots and computes a satellite state at a chosen day and
 * fraction.
 */
#include "orbit/test_support.h"

#include <fstream>
#include <stdexcept>

#include "orbit/calendar.h"
#include "orbit/sky_position.h"

namespace orbit::test {

const ThreeLines kNoaa17{"NOAA 17",
                         "1 27453U 02032A   03156.41801487  .00000252  00000-0  13064-3 0  4357",
                         "2 27453  98.7412 226.9776 0012616  51.8552 308.3759 14.23358604 49166"};

// Replaces text.size() characters starting at the 1-based firstColumn; for example, column 19 with
// "04" overwrites zero-based characters 18 and 19. The line is taken by value, so the caller's
// string is unchanged.
std::string WithColumns(std::string line, int firstColumn, const std::string& text)
{
    return line.replace(static_cast<std::size_t>(firstColumn - 1), text.size(), text);
}

std::vector<ThreeLines> ReadElementFile(const std::string& fileName)
{
    std::ifstream in(std::string(ZENITRAK_TEST_DATA) + "/" + fileName);
    if (!in) throw std::runtime_error("missing test file " + fileName);
    std::vector<ThreeLines> sets;
    ThreeLines t;
    while (std::getline(in, t.Name) && std::getline(in, t.Line1) && std::getline(in, t.Line2)) sets.push_back(t);
    return sets;
}

StationValues StationInZone(int zoneIndex, int daylightSaving, int localTimeMode)
{
    StationValues values;
    values.ZoneIndex = static_cast<std::int16_t>(zoneIndex);
    values.DaylightSaving = static_cast<std::int16_t>(daylightSaving);
    values.LocalTimeMode = static_cast<std::int16_t>(localTimeMode);
    return values;
}

// SetStationNow converts local time through the model, so it runs after InitModel.
ModelFixture::ModelFixture(const LocalDateTime& now, const StationValues& station)
    : Settings(station), Model(Clock, Settings)
{
    Model.InitModel();
    SetStationNow(now);
    Model.FillZoneNames();
    Model.ResetClock();
}

void ModelFixture::SetStationNow(const LocalDateTime& local)
{
    Clock.Set(UtSecondOf(Model, local));
}

// Slots are numbered from 1 in file order, and Count becomes the number stored; an empty list sets
// Count to 0.
void ModelFixture::Load(const std::vector<ThreeLines>& sets)
{
    int slot = 0;
    for (const ThreeLines& t : sets) Model.StoreElementSet(++slot, t.Name, t.Line1, t.Line2);
    Model.setTable().Count = slot;
}

// Writes the instant directly, without any date conversion, and narrows the fraction to float. The
// returned reference is the model's own state, which the next call overwrites, so callers copy it
// to keep it.
const SatelliteState& ModelFixture::At(int dayNumber, double fraction)
{
    Model.computeInstant().InstantDayNumber = dayNumber;
    Model.computeInstant().InstantFraction = static_cast<float>(fraction);
    Model.Propagate();
    Model.LookAngles();
    return Model.satelliteState();
}

}  // namespace orbit::test
