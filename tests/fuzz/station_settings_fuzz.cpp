// Any bytes as a settings file: a text that reads must write back to itself and give a station
// on the Earth, and the station values it gives must set up the model and its clock in
// whatever zone they name, and a satellite propagated and scanned there must show only finite
// numbers. The bytes are also read as a real file, as the predictor reads its settings.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/safe_file.h"
#include "settings/settings_files.h"
#include "fuzz_check.h"
#include "../support/fixed_station_settings.h"
#include "listings/next_pass.h"
#include "listings/pass_texts.h"
#include "listings/predict_lines.h"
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

void CheckShown(const std::string& text, const char* what)
{
    for (const char* word : {"nan", "inf", "NAN", "INF"}) Require(text.find(word) == std::string::npos, what);
}

// A settings file of this process, on a memory file system where there is one.
const std::string& WorkFile()
{
    // Kept to the end of the process, when the file is removed.
    static const std::string* const path = [] {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                          : std::filesystem::temp_directory_path();
        return new std::string((base / ("zenitrak-fuzz-" + std::to_string(::getpid()) + ".cfg")).string());
    }();
    static const int removed = std::atexit([] { std::remove(path->c_str()); });
    (void)removed;
    return *path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Read as a file, as the predictor reads it: never written, the defaults when it fails.
    Require(static_cast<bool>(settings::WriteFileSafely(WorkFile(), text)), "the settings file could not be written");
    settings::SettingsFile file(WorkFile(), /*writable=*/false);
    const orbit::StationValues fromFile = file.ReadStationSettings();
    Require(std::isfinite(fromFile.StationLatitude) && std::fabs(fromFile.StationLatitude) <= 90.0,
            "a settings file gave a latitude off the Earth");
    Require(std::isfinite(fromFile.StationLongitude) && std::fabs(fromFile.StationLongitude) <= 180.0,
            "a settings file gave a longitude off the Earth");

    const std::optional<settings::StationSettings> read = settings::ParseStationSettings(text);
    Require(read.has_value() == (file.LastReadStatus() == settings::FileRead::Status::Read) ||
                text.substr(0, 3) == "\xEF\xBB\xBF",
            "the file and the text read differently");
    if (!read) return 0;
    Require(read->ButtonSet[settings::kSatelliteButtons] == 0, "the thirteenth button slot was not left at 0");

    const std::string written = settings::FormatStationSettings(*read);
    const std::optional<settings::StationSettings> again = settings::ParseStationSettings(written);
    Require(again.has_value(), "the writer's text of a record that read does not read");
    Require(Same(*again, *read), "the writer's text reads back to another record");

    const orbit::StationValues values = settings::StationValuesFrom(*read);
    Require(values.StationHeight == read->AltitudeMetres, "station height differs from the altitude");

    // The model on that station, its clock shown in local time in that zone.
    orbit::FixedClock clock({2025, 12, 28, 0, 30, 0});
    test_support::FixedStationSettings station(values);
    orbit::OrbitalModel model(clock, station);
    model.InitModel();
    model.FillZoneNames();
    model.TimeBarLocal = 1;
    model.ResetClock();
    model.AdvanceClockMinute(0);
    listings::TimeText(model.zoneSettings(), 5, 7);

    // A real satellite seen from there: its state and its next pass show finite numbers.
    model.StoreElementSet(1, "NOAA 15", "1 25338U 98030A   25361.27265759  .00000181  00000+0  91586-4 0  9993",
                          "2 25338  98.5211  21.4354 0011153 127.8106 232.4087 14.27076894436775");
    model.setTable().Count = 1;
    model.Select(1);
    Require(model.SetUpSatellite(1) && model.SetUpSucceeded(), "a real set did not set up at a station on the Earth");
    model.SetInstantFromDate(model.Now());
    model.computeInstant().InstantFraction = 0.25F;
    model.Propagate();
    model.LookAngles();
    const orbit::SatelliteState& s = model.satelliteState();
    Require(listings::StateShowable(s), "a real satellite's state is not finite at a station on the Earth");
    Require(s.Elevation >= -90 && s.Elevation <= 90, "elevation out of -90..90");
    Require(s.Azimuth >= 0 && s.Azimuth <= 359, "azimuth out of 0..359");
    Require(s.Range > 0.0, "a range that is not above 0");
    CheckShown(listings::StateLine("NOAA 15", s), "a state line");
    CheckShown(listings::NextPassText(model.FindNextPasses(), model.zoneSettings()), "the next-pass text");
    return 0;
}
