// The SatNOGS DB's transmitters against a local HTTP server: the answer as one array and in
// pages, what is offered, answers that are refused whole, the two-hour rule, and files.
#include "network/transmitter_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/transmitters.h"
#include "listings/transmitter_lines.h"
#include "settings/transmitter_picks.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace {

using network::SourceState;
using network::TransmitterOutcome;
using test_support::HttpServer;
using test_support::TempFolder;
using test_support::TestData;

// The fixture's records, one a line, as a list of texts.
std::vector<std::string> Records()
{
    std::string text = TestData("satnogs-transmitters.json");
    std::vector<std::string> records;
    // The slice starts after the opening bracket at index 0 and stops before the last ']', so any
    // trailing newline goes too; for "[a]\n" rfind gives 2, the length is 1 and "a" is kept.
    text = text.substr(1, text.rfind(']') - 1);   // without the brackets
    std::size_t start = 0;
    // Each match sits on a record's closing brace: the record keeps it (end + 1 - start), and the
    // next search starts at end + 3, the next opening brace. For "{a},\n{b}" the match is at 2,
    // "{a}" is taken and the search resumes at 5. This relies on the fixture holding one record
    // per line.
    for (std::size_t end; (end = text.find("},\n{", start)) != std::string::npos; start = end + 3)
        records.push_back(text.substr(start, end + 1 - start));
    // The last record has no separator after it, so it is taken after the loop.
    records.push_back(text.substr(start));
    return records;
}

// A page of the paged form holding records [from, to).
std::string Page(std::size_t from, std::size_t to, const std::string& next)
{
    // The count always gives the whole fixture's total, not the size of this page.
    const std::vector<std::string> records = Records();
    // An empty next becomes JSON null, which marks the last page; any other value is quoted as an
    // address.
    std::string page = "{\"count\": " + std::to_string(records.size()) + ", \"next\": " +
                       (next.empty() ? std::string("null") : "\"" + next + "\"") + ", \"previous\": null, \"results\": [";
    // Commas go only between records, so from == to gives an empty results array.
    for (std::size_t i = from; i < to; ++i) page += (i == from ? "" : ",") + records[i];
    return page + "]}";
}

HttpServer::Answer Answer(int status, const std::string& body)
{
    return {status, body, {}};
}

// The answer broken off after `bytes` bytes: with its length (a transfer that ends early) or
// without (the close ends it, as if whole).
HttpServer::Answer Cut(const std::string& body, std::size_t bytes, bool withLength)
{
    // The status is always 200, so only the cut makes these answers fail; the fourth member is the
    // negation of withLength and the fifth the byte count where the body stops.
    return {200, body, {}, !withLength, static_cast<long>(bytes)};
}

class TransmitterUpdateTest : public ::testing::Test {
protected:
    // The list and the stamps both go into the fixture's folder, and later moves the clock on from
    // the fixed now, so tests can step past the two-hour limit without waiting.
    network::TransmitterReport Update(const std::string& source, bool force = false, std::int64_t later = 0)
    {
        network::TransmitterRequest request;
        request.Source = source;
        request.OutputPath = folder.File(settings::kTransmittersFileName);
        request.StampsPath = folder.File(settings::kTransmitterStampsFileName);
        request.Force = force;
        request.Now = now + later;
        return network::UpdateTransmitters(request, fetcher);
    }
    std::vector<elements::Transmitter> Kept() const
    {
        // Reads the written file back, so checks see what a later run would load rather than what
        // the report claims.
        return elements::ReadTransmitters(folder.Read(settings::kTransmittersFileName)).List;
    }

    HttpServer server;
    TempFolder folder;
    network::CurlFetcher fetcher;
    // A fixed clock in seconds, so offsets such as 7199 and 7200 land exactly either side of two
    // hours.
    std::int64_t now = 1800000000;
};

TEST_F(TransmitterUpdateTest, ArrayAndPagesKeepTheSameOfferedTransmitters)
{
    // The page splits below, [0,4), [4,7) and [7,9), cover these nine records exactly once.
    ASSERT_EQ(Records().size(), 9u);
    server.Set("/all", Answer(200, TestData("satnogs-transmitters.json")));
    server.Set("/p1", Answer(200, Page(0, 4, server.Url("/p2"))));
    server.Set("/p2", Answer(200, Page(4, 7, server.Url("/p3"))));
    server.Set("/p3", Answer(200, Page(7, 9, "")));

    network::TransmitterReport report = Update(server.Url("/all"));
    ASSERT_EQ(report.Outcome, TransmitterOutcome::Written) << report.Source.Reason;
    // Sets counts every record read; Offered counts only the five kept.
    EXPECT_EQ(report.Source.Sets, 9);
    EXPECT_EQ(report.Offered, 5);
    const std::string fromArray = folder.Read(settings::kTransmittersFileName);

    report = Update(server.Url("/p1"));
    ASSERT_EQ(report.Outcome, TransmitterOutcome::Written) << report.Source.Reason;
    EXPECT_EQ(report.Pages, 3);
    // Three chained pages must give the same file, byte for byte, as the single array.
    EXPECT_EQ(folder.Read(settings::kTransmittersFileName), fromArray);

    // Dead (NOAA 15), inactive (NOAA 18), invalid and uplink-only transmitters are left out;
    // the kept file reads back as it was written, escapes and bands included.
    std::vector<std::string> uuids;
    for (const elements::Transmitter& t : Kept()) uuids.push_back(t.Uuid);
    EXPECT_EQ(uuids, (std::vector<std::string>{"Wx9DgpGQHVsvW6NPTnrSoP", "b6GBM3nkjKsfFJE6kdnq7S", "X3ofZCMwpYDzRkx5xJUvYa",
                                               "fLk8H7YxT2bTbhzzkRCcK8", "GsN6h8VWj5Qn7n4aLcW7ZS"}));
    const std::vector<elements::Transmitter> iss = elements::OfferedFor(25544, Kept());
    ASSERT_EQ(iss.size(), 2u);
    EXPECT_EQ(elements::DownlinkHz(iss[0]), 435850000);   // the middle of the transponder's band
    // The second argument true puts "picked" in the third column.
    EXPECT_EQ(listings::TransmitterLine("ISS (ZARYA)", 25544, listings::TransmitterRow(iss[0], true)),
              "ISS (ZARYA)\t25544\tpicked\tLinear transponder\t-\t435.8000-435.9000 MHz\tinverted\tGsN6h8VWj5Qn7n4aLcW7ZS");
    EXPECT_EQ(elements::OfferedFor(57166, Kept()).at(0).Description, "LRPT \"72k\"");
}

TEST_F(TransmitterUpdateTest, ABrokenOrPartialAnswerKeepsTheOldList)
{
    const std::string whole = TestData("satnogs-transmitters.json");
    server.Set("/all", Answer(200, whole));
    // The bytes of this first good file are what every failing case below must leave untouched.
    ASSERT_EQ(Update(server.Url("/all")).Outcome, TransmitterOutcome::Written);
    const std::string kept = folder.Read(settings::kTransmittersFileName);

    std::string notAlive = whole;
    // 12 is the length of "\"alive\":true", so the whole pair is replaced and the value becomes a
    // string.
    notAlive.replace(notAlive.find("\"alive\":true"), 12, "\"alive\":\"yes\"");
    std::string noUuid = whole;
    // The 7 characters are the key "uuid" with its colon; the insert sets uuid to null and moves
    // the old value under a key "x", so the JSON stays well formed.
    noUuid.replace(noUuid.find("\"uuid\":\"b6GB"), 7, "\"uuid\":null,\"x\":");
    std::string textFrequency = whole;
    // The nine digits become a quoted string, so the value has the wrong type but the text still
    // parses.
    textFrequency.replace(textFrequency.find("137100000"), 9, "\"137.1 MHz\"");
    const struct {
        const char* Name;
        HttpServer::Answer First;
        HttpServer::Answer Second;   // the second page, when the first names it
        SourceState State;
    } cases[] = {
        {"cut short", Cut(whole, whole.size() / 2, true), HttpServer::Answer{}, SourceState::NoAnswer},
        {"ended by the close", Cut(whole, whole.size() - 3, false), HttpServer::Answer{}, SourceState::Unsound},
        {"alive not a flag", Answer(200, notAlive), HttpServer::Answer{}, SourceState::Unsound},
        {"no uuid", Answer(200, noUuid), HttpServer::Answer{}, SourceState::Unsound},
        {"frequency as text", Answer(200, textFrequency), HttpServer::Answer{}, SourceState::Unsound},
        {"a web page", Answer(200, "<html>maintenance</html>"), HttpServer::Answer{}, SourceState::Unsound},
        {"empty list", Answer(200, "[]"), HttpServer::Answer{}, SourceState::NoSets},
        {"second page missing", Answer(200, Page(0, 4, server.Url("/b2"))), Answer(404, "gone"), SourceState::Refused},
        {"second page cut", Answer(200, Page(0, 4, server.Url("/b2"))), Cut(Page(4, 9, ""), 40, false), SourceState::Unsound},
        {"pages in a loop", Answer(200, Page(0, 4, server.Url("/b1"))), HttpServer::Answer{}, SourceState::Unsound},
        {"next not a web address", Answer(200, Page(0, 4, "file:///etc/passwd")), HttpServer::Answer{}, SourceState::Unsound},
        {"next on another site", Answer(200, Page(0, 4, "http://localhost:1/b2")), HttpServer::Answer{}, SourceState::Unsound},
    };
    // Every case reuses /b1 and /b2 with new answers. Force makes each request go out although the
    // first update ran at the same clock. An empty Second is never fetched; in the loop case the
    // first page names /b1 itself, and in the last case the address differs from the server's only
    // by the port.
    for (const auto& c : cases) {
        server.Set("/b1", c.First);
        server.Set("/b2", c.Second);
        const network::TransmitterReport report = Update(server.Url("/b1"), /*force=*/true);
        EXPECT_EQ(report.Outcome, TransmitterOutcome::Kept) << c.Name;
        EXPECT_EQ(report.Source.State, c.State) << c.Name << ": " << report.Source.Reason;
        EXPECT_TRUE(report.Failed()) << c.Name;
        EXPECT_EQ(folder.Read(settings::kTransmittersFileName), kept) << c.Name;
    }
}

TEST_F(TransmitterUpdateTest, TheSourceIsAskedAtMostOnceInTwoHoursAndARefusalOnlyWhenForced)
{
    server.Set("/all", Answer(200, TestData("satnogs-transmitters.json")));
    server.Set("/busy", Answer(429, "slow down"));
    ASSERT_EQ(Update(server.Url("/all")).Outcome, TransmitterOutcome::Written);
    // 7199 seconds is one short of two hours, so nothing is sent; at exactly 7200 the source is
    // asked again.
    EXPECT_EQ(Update(server.Url("/all"), false, 7199).Outcome, TransmitterOutcome::NotAsked);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(Update(server.Url("/all"), false, 7200).Outcome, TransmitterOutcome::Written);
    EXPECT_EQ(server.Requests(), 2);

    // The 429 is the third request; /busy was never asked before, so the two-hour rule does not
    // hold it back.
    EXPECT_EQ(Update(server.Url("/busy")).Source.State, SourceState::Refused);
    // Even a day later, an unforced run does not ask a source that refused, and the report still
    // counts as failed.
    const network::TransmitterReport held = Update(server.Url("/busy"), false, 86400);
    EXPECT_EQ(held.Source.State, SourceState::Held);
    EXPECT_TRUE(held.Failed());
    EXPECT_EQ(listings::TransmitterUpdateLines(held, "--force").at(0),
              server.Url("/busy") + ": not asked, it answered 429 before (--force asks it again)");
    EXPECT_EQ(server.Requests(), 3);
    // Force reaches the server again, which is the fourth request.
    EXPECT_EQ(Update(server.Url("/busy"), /*force=*/true).Source.State, SourceState::Refused);
    EXPECT_EQ(server.Requests(), 4);
}

TEST_F(TransmitterUpdateTest, AFileIsReadWholeAndOnePageOfSeveralIsRefused)
{
    TempFolder files;
    // A file path is given instead of an address, and it is read without the server.
    network::TransmitterReport report = Update(files.Write("all.json", TestData("satnogs-transmitters.json")));
    EXPECT_EQ(report.Outcome, TransmitterOutcome::Written);
    EXPECT_EQ(report.Offered, 5);
    // A single page whose next is null counts as a whole list.
    EXPECT_EQ(Update(files.Write("last.json", Page(7, 9, ""))).Outcome, TransmitterOutcome::Written);
    // The next address is not followed (requests stay at 0), so the answer holds only part of the
    // list and is refused.
    report = Update(files.Write("first.json", Page(0, 4, "https://db.satnogs.org/api/transmitters/?page=2")));
    EXPECT_EQ(report.Source.State, SourceState::Unsound);
    EXPECT_EQ(Update(files.File("missing.json")).Source.State, SourceState::NoAnswer);
    EXPECT_EQ(server.Requests(), 0);
    // The stamps path is in the fixture's folder; this checks that nothing appears beside the
    // source files.
    EXPECT_FALSE(files.Exists(settings::kTransmitterStampsFileName));
}

}  // namespace
