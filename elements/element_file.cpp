/*
 * Reads element texts as fields, groups them into aligned three-line sets, and loads, orders and
 * saves those sets for the tracker. ReadElementSets drives a FieldReader and hands each set to a
 * callback. LoadElementFile turns any OMM text into two-line sets with ElementsAsTle, feeds the
 * sets through PassesSetFilter into the model's set table, then clears buttons that point past the
 * new count and picks the selected slot. FillSetList must run after a load before SetListNames is
 * used. SaveDefaultElementFile reuses the same reading to rewrite the default file with CR LF
 * lines.
 */
#include "elements/element_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "elements/omm_sets.h"
#include "settings/safe_file.h"
#include "orbit/element_set.h"

namespace elements {

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsLineEnd(char ch)
{
    return ch == '\r' || ch == '\n';
}

// The character at a 1-based position is a decimal point; a shorter line fails.
bool PointAt(const std::string& line, std::size_t position)
{
    return line.size() >= position && line[position - 1] == '.';
}

std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& ch : upper) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return upper;
}

// The run of the weather codes NOA, MET, OKE, SIC, RES, FEN and ISS.
constexpr std::string_view kWeatherCodes = "NOAMETOKESICRESFENISS";
constexpr int kLowestWeatherInclination = 40;

// Both paths name one existing file.
bool SameExistingFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    // The error_code overload does not throw; a missing path sets ec, so a default file not yet
    // written never counts as the same file.
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

}  // namespace

bool FieldReader::Next(std::string& field)
{
    // Each pass reads one field; a field that trims to nothing, such as a blank line or the gap in
    // ", ,", is passed over, so the caller only ever receives non-empty text.
    while (!AtEnd()) {
        while (!AtEnd() && IsBlank(text_[position_])) ++position_;
        const std::size_t start = position_;
        while (!AtEnd() && text_[position_] != ',' && !IsLineEnd(text_[position_])) ++position_;
        std::size_t end = position_;
        while (end > start && IsBlank(text_[end - 1])) --end;

        // Past the comma or the line end (CR LF, LF or CR) that closed the field.
        if (!AtEnd()) {
            const char closing = text_[position_++];
            if (closing == '\r' && !AtEnd() && text_[position_] == '\n') ++position_;
        }
        if (end > start) {
            field.assign(text_.substr(start, end - start));
            return true;
        }
    }
    return false;
}

ReadEnd ReadElementSets(std::string_view text, const std::function<bool()>& more,
                        const std::function<void(const SetLines&)>& onSet)
{
    FieldReader reader(text);
    SetLines set;
    while (!reader.AtEnd()) {
        // The callback is asked before each set, so a limit of 500 lets the 500th set through and
        // stops before the 501st is read.
        if (!more()) return ReadEnd::Stopped;
        // Any of the three fields missing ends the read as Broken, and the fields already read
        // into set are not passed on.
        if (!reader.Next(set.Name) || !reader.Next(set.Line1) || !reader.Next(set.Line2)) return ReadEnd::Broken;
        // Line 1 is aligned when the decimal point of the first derivative (column 35) or of
        // the epoch (column 24) stands in place; otherwise shift one field at a time until the
        // epoch's and the inclination's points stand in place together.
        if (!PointAt(set.Line1, 35) && !PointAt(set.Line1, 24)) {
            do {
                set.Name = std::move(set.Line1);
                set.Line1 = std::move(set.Line2);
                if (!reader.Next(set.Line2)) return ReadEnd::Broken;
            } while (!(PointAt(set.Line1, 24) && PointAt(set.Line2, 12)));
        }
        // The same SetLines object is overwritten for every set, so a callback must copy whatever
        // it keeps.
        onSet(set);
    }
    return ReadEnd::EndOfText;
}

bool PassesSetFilter(int setFilter, const SetLines& set)
{
    // SetFilter 1 takes every set, 0 applies the weather test, and any other value rejects all
    // sets.
    if (setFilter == 1) return true;
    if (setFilter != 0) return false;
    const std::string code = UpperAscii(std::string_view(set.Name).substr(0, 3));
    // Halves go to the even neighbour under the default rounding mode.
    const double inclination = std::nearbyint(orbit::LeadingNumber(orbit::Columns(set.Line2, 9, 16)));
    return kWeatherCodes.find(code) != std::string_view::npos && inclination > kLowestWeatherInclination;
}

NoElementsMessage MakeNoElementsMessage(const std::string& elementsAddress)
{
    NoElementsMessage message;
    message.Title = "NO WXSAT ELEMENTS FOUND";
    message.Text = "Your application does not contain a file of Keplerian\r\n"
                   "elements (2-line element sets).\r\n"
                   "Download the latest Keplers from the Celestrak site at:\r\n"
                   "\r\n" +
                   elementsAddress +
                   "\n"
                   "\r\n"
                   "Then use the <File/Load 2-line file> menu to load\n"
                   "them then save them as defaults.";
    return message;
}

NoElementsMessage MakeUnreadableFileMessage(const std::string& path, const std::string& reason)
{
    const std::string text = "Could not read " + settings::FileNameOf(path) + ": " + reason;
    return {text, text};
}

NoElementsMessage MakeLeftOutMessage(const std::string& path, int leftOut)
{
    const std::string text = settings::FileNameOf(path) + " holds more than " + std::to_string(kMaxLoadedSets) +
                             " sets: the last " + std::to_string(leftOut) + " were left out";
    return {text, text};
}

NoElementsMessage MakeRecordsLeftOutMessage(const std::string& path, int noTleForm, int unusable)
{
    // Example: noTleForm 2 and unusable 1 give "3 records left out: 2 have catalogue numbers ... ;
    // 1 has a field missing ...".
    const auto records = [](int count) { return std::to_string(count) + (count == 1 ? " record" : " records"); };
    std::string text = settings::FileNameOf(path) + ": " + records(noTleForm + unusable) + " left out: ";
    if (noTleForm > 0)
        text += std::to_string(noTleForm) + (noTleForm == 1 ? " has a catalogue number" : " have catalogue numbers") +
                " above 339999, which two-line sets cannot hold";
    if (noTleForm > 0 && unusable > 0) text += "; ";
    if (unusable > 0)
        text += std::to_string(unusable) + (unusable == 1 ? " has" : " have") +
                " a field missing or unreadable (the epoch, a number that is no number, or a value out of range)";
    return {text, text};
}

NoElementsMessage MakeSaveFailureMessage(const SaveResult& result, const std::string& source)
{
    const std::string kept = " The default element file is kept as it was.";
    NoElementsMessage message;
    message.Title = "Save default Element set";
    // Saved and SameFile fall to the default branch and leave Text empty; only the three failures
    // get words.
    switch (result.State) {
    case SaveResult::Outcome::SourceUnreadable:
        message.Text = "Could not read " + settings::FileNameOf(source) + ": " + result.Reason + "." + kept;
        break;
    case SaveResult::Outcome::NoSets:
        message.Text = settings::FileNameOf(source) + " holds no element set." + kept;
        break;
    case SaveResult::Outcome::WriteFailed:
        message.Text = std::string("Could not write ") + kDefaultElementFileName + ": " + result.Reason + "." + kept;
        break;
    default: break;
    }
    return message;
}

const SetLines kBuiltInSet{
    "NOAA 17",
    "1 27453U 02032A   03156.41801487  .00000252  00000-0  13064-3 0  4357",
    "2 27453  98.7412 226.9776 0012616  51.8552 308.3759 14.23358604 49166",
};

ElementLibrary::ElementLibrary(orbit::OrbitalModel& model, settings::SettingsFile& settings, settings::Notifier& notifier,
                               std::string startupFolder, std::string elementsAddress)
    : model_(model),
      settings_(settings),
      notifier_(notifier),
      defaultPath_(settings::JoinPath(startupFolder, kDefaultElementFileName)),
      elementsAddress_(std::move(elementsAddress))
{
    // The path starts as the default file in the startup folder, so the first load reads that file
    // unless the caller sets another path.
    ElementFilePath = defaultPath_;
}

LoadResult ElementLibrary::LoadElementFile()
{
    LoadResult result;
    orbit::SetTable& table = model_.setTable();
    settings::StationSettings& settings = settings_.settings();

    // A file that cannot be opened or read ends the load before anything is read: the count
    // stays as the caller left it.
    const settings::FileRead file = settings::ReadFile(ElementFilePath);
    // An unreadable file only notifies; the table keeps its old Count, and the check below either
    // selects from the old sets or, when there are none, installs the built-in set.
    if (file.State == settings::FileRead::Status::Unreadable) {
        const NoElementsMessage message = MakeUnreadableFileMessage(ElementFilePath, file.Reason);
        notifier_.Information(message.Title, message.Text);
    }
    if (file.State == settings::FileRead::Status::Read) {
        // OMM records are read as the two-line sets of the same values.
        const TleForm form = ElementsAsTle(file.Contents);
        result.RecordsWithoutTleForm = form.LeftOut;
        result.UnusableRecords = form.Unusable;
        const std::string* text = &form.Text;
        // Count is cleared only once the file has been read, and it grows by one for each set that
        // passes the filter, so slots 1..Count are exactly the sets taken.
        table.Count = 0;
        const int filter = settings.SetFilter;
        SetLines lastRead;
        const ReadEnd end = ReadElementSets(
            *text, [&] { return table.Count < kMaxLoadedSets; },
            [&](const SetLines& set) {
                // lastRead follows every set read, whether or not it passes the filter, so it ends
                // as the last set read before the read stopped.
                lastRead = set;
                if (!PassesSetFilter(filter, set)) return;
                ++table.Count;
                model_.StoreElementSet(table.Count, set.Name, set.Line1, set.Line2);
            });

        // The sets the filter would have taken beyond the limit are counted, not kept.
        if (end == ReadEnd::Stopped) {
            int accepted = 0;
            (void)ReadElementSets(
                *text, [] { return true; },
                [&](const SetLines& set) { accepted += PassesSetFilter(filter, set) ? 1 : 0; });
            result.LeftOut = accepted - table.Count;
        }
        // A text that broke off skips the button check; the sets accepted so far stay.
        if (end != ReadEnd::Broken) {
            // Each button that points past the new Count is cleared, and the last set read is
            // stored in orbit::kSunSlot once for every button cleared.
            for (int button = 0; button <= 7; ++button) {
                auto& slot = settings.ButtonSet[static_cast<std::size_t>(button)];
                if (slot > table.Count) {
                    slot = 0;
                    model_.StoreElementSet(orbit::kSunSlot, lastRead.Name, lastRead.Line1, lastRead.Line2);
                }
            }
            result.ButtonsChecked = true;
        }
    }

    if (table.Count != 0) {
        const int first = settings.ButtonSet[0];
        // Button 0 chooses the selected slot when it names a loaded set; otherwise slot 1 is
        // selected.
        model_.Select((first == 0 || first > table.Count) ? 1 : first);
        return result;
    }

    result.TimerOff = true;
    const NoElementsMessage message = MakeNoElementsMessage(elementsAddress_);
    notifier_.Information(message.Title, message.Text);
    model_.StoreElementSet(1, kBuiltInSet.Name, kBuiltInSet.Line1, kBuiltInSet.Line2);
    table.Count = 1;
    model_.SetUpSatellite(1);
    settings.ButtonSet[0] = 1;
    result.WriteSettings = true;
    return result;
}

void ElementLibrary::FillSetList()
{
    const orbit::SetTable& table = model_.setTable();
    // The count is clamped to 0..kLastSlot so the loops cannot index past the table; setOrder_ and
    // keys have count + 1 entries, with entry 0 unused.
    const int count = std::clamp(table.Count, 0, orbit::kLastSlot);
    setOrder_.assign(static_cast<std::size_t>(count) + 1, 0);
    std::vector<std::string> keys(static_cast<std::size_t>(count) + 1);
    for (int slot = 1; slot <= count; ++slot) {
        setOrder_[static_cast<std::size_t>(slot)] = slot;
        keys[static_cast<std::size_t>(slot)] = UpperAscii(table[slot].Name);
    }
    // std::string compares character codes as unsigned values.
    std::stable_sort(setOrder_.begin() + 1, setOrder_.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
}

std::vector<std::string> ElementLibrary::SetListNames() const
{
    std::vector<std::string> names;
    // The names come from the table as it is now, but the order is the one FillSetList last built,
    // so the list must be rebuilt after each load.
    for (std::size_t line = 1; line < setOrder_.size(); ++line) names.push_back(model_.setTable()[setOrder_[line]].Name);
    return names;
}

SaveResult ElementLibrary::SaveDefaultElementFile()
{
    using Outcome = SaveResult::Outcome;
    if (SameExistingFile(ElementFilePath, defaultPath_)) return {Outcome::SameFile, {}};

    const settings::FileRead source = settings::ReadFile(ElementFilePath);
    if (source.State != settings::FileRead::Status::Read) return {Outcome::SourceUnreadable, source.Reason};

    // A source that breaks off still gives the sets copied before the break.
    // OMM records are written as two-line sets; those without that form are left out.
    const TleForm form = ElementsAsTle(source.Contents);
    std::string contents;
    // The ReadEnd is not checked, so the sets handed over before a break are still written.
    ReadElementSets(
        form.Text, [] { return true; },
        [&contents](const SetLines& set) {
            for (const std::string* line : {&set.Name, &set.Line1, &set.Line2}) {
                contents += *line;
                contents += "\r\n";
            }
        });
    // An empty default file would leave the next start without elements.
    if (contents.empty()) return {Outcome::NoSets, {}};
    const settings::WriteResult written = settings::WriteFileSafely(defaultPath_, contents);
    if (!written) return {Outcome::WriteFailed, written.Reason};
    // LeftOut passes on ElementsAsTle's count of records above 339999; records it found unusable
    // are not reported here.
    return {Outcome::Saved, {}, form.LeftOut};
}

}  // namespace elements
