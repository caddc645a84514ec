#pragma once
// Element files: reading three-line sets out of a text, loading them into the model's set
// table, the name order of the loaded sets, and saving the default element file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/notifier.h"
#include "settings/settings_files.h"
#include "orbit/orbital_model.h"

namespace elements {

inline constexpr const char* kDefaultElementFileName = "Default.kep";
inline constexpr int kMaxLoadedSets = 500;

// One set as read: each line is a field of the file (see FieldReader).
struct SetLines {
    std::string Name, Line1, Line2;
};

// Reads an element text field by field. A field is the rest of a line up to a comma or the
// line end (CR LF, LF or CR), leading blanks and tabs dropped, trailing ones too; empty fields
// (blank lines) are skipped.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return position_ >= text_.size(); }
    // The next non-empty field; false when the text ends first.
    bool Next(std::string& field);

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

enum class ReadEnd {
    EndOfText,   // every set read
    Stopped,     // the callback asked for no more sets
    Broken,      // the text ended inside a set or with blank lines
};

// Reads sets in order, aligning the three lines: line 1 is taken as aligned when its 24th or
// 35th character is "."; otherwise the lines shift up by one and a new line 2 is read until
// line 1's 24th and line 2's 12th characters are both ".". Before each set, `more` is asked
// whether to go on; `onSet` receives each aligned set.
ReadEnd ReadElementSets(std::string_view text, const std::function<bool()>& more,
                        const std::function<void(const SetLines&)>& onSet);

// The weather filter: the name's first three characters, upper-cased, occur in the run of
// codes "NOAMETOKESICRESFENISS", and the inclination of line 2, rounded to a whole degree with
// halves to the even neighbour, is above 40.
bool PassesSetFilter(int setFilter, const SetLines& set);

// The message shown when a load finds no set.
struct NoElementsMessage {
    std::string Title;
    std::string Text;
};
NoElementsMessage MakeNoElementsMessage(const std::string& elementsAddress);
// The message shown when saving the default element file did not replace it; `source` is the
// file that was to be saved.
struct SaveResult;
NoElementsMessage MakeSaveFailureMessage(const SaveResult& result, const std::string& source);
// The message shown when an element file exists but cannot be read.
NoElementsMessage MakeUnreadableFileMessage(const std::string& path, const std::string& reason);
// The message shown when a load left sets out: "<file> holds more than 500 sets: the last N
// were left out", as title and text.
NoElementsMessage MakeLeftOutMessage(const std::string& path, int leftOut);
// The message shown when a load of an OMM file left records out: "<file>: 3 OMM records were
// left out: 2 with catalogue numbers above 339999, ...; 1 with a field missing or unreadable
// ...", naming only the reasons that occurred, as title and text.
NoElementsMessage MakeRecordsLeftOutMessage(const std::string& path, int noTleForm, int unusable);

// The built-in set that keeps the tracker running when no file gives one.
extern const SetLines kBuiltInSet;

// Where the weather-satellite element file can be downloaded; shown in the no-elements message.
inline constexpr const char* kDefaultElementsAddress = "https://celestrak.org/NORAD/elements/gp.php?GROUP=weather&FORMAT=tle";

struct LoadResult {
    bool TimerOff = false;          // the file gave no set: the built-in set stands in and the
                                    // periodic update stops
    bool ButtonsChecked = false;    // the file was read to its end and the buttons were checked
    bool WriteSettings = false;     // the buttons changed: the caller writes the settings file
    int LeftOut = 0;                // sets the filter takes that lay beyond the 500 loaded
    int RecordsWithoutTleForm = 0;  // OMM records whose numbers lie above 339999, left out
    int UnusableRecords = 0;        // OMM records with a field missing or unreadable, left out
    bool RecordsLeftOut() const { return RecordsWithoutTleForm > 0 || UnusableRecords > 0; }
};

// What saving the default element file did.
struct SaveResult {
    enum class Outcome {
        Saved,             // the default file holds the source's sets
        SameFile,          // the source is the default file: nothing to do
        SourceUnreadable,  // the source could not be read (Reason tells why): the old file stays
        NoSets,            // the source gives no set: the old file stays
        WriteFailed,       // the new file could not be written (Reason tells why): the old one stays
    };
    Outcome State = Outcome::Saved;
    std::string Reason;
    int LeftOut = 0;   // sets of the source whose numbers have no two-line form (above 339999)
    explicit operator bool() const { return State == Outcome::Saved || State == Outcome::SameFile; }
};

// The loaded sets and the files they come from.
class ElementLibrary {
public:
    ElementLibrary(orbit::OrbitalModel& model, settings::SettingsFile& settings, settings::Notifier& notifier,
                   std::string startupFolder, std::string elementsAddress = kDefaultElementsAddress);

    // Reads ElementFilePath into the set table through the set filter (at most 500 sets),
    // checks buttons 0..7 against the new count and picks the selected slot. A file that
    // exists but cannot be read is told first. A file that gives no set leads to the
    // no-elements message and the built-in set on button 0; the caller then writes the settings.
    LoadResult LoadElementFile();
    // SetOrder: the slots 1..count in ascending order of their upper-cased names.
    void FillSetList();
    // Copies ElementFilePath to the default element file with the same field reading and
    // alignment, without filter or limit. The old default file stays as it was when the source
    // cannot be read, gives no set, or the new file cannot be written; a source that ends inside
    // a set gives the sets before. Copying the default file onto itself leaves it as it is.
    [[nodiscard]] SaveResult SaveDefaultElementFile();

    std::string ElementFilePath;          // the element file last loaded
    const std::string& DefaultElementFilePath() const { return defaultPath_; }
    // Entry k (1-based; entry 0 unused) is the slot of line k of the name-ordered list.
    const std::vector<int>& SetOrder() const { return setOrder_; }
    // Names of the slots in SetOrder order, for the list on the screen.
    std::vector<std::string> SetListNames() const;

private:
    orbit::OrbitalModel& model_;
    settings::SettingsFile& settings_;
    settings::Notifier& notifier_;
    std::string defaultPath_;
    std::string elementsAddress_;
    std::vector<int> setOrder_{0};
};

}  // namespace elements
