// The station-control session over fake transports: the order of the commands at each update
// (the rotator read before it is pointed), the radio tuned, the park at LOS, replies that come
// later, and errors in a row. The pass is NOAA 19's of 2025-12-28, 09:37 to 09:52 UT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "orbit/test_support.h"
#include "station_control/hamlib_protocol.h"
#include "station_control/station_session.h"

namespace station_control {
namespace {

// A daemon's transport that records what it is sent. It answers at once, or holds the replies
// until Release; a rotator reads back where it was last pointed, or `readBack` when set;
// commands fail while `broken` (a link that breaks), and those starting with `refuse` are
// refused.
class FakeTransport final : public Transport {
public:
    void Send(const std::string& command, ReplyHandler replied) override
    {
        sent.push_back(command);
        Reply reply;
        reply.Ok = true;
        if (broken) reply = Reply::Failed("no connection", true);
        else if (!refuse.empty() && command.rfind(refuse, 0) == 0) reply = Reply::Failed("refused with error -1", false);
        if (reply.Ok && command == kPositionQuery) {
            reply.Azimuth = readBack.value_or(pointed).Azimuth;
            reply.Elevation = readBack.value_or(pointed).Elevation;
        }
        if (reply.Ok && command.rfind("P ", 0) == 0)
            std::sscanf(command.c_str(), "P %lf %lf", &pointed.Azimuth, &pointed.Elevation);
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
    std::optional<Pointing> readBack;
    std::string refuse;
    bool holding = false;
    bool broken = false;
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
    void CommandFailed(Device, const std::string& command, const std::string& reason) override
    {
        failures.push_back(command + ": " + reason);
    }
    void DeviceTurnedOff(Device) override { failures.push_back("off"); }
    void DeviceLost(Device, const std::string& reason, int retrySeconds) override
    {
        failures.push_back(std::to_string(update) + " lost: " + reason + ", again in " + std::to_string(retrySeconds));
    }
    void DeviceBack(Device) override { failures.push_back(std::to_string(update) + " back"); }
    void PointingLate(orbit::UtSecond due, orbit::UtSecond at) override
    {
        failures.push_back("late " + std::to_string(due) + " " + std::to_string(at));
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

TEST_F(SessionFixture, FiveFailedReadBacksInARowTurnTheRotatorOffWhateverSucceedsBetween)
{
    follow.Rig = false;
    struct Row {
        const char* what;
        std::optional<Pointing> readBack;
        const char* refuse;
        const char* failure;
    };
    const Row rows[] = {
        {"refused", std::nullopt, "p", "p: refused with error -1"},
        {"beyond any stop", Pointing{1e308, -1e308}, "",
         "p: the rotator reads azimuth 1e+308, elevation -1e+308, beyond its range"},
    };
    for (const Row& row : rows) {
        FakeTransport turning;
        Log told;
        turning.readBack = row.readBack;
        turning.refuse = row.refuse;
        StationSession session(follow, &turning, nullptr, told);
        ASSERT_TRUE(Begin(session));
        // Each update: the failed reading, then a pointing that succeeds.
        for (int i = 0; i < 5; ++i) session.Update(set, start + i);
        std::vector<std::string> expected(5, row.failure);
        expected.push_back("off");
        EXPECT_EQ(told.failures, expected) << row.what;
        EXPECT_EQ(std::count_if(turning.sent.begin(), turning.sent.end(), [](const std::string& c) { return c[0] == 'P'; }), 4)
            << row.what;
        EXPECT_TRUE(session.Off(Device::Rotator));
        EXPECT_TRUE(session.AllOff());
        EXPECT_EQ(turning.closed, 1);
        const std::size_t sent = turning.sent.size();
        session.Update(set, start + 5);
        EXPECT_EQ(turning.sent.size(), sent);
    }
}

// A rotator that refuses every pointing past its stop is told each time, keeps being read and
// stays on: it still reads back where it is.
TEST_F(SessionFixture, RefusedPointingsAreToldAndNeverTurnTheRotatorOff)
{
    follow.Rig = false;
    rotator.refuse = "P ";
    StationSession session(follow, &rotator, nullptr, log);
    ASSERT_TRUE(Begin(session));
    for (int i = 0; i < 8; ++i) session.Update(set, start + i);
    EXPECT_EQ(log.failures, std::vector<std::string>(8, "P 22.70 0.00: refused with error -1"));
    EXPECT_FALSE(session.Off(Device::Rotator));
    EXPECT_EQ(rotator.closed, 0);
}

// A broken link is left alone for 5, 10, 20 s... and tried again at the first update after the
// wait; once it answers, it is followed again.
TEST_F(SessionFixture, ALostDeviceIsTriedAgainAfterGrowingWaitsAndFollowedWhenItAnswers)
{
    follow.IntervalSeconds = 1;
    StationSession session(follow, &rotator, &rig, log);
    ASSERT_TRUE(Begin(session));
    rig.broken = true;
    for (orbit::UtSecond t = start; t < start + 35; ++t) session.Update(set, t);
    const auto at = [this](int seconds) { return std::to_string(start + seconds); };
    EXPECT_EQ(log.failures, (std::vector<std::string>{at(0) + " lost: no connection, again in 5",
                                                      at(5) + " lost: no connection, again in 10",
                                                      at(15) + " lost: no connection, again in 20"}));
    EXPECT_EQ(rig.sent.size(), 3u);
    EXPECT_TRUE(session.Lost(Device::Rig));
    EXPECT_FALSE(session.Off(Device::Rig));
    EXPECT_EQ(session.RetryAt(Device::Rig), start + 35);
    EXPECT_GE(rotator.sent.size(), 35u);   // the rotator is followed meanwhile

    rig.broken = false;
    for (orbit::UtSecond t = start + 35; t < start + 38; ++t) session.Update(set, t);
    EXPECT_EQ(log.failures.back(), at(35) + " back");
    EXPECT_EQ(rig.sent.size(), 6u);
    EXPECT_FALSE(session.Lost(Device::Rig));
}

TEST_F(SessionFixture, UpdatesAndReadingsTwoSecondsLateAreMadeForThePresentAndTold)
{
    StationSession session(follow, &rotator, &rig, log);
    ASSERT_TRUE(Begin(session));
    session.Update(set, start);        // on time
    session.Update(set, start + 6);    // due at +5
    session.Update(set, start + 14);   // due at +11
    EXPECT_EQ(log.failures, (std::vector<std::string>{"late " + std::to_string(start + 11) + " " + std::to_string(start + 14)}));
    // The pointing of the late update is for the instant it is made.
    EXPECT_EQ(log.lines.back().substr(0, log.lines.back().find(' ')), std::to_string(start + 14));

    // A reading that comes late: the radio and the rotator get the present instant's values.
    orbit::UtSecond present = start + 19;
    session.FollowClock([&present] { return present; });
    rotator.holding = true;
    rotator.readBack = Pointing{300, 80};   // far off: pointed again
    session.Update(set, present);
    present += 3;
    log.lines.clear();
    rotator.Release();
    EXPECT_EQ(log.failures.back(), "late " + std::to_string(start + 19) + " " + std::to_string(start + 22));
    ASSERT_EQ(log.lines.size(), 2u);
    for (const std::string& line : log.lines) EXPECT_EQ(line.substr(0, line.find(' ')), std::to_string(start + 22)) << line;
    EXPECT_EQ(session.NextUpdate(), start + 27);
}

}  // namespace
}  // namespace station_control
