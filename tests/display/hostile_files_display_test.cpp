// The tracker on hostile ground: a start-up folder where nothing can be written, element files
// that give no set or cannot be used, temporaries left by a killed save, and files too large to
// read.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "display/display_controller.h"
#include "orbit/clock.h"
#include "settings/safe_file.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace display {
namespace {

using test_support::RecordingNotifier;
using test_support::TempFolder;
using test_support::TestData;

const char* const kRealFile = "elements-2025-12.txt";   // NOAA 15 in slot 1 .. NOAA 21 in slot 10

// A tracker started in a given folder.
struct Started {
    explicit Started(const std::string& folder) : tracker(clock, folder, notifier), controller(tracker) {}
    void Start()
    {
        controller.Start();
        controller.Activate();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : notifier.messages) texts.push_back(m.Text);
        return texts;
    }
    // The names drawn on the map.
    std::vector<std::string> DrawnNames() const
    {
        std::vector<std::string> names;
        for (const SceneItem& item : controller.LastRedraw().Scene.Items)
            if (const auto* label = std::get_if<Label>(&item)) names.push_back(label->Text);
        return names;
    }

    orbit::FixedClock clock{{2025, 12, 28, 12, 0, 30}};
    RecordingNotifier notifier;
    Tracker tracker;
    DisplayController controller;
};

const char* const kNoElements = "NO WXSAT ELEMENTS FOUND";

TEST(HostileDisplay, WhereNothingCanBeWrittenEachFileIsToldOnceAndTheTrackerRuns)
{
    TempFolder folder;
    const struct {
        const char* name;
        std::string startupFolder;
        std::vector<std::string> told;
    } cases[] = {
        // The start-up folder is a file: nothing in it can be read or written.
        {"folder is a file", folder.Write("not-a-folder", "x"),
         {"Could not write Zenitrak.ini: Not a directory", "Could not write ZeniTrak.cfg: Not a directory"}},
        // Folders stand where the two files belong.
        {"folders in the way", folder.File("in-the-way"),
         {"Could not write Zenitrak.ini: Is a directory", "Could not write ZeniTrak.cfg: Is a directory"}},
    };
    std::filesystem::create_directories(folder.File("in-the-way/ZeniTrak.cfg"));
    std::filesystem::create_directories(folder.File("in-the-way/Zenitrak.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Started t(c.startupFolder);
        t.Start();
        t.controller.ToggleReliefMap();
        t.controller.ToggleReliefMap();
        EXPECT_FALSE(t.controller.WriteWindowState(10, 20));
        // Each file once, then the no-elements message of the missing element file.
        std::vector<std::string> texts = t.Texts();
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(t.notifier.messages[2].Title, kNoElements);
        texts.pop_back();
        EXPECT_EQ(texts, c.told);
        // The values stay in memory.
        EXPECT_EQ(t.tracker.settings().ReliefMap, 1);
        EXPECT_EQ(t.tracker.settings().StationName, "Birmingham");
    }
}

TEST(HostileDisplay, ASaveNeverEmptiesTheDefaultFile)
{
    TempFolder folder;
    folder.Write("Default.kep", TestData(kRealFile));
    TempFolder elsewhere;
    Started t(folder.path());
    t.Start();

    // A file without sets leaves the loaded sets; it is never offered for saving.
    elsewhere.Write("notes.txt", "nothing here\n");
    t.controller.LoadElementFile(elsewhere.path(), "notes.txt");
    EXPECT_EQ(t.tracker.model.setTable().Count, 10);
    EXPECT_FALSE(t.tracker.state.SaveItemShown);

    // A source that gave sets at its load but none at the save leaves the old default file.
    const std::string source = elsewhere.Write("weather.tle", TestData(kRealFile));
    t.controller.LoadElementFile(elsewhere.path(), "weather.tle");
    EXPECT_TRUE(t.tracker.state.SaveItemShown);
    elsewhere.Write("weather.tle", "truncated by another program\n");
    t.notifier.messages.clear();
    t.controller.SaveDefaultElementSet();
    EXPECT_EQ(folder.Read("Default.kep"), TestData(kRealFile));
    ASSERT_EQ(t.notifier.messages.size(), 1u);
    EXPECT_EQ(t.notifier.messages[0].Text, "weather.tle holds no element set. The default element file is kept as it was.");
}

TEST(HostileDisplay, TheStartRemovesTemporariesThatAKilledSaveLeft)
{
    TempFolder folder;
    folder.Write("Default.kep", TestData(kRealFile));
    for (const char* name : {"Default.kep.tmp-a1B2c3", "ZeniTrak.cfg.tmp-XyZ789", "Zenitrak.ini.tmp-000aaa",
                             "ZenitrakSize.ini.tmp-Q1w2E3", "PassCommands.cfg.tmp-aaaaaa", "PassCommands.log.tmp-bbbbbb",
                             "7_day.txt.tmp-cccccc", "14_day.txt.tmp-dddddd", "NOAA19.TXT.tmp-eeeeee",
                             "METEORM2.TXT.tmp-ffffff", ".TXT.tmp-gggggg"})
        folder.Write(name, std::string(4096, '\0'));
    // Not the tracker's: other files' temporaries, and names a monthly list never has.
    for (const char* name : {"Default.kep.keep", "notes.txt.tmp-hhhhhh", "NOAA-19.TXT.tmp-iiiiii",
                             "NOAA19XYZ.TXT.tmp-jjjjjj", "NOAA19.txt.tmp-kkkkkk"})
        folder.Write(name, "mine");
    Started t(folder.path());
    t.Start();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Default.kep", "Default.kep.keep", "NOAA-19.TXT.tmp-iiiiii",
                                               "NOAA19.txt.tmp-kkkkkk", "NOAA19XYZ.TXT.tmp-jjjjjj", "ZeniTrak.cfg",
                                               "Zenitrak.ini", "notes.txt.tmp-hhhhhh"}));
}

TEST(HostileDisplay, AnElementFileThatCannotBeReadIsToldAndTheBuiltInSetStandsIn)
{
    TempFolder folder;
    const std::string huge = folder.Write("Default.kep", "");
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(settings::kMaxReadBytes) + 1), 0);
    Started t(folder.path());
    t.Start();
    ASSERT_EQ(t.notifier.messages.size(), 2u);
    EXPECT_EQ(t.notifier.messages[0].Text, "Could not read Default.kep: it is larger than 8 MB");
    EXPECT_EQ(t.notifier.messages[1].Title, kNoElements);
    EXPECT_EQ(t.tracker.model.setTable()[1].Name, "NOAA 17");
}

TEST(HostileDisplay, AByteOrderMarkDoesNotBecomePartOfTheFirstName)
{
    TempFolder folder;
    folder.Write("Default.kep", "\xEF\xBB\xBF" + TestData(kRealFile));
    Started t(folder.path());
    t.Start();
    EXPECT_EQ(t.tracker.model.setTable()[1].Name, "NOAA 15");
    EXPECT_EQ(t.controller.ButtonCaption(0), "NOAA 15");
}

// A set whose elements cannot be used is drawn nowhere and its button says why.
TEST(HostileDisplay, ASetThatDoesNotSetUpIsDrawnNowhere)
{
    const struct {
        const char* name;
        const char* line2;
    } cases[] = {
        {"NOAA 99 ECC", "2 99991  98.0000 100.0000 9999999  90.0000 270.0000 14.20000000 10000"},
        {"NOAA 99 ZERO", "2 99992  98.0000 100.0000 0002500  90.0000 270.0000  0.00000000 10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("Default.kep", TestData(kRealFile) + c.name +
                                        "\n1 99991U 90037B   25361.50000000  .00001000  00000+0  50000-4 0  9990\n" +
                                        c.line2 + "\n");
        settings::StationSettings s;
        s.ButtonSet = {1, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        folder.Write("ZeniTrak.cfg", settings::FormatStationSettings(s));
        Started t(folder.path());
        t.Start();
        ASSERT_EQ(t.tracker.model.setTable()[11].Name, c.name);
        t.controller.ToggleSatelliteShown(1);   // show it
        t.controller.RedrawDisplay();
        const std::vector<std::string> drawn = t.DrawnNames();
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.name), 0);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "NOAA 15"), 2);   // shown and selected
        EXPECT_EQ(t.controller.ButtonWarning(1), std::string("The elements of ") + c.name + " cannot be used");
        EXPECT_EQ(t.controller.ButtonWarning(0), "");

        // Selected, it is drawn nowhere either, and the panel shows no values for it.
        t.controller.SelectOnly(1);
        t.controller.RedrawDisplay();
        EXPECT_EQ(t.DrawnNames(), std::vector<std::string>{});
        EXPECT_EQ(t.controller.LastRedraw().Labelx[0], c.name);
        EXPECT_EQ(t.controller.LastRedraw().Labelx[7], "");
    }
}

// A file of more than 500 sets says how many were left out; the first 500 are loaded.
TEST(HostileDisplay, AFileOfMoreThan500SetsSaysHowManyWereLeftOut)
{
    TempFolder folder;
    const std::string real = TestData(kRealFile);
    // The two element lines of the file's first set, under new names.
    const std::size_t line2 = real.find('\n') + 1;
    const std::size_t line4 = real.find('\n', real.find('\n', line2) + 1) + 1;
    std::string many;
    for (int n = 1; n <= 503; ++n) many += "NOAA " + std::to_string(n) + "\n" + real.substr(line2, line4 - line2);
    folder.Write("Default.kep", many);
    Started t(folder.path());
    t.Start();
    EXPECT_EQ(t.tracker.model.setTable().Count, 500);
    EXPECT_EQ(t.Texts(), std::vector<std::string>{"Default.kep holds more than 500 sets: the last 3 were left out"});
}

// A set whose drag term leaves no orbit at the shown instant sets up but is drawn nowhere there,
// and its panel values stay blank; its button names no fault, as its elements are whole.
TEST(HostileDisplay, ASetWithNoOrbitAtTheShownInstantIsDrawnNowhere)
{
    TempFolder folder;
    const std::string name = "NOAA 99 FALLING";
    folder.Write("Default.kep", TestData(kRealFile) + name +
                                    "\n1 99991U 90037B   25361.50000000 99999.9990  00000+0  50000-4 0  9990\n"
                                    "2 99991  98.0000 100.0000 0002500  90.0000 270.0000 14.20000000 10000\n");
    settings::StationSettings s;
    s.ButtonSet = {1, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    folder.Write("ZeniTrak.cfg", settings::FormatStationSettings(s));
    Started t(folder.path());
    t.Start();
    ASSERT_EQ(t.tracker.model.setTable()[11].Name, name);
    ASSERT_TRUE(t.tracker.model.ElementsUsable(11));
    t.controller.ToggleSatelliteShown(1);
    t.controller.RedrawDisplay();
    std::vector<std::string> drawn = t.DrawnNames();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), name), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "NOAA 15"), 2);

    t.controller.SelectOnly(1);
    t.controller.RedrawDisplay();
    EXPECT_EQ(t.DrawnNames(), std::vector<std::string>{});
    EXPECT_EQ(t.controller.LastRedraw().Labelx[0], name);
    for (const std::size_t i : {1, 3, 4, 5, 6, 7}) EXPECT_EQ(t.controller.LastRedraw().Labelx[i], "") << i;
}

}  // namespace
}  // namespace display
