// Element updates against a local HTTP server: the sources' forms, the two-hour rule, sources
// that refuse, the merge, and what is written or kept.
#include "network/element_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/element_file.h"
#include "listings/update_lines.h"
#include "settings/element_sources.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace {

using network::SourceState;
using network::UpdateOutcome;
using test_support::HttpServer;
using test_support::TempFolder;
using test_support::TestData;

std::vector<elements::SetLines> Sets(const std::string& text)
{
    std::vector<elements::SetLines> sets;
    elements::ReadElementSets(
        text, [] { return true; }, [&sets](const elements::SetLines& set) { sets.push_back(set); });
    return sets;
}

class ElementUpdateTest : public ::testing::Test {
protected:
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
    std::string output = folder.File(elements::kDefaultElementFileName);
    std::int64_t now = 1800000000;
};

TEST_F(ElementUpdateTest, EveryFormOfASourceWritesTheSameTwoLineFile)
{
    const std::string expected = TestData("elements-2025-12.txt");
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
    EXPECT_EQ(server.LastUserAgent(), network::UserAgent());
    EXPECT_EQ(network::UserAgent().rfind("zenitrak/", 0), 0U);
}

TEST_F(ElementUpdateTest, ASourceIsAskedAtMostOnceInTwoHoursUnlessForced)
{
    EXPECT_EQ(Update({"/weather.txt"}).Outcome, UpdateOutcome::Written);
    EXPECT_EQ(server.Requests(), 1);
    const std::string first = folder.Read(elements::kDefaultElementFileName);

    const network::UpdateReport again = Update({"/weather.txt"}, false, settings::kSourceInterval - 1);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(again.Outcome, UpdateOutcome::NothingAsked);
    EXPECT_EQ(again.Sources[0].State, SourceState::NotDue);
    EXPECT_FALSE(again.Failed());
    EXPECT_EQ(folder.Read(elements::kDefaultElementFileName), first);

    EXPECT_EQ(Update({"/weather.txt"}, false, settings::kSourceInterval).Outcome, UpdateOutcome::Written);
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(Update({"/weather.txt"}, true, settings::kSourceInterval + 1).Outcome, UpdateOutcome::Written);
    EXPECT_EQ(server.Requests(), 3);
}

TEST_F(ElementUpdateTest, ARefusingSourceLeavesTheFileAndIsHeldUntilForced)
{
    for (const char* path : {"/gone", "/forbidden"}) {
        const std::string old = "OLD\r\nfile\r\n";
        folder.Write(elements::kDefaultElementFileName, old);
        const int before = server.Requests();
        const network::UpdateReport report = Update({path});
        EXPECT_EQ(report.Outcome, UpdateOutcome::OldKept) << path;
        EXPECT_TRUE(report.Failed());
        EXPECT_EQ(report.Sources[0].State, SourceState::Refused);
        EXPECT_EQ(folder.Read(elements::kDefaultElementFileName), old);
        const std::vector<std::string> lines = listings::UpdateLines(report, "--force");
        EXPECT_NE(lines[0].find("answered " + std::to_string(report.Sources[0].Status)), std::string::npos) << lines[0];

        // Three hours later it is still not asked; forced, it is.
        const network::UpdateReport held = Update({path}, false, 3 * 3600);
        EXPECT_EQ(held.Sources[0].State, SourceState::Held);
        EXPECT_EQ(server.Requests(), before + 1);
        Update({path}, true, 3 * 3600);
        EXPECT_EQ(server.Requests(), before + 2);
    }
}

TEST_F(ElementUpdateTest, AFailedSourceKeepsTheFileUnlessTheOthersCoverIt)
{
    // The old file holds the ten sets of December; the other source gives five later ones only.
    EXPECT_EQ(Update({"/weather.txt"}).Outcome, UpdateOutcome::Written);
    const std::string december = folder.Read(elements::kDefaultElementFileName);
    network::UpdateReport report = Update({"/newer.txt", "/gone"}, true);
    EXPECT_EQ(report.Outcome, UpdateOutcome::OldKept);
    EXPECT_EQ(report.Uncovered, 3);
    EXPECT_EQ(folder.Read(elements::kDefaultElementFileName), december);
    EXPECT_NE(listings::UpdateLines(report, "--force").back().find("3 sets of it came from no source"), std::string::npos);

    // A page without sets counts as a failed source too; both December forms cover the file.
    report = Update({"/weather.json", "/newer.txt", "/page"}, true);
    EXPECT_EQ(report.Outcome, UpdateOutcome::Written);
    EXPECT_EQ(report.Sources[2].State, SourceState::NoSets);
    EXPECT_TRUE(report.Failed());
    // Newer epochs win, with their names; the sets stay in the order first met.
    const std::vector<elements::SetLines> written = Sets(folder.Read(elements::kDefaultElementFileName));
    ASSERT_EQ(written.size(), 10U);
    const std::vector<elements::SetLines> august = Sets(TestData("elements-2026-08.txt"));
    for (const elements::SetLines& set : written) {
        bool newer = false;
        for (const elements::SetLines& later : august) newer = newer || later.Line1 == set.Line1;
        EXPECT_EQ(newer, set.Line1.substr(18, 2) == "26") << set.Name;
    }
}

TEST_F(ElementUpdateTest, SourcesNotDueKeepTheirSetsOfTheOldFile)
{
    EXPECT_EQ(Update({"/weather.txt"}).Outcome, UpdateOutcome::Written);
    const network::UpdateReport report = Update({"/weather.txt", "/newer.txt"}, false, 60);
    EXPECT_EQ(report.Outcome, UpdateOutcome::Written);
    EXPECT_EQ(report.Sets, 10);
    EXPECT_EQ(report.KeptFromOld, 3);
}

TEST_F(ElementUpdateTest, NoAnswerIsToldWithItsReasonAndAskedAgainLater)
{
    const std::string closed = "http://127.0.0.1:1/none";
    network::UpdateRequest request{{closed}, output, folder.File(settings::kSourceStampsFileName), false, now};
    network::UpdateReport report = network::UpdateElements(request, fetcher);
    EXPECT_EQ(report.Sources[0].State, SourceState::NoAnswer);
    EXPECT_FALSE(report.Sources[0].Reason.empty());
    EXPECT_FALSE(folder.Exists(elements::kDefaultElementFileName));
    request.Now += settings::kSourceInterval;
    EXPECT_EQ(network::UpdateElements(request, fetcher).Sources[0].State, SourceState::NoAnswer);
}

TEST_F(ElementUpdateTest, RedirectsAreFollowedUpToThree)
{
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
    EXPECT_EQ(settings::ReadElementSources(path), settings::kDefaultElementSources);
    const std::vector<std::string> sources = {"https://a.example/x?y=1&z=2", "http://b.example/"};
    ASSERT_TRUE(settings::WriteElementSources(path, sources));
    EXPECT_EQ(settings::ReadElementSources(path), sources);
    EXPECT_EQ(settings::ParseElementSources("  # note\n\n a \r\na\nb\x01\n"), std::vector<std::string>{"a"});

    const std::string stampsPath = folder.File(settings::kSourceStampsFileName);
    const settings::SourceStamps stamps = {{"https://a.example/x", {1800000000, 200, -1, ""}}, {"http://b", {5, 404, -1, ""}}};
    ASSERT_TRUE(settings::WriteSourceStamps(stampsPath, stamps));
    const settings::SourceStamps read = settings::ReadSourceStamps(stampsPath);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read.at("http://b").Status, 404);
    EXPECT_EQ(read.at("https://a.example/x").AskedAt, 1800000000);
    folder.Write(settings::kSourceStampsFileName, "garbage\nx\ty\tz\n12\t200\t\n");
    EXPECT_TRUE(settings::ReadSourceStamps(stampsPath).empty());
}

}  // namespace
