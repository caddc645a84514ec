/*
 * Tests the element library from the parsing of two-line sets up to the set table and the default
 * file. Free tests cover the field reader, the set reader with its end states and line alignment,
 * and the name and inclination filter. The ElementFileTest fixture gives each test its own
 * temporary folder, a model on a fixed clock, a settings file, a recording notifier and a library
 * tied to all of them. Its Load helper writes a file, clears the set count and loads the file, and
 * LoadedSets reads the table back. SaveDefaultTest adds the byte-exact checks on the Default.kep
 * file written into the start-up folder.
 */
#include "elements/element_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/notifier.h"
#include "settings/settings_files.h"
#include "orbit/clock.h"
#include "orbit/orbital_model.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace {

using elements::ElementLibrary;
using elements::LoadResult;
using elements::ReadEnd;
using elements::SetLines;
using test_support::TempFolder;
using test_support::TestData;

const char* const kRealFile = "elements-2025-12.txt";   // ten sets, LF line ends

// Name and catalogue number of the ten sets of the real file, in file order.
const std::vector<std::string> kRealSets = {
    "NOAA 15/25338",     "NOAA 18/28654",     "NOAA 19/33591",          "METOP-B/38771",
    "METOP-C/43689",     "ISS (ZARYA)/25544", "METEOR-M2 3/57166",      "METEOR-M2 4/59051",
    "NOAA 20 (JPSS-1)/43013",               "NOAA 21 (JPSS-2)/54234",
};

// A set that the weather filter drops (GOES is not one of the codes).
const std::string kGoes =
    "GOES 16\n"
    "1 41866U 16071A   25361.50000000 -.00000252  00000+0  00000+0 0  9991\n"
    "2 41866   0.1208 270.7437 0001312 211.9447 167.3906  1.00272100 33208\n";

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // The search starts again after the inserted text, so a replacement that contains the searched
    // text, such as "\n" to "\r\n", is not replaced a second time and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only lines ended by '\n' are returned, so a last line with no line end is dropped, and a CR
    // before the LF stays in the line.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// `count` sets named "NOAA 1".."NOAA count" with the lines of the real sets in turn; every one
// passes the weather filter.
std::string ManySets(int count, const std::string& lineEnd)
{
    const std::vector<std::string> real = Lines(TestData(kRealFile));
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::size_t first = static_cast<std::size_t>(i % 10) * 3;
        text += "NOAA " + std::to_string(i + 1) + lineEnd + real[first + 1] + lineEnd + real[first + 2] + lineEnd;
    }
    return text;
}

using test_support::RecordingNotifier;

// A model, its settings file and the element library, all in a fresh start-up folder.
class ElementFileTest : public ::testing::Test {
protected:
    // The library gets this address and puts it into the text of the no-elements message, which
    // the expected text below repeats.
    static constexpr const char* kAddress = "https://example.org/weather.txt";

    // Each test starts on a model set up afresh before any load.
    ElementFileTest() { model.InitModel(); }

    // Loads a file as the loading panel does: the count is set to 0 before the load.
    LoadResult Load(const std::string& fileName, const std::string& contents)
    {
        return LoadPath(folder.Write(fileName, contents));
    }
    LoadResult LoadPath(const std::string& path)
    {
        library.ElementFilePath = path;
        // Clearing the count first matches the loading panel.
        // TheCountStartsAgainFromZeroOnceTheFileIsOpen shows that the library also starts at slot
        // 1 when the count is left over.
        model.setTable().Count = 0;
        return library.LoadElementFile();
    }

    // "name/catalogue number" of slots 1..count.
    std::vector<std::string> LoadedSets() const
    {
        std::vector<std::string> sets;
        for (int slot = 1; slot <= model.setTable().Count; ++slot)
            sets.push_back(model.setTable()[slot].Name + "/" + model.setTable()[slot].CatalogNumber);
        return sets;
    }

    std::array<std::int16_t, settings::kSatelliteButtons + 1> ButtonsOnDisk() const
    {
        // The buttons are read from the file on disk, not from the settings held in memory, so a
        // test can tell which changes were written.
        const auto read = settings::ParseStationSettings(folder.Read(settings::kSettingsFileName));
        EXPECT_TRUE(read.has_value());
        // If the file does not parse, the EXPECT above records the failure and an all-zero array
        // is returned, so the caller's comparison still runs.
        return read ? read->ButtonSet : std::array<std::int16_t, settings::kSatelliteButtons + 1>{};
    }

    TempFolder folder;
    // A fixed instant keeps anything in the model that depends on the date the same on every run.
    orbit::FixedClock clock{{2025, 12, 28, 12, 0, 0}};
    settings::SettingsFile settings{folder.File(settings::kSettingsFileName)};
    orbit::OrbitalModel model{clock, settings};
    RecordingNotifier notifier;
    // Members are built in the order they are declared, so folder, clock, settings, model and
    // notifier all exist before the library that takes them.
    ElementLibrary library{model, settings, notifier, folder.path(), kAddress};
};

// ---------------------------------------------------------------------------------------------
// Reading fields and sets

TEST(FieldReaderTest, SplitsLinesAndCommasTrimsBlanksAndSkipsEmptyFields)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> fields;
        bool atEndAfterLastField;
    };
    // atEndAfterLastField is false only when blank lines follow the last field. The reader is at
    // its end only once nothing but its terminator is left, and a later Next that fails moves it
    // there.
    const Case cases[] = {
        {"CR LF, LF and CR line ends", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}, true},
        {"no line end after the last field", "a\nb", {"a", "b"}, true},
        {"blanks and tabs around a field, not inside", "  lead\t and trail \t\r\n", {"lead\t and trail"}, true},
        {"a comma ends a field", "NOAA 15, PRIMARY\n", {"NOAA 15", "PRIMARY"}, true},
        {"empty fields and blank lines skipped", "x,,y\n\n\r\n  \n\t\rz\n", {"x", "y", "z"}, true},
        {"a comma at the line end", "a,\r\nb\r\n", {"a", "b"}, true},
        {"blank lines after the last field", "a\r\n\r\n", {"a"}, false},
        {"only blank lines", "\r\n \r\n", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        elements::FieldReader reader(c.text);
        std::vector<std::string> fields;
        std::string field;
        while (fields.size() < c.fields.size() && reader.Next(field)) fields.push_back(field);
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(reader.AtEnd(), c.atEndAfterLastField);
        EXPECT_FALSE(reader.Next(field));
        EXPECT_TRUE(reader.AtEnd());
    }
}

std::vector<std::string> ReadNames(const std::string& text, ReadEnd& end, int limit = 1000)
{
    std::vector<std::string> names;
    // The first callback is asked before each set and returns false once limit names are held. The
    // second callback collects each set's name.
    end = elements::ReadElementSets(
        text, [&] { return static_cast<int>(names.size()) < limit; },
        [&](const SetLines& set) { names.push_back(set.Name); });
    return names;
}

TEST(ReadElementSetsTest, EndsOfTheText)
{
    const std::string real = TestData(kRealFile);
    const std::vector<std::string> tenNames = {"NOAA 15", "NOAA 18",     "NOAA 19",     "METOP-B",          "METOP-C",
                                               "ISS (ZARYA)", "METEOR-M2 3", "METEOR-M2 4", "NOAA 20 (JPSS-1)", "NOAA 21 (JPSS-2)"};
    struct Case {
        const char* name;
        std::string text;
        ReadEnd end;
        std::size_t sets;
    };
    // "Broken" means the text ended inside a set or after trailing blanks. The sets completed
    // before that point are still delivered, as the counts of 10 show.
    const Case cases[] = {
        {"every set read", real, ReadEnd::EndOfText, 10},
        {"no line end after the last line", real.substr(0, real.size() - 1), ReadEnd::EndOfText, 10},
        {"empty text", "", ReadEnd::EndOfText, 0},
        {"a blank line at the end", real + "\n", ReadEnd::Broken, 10},
        {"blanks on a last line", real + "   ", ReadEnd::Broken, 10},
        {"ends after a name", real + "NOAA 99\n", ReadEnd::Broken, 10},
        {"ends after line 1", real + "NOAA 99\n" + Lines(real)[1] + "\n", ReadEnd::Broken, 10},
        {"ends while shifting", real + "junk\nmore junk\nstill junk\nand more\n", ReadEnd::Broken, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadEnd end{};
        const std::vector<std::string> names = ReadNames(c.text, end);
        EXPECT_EQ(end, c.end);
        // Each case expects the first c.sets of the ten names, in file order.
        EXPECT_EQ(names, std::vector<std::string>(tenNames.begin(), tenNames.begin() + static_cast<long>(c.sets)));
    }
}

TEST(ReadElementSetsTest, StopsWhenAskedBeforeASet)
{
    ReadEnd end{};
    // With a limit of 4 the fifth request is refused, so the read ends as Stopped after four sets.
    EXPECT_EQ(ReadNames(TestData(kRealFile), end, 4).size(), 4u);
    EXPECT_EQ(end, ReadEnd::Stopped);
    // At the end of the text the question is not asked: the read is complete.
    EXPECT_EQ(ReadNames(TestData(kRealFile), end, 10).size(), 10u);
    EXPECT_EQ(end, ReadEnd::EndOfText);
}

TEST(ReadElementSetsTest, AlignmentShiftsStrayFieldsOut)
{
    const std::vector<std::string> real = Lines(TestData(kRealFile));
    const std::string set1 = real[0] + "\n" + real[1] + "\n" + real[2] + "\n";
    const std::string set2 = real[3] + "\n" + real[4] + "\n" + real[5] + "\n";
    std::string epochPointOnly = real[1];
    epochPointOnly[34] = '0';
    std::string derivativePointOnly = real[1];
    // Index 23 is the epoch point, so here only the column 35 point is left.
    derivativePointOnly[23] = '5';
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a stray line before the first set", "Weather satellites\n" + set1 + set2, {"NOAA 15", "NOAA 18"}},
        {"two stray lines between sets", set1 + "x\ny\n" + set2, {"NOAA 15", "NOAA 18"}},
        {"a comma in the name", "NOAA 15,  PRIMARY \n" + real[1] + "\n" + real[2] + "\n", {"PRIMARY"}},
        {"line 1 aligned by its epoch point alone", "NOAA 15\n" + epochPointOnly + "\n" + real[2] + "\n", {"NOAA 15"}},
        {"line 1 aligned by its column 35 point alone", "NOAA 15\n" + derivativePointOnly + "\n" + real[2] + "\n",
         {"NOAA 15"}},
        {"a shift needs line 2's point as well", "stray\njunk\n" + std::string(23, 'A') + ".\n" + set1, {"NOAA 15"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadEnd end{};
        EXPECT_EQ(ReadNames(c.text, end), c.names);
        EXPECT_EQ(end, ReadEnd::EndOfText);
    }
}

TEST(SetFilterTest, WeatherSatellitesAndTheStation)
{
    struct Case {
        const char* name;
        int filter;
        std::string setName;
        std::string inclination;   // columns 9-16 of line 2
        bool accepted;
    };
    // Under filter 0 a set must pass both the name test and an inclination rounded to a whole
    // number above 40. Halves go to the even number: 40.5 gives 40 and 39.5 gives 40, both
    // rejected, while 41.5 gives 42 and is accepted. Names shorter than three letters pass the
    // name test. Filter 1 accepts every set, and every other value, negative ones included,
    // accepts none.
    const Case cases[] = {
        {"NOAA at 99.2", 0, "NOAA 18", " 99.2000", true},
        {"METEOSAT at 5", 0, "METEOSAT-11", "  5.0000", false},
        {"GOES at 99", 0, "GOES 16", " 99.0000", false},
        {"GOES at 0.1", 0, "GOES 16", "  0.1208", false},
        {"ISS at 51.6", 0, "ISS (ZARYA)", " 51.6319", true},
        {"ETO over 40", 0, "ETOILE", " 45.0000", true},
        {"ETO at 40", 0, "ETOILE", " 40.0000", false},
        {"40.5 rounds to 40", 0, "NOAA 15", " 40.5000", false},
        {"40.6 rounds to 41", 0, "NOAA 15", " 40.6000", true},
        {"39.5 rounds to 40", 0, "NOAA 15", " 39.5000", false},
        {"41.5 rounds to 42", 0, "NOAA 15", " 41.5000", true},
        {"lower-case name", 0, "noaa 15", " 98.5211", true},
        {"the OKE code", 0, "OKEAN-O", " 97.9000", true},
        {"any three letters of the run: TOK", 0, "TOKYO-1", " 97.9000", true},
        {"any three letters of the run: ESF", 0, "ESFERA", " 97.9000", true},
        {"letters not in the run", 0, "TERRA", " 98.2000", false},
        {"a two-letter name", 0, "No", " 98.5000", true},
        {"an empty name", 0, "", " 98.5000", true},
        {"no number reads as 0", 0, "NOAA 15", "  abc   ", false},
        {"all sets: GOES", 1, "GOES 16", "  0.1208", true},
        {"other filter values: none", 2, "NOAA 15", " 98.5211", false},
        {"negative filter value: none", -1, "NOAA 15", " 98.5211", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SetLines set{c.setName, "1 25338U 98030A   25361.27265759  .00000181  00000+0  91586-4 0  9993",
                           "2 25338 " + c.inclination + "  21.4354 0011153 127.8106 232.4087 14.27076894436775"};
        EXPECT_EQ(elements::PassesSetFilter(c.filter, set), c.accepted);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

TEST_F(ElementFileTest, StartsOnTheDefaultFileOfTheStartupFolder)
{
    // The default path is Default.kep inside the start-up folder given to the library, and a new
    // library points at it from the start.
    EXPECT_EQ(library.DefaultElementFilePath(), folder.File("Default.kep"));
    EXPECT_EQ(library.ElementFilePath, library.DefaultElementFilePath());
}

TEST_F(ElementFileTest, LoadsTheRealFileInFileOrder)
{
    const LoadResult result = Load("real.txt", TestData(kRealFile));
    EXPECT_EQ(LoadedSets(), kRealSets);
    EXPECT_FALSE(result.TimerOff);
    EXPECT_TRUE(result.ButtonsChecked);
    EXPECT_TRUE(notifier.messages.empty());
    // Slots start at 1, so slot 6 is the sixth set of the file and slot 10 the last one.
    EXPECT_FLOAT_EQ(model.setTable()[6].Inclination, 51.6319f);
    EXPECT_DOUBLE_EQ(model.setTable()[10].MeanMotion, 14.19528261);
}

TEST_F(ElementFileTest, LineEndsBlankLinesAndStrayLinesGiveTheSameSets)
{
    const std::string lf = TestData(kRealFile);
    std::string spaced;   // blank lines between sets, indented and padded lines
    for (const std::string& line : Lines(lf)) spaced += (line[0] == '1' ? "\t " : "") + line + "  \n" + (line[0] == '2' ? "\n \n" : "");
    // The last three characters are the "\n \n" after the final set. Trailing blank lines would
    // leave the read Broken and skip the button check that this case expects.
    spaced.resize(spaced.size() - 3);   // no blank lines after the last set
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"LF", lf},
        {"CR LF", Replace(lf, "\n", "\r\n")},
        {"CR", Replace(lf, "\n", "\r")},
        {"blank lines between sets", spaced},
        {"blank lines between sets, CR LF", Replace(spaced, "\n", "\r\n")},
        {"a stray first line", "Two-line elements of weather satellites\n" + lf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadResult result = Load("sets.txt", c.text);
        EXPECT_EQ(LoadedSets(), kRealSets);
        EXPECT_TRUE(result.ButtonsChecked);
        EXPECT_FLOAT_EQ(model.setTable()[1].Inclination, 98.5211f);
    }
}

TEST_F(ElementFileTest, ANameWithACommaTakesTheTextAfterIt)
{
    Load("comma.txt", Replace(TestData(kRealFile), "NOAA 18\n", "NOAA 18, NOAA-18 spare\n"));
    std::vector<std::string> expected = kRealSets;
    expected[1] = "NOAA-18 spare/28654";
    EXPECT_EQ(LoadedSets(), expected);
}

TEST_F(ElementFileTest, TheWeatherFilterDecidesWhichSetsLoad)
{
    // The same GOES lines appear twice: once as "GOES 16" before the real sets and once renamed
    // "TERRA" after them. Filter 0 drops both copies, filter 1 keeps all twelve sets, and filter 2
    // keeps none.
    const std::string mixed = kGoes + TestData(kRealFile) + Replace(kGoes, "GOES 16", "TERRA");
    std::vector<std::string> all = {"GOES 16/41866"};
    all.insert(all.end(), kRealSets.begin(), kRealSets.end());
    all.push_back("TERRA/41866");

    settings.settings().SetFilter = 0;
    Load("mixed.txt", mixed);
    EXPECT_EQ(LoadedSets(), kRealSets);

    settings.settings().SetFilter = 1;
    Load("mixed.txt", mixed);
    EXPECT_EQ(LoadedSets(), all);

    settings.settings().SetFilter = 2;
    // When no set passes, the library falls back to the built-in set and turns the timer off.
    EXPECT_TRUE(Load("mixed.txt", mixed).TimerOff);
    EXPECT_EQ(LoadedSets(), std::vector<std::string>{"NOAA 17/27453"});
}

TEST_F(ElementFileTest, LoadsAtMost500Sets)
{
    // After 500 sets the reader is told to stop, so 100 of the 600 sets are counted as left out.
    const LoadResult result = Load("600.txt", ManySets(600, "\r\n"));
    EXPECT_EQ(model.setTable().Count, 500);
    EXPECT_EQ(model.setTable()[1].Name, "NOAA 1");
    EXPECT_EQ(model.setTable()[500].Name, "NOAA 500");
    EXPECT_EQ(model.setTable()[500].CatalogNumber, "54234");   // the tenth real set's lines
    EXPECT_TRUE(result.ButtonsChecked);
    EXPECT_EQ(result.LeftOut, 100);
    // The message names only the file, without its folder.
    EXPECT_EQ(elements::MakeLeftOutMessage("/x/600.txt", result.LeftOut).Text,
              "600.txt holds more than 500 sets: the last 100 were left out");
    EXPECT_EQ(Load("500.txt", ManySets(500, "\n")).LeftOut, 0);
}

TEST_F(ElementFileTest, TheCountStartsAgainFromZeroOnceTheFileIsOpen)
{
    library.ElementFilePath = folder.Write("real.txt", TestData(kRealFile));
    model.setTable().Count = 7;   // a caller that did not clear the count
    library.LoadElementFile();
    EXPECT_EQ(LoadedSets(), kRealSets);
}

TEST_F(ElementFileTest, ButtonCheckClearsButtons0To7BeyondTheCount)
{
    auto& buttons = settings.settings().ButtonSet;
    // The array has kSatelliteButtons + 1 entries.
    buttons = {3, 10, 11, 0, 500, 7, 12, 2, 30, 31, 32, 33, 0};
    // This places a scratch set in slot kSunSlot so the test can see the slot being overwritten.
    model.StoreElementSet(orbit::kSunSlot, "SCRATCH", "", "");
    // The last set read is dropped by the weather filter; it still goes to slot 0.
    const LoadResult result = Load("real-and-goes.txt", TestData(kRealFile) + kGoes);

    EXPECT_TRUE(result.ButtonsChecked);
    EXPECT_EQ(model.setTable().Count, 10);
    // After a complete read of 10 sets, entries 0-7 that point past slot 10 (11, 500 and 12) are
    // cleared. Entries 8-11 keep 30-33, since only buttons 0-7 are checked.
    const std::array<std::int16_t, settings::kSatelliteButtons + 1> expected = {3, 10, 0, 0, 0, 7, 0, 2, 30, 31, 32, 33, 0};
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(model.setTable()[orbit::kSunSlot].Name, "GOES 16");
    EXPECT_EQ(model.setTable()[orbit::kSunSlot].CatalogNumber, "41866");
    // The selection follows button 0, which is 3 and within the count.
    EXPECT_EQ(model.SelectedSlot(), 3);
}

TEST_F(ElementFileTest, SelectedSlotFollowsButton0)
{
    struct Case {
        const char* name;
        std::string text;
        std::int16_t button0;
        int selected;
        std::int16_t button0After;
    };
    const std::string real = TestData(kRealFile);
    const Case cases[] = {
        {"button 0 empty", real, 0, 1, 0},
        {"button 0 on slot 4", real, 4, 4, 4},
        {"button 0 on the last slot", real, 10, 10, 10},
        {"button 0 beyond the count is cleared", real, 11, 1, 0},
        {"broken file: button 0 beyond the count stays", real + "\n", 12, 1, 12},
        {"broken file: button 0 within the count", real + "\n", 4, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.settings().ButtonSet[0] = c.button0;
        // Selecting an impossible slot before each load shows that the load itself sets the
        // selection.
        model.Select(99);
        Load("sets.txt", c.text);
        EXPECT_EQ(model.SelectedSlot(), c.selected);
        EXPECT_EQ(settings.settings().ButtonSet[0], c.button0After);
    }
}

TEST_F(ElementFileTest, ABrokenFileKeepsItsSetsAndSkipsTheButtonCheck)
{
    const std::string real = TestData(kRealFile);
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"ends with blank lines", Replace(real, "\n", "\r\n") + "\r\n\r\n"},
        {"ends inside a set", real + "NOAA 99\n" + Lines(real)[1] + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.settings().ButtonSet = {1, 2, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        const LoadResult result = Load("broken.txt", c.text);
        EXPECT_FALSE(result.ButtonsChecked);
        EXPECT_FALSE(result.TimerOff);
        EXPECT_EQ(LoadedSets(), kRealSets);
        // Button 2 points past the ten loaded sets, yet it stays because a broken read skips the
        // check.
        EXPECT_EQ(settings.settings().ButtonSet[2], 50);
        EXPECT_TRUE(notifier.messages.empty());
    }
}

TEST_F(ElementFileTest, NoSetGivesTheMessageAndTheBuiltInSet)
{
    // The expected text is compared byte for byte, including its mix of CR LF and lone LF line
    // ends.
    const std::string expectedText =
        "Your application does not contain a file of Keplerian\r\n"
        "elements (2-line element sets).\r\n"
        "Download the latest Keplers from the Celestrak site at:\r\n"
        "\r\n"
        "https://example.org/weather.txt\n"
        "\r\n"
        "Then use the <File/Load 2-line file> menu to load\n"
        "them then save them as defaults.";
    enum class Source { File, Missing, Folder };
    struct Case {
        const char* name;
        Source source;
        std::string contents;
        bool buttonsChecked;
        std::string readProblem;   // told before the no-elements message; empty for none
    };
    static const char kBinary[] = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\n\x80\x81,\r\0\xFE\n";
    // Only the empty file ends its read at the end of the text, so only in that case does the
    // button check run after the fallback.
    const Case cases[] = {
        {"empty file", Source::File, "", true, ""},
        {"binary file", Source::File, std::string(kBinary, sizeof kBinary - 1), false, ""},
        {"text that is no element file", Source::File, "Hello,\nworld\nthird line\nfourth line\n", false, ""},
        {"missing default file", Source::Missing, "", false, ""},
        {"a folder", Source::Folder, "", false, "Could not read folder.txt: it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first loads the real file and writes the buttons to disk, so the later checks
        // can tell what the failed load changed in memory and what it wrote.
        Load("real.txt", TestData(kRealFile));
        auto& buttons = settings.settings().ButtonSet;
        buttons = {4, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        ASSERT_TRUE(settings.WriteStationSettings());
        notifier.messages.clear();

        // Default.kep is never created in this test, so the Missing case reads a path that does
        // not exist.
        std::string path = library.DefaultElementFilePath();   // never written here
        if (c.source == Source::File) path = folder.Write("other.txt", c.contents);
        // The assignment inside the call sets path before the folder is created at that path.
        if (c.source == Source::Folder) std::filesystem::create_directories(path = folder.File("folder.txt"));
        const LoadResult result = LoadPath(path);

        EXPECT_TRUE(result.TimerOff);
        EXPECT_EQ(result.ButtonsChecked, c.buttonsChecked);
        ASSERT_EQ(notifier.messages.size(), c.readProblem.empty() ? 1u : 2u);
        if (!c.readProblem.empty()) {
            EXPECT_EQ(notifier.messages.front().Text, c.readProblem);
        }
        EXPECT_EQ(notifier.messages.back().Kind, "information");
        EXPECT_EQ(notifier.messages.back().Title, "NO WXSAT ELEMENTS FOUND");
        EXPECT_EQ(notifier.messages.back().Text, expectedText);
        EXPECT_EQ(LoadedSets(), std::vector<std::string>{"NOAA 17/27453"});
        EXPECT_FLOAT_EQ(model.setTable()[1].Inclination, 98.7412f);
        EXPECT_EQ(model.currentSatellite().SatName, "NOAA 17");
        // Button 0 is set to slot 1, where the built-in set now lies.
        EXPECT_EQ(buttons[0], 1);
        // Button 3 (7) is cleared only when the button check ran, because the built-in fallback
        // leaves a count of 1.
        EXPECT_EQ(buttons[3], c.buttonsChecked ? 0 : 7);
        // The load asks its caller to write the settings; it writes nothing itself.
        EXPECT_TRUE(result.WriteSettings);
        // The disk still holds the buttons written before the load, while memory has changed.
        EXPECT_EQ(ButtonsOnDisk(), (std::array<std::int16_t, settings::kSatelliteButtons + 1>{4, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST(NoElementsMessageTest, BuiltInSetAndDefaultAddress)
{
    EXPECT_EQ(elements::kBuiltInSet.Name, "NOAA 17");
    EXPECT_EQ(elements::kBuiltInSet.Line1, "1 27453U 02032A   03156.41801487  .00000252  00000-0  13064-3 0  4357");
    EXPECT_EQ(elements::kBuiltInSet.Line2, "2 27453  98.7412 226.9776 0012616  51.8552 308.3759 14.23358604 49166");
    const elements::NoElementsMessage message = elements::MakeNoElementsMessage(elements::kDefaultElementsAddress);
    // The address sits between a CR LF blank line and an LF followed by a CR LF blank line.
    EXPECT_NE(message.Text.find("\r\n\r\n" + std::string(elements::kDefaultElementsAddress) + "\n\r\nThen use"),
              std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The list of loaded sets in name order

TEST_F(ElementFileTest, FillSetListOrdersByUpperCasedNames)
{
    auto& table = model.setTable();
    const std::vector<std::string> names = {"beta", "_x", "GAMMA", "alpha", "zeta", "\xC9toile"};
    for (std::size_t i = 0; i < names.size(); ++i) table[static_cast<int>(i) + 1].Name = names[i];
    table.Count = 6;
    library.FillSetList();
    // Upper-cased: ZETA (Z = 90) before _X (95); bytes above 127 come last.
    EXPECT_EQ(library.SetOrder(), (std::vector<int>{0, 4, 1, 3, 5, 2, 6}));
    EXPECT_EQ(library.SetListNames(), (std::vector<std::string>{"alpha", "beta", "GAMMA", "zeta", "_x", "\xC9toile"}));

    table.Count = 2;
    library.FillSetList();
    EXPECT_EQ(library.SetOrder(), (std::vector<int>{0, 1, 2}));

    table.Count = 0;
    library.FillSetList();
    // With no sets the order still holds its leading 0, while the name list is empty.
    EXPECT_EQ(library.SetOrder(), std::vector<int>{0});
    EXPECT_TRUE(library.SetListNames().empty());
}

TEST_F(ElementFileTest, FillSetListKeepsEqualNamesTogether)
{
    auto& table = model.setTable();
    table[1].Name = "noaa 15";
    table[2].Name = "METOP-B";
    table[3].Name = "NOAA 15";
    table.Count = 3;
    library.FillSetList();
    const std::vector<int>& order = library.SetOrder();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[1], 2);
    // The two names that are equal once upper-cased fill positions 2 and 3 in either order. The
    // test does not fix their order.
    EXPECT_EQ(std::min(order[2], order[3]), 1);
    EXPECT_EQ(std::max(order[2], order[3]), 3);
}

TEST_F(ElementFileTest, FillSetListOfTheRealFile)
{
    Load("real.txt", TestData(kRealFile));
    library.FillSetList();
    EXPECT_EQ(library.SetListNames(),
              (std::vector<std::string>{"ISS (ZARYA)", "METEOR-M2 3", "METEOR-M2 4", "METOP-B", "METOP-C", "NOAA 15",
                                        "NOAA 18", "NOAA 19", "NOAA 20 (JPSS-1)", "NOAA 21 (JPSS-2)"}));
}

// ---------------------------------------------------------------------------------------------
// Saving the default element file

class SaveDefaultTest : public ElementFileTest {
protected:
    // Every save test begins with this old default in place so that a failed save can be seen to
    // leave it.
    const std::string oldDefault = "OLD DEFAULT\n\nwith LF lines, kept as it is\n";

    std::string DefaultFile() const { return folder.Read(elements::kDefaultElementFileName); }
};

TEST_F(SaveDefaultTest, CopiesTheSetsUnfilteredWithCrLfAndNoBlankLines)
{
    folder.Write(elements::kDefaultElementFileName, oldDefault);
    const std::vector<std::string> real = Lines(TestData(kRealFile));
    // The source holds a stray line, a filtered GOES set, blank lines, a padded and indented first
    // real set, a comma-named second set and a last line with no line end.
    const std::string source = "Stray first line\n" + kGoes + "\n\n  " + real[0] + "  \n\t" + real[1] + "\n\n" + real[2] +
                               "\nNOAA 18, NOAA-18 spare\n" + real[4] + "\n" + real[5];
    settings.settings().SetFilter = 0;
    Load("source.txt", source);
    ASSERT_EQ(LoadedSets(), (std::vector<std::string>{"NOAA 15/25338", "NOAA-18 spare/28654"}));

    EXPECT_TRUE(library.SaveDefaultElementFile());
    // The save copies every set from the source, including the GOES set the filter dropped. It
    // uses CR LF, drops stray and blank lines and padding, and keeps the name after the comma.
    EXPECT_EQ(DefaultFile(), Replace(kGoes, "\n", "\r\n") + real[0] + "\r\n" + real[1] + "\r\n" + real[2] +
                                 "\r\nNOAA-18 spare\r\n" + real[4] + "\r\n" + real[5] + "\r\n");
    // The set table is not touched by saving.
    EXPECT_EQ(LoadedSets(), (std::vector<std::string>{"NOAA 15/25338", "NOAA-18 spare/28654"}));
    // Saving does not move ElementFilePath to the default file.
    EXPECT_EQ(library.ElementFilePath, folder.File("source.txt"));
}

TEST_F(SaveDefaultTest, CopiesAll600SetsWhileLoadingReads500)
{
    // The load stops at 500 sets, but the save reads the source again and copies all 600.
    Load("600.txt", ManySets(600, "\n") + "\n\n");   // trailing blank lines: the read breaks off after set 600
    EXPECT_EQ(model.setTable().Count, 500);
    EXPECT_TRUE(library.SaveDefaultElementFile());
    EXPECT_EQ(DefaultFile(), ManySets(600, "\r\n"));

    // Loading the saved default hits the same 500-set limit.
    LoadPath(library.DefaultElementFilePath());
    EXPECT_EQ(model.setTable().Count, 500);
    EXPECT_EQ(model.setTable()[500].Name, "NOAA 500");
}

TEST_F(SaveDefaultTest, ASourceThatBreaksOffGivesTheSetsBefore)
{
    const std::string real = TestData(kRealFile);
    struct Case {
        const char* name;
        std::string source;
    };
    const Case cases[] = {
        {"ends inside a set", real + "NOAA 99\n" + Lines(real)[1] + "\n"},
        {"ends with blank lines", real + "\n  \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(elements::kDefaultElementFileName, oldDefault);
        library.ElementFilePath = folder.Write("source.txt", c.source);
        EXPECT_TRUE(library.SaveDefaultElementFile());
        // When the source breaks off, the saved default holds only the ten complete sets before
        // the break, converted to CR LF.
        EXPECT_EQ(DefaultFile(), Replace(real, "\n", "\r\n"));
    }
}

TEST_F(SaveDefaultTest, AnUnreadableSourceLeavesTheOldFile)
{
    std::filesystem::create_directories(folder.File("a folder"));
    // A missing source and a folder given as the source both fail, and the old default file is
    // left as it was.
    for (const std::string& source : {folder.File("missing.txt"), folder.File("a folder")}) {
        SCOPED_TRACE(source);
        folder.Write(elements::kDefaultElementFileName, oldDefault);
        library.ElementFilePath = source;
        EXPECT_FALSE(library.SaveDefaultElementFile());
        EXPECT_EQ(DefaultFile(), oldDefault);
    }
}

TEST_F(SaveDefaultTest, ATargetThatCannotBeWrittenGivesFalse)
{
    const std::string source = folder.Write("source.txt", TestData(kRealFile));

    // The start-up folder does not exist.
    ElementLibrary nowhere(model, settings, notifier, folder.File("no such folder"));
    nowhere.ElementFilePath = source;
    EXPECT_FALSE(nowhere.SaveDefaultElementFile());
    // A failed save does not create the start-up folder.
    EXPECT_FALSE(folder.Exists("no such folder"));

    // The default file's name is taken by a folder, which stays as it was.
    std::filesystem::create_directories(folder.File("blocked/Default.kep"));
    folder.Write("blocked/Default.kep/inside.txt", "kept");
    ElementLibrary blocked(model, settings, notifier, folder.File("blocked"));
    blocked.ElementFilePath = source;
    EXPECT_FALSE(blocked.SaveDefaultElementFile());
    EXPECT_EQ(folder.Read("blocked/Default.kep/inside.txt"), "kept");
}

TEST_F(SaveDefaultTest, AReadOnlyStartupFolderKeepsTheOldFile)
{
    // The superuser ignores permission bits, so the check could not fail as expected.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    std::filesystem::create_directories(folder.File("read-only"));
    folder.Write("read-only/Default.kep", oldDefault);
    ElementLibrary readOnly(model, settings, notifier, folder.File("read-only"));
    readOnly.ElementFilePath = folder.Write("source.txt", TestData(kRealFile));

    ASSERT_EQ(::chmod(folder.File("read-only").c_str(), 0555), 0);
    // The permissions are restored before the result is checked, so a failed expectation cannot
    // leave an unremovable folder behind.
    const bool saved = static_cast<bool>(readOnly.SaveDefaultElementFile());
    ::chmod(folder.File("read-only").c_str(), 0755);
    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.Read("read-only/Default.kep"), oldDefault);
}

TEST_F(SaveDefaultTest, SavingTheDefaultFileOntoItselfLeavesIt)
{
    // LF lines and blank lines: a copy would change the bytes.
    const std::string contents = TestData(kRealFile) + "\n\n";
    folder.Write(elements::kDefaultElementFileName, contents);
    std::filesystem::create_symlink(folder.File(elements::kDefaultElementFileName), folder.File("link.kep"));
    // The default file is given directly, through a "/./" path and through a symlink. Every form
    // reaches the same file, and the save returns true without rewriting its LF and blank-line
    // bytes.
    for (const std::string& path : {library.DefaultElementFilePath(), folder.path() + "/./Default.kep", folder.File("link.kep")}) {
        SCOPED_TRACE(path);
        library.ElementFilePath = path;
        EXPECT_TRUE(library.SaveDefaultElementFile());
        EXPECT_EQ(DefaultFile(), contents);
        // The default file stays a regular file and is not replaced by a link.
        EXPECT_FALSE(std::filesystem::is_symlink(folder.File(elements::kDefaultElementFileName)));
    }
}

}  // namespace
