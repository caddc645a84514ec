// The next-pass line: today's remaining passes from the clock's time, then tomorrow's.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "listings/next_pass.h"
#include "listings/pass_texts.h"
#include "orbit/calendar.h"
#include "orbit/orbital_model.h"
#include "support/fixed_station_settings.h"
#include "support/temp_folder.h"

namespace {

// A model started like the tracker, holding the ISS of the December 2025 sample in slot 1.
struct IssModel {
    // Clock and Station are declared before Model, so both are fully constructed by the time
    // Model's constructor receives them; reordering the three fields would hand Model members not
    // yet built.
    IssModel(const orbit::LocalDateTime& now, double stationLatitude) : Clock(now), Model(Clock, Station)
    {
        // Only the latitude is set; every other station value keeps its default, which gives a
        // station on UT.
        orbit::StationValues values;
        values.StationLatitude = stationLatitude;
        Station.Set(values);
        Model.InitModel();
        Model.ResetClock();
        Model.FillZoneNames();
        const std::string text = test_support::TestData("elements-2025-12.txt");
        std::vector<std::string> lines;
        // Splits the sample at each '\n'; text after the last newline is never kept, and any '\r'
        // before a newline stays in the line.
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        // Walks the lines three at a time, and i + 2 < size keeps a set with missing lines from
        // being read; only the set named "ISS (ZARYA)" goes into slot 1, and a later set with that
        // name would replace an earlier one.
        for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
            if (lines[i] == "ISS (ZARYA)") Model.StoreElementSet(1, lines[i], lines[i + 1], lines[i + 2]);
        // Count is set by hand because StoreElementSet alone is not relied on to make slot 1 count
        // as loaded.
        Model.setTable().Count = 1;
        Model.Select(1);
        Model.SetUpSatellite(1);
    }

    orbit::FixedClock Clock;
    test_support::FixedStationSettings Station;
    orbit::OrbitalModel Model;
};

// The ISS passes over Birmingham on 28 December 2025 (UT) end with 08:42-08:43 and 23:50-23:56;
// on the 29th they begin with 01:25-01:34 and 03:01-03:10.
TEST(NextPassText, FirstPassOfTodayOrElseTomorrow)
{
    struct Case {
        const char* name;
        orbit::LocalDateTime now;
        double stationLatitude;
        const char* text;
        // The day the model's compute instant is left on after FindNextPasses, which is the day
        // the listed pass falls on.
        int instantDay;   // of December 2025
    };
    const Case cases[] = {
        {"several passes left today", {2025, 12, 28, 0, 0, 0}, 52.4, "00:38 to 00:45   (UT) ", 28},
        {"one pass left late in the evening", {2025, 12, 28, 21, 0, 0}, 52.4, "23:50 to 23:56   (UT) ", 28},
        {"no pass left today", {2025, 12, 28, 23, 57, 0}, 52.4, "01:25 to 01:34   (UT) ", 29},
        {"no pass today or tomorrow", {2025, 12, 28, 12, 0, 0}, -85.0, " to    (UT) ", 28},
    };
    // At 00:00 the first pass still to come is 00:38; at 21:00 only 23:50 is left; at 23:57 the
    // 23:56 LOS has gone, so the 29th's 01:25 is given and the instant moves to the 29th; at 85°S
    // neither day has a pass, so both times are blank and the instant stays on the 28th.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IssModel m(c.now, c.stationLatitude);
        EXPECT_EQ(listings::NextPassText(m.Model.FindNextPasses(), m.Model.zoneSettings()), c.text);
        EXPECT_EQ(m.Model.computeInstant().InstantDay, c.instantDay);
        // InstantDayNumber must match the day count of that same date, so the two fields cannot
        // drift apart.
        EXPECT_EQ(m.Model.computeInstant().InstantDayNumber, orbit::DayNumber(2025, 12, c.instantDay));
    }
}

TEST(NextPassText, LeavesTheEphemerisAndTheElevationAlone)
{
    IssModel m({2025, 12, 28, 21, 0, 0}, 52.4);
    // The scan starts at midnight of the 28th and fills the day's ephemeris lines, which are later
    // compared with the lines left after the next-pass search.
    m.Model.SetInstantFromDate({2025, 12, 28, 0, 0, 0});
    std::int16_t hour = 0;
    m.Model.ScanDay(hour);
    // The ISS at 23:53 UT is 8 degrees up.
    m.Model.computeInstant().InstantFraction = static_cast<float>((23 + 53 / 60.0) / 24.0);
    m.Model.Propagate();
    m.Model.LookAngles();
    ASSERT_EQ(m.Model.satelliteState().Elevation, 8);
    // A copy by value, so later changes to the model's table cannot alter it.
    const orbit::DayPassTable before = m.Model.dayPassTable();
    ASSERT_EQ(before.EphemerisStepCount, 57);

    EXPECT_EQ(listings::NextPassText(m.Model.FindNextPasses(), m.Model.zoneSettings()), "23:50 to 23:56   (UT) ");

    // A reference, so it reads the table as FindNextPasses left it.
    const orbit::DayPassTable& after = m.Model.dayPassTable();
    EXPECT_EQ(m.Model.satelliteState().Elevation, 8);
    EXPECT_EQ(after.EphemerisStepCount, before.EphemerisStepCount);
    for (int line = 1; line <= before.EphemerisStepCount; ++line)
        EXPECT_EQ(listings::EphemerisLineText(after, line), listings::EphemerisLineText(before, line)) << line;
    EXPECT_EQ(after.VisibleSteps, before.VisibleSteps);
    EXPECT_EQ(after.LastOrbitShown, before.LastOrbitShown);
}

}  // namespace
