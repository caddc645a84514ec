// OMM texts (JSON, CSV, XML) read as the two-line sets of the same values, Alpha-5 catalogue
// numbers, and the merge of sets by catalogue number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_controller.h"
#include "display/tracker.h"
#include "elements/alpha5.h"
#include "elements/element_file.h"
#include "elements/element_merge.h"
#include "elements/omm_readers.h"
#include "elements/omm_sets.h"
#include "orbit/clock.h"
#include "orbit/orbital_model.h"
#include "settings/settings_files.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace {

using elements::ElementFormat;
using elements::OmmRecord;
using elements::SetLines;
using test_support::TempFolder;
using test_support::TestData;

std::vector<SetLines> Sets(const std::string& text)
{
    std::vector<SetLines> sets;
    elements::ReadElementSets(
        text, [] { return true; }, [&sets](const SetLines& set) { sets.push_back(set); });
    return sets;
}

// The OMM record of the first real set, NOAA 15, as CelesTrak writes it.
OmmRecord Noaa15()
{
    // Every value is text, as the readers give it. The expected lines in the tests below derive
    // from it. For example, the epoch 06:32:37.615776 is 23557.615776 s of 86400, the fraction
    // 0.27265759, on day 334 + 27 = 361 of 2025, hence "25361.27265759". MEAN_MOTION_DOT 1.81e-6
    // becomes ".00000181" and BSTAR 9.1586e-5 becomes "91586-4".
    return {{"OBJECT_NAME", "NOAA 15"},      {"OBJECT_ID", "1998-030A"},        {"EPOCH", "2025-12-27T06:32:37.615776"},
            {"MEAN_MOTION", "14.27076894"},  {"ECCENTRICITY", ".0011153"},      {"INCLINATION", "98.5211"},
            {"RA_OF_ASC_NODE", "21.4354"},   {"ARG_OF_PERICENTER", "127.8106"}, {"MEAN_ANOMALY", "232.4087"},
            {"NORAD_CAT_ID", "25338"},       {"ELEMENT_SET_NO", "999"},         {"REV_AT_EPOCH", "43677"},
            {"BSTAR", "9.1586e-5"},          {"MEAN_MOTION_DOT", "1.81e-6"},    {"MEAN_MOTION_DDOT", "0"}};
}

TEST(Alpha5Test, NumbersAndTheirFiveColumnsBothWays)
{
    struct Case {
        long number;
        const char* text;
    };
    const Case cases[] = {{0, "00000"},      {25338, "25338"},  {99999, "99999"}, {100000, "A0000"},
                          {179999, "H9999"}, {180000, "J0000"}, {229999, "N9999"}, {230000, "P0000"},
                          {270001, "T0001"}, {339999, "Z9999"}};
    for (const Case& c : cases) {
        EXPECT_EQ(elements::CatalogueText(c.number), std::optional<std::string>(c.text)) << c.number;
        EXPECT_EQ(elements::CatalogueNumber(c.text), std::optional<long>(c.number)) << c.text;
    }
    // Leading spaces before a short number are read as the number, but a leading space before an
    // Alpha-5 text is not.
    EXPECT_EQ(elements::CatalogueNumber("  123"), std::optional<long>(123));
    for (const long number : {-1L, 340000L}) EXPECT_FALSE(elements::CatalogueText(number)) << number;
    for (const char* text : {"I0000", "O1234", "a0000", "A12B4", "1234", "", " A123"})
        EXPECT_FALSE(elements::CatalogueNumber(text)) << text;
}

TEST(OmmFormatTest, ToldByContent)
{
    // The expectations show the content alone deciding the format: after a UTF-8 byte order mark
    // and white space, "[" or "{" means JSON and "<" means XML. A first row naming NORAD_CAT_ID in
    // any case, with a comma, means CSV; the same name without a comma, and empty text, stay
    // two-line.
    EXPECT_EQ(elements::DetectElementFormat("\xEF\xBB\xBF  [{}]"), ElementFormat::OmmJson);
    EXPECT_EQ(elements::DetectElementFormat("\n{\"a\":1}"), ElementFormat::OmmJson);
    EXPECT_EQ(elements::DetectElementFormat("<?xml version=\"1.0\"?><ndm/>"), ElementFormat::OmmXml);
    EXPECT_EQ(elements::DetectElementFormat("OBJECT_NAME,norad_cat_id\r\nX,1\r\n"), ElementFormat::OmmCsv);
    EXPECT_EQ(elements::DetectElementFormat(TestData("elements-2025-12.txt")), ElementFormat::Tle);
    EXPECT_EQ(elements::DetectElementFormat("NORAD_CAT_ID\n"), ElementFormat::Tle);
    EXPECT_EQ(elements::DetectElementFormat(""), ElementFormat::Tle);
}

// A two-line file is told by its aligned lines, whatever its first name starts with; without such
// lines the first character tells.
TEST(OmmFormatTest, ATwoLineFileIsToldByItsLinesWhateverItsFirstName)
{
    const std::string sets = TestData("elements-2025-12.txt");
    // The text after the first name line is the first set's two lines and the other nine sets;
    // each case puts its own first name in front.
    const std::string firstSetLines = sets.substr(sets.find('\n') + 1);
    const struct {
        const char* firstName;
        ElementFormat format;
    } cases[] = {
        {"[TEST] SAT", ElementFormat::Tle},
        {"{NOAA}", ElementFormat::Tle},
        {"<NOAA>", ElementFormat::Tle},
        {"  [TEST] SAT", ElementFormat::Tle},
        {"\xEF\xBB\xBF[TEST] SAT", ElementFormat::Tle},
        {"NORAD_CAT_ID,1", ElementFormat::Tle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstName);
        // Both line endings are tried; the ten sets must still be read whatever the odd name looks
        // like.
        EXPECT_EQ(elements::DetectElementFormat(std::string(c.firstName) + "\r\n" + firstSetLines), c.format);
        const elements::TleForm form = elements::ElementsAsTle(std::string(c.firstName) + "\n" + firstSetLines);
        EXPECT_EQ(Sets(form.Text).size(), 10U);
    }
    // Lines that are no aligned set leave the first character to tell: line 1 without the
    // epoch's "." in its place, a line 2 before line 1, line 1 alone at the end.
    const std::string line1 = "1 25338U 98030A   25361.27265759  .00000181  00000+0  91586-4 0  9991";
    const std::string line2 = "2 25338  98.5211  21.4354 0011153 127.8106 232.4087 14.27076894436771";
    // Each of these three texts starts with "[", so the format falls back to the first character
    // and gives JSON.
    for (const std::string& lines : {"1 25338U 98030A   2536127265759\n" + line2, line2 + "\n" + line1, line1})
        EXPECT_EQ(elements::DetectElementFormat("[TEST]\n" + lines), ElementFormat::OmmJson) << lines;
    // Real OMM files stay OMM.
    EXPECT_EQ(elements::DetectElementFormat(TestData("elements-2025-12.json")), ElementFormat::OmmJson);
    EXPECT_EQ(elements::DetectElementFormat(TestData("elements-2025-12.xml")), ElementFormat::OmmXml);
    EXPECT_EQ(elements::DetectElementFormat(TestData("elements-2025-12.csv")), ElementFormat::OmmCsv);
}

// Each OMM form of the real sets gives exactly the lines of the two-line file, checksums included.
TEST(OmmSetsTest, EveryFormOfTheRealSetsGivesTheirTwoLineSets)
{
    const std::vector<SetLines> expected = Sets(TestData("elements-2025-12.txt"));
    ASSERT_EQ(expected.size(), 10U);
    for (const char* file : {"elements-2025-12.json", "elements-2025-12.csv", "elements-2025-12.xml"}) {
        const elements::TleForm form = elements::ElementsAsTle(TestData(file));
        // OMM forms must be told as such, give all ten sets, and drop none as having no two-line
        // form or as unusable.
        EXPECT_NE(form.Format, ElementFormat::Tle) << file;
        EXPECT_EQ(form.Sets, 10) << file;
        EXPECT_EQ(form.LeftOut + form.Unusable, 0) << file;
        const std::vector<SetLines> sets = Sets(form.Text);
        ASSERT_EQ(sets.size(), expected.size()) << file;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            EXPECT_EQ(sets[i].Name, expected[i].Name) << file;
            EXPECT_EQ(sets[i].Line1, expected[i].Line1) << file;
            EXPECT_EQ(sets[i].Line2, expected[i].Line2) << file;
        }
    }
}

TEST(OmmSetsTest, FieldsAtTheEdgesOfTheTwoLineForm)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> changes;
        elements::OmmSetResult result;
        // Null for every case whose result is not Made, so only made sets are compared.
        const char* line1;   // when made: the expected line 1
    };
    // Rounding case: 23:59:59.9999 on day 365 is 0.99999999884 of a day, which rounds at eight
    // decimals to 1.00000000. It carries into 26001, and the checksum becomes 2. A time zone other
    // than Z is refused. For 270001, 27 - 10 = 17 lands on T.
    const Case cases[] = {
        {"an epoch whose fraction rounds up to the next day (and year)",
         {{"EPOCH", "2025-12-31T23:59:59.9999"}},
         elements::OmmSetResult::Made,
         "1 25338U 98030A   26001.00000000  .00000181  00000+0  91586-4 0  9992"},
        {"a negative derivative and an epoch with Z",
         {{"MEAN_MOTION_DOT", "-2.5e-7"}, {"EPOCH", "2025-01-01T00:00:00Z"}},
         elements::OmmSetResult::Made,
         "1 25338U 98030A   25001.00000000 -.00000025  00000+0  91586-4 0  9999"},
        {"an Alpha-5 number", {{"NORAD_CAT_ID", "270001"}}, elements::OmmSetResult::Made,
         "1 T0001U 98030A   25361.27265759  .00000181  00000+0  91586-4 0  9993"},
        {"a number above 339999", {{"NORAD_CAT_ID", "340000"}}, elements::OmmSetResult::NoTleForm, nullptr},
        {"no mean motion", {{"MEAN_MOTION", ""}}, elements::OmmSetResult::Unusable, nullptr},
        {"a mean motion that is no number", {{"MEAN_MOTION", "14.2x"}}, elements::OmmSetResult::Unusable, nullptr},
        {"an eccentricity of 1", {{"ECCENTRICITY", "1"}}, elements::OmmSetResult::Unusable, nullptr},
        {"an inclination beyond 180", {{"INCLINATION", "180.5"}}, elements::OmmSetResult::Unusable, nullptr},
        {"a derivative too large for its columns", {{"MEAN_MOTION_DOT", "1.5"}}, elements::OmmSetResult::Unusable, nullptr},
        {"a derivative beyond any whole number", {{"MEAN_MOTION_DOT", "00011349000000000001"}}, elements::OmmSetResult::Unusable, nullptr},
        {"an epoch on 30 February", {{"EPOCH", "2025-02-30T00:00:00"}}, elements::OmmSetResult::Unusable, nullptr},
        {"an epoch with a time zone", {{"EPOCH", "2025-12-27T06:32:37+01:00"}}, elements::OmmSetResult::Unusable, nullptr},
        {"a fractional catalogue number", {{"NORAD_CAT_ID", "25338.5"}}, elements::OmmSetResult::Unusable, nullptr},
    };
    for (const Case& c : cases) {
        OmmRecord record = Noaa15();
        // Each case changes only its own fields on top of the NOAA 15 record; an empty value
        // counts as missing.
        for (const auto& [field, value] : c.changes) record[field] = value;
        SetLines set;
        // NoTleForm, kept apart from Unusable, is the case of a catalogue number that the five
        // columns cannot hold.
        EXPECT_EQ(elements::MakeSetFromOmm(record, set), c.result) << c.name;
        if (c.line1) {
            EXPECT_EQ(set.Line1, c.line1) << c.name;
        }
    }
}

TEST(OmmReadersTest, JsonStringsEscapesNestingAndBrokenText)
{
    // The bare 7 among the records is skipped, and a catalogue number given as a JSON number is
    // kept as its text.
    const std::string text = R"([{"OBJECT_NAME":"A\u00e9\"B\n","NORAD_CAT_ID":"5","X":{"deep":[1,{"a":[]}]},"N":null},
                                 7, {"OBJECT_NAME":"C","NORAD_CAT_ID":6}, {"OBJECT_NAME":"D")";
    const std::vector<OmmRecord> records = elements::ReadOmmJson(text);
    ASSERT_EQ(records.size(), 2U);   // the broken last record is left out
    EXPECT_EQ(records[0].at("OBJECT_NAME"), "A\xC3\xA9\"B");
    EXPECT_EQ(records[0].at("NORAD_CAT_ID"), "5");
    // Nested objects and null values give no field.
    EXPECT_EQ(records[0].count("X") + records[0].count("N"), 0U);
    EXPECT_EQ(records[1].at("NORAD_CAT_ID"), "6");
    // A hundred thousand open brackets yield no record rather than a result.
    EXPECT_EQ(elements::ReadOmmJson(std::string(100000, '[')).size(), 0U);
    // A single object outside an array still counts as one record.
    EXPECT_EQ(elements::ReadOmmJson(R"({"NORAD_CAT_ID":1})").size(), 1U);
}

TEST(OmmReadersTest, CsvQuotesAndXmlEntitiesAndPrefixes)
{
    const std::vector<OmmRecord> csv =
        elements::ReadOmmCsv("OBJECT_NAME,NORAD_CAT_ID\r\n\"A, \"\"B\"\"\",1\r\n\r\nC,2\nD");
    ASSERT_EQ(csv.size(), 3U);
    EXPECT_EQ(csv[0].at("OBJECT_NAME"), "A, \"B\"");
    EXPECT_EQ(csv[1].at("NORAD_CAT_ID"), "2");
    EXPECT_EQ(csv[2].count("NORAD_CAT_ID"), 0U);

    const std::vector<OmmRecord> xml = elements::ReadOmmXml(
        "<ndm><!-- <omm> --><n:omm><n:OBJECT_NAME>R&amp;D &#65;</n:OBJECT_NAME><x><NORAD_CAT_ID> 7 </NORAD_CAT_ID></x>"
        "</n:omm><omm><OBJECT_NAME>unclosed");
    ASSERT_EQ(xml.size(), 1U);
    EXPECT_EQ(xml[0].at("OBJECT_NAME"), "R&D A");
    EXPECT_EQ(xml[0].at("NORAD_CAT_ID"), "7");
}

// Loading and saving read OMM as two-line sets: the same Keplers, the weather filter, and the
// sets without a two-line form left out of the saved file with their count.
class OmmFileTest : public ::testing::Test {
protected:
    // The members are built in their declared order. The folder comes before the settings file in
    // it, and the clock and settings come before the model and library that take them.
    OmmFileTest() { model.InitModel(); }
    TempFolder folder;
    orbit::FixedClock clock{{2025, 12, 28, 12, 0, 0}};
    settings::SettingsFile settings{folder.File(settings::kSettingsFileName)};
    orbit::OrbitalModel model{clock, settings};
    test_support::RecordingNotifier notifier;
    elements::ElementLibrary library{model, settings, notifier, folder.path()};
};

TEST_F(OmmFileTest, LoadsLikeTheTwoLineFileAndSavesTwoLineForm)
{
    library.ElementFilePath = folder.Write("sets.txt", TestData("elements-2025-12.txt"));
    // Setting the count to zero empties the table before each load; slots count from 1.
    model.setTable().Count = 0;
    library.LoadElementFile();
    std::vector<orbit::ElementSet> expected;
    // The table loaded from the two-line file is the reference for the OMM load.
    for (int slot = 1; slot <= model.setTable().Count; ++slot) expected.push_back(model.setTable()[slot]);

    std::string json = TestData("elements-2025-12.json");
    // One more object above 339999 and one Alpha-5 object the weather filter drops (no code).
    const std::string extra = R"({"OBJECT_NAME":"NEW ONE","NORAD_CAT_ID":350001,"EPOCH":"2025-12-27T00:00:00",
        "MEAN_MOTION":15,"ECCENTRICITY":0.001,"INCLINATION":97,"RA_OF_ASC_NODE":1,"ARG_OF_PERICENTER":2,
        "MEAN_ANOMALY":3},{"OBJECT_NAME":"CUBE","NORAD_CAT_ID":"100001","EPOCH":"2025-12-27T00:00:00",
        "MEAN_MOTION":15,"ECCENTRICITY":0.001,"INCLINATION":97,"RA_OF_ASC_NODE":1,"ARG_OF_PERICENTER":2,
        "MEAN_ANOMALY":3},)";
    // The two extra records go in front of the first record, each followed by its comma.
    json.insert(json.find('{'), extra);
    library.ElementFilePath = folder.Write("sets.json", json);
    model.setTable().Count = 0;
    library.LoadElementFile();
    // Neither extra record reaches the table, so the count and order match the two-line load.
    ASSERT_EQ(static_cast<std::size_t>(model.setTable().Count), expected.size());
    for (int slot = 1; slot <= model.setTable().Count; ++slot) {
        const orbit::ElementSet& set = model.setTable()[slot];
        const orbit::ElementSet& want = expected[static_cast<std::size_t>(slot - 1)];
        EXPECT_EQ(set.Name, want.Name);
        EXPECT_EQ(set.CatalogNumber, want.CatalogNumber);
        EXPECT_EQ(set.Epoch, want.Epoch);
        EXPECT_EQ(set.Decay, want.Decay);
        EXPECT_EQ(set.EpochRevolution, want.EpochRevolution);
        EXPECT_EQ(set.Inclination, want.Inclination);
        EXPECT_EQ(set.RightAscension, want.RightAscension);
        EXPECT_EQ(set.Eccentricity, want.Eccentricity);
        EXPECT_EQ(set.ArgumentOfPerigee, want.ArgumentOfPerigee);
        EXPECT_EQ(set.MeanAnomaly, want.MeanAnomaly);
        EXPECT_EQ(set.MeanMotion, want.MeanMotion);
    }

    const elements::SaveResult saved = library.SaveDefaultElementFile();
    EXPECT_EQ(saved.State, elements::SaveResult::Outcome::Saved);
    // The one set left out is the 350001 object; CUBE has a two-line form and is written.
    EXPECT_EQ(saved.LeftOut, 1);
    const std::vector<SetLines> written = Sets(folder.Read(elements::kDefaultElementFileName));
    // The written file holds eleven sets: CUBE first, then the ten. 100001 is written as A0001,
    // since 10 - 10 = 0 gives A and the rest is 0001.
    ASSERT_EQ(written.size(), 11U);
    EXPECT_EQ(written[0].Name, "CUBE");
    EXPECT_EQ(written[0].Line1.substr(0, 8), "1 A0001U");
    EXPECT_EQ(written[0].Line2.substr(0, 8), "2 A0001 ");
}

// The tracker's load of an OMM file says how many records it left out and why; its save says
// how many sets it left out.
TEST(OmmSaveTest, TheLoadAndTheSaveTellTheSetsLeftOut)
{
    TempFolder folder;
    // The default file is there before Start, so the tracker begins with the ten real sets.
    folder.Write(elements::kDefaultElementFileName, TestData("elements-2025-12.txt"));
    orbit::FixedClock clock{{2025, 12, 28, 12, 0, 0}};
    test_support::RecordingNotifier notifier;
    display::Tracker tracker{clock, folder.path(), notifier};
    display::DisplayController controller{tracker};
    controller.Start();
    std::string json = TestData("elements-2025-12.json");
    // Each insert goes right after the opening "[", so the records come before the real ones.
    for (const char* number : {"350000", "999999"})
        json.insert(1, std::string(R"({"OBJECT_NAME":"NOAA BIG","NORAD_CAT_ID":)") + number +
                           R"(,"EPOCH":"2025-12-27T00:00:00","MEAN_MOTION":14,"ECCENTRICITY":0.001,"INCLINATION":98,
                           "RA_OF_ASC_NODE":1,"ARG_OF_PERICENTER":2,"MEAN_ANOMALY":3},)");
    // A record with an epoch that is no date and one whose mean motion is no number.
    for (const char* fields : {R"("EPOCH":"yesterday","MEAN_MOTION":14)", R"("EPOCH":"2025-12-27T00:00:00","MEAN_MOTION":"NaN")"})
        json.insert(1, std::string(R"({"OBJECT_NAME":"NOAA BAD","NORAD_CAT_ID":12345,)") + fields +
                           R"(,"ECCENTRICITY":0.001,"INCLINATION":98,"RA_OF_ASC_NODE":1,"ARG_OF_PERICENTER":2,"MEAN_ANOMALY":3},)");
    folder.Write("big.json", json);
    notifier.messages.clear();
    controller.LoadElementFile(folder.path(), "big.json");
    // All four inserted records are out of the table, leaving the ten real ones.
    EXPECT_EQ(tracker.model.setTable().Count, 10);
    ASSERT_EQ(notifier.messages.size(), 1U);
    EXPECT_EQ(notifier.messages[0].Text, "big.json: 4 records left out: 2 have catalogue numbers above 339999, which "
                                         "two-line sets cannot hold; 2 have a field missing or unreadable (the epoch, "
                                         "a number that is no number, or a value out of range)");
    notifier.messages.clear();
    // The save counts the two records above 339999 as left out, and the default file still holds
    // ten sets.
    controller.SaveDefaultElementSet();
    ASSERT_EQ(notifier.messages.size(), 1U);
    EXPECT_EQ(notifier.messages[0].Title, "Save default Element set");
    EXPECT_EQ(notifier.messages[0].Text, "2 sets have catalogue numbers above 339999, which two-line sets cannot hold: "
                                         "left out of Default.kep.");
    EXPECT_EQ(Sets(folder.Read(elements::kDefaultElementFileName)).size(), 10U);
}

TEST(SetMergerTest, LaterEpochWinsWithItsNameAndAlpha5MeetsItsOmm)
{
    elements::SetMerger merger;
    const std::string older = "OLD NAME\n"
                              "1 25338U 98030A   25300.00000000  .00000181  00000+0  91586-4 0  9993\n"
                              "2 25338  98.5211  21.4354 0011153 127.8106 232.4087 14.27076894436775\n";
    // AddText gives the number of sets it read from the text: ten here.
    EXPECT_EQ(merger.AddText(TestData("elements-2025-12.txt")), 10);
    // The one older set is read, yet the count stays ten. An epoch of 25300 loses to 25361 for
    // 25338, and the set keeps the name NOAA 15 that goes with the later epoch.
    EXPECT_EQ(merger.AddText(older), 1);
    EXPECT_EQ(merger.Count(), 10U);
    EXPECT_EQ(Sets(merger.Text())[0].Name, "NOAA 15");

    // A set of the last century is older than any of this one.
    merger.AddText("OLDEST\n"
                   "1 25338U 98030A   99365.00000000  .00000181  00000+0  91586-4 0  9993\n"
                   "2 25338  98.5211  21.4354 0011153 127.8106 232.4087 14.27076894436775\n");
    EXPECT_EQ(Sets(merger.Text())[0].Name, "NOAA 15");

    // An Alpha-5 two-line set and a later OMM record of the same object are one set.
    OmmRecord record = Noaa15();
    record["NORAD_CAT_ID"] = "270001";
    record["OBJECT_NAME"] = "FROM OMM";
    SetLines fromOmm;
    ASSERT_EQ(elements::MakeSetFromOmm(record, fromOmm), elements::OmmSetResult::Made);
    // The two-line set writes 270001 as T0001 with an epoch of 25300. The OMM set has the same
    // object at 25361.
    merger.Add({"FROM TLE", "1 T0001U 98030A   25300.00000000  .00000181  00000+0  91586-4 0  9993",
                fromOmm.Line2});
    merger.Add(fromOmm);
    // Ten sets plus the one object from both sources: the Alpha-5 text and the number meet as one.
    EXPECT_EQ(merger.Count(), 11U);
    // The count of 11 and a slot of 10 show SlotOf counting from zero.
    EXPECT_EQ(merger.SlotOf(270001), 10U);
    // The later OMM epoch wins, so the set takes the OMM name and stays last in the text.
    EXPECT_EQ(Sets(merger.Text()).back().Name, "FROM OMM");
}

}  // namespace
