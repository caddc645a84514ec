// StationPlan.cfg: every key read, bad lines told with the default kept, the file written
// crash-safe and read back, and what a missing or unreadable file gives.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listings/station_plan_lines.h"
#include "settings/station_plan_file.h"
#include "support/temp_folder.h"

namespace settings {
namespace {

using test_support::TempFolder;

constexpr const char* kFile =
    "# my station\n"
    "plan = off\n"
    "priority NOAA 19 = 0.9\n"
    "minimum NOAA 19 = 20\n"
    "priority 38771 = 0.7\n"
    "minimum = 5\r\n"
    "aos elevation = 2.5\n"
    "mask = 180:3, 0:5 ,90:10, 123.4567891:7\n"
    "wait = 90\n"
    "lead = 30\n"
    "lag = 15\n";

TEST(StationPlanFile, ReadsEveryKey)
{
    const StationPlanRead read = ParseStationPlan(kFile);
    EXPECT_TRUE(read.BadLines.empty());
    const StationPlanSettings& p = read.Plan;
    EXPECT_FALSE(p.On);
    EXPECT_EQ(p.PriorityOf("NOAA 19", "33591"), 0.9);
    EXPECT_EQ(p.MinimumOf("NOAA 19", "33591"), 20);
    // By catalogue number, leading zeros aside; the station-wide minimum for it.
    EXPECT_EQ(p.PriorityOf("METOP-B", "038771"), 0.7);
    EXPECT_EQ(p.MinimumOf("METOP-B", "38771"), 5);
    EXPECT_EQ(p.PriorityOf("NOAA 15", "25338"), kDefaultPriority);
    EXPECT_EQ(p.AosElevation, 2.5);
    EXPECT_EQ(p.Mask, (std::vector<MaskPoint>{{0, 5}, {90, 10}, {123.4567891, 7}, {180, 3}}));
    EXPECT_EQ(p.WaitSeconds, 90);
    EXPECT_EQ(p.LeadSeconds, 30);
    EXPECT_EQ(p.LagSeconds, 15);
    EXPECT_EQ(ParseStationPlan(FormatStationPlan(p)).Plan, p);
}

TEST(StationPlanFile, BadLinesAreToldAndKeepTheDefault)
{
    const std::string text =
        "wait = 60\n"
        "wait = 12.5\n"               // not whole: the 60 above stays
        "priority NOAA 19 = 1.5\n"    // out of range
        "mask = 0:5, 400:3\n"         // azimuth out of range: no mask
        "mask = 0:5, 0:7\n"           // an azimuth twice
        "lead 30\n"                   // no "="
        "colour = red\n"              // unknown key
        "plan = maybe\n"
        "minimum NOAA 18 = 20\n"
        "priority NOAA\r19 = 0.9\n";    // a control character in the name: it could not be written back
    const StationPlanRead read = ParseStationPlan(text);
    EXPECT_EQ(read.Plan.WaitSeconds, 60);
    EXPECT_EQ(read.Plan.PriorityOf("NOAA 19", ""), kDefaultPriority);
    EXPECT_TRUE(read.Plan.Mask.empty());
    EXPECT_EQ(read.Plan.LeadSeconds, 0);
    EXPECT_TRUE(read.Plan.On);
    EXPECT_EQ(read.Plan.MinimumOf("NOAA 18", ""), 20);
    std::vector<int> numbers;
    for (const BadPlanLine& bad : read.BadLines) numbers.push_back(bad.Number);
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(read.Plan.Satellites.size(), 1u);

    const std::vector<std::string> told = listings::BadStationPlanLinesTexts(read.BadLines);
    ASSERT_EQ(told.size(), 8u);
    EXPECT_EQ(told[0], "StationPlan.cfg, line 2: wait is not a whole number of seconds from 0 to 3600, so the line "
                       "is skipped and the default kept: \"wait = 12.5\"");
    EXPECT_NE(told[3].find("the mask names azimuth 0 twice"), std::string::npos) << told[3];
}

TEST(StationPlanFile, WrittenBesideTheSettingsAndReadBack)
{
    TempFolder folder;
    const std::string path = StationPlanPathBeside(folder.File("ZeniTrak.cfg"));
    EXPECT_EQ(path, folder.File(kStationPlanFileName));
    EXPECT_EQ(StationPlanPathBeside("ZeniTrak.cfg"), "./StationPlan.cfg");

    // Missing: the defaults without a word.
    StationPlanRead read = LoadStationPlan(path);
    EXPECT_EQ(read.Problem, "");
    EXPECT_EQ(read.Plan, StationPlanSettings{});

    StationPlanSettings plan = ParseStationPlan(kFile).Plan;
    plan.SetPriority("ISS (ZARYA)", 0.25);
    ASSERT_TRUE(SaveStationPlan(path, plan));
    read = LoadStationPlan(path);
    EXPECT_TRUE(read.BadLines.empty());
    EXPECT_EQ(read.Plan, plan);

    // A folder in the file's place is not replaced: the write fails with its reason.
    ASSERT_EQ(mkdir(folder.File("held").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(folder.File("held/StationPlan.cfg").c_str(), 0700), 0);
    folder.Write("held/StationPlan.cfg/inside", "x");
    const WriteResult refused = SaveStationPlan(folder.File("held/StationPlan.cfg"), plan);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.Reason, "");
    EXPECT_EQ(folder.Read("held/StationPlan.cfg/inside"), "x");

    // A file that cannot be written is told, and the old one is left whole (a folder without
    // write permission stops no superuser).
    if (geteuid() == 0) return;
    const std::string before = folder.Read(kStationPlanFileName);
    ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
    const WriteResult failed = SaveStationPlan(path, StationPlanSettings{});
    chmod(folder.path().c_str(), 0700);
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.Reason, "");
    EXPECT_EQ(folder.Read(kStationPlanFileName), before);
}

TEST(StationPlanFile, UnreadableFileGivesTheDefaultsAndItsReason)
{
    TempFolder folder;
    ASSERT_EQ(mkdir(folder.File(kStationPlanFileName).c_str(), 0700), 0);
    const StationPlanRead read = LoadStationPlan(folder.File(kStationPlanFileName));
    EXPECT_NE(read.Problem, "");
    EXPECT_EQ(read.Plan, StationPlanSettings{});
}

}  // namespace
}  // namespace settings
