// Files that are not what the tracker wrote: pipes, devices, folders, huge files, byte-order
// marks, damaged contents and impossible stations; and writes that keep the file's mode, leave
// no temporaries behind and are told when they fail.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/safe_file.h"
#include "settings/settings_files.h"
#include "settings/write_report.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace settings {
namespace {

using test_support::kDefaultSettingsText;
using test_support::kDefaultWindowText;
using test_support::RecordingNotifier;
using test_support::TempFolder;

// Sorted, so comparisons with expected lists do not depend on directory order.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// lstat, not stat, so a symbolic link reports its own mode rather than its target's.
mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode;
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(HostileRead, OnlyRegularFilesOfBoundedSizeAreReadAndNothingWaits)
{
    TempFolder folder;
    folder.Write("plain.txt", "abc\r\n");
    // A leading UTF-8 byte-order mark is dropped while the CR LF line end is kept.
    folder.Write("bom.txt", "\xEF\xBB\xBFNOAA 15\r\n");
    // The mark only counts at the very start: the same bytes after "x" stay in the contents.
    folder.Write("bom-only-later.txt", "x\xEF\xBB\xBF");
    // Exactly kMaxReadBytes is still read: the limit is inclusive.
    folder.Write("limit.txt", std::string(kMaxReadBytes, 'x'));
    std::filesystem::create_directory(folder.File("folder.txt"));
    // A named pipe would block an open for reading until a writer appears, so it must be refused
    // without waiting.
    ASSERT_EQ(::mkfifo(folder.File("pipe.txt").c_str(), 0600), 0);
    // A sparse file one byte over the limit.
    const std::string huge = folder.Write("huge.txt", "");
    // truncate grows the empty file to one byte past the limit without writing data, so the
    // over-size case costs no disk space.
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxReadBytes) + 1), 0);

    using Status = FileRead::Status;
    const struct {
        std::string path;
        Status status;
        std::string contents;   // when read
        std::string reason;     // when refused
    } cases[] = {
        {folder.File("plain.txt"), Status::Read, "abc\r\n", ""},
        {folder.File("bom.txt"), Status::Read, "NOAA 15\r\n", ""},
        {folder.File("bom-only-later.txt"), Status::Read, "x\xEF\xBB\xBF", ""},
        {folder.File("limit.txt"), Status::Read, std::string(kMaxReadBytes, 'x'), ""},
        {folder.File("missing.txt"), Status::Missing, "", ""},
        {folder.File("plain.txt/below"), Status::Missing, "", ""},
        {folder.File("folder.txt"), Status::Unreadable, "", "it is a folder"},
        {folder.File("pipe.txt"), Status::Unreadable, "", "it is not a regular file"},
        {"/dev/zero", Status::Unreadable, "", "it is not a regular file"},
        {huge, Status::Unreadable, "", "it is larger than 8 MB"},
    };
    // A path through a regular file (plain.txt/below) counts as Missing, while a folder, a pipe
    // and /dev/zero are Unreadable, each with its own reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const FileRead read = ReadFile(c.path);
        EXPECT_EQ(read.State, c.status);
        if (c.status == Status::Read) {
            // EXPECT_TRUE prints no contents on a mismatch, which for the limit case would be
            // kMaxReadBytes characters.
            EXPECT_TRUE(read.Contents == c.contents);
        }
        if (c.status == Status::Unreadable) {
            EXPECT_EQ(read.Reason, c.reason);
        }
        // ReadWholeFile must give a value in exactly the cases ReadFile reports Read.
        EXPECT_EQ(ReadWholeFile(c.path).has_value(), c.status == Status::Read);
    }
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST(HostileWrite, AReplacedFileKeepsItsModeAndANewOneTakesTheUmask)
{
    // A replaced file keeps its old mode whatever the umask, even read-only 0444; a new file gets
    // 0666 less the umask, so 022 gives 0644, 077 gives 0600 and 002 gives 0664.
    const struct {
        int oldMode;   // -1: no file yet
        mode_t umask;
        mode_t expected;
    } cases[] = {
        {0600, 022, 0600}, {0640, 022, 0640}, {0444, 022, 0444}, {0664, 077, 0664},
        {-1, 022, 0644},   {-1, 077, 0600},   {-1, 002, 0664},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oldMode);
        TempFolder folder;
        const std::string path = folder.File("ZeniTrak.cfg");
        if (c.oldMode >= 0) {
            folder.Write("ZeniTrak.cfg", "old");
            ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.oldMode)), 0);
        }
        // The umask belongs to the whole process, so it is set just around the write and restored
        // before any assertion can leave the loop early.
        const mode_t saved = ::umask(c.umask);
        const WriteResult written = WriteFileSafely(path, "new");
        ::umask(saved);
        ASSERT_TRUE(written) << written.Reason;
        EXPECT_EQ(folder.Read("ZeniTrak.cfg"), "new");
        // The mask drops the file-type bits and keeps the permission, setuid, setgid and sticky
        // bits.
        EXPECT_EQ(ModeOf(path) & 07777, c.expected);
        // Only the file remains, so the write leaves no temporary beside it.
        EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"ZeniTrak.cfg"});
    }
}

TEST(HostileWrite, ASymbolicLinkIsReplacedByAFileAndItsTargetLeftAlone)
{
    TempFolder folder;
    const std::string target = folder.Write("elsewhere.cfg", "target");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    // ZeniTrak.cfg is a symbolic link to elsewhere.cfg, whose mode is 0600.
    ASSERT_EQ(::symlink(target.c_str(), folder.File("ZeniTrak.cfg").c_str()), 0);
    ASSERT_TRUE(WriteFileSafely(folder.File("ZeniTrak.cfg"), "new"));
    // After the write the name is a regular file, not the link, with the 0600 mode; the target
    // keeps its own text.
    EXPECT_TRUE(S_ISREG(ModeOf(folder.File("ZeniTrak.cfg"))));
    EXPECT_EQ(ModeOf(folder.File("ZeniTrak.cfg")) & 0777, 0600u);
    EXPECT_EQ(folder.Read("ZeniTrak.cfg"), "new");
    EXPECT_EQ(folder.Read("elsewhere.cfg"), "target");
}

TEST(HostileWrite, AFailedWriteGivesTheSystemsReason)
{
    TempFolder folder;
    // A folder stands where the file is to be written.
    std::filesystem::create_directory(folder.File("ZeniTrak.cfg"));
    const std::string file = folder.Write("plain", "x");
    const struct {
        std::string path, reason;
    } cases[] = {
        {folder.File("ZeniTrak.cfg"), "Is a directory"},
        {folder.File("plain/ZeniTrak.cfg"), "Not a directory"},
        {folder.File("gone/ZeniTrak.cfg"), "No such file or directory"},
    };
    // Each reason is the system's own error text: a folder in the way, a path through a regular
    // file, and a missing parent folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const WriteResult written = WriteFileSafely(c.path, "new");
        EXPECT_FALSE(written);
        EXPECT_EQ(written.Reason, c.reason);
    }
    // The failed writes create nothing; "ZeniTrak.cfg" sorts before "plain" because capitals come
    // first.
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"ZeniTrak.cfg", "plain"}));
}

TEST(HostileWrite, StaleTemporariesOfTheFileAreRemovedAndNothingElse)
{
    TempFolder folder;
    // Stale temporaries are the file's name, ".tmp-" and six letters or digits, digits alone
    // included.
    const std::vector<std::string> stale = {"Default.kep.tmp-Ab3xYz", "Default.kep.tmp-000000"};
    // Kept: five or seven characters, a hyphen in the suffix, another file's temporary, and other
    // suffixes.
    const std::vector<std::string> kept = {"Default.kep",          "Default.kep.backup",     "Default.kep.tmp-Ab3xY",
                                           "Default.kep.tmp-Ab3xYz1", "Default.kep.tmp-Ab-xYz", "Other.kep.tmp-Ab3xYz",
                                           "Default.kep.damaged"};
    for (const std::string& name : stale) folder.Write(name, std::string(1000, 'x'));
    for (const std::string& name : kept) folder.Write(name, "mine");
    std::filesystem::create_directory(folder.File("Default.kep.tmp-Folder"));
    // "Folder" and "Linked" have the six-letter shape yet must be kept, so only regular files of
    // that shape are removed, and Default.kep behind the link survives.
    ASSERT_EQ(::symlink(folder.File("Default.kep").c_str(), folder.File("Default.kep.tmp-Linked").c_str()), 0);

    RemoveStaleTemporaries(folder.File("Default.kep"));

    std::vector<std::string> expected = kept;
    expected.push_back("Default.kep.tmp-Folder");
    expected.push_back("Default.kep.tmp-Linked");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(folder.path()), expected);
    // A write leaves none of its own.
    ASSERT_TRUE(WriteFileSafely(folder.File("Default.kep"), "new"));
    // The listing is unchanged after the write.
    EXPECT_EQ(FilesIn(folder.path()), expected);
}

TEST(WriteReportTest, AFailureIsToldOnceUntilTheFileIsWrittenAgain)
{
    RecordingNotifier notifier;
    WriteReport report(notifier);
    const WriteResult failed{false, "Permission denied"};
    const WriteResult written{true, ""};
    const std::string text = "Could not write ZeniTrak.cfg: Permission denied";

    // The repeated failure for ZeniTrak.cfg is not told again, Zenitrak.ini counts as its own
    // file, and a failure after a success is told anew: three messages in all.
    EXPECT_FALSE(report.Written("/run/x/ZeniTrak.cfg", failed));
    EXPECT_FALSE(report.Written("/run/x/ZeniTrak.cfg", failed));
    EXPECT_FALSE(report.Written("/run/x/Zenitrak.ini", failed));
    EXPECT_TRUE(report.Written("/run/x/ZeniTrak.cfg", written));
    EXPECT_FALSE(report.Written("/run/x/ZeniTrak.cfg", failed));
    ASSERT_EQ(notifier.messages.size(), 3u);
    // Title and text name only the file, not the folder /run/x.
    EXPECT_EQ(notifier.messages[0].Title, "Could not write ZeniTrak.cfg");
    EXPECT_EQ(notifier.messages[0].Text, text);
    EXPECT_EQ(notifier.messages[1].Text, "Could not write Zenitrak.ini: Permission denied");
    EXPECT_EQ(notifier.messages[2].Text, text);
}

// ---------------------------------------------------------------------------------------------
// Damaged files and impossible stations

std::string SettingsWithStation(const std::string& latitude, const std::string& longitude)
{
    // Default settings with only the latitude and longitude texts replaced, formatted as the file
    // would be written.
    StationSettings s;
    s.LatitudeText = latitude;
    s.LongitudeText = longitude;
    return FormatStationSettings(s);
}

TEST(StationRange, AStationOffTheEarthIsAReadFailure)
{
    // Bounds are inclusive; "52.4N", "-2." and "-.5" read while "N52.4" does not; nan, inf and
    // infinity in any case are not numbers, but 1e999 is reported as out of range.
    const struct {
        const char* latitude;
        const char* longitude;
        const char* problem;   // empty: the text reads
    } cases[] = {
        {"90", "180", ""},
        {"-90", "-180", ""},
        {"52.4N", "-2.", ""},
        {"90.01", "0", "the station latitude \"90.01\" is not between -90 and 90"},
        {"999", "0", "the station latitude \"999\" is not between -90 and 90"},
        {"-1e308", "0", "the station latitude \"-1e308\" is not between -90 and 90"},
        {"1e999", "0", "the station latitude \"1e999\" is not between -90 and 90"},
        {"0", "180.5", "the station longitude \"180.5\" is not between -180 and 180"},
        {"0", "-360", "the station longitude \"-360\" is not between -180 and 180"},
        {"", "-2.", "the station latitude \"\" is not a number"},
        {"nan", "-2.", "the station latitude \"nan\" is not a number"},
        {"inf", "-2.", "the station latitude \"inf\" is not a number"},
        {"-infinity", "-2.", "the station latitude \"-infinity\" is not a number"},
        {"abc", "-2.", "the station latitude \"abc\" is not a number"},
        {"N52.4", "-2.", "the station latitude \"N52.4\" is not a number"},
        {"52.4", "", "the station longitude \"\" is not a number"},
        {"52.4", "NaN", "the station longitude \"NaN\" is not a number"},
        {"52.4", "west", "the station longitude \"west\" is not a number"},
        {"-.5", "+.5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latitude + std::string(" ") + c.longitude);
        std::string why;
        const bool read = ParseStationSettings(SettingsWithStation(c.latitude, c.longitude), &why).has_value();
        // A case must read exactly when its problem text is empty.
        EXPECT_EQ(read, *c.problem == '\0');
        if (!read) {
            EXPECT_EQ(why, c.problem);
        }
    }
}

// The settings text with one time setting changed.
std::string SettingsWith(std::int16_t StationSettings::*field, std::int16_t value)
{
    // The member pointer picks which 16-bit time setting differs from the defaults.
    StationSettings s;
    s.*field = value;
    return FormatStationSettings(s);
}

TEST(StationRange, TimeSettingsOutOfRangeAreAReadFailure)
{
    // The zone shift allows -1 to 1, the daylight-saving flag and time mode 0 to 1; the 16-bit
    // extremes test the bounds at both ends of the type.
    const struct {
        std::int16_t StationSettings::*field;
        std::int16_t value;
        const char* problem;   // empty: the text reads
    } cases[] = {
        {&StationSettings::ZoneShift, -1, ""},
        {&StationSettings::ZoneShift, 1, ""},
        {&StationSettings::ZoneShift, 2, "the zone shift 2 is not between -1 and 1"},
        {&StationSettings::ZoneShift, 32767, "the zone shift 32767 is not between -1 and 1"},
        {&StationSettings::ZoneShift, -32768, "the zone shift -32768 is not between -1 and 1"},
        {&StationSettings::DaylightSavingOption, 1, ""},
        {&StationSettings::DaylightSavingOption, 2, "the daylight-saving flag 2 is not between 0 and 1"},
        {&StationSettings::DaylightSavingOption, -1, "the daylight-saving flag -1 is not between 0 and 1"},
        {&StationSettings::LocalTimeMode, 1, ""},
        {&StationSettings::LocalTimeMode, 32767, "the time mode 32767 is not between 0 and 1"},
        {&StationSettings::LocalTimeMode, -1, "the time mode -1 is not between 0 and 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        std::string why;
        const bool read = ParseStationSettings(SettingsWith(c.field, c.value), &why).has_value();
        EXPECT_EQ(read, *c.problem == '\0');
        if (!read) {
            EXPECT_EQ(why, c.problem);
        }
    }
}

TEST(DamagedFiles, AnUnreadableSettingsFileIsKeptAsideAndTold)
{
    // "cut short" and "empty" share one reason, since either leaves a value missing.
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"cut short", "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n", "a value is missing or is not a 16-bit number"},
        {"impossible latitude", SettingsWithStation("999", "-2."),
         "the station latitude \"999\" is not between -90 and 90"},
        {"empty", "", "a value is missing or is not a 16-bit number"},
        {"empty latitude", SettingsWithStation("", "-2."), "the station latitude \"\" is not a number"},
        {"zone shift far east", SettingsWith(&StationSettings::ZoneShift, 32767),
         "the zone shift 32767 is not between -1 and 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // An older .damaged copy must be replaced by the newly damaged text.
        folder.Write("ZeniTrak.cfg.damaged", "an older copy");
        folder.Write("ZeniTrak.cfg", c.text);
        RecordingNotifier notifier;
        // The new file stands before anything is told: a stop while the message is open loses nothing.
        notifier.whenTold = [&folder] {
            EXPECT_EQ(folder.Read("ZeniTrak.cfg"), kDefaultSettingsText);
            EXPECT_TRUE(folder.Exists("ZeniTrak.cfg.damaged"));
        };
        WriteReport report(notifier);
        SettingsFile file(folder.File("ZeniTrak.cfg"), true, &report);
        const orbit::StationValues v = file.ReadStationSettings();

        // Every case yields latitude 52.4, even the one whose text holds 999, so the values come
        // from the defaults the file now holds.
        EXPECT_DOUBLE_EQ(v.StationLatitude, 52.4);
        // The status still reports the damage although values were returned.
        EXPECT_EQ(file.LastReadStatus(), FileRead::Status::Unreadable);
        EXPECT_EQ(folder.Read("ZeniTrak.cfg"), kDefaultSettingsText);
        EXPECT_EQ(folder.Read("ZeniTrak.cfg.damaged"), c.text);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(notifier.messages[0].Title, "Could not read ZeniTrak.cfg");
        EXPECT_EQ(notifier.messages[0].Text, "ZeniTrak.cfg could not be read (" + c.reason +
                                                 "); it is kept as ZeniTrak.cfg.damaged and ZeniTrak.cfg starts "
                                                 "again from the defaults.");
    }
}

TEST(DamagedFiles, AnUnreadableWindowStateFileIsKeptAsideAndAMissingOneIsNot)
{
    {
        TempFolder folder;
        const std::string broken = " 1500  900\r\n 1  1\r\n";
        folder.Write("Zenitrak.ini", broken);
        RecordingNotifier notifier;
        notifier.whenTold = [&folder] { EXPECT_EQ(folder.Read("Zenitrak.ini"), kDefaultWindowText); };
        WriteReport report(notifier);
        const WindowStateRead read = ReadWindowStateFile(folder.File("Zenitrak.ini"), &report);
        EXPECT_TRUE(read.PositionRead);
        EXPECT_EQ(folder.Read("Zenitrak.ini"), kDefaultWindowText);
        // The refused text is kept aside byte for byte while the file is rewritten with the
        // defaults.
        EXPECT_EQ(folder.Read("Zenitrak.ini.damaged"), broken);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_NE(notifier.messages[0].Text.find("Zenitrak.ini.damaged"), std::string::npos);
    }
    {
        // With neither file present, both are created from the defaults with no message and no
        // .damaged copy.
        TempFolder folder;
        RecordingNotifier notifier;
        WriteReport report(notifier);
        ReadWindowStateFile(folder.File("Zenitrak.ini"), &report);
        SettingsFile file(folder.File("ZeniTrak.cfg"), true, &report);
        file.ReadStationSettings();
        EXPECT_EQ(file.LastReadStatus(), FileRead::Status::Missing);
        EXPECT_TRUE(notifier.messages.empty());
        EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"ZeniTrak.cfg", "Zenitrak.ini"}));
    }
}

}  // namespace
}  // namespace settings
