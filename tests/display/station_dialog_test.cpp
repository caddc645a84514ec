// The station dialog's logic where the window cannot show it: a settings file that cannot be
// written, and everything "&Cancel" puts back.
#include "display/station_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "orbit/clock.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace display {
namespace {

constexpr orbit::LocalDateTime kNoon{2025, 12, 28, 12, 0, 30};
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

struct Harness {
    Harness() : clock(kNoon), tracker(clock, folder.path(), notifier), dialog(tracker)
    {
        tracker.model.InitModel();
        tracker.model.ResetClock();
    }
    test_support::TempFolder folder;
    orbit::FixedClock clock;
    test_support::RecordingNotifier notifier;
    Tracker tracker;
    StationDialogController dialog;
};

// A settings file that cannot be replaced is told; the station is set up with the new values
// all the same and the record keeps them.
TEST(StationDialog, FailedWriteIsToldAndTheStationStillSetUp)
{
    Harness h;
    StationDialogContents contents = h.dialog.Open();
    std::filesystem::remove(h.folder.File("ZeniTrak.cfg"));
    std::filesystem::create_directory(h.folder.File("ZeniTrak.cfg"));

    contents.Fields.Latitude = "40,5";
    contents.Fields.Longitude = "10";
    contents.Fields.Location = "Trento";
    EXPECT_TRUE(h.dialog.Save(contents.Fields));

    ASSERT_EQ(h.notifier.messages.size(), 1u);
    EXPECT_EQ(h.notifier.messages[0].Kind, "stop");
    EXPECT_EQ(h.notifier.messages[0].Text, "Could not write ZeniTrak.cfg: Is a directory");
    EXPECT_EQ(h.tracker.settings().LatitudeText, "40.5");
    EXPECT_EQ(h.tracker.settings().StationName, "Trento");
    EXPECT_NEAR(h.tracker.model.station().StationLatitude * kDegrees, 40.5, 1e-9);
    EXPECT_NEAR(h.tracker.model.station().StationLongitude * kDegrees, 10.0, 1e-9);
    EXPECT_EQ(h.tracker.model.zoneSettings().ZoneIndex, 12);
}

// "&Save" sets the station up with the zone of the options chosen: the longitude's zone, the
// forced shift, daylight saving and the lists' time mode, written or not.
TEST(StationDialog, SaveComputesWithTheZoneOfTheChosenOptions)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "written" : "not written");
        Harness h;
        if (!writable) {
            std::filesystem::remove(h.folder.File("ZeniTrak.cfg"));
            std::filesystem::create_directory(h.folder.File("ZeniTrak.cfg"));
        }
        StationDialogContents contents = h.dialog.Open();
        h.dialog.SetLocalTimeMode(true);
        h.dialog.SetDaylightSaving(true);
        h.dialog.SetZoneForce(ZoneForce::East);
        contents.Fields.Longitude = "40";
        ASSERT_TRUE(h.dialog.Save(contents.Fields));
        const orbit::ZoneSettings& zone = h.tracker.model.zoneSettings();
        EXPECT_EQ(zone.ZoneIndex, 15);
        EXPECT_EQ(zone.DaylightSaving, 1);
        EXPECT_EQ(zone.LocalTimeMode, 1);
        EXPECT_EQ(zone.Offset(), 5);
    }
}

// "&Save" refuses a latitude or longitude that does not start with a number, naming the field:
// nothing is written, the station stays where it was and the dialog stays open.
TEST(StationDialog, SaveRefusesALatitudeOrLongitudeThatIsNoNumber)
{
    const struct {
        const char* latitude;
        const char* longitude;
        const char* refusal;   // empty: saved
    } cases[] = {
        {"", "10", "Latitude must be a number of degrees\n\nPlease re-enter correctly"},
        {"  ", "10", "Latitude must be a number of degrees\n\nPlease re-enter correctly"},
        {"abc", "10", "Latitude must be a number of degrees\n\nPlease re-enter correctly"},
        {"nan", "10", "Latitude must be a number of degrees\n\nPlease re-enter correctly"},
        {"40", "", "Longitude must be a number of degrees\n\nPlease re-enter correctly"},
        {"40", "inf", "Longitude must be a number of degrees\n\nPlease re-enter correctly"},
        {"-,5", "+10", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " / " + c.longitude);
        Harness h;
        StationDialogContents contents = h.dialog.Open();
        const std::string before = h.folder.Read("ZeniTrak.cfg");
        contents.Fields.Latitude = c.latitude;
        contents.Fields.Longitude = c.longitude;
        const bool saved = *c.refusal == '\0';
        EXPECT_EQ(h.dialog.Save(contents.Fields), saved);
        if (saved) {
            EXPECT_TRUE(h.notifier.messages.empty());
            EXPECT_EQ(h.tracker.settings().LatitudeText, "-.5");
            continue;
        }
        ASSERT_EQ(h.notifier.messages.size(), 1u);
        EXPECT_EQ(h.notifier.messages[0].Title, "RANGE ERROR");
        EXPECT_EQ(h.notifier.messages[0].Text, c.refusal);
        EXPECT_EQ(h.folder.Read("ZeniTrak.cfg"), before);
        EXPECT_EQ(h.tracker.settings().LatitudeText, "52.4");
        EXPECT_NEAR(h.tracker.model.station().StationLatitude * kDegrees, 52.4, 1e-9);
    }
}

// Every edit and option reaches the settings at once, the time mode and daylight saving the
// clock too; "&Cancel" puts them all back, the map picture too, and writes nothing.
TEST(StationDialog, CancelPutsBackEverySettingTheDialogChanged)
{
    Harness h;
    const std::string fileBefore = h.folder.Read("ZeniTrak.cfg");
    const settings::StationSettings before = h.tracker.settings();
    h.tracker.state.MapPicture = 3;
    h.dialog.Open();

    h.dialog.SetLatitude("");
    h.dialog.SetLongitude("");
    h.dialog.SetAltitude("1200");
    h.dialog.SetMinimumElevation("12");
    h.dialog.SetLocalTimeMode(true);
    h.dialog.SetSatelliteMarker(MarkerStyle::Icon);
    h.dialog.SetDaylightSaving(true);
    h.dialog.SetZoneForce(ZoneForce::East);
    h.dialog.SetSatelliteChoice(SatelliteChoice::All);
    h.dialog.SetMapCentre(MapCentre::Longitude180);
    const settings::StationSettings& s = h.tracker.settings();
    EXPECT_EQ(s.AltitudeMetres, 1200);
    EXPECT_EQ(s.MinimumElevation, 12);
    EXPECT_EQ(s.ZoneShift, 1);
    EXPECT_EQ(s.DaylightSavingOption, 1);
    EXPECT_EQ(s.LocalTimeMode, 1);
    EXPECT_EQ(h.tracker.model.zoneSettings().DaylightSaving, 1);
    EXPECT_EQ(h.tracker.model.zoneSettings().LocalTimeMode, 1);
    EXPECT_EQ(h.tracker.model.zoneSettings().ZoneIndex, 11);   // the longitude's zone at Save
    EXPECT_EQ(h.tracker.state.MapPicture, 2);   // plain, centred on 180

    h.tracker.model.clockState().ClockHour = 3;
    h.dialog.Cancel();
    EXPECT_EQ(settings::FormatStationSettings(h.tracker.settings()), settings::FormatStationSettings(before));
    EXPECT_EQ(h.tracker.model.zoneSettings().DaylightSaving, 0);
    EXPECT_EQ(h.tracker.model.zoneSettings().LocalTimeMode, 0);
    EXPECT_EQ(h.tracker.state.MapPicture, 3);
    EXPECT_EQ(h.tracker.model.clockState().ClockHour, 12);   // reset to the computer clock
    EXPECT_EQ(h.folder.Read("ZeniTrak.cfg"), fileBefore);
    EXPECT_TRUE(h.notifier.messages.empty());
}

}  // namespace
}  // namespace display
