// zenitrak-predict schedule run as a process: its records read back and set against the day's
// passes.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "listings/schedule.h"
#include "settings/settings_files.h"
#include "support/run_predictor.h"
#include "support/temp_folder.h"

namespace {

using test_support::TempFolder;
using test_support::TestData;
using test_support::Result;
using test_support::RunPredictor;
using test_support::Split;

class ScheduleTest : public ::testing::Test {
protected:
    ScheduleTest() { folder_.Write("elements.txt", TestData("elements-2025-12.txt")); }

    // The predictor in the test's folder with the clock at `now` (the sample settings keep UT).
    Result Predict(std::vector<std::string> args, const std::string& now = "2025-12-28 00:00:00") const
    {
        std::vector<std::string> words{"--now", now, "--elements", "elements.txt"};
        words.insert(words.end(), args.begin(), args.end());
        return RunPredictor(folder_.path(), words);
    }

    std::vector<std::vector<std::string>> Records(const std::vector<std::string>& args,
                                                  const std::string& now = "2025-12-28 00:00:00") const
    {
        const Result r = Predict(args, now);
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(test_support::WithoutRetiredDownlinkWarnings(r.Err), "");
        std::vector<std::vector<std::string>> records;
        for (const std::string& line : Split(r.Out, '\n')) records.push_back(Split(line, '\t'));
        return records;
    }

    TempFolder folder_;
};

// "2025-12-28T14:50:00Z" -> "14:50" when the date is `date`, else "".
std::string TimeOn(const std::string& iso, const std::string& date)
{
    return iso.size() == 20 && iso.compare(0, 10, date) == 0 && iso[10] == 'T' && iso.substr(16) == ":00Z"
               ? iso.substr(11, 5)
               : "";
}

TEST_F(ScheduleTest, AgreesWithTheDaysPassesForEverySet)
{
    // With the clock at midnight one day's schedule holds every pass of that day; the passes
    // under way at its midnights are checked on their own below.
    const auto schedule = Records({"schedule"});
    ASSERT_GT(schedule.size(), 50u);
    std::map<std::string, std::vector<std::string>> fromSchedule, fromPasses;
    for (const auto& f : schedule) {
        ASSERT_EQ(f.size(), 9u);
        const std::string aos = TimeOn(f[2], "2025-12-28"), los = TimeOn(f[4], "2025-12-28");
        if (aos.empty() || los.empty()) continue;
        fromSchedule[f[0]].push_back(aos + " " + los + " " + f[6]);
    }
    for (const auto& f : Records({"passes", "--date", "2025-12-28"})) {
        if (f[2] == "00:00" || f[3] == "23:59") continue;
        fromPasses[f[0]].push_back(f[2] + " " + f[3] + " " + f[4]);
    }
    EXPECT_EQ(fromSchedule, fromPasses);
}

TEST_F(ScheduleTest, DirectionIsTheMotionAtTheHighestPoint)
{
    // The sub-satellite latitude a minute before and after the highest point, read with the
    // state command: falling is "S", rising "N", whatever side of the station the pass rises on.
    const auto latitudeAt = [this](const std::string& set, const std::string& iso, int minutes) {
        const int hour = std::stoi(iso.substr(11, 2)), minute = std::stoi(iso.substr(14, 2)) + minutes;
        char at[32];
        std::snprintf(at, sizeof at, "%s %02d:%02d", iso.substr(0, 10).c_str(), hour + (minute + 60) / 60 - 1,
                      (minute + 60) % 60);
        const auto records = Records({"--sat", set, "state", "--at", at});
        return records.size() == 1 && records[0].size() > 3 ? std::stoi(records[0][3]) : -999;
    };
    int southbound = 0, northbound = 0;
    for (const std::string set : {"NOAA 19", "ISS (ZARYA)"}) {
        for (const auto& f : Records({"--sat", set, "schedule"})) {
            ASSERT_EQ(f.size(), 9u);
            if (f[7].substr(11, 5) == "00:00" || f[7].substr(11, 5) == "23:59") continue;
            SCOPED_TRACE(set + " " + f[7]);
            const int before = latitudeAt(set, f[7], -1), after = latitudeAt(set, f[7], 1);
            ASSERT_NE(before, -999);
            if (before == after) continue;
            EXPECT_EQ(f[8], after < before ? "S" : "N");
            ++(f[8] == "S" ? southbound : northbound);
        }
    }
    EXPECT_GT(southbound, 3);
    EXPECT_GT(northbound, 3);
}

TEST_F(ScheduleTest, TimesAreUtWhateverTheListsShow)
{
    // Local time for lists, with summer time one hour ahead of UT: 01:00 local is 00:00 UT.
    const Result ut = Predict({"schedule", "--format", "ics"});
    settings::StationSettings local;
    local.LocalTimeMode = 1;
    local.DaylightSavingOption = 1;
    folder_.Write("local.cfg", settings::FormatStationSettings(local));
    const Result shifted = Predict({"--settings", "local.cfg", "schedule", "--format", "ics"}, "2025-12-28 01:00:00");
    ASSERT_EQ(shifted.Status, 0) << shifted.Err;
    EXPECT_EQ(shifted.Out, ut.Out);
    // ... while the day's pass list is in local time.
    const Result passes = Predict({"--settings", "local.cfg", "--sat", "METOP-B", "passes"}, "2025-12-28 01:00:00");
    EXPECT_NE(passes.Out.find("\t08:15\t08:21\t"), std::string::npos) << passes.Out;
}

TEST_F(ScheduleTest, RecordsAreInAosOrderWithinTheSpanAndTheFilter)
{
    const auto two = Records({"schedule", "--days", "2"});
    for (std::size_t i = 0; i < two.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(two[i].size(), 9u);
        if (i > 0) {
            EXPECT_LE(two[i - 1][2], two[i][2]);
        }
        EXPECT_LT(two[i][2], "2025-12-30T00:00:00Z");
        EXPECT_GE(two[i][4], "2025-12-28T00:00:00Z");
        EXPECT_LE(two[i][2], two[i][7]);   // the highest step lies in the pass
        EXPECT_LE(two[i][7], two[i][4]);
    }
    EXPECT_GT(two.size(), Records({"schedule"}).size() * 3 / 2);

    // A clock at noon starts the schedule there: what ended before is left out.
    for (const auto& f : Records({"schedule"}, "2025-12-28 12:00:00")) EXPECT_GE(f[4], "2025-12-28T12:00:00Z");

    const auto high = Records({"schedule", "--days", "2", "--min-elevation", "40"});
    ASSERT_FALSE(high.empty());
    std::size_t kept = 0;
    for (const auto& f : two) kept += std::stoi(f[6]) >= 40;
    EXPECT_EQ(high.size(), kept);
    for (const auto& f : high) EXPECT_GE(std::stoi(f[6]), 40);
}

TEST_F(ScheduleTest, APassUnderWayAtMidnightIsOnePass)
{
    // NOAA 18 is above the horizon from 23:51 on the 27th to 00:02 on the 28th: the day of its
    // AOS lists it whole, the next day leaves it out, and the schedule agrees.
    const auto day27 = Records({"--sat", "NOAA 18", "passes", "--date", "2025-12-27"});
    const auto day28 = Records({"--sat", "NOAA 18", "passes", "--date", "2025-12-28"});
    ASSERT_EQ(day27.back()[2], "23:51");
    ASSERT_EQ(day27.back()[3], "00:02");
    EXPECT_NE(day28.front()[2], "00:00");

    const auto schedule = Records({"--sat", "NOAA 18", "schedule"});
    ASSERT_FALSE(schedule.empty());
    EXPECT_EQ(TimeOn(schedule[0][2], "2025-12-27"), day27.back()[2]);
    EXPECT_EQ(TimeOn(schedule[0][4], "2025-12-28"), day27.back()[3]);
    EXPECT_EQ(schedule[0][6], day27.back()[4]);
    EXPECT_EQ(schedule[0][8], day27.back()[6]);
    for (const auto& f : schedule) EXPECT_NE(f[2], "2025-12-28T00:00:00Z");
    EXPECT_EQ(schedule.size(), day28.size() + 1);   // the day's passes and the one begun before
}

// The flat JSON object of one line: key -> the value's text (strings unquoted and unescaped).
std::map<std::string, std::string> ParseJsonObject(const std::string& line, bool& ok)
{
    std::map<std::string, std::string> fields;
    std::size_t i = 0;
    ok = false;
    const auto readString = [&line, &i](std::string& out) {
        if (i >= line.size() || line[i] != '"') return false;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && ++i == line.size()) return false;
            out += line[i];
        }
        return i++ < line.size();
    };
    if (line.empty() || line[i++] != '{') return fields;
    while (i < line.size()) {
        std::string key, value;
        if (!readString(key) || i >= line.size() || line[i++] != ':') return fields;
        if (i < line.size() && line[i] == '"') {
            if (!readString(value)) return fields;
        } else {
            while (i < line.size() && line[i] >= '0' && line[i] <= '9') value += line[i++];
            if (value.empty()) return fields;
        }
        fields[key] = value;
        if (i < line.size() && line[i] == ',') {
            ++i;
            continue;
        }
        ok = i + 1 == line.size() && line[i] == '}';
        return fields;
    }
    return fields;
}

TEST_F(ScheduleTest, JsonLinesCarryTheSameRecords)
{
    const auto tsv = Records({"schedule", "--days", "2"});
    const Result json = Predict({"schedule", "--days", "2", "--format", "json"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    const std::vector<std::string> lines = Split(json.Out, '\n');
    ASSERT_EQ(lines.size(), tsv.size());
    const char* const keys[] = {"name", "catalog", "aos", "aos_azimuth", "los", "los_azimuth",
                                "max_elevation", "max_elevation_time", "direction"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool ok = false;
        const auto fields = ParseJsonObject(lines[i], ok);
        ASSERT_TRUE(ok) << lines[i];
        ASSERT_EQ(fields.size(), 9u) << lines[i];
        for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(fields.at(keys[k]), tsv[i][k]) << lines[i];
    }
}

// CSV: the header names the JSON keys in their order, then one record a pass with the tab
// lines' fields, every line ended by CR LF.
TEST_F(ScheduleTest, CsvCarriesTheSameRecordsUnderItsHeader)
{
    const auto tsv = Records({"schedule", "--days", "2", "--min-elevation", "10"});
    const Result csv = Predict({"schedule", "--days", "2", "--min-elevation", "10", "--format", "csv"});
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    ASSERT_GE(csv.Out.size(), 2u);
    EXPECT_EQ(csv.Out.substr(csv.Out.size() - 2), "\r\n");
    std::vector<std::string> lines = Split(csv.Out, '\n');
    ASSERT_EQ(lines.size(), tsv.size() + 1);
    for (std::string& line : lines) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r');
        line.pop_back();
    }
    EXPECT_EQ(lines[0], "name,catalog,aos,aos_azimuth,los,los_azimuth,max_elevation,max_elevation_time,direction");
    for (std::size_t i = 0; i < tsv.size(); ++i) EXPECT_EQ(Split(lines[i + 1], ','), tsv[i]) << lines[i + 1];
}

// RFC 4180: a field is quoted, its quotes doubled, only when it holds a comma or a quote.
TEST(ScheduleCsv, FieldsAreQuotedWhenTheyMustBe)
{
    const struct {
        std::string In, Out;
    } cases[] = {
        {"NOAA 19", "NOAA 19"},
        {"", ""},
        {"SAT, THE FIRST", "\"SAT, THE FIRST\""},
        {"SAY \"HI\"", "\"SAY \"\"HI\"\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(listings::CsvField(c.In), c.Out) << c.In;
    // A record stays on its line: line ends in a name are shown plainly.
    EXPECT_EQ(listings::CsvField("TWO\r\nLINES").find_first_of("\r\n"), std::string::npos);
    listings::ScheduledPass pass;
    pass.Name = "A,B";
    pass.Catalog = "00123";
    EXPECT_EQ(listings::ScheduleCsvLine(pass).rfind("\"A,B\",00123,", 0), 0u);
}

// An iCalendar file unfolded into its content lines; every physical line checked on the way.
std::vector<std::string> IcsContentLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        if (end == std::string::npos) break;
        const std::string line = text.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        if (!line.empty() && line[0] == ' ') {
            EXPECT_FALSE(lines.empty());
            if (!lines.empty()) lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
        start = end + 2;
    }
    return lines;
}

TEST_F(ScheduleTest, IcsHasOneEventPerPassWithStableUids)
{
    const auto tsv = Records({"schedule"});
    const Result ics = Predict({"schedule", "--format", "ics"});
    ASSERT_EQ(ics.Status, 0) << ics.Err;
    const std::vector<std::string> lines = IcsContentLines(ics.Out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VERSION:2.0"), lines.end());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("PRODID:", 0) == 0; }));

    std::vector<std::map<std::string, std::string>> events;
    for (const std::string& line : lines) {
        if (line == "BEGIN:VEVENT") {
            events.emplace_back();
        } else if (line != "END:VEVENT" && !events.empty()) {
            events.back()[line.substr(0, line.find(':'))] = line.substr(line.find(':') + 1);
        }
    }
    ASSERT_EQ(events.size(), tsv.size());
    std::set<std::string> uids;
    const auto compact = [](std::string iso) {
        iso.erase(std::remove(iso.begin(), iso.end(), '-'), iso.end());
        iso.erase(std::remove(iso.begin(), iso.end(), ':'), iso.end());
        return iso;
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        auto& e = events[i];
        EXPECT_EQ(e["DTSTART"], compact(tsv[i][2]));
        EXPECT_EQ(e["DTEND"], compact(tsv[i][4]));
        EXPECT_EQ(e["DTSTAMP"], "20251228T000000Z");
        EXPECT_EQ(e["UID"], tsv[i][1] + "-" + compact(tsv[i][2]) + "@zenitrak");
        EXPECT_EQ(e["SUMMARY"].rfind(tsv[i][0] + " pass\\, max " + tsv[i][6] + " deg ", 0), 0u) << e["SUMMARY"];
        uids.insert(e["UID"]);
    }
    EXPECT_EQ(uids.size(), events.size());

    // The same pass has the same UID in a schedule made an hour later.
    const Result later = Predict({"schedule", "--format", "ics"}, "2025-12-28 01:00:00");
    EXPECT_NE(later.Out.find("UID:" + tsv.back()[1] + "-" + compact(tsv.back()[2]) + "@zenitrak\r\n"),
              std::string::npos);
}

TEST_F(ScheduleTest, IcsTextIsEscapedAndFoldedWithinCharacters)
{
    EXPECT_EQ(listings::IcsEscaped("A;B,C\\D\r\nE\nF"), "A\\;B\\,C\\\\D\\nE\\nF");
    // 80 two-byte characters after the property name: every fold falls between characters.
    std::string line = "SUMMARY:";
    for (int i = 0; i < 80; ++i) line += "\xC3\xA9";
    const std::string folded = listings::IcsFolded(line);
    const std::vector<std::string> unfolded = IcsContentLines(folded);
    ASSERT_EQ(unfolded.size(), 1u);
    EXPECT_EQ(unfolded[0], line);
    for (const std::string& part : Split(folded, '\n')) {
        const std::string body = part.substr(part[0] == ' ' ? 1 : 0);
        ASSERT_FALSE(body.empty());
        EXPECT_NE(static_cast<unsigned char>(body[0]) & 0xC0, 0x80u) << "a fold inside a character";
    }

    // A set name with characters iCalendar reserves, from the file to the event (the element
    // file keeps no commas in names).
    std::string file = TestData("elements-2025-12.txt");
    const std::size_t at = file.find("NOAA 19");
    ASSERT_NE(at, std::string::npos);
    file.replace(at, 7, "NOAA 19; rm -rf \\x");
    folder_.Write("elements.txt", file);
    const Result ics = Predict({"--all", "--sat", "NOAA 19; rm -rf \\x", "schedule", "--format", "ics"});
    ASSERT_EQ(ics.Status, 0) << ics.Err;
    EXPECT_NE(ics.Out.find("SUMMARY:NOAA 19\\; rm -rf \\\\x pass\\, max "), std::string::npos) << ics.Out;
}

TEST_F(ScheduleTest, BadOptionsAreOneLineAndStatusTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {"schedule", "--days", "0"},          {"schedule", "--days", "15"},
        {"schedule", "--days", "x"},          {"schedule", "--format", "xml"},
        {"schedule", "--min-elevation", "91"}, {"schedule", "--min-elevation", "-1"},
        {"passes", "--format", "json"},       {"listing", "--days", "3"},
        {"next", "--days", "2"}};
    for (const auto& args : cases) {
        const Result r = Predict(args);
        EXPECT_EQ(r.Status, 2) << args[1] << " " << args[2];
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << r.Err;
    }
    const auto fourteen = Records({"--sat", "ISS (ZARYA)", "schedule", "--days", "14"});
    ASSERT_FALSE(fourteen.empty());
    EXPECT_LT(fourteen.back()[2], "2026-01-11T00:00:00Z");
    EXPECT_GE(fourteen.back()[2], "2026-01-10T00:00:00Z");
}

}  // namespace
