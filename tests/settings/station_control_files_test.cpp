// The downlink frequencies and the station-control settings: their files read, written and
// read back, and what a damaged or missing file gives.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "settings/station_control_files.h"
#include "support/temp_folder.h"

namespace settings {
namespace {

using test_support::TempFolder;

// For returns an optional frequency in hertz, which is empty for a satellite the table does not
// hold.
TEST(Downlinks, DefaultsOfTheWeatherSatellites)
{
    const DownlinkTable t = DownlinkTable::Defaults();
    EXPECT_EQ(t.For("NOAA 15"), 137620000);
    EXPECT_EQ(t.For("NOAA 18"), 137912500);
    EXPECT_EQ(t.For("NOAA 19"), 137100000);
    EXPECT_EQ(t.For("METEOR-M2 3"), 137900000);
    EXPECT_EQ(t.For("METEOR-M2 4"), 137100000);
    EXPECT_EQ(t.For("METOP-B"), 1701300000);
    EXPECT_EQ(t.For("METOP-C"), 1701300000);
    // 7812000000 Hz is larger than a 32-bit integer can hold, so the frequencies are compared as
    // 64-bit values.
    EXPECT_EQ(t.For("NOAA 20 (JPSS-1)"), 7812000000);
    EXPECT_EQ(t.For("NOAA 21 (JPSS-2)"), 7812000000);
    EXPECT_FALSE(t.For("ISS (ZARYA)"));
    // The APT of NOAA 15, 18 and 19 ended in 2025: kept, marked retired.
    for (const char* name : {"NOAA 15", "NOAA 18", "NOAA 19"}) EXPECT_TRUE(DownlinkTable::Retired(name)) << name;
    // Retired is static and goes by name alone, so a name absent from the table, such as ISS
    // (ZARYA), is not retired.
    for (const char* name : {"METEOR-M2 3", "METOP-B", "NOAA 20 (JPSS-1)", "ISS (ZARYA)"})
        EXPECT_FALSE(DownlinkTable::Retired(name)) << name;
    // Every built-in frequency is one Downlinks.cfg can hold: the table written reads back whole.
    const DownlinksRead back = ParseDownlinks(FormatDownlinks(t));
    // An empty BadLines list after the round trip shows that FormatDownlinks writes only lines
    // that ParseDownlinks accepts.
    EXPECT_TRUE(back.BadLines.empty());
    EXPECT_EQ(back.Table.Entries(), t.Entries());
}

TEST(Downlinks, FileWrittenAndReadBack)
{
    TempFolder folder;
    const std::string path = folder.File(kDownlinksFileName);
    // Missing: the defaults, without a word.
    DownlinksRead read = LoadDownlinks(path);
    EXPECT_EQ(read.Problem, "");
    EXPECT_EQ(read.Table.For("NOAA 19"), 137100000);

    DownlinkTable t = DownlinkTable::Defaults();
    // Set changes a built-in frequency, removes the satellite when given nullopt, and adds a name
    // that is not built in.
    t.Set("NOAA 19", 137100500);
    t.Set("NOAA 15", std::nullopt);
    t.Set("ISS (ZARYA)", 145800000);
    ASSERT_TRUE(SaveDownlinks(path, t));
    read = LoadDownlinks(path);
    EXPECT_EQ(read.Table.Entries(), t.Entries());
    EXPECT_FALSE(read.Table.For("NOAA 15"));   // removed stays removed
    // Each line holds the frequency, a blank and the name, ending in "\n". With NOAA 15 removed,
    // the file here starts with NOAA 18's line.
    EXPECT_EQ(folder.Read(kDownlinksFileName).substr(0, 18), "137912500 NOAA 18\n");
}

// Bad lines are skipped and told by their numbers; a satellite a bad line names keeps its
// built-in frequency unless a good line gives it one.
TEST(Downlinks, BadLinesAreToldAndKeepTheBuiltInFrequency)
{
    TempFolder folder;
    folder.Write(kDownlinksFileName, "137100000 NOAA 19\r\n"
                                     "abc NOAA 18\n"
                                     "\n"
                                     "999 TOO LOW\n"
                                     "1000000000000 TOO HIGH\n"
                                     "137620000\n"
                                     "137.1e6 NOAA 19\n"
                                     "1707000000 FENGYUN 3D\n"
                                     "137.9MHz METEOR-M2 3\n");
    const DownlinksRead read = LoadDownlinks(folder.File(kDownlinksFileName));
    EXPECT_EQ(read.Problem, "");
    EXPECT_EQ(read.Table.Entries(), (std::vector<std::pair<std::string, std::int64_t>>{
                                        {"NOAA 19", 137100000}, {"NOAA 18", 137912500},
                                        {"FENGYUN 3D", 1707000000}, {"METEOR-M2 3", 137900000}}));
    std::vector<std::tuple<int, std::string, std::string>> bad;
    for (const BadDownlinkLine& line : read.BadLines) bad.emplace_back(line.Number, line.Text, line.BuiltInKeptFor);
    EXPECT_EQ(bad, (std::vector<std::tuple<int, std::string, std::string>>{
                       {2, "abc NOAA 18", "NOAA 18"},
                       {4, "999 TOO LOW", ""},
                       {5, "1000000000000 TOO HIGH", ""},
                       {6, "137620000", ""},
                       {7, "137.1e6 NOAA 19", ""},   // its good line stands
                       {9, "137.9MHz METEOR-M2 3", "METEOR-M2 3"}}));
}

TEST(Downlinks, UnreadableFileGivesTheDefaultsAndTheReason)
{
    TempFolder folder;
    // A folder in the file's place makes the file unreadable.
    ASSERT_EQ(::mkdir(folder.File(kDownlinksFileName).c_str(), 0700), 0);
    const DownlinksRead read = LoadDownlinks(folder.File(kDownlinksFileName));
    EXPECT_NE(read.Problem, "");
    EXPECT_EQ(read.Table.For("NOAA 18"), 137912500);
    // A write there fails and says why.
    const WriteResult w = SaveDownlinks(folder.File(kDownlinksFileName), read.Table);
    EXPECT_FALSE(w);
    EXPECT_NE(w.Reason, "");
}

// ParseEndpoint needs "host:port" with a port from 1 to 65535. An IPv6 host is written in
// brackets, and the brackets are dropped from Host.
TEST(Endpoint, HostAndPort)
{
    struct Row {
        const char* text;
        const char* host;
        int port;
    };
    const Row good[] = {{"localhost:4533", "localhost", 4533}, {"127.0.0.1:1", "127.0.0.1", 1},
                        {"[::1]:4532", "::1", 4532}, {"rig.example:65535", "rig.example", 65535}};
    for (const Row& r : good) {
        const std::optional<Endpoint> e = ParseEndpoint(r.text);
        ASSERT_TRUE(e) << r.text;
        EXPECT_EQ(e->Host, r.host);
        EXPECT_EQ(e->Port, r.port);
    }
    // These are refused: empty text, a missing host, port or colon, port 0 or 65536, letters in
    // the port, a seven-digit port, and a blank inside the host.
    for (const char* bad : {"", "localhost", ":4533", "localhost:", "localhost:0", "localhost:65536", "host:45x",
                            "two words:4533", "localhost:4533333"})
        EXPECT_FALSE(ParseEndpoint(bad)) << bad;
}

TEST(StationControlFile, WrittenAndReadBackAndDefaultsForWhatIsWrong)
{
    TempFolder folder;
    const std::string path = folder.File(kStationControlFileName);
    // Loading a missing file gives the defaults: control off, a threshold of 5 degrees and a
    // 1-second interval.
    const StationControlSettings defaults = LoadStationControl(path);
    EXPECT_FALSE(defaults.Enabled);
    EXPECT_EQ(defaults.ThresholdDegrees, 5);
    EXPECT_EQ(defaults.IntervalSeconds, 1);

    StationControlSettings s;
    s.Enabled = true;
    s.Rotator = "localhost:4533";
    s.Rig = "[::1]:4532";
    s.ThresholdDegrees = 2.5;
    s.IntervalSeconds = 3;
    s.ParkAzimuth = 180;
    s.ParkElevation = 90;
    ASSERT_TRUE(SaveStationControl(path, s));
    // The file is written as key=value lines in a fixed order. Park holds azimuth and elevation
    // separated by a blank, and the threshold keeps its fraction.
    EXPECT_EQ(folder.Read(kStationControlFileName),
              "enabled=1\nrotator=localhost:4533\nrig=[::1]:4532\nthreshold=2.5\ninterval=3\npark=180 90\n");
    const StationControlSettings back = LoadStationControl(path);
    EXPECT_TRUE(back.Enabled);
    EXPECT_EQ(back.Rotator, s.Rotator);
    EXPECT_EQ(back.Rig, s.Rig);
    EXPECT_EQ(back.ThresholdDegrees, 2.5);
    EXPECT_EQ(back.IntervalSeconds, 3);
    EXPECT_EQ(back.ParkAzimuth, 180);
    EXPECT_EQ(back.ParkElevation, 90);

    const StationControlSettings wrong =
        ParseStationControl("rotator=nowhere\nthreshold=0\ninterval=61\npark=400 10\nthreshold=nan\n");
    EXPECT_EQ(wrong.Rotator, "");
    EXPECT_EQ(wrong.ThresholdDegrees, 5);
    EXPECT_EQ(wrong.IntervalSeconds, 1);
    EXPECT_EQ(wrong.ParkAzimuth, 0);
}

}  // namespace
}  // namespace settings
