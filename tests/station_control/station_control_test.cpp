// Station control: the daemons' replies, the rotator's azimuths on a pass across north, the
// follower's commands at each update, the failed checks in a row and the waits of a lost link;
// and the blocking link against Hamlib's dummy daemons and a fake one that misbehaves.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "station_control/hamlib_link.h"
#include "station_control/hamlib_protocol.h"
#include "station_control/pass_follower.h"
#include "support/fake_daemon.h"
#include "support/hamlib_daemons.h"

namespace station_control {
namespace {

TEST(ReplyReader, RepliesComeWholeWhateverTheBytesArriveAs)
{
    ReplyReader r;
    r.Feed("set_pos: 1");
    EXPECT_FALSE(r.Take("P 1.00 2.00"));
    r.Feed("0.00 2.00\nRPR");
    EXPECT_FALSE(r.Take("P 10.00 2.00"));   // not before its report
    r.Feed("T 0\nget_pos:\r\nAzimuth: 123.450000\nElevation: -0.5\n");
    std::optional<Reply> reply = r.Take("P 10.00 2.00");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Ok);
    EXPECT_FALSE(r.Take(kPositionQuery));
    r.Feed("RPRT 0\nget_freq:\nFrequency: 137100123\nRPRT 0\n");
    reply = r.Take(kPositionQuery);
    ASSERT_TRUE(reply && reply->Ok);
    EXPECT_DOUBLE_EQ(reply->Azimuth, 123.45);
    EXPECT_DOUBLE_EQ(reply->Elevation, -0.5);
    reply = r.Take(kFrequencyQuery);
    ASSERT_TRUE(reply && reply->Ok);
    EXPECT_EQ(reply->Hz, 137100123);

    // A line of the longest length, its "\r" come and its "\n" not yet.
    r.Feed("get_freq:" + std::string(256 - 9, ' ') + "\r");
    EXPECT_FALSE(r.Take(kFrequencyQuery));
    r.Feed("\nFrequency: 137100123\nRPRT 0\n");
    reply = r.Take(kFrequencyQuery);
    ASSERT_TRUE(reply && reply->Ok) << (reply ? reply->Error : "");
    EXPECT_EQ(reply->Hz, 137100123);
}

// A refusal and values that make no sense leave the link standing; a reply out of step, or
// one that is not the protocol's, breaks it.
TEST(ReplyReader, RefusalsNonsenseAndRepliesOutOfStep)
{
    struct Row {
        const char* bytes;
        const char* command;
        bool broken;
        const char* error;
    };
    const Row rows[] = {
        {"set_pos: 10 999\nRPRT -1\n", "P 10.00 999.00", false, "refused with error -1 (invalid parameter)"},
        {"get_pos:\nRPRT -9\n", "p", false, "refused with error -9 (rejected by the device)"},
        {"set_freq: 5\nRPRT -3\n", "F 5", false, "refused with error -3"},
        {"get_pos:\nAzimuth: 12x\nElevation: 4\nRPRT 0\n", "p", false, "the daemon's position makes no sense"},
        {"get_pos:\nAzimuth: 12\nRPRT 0\n", "p", false, "the daemon's position makes no sense"},
        {"get_freq:\nFrequency: -5\nRPRT 0\n", "f", false, "the daemon's frequency makes no sense"},
        {"get_pos:\nAzimuth: 1\nElevation: 2\nRPRT 0\n", "P 1.00 2.00", true, "the daemon's reply is out of step: get_pos:"},
        {"RPRT 0\n", "P 1.00 2.00", true, "the daemon's reply is out of step: RPRT 0"},
        {"set_position: 1 2\nRPRT 0\n", "P 1.00 2.00", true, "the daemon's reply is out of step: set_position: 1 2"},
        {"set_pos: 1 2\nRPRT zero\n", "P 1.00 2.00", true, "the daemon's reply makes no sense"},
    };
    for (const Row& row : rows) {
        ReplyReader r;
        r.Feed(row.bytes);
        const std::optional<Reply> reply = r.Take(row.command);
        ASSERT_TRUE(reply) << row.bytes;
        EXPECT_FALSE(reply->Ok) << row.bytes;
        EXPECT_EQ(reply->Broken, row.broken) << row.bytes;
        EXPECT_EQ(reply->Error, row.error);
    }
    ReplyReader endless;
    endless.Feed(std::string(300, '1'));
    std::optional<Reply> reply = endless.Take(kFrequencyQuery);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Broken);
    ReplyReader noReport;
    for (int i = 0; i < 20; ++i) noReport.Feed("Azimuth: 1\n");
    reply = noReport.Take(kPositionQuery);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Broken);
}

TEST(Commands, AsTheDaemonsReadThem)
{
    EXPECT_EQ(PointCommand(123.456, 7.0), "P 123.46 7.00");
    EXPECT_EQ(FrequencyCommand(137102345), "F 137102345");
    EXPECT_EQ(ExtendedLine("P 1.00 2.00"), "+P 1.00 2.00\n");
}

// A pass's places every five seconds: azimuth from `from` turning by `turn` degrees (through
// north when it passes 0 or 360), elevation rising to `top` at the middle.
std::vector<Pointing> Pass(double from, double turn, double top, int steps = 150)
{
    std::vector<Pointing> places;
    for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        double az = std::fmod(from + turn * f, 360.0);
        if (az < 0) az += 360.0;
        places.push_back({az, top * std::sin(f * 3.14159265358979)});
    }
    return places;
}

// The rotator's azimuths along a pass: never more than 180 degrees between two updates, always
// within 0..360, and no full turn (their travel adds up to no more than the pass's own turn).
void ExpectNoFullTurn(const std::vector<Pointing>& pass, const char* what)
{
    RotatorAzimuths azimuths(pass);
    double last = azimuths.First(), travel = 0, passTurn = 0;
    for (std::size_t i = 0; i < pass.size(); ++i) {
        const double az = azimuths.Follow(pass[i].Azimuth);
        EXPECT_GE(az, 0.0) << what;
        EXPECT_LE(az, 360.0) << what;
        EXPECT_LE(std::fabs(az - last), 180.0) << what << " at " << i;
        travel += std::fabs(az - last);
        if (i > 0) passTurn += std::fabs(HalfTurn(pass[i].Azimuth - pass[i - 1].Azimuth));
        last = az;
    }
    EXPECT_LE(travel, passTurn + 1e-9) << what;
}

TEST(RotatorAzimuths, PassesAcrossNorthNeverTurnFully)
{
    ExpectNoFullTurn(Pass(300, 120, 40), "clockwise across north, highest point east of it");
    ExpectNoFullTurn(Pass(320, 100, 40), "clockwise across north, highest point west of it");
    ExpectNoFullTurn(Pass(40, -120, 60), "anticlockwise across north");
    ExpectNoFullTurn(Pass(100, 160, 20), "south, not across north");
    // Straight overhead: the azimuth turns by 180 degrees at the zenith.
    std::vector<Pointing> overhead;
    for (int i = 0; i <= 40; ++i) overhead.push_back({i < 20 ? 350.0 : 170.0, i < 20 ? i * 4.5 : (40 - i) * 4.5});
    ExpectNoFullTurn(overhead, "overhead across north");
}

TEST(RotatorAzimuths, FollowsTheSideOfTheHighestPointAndWaitsAtTheStop)
{
    // 300 -> 60 through north, highest at 0: the first half is followed, the part past north
    // waits at 360.
    RotatorAzimuths east(Pass(300, 120, 40));
    EXPECT_DOUBLE_EQ(east.First(), 300);
    EXPECT_NEAR(east.Follow(300), 300, 1e-9);
    EXPECT_NEAR(east.Follow(330), 330, 1e-9);
    EXPECT_NEAR(east.Follow(10), 360, 1e-9);
    EXPECT_NEAR(east.Follow(60), 360, 1e-9);
    // 340 -> 100, highest at 40: the start waits at 0, the rest is followed.
    RotatorAzimuths west(Pass(340, 120, 40));
    EXPECT_DOUBLE_EQ(west.First(), 0);
    EXPECT_NEAR(west.Follow(350), 0, 1e-9);
    EXPECT_NEAR(west.Follow(20), 20, 1e-9);
    EXPECT_NEAR(west.Follow(100), 100, 1e-9);
}

TEST(NeedsPointing, ThresholdOnTheRotatorsOwnAzimuths)
{
    EXPECT_TRUE(NeedsPointing({10, 10}, std::nullopt, 5));
    EXPECT_FALSE(NeedsPointing({10, 10}, Pointing{14, 6}, 5));
    EXPECT_TRUE(NeedsPointing({10, 10}, Pointing{16, 10}, 5));
    EXPECT_TRUE(NeedsPointing({10, 10}, Pointing{10, 4}, 5));
    // At the stop at 0 a rotator waiting for a pass at its stop at 360 must still turn there.
    EXPECT_TRUE(NeedsPointing({360, 0}, Pointing{0, 0}, 5));
    EXPECT_TRUE(NeedsPointing({358, 10}, Pointing{2, 10}, 5));
}

// A pass from second 1000 to 1600 at azimuths 100..220.
struct FollowerFixture {
    FollowerFixture()
    {
        settings.Rotator = settings.Rig = true;
        settings.DownlinkHz = 137100000;
        settings.Park = {180, 90};
    }
    orbit::SkyPosition Place(double az, double el, double rangeRate = -5.0) const
    {
        orbit::SkyPosition p;
        p.Azimuth = az;
        p.Elevation = el;
        p.RangeRate = rangeRate;
        p.Usable = true;
        return p;
    }
    FollowSettings settings;
    orbit::PassSpan span{1000, 1600};
    RotatorAzimuths azimuths{Pass(100, 120, 30, 120)};
};

TEST(PassFollower, PrePositionsFollowsAndParks)
{
    FollowerFixture f;
    PassFollower follower(f.settings, f.span, f.azimuths);

    Step step = follower.Update(500, f.Place(30, -20), std::nullopt);
    EXPECT_EQ(step.phase, Phase::Waiting);
    EXPECT_FALSE(step.Point);
    EXPECT_FALSE(step.TuneHz);
    EXPECT_EQ(*follower.NextUpdate(500), 501);
    EXPECT_EQ(*follower.NextUpdate(879), 880);   // the pre-positioning starts 120 s before AOS

    step = follower.Update(880, f.Place(95, -1), std::nullopt);
    EXPECT_EQ(step.phase, Phase::PrePositioning);
    ASSERT_TRUE(step.Point);
    EXPECT_DOUBLE_EQ(step.Point->Azimuth, 100);
    EXPECT_DOUBLE_EQ(step.Point->Elevation, 0);
    EXPECT_EQ(*step.TuneHz, 137102287);   // 137.1 MHz * (1 + 5 / c), rounded
    // Once the rotator reads within the threshold, it is left alone.
    EXPECT_FALSE(follower.Update(881, f.Place(95, -1), Pointing{98, 1}).Point);

    step = follower.Update(1200, f.Place(140, 20), Pointing{100, 0});
    EXPECT_EQ(step.phase, Phase::Tracking);
    ASSERT_TRUE(step.Point);
    EXPECT_NEAR(step.Point->Azimuth, 140, 1e-9);
    EXPECT_NEAR(step.Point->Elevation, 20, 1e-9);
    EXPECT_FALSE(follower.Update(1201, f.Place(143, 21), Pointing{140, 20}).Point);
    EXPECT_EQ(*follower.NextUpdate(1599), 1600);

    step = follower.Update(1600, f.Place(220, 0, 5.0), Pointing{220, 0});
    EXPECT_EQ(step.phase, Phase::Parked);
    ASSERT_TRUE(step.Point);
    EXPECT_TRUE(step.Parking);
    EXPECT_DOUBLE_EQ(step.Point->Azimuth, 180);
    EXPECT_DOUBLE_EQ(step.Point->Elevation, 90);
    EXPECT_EQ(*step.TuneHz, 137097713);   // the last tuning is at LOS
    EXPECT_TRUE(follower.Parked());
    EXPECT_FALSE(follower.NextUpdate(1600));
    EXPECT_FALSE(follower.Update(1601, f.Place(221, -1), std::nullopt).Point);
}

TEST(PassFollower, OnlyTheDevicesThatAreDriven)
{
    FollowerFixture f;
    f.settings.Rig = false;
    PassFollower rotatorOnly(f.settings, f.span, f.azimuths);
    const Step step = rotatorOnly.Update(1200, f.Place(140, 20), std::nullopt);
    EXPECT_TRUE(step.Point);
    EXPECT_FALSE(step.TuneHz);

    f.settings.Rig = true;
    f.settings.Rotator = false;
    PassFollower rigOnly(f.settings, f.span, f.azimuths);
    EXPECT_FALSE(rigOnly.Update(1200, f.Place(140, 20), std::nullopt).Point);
    EXPECT_FALSE(rigOnly.Update(1600, f.Place(220, 0), std::nullopt).Point);
}

TEST(DeviceHealth, FailedChecksInARowAndGrowingWaitsOfALostLink)
{
    DeviceHealth health;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(health.CheckFailed());
    health.CheckSucceeded();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(health.CheckFailed());
    EXPECT_FALSE(health.Off());
    EXPECT_TRUE(health.CheckFailed());
    EXPECT_TRUE(health.Off());
    EXPECT_FALSE(health.CheckFailed());   // told once

    DeviceHealth link;
    std::vector<int> waits;
    for (int i = 0; i < 7; ++i) waits.push_back(link.Lost(1000));
    EXPECT_EQ(waits, (std::vector<int>{5, 10, 20, 40, 60, 60, 60}));
    EXPECT_TRUE(link.Waiting(1059));
    EXPECT_FALSE(link.Waiting(1060));
    EXPECT_TRUE(link.Answered());
    EXPECT_FALSE(link.IsLost());
    EXPECT_FALSE(link.Answered());
    EXPECT_EQ(link.Lost(2000), 5);   // a new outage waits from the start
}

TEST(ReadableByRotator, ReadingsBeyondAnyStopAreNonsense)
{
    EXPECT_TRUE(ReadableByRotator({0, 0}));
    EXPECT_TRUE(ReadableByRotator({-5, -1}));     // a little past the stops
    EXPECT_TRUE(ReadableByRotator({450, 180}));   // overlap and flip
    EXPECT_FALSE(ReadableByRotator({1e308, -1e308}));
    EXPECT_FALSE(ReadableByRotator({541, 10}));
    EXPECT_FALSE(ReadableByRotator({10, -91}));
}

TEST(HamlibLink, TalksToTheDummyDaemons)
{
    test_support::HamlibDaemon rotctld("rotctld"), rigctld("rigctld");
    ASSERT_TRUE(rotctld.Running() && rigctld.Running()) << "rotctld and rigctld (libhamlib-utils) are needed";
    HamlibLink rotator({"127.0.0.1", rotctld.Port()});
    HamlibLink rig({"localhost", rigctld.Port()});

    EXPECT_TRUE(rotator.Exchange(PointCommand(0, 0)).Ok);
    const Reply position = rotator.Exchange(kPositionQuery);
    ASSERT_TRUE(position.Ok) << position.Error;
    EXPECT_NEAR(position.Azimuth, 0, 1e-9);
    EXPECT_TRUE(rig.Exchange(FrequencyCommand(137102345)).Ok);
    const Reply frequency = rig.Exchange(kFrequencyQuery);
    ASSERT_TRUE(frequency.Ok) << frequency.Error;
    EXPECT_EQ(frequency.Hz, 137102345);
    // A command the rotator refuses is told, and the link stays.
    const Reply refused = rotator.Exchange(PointCommand(10, 999));
    EXPECT_FALSE(refused.Ok);
    EXPECT_FALSE(refused.Broken);
    EXPECT_EQ(refused.Error, "refused with error -1 (invalid parameter)");
    EXPECT_TRUE(rotator.Connected());
    EXPECT_TRUE(rotator.Exchange(kPositionQuery).Ok);
}

TEST(HamlibLink, OnlyARefusalKeepsTheLink)
{
    test_support::FakeDaemon daemon;
    test_support::FakeDaemon::Behaviour behaviour;
    behaviour.Refuse = "P";
    behaviour.RefuseTimes = 1;
    daemon.Set(behaviour);
    HamlibLink link({"127.0.0.1", daemon.Port()}, 500);
    EXPECT_FALSE(link.Exchange(PointCommand(10, 20)).Ok);
    EXPECT_TRUE(link.Exchange(PointCommand(10, 20)).Ok);
    EXPECT_EQ(link.Exchange(kPositionQuery).Azimuth, 10);
    EXPECT_EQ(daemon.Connections(), 1);
    EXPECT_EQ(daemon.Commands(), (std::vector<std::string>{"+P 10.00 20.00", "+P 10.00 20.00", "+p"}));

    behaviour = {};
    behaviour.OutOfStep = true;
    daemon.Set(behaviour);
    Reply reply = link.Exchange(kPositionQuery);
    EXPECT_TRUE(reply.Broken);
    EXPECT_EQ(reply.Error, "the daemon's reply is out of step: set_pos:");
    EXPECT_FALSE(link.Connected());
    behaviour = {};
    behaviour.DelayMs = 800;
    daemon.Set(behaviour);
    reply = link.Exchange(kPositionQuery);
    EXPECT_TRUE(reply.Broken);
    EXPECT_EQ(reply.Error, "no reply in time");
    daemon.Set({});
    std::this_thread::sleep_for(std::chrono::milliseconds(400));   // the late reply goes to the old link
    EXPECT_TRUE(link.Exchange(kPositionQuery).Ok);
    EXPECT_EQ(daemon.Connections(), 3);
}

TEST(HamlibLink, NoDaemonIsAnErrorWithoutWaiting)
{
    HamlibLink nobody({"127.0.0.1", test_support::FreePort()}, 500);
    const Reply reply = nobody.Exchange(kPositionQuery);
    EXPECT_FALSE(reply.Ok);
    EXPECT_NE(reply.Error, "");
    EXPECT_FALSE(nobody.Connected());
}

}  // namespace
}  // namespace station_control
