// The display switches of the "&Map" menu and the window state written at exit.
#include "display/display_harness.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using namespace controller_test;

// ---------------------------------------------------------------------------------------------
// The display switches

TEST(Switches, SunAndMoonToggleAndAreSetUpAgainOnEachPress)
{
    // Each row ties one menu switch to the state getter that reports it, the table slot its object
    // fills, the name that slot must hold again after the press, and the marker style drawn for
    // it.
    struct Case {
        const char* name;
        std::function<void(DisplayController&)> press;
        bool (DisplayState::*shown)() const;
        int slot;
        const char* objectName;
        MarkerStyle style;
    };
    const Case cases[] = {
        {"F2", [](DisplayController& c) { c.ToggleSun(); }, &DisplayState::SunShown, orbit::kSunSlot, "SUN",
         MarkerStyle::Sun},
        {"F3", [](DisplayController& c) { c.ToggleMoon(); }, &DisplayState::MoonShown, orbit::kMoonSlot, "MOON",
         MarkerStyle::Moon},
    };
    // A fresh harness per row keeps the sun row from leaving the sun shown when the moon row
    // starts.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        h.Start();
        DisplayController& c = h.controller;
        // True as soon as any marker in the current scene has the row's style, so it does not
        // matter where in the scene the marker lands.
        const auto drawn = [&] {
            for (const Marker& m : ItemsOf<Marker>(h.Scene()))
                if (m.Style == k.style) return true;
            return false;
        };

        // The object starts hidden, so the first press must show it (1) and the second must hide
        // it again (0).
        for (const int expected : {1, 0}) {
            SCOPED_TRACE(expected);
            // The slot name is spoiled before every press, so the check below proves that each
            // press writes the object's name back, not only the first one.
            c.tracker().model.setTable()[k.slot].Name = "SCRATCH";   // as an element load leaves it
            // Marking the map drawn first means that the MapUpToDate of 0 after the press can only
            // come from the press itself.
            c.tracker().state.MarkMapDrawn();
            k.press(c);
            EXPECT_EQ((c.tracker().state.*k.shown)(), expected);
            EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
            EXPECT_EQ(c.tracker().model.setTable()[k.slot].Name, k.objectName);
            // The tick redraws, and the marker must follow the switch: present after the first
            // press, gone after the second.
            h.TickAt(12, 0, 30);
            EXPECT_EQ(drawn(), expected == 1);
        }
    }
}

TEST_F(BusyMap, FootprintsOffLeaveMarkersAndNames)
{
    DisplayController& c = h.controller;
    c.tracker().state.MarkMapDrawn();
    c.ToggleFootprints();
    EXPECT_EQ(c.tracker().state.FootprintsShown(), 0);
    EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
    // With footprints off, the scene holds only the X item and one M and L pair for each of the
    // five names below, and no P items.
    Redraw(3);
    EXPECT_EQ(Kinds(h.Scene()), "XMLMLMLMLML");
    EXPECT_EQ(LabelTexts(h.Scene()), (std::vector<std::string>{"SUN", "MOON", "NOAA 15", "NOAA 19", "NOAA 19"}));

    c.ToggleFootprints();
    EXPECT_EQ(c.tracker().state.FootprintsShown(), 1);
    Redraw(3);
    // Switching footprints back on puts one P after each of the five M and L pairs and leaves the
    // rest of the scene as it was.
    EXPECT_EQ(Kinds(h.Scene()), "XMLPMLPMLPMLPMLP");
}

// With index 4, the orbit count is the selected satellite's revolutions per day with the fraction
// dropped: 14.27 gives 14 and 15.49 gives 15. An index outside the menu gives no tracks, and every
// row still marks the map for redrawing.
TEST(Switches, GroundTrackChoice)
{
    struct Case {
        const char* name;
        int selected;
        int index;
        std::int16_t orbits;
    };
    const Case cases[] = {
        {"no tracks", 1, 0, 0},
        {"two orbits", 1, 2, 2},
        {"24 hours of NOAA 15 (14.27 per day)", 1, 4, 14},
        {"24 hours of the ISS (15.49 per day)", 6, 4, 15},
        {"an index past the menu", 1, 5, 0},
        {"a negative index", 1, -1, 0},
    };
    // One harness serves all rows, because each row sets its own selection and overwrites
    // TrackOrbits.
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.tracker().model.Select(k.selected);
        c.tracker().state.MarkMapDrawn();
        c.SetGroundTracks(static_cast<GroundTracks>(k.index));
        EXPECT_EQ(c.tracker().state.TrackOrbits, k.orbits);
        EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
    }

    // "24 hours" keeps the count of the satellite selected when it was chosen.
    c.tracker().model.Select(6);
    // Chosen while slot 6 (15.49 per day) is selected, so the count is fixed at 15 here.
    c.SetGroundTracks(GroundTracks::OneDay);
    c.tracker().model.Select(1);
    c.RedrawDisplay();
    // Selecting slot 1 afterwards and redrawing does not recompute the count from its 14.27 per
    // day.
    EXPECT_EQ(c.tracker().state.TrackOrbits, 15);
    const std::vector<Path> paths = ItemsOf<Path>(h.Scene());
    ASSERT_EQ(paths.size(), 4u);   // track and outline of button 0, then of the selected
    // The selected satellite's track, paths[2], has 15 × 50 + 1 = 751 points for the 15 orbits.
    EXPECT_EQ(Flat(paths[2]).size(), 15u * 50 + 1);
}

TEST(Switches, SwitchingMapsTwiceReturnsToTheFirstPictureAndWritesEachTime)
{
    struct Case {
        const char* name;
        std::int16_t centre;
        int first, switched;
    };
    // The starting picture depends on the centre (3 at 0 degrees, 4 at 180), and the switched
    // picture is two lower (1 and 2).
    const Case cases[] = {{"centred on 0 degrees", 0, 3, 1}, {"centred on 180 degrees", 1, 4, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        settings::StationSettings s;
        s.MapCentre = k.centre;
        h.WriteSettings(s);
        h.Start();
        DisplayController& c = h.controller;
        EXPECT_EQ(c.tracker().state.MapPicture, k.first);

        const int pictures[] = {k.switched, k.first};
        // The relief flag starts at 1, so the first press writes 0 and the second writes 1 again.
        const std::int16_t relief[] = {0, 1};
        for (int press = 0; press < 2; ++press) {
            SCOPED_TRACE(press);
            c.tracker().state.MarkMapDrawn();
            c.ToggleReliefMap();
            EXPECT_EQ(c.tracker().state.MapPicture, pictures[press]);
            EXPECT_EQ(c.tracker().state.MapUpToDate(), 0);
            // The settings file is read back after every press, which proves that each press saves
            // at once and keeps the centre as it was.
            const std::optional<settings::StationSettings> file = settings::ParseStationSettings(h.folder.Read(settings::kSettingsFileName));
            ASSERT_TRUE(file.has_value());
            EXPECT_EQ(file->ReliefMap, relief[press]);
            EXPECT_EQ(file->MapCentre, k.centre);
        }
    }
}

TEST(Switches, ExitWritesThePositionInTwipsAndTheSwitches)
{
    struct Case {
        const char* name;
        int left, top;
        std::int16_t leftTwips, topTwips;
    };
    // Pixels become twips at 15 to 1 (100 gives 1500 and 200 gives 3000). In the second row, 3000
    // × 15 = 45000 and -45000 fall outside 16 bits and are clamped to 32767 and -32768.
    const Case cases[] = {
        {"on the screen", 100, 200, 1500, 3000},
        {"beyond 16 bits of twips", 3000, -3000, 32767, -32768},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        h.Start();
        ASSERT_TRUE(h.controller.WriteWindowState(k.left, k.top));
        const settings::WindowStateRead saved = settings::ParseWindowState(h.folder.Read(settings::kWindowStateFileName));
        // Complete requires that the written file gives back every field, not only the two
        // position fields checked here.
        ASSERT_TRUE(saved.Complete);
        EXPECT_EQ(saved.State.WindowLeft, k.leftTwips);
        EXPECT_EQ(saved.State.WindowTop, k.topTwips);
    }
}

TEST(Switches, ExitThenStartAgainRestoresTheSwitches)
{
    // Both trackers share this folder, so the second one starts from the files the first one
    // wrote.
    TempFolder shared;
    shared.Write("Default.kep", TestData(kRealFile));
    orbit::FixedClock clock(kNoon);
    RecordingNotifier notifier;
    // Four values are given, and the remaining entries up to kSatelliteButtons are zero.
    const std::array<std::int16_t, settings::kSatelliteButtons + 1> buttons{1, 1, 0, 1};
    {
        // The first tracker lives only in this block and is destroyed before the second one
        // starts.
        Tracker firstTracker(clock, shared.path(), notifier);
        DisplayController first(firstTracker);
        first.Start();
        first.Activate();
        for (int b = 0; b <= settings::kSatelliteButtons; ++b)
            first.tracker().buttons.SetShown(b, buttons[static_cast<std::size_t>(b)]);
        // The sun and moon start hidden, so these two presses show them.
        first.ToggleSun();
        first.ToggleMoon();
        first.SetGroundTracks(GroundTracks::TwoOrbits);
        // These two values are set directly rather than through the menu, yet they must still
        // survive the restart.
        first.tracker().state.AlertsOn = 0;
        first.tracker().model.TimeBarLocal = 1;
        ASSERT_TRUE(first.WriteWindowState(100, 200));
    }
    Tracker secondTracker(clock, shared.path(), notifier);
    DisplayController second(secondTracker);
    const StartOutput out = second.Start();

    ASSERT_TRUE(out.WindowPosition.has_value());
    // The position comes back in pixels after passing through twips: 100 × 15 = 1500, then 1500 /
    // 15 = 100.
    EXPECT_EQ(*out.WindowPosition, (ScenePoint{100, 200}));
    EXPECT_EQ(second.tracker().buttons.AllShown(), buttons);
    EXPECT_EQ(second.tracker().state.SunShown(), 1);
    EXPECT_EQ(second.tracker().state.MoonShown(), 1);
    EXPECT_EQ(second.tracker().state.TrackOrbits, 2);
    EXPECT_EQ(second.tracker().state.AlertsOn, 0);
    EXPECT_EQ(second.tracker().model.TimeBarLocal, 1);
    // A restart with the sun and moon shown must also put their names back into their table slots.
    EXPECT_EQ(second.tracker().model.setTable()[orbit::kSunSlot].Name, "SUN");
    EXPECT_EQ(second.tracker().model.setTable()[orbit::kMoonSlot].Name, "MOON");
}

}  // namespace
}  // namespace display
