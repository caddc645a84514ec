// Element updates against a local HTTP server: the sources' forms, the two-hour rule, sources
// that refuse, the merge, and what is written or kept.
#include "network/element_update.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "elements/element_file.h"
#include "elements/source_answer.h"
#include "listings/update_lines.h"
#include "settings/element_sources.h"
#include "support/http_server.h"
#include "support/temp_folder.h"
#include "zenitrak_version.h"

namespace {

using network::SourceState;
using network::UpdateOutcome;
using test_support::HttpServer;
using test_support::TempFolder;
using test_support::TestData;

// Parses a text into its sets and collects every one; the first callback always answers true, so
// reading never stops early.
std::vector<elements::SetLines> Sets(const std::string& text)
{
    std::vector<elements::SetLines> sets;
    elements::ReadElementSets(
        text, [] { return true; }, [&sets](const elements::SetLines& set) { sets.push_back(set); });
    return sets;
}

class ElementUpdateTest : public ::testing::Test {
protected:
    // Each route serves a fixed answer. The four weather paths carry the same December sets in
    // four forms, newer.txt carries August sets, and the last three answer with 404, 403, or an
    // HTML page.
    ElementUpdateTest()
    {
        server.Set("/weather.txt", {200, TestData("elements-2025-12.txt"), {}});
        server.Set("/weather.json", {200, TestData("elements-2025-12.json"), {}});
        server.Set("/weather.csv", {200, TestData("elements-2025-12.csv"), {}});
        server.Set("/weather.xml", {200, TestData("elements-2025-12.xml"), {}});
        server.Set("/newer.txt", {200, TestData("elements-2026-08.txt"), {}});
        server.Set("/gone", {404, "not found\n", {}});
        server.Set("/forbidden", {403, "slow down\n", {}});
        server.Set("/page", {200, "<html>no sets</html>\n", {}});
    }

    // Builds a request from server paths, writes into the temp folder, and shares one stamps file
    // between calls, so a later call sees when each source was last asked. The at argument shifts
    // the fixed clock by that many seconds.
    network::UpdateReport Update(const std::vector<std::string>& paths, bool force = false, std::int64_t at = 0)
    {
        network::UpdateRequest request;
        for (const std::string& path : paths) request.Sources.push_back(server.Url(path));
        request.OutputPath = output;
        request.StampsPath = folder.File(settings::kSourceStampsFileName);
        request.Force = force;
        request.Now = now + at;
        return network::UpdateElements(request, fetcher);
    }

    HttpServer server;
    TempFolder folder;
    network::CurlFetcher fetcher;
    // Declared after folder, so folder is built before this initializer asks it for a path.
    std::string output = folder.File(elements::kDefaultElementFileName);
    // A fixed clock value; the tests only use offsets from it.
    std::int64_t now = 1800000000;
};

TEST_F(ElementUpdateTest, EveryFormOfASourceWritesTheSameTwoLineFile)
{
    const std::string expected = TestData("elements-2025-12.txt");
    // Each form is forced, so the stamp written by the previous form does not hold the same source
    // back. Every pass must write ten sets equal in name and both lines to the text file.
    for (const char* path : {"/weather.txt", "/weather.json", "/weather.csv", "/weather.xml"}) {
        const network::UpdateReport report = Update({path}, /*force=*/true);
        EXPECT_EQ(report.Outcome, UpdateOutcome::Written) << path;
        EXPECT_FALSE(report.Failed()) << path;
        ASSERT_EQ(report.Sources.size(), 1U);
        EXPECT_EQ(report.Sources[0].Sets, 10) << path;
        const std::vector<elements::SetLines> written = Sets(folder.Read(elements::kDefaultElementFileName));
        const std::vector<elements::SetLines> want = Sets(expected);
        ASSERT_EQ(written.size(), want.size()) << path;
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_TRUE(written[i].Name == want[i].Name && written[i].Line1 == want[i].Line1 &&
                        written[i].Line2 == want[i].Line2)
                << path << " set " << i;
    }
    // The server saw the library's agent string, which is the program name followed by the version
    // macro.
    EXPECT_EQ(server.LastUserAgent(), network::UserAgent());
    EXPECT_EQ(network::UserAgent(), std::string("zenitrak/") + ZENITRAK_VERSION);
}

TEST_F(ElementUpdateTest, ASourceIsAskedAtMostOnceInTwoHoursUnlessForced)
{
    EXPECT_EQ(Update({"/weather.txt"}).Outcome, UpdateOutcome::Written);
    EXPECT_EQ(server.Requests(), 1);
    const std::string first = folder.Read(elements::kDefaultElementFileName);

    // One second short of the interval: the request count stays at 1, the outcome is NothingAsked
    // without counting as a failure, and the file keeps its exact bytes.
    const network::UpdateReport again = Update({"/weather.txt"}, false, settings::kSourceInterval - 1);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(again.Outcome, UpdateOutcome::NothingAsked);
    EXPECT_EQ(again.Sources[0].State, SourceState::NotDue);
    EXPECT_FALSE(again.Failed());
    EXPECT_EQ(folder.Read(elements::kDefaultElementFileName), first);

    // At exactly the interval the source is due again; forcing also asks it at any offset.
    EXPECT_EQ(Update({"/weather.txt"}, false, settings::kSourceInterval).Outcome, UpdateOutcome::Written);
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(Update({"/weather.txt"}, true, settings::kSourceInterval + 1).Outcome, UpdateOutcome::Written);
    EXPECT_EQ(server.Requests(), 3);
}

TEST_F(ElementUpdateTest, ARefusingSourceLeavesTheFileAndIsHeldUntilForced)
{
    for (const char* path : {"/gone", "/forbidden"}) {
        const std::string old = "OLD\r\nfile\r\n";
        // CRLF content that no source would produce, so any rewrite of the file would show.
        folder.Write(elements::kDefaultElementFileName, old);
        const int before = server.Requests();
        const network::UpdateReport report = Update({path});
        EXPECT_EQ(report.Outcome, UpdateOutcome::OldKept) << path;
        EXPECT_TRUE(report.Failed());
        EXPECT_EQ(report.Sources[0].State, SourceState::Refused);
        EXPECT_EQ(folder.Read(elements::kDefaultElementFileName), old);
        const std::vector<std::string> lines = listings::UpdateLines(report, "--force");
        // The first listing line must name the HTTP status the source answered with.
        EXPECT_NE(lines[0].find("answered " + std::to_string(report.Sources[0].Status)), std::string::npos) << lines[0];

        // Three hours later it is still not asked; forced, it is.
        const network::UpdateReport held = Update({path}, false, 3 * 3600);
        // A refused source is held past the interval, three hours here, and only a forced update
        // asks it again, adding one request.
        EXPECT_EQ(held.Sources[0].State, SourceState::Held);
        EXPECT_EQ(server.Requests(), before + 1);
        Update({path}, true, 3 * 3600);
        EXPECT_EQ(server.Requests(), before + 2);
    }
}

// The epoch columns of every set of a text, by catalogue number.
std::map<std::string, std::string> Epochs(const std::string& text)
{
    std::map<std::string, std::string> epochs;
    // Keys are TLE columns 3 to 7, the catalogue number, and values are columns 19 to 32, the
    // epoch.
    for (const elements::SetLines& set : Sets(text)) epochs[set.Line1.substr(2, 5)] = set.Line1.substr(18, 14);
    return epochs;
}

// One set with its catalogue number replaced and both check digits made right again.
elements::SetLines Renumbered(elements::SetLines set, const std::string& number)
{
    // The number sits in columns 3 to 7 of both lines. Index 68 is column 69, the modulo-10 check
    // digit, and it is recomputed after the change so only the number differs.
    set.Line1.replace(2, 5, number);
    set.Line2.replace(2, 5, number);
    set.Line1[68] = elements::LineChecksum(set.Line1);
    set.Line2[68] = elements::LineChecksum(set.Line2);
    return set;
}

std::string Text(const std::vector<elements::SetLines>& sets)
{
    std::string text;
    // Rebuilds a three-line text with CRLF endings, so edited sets can be served as a source
    // answer.
    for (const elements::SetLines& set : sets) text += set.Name + "\r\n" + set.Line1 + "\r\n" + set.Line2 + "\r\n";
    return text;
}

// Answers that are not whole or hold a set that is not sound: the source fails with a reason and
// the file stays byte for byte as it was.
TEST_F(ElementUpdateTest, AnAnswerThatIsNotWholeAndSoundLeavesTheFile)
{
    const std::string tle = TestData("elements-2025-12.txt");
    const std::string json = TestData("elements-2025-12.json");
    const std::vector<elements::SetLines> december = Sets(tle);
    std::vector<elements::SetLines> badCheck = december, badNumber = december, mixed = december;
    // Swaps the digit between '0' and '1', so it always differs from the correct one.
    badCheck[4].Line2[68] = badCheck[4].Line2[68] == '0' ? '1' : '0';
    badNumber = {Renumbered(december[0], "I0000")};
    mixed[2].Line2.replace(2, 5, "99999");
    mixed[2].Line2[68] = elements::LineChecksum(mixed[2].Line2);
    std::vector<elements::SetLines> many;
    // Numbers 10000 through 69999, each a renumbered copy of a December set taken in turn; every
    // set is sound, so the source is Fetched, yet the whole answer yields TooLarge.
    for (int i = 0; i < 60000; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%05d", 10000 + i);
        many.push_back(Renumbered(december[static_cast<std::size_t>(i) % december.size()], number));
    }
    server.Set("/redirect-to-file", {302, {}, "file:///etc/passwd"});

    // Each case gives the served answer, the source state and outcome it must produce, and a
    // phrase the reason must contain. An empty phrase matches any reason.
    const struct {
        const char* name;
        HttpServer::Answer answer;
        SourceState state;
        UpdateOutcome outcome;
        const char* reason;
    } cases[] = {
        {"no length, broken in line 2", {200, tle.substr(0, tle.size() - 40), {}, true}, SourceState::Unsound,
         UpdateOutcome::OldKept, "characters long, not 69"},
        {"length given, broken off", {200, tle, {}, false, 500}, SourceState::NoAnswer, UpdateOutcome::OldKept, ""},
        {"no length, broken after a name", {200, tle.substr(0, tle.find("NOAA 19")) + "NOAA 19\n", {}, true},
         SourceState::Unsound, UpdateOutcome::OldKept, "breaks off inside a set"},
        {"a wrong check digit", {200, Text(badCheck), {}}, SourceState::Unsound, UpdateOutcome::OldKept, "wrong check digit"},
        {"a number that cannot be read", {200, Text(badNumber), {}}, SourceState::Unsound, UpdateOutcome::OldKept,
         "catalogue number cannot be read"},
        {"two numbers in one set", {200, Text(mixed), {}}, SourceState::Unsound, UpdateOutcome::OldKept,
         "different catalogue numbers"},
        {"JSON broken in half", {200, json.substr(0, json.size() / 2), {}, true}, SourceState::Unsound,
         UpdateOutcome::OldKept, "inside an OMM record"},
        {"JSON without its closing bracket", {200, json.substr(0, json.rfind(']')), {}, true}, SourceState::Unsound,
         UpdateOutcome::OldKept, "inside an OMM record"},
        {"CSV broken in its last row", {200, TestData("elements-2025-12.csv").substr(0, 700), {}, true},
         SourceState::Unsound, UpdateOutcome::OldKept, "inside an OMM record"},
        {"XML without its end", {200, TestData("elements-2025-12.xml").substr(0, 3000), {}, true}, SourceState::Unsound,
         UpdateOutcome::OldKept, "inside an OMM record"},
        {"60,000 sets", {200, Text(many), {}}, SourceState::Fetched, UpdateOutcome::TooLarge, ""},
    };
    // A good file is written first so each hostile case can be compared with it byte for byte.
    EXPECT_EQ(Update({"/weather.txt"}).Outcome, UpdateOutcome::Written);
    const std::string before = folder.Read(elements::kDefaultElementFileName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Set("/hostile", c.answer);
        // Forced, so the previous case's stamp does not keep the source from being asked.
        const network::UpdateReport report = Update({"/hostile"}, /*force=*/true);
        ASSERT_EQ(report.Sources.size(), 1U);
        EXPECT_EQ(report.Sources[0].State, c.state) << report.Sources[0].Reason;
        EXPECT_NE(report.Sources[0].Reason.find(c.reason), std::string::npos) << report.Sources[0].Reason;
        EXPECT_EQ(report.Outcome, c.outcome);
        EXPECT_TRUE(report.Failed());
        EXPECT_EQ(folder.Read(elements::kDefaultElementFileName), before);
        const auto files = std::distance(std::filesystem::directory_iterator(folder.path()), {});
        // Only the element file and the stamps file may remain in the folder.
        EXPECT_EQ(files, 2) << "no temporary is left";
    }

    // Only http and https addresses are asked: not a bare word, not a redirect to a file.
    const int asked = server.Requests();
    // A bare word, an ftp address, and an address holding a newline, followed by a server path
    // that redirects to a file URL.
    network::UpdateRequest request{{"ISS", "ftp://127.0.0.1/x", "http://127.0.0.1/a\nb", server.Url("/redirect-to-file")},
                                   output, folder.File(settings::kSourceStampsFileName), true, now};
    const network::UpdateReport report = network::UpdateElements(request, fetcher);
    // The first three are never sent; only the redirecting source reaches the server, adding one
    // request, and it ends in NoAnswer.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(report.Sources[i].State, SourceState::BadAddress) << i;
    EXPECT_EQ(report.Sources[3].State, SourceState::NoAnswer);
    EXPECT_EQ(server.Requests(), asked + 1);
    EXPECT_EQ(folder.Read(elements::kDefaultElementFileName), before);
    // The newline inside the third address must not reach the stamps file, where it would start a
    // line of its own.
    EXPECT_EQ(folder.Read(settings::kSourceStampsFileName).find("\nb"), std::string::npos);
    for (const std::string& line : listings::UpdateLines(report, "--force"))
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
}

// One merge in which the later epoch wins: the file's own sets, those of sources not asked and
// the answers take part together, and a set that no answering source gives stays.
TEST_F(ElementUpdateTest, TheLaterEpochWinsAndNoSetIsLost)
{
    const std::map<std::string, std::string> december = Epochs(TestData("elements-2025-12.txt"));
    const std::map<std::string, std::string> august = Epochs(TestData("elements-2026-08.txt"));

    // A file newer than the source answering: none of its sets goes back in time.
    folder.Write(elements::kDefaultElementFileName, TestData("elements-2026-08.txt"));
    // The file holds August sets and the answer December ones. None is renewed, and each number
    // keeps its August epoch where August has one, otherwise the December epoch.
    network::UpdateReport report = Update({"/weather.txt"});
    EXPECT_EQ(report.Outcome, UpdateOutcome::Written);
    EXPECT_EQ(report.Renewed, 0);
    std::map<std::string, std::string> written = Epochs(folder.Read(elements::kDefaultElementFileName));
    EXPECT_EQ(written.size(), 10U);
    for (const auto& [number, epoch] : written)
        EXPECT_EQ(epoch, august.count(number) ? august.at(number) : december.at(number)) << number;

    // A source refusing beside a good one: the good one's later sets come in, the rest stay.
    folder.Write(elements::kDefaultElementFileName, TestData("elements-2025-12.txt"));
    // newer.txt renews 7 sets, and the 3 it lacks come from the old December file, giving 7 + 3 =
    // 10. The refusing source still marks the report as failed.
    report = Update({"/newer.txt", "/gone"}, true);
    EXPECT_EQ(report.Outcome, UpdateOutcome::Written);
    EXPECT_TRUE(report.Failed());
    EXPECT_EQ(report.Renewed, 7);
    EXPECT_EQ(report.KeptFromOld, 3);
    written = Epochs(folder.Read(elements::kDefaultElementFileName));
    EXPECT_EQ(written.size(), 10U);
    for (const auto& [number, epoch] : written)
        EXPECT_EQ(epoch, august.count(number) ? august.at(number) : december.at(number)) << number;
    // The last listing line reports the count kept from the old file.
    EXPECT_NE(listings::UpdateLines(report, "--force").back().find("3 kept from the old file"), std::string::npos);

    // An answer whose close came right after a whole set cannot shrink the file.
    const std::string tle = TestData("elements-2025-12.txt");
    // The body ends just before the NOAA 19 name, after a whole set. Because the old file's sets
    // take part in the merge, the file still holds ten.
    server.Set("/three", {200, tle.substr(0, tle.find("NOAA 19")), {}, true});
    report = Update({"/three"}, true);
    EXPECT_EQ(report.Outcome, UpdateOutcome::Written);
    EXPECT_EQ(Epochs(folder.Read(elements::kDefaultElementFileName)).size(), 10U);

    // A file that cannot be read is never replaced, and no source is asked for it.
    const int asked = server.Requests();
    // One byte over the read limit makes the old file unreadable. Even forced, no source is asked
    // and the file keeps its size.
    folder.Write(elements::kDefaultElementFileName, std::string(settings::kMaxReadBytes + 1, 'x'));
    report = Update({"/weather.txt"}, true);
    EXPECT_EQ(report.Outcome, UpdateOutcome::OldUnreadable);
    EXPECT_EQ(server.Requests(), asked);
    EXPECT_EQ(folder.Read(elements::kDefaultElementFileName).size(), settings::kMaxReadBytes + 1);
}

TEST_F(ElementUpdateTest, SourcesNotDueKeepTheirSetsOfTheOldFile)
{
    EXPECT_EQ(Update({"/weather.txt"}).Outcome, UpdateOutcome::Written);
    // Sixty seconds later weather.txt is not due, so its sets come from the old file while
    // newer.txt is asked; 3 of the 10 sets are kept from the old file.
    const network::UpdateReport report = Update({"/weather.txt", "/newer.txt"}, false, 60);
    EXPECT_EQ(report.Outcome, UpdateOutcome::Written);
    EXPECT_EQ(report.Sets, 10);
    EXPECT_EQ(report.KeptFromOld, 3);
}

TEST_F(ElementUpdateTest, AStampInTheFutureCountsAsAskedNow)
{
    const std::string stamps = folder.File(settings::kSourceStampsFileName);
    // The stamp lies far beyond the clock. The update treats the source as not due and stores the
    // current clock instead, so one interval from now it is fetched again.
    ASSERT_TRUE(settings::WriteSourceStamps(stamps, {{server.Url("/weather.txt"), {now + 9000000000LL, 200, 10, {}}}}));
    EXPECT_EQ(Update({"/weather.txt"}).Sources[0].State, SourceState::NotDue);
    EXPECT_EQ(settings::ReadSourceStamps(stamps).at(server.Url("/weather.txt")).AskedAt, now);
    EXPECT_EQ(Update({"/weather.txt"}, false, settings::kSourceInterval).Sources[0].State, SourceState::Fetched);
}

TEST_F(ElementUpdateTest, NoAnswerIsToldWithItsReasonAndAskedAgainLater)
{
    // Port 1 on the loopback address, where the connection is expected to fail.
    const std::string closed = "http://127.0.0.1:1/none";
    network::UpdateRequest request{{closed}, output, folder.File(settings::kSourceStampsFileName), false, now};
    network::UpdateReport report = network::UpdateElements(request, fetcher);
    EXPECT_EQ(report.Sources[0].State, SourceState::NoAnswer);
    EXPECT_FALSE(report.Sources[0].Reason.empty());
    // With no answer and no earlier file, no element file is created.
    EXPECT_FALSE(folder.Exists(elements::kDefaultElementFileName));
    request.Now += settings::kSourceInterval;
    // Unlike a refused source, one that gave no answer is not held; it is asked again once the
    // interval has passed.
    EXPECT_EQ(network::UpdateElements(request, fetcher).Sources[0].State, SourceState::NoAnswer);
}

TEST_F(ElementUpdateTest, RedirectsAreFollowedUpToThree)
{
    // r1 reaches the file after one redirect. From r4 the chain runs r3, r2, r1, and then the
    // file, which is four redirects and one past the limit.
    server.Set("/r1", {302, {}, server.Url("/weather.txt")});
    server.Set("/r4", {302, {}, server.Url("/r3")});
    server.Set("/r3", {302, {}, server.Url("/r2")});
    server.Set("/r2", {302, {}, server.Url("/r1")});
    EXPECT_EQ(Update({"/r1"}).Outcome, UpdateOutcome::Written);
    const network::UpdateReport report = Update({"/r4"});
    EXPECT_EQ(report.Sources[0].State, SourceState::NoAnswer);
    EXPECT_EQ(report.Sources[0].Reason, "more than 3 redirects");
}

TEST(ElementSourcesTest, FileAndStampsReadBack)
{
    TempFolder folder;
    const std::string path = folder.File(settings::kElementSourcesFileName);
    // A missing sources file reads as the default list.
    EXPECT_EQ(settings::ReadElementSources(path), settings::kDefaultElementSources);
    const std::vector<std::string> sources = {"https://a.example/x?y=1&z=2", "http://b.example/"};
    ASSERT_TRUE(settings::WriteElementSources(path, sources));
    EXPECT_EQ(settings::ReadElementSources(path), sources);
    // The comment and the blank line are dropped, the spaces and the CR around "a" are trimmed,
    // the repeated "a" is kept once, and the line holding a control character is dropped.
    EXPECT_EQ(settings::ParseElementSources("  # note\n\n a \r\na\nb\x01\n"), std::vector<std::string>{"a"});

    const std::string stampsPath = folder.File(settings::kSourceStampsFileName);
    // Each stamp holds the time asked, the HTTP status, a set count, and a text field.
    const settings::SourceStamps stamps = {{"https://a.example/x", {1800000000, 200, -1, ""}}, {"http://b", {5, 404, -1, ""}}};
    ASSERT_TRUE(settings::WriteSourceStamps(stampsPath, stamps));
    const settings::SourceStamps read = settings::ReadSourceStamps(stampsPath);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read.at("http://b").Status, 404);
    EXPECT_EQ(read.at("https://a.example/x").AskedAt, 1800000000);
    // None of these lines is a valid stamp, and the read returns nothing.
    folder.Write(settings::kSourceStampsFileName, "garbage\nx\ty\tz\n12\t200\t\n");
    EXPECT_TRUE(settings::ReadSourceStamps(stampsPath).empty());
}

}  // namespace
