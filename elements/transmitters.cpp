/*
 * Reads SatNOGS transmitter answers into Transmitter values, decides which are offered, writes
 * lists back as JSON and chooses the downlink a satellite is followed on. ReadTransmitters parses
 * records with ReadJsonRecords and checks each with Transmit, refusing the whole page at the first
 * bad record. LoadDownlinkPicking gathers the user's picks and the offered transmitters of the
 * kept file in a folder. ChooseDownlink then prefers a picked transmitter that is still offered,
 * and otherwise uses the downlink table by satellite name. FormatTransmitters writes a list as the
 * JSON array the kept file holds.
 */
#include "elements/transmitters.h"

#include <algorithm>

#include "elements/alpha5.h"
#include "elements/omm_readers.h"

namespace elements {

namespace {

// The offered downlink range, 1 kHz to 300 GHz, inclusive at both ends.
constexpr std::int64_t kLowestHz = 1000;
constexpr std::int64_t kHighestHz = 300000000000;

// A whole number of at most 15 digits, or nothing.
std::optional<std::int64_t> Whole(const std::string& text)
{
    // Fifteen digits stay below 10^15, far inside int64, so the loop cannot overflow. A sign,
    // blank or decimal point refuses the text, so "-5" and "145.8" read as nothing.
    if (text.empty() || text.size() > 15) return std::nullopt;
    std::int64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

const std::string* Field(const OmmRecord& record, const char* name)
{
    const auto found = record.find(name);
    // The pointer points into the record and is valid only while the record lives unchanged.
    return found == record.end() ? nullptr : &found->second;
}

// Reads "true" or "false"; a missing field is `absent`. False when it is something else.
bool Flag(const OmmRecord& record, const char* name, std::optional<bool> absent, bool& value)
{
    const std::string* text = Field(record, name);
    // A missing field with no `absent` value fails with value false. This is how ALIVE is required
    // while INVERT defaults to false.
    if (!text) {
        value = absent.value_or(false);
        return absent.has_value();
    }
    if (*text != "true" && *text != "false") return false;
    value = *text == "true";
    return true;
}

// A whole-number field, or nothing when missing (null); false when it is something else.
bool Number(const OmmRecord& record, const char* name, std::optional<std::int64_t>& value)
{
    const std::string* text = Field(record, name);
    // A missing field leaves the value empty and succeeds. "145800000" yields 145800000, while
    // "abc" fails with the value empty.
    value.reset();
    if (!text) return true;
    value = Whole(*text);
    return value.has_value();
}

// The record as a transmitter; empty when it is not sound, with why.
std::string Transmit(const OmmRecord& record, Transmitter& t)
{
    // Checks run in a fixed order and the first failure's text is returned. t may then be partly
    // filled; ReadTransmitters drops it.
    const std::string* uuid = Field(record, "UUID");
    if (!uuid || !settings::IsPickableUuid(*uuid)) return "a transmitter has no usable uuid";
    t.Uuid = *uuid;
    const std::string who = "transmitter " + t.Uuid;
    const std::string* status = Field(record, "STATUS");
    if (!status || status->empty()) return who + " has no status";
    t.Status = *status;
    if (!Flag(record, "ALIVE", std::nullopt, t.Alive)) return who + ": \"alive\" is not true or false";
    if (!Flag(record, "INVERT", false, t.Invert)) return who + ": \"invert\" is not true or false";
    if (!Number(record, "DOWNLINK_LOW", t.DownlinkLow) || !Number(record, "DOWNLINK_HIGH", t.DownlinkHigh))
        return who + ": a downlink is not a whole number of Hz";
    std::optional<std::int64_t> catalogue;
    // Catalogue numbers above 999999999 are refused, which keeps the value within a 32-bit long.
    if (!Number(record, "NORAD_CAT_ID", catalogue) || (catalogue && *catalogue > 999999999))
        return who + ": \"norad_cat_id\" is not a catalogue number";
    if (catalogue) t.Catalogue = static_cast<long>(*catalogue);
    // Description and mode are optional and stay empty when absent.
    if (const std::string* text = Field(record, "DESCRIPTION")) t.Description = *text;
    if (const std::string* text = Field(record, "MODE")) t.Mode = *text;
    return {};
}

bool InRange(const std::optional<std::int64_t>& hz)
{
    // A missing frequency is never in range.
    return hz && *hz >= kLowestHz && *hz <= kHighestHz;
}

void AppendJsonString(std::string& out, const std::string& text)
{
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (code < 0x20 || code == 0x7F) {
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
}

std::string NumberOrNull(const std::optional<std::int64_t>& value)
{
    return value ? std::to_string(*value) : std::string("null");
}

}  // namespace

TransmittersRead ReadTransmitters(std::string_view text)
{
    TransmittersRead read;
    OmmRecord outer;
    bool whole = false;
    // `outer` receives the fields of an enclosing page object, which is where the next page's
    // address is read from.
    const std::vector<OmmRecord> records = ReadJsonRecords(text, "results", outer, &whole);
    if (!whole) {
        // The message tells a text that is no list at all from one cut off after some records.
        read.Problem = records.empty() ? "the answer is not a whole JSON list of transmitters"
                                       : "the answer breaks off after " + std::to_string(records.size()) + " transmitters";
        return read;
    }
    for (const OmmRecord& record : records) {
        Transmitter t;
        const std::string why = Transmit(record, t);
        // One unsound record refuses the whole page, so List is cleared even of the records read
        // before it.
        if (!why.empty()) {
            read.Problem = why;
            read.List.clear();
            return read;
        }
        read.List.push_back(std::move(t));
    }
    if (const std::string* next = Field(outer, "NEXT")) read.Next = *next;
    return read;
}

bool IsOffered(const Transmitter& t)
{
    // DownlinkHigh is not required but a catalogue number is, so OfferedFor may dereference it.
    return t.Status == "active" && t.Alive && InRange(t.DownlinkLow) && t.Catalogue.has_value();
}

std::int64_t DownlinkHz(const Transmitter& t)
{
    const std::int64_t low = t.DownlinkLow.value_or(0);
    // The middle is low plus half the width, truncated: 435000000 and 438000000 give 436500000,
    // and 100 and 103 give 101. A high edge out of range or not above low leaves just low, and a
    // missing low gives 0.
    if (InRange(t.DownlinkHigh) && *t.DownlinkHigh > low) return low + (*t.DownlinkHigh - low) / 2;
    return low;
}

std::vector<Transmitter> OfferedFor(long catalogue, const std::vector<Transmitter>& list)
{
    std::vector<Transmitter> offered;
    for (const Transmitter& t : list)
        if (IsOffered(t) && *t.Catalogue == catalogue) offered.push_back(t);
    // The sort is stable, so transmitters with equal frequencies keep the order of the input list.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const Transmitter& a, const Transmitter& b) { return DownlinkHz(a) < DownlinkHz(b); });
    return offered;
}

std::string FormatTransmitters(const std::vector<Transmitter>& list)
{
    // Each object goes on its own line after "[", and the text ends with "\n]\n"; an empty list
    // gives "[\n]\n".
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Transmitter& t = list[i];
        text += i == 0 ? "\n" : ",\n";
        text += "{\"uuid\": ";
        AppendJsonString(text, t.Uuid);
        text += ", \"description\": ";
        AppendJsonString(text, t.Description);
        text += std::string(", \"alive\": ") + (t.Alive ? "true" : "false") + ", \"status\": ";
        AppendJsonString(text, t.Status);
        text += ", \"downlink_low\": " + NumberOrNull(t.DownlinkLow) + ", \"downlink_high\": " + NumberOrNull(t.DownlinkHigh) +
                ", \"mode\": ";
        AppendJsonString(text, t.Mode);
        text += std::string(", \"invert\": ") + (t.Invert ? "true" : "false") + ", \"norad_cat_id\": " +
                (t.Catalogue ? std::to_string(*t.Catalogue) : std::string("null")) + "}";
    }
    return text + "\n]\n";
}

DownlinkPicking LoadDownlinkPicking(const std::string& folder)
{
    DownlinkPicking picking;
    const settings::TransmitterPicksRead picks =
        settings::LoadTransmitterPicks(settings::JoinPath(folder, settings::kTransmitterPicksFileName));
    picking.Picks = picks.Picks;
    picking.BadPickLines = picks.BadLines;
    picking.PicksProblem = picks.Problem;
    const settings::FileRead kept = settings::ReadFile(settings::JoinPath(folder, settings::kTransmittersFileName));
    // Any other file state leaves Kept empty with no problem recorded.
    if (kept.State == settings::FileRead::Status::Unreadable) {
        picking.KeptProblem = kept.Reason;
    } else if (kept.State == settings::FileRead::Status::Read) {
        // A refused file has an empty List, so a KeptProblem always comes with no kept
        // transmitters. Only offered transmitters are kept.
        TransmittersRead read = ReadTransmitters(kept.Contents);
        picking.KeptProblem = read.Problem;
        for (Transmitter& t : read.List)
            if (IsOffered(t)) picking.Kept.push_back(std::move(t));
    }
    return picking;
}

ChosenDownlink ChooseDownlink(const std::string& name, const std::string& catalogText,
                              const settings::DownlinkTable& table, const DownlinkPicking& picking)
{
    ChosenDownlink chosen;
    const std::optional<long> catalogue = CatalogueNumber(catalogText);
    // A catalogue text that cannot be read matches no pick, so the table is used directly with no
    // LostPick.
    const auto pick = catalogue ? picking.Picks.find(*catalogue) : picking.Picks.end();
    if (pick != picking.Picks.end()) {
        for (const Transmitter& t : picking.Kept) {
            // The pick must still be among the offered kept transmitters with the same catalogue
            // number. If it is not, its uuid goes to LostPick and the table's frequency is used.
            if (t.Uuid == pick->second && t.Catalogue == catalogue && IsOffered(t)) {
                chosen.Hz = DownlinkHz(t);
                chosen.Picked = t;
                return chosen;
            }
        }
        chosen.LostPick = pick->second;
    }
    // A name the table does not know gives 0, meaning no downlink is known.
    chosen.Hz = table.For(name).value_or(0);
    return chosen;
}

bool IsRetiredDownlink(const std::string& name, const ChosenDownlink& chosen)
{
    // Equality with the built-in frequency stands for Downlinks.cfg giving no other frequency; a
    // different frequency there clears the mark.
    return chosen.Hz > 0 && !chosen.Picked && settings::DownlinkTable::Retired(name) &&
           settings::DownlinkTable::Defaults().For(name) == chosen.Hz;
}

}  // namespace elements
