// Installing sets on the satellite buttons, removing them, and the button reset of the save.
#include "elements/satellite_install.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "orbit/element_set.h"

namespace elements {
namespace {

using Slots = std::vector<int>;   // the slots on buttons 0.., the rest empty

// Fourteen loaded sets; slots 1 and 5 are two different sets with the same name. The install
// list shows them in name order: line k is slot kOrder[k].
const char* const kNames[] = {"NOAA 19", "METOP-B", "NOAA 15", "ISS (ZARYA)", "NOAA 19",
                              "SAT A",   "SAT B",   "SAT C",   "SAT D",       "SAT E",
                              "SAT F",   "SAT G",   "SAT H",   "SAT I"};
const std::vector<int> kOrder = {0, 4, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

class SatelliteButtons : public ::testing::Test {
protected:
    SatelliteButtons()
    {
        for (int slot = 1; slot <= 14; ++slot) sets[slot].Name = kNames[slot - 1];
        sets.Count = 14;
    }

    // Puts the given slots on buttons 0.. with their names as captions; slot 0 is an empty button.
    void Install(const Slots& installed)
    {
        slots.fill(0);
        captions.fill(kEmptyCaption);
        for (std::size_t button = 0; button < installed.size(); ++button) {
            slots[button] = static_cast<std::int16_t>(installed[button]);
            if (installed[button] != 0) captions[button] = sets[installed[button]].Name;
        }
    }

    // The buttons must read exactly as if `expected` had been installed.
    void ExpectButtons(const Slots& expected) const
    {
        for (std::size_t button = 0; button < settings::kSatelliteButtons; ++button) {
            SCOPED_TRACE("button " + std::to_string(button));
            const int slot = button < expected.size() ? expected[button] : 0;
            EXPECT_EQ(slots[button], slot);
            EXPECT_EQ(captions[button], slot == 0 ? std::string(kEmptyCaption) : sets[slot].Name);
        }
        EXPECT_EQ(slots[settings::kSatelliteButtons], 0);
    }

    Buttons buttons() { return {slots, captions}; }

    orbit::SetTable sets;
    std::array<std::int16_t, settings::kSatelliteButtons + 1> slots{};
    std::array<std::string, settings::kSatelliteButtons> captions;
    int selectedSlot = 2;
};

const Slots kElevenTaken = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};

TEST_F(SatelliteButtons, InstallGoesOnTheFirstEmptyButtonUnlessTheNameIsAlreadyThere)
{
    struct Case {
        const char* name;
        Slots before;
        int line;
        Slots after;
        int button;   // -1: nothing installed
        int selected;
        bool hidden;
    };
    const Case cases[] = {
        {"fills the first empty button", {1, 2}, 1, {1, 2, 4}, 2, 4, true},
        {"fills a gap before later buttons", {1, 2, 0, 3}, 1, {1, 2, 4, 3}, 2, 4, true},
        {"never fills an empty button 0", {0, 2}, 1, {0, 2, 4}, 2, 4, true},
        {"the set on button 0: nothing installed, still selected", {1, 2}, 4, {1, 2}, -1, 1, true},
        {"the set on a later button: nothing installed", {1, 2, 3}, 2, {1, 2, 3}, -1, 2, true},
        {"a second set of a shown name cannot go on", {2, 1}, 5, {2, 1}, -1, 5, true},
        {"a second set of a name on button 0 cannot go on", {1}, 5, {1}, -1, 5, true},
        {"a name after the first empty button does not count", {2, 0, 1}, 5, {2, 5, 1}, 1, 5, true},
        {"buttons 0..10 taken: button 11 is filled", kElevenTaken, 13, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}, 11, 13, true},
        {"all taken: button 11 is replaced", {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}, 14,
         {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14}, 11, 14, true},
        {"all taken: button 11 is replaced even by its own set", {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}, 13,
         {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}, 11, 13, true},
        {"line 0 is outside the list", {1, 2}, 0, {1, 2}, -1, 2, false},
        {"a line past the list's end", {1, 2}, 15, {1, 2}, -1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install(c.before);
        selectedSlot = 2;
        const InstallResult result = InstallSet(sets, kOrder, c.line, buttons());
        if (result.Select) selectedSlot = *result.Select;
        ExpectButtons(c.after);
        EXPECT_EQ(result.Button, c.button);
        EXPECT_EQ(result.WriteSettings, c.button >= 0);
        EXPECT_EQ(result.HideList, c.hidden);
        EXPECT_EQ(selectedSlot, c.selected);
    }
}

TEST_F(SatelliteButtons, RemovalListShowsTheInstalledButtonsInOrder)
{
    Install({1, 0, 3});
    captions[11] = "SAT I";
    EXPECT_EQ(RemovalList(captions), (std::vector<std::string>{"NOAA 19", "NOAA 15", "SAT I"}));
    Install({});
    EXPECT_TRUE(RemovalList(captions).empty());
}

TEST_F(SatelliteButtons, RemovingClosesTheGapAndEmptiesButton11)
{
    const Slots allTaken = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13};
    struct Case {
        const char* name;
        Slots before;
        int line;
        Slots after;
        bool removed;
    };
    const Case cases[] = {
        {"the middle one of three", {1, 2, 3}, 1, {1, 3}, true},
        {"the first of three", {1, 2, 3}, 0, {2, 3}, true},
        {"the last of three", {1, 2, 3}, 2, {1, 2}, true},
        {"the first of twelve", allTaken, 0, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}, true},
        {"button 11 of twelve", allTaken, 11, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}, true},
        {"the only satellite stays", {1}, 0, {1}, false},
        {"a line past the list's end", {1, 2}, 2, {1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install(c.before);
        EXPECT_EQ(RemoveSatellite(c.line, buttons()).Removed, c.removed);
        ExpectButtons(c.after);
    }
}

TEST_F(SatelliteButtons, SaveLeavesOnlySlot1OnButton0AndSelectsSlot0)
{
    Install({2, 3, 4, 6});
    selectedSlot = 3;
    selectedSlot = ResetButtonsForSave(sets, buttons());
    ExpectButtons({1});
    EXPECT_EQ(captions[0], "NOAA 19");
    EXPECT_EQ(selectedSlot, 0);
}

// Several lines at once go on the free buttons in the order given, skip a name already on a
// button, never take button 11 over, and count what found no free button.
TEST_F(SatelliteButtons, SeveralSetsGoOnTheFreeButtonsAndTheRestAreCounted)
{
    struct Case {
        const char* name;
        Slots before;
        std::vector<int> lines;
        Slots after;
        int installed, leftOut;
    };
    const Case cases[] = {
        {"in the order given, gaps first", {1, 0, 3}, {6, 7, 2}, {1, 6, 3, 7, 2}, 3, 0},
        {"names on a button and lines outside the list are skipped", {1, 4}, {4, 1, 0, 99, 2, 2}, {1, 4, 2}, 1, 0},
        {"slot 5 shares its name with slot 1 on button 0", {1}, {5}, {1}, 0, 0},
        {"full buttons leave the rest out", kElevenTaken, {13, 14}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install(c.before);
        const MultiInstallResult result = InstallSets(sets, kOrder, c.lines, buttons());
        EXPECT_EQ(result.Installed, c.installed);
        EXPECT_EQ(result.LeftOut, c.leftOut);
        ExpectButtons(c.after);
    }
}

// After a load each button finds its satellite again by catalogue number, then by name; one
// whose satellite is gone is emptied; when none is found, button 0 takes the fallback.
TEST_F(SatelliteButtons, ALoadKeepsEachButtonsSatelliteWhereverItIsInTheNewFile)
{
    for (int slot = 1; slot <= 14; ++slot) sets[slot].CatalogNumber = std::to_string(10000 + slot);
    Install({1, 3, 0, 4, 6});
    const auto carried = CarriedSets(sets, buttons());
    EXPECT_EQ(carried[1], (SetIdentity{"10003", "NOAA 15"}));
    EXPECT_EQ(carried[2], SetIdentity{});

    // The new file: slot 1 ISS (same number), slot 2 NOAA 19 (same number), slot 3 a NOAA 15
    // with a new number (found by name), no SAT A.
    orbit::SetTable next;
    const std::pair<const char*, const char*> newSets[] = {
        {"10004", "ISS (ZARYA)"}, {"10001", "NOAA 19"}, {"99999", "NOAA 15"}, {"10005", "NOAA 19"}};
    for (const auto& [number, name] : newSets) {
        ++next.Count;
        next[next.Count].CatalogNumber = number;
        next[next.Count].Name = name;
    }
    EXPECT_TRUE(KeepCarriedSets(next, carried, 1, buttons()));
    EXPECT_EQ(slots[0], 2);
    EXPECT_EQ(slots[1], 3);
    EXPECT_EQ(slots[2], 0);
    EXPECT_EQ(slots[3], 1);
    EXPECT_EQ(slots[4], 0);
    EXPECT_EQ(captions[3], "ISS (ZARYA)");
    EXPECT_EQ(captions[4], kEmptyCaption);
    EXPECT_EQ(SlotOfSet(next, {"10005", "NOAA 19"}), 4);   // the number wins over the name

    // The same file again changes nothing.
    const auto again = CarriedSets(next, buttons());
    EXPECT_FALSE(KeepCarriedSets(next, again, 1, buttons()));

    // A file without any of them: button 0 takes the fallback.
    orbit::SetTable other;
    other.Count = 2;
    other[1].Name = "SAT X";
    other[2].Name = "SAT Y";
    EXPECT_TRUE(KeepCarriedSets(other, again, 2, buttons()));
    EXPECT_EQ(slots[0], 2);
    EXPECT_EQ(captions[0], "SAT Y");
    for (std::size_t b = 1; b < settings::kSatelliteButtons; ++b) EXPECT_EQ(slots[b], 0) << b;
}

}  // namespace
}  // namespace elements
