/*
 * Turns OMM texts in JSON, CSV or XML into records, each a map from upper-cased field name to
 * trimmed value, and tells the formats apart. Every reader bounds its work: values are cut to
 * kMaxOmmValue, fields per record to kMaxOmmFields, records to kMaxOmmRecords, and skipped JSON
 * nesting to kMaxDepth. Through the optional whole flag, each reader reports whether it reached
 * the end of the text with its structure closed, so callers can tell a cut-off text from a
 * complete one. DetectElementFormat looks for an aligned two-line set before any sign of OMM.
 */
#include "elements/omm_readers.h"

#include <cstdint>

namespace elements {

namespace {

// Skipped JSON values recurse once per nesting level, and a value nested deeper than this fails
// the read instead of deepening the stack.
constexpr int kMaxDepth = 32;

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return upper;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

// Adds a field to a record within the bounds.
void Keep(OmmRecord& record, std::string_view name, std::string_view value)
{
    // Once a record holds kMaxOmmFields names, new names are dropped, but a repeated name still
    // replaces its value, so the last value of a repeated name wins.
    if (record.size() >= kMaxOmmFields && record.count(Upper(name)) == 0) return;
    record[Upper(name)] = std::string(Trimmed(value.substr(0, kMaxOmmValue)));
}

void AppendUtf8(std::string& out, std::uint32_t code)
{
    // UTF-8 encoding chosen by range: for example, 0xE9 becomes the two bytes 0xC3 0xA9, and
    // 0x20AC becomes the three bytes 0xE2 0x82 0xAC.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// ---- JSON ---------------------------------------------------------------------------------

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // A text that opens with an object is one record; anything else must be an array of records.
    // whole_ is set only when the value parsed completely and nothing but white space follows.
    std::vector<OmmRecord> Records()
    {
        std::vector<OmmRecord> records;
        SkipSpace();
        if (Peek() == '{') {
            OmmRecord record;
            if (Object(record, 0)) {
                records.push_back(std::move(record));
                SkipSpace();
                whole_ = position_ == text_.size();
            }
            return records;
        }
        if (Array(records)) {
            SkipSpace();
            whole_ = position_ == text_.size();
        }
        return records;
    }

    // The records of an array that is the text, or the member `listName` of the object that is
    // the text; the object's other plain members go to `outer`. Whole only when the list was
    // found and the object ends the text.
    std::vector<OmmRecord> ListedRecords(std::string_view listName, OmmRecord& outer)
    {
        std::vector<OmmRecord> records;
        SkipSpace();
        // A bare array holds the records itself, so the list name plays no part.
        if (Peek() == '[') return Records();
        if (!Take('{')) return records;
        bool listed = false;
        SkipSpace();
        if (!Take('}')) {
            while (true) {
                SkipSpace();
                std::string name;
                if (!String(name) || (SkipSpace(), !Take(':'))) return records;
                SkipSpace();
                // The list name matches regardless of case, and only the first array of that name
                // is read; a later array of that name is skipped, and a plain value of that name
                // goes to outer like any other member.
                if (Upper(name) == Upper(listName) && Peek() == '[' && !listed) {
                    if (!Array(records)) return records;
                    listed = true;
                } else if (Peek() == '{' || Peek() == '[') {
                    if (!SkipValue(1)) return records;
                } else {
                    std::string value;
                    const bool quoted = Peek() == '"';
                    if (!(quoted ? String(value) : Plain(value))) return records;
                    // A bare null is left out, while the quoted string "null" is kept.
                    if (quoted || value != "null") Keep(outer, name, value);
                }
                SkipSpace();
                if (Take('}')) break;
                if (!Take(',')) return records;
            }
        }
        SkipSpace();
        whole_ = listed && position_ == text_.size();
        return records;
    }

    bool Whole() const { return whole_; }

private:
    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
    bool Take(char ch)
    {
        // Peek gives '\0' past the end, so the end check stops Take('\0') from succeeding there.
        if (Peek() != ch || position_ >= text_.size()) return false;
        ++position_;
        return true;
    }
    void SkipSpace()
    {
        while (position_ < text_.size() && IsSpace(text_[position_])) ++position_;
    }

    // An array of records (other values in it skipped); true when it was read to its "]".
    bool Array(std::vector<OmmRecord>& records)
    {
        if (!Take('[')) return false;
        SkipSpace();
        if (Take(']')) return true;
        // Reaching kMaxOmmRecords returns false, so a text holding more records is never reported
        // whole.
        while (records.size() < kMaxOmmRecords) {
            SkipSpace();
            if (Peek() == '{') {
                OmmRecord record;
                if (!Object(record, 0)) return false;
                records.push_back(std::move(record));
            } else if (!SkipValue(0)) {
                return false;
            }
            SkipSpace();
            // After each element, a comma continues and anything else must be the closing "]". A
            // comma directly before "]" fails, because SkipValue cannot read "]" as a value.
            if (!Take(',')) return Take(']');
        }
        return false;
    }

    // An object whose plain values go into the record; nested values are skipped.
    bool Object(OmmRecord& record, int depth)
    {
        if (!Take('{')) return false;
        SkipSpace();
        if (Take('}')) return true;
        while (true) {
            SkipSpace();
            std::string name;
            if (!String(name)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            std::string value;
            if (Peek() == '"') {
                if (!String(value)) return false;
                Keep(record, name, value);
            } else if (Peek() == '{' || Peek() == '[') {
                // Objects and arrays inside a record are parsed only to be passed over, and none
                // of their fields reach the record.
                if (!SkipValue(depth + 1)) return false;
            } else {
                if (!Plain(value)) return false;
                if (value != "null") Keep(record, name, value);
            }
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

    // A number, true, false or null, as written.
    bool Plain(std::string& value)
    {
        // Any run of letters, digits, ".", "-" and "+" is taken as written without checking that
        // it forms a valid number or literal; "1.5e-3" and "true" come back unchanged.
        const std::size_t start = position_;
        while (position_ < text_.size()) {
            const char ch = text_[position_];
            const bool part = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                              ch == '.' || ch == '-' || ch == '+';
            if (!part) break;
            ++position_;
        }
        if (position_ == start) return false;
        value.assign(text_.substr(start, position_ - start));
        return true;
    }

    bool Hex4(std::uint32_t& code)
    {
        // Exactly four hex digits must follow; fewer left in the text, or a character that is not
        // hex, fails the string.
        if (position_ + 4 > text_.size()) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char ch = text_[position_++];
            code <<= 4;
            if (ch >= '0' && ch <= '9') code |= static_cast<std::uint32_t>(ch - '0');
            else if (ch >= 'a' && ch <= 'f') code |= static_cast<std::uint32_t>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F') code |= static_cast<std::uint32_t>(ch - 'A' + 10);
            else return false;
        }
        return true;
    }

    bool String(std::string& out)
    {
        out.clear();
        if (!Take('"')) return false;
        // Characters past kMaxOmmValue are still read up to the closing quote, so position_ keeps
        // in step while the value is cut.
        while (position_ < text_.size()) {
            const char ch = text_[position_++];
            if (ch == '"') return true;
            if (ch != '\\') {
                // A control character the text holds as it is reads as its escape would: a blank
                // for the white-space ones, "?" for the others.
                const auto code = static_cast<unsigned char>(ch);
                const char kept = code >= 0x20 ? ch : (ch == '\n' || ch == '\r' || ch == '\t' || ch == '\b' || ch == '\f') ? ' ' : '?';
                if (out.size() < kMaxOmmValue) out += kept;
                continue;
            }
            if (position_ >= text_.size()) return false;
            const char escaped = text_[position_++];
            std::string piece;
            switch (escaped) {
            // An escaped white-space character becomes one blank, the same as a raw control
            // character of that kind above.
            case 'n': case 'r': case 't': case 'b': case 'f': piece = " "; break;
            case 'u': {
                std::uint32_t code = 0;
                if (!Hex4(code)) return false;
                // Surrogates stand for one unknown character.
                AppendUtf8(piece, (code >= 0xD800 && code <= 0xDFFF) || code < 0x20 ? '?' : code);
                break;
            }
            // Any other escaped character, such as a quote, a backslash or a slash, stands for
            // itself.
            default: piece = std::string(1, escaped); break;
            }
            if (out.size() < kMaxOmmValue) out += piece;
        }
        // A text that ends before the closing quote fails the string.
        return false;
    }

    bool SkipValue(int depth)
    {
        // Depth counts nesting from the caller's level; going past kMaxDepth fails this value and
        // with it the read.
        if (depth > kMaxDepth) return false;
        SkipSpace();
        std::string ignored;
        if (Peek() == '"') return String(ignored);
        if (Peek() != '{' && Peek() != '[') return Plain(ignored);
        // The opening bracket decides the closing one; in objects, each member value must also be
        // preceded by a string name and ":".
        const char close = Peek() == '{' ? '}' : ']';
        const bool object = close == '}';
        ++position_;
        SkipSpace();
        if (Take(close)) return true;
        while (true) {
            SkipSpace();
            if (object) {
                if (!String(ignored)) return false;
                SkipSpace();
                if (!Take(':')) return false;
            }
            if (!SkipValue(depth + 1)) return false;
            SkipSpace();
            if (Take(close)) return true;
            if (!Take(',')) return false;
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    bool whole_ = false;
};

// ---- CSV ----------------------------------------------------------------------------------

// Reads one row of comma-separated fields (quoted fields may hold commas, doubled quotes and
// line ends); false at the end of the text.
bool CsvRow(std::string_view text, std::size_t& position, std::vector<std::string>& row)
{
    // Example: the line a,"b,c",d gives the three fields a, b,c and d, and "" inside quotes gives
    // one quote. A quote in the middle of an unquoted field also starts quoting.
    row.clear();
    if (position >= text.size()) return false;
    std::string field;
    bool quoted = false;
    while (position < text.size()) {
        const char ch = text[position++];
        if (quoted) {
            if (ch == '"') {
                if (position < text.size() && text[position] == '"') {
                    ++position;
                    if (field.size() < kMaxOmmValue) field += '"';
                } else {
                    quoted = false;
                }
            } else if (field.size() < kMaxOmmValue) {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            // Fields past kMaxOmmFields are still read but not kept in the row.
            if (row.size() < kMaxOmmFields) row.push_back(field);
            field.clear();
        } else if (ch == '\n' || ch == '\r') {
            // CR LF counts as one line end; a line end inside quotes is kept in the field instead.
            if (ch == '\r' && position < text.size() && text[position] == '\n') ++position;
            break;
        } else if (field.size() < kMaxOmmValue) {
            field += ch;
        }
    }
    // The last field is always added, so an empty line gives a row of one empty field, which
    // ReadOmmCsv treats as blank.
    if (row.size() < kMaxOmmFields) row.push_back(field);
    return true;
}

// ---- XML ----------------------------------------------------------------------------------

// The text of an element with its entities replaced.
std::string XmlText(std::string_view raw)
{
    std::string out;
    for (std::size_t i = 0; i < raw.size() && out.size() < kMaxOmmValue; ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        // An "&" with no ";" within ten characters is kept as a plain "&", and reading goes on
        // after it.
        if (end == std::string_view::npos || end - i > 10) {
            out += '&';
            continue;
        }
        const std::string_view entity = raw.substr(i + 1, end - i - 1);
        if (entity == "amp") out += '&';
        else if (entity == "lt") out += '<';
        else if (entity == "gt") out += '>';
        else if (entity == "quot") out += '"';
        else if (entity == "apos") out += '\'';
        else if (!entity.empty() && entity[0] == '#') {
            std::uint32_t code = 0;
            const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
            // Digits are read until the first one that does not fit the base, or until the code
            // reaches 0x110000; for example, &#65; and &#x41; both give "A".
            for (std::size_t k = hex ? 2 : 1; k < entity.size() && code < 0x110000; ++k) {
                const char ch = entity[k];
                int digit = -1;
                if (ch >= '0' && ch <= '9') digit = ch - '0';
                else if (hex && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
                else if (hex && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
                if (digit < 0) break;
                code = code * (hex ? 16u : 10u) + static_cast<std::uint32_t>(digit);
            }
            // Control, surrogate and out-of-range codes give "?", and so does an empty &#; because
            // it reads as 0.
            AppendUtf8(out, code < 0x20 || code >= 0x110000 || (code >= 0xD800 && code <= 0xDFFF) ? '?' : code);
        } else {
            // An unknown named entity is copied as written, including its "&" and ";".
            out.append(raw.substr(i, end - i + 1));
        }
        i = end;
    }
    return out;
}

// A tag's name without its namespace prefix, upper-cased.
std::string LocalName(std::string_view tag)
{
    // Example: for the tag text ndm:OMM id="1", the name stops at the blank, the part up to the
    // last colon is dropped, and the result is "OMM".
    std::size_t end = 0;
    while (end < tag.size() && !IsSpace(tag[end]) && tag[end] != '/' && tag[end] != '>') ++end;
    std::string_view name = tag.substr(0, end);
    const std::size_t colon = name.rfind(':');
    if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
    return Upper(name);
}

// Whether the text holds an aligned two-line set: a line starting "1 " with the epoch's "." as
// its 24th character, and after it (blank lines aside) a line starting "2 ". Lines end at CR or
// LF; leading blanks and tabs are not counted.
bool HoldsTwoLineSet(std::string_view text)
{
    bool afterLine1 = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (line.empty()) continue;
        if (afterLine1 && line.substr(0, 2) == "2 ") return true;
        afterLine1 = line.substr(0, 2) == "1 " && line.size() > 23 && line[23] == '.';
    }
    return false;
}

}  // namespace

ElementFormat DetectElementFormat(std::string_view text)
{
    const std::string_view body = WithoutByteOrderMark(text);
    // An aligned two-line set wins over every other sign, so a text that mixes two-line sets with
    // brackets or tags is still read as two-line sets.
    if (HoldsTwoLineSet(body)) return ElementFormat::Tle;
    std::size_t first = 0;
    while (first < body.size() && IsSpace(body[first])) ++first;
    // A text of only white space counts as two-line sets.
    if (first == body.size()) return ElementFormat::Tle;
    if (body[first] == '[' || body[first] == '{') return ElementFormat::OmmJson;
    if (body[first] == '<') return ElementFormat::OmmXml;
    const std::size_t lineEnd = body.find_first_of("\r\n", first);
    const std::string header = Upper(body.substr(first, lineEnd == std::string_view::npos ? body.size() - first : lineEnd - first));
    // CSV is chosen only when the first non-blank line holds NORAD_CAT_ID, in any case, together
    // with a comma, as in "object_name,norad_cat_id,epoch".
    if (header.find("NORAD_CAT_ID") != std::string::npos && header.find(',') != std::string::npos)
        return ElementFormat::OmmCsv;
    return ElementFormat::Tle;
}

std::vector<OmmRecord> ReadOmmJson(std::string_view text, bool* whole)
{
    JsonReader reader(WithoutByteOrderMark(text));
    std::vector<OmmRecord> records = reader.Records();
    if (whole) *whole = reader.Whole();
    return records;
}

std::vector<OmmRecord> ReadJsonRecords(std::string_view text, std::string_view listName, OmmRecord& outer, bool* whole)
{
    JsonReader reader(WithoutByteOrderMark(text));
    std::vector<OmmRecord> records = reader.ListedRecords(listName, outer);
    if (whole) *whole = reader.Whole();
    return records;
}

std::vector<OmmRecord> ReadOmmCsv(std::string_view text, bool* whole)
{
    const std::string_view body = WithoutByteOrderMark(text);
    std::vector<OmmRecord> records;
    std::size_t position = 0;
    std::vector<std::string> header;
    std::vector<std::string> row;
    if (whole) *whole = false;
    // Empty rows and rows of one blank field are passed over until a header is found; a text
    // without a header gives no records, and whole stays false.
    while (header.empty() || (header.size() == 1 && Trimmed(header[0]).empty())) {
        if (!CsvRow(body, position, header)) return records;
    }
    bool lastRowWhole = true;
    while (records.size() < kMaxOmmRecords && CsvRow(body, position, row)) {
        // Blank rows add no record and leave lastRowWhole as the last data row set it.
        if (row.size() == 1 && Trimmed(row[0]).empty()) continue;
        // CsvRow moved past at least one character, so position - 1 is the last character it read;
        // a line end there means the row ended with CR or LF rather than at the end of the text.
        const char before = body[position - 1];
        // Example: with a four-name header, a last row of three fields, or a last row with no line
        // end after it, makes the read not whole.
        lastRowWhole = row.size() == header.size() && (before == '\n' || before == '\r');
        OmmRecord record;
        // Fields beyond the header are dropped, and missing fields leave their names absent from
        // the record.
        for (std::size_t i = 0; i < row.size() && i < header.size(); ++i) Keep(record, Trimmed(header[i]), row[i]);
        records.push_back(std::move(record));
    }
    // A read that stopped at kMaxOmmRecords before the end of the text is not whole.
    if (whole) *whole = lastRowWhole && position >= body.size();
    return records;
}

std::vector<OmmRecord> ReadOmmXml(std::string_view text, bool* whole)
{
    const std::string_view body = WithoutByteOrderMark(text);
    std::vector<OmmRecord> records;
    bool inside = false;
    OmmRecord record;
    std::size_t position = 0;
    std::size_t textStart = std::string_view::npos;   // just past the last start tag
    std::string openName;
    std::string outerName;   // the first element's name: the text is whole once it ends
    if (whole) *whole = false;
    // A flat scan from tag to tag that builds no tree: only elements that hold text and no child
    // elements, inside an OMM element, give fields.
    while (records.size() < kMaxOmmRecords) {
        const std::size_t open = body.find('<', position);
        if (open == std::string_view::npos) break;
        // Comments, declarations and processing instructions end at their own markers.
        if (body.substr(open, 4) == "<!--") {
            const std::size_t end = body.find("-->", open + 4);
            if (end == std::string_view::npos) break;
            position = end + 3;
            continue;
        }
        const std::size_t close = body.find('>', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view tag = body.substr(open + 1, close - open - 1);
        position = close + 1;
        // Declarations and processing instructions clear textStart, so text around them is not
        // taken as a value.
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') {
            textStart = std::string_view::npos;
            continue;
        }
        if (tag[0] == '/') {
            const std::string name = LocalName(tag.substr(1));
            // whole becomes true when an end tag names the first element opened, and later tags do
            // not turn it back.
            if (whole && name == outerName) *whole = true;
            // An OMM end tag closes the record, even an empty one, and appends it to records.
            if (name == "OMM" && inside) {
                records.push_back(std::move(record));
                record.clear();
                inside = false;
            } else if (inside && textStart != std::string_view::npos && name == openName) {
                Keep(record, name, XmlText(body.substr(textStart, open - textStart)));
            }
            textStart = std::string_view::npos;
            continue;
        }
        const std::string name = LocalName(tag);
        if (outerName.empty()) outerName = name;
        // A self-closing OMM tag opens no record.
        if (name == "OMM" && tag.back() != '/') {
            inside = true;
            record.clear();
        }
        const bool empty = tag.back() == '/';
        textStart = empty ? std::string_view::npos : position;
        openName = name;
    }
    return records;
}

}  // namespace elements
