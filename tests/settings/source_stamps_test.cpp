// ElementSources.stamps: each source's last asking, its status, the sets it gave and why no
// answer came; lines of the older form (seconds, status, address) still read.
#include <gtest/gtest.h>

#include "settings/element_sources.h"
#include "support/temp_folder.h"

namespace {

using settings::SourceStamp;
using settings::SourceStamps;

std::string Fields(const SourceStamp& s)
{
    return std::to_string(s.AskedAt) + " " + std::to_string(s.Status) + " " + std::to_string(s.Sets) + " [" + s.Reason + "]";
}

TEST(SourceStamps, WrittenStampsReadBackWithReasonsOnOneLine)
{
    test_support::TempFolder folder;
    const std::string path = folder.File(settings::kSourceStampsFileName);
    const SourceStamps stamps = {{"https://a.example/x?y=1", {1800000000, 200, 12, ""}},
                                 {"http://b/", {5, 0, 0, "Could not\tconnect\r\nto server"}},
                                 {"http://c/", {7, 503, 0, ""}}};
    ASSERT_TRUE(settings::WriteSourceStamps(path, stamps));
    const SourceStamps read = settings::ReadSourceStamps(path);
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(Fields(read.at("https://a.example/x?y=1")), "1800000000 200 12 []");
    EXPECT_EQ(Fields(read.at("http://b/")), "5 0 0 [Could not connect  to server]");
    EXPECT_EQ(Fields(read.at("http://c/")), "7 503 0 []");
}

TEST(SourceStamps, OlderLinesReadAndBrokenLinesAreSkipped)
{
    test_support::TempFolder folder;
    folder.Write(settings::kSourceStampsFileName,
                 "1766916000\t404\thttp://old/\r\n"          // the older form: sets and reason not known
                 "1766916000\t200\thttp://new/\t3\tfine\n"
                 "1766916000\t200\thttp://four/\t3\n"         // neither form
                 "1766916000\t200\thttp://sets/\tmany\t\n"    // sets not a number
                 "1766916000\t200\thttp://minus/\t-2\t\n"     // below "not known"
                 "garbage\n12\t200\t\n");
    const SourceStamps read = settings::ReadSourceStamps(folder.File(settings::kSourceStampsFileName));
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(Fields(read.at("http://old/")), "1766916000 404 -1 []");
    EXPECT_EQ(Fields(read.at("http://new/")), "1766916000 200 3 [fine]");
}

}  // namespace
