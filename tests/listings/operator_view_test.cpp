// The status strip's texts: the countdown, the pass to come or under way, the devices.
#include "listings/operator_view.h"

#include <gtest/gtest.h>

#include "orbit/calendar.h"
#include "orbit/set_at_station.h"

namespace listings {
namespace {

TEST(OperatorView, CountdownText)
{
    // Negative seconds show as 0:00; below 3600 the form is m:ss; from 3600 on it is h:mm:ss, and
    // the hours have no upper bound, so 90000 gives 25:00:00.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "0:00"}, {7, "0:07"}, {312, "5:12"}, {3599, "59:59"}, {3600, "1:00:00"}, {3912, "1:05:12"}, {90000, "25:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(seconds), text) << seconds;
}

TEST(OperatorView, StatusNamesThePassItsCountdownAndTheDevices)
{
    orbit::ZoneSettings ut;
    ut.LocalTimeMode = 0;
    const orbit::UtSecond aos = orbit::UtSecondOf(orbit::DayNumber(2025, 12, 28), 23, 58, 30);
    StationStatus s;
    s.PassName = "NOAA 19";
    s.Aos = aos;
    s.Los = aos + 780;
    // 270 seconds before AOS gives 4:30; the AOS time is shown without its seconds, so 23:58:30
    // reads 23:58.
    s.Now = aos - 270;   // 23:54:00
    EXPECT_EQ(StationStatusText(s, ut), "NOAA 19 AOS in 4:30, at 23:58 (UT)");
    // LOS is 780 seconds after AOS and now is 60 seconds after it, which leaves 720 seconds, or
    // 12:00; 23:58:30 + 13:00 is 00:11:30 on the next day, shown as 00:11.
    s.Now = aos + 60;
    EXPECT_EQ(StationStatusText(s, ut), "NOAA 19 pass in progress, LOS in 12:00, at 00:11 (UT)");

    s.ControlRuns = true;
    s.Rotator = {true, true, false};
    s.Rig = {true, false, false};
    // 123.45 is shown with one decimal place as 123.5.
    s.RotatorPosition = std::make_pair(123.45, 10.0);
    EXPECT_EQ(StationStatusText(s, ut), "NOAA 19 pass in progress, LOS in 12:00, at 00:11 (UT) \xC2\xB7 Rotator: connected, az "
                                        "123.5\xC2\xB0 el 10.0\xC2\xB0 \xC2\xB7 Radio: not connected");
    // Once RetryAt is set, the position is dropped and the wait of 12 seconds is shown as 0:12.
    s.Rotator.RetryAt = s.Now + 12;   // the link broke: no position, the wait told
    EXPECT_EQ(StationStatusText(s, ut), "NOAA 19 pass in progress, LOS in 12:00, at 00:11 (UT) \xC2\xB7 Rotator: not "
                                        "connected, retrying in 0:12 \xC2\xB7 Radio: not connected");
    s.Rotator.Off = true;
    s.Rig.Driven = false;
    s.PassName.reset();
    // With the rotator off and the rig not driven, only the rotator part is left, and the radio
    // part is missing altogether.
    EXPECT_EQ(StationStatusText(s, ut), "No pass in the next 24 hours \xC2\xB7 Rotator: off after errors");

    // In local time one hour ahead, as the lists show it.
    orbit::ZoneSettings local;
    local.ZoneIndex = 12;
    local.LocalTimeMode = 1;
    local.HeadingZone.Local = true;
    s = StationStatus{};
    s.PassName = "NOAA 15";
    s.Aos = aos;
    s.Los = aos + 600;
    // 3912 seconds is 1:05:12, and 23:58 UT one hour ahead reads 00:58.
    s.Now = aos - 3912;
    const std::string text = StationStatusText(s, local);
    // Only the first 33 characters are compared, so the zone label that follows is left unchecked.
    EXPECT_EQ(text.substr(0, 33), "NOAA 15 AOS in 1:05:12, at 00:58 ") << text;
}

}  // namespace
}  // namespace listings
