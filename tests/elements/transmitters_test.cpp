// The picks of DownlinkPicks.cfg and which downlink a satellite is followed on: a picked
// transmitter while it is offered, otherwise the line of Downlinks.cfg.
#include "elements/transmitters.h"

#include <gtest/gtest.h>

#include "settings/transmitter_picks.h"
#include "support/temp_folder.h"

namespace {

using test_support::TempFolder;
using test_support::TestData;

TEST(TransmitterPicksTest, GoodLinesAreKeptAndBadOnesCounted)
{
    int bad = 0;
    const settings::TransmitterPicks picks = settings::ParseTransmitterPicks(
        "33591 Wx9DgpGQHVsvW6NPTnrSoP\r\n\n25544 first\n25544 GsN6h8VWj5Qn7n4aLcW7ZS\n"
        "NOAA19 abc\n0 abc\n33591\n57166 has\"quote\n28654 two words\n1234567890 abc\n",
        &bad);
    EXPECT_EQ(picks, (settings::TransmitterPicks{{25544, "GsN6h8VWj5Qn7n4aLcW7ZS"}, {33591, "Wx9DgpGQHVsvW6NPTnrSoP"}}));
    EXPECT_EQ(bad, 6);
    EXPECT_EQ(settings::ParseTransmitterPicks(settings::FormatTransmitterPicks(picks)), picks);
}

TEST(ChooseDownlinkTest, APickedTransmitterGoesBeforeTheFileWhileItIsOffered)
{
    TempFolder folder;
    folder.Write(settings::kTransmittersFileName, TestData("satnogs-transmitters.json"));
    settings::DownlinkTable table = settings::DownlinkTable::Defaults();
    table.Set("NOAA 19", 137105000);

    const struct {
        const char* Picks;
        const char* Catalog;
        std::int64_t Hz;
        bool Picked;
        const char* Lost;
    } cases[] = {
        {"", "33591", 137105000, false, ""},                                       // no pick: the file's line
        {"33591 b6GBM3nkjKsfFJE6kdnq7S\n", "33591", 1698000000, true, ""},        // the picked HRPT
        {"33591 b6GBM3nkjKsfFJE6kdnq7S\n", "25338", 137105000, false, ""},        // another satellite's pick
        {"33591 Ye8mN4jtVvWZhR3qB7UucP\n", "33591", 137105000, false, "Ye8mN4jtVvWZhR3qB7UucP"},   // invalid now
        {"33591 GsN6h8VWj5Qn7n4aLcW7ZS\n", "33591", 137105000, false, "GsN6h8VWj5Qn7n4aLcW7ZS"},   // the ISS's
    };
    for (const auto& c : cases) {
        folder.Write(settings::kTransmitterPicksFileName, c.Picks);
        const elements::DownlinkPicking picking = elements::LoadDownlinkPicking(folder.path());
        EXPECT_EQ(picking.Kept.size(), 5u);
        const elements::ChosenDownlink chosen = elements::ChooseDownlink("NOAA 19", c.Catalog, table, picking);
        EXPECT_EQ(chosen.Hz, c.Hz) << c.Picks;
        EXPECT_EQ(chosen.Picked.has_value(), c.Picked) << c.Picks;
        EXPECT_EQ(chosen.LostPick, c.Lost) << c.Picks;
        // Downlinks.cfg's own frequency, or a pick, is not the retired built-in downlink.
        EXPECT_FALSE(elements::IsRetiredDownlink("NOAA 19", chosen)) << c.Picks;
    }
    // The built-in NOAA 19 downlink is retired; METOP-B's is not.
    folder.Write(settings::kTransmitterPicksFileName, "");
    const settings::DownlinkTable builtIn = settings::DownlinkTable::Defaults();
    const elements::DownlinkPicking none = elements::LoadDownlinkPicking(folder.path());
    EXPECT_TRUE(elements::IsRetiredDownlink("NOAA 19", elements::ChooseDownlink("NOAA 19", "33591", builtIn, none)));
    EXPECT_FALSE(elements::IsRetiredDownlink("METOP-B", elements::ChooseDownlink("METOP-B", "38771", builtIn, none)));

    // A kept list that is not sound picks nothing and says why.
    folder.Write(settings::kTransmitterPicksFileName, "33591 b6GBM3nkjKsfFJE6kdnq7S\n");
    folder.Write(settings::kTransmittersFileName, TestData("satnogs-transmitters.json").substr(0, 500));
    const elements::DownlinkPicking broken = elements::LoadDownlinkPicking(folder.path());
    EXPECT_TRUE(broken.Kept.empty());
    EXPECT_FALSE(broken.KeptProblem.empty());
    EXPECT_EQ(elements::ChooseDownlink("NOAA 19", "33591", table, broken).Hz, 137105000);
}

}  // namespace
