// zenitrak-predict plan run as a process over the four weather satellites of the sample file for
// a day: its JSON records read back and checked against the station's plan file.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "listings/schedule.h"
#include "orbit/calendar.h"
#include "predict/sample_predictor_test.h"

namespace {

using test_support::Result;
using test_support::Split;

// A field of a one-line JSON object: a string's text, or a number's or a flag's own text.
std::string Field(const std::string& line, const std::string& key)
{
    const std::string marker = "\"" + key + "\":";
    const std::size_t at = line.find(marker);
    // A missing key gives an empty text, which the callers treat as an absent field.
    if (at == std::string::npos) return {};
    std::size_t start = at + marker.size();
    // For {"name":"NOAA 19",...} the text between the quotes is returned, here NOAA 19.
    if (line[start] == '"') return line.substr(start + 1, line.find('"', start + 1) - start - 1);
    // A number or a flag runs up to the next comma or closing brace, so "chosen":true} gives true.
    return line.substr(start, line.find_first_of(",}", start) - start);
}

// Seconds since day 0 of "2025-12-28T09:37:00Z".
std::int64_t Seconds(const std::string& iso)
{
    // The positions are fixed, so only this exact form is read; the seconds digits are never
    // parsed, so every value is a whole number of minutes.
    const int year = std::stoi(iso.substr(0, 4)), month = std::stoi(iso.substr(5, 2)), day = std::stoi(iso.substr(8, 2));
    // For 09:37 the result is (DayNumber * 1440 + 9 * 60 + 37) * 60, so 09:37 and 09:38 on the
    // same day differ by 60.
    return (static_cast<std::int64_t>(orbit::DayNumber(year, month, day)) * 1440 + std::stoi(iso.substr(11, 2)) * 60 +
            std::stoi(iso.substr(14, 2))) * 60;
}

// One line of the plan's JSON output, holding only the fields that the tests compare.
struct Record {
    std::string Name, Aos, Los, Reason;
    int MaxElevation{};
    double Priority{};
    bool Chosen{};
};

class PlanTest : public test_support::SamplePredictorTest {
protected:
    // These match wait, lead and lag in the plan file written below; the gap checks in the tests
    // depend on them being equal.
    static constexpr int kWait = 120, kLead = 30, kLag = 30;

    PlanTest()
    {
        // Priorities are given by name or by catalogue number, the mask as azimuth:elevation
        // pairs, and the ninth line is deliberately invalid so that its warning can be checked on
        // every run.
        folder_.Write("StationPlan.cfg",
                      "priority NOAA 19 = 0.9\n"
                      "priority 38771 = 0.7\n"   // METOP-B
                      "priority NOAA 15 = 0.3\n"
                      "minimum NOAA 18 = 10\n"
                      "mask = 0:2, 90:8, 180:2, 270:4\n"
                      "wait = 120\nlead = 30\nlag = 30\n"
                      "wait = soon\n");
    }

    // Runs the plan over the four satellites from midnight of the fixed day and parses each output
    // line; extra options are appended after the command.
    std::vector<Record> Plan(std::vector<std::string> extra = {}) const
    {
        std::vector<std::string> args{"--sat", "NOAA 15", "--sat", "NOAA 18", "--sat", "NOAA 19", "--sat", "METOP-B",
                                      "plan", "--format", "json"};
        args.insert(args.end(), extra.begin(), extra.end());
        const Result r = Predict(args, "2025-12-28 00:00:00");
        EXPECT_EQ(r.Status, 0) << r.Err;
        // This warning must be the whole of the error output, so any other message fails every
        // test that plans.
        EXPECT_EQ(r.Err, "zenitrak-predict: warning: StationPlan.cfg, line 9: wait is not a whole number of seconds "
                         "from 0 to 3600, so the line is skipped and the default kept: \"wait = soon\"\n");
        std::vector<Record> records;
        for (const std::string& line : Split(r.Out, '\n')) {
            // stoi and stod throw if a line lacks max_elevation or priority, so a malformed line
            // stops the test.
            Record rec{Field(line, "name"), Field(line, "aos"), Field(line, "los"), Field(line, "reason"),
                       std::stoi(Field(line, "max_elevation")), std::stod(Field(line, "priority")),
                       Field(line, "chosen") == "true"};
            EXPECT_EQ(Field(line, "catalog").empty(), false) << line;
            records.push_back(rec);
        }
        return records;
    }
};

// Every pass that is not chosen needs a known reason, and the chosen passes, padded by lead, lag
// and wait, never come close to one another.
TEST_F(PlanTest, ChoosesNoTwoPassesCloserThanTheWaitAndKeepsTheHigherPriority)
{
    const std::vector<Record> plan = Plan();
    ASSERT_GT(plan.size(), 20u);
    std::map<std::string, const Record*> chosenByStart;
    int overlaps = 0;
    for (const Record& r : plan) {
        if (r.Chosen) {
            EXPECT_EQ(r.Reason, "") << r.Name << " " << r.Aos;
            // The key has the form NAME AOS, the same text that follows "overlaps " in the reason
            // of a pass that lost.
            chosenByStart[r.Name + " " + r.Aos] = &r;
            continue;
        }
        ASSERT_TRUE(r.Reason == "below minimum" || r.Reason == "below mask" || r.Reason.rfind("overlaps ", 0) == 0)
            << r.Name << " " << r.Aos << ": " << r.Reason;
        if (r.Reason == "below minimum") {
            // Only NOAA 18 has a minimum in the plan file, so no other satellite may be dropped as
            // below minimum.
            EXPECT_TRUE(r.Name == "NOAA 18" && r.MaxElevation < 10) << r.Aos;
        }
    }
    // The chosen passes in time order: each starts, lead included, at least the wait after the
    // one before ends, lag included.
    std::vector<const Record*> chosen;
    for (const Record& r : plan)
        if (r.Chosen) chosen.push_back(&r);
    ASSERT_GT(chosen.size(), 5u);
    // The output order is taken as time order; after a LOS at 10:00:00 the next AOS must be at
    // 10:03:00 or later (30 + 120 + 30 seconds).
    for (std::size_t i = 1; i < chosen.size(); ++i)
        EXPECT_GE(Seconds(chosen[i]->Aos) - kLead, Seconds(chosen[i - 1]->Los) + kLag + kWait)
            << chosen[i - 1]->Name << " " << chosen[i - 1]->Los << " / " << chosen[i]->Name << " " << chosen[i]->Aos;
    // Each overlap names a chosen pass that overlaps it and is preferred to it.
    for (const Record& r : plan) {
        if (r.Reason.rfind("overlaps ", 0) != 0) continue;
        ++overlaps;
        // substr(9) drops the 9 characters of "overlaps ", leaving the winner's key.
        const auto winner = chosenByStart.find(r.Reason.substr(9));
        ASSERT_NE(winner, chosenByStart.end()) << r.Reason;
        const Record& w = *winner->second;
        // The two checks together say that the padded windows intersect, which is what made them
        // compete.
        EXPECT_LT(Seconds(r.Aos) - kLead, Seconds(w.Los) + kLag + kWait) << r.Reason;
        EXPECT_LT(Seconds(w.Aos) - kLead, Seconds(r.Los) + kLag + kWait) << r.Reason;
        // The winner has the higher priority, or the same priority and at least the loser's
        // highest elevation.
        EXPECT_TRUE(w.Priority > r.Priority || (w.Priority == r.Priority && w.MaxElevation >= r.MaxElevation))
            << r.Name << " " << r.Aos << " " << r.Reason;
    }
    EXPECT_GT(overlaps, 3);
}

TEST_F(PlanTest, PriorityAndMinimumOverridesForOneRun)
{
    // NOAA 15 first: every overlap it is in, it wins.
    const std::vector<Record> plan = Plan({"--priority", "NOAA 15=1", "--min-elevation", "30"});
    int noaa15 = 0;
    for (const Record& r : plan) {
        // The one-run minimum of 30 applies to every satellite, and every pass under it must give
        // that reason.
        if (r.MaxElevation < 30) {
            EXPECT_EQ(r.Reason, "below minimum") << r.Name << " " << r.Aos;
        }
        // Priority 1 is the top of the allowed range, so each NOAA 15 pass that is high enough
        // must win every overlap it is part of.
        if (r.Name == "NOAA 15" && r.MaxElevation >= 30) {
            EXPECT_TRUE(r.Chosen) << r.Aos << " " << r.Reason;
            ++noaa15;
        }
        if (r.Chosen) {
            EXPECT_GE(r.MaxElevation, 30);
        }
    }
    EXPECT_GT(noaa15, 0);
}

TEST_F(PlanTest, AosAndLosFollowTheMaskAndIcsHoldsTheChosenPasses)
{
    // The schedule measures METOP-B against the bare horizon, which is what the plan's masked
    // times are compared with.
    const Result schedule = Predict({"--sat", "METOP-B", "schedule", "--format", "json"}, "2025-12-28 00:00:00");
    const std::vector<Record> plan = Plan();
    // Each METOP-B pass above the mask starts no earlier and ends no later than over the bare horizon.
    int narrower = 0;
    for (const std::string& line : Split(schedule.Out, '\n')) {
        for (const Record& r : plan) {
            // Below-mask records have no masked times, and schedule lines without
            // max_elevation_time are skipped because they do not describe a pass.
            if (r.Name != "METOP-B" || r.Reason == "below mask" || Field(line, "max_elevation_time").empty()) continue;
            // A plan record belongs to a schedule pass only when their time spans meet; other
            // pairs are skipped.
            if (Seconds(r.Aos) > Seconds(Field(line, "los")) || Seconds(r.Los) < Seconds(Field(line, "aos"))) continue;
            EXPECT_GE(Seconds(r.Aos), Seconds(Field(line, "aos")));
            EXPECT_LE(Seconds(r.Los), Seconds(Field(line, "los")));
            // The count grows only where the mask actually moved the AOS or the LOS, so at least
            // one pass must prove that the mask is in effect.
            narrower += r.Aos != Field(line, "aos") || r.Los != Field(line, "los");
        }
    }
    EXPECT_GT(narrower, 0);

    std::size_t chosen = 0;
    for (const Record& r : plan) chosen += r.Chosen;
    const Result ics = Predict({"--sat", "NOAA 15", "--sat", "NOAA 18", "--sat", "NOAA 19", "--sat", "METOP-B", "plan",
                                "--format", "ics"},
                               "2025-12-28 00:00:00");
    ASSERT_EQ(ics.Status, 0);
    std::size_t events = 0;
    // The search starts again one character after each match, so every VEVENT is counted exactly
    // once.
    for (std::size_t at = ics.Out.find("BEGIN:VEVENT"); at != std::string::npos; at = ics.Out.find("BEGIN:VEVENT", at + 1))
        ++events;
    // The calendar must hold exactly the chosen passes of the JSON plan, no more and no fewer.
    EXPECT_EQ(events, chosen);
}

// CSV holds the JSON lines' records under a header, the reason quoted when it must be.
TEST_F(PlanTest, CsvHoldsTheJsonRecords)
{
    const std::vector<std::string> sets{"--sat", "NOAA 15", "--sat", "NOAA 18", "--sat", "NOAA 19", "--sat", "METOP-B", "plan"};
    std::vector<std::string> jsonArgs = sets, csvArgs = sets;
    jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
    csvArgs.insert(csvArgs.end(), {"--format", "csv"});
    const Result json = Predict(jsonArgs, "2025-12-28 00:00:00");
    const Result csv = Predict(csvArgs, "2025-12-28 00:00:00");
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    const std::vector<std::string> jsonLines = Split(json.Out, '\n');
    const std::vector<std::string> csvLines = Split(csv.Out, '\n');
    // The CSV has one header line more than there are JSON records.
    ASSERT_EQ(csvLines.size(), jsonLines.size() + 1);
    // Split cuts only at newlines, so the CR of each CSV line's CRLF ending stays at the end of
    // each piece.
    EXPECT_EQ(csvLines[0], "name,catalog,aos,aos_azimuth,los,los_azimuth,max_elevation,priority,chosen,reason\r");
    const char* const keys[] = {"name", "catalog", "aos", "aos_azimuth", "los", "los_azimuth", "max_elevation",
                                "priority", "chosen", "reason"};
    for (std::size_t i = 0; i < jsonLines.size(); ++i) {
        std::string expected;
        // Each JSON field passes through CsvField, so a reason that contains a comma, for example,
        // must come out quoted the same way.
        for (const char* key : keys) expected += (expected.empty() ? "" : ",") + listings::CsvField(Field(jsonLines[i], key));
        EXPECT_EQ(csvLines[i + 1], expected + "\r");
    }
}

TEST_F(PlanTest, OptionsOfOtherCommandsAreRefused)
{
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"plan", "--format", "tsv"}, "--format \"tsv\" is not text, json, ics or csv"},
        {{"schedule", "--format", "text"}, "--format \"text\" is not tsv, json, ics or csv"},
        {{"schedule", "--priority", "NOAA 19=1"}, "option --priority does not belong to the command schedule"},
        {{"plan", "--priority", "NOAA 19"}, "--priority \"NOAA 19\" is not NAME=P with a priority P from 0 to 1"},
        {{"plan", "--priority", "NOAA 19=2"}, "--priority \"NOAA 19=2\" is not NAME=P with a priority P from 0 to 1"},
        {{"plan", "--days", "15"}, "--days \"15\" is not 1 to 14"},
    };
    for (const auto& c : cases) {
        const Result r = Predict(c.Args);
        EXPECT_EQ(r.Status, 2);
        // Each refusal has status 2 and exactly one line carrying the program's prefix, with
        // nothing after the newline.
        EXPECT_EQ(r.Err, "zenitrak-predict: " + c.Err + "\n");
    }
}

}  // namespace
