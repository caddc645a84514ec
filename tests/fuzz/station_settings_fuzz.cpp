// Any bytes as a settings file: a text that reads must write back to itself, and the station
// values it gives must set up the model and its clock in whatever zone they name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_files.h"
#include "fuzz_check.h"
#include "orbit/orbital_model.h"

namespace {

using fuzz::Require;

bool Same(const settings::StationSettings& a, const settings::StationSettings& b)
{
    return a.LatitudeText == b.LatitudeText && a.LongitudeText == b.LongitudeText && a.StationName == b.StationName &&
           a.AltitudeMetres == b.AltitudeMetres && a.MarkerStyle == b.MarkerStyle &&
           a.LocalTimeMode == b.LocalTimeMode && a.DaylightSavingOption == b.DaylightSavingOption &&
           a.ButtonSet == b.ButtonSet && a.MapCentre == b.MapCentre && a.SetFilter == b.SetFilter &&
           a.ZoneShift == b.ZoneShift && a.MinimumElevation == b.MinimumElevation && a.ReliefMap == b.ReliefMap;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<settings::StationSettings> read = settings::ParseStationSettings(text);
    if (!read) return 0;
    Require(read->ButtonSet[12] == 0, "the thirteenth button slot was not left at 0");

    const std::string written = settings::FormatStationSettings(*read);
    const std::optional<settings::StationSettings> again = settings::ParseStationSettings(written);
    Require(again.has_value(), "the writer's text of a record that read does not read");
    Require(Same(*again, *read), "the writer's text reads back to another record");

    const orbit::StationValues values = settings::StationValuesFrom(*read);
    Require(values.StationHeight == read->AltitudeMetres, "station height differs from the altitude");

    // The model on that station, its clock shown in local time in that zone.
    orbit::FixedClock clock({2025, 12, 28, 0, 30, 0});
    orbit::FixedStationSettings station(values);
    orbit::OrbitalModel model(clock, station);
    model.InitModel();
    model.FillZoneNames();
    model.TimeBarLocal = 1;
    model.ResetClock();
    model.AdvanceClockMinute(0);
    model.TimeText(5, 7);
    return 0;
}
