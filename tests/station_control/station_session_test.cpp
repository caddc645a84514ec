// The station-control session over fake transports: the order of the commands at each update
// (the rotator read before it is pointed), the radio tuned, the park at LOS, replies that come
// later, and errors in a row. The pass is NOAA 19's of 2025-12-28, 09:37 to 09:52 UT.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "orbit/test_support.h"
#include "station_control/hamlib_protocol.h"
#include "station_control/station_session.h"

namespace station_control {
namespace {

// A daemon's transport that records what it is sent. It answers at once, or holds the replies
// until Release; a rotator reads back where it was last pointed; commands fail while Failing.
class FakeTransport final : public Transport {
public:
    void Send(const std::string& command, ReplyHandler replied) override
    {
        sent.push_back(command);
        Reply reply;
        reply.Ok = !failing;
        if (failing) reply.Error = "no connection";
        if (command == kPositionQuery) {
            reply.Azimuth = pointed.Azimuth;
            reply.Elevation = pointed.Elevation;
        }
        if (command.rfind("P ", 0) == 0) std::sscanf(command.c_str(), "P %lf %lf", &pointed.Azimuth, &pointed.Elevation);
        if (holding) waiting.push_back([replied, reply] { replied(reply); });
        else replied(reply);
    }
    bool Busy() const override { return !waiting.empty(); }
    void Close() override
    {
        ++closed;
        waiting.clear();
    }
    void Release()
    {
        while (!waiting.empty()) {
            auto next = waiting.front();
            waiting.pop_front();
            next();
        }
    }

    std::vector<std::string> sent;
    Pointing pointed{-1, -1};
    bool holding = false;
    bool failing = false;
    int closed = 0;
    std::deque<std::function<void()>> waiting;
};

// Every command and event in the order the session tells them, with the time of the update
// they belong to.
class Log final : public SessionEvents {
public:
    void CommandSent(orbit::UtSecond when, Device device, const std::string& command) override
    {
        update = when;
        lines.push_back(std::to_string(when) + (device == Device::Rotator ? " rotator " : " rig ") + command);
    }
    void PassBegun(const orbit::PassSpan&) override { lines.push_back(std::to_string(update) + " AOS"); }
    void PassEnded(const orbit::PassSpan&) override { lines.push_back(std::to_string(update) + " LOS"); }
    void DeviceFailed(Device, const std::string& reason, bool turnedOff) override
    {
        failures.push_back(reason + (turnedOff ? " (off)" : ""));
    }
    orbit::UtSecond update{};
    std::vector<std::string> lines;
    std::vector<std::string> failures;
};

struct SessionFixture : ::testing::Test {
    SessionFixture() : model({2025, 12, 28, 9, 36, 30})
    {
        for (const orbit::test::ThreeLines& set : orbit::test::ReadElementFile("elements-2025-12.txt"))
            if (set.Name.rfind("NOAA 19", 0) == 0) model.Load({set});
        model.Model.ResetClock();
        model.Model.Select(1);
        EXPECT_TRUE(model.Model.SetUpSatellite(1));
        set = orbit::PrepareSet(model.Model.setTable()[1], model.Model.station());
        start = orbit::UtSecondOf(model.Model, {2025, 12, 28, 9, 36, 30});
        follow.Rotator = follow.Rig = true;
        follow.Park = {30, 0};
        follow.IntervalSeconds = 5;
    }
    // The session from `start`, following the pass; true when one was found.
    bool Begin(StationSession& session)
    {
        const std::optional<FollowedPass> pass = NextFollowedPass(set, start);
        if (!pass) return false;
        span = pass->Span;
        session.Follow(set, *pass, start, 137100000);
        return true;
    }

    orbit::test::ModelFixture model;
    orbit::UtSecond start{};
    orbit::SetAtStation set;
    orbit::PassSpan span;
    FollowSettings follow;
    FakeTransport rotator, rig;
    Log log;
};

TEST_F(SessionFixture, ReadsTheRotatorBeforePointingItTunesAndParksAtLos)
{
    StationSession session(follow, &rotator, &rig, log);
    ASSERT_TRUE(Begin(session));
    EXPECT_LT(span.Aos - 120, start);   // under way from the first update: pre-positioning
    int updates = 0;
    for (std::optional<orbit::UtSecond> at = start; at; at = session.NextUpdate()) {
        ASSERT_TRUE(session.Update(set, *at));
        ++updates;
    }
    EXPECT_TRUE(session.Parked());
    // Each update's lines: the reading first, then the radio, then the rotator pointed; the
    // AOS before the first update of the pass, the LOS before the park.
    std::map<orbit::UtSecond, std::vector<std::string>> byUpdate;
    for (const std::string& line : log.lines) byUpdate[std::stoll(line)].push_back(line.substr(line.find(' ') + 1));
    ASSERT_EQ(static_cast<int>(byUpdate.size()), updates);
    int pointed = 0;
    for (const auto& [when, lines] : byUpdate) {
        const bool atLos = when == span.Los;
        std::size_t i = 0;
        if (!atLos) {
            ASSERT_EQ(lines.at(i++), "rotator p") << when;
        }
        if (lines.at(i) == "AOS") {
            EXPECT_GE(when, span.Aos);
            ++i;
        }
        ASSERT_EQ(lines.at(i++).substr(0, 6), "rig F ") << when;
        if (atLos) {
            ASSERT_EQ(lines.at(i++), "LOS");
        }
        if (i < lines.size()) {
            EXPECT_EQ(lines.at(i++).substr(0, 10), "rotator P ") << when;
            ++pointed;
        }
        EXPECT_EQ(i, lines.size()) << when;
    }
    EXPECT_EQ(byUpdate.begin()->second, (std::vector<std::string>{"rotator p", "rig F 137102768", "rotator P 22.70 0.00"}));
    EXPECT_EQ(byUpdate.rbegin()->first, span.Los);
    EXPECT_EQ(byUpdate.rbegin()->second.back(), "rotator P 30.00 0.00");
    EXPECT_GT(pointed, 5);
    EXPECT_LT(pointed, updates / 2);   // a rotator within the threshold is left alone
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(SessionFixture, RepliesThatComeLaterHoldTheNextUpdate)
{
    StationSession session(follow, &rotator, &rig, log);
    ASSERT_TRUE(Begin(session));
    rotator.holding = rig.holding = true;
    EXPECT_EQ(session.Update(set, start), Phase::PrePositioning);
    EXPECT_EQ(log.lines, std::vector<std::string>{std::to_string(start) + " rotator p"});
    // Nothing more until the reading comes.
    EXPECT_FALSE(session.Update(set, start + 5));
    rotator.Release();
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[1].substr(log.lines[1].find(' ') + 1, 6), "rig F ");
    EXPECT_EQ(log.lines[2].substr(log.lines[2].find(' ') + 1), "rotator P 22.70 0.00");
    EXPECT_FALSE(session.Update(set, start + 5));   // the radio and the rotator still answer
    rotator.Release();
    rig.Release();
    EXPECT_EQ(session.Update(set, start + 5), Phase::PrePositioning);
    // A reply that comes after the pass was given up is ignored.
    session.Stop();
    const std::size_t told = log.lines.size();
    rotator.Release();
    EXPECT_EQ(log.lines.size(), told);
}

TEST_F(SessionFixture, FiveErrorsInARowTurnADeviceOff)
{
    follow.Rig = false;
    StationSession session(follow, &rotator, nullptr, log);
    ASSERT_TRUE(Begin(session));
    rotator.failing = true;
    // Each update fails twice: the reading, then the pointing sent without it.
    for (int i = 0; i < 3; ++i) session.Update(set, start + i);
    EXPECT_EQ(log.failures, (std::vector<std::string>{"no connection", "no connection", "no connection",
                                                      "no connection", "no connection (off)"}));
    EXPECT_TRUE(session.Off(Device::Rotator));
    EXPECT_TRUE(session.AllOff());
    EXPECT_EQ(rotator.closed, 1);
    const std::size_t sent = rotator.sent.size();
    session.Update(set, start + 3);
    EXPECT_EQ(rotator.sent.size(), sent);
}

}  // namespace
}  // namespace station_control
