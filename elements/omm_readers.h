#pragma once
// Orbit mean-elements messages (OMM) as text: JSON (an array of objects, or one object), CSV
// (a header row of the field names) and XML (ndm/omm documents). Each reader is bounded in the
// records and fields it keeps and in its nesting, and never throws on hostile text.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace elements {

// One record: the field names, upper-cased, with their values as written (numbers as text).
using OmmRecord = std::map<std::string, std::string>;

enum class ElementFormat { Tle, OmmJson, OmmCsv, OmmXml };

// The form of an element text. A text holding an aligned two-line set (a line starting "1 " with
// the epoch's "." as its 24th character, then a line starting "2 ") is two-line sets, whatever its
// first name starts with; otherwise the first characters tell: "[" or "{" JSON, "<" XML, a first
// line naming NORAD_CAT_ID among commas CSV; anything else two-line sets.
ElementFormat DetectElementFormat(std::string_view text);

inline constexpr std::size_t kMaxOmmRecords = 100000;
inline constexpr std::size_t kMaxOmmFields = 64;      // fields kept per record
inline constexpr std::size_t kMaxOmmValue = 256;      // characters kept per value

// The records of the text; a text that breaks off gives the records complete before the break.
// `whole`, when given, tells whether the text was read to its proper end: JSON its closing
// bracket, XML the end tag of its outer element, CSV a line end after a last row with every
// field of the header.
std::vector<OmmRecord> ReadOmmJson(std::string_view text, bool* whole = nullptr);
// The same reading of JSON for other lists of records: the text is an array of objects, or an
// object whose member `listName` (in any case) holds that array, as a paged answer of a web
// service holds its "results"; the object's other plain members ("next", "count") go to `outer`.
// Whole: the text was read to its end with the list in it.
std::vector<OmmRecord> ReadJsonRecords(std::string_view text, std::string_view listName, OmmRecord& outer,
                                       bool* whole = nullptr);
std::vector<OmmRecord> ReadOmmCsv(std::string_view text, bool* whole = nullptr);
std::vector<OmmRecord> ReadOmmXml(std::string_view text, bool* whole = nullptr);

}  // namespace elements
