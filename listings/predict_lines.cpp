/*
 * Builds the tab-separated records of the predict output and the texts for sets that cannot be
 * used, passing every name through PlainText first. PlainText walks its input with
 * WellFormedLength and IsControl, so its output is valid UTF-8 without control characters. Fields
 * joins the field texts with tabs, and Fixed writes the doubles. ShowTextsPlainly rewrites the
 * loaded names in place, so later output uses the plain forms.
 */
#include "listings/predict_lines.h"
#include "listings/pass_texts.h"
#include "orbit/plain_numbers.h"

#include <cmath>
#include <cstdio>

namespace listings {

namespace {

// Writes the value with decimals digits after the point, rounding as printf does. For example,
// Fixed(6771.23456, 3) gives "6771.235". A text longer than 63 characters is cut off by snprintf.
std::string Fixed(double value, int decimals)
{
    char text[64];
    const orbit::PlainNumbers plain;
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A tab goes only between fields, never before the first field or after the last one.
std::string Fields(std::initializer_list<std::string> fields)
{
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty()) line += '\t';
        line += field;
    }
    return line;
}

// The length of the well-formed UTF-8 sequence starting at `at`, or 0 when the byte there starts
// none (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t WellFormedLength(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // The tighter second-byte range after E0, ED, F0 and F4 rejects overlong forms, surrogates and
    // code points above U+10FFFF. For example, ED A0 80 fails because A0 is above 9F.
    unsigned char low = 0x80, high = 0xBF;   // the allowed range of the second byte
    if (lead < 0x80) return 1;
    // Leads C0 and C1 would only start overlong forms. Those two, the continuation bytes 80..BF
    // and F5..FF all leave length at 0.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    // A sequence cut off by the end of the text counts as not well-formed.
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(at + k);
        if (k == 1 ? next < low || next > high : next < 0x80 || next > 0xBF) return 0;
    }
    return length;
}

const char kReplacementCharacter[] = "\xEF\xBF\xBD";

// Whether the well-formed sequence is a control character: C0 (below 32), DEL or C1
// (U+0080..U+009F, the two bytes C2 80..C2 9F).
bool IsControl(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    // A one-byte control is any byte below 32 (NUL included) or DEL. A C1 control is C2 followed
    // by 80..9F; the 80 lower bound is already guaranteed here.
    if (sequence.size() == 1) return lead < 32 || lead == 127;
    return sequence.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

}  // namespace

std::string PlainText(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = WellFormedLength(text, i);
        // Only the failing byte is replaced and skipped, so each stray byte after it is tested
        // again. For example, a trailing E2 82 becomes two U+FFFD.
        if (length == 0) {
            plain += kReplacementCharacter;
            ++i;
            continue;
        }
        const std::string_view sequence = text.substr(i, length);
        if (IsControl(sequence)) plain += '?';
        else plain.append(sequence);
        i += length;
    }
    return plain;
}

void ShowTextsPlainly(orbit::SetTable& sets, settings::StationSettings& station)
{
    // Slots start at 1 and stop at Count or kLastSlot, whichever is lower.
    for (int slot = 1; slot <= sets.Count && slot <= orbit::kLastSlot; ++slot) {
        sets[slot].Name = PlainText(sets[slot].Name);
        sets[slot].CatalogNumber = PlainText(sets[slot].CatalogNumber);
    }
    station.StationName = PlainText(station.StationName);
}

std::vector<std::string> PassLines(const std::string& name, const orbit::DayPassTable& t)
{
    std::vector<std::string> lines;
    // Stops at kMaxPasses even when PassCount is larger.
    for (int n = 1; n <= t.PassCount && n <= orbit::kMaxPasses; ++n) {
        const auto i = static_cast<std::size_t>(n);
        lines.push_back(Fields({PlainText(name), std::to_string(n), AosText(t, n), LosText(t, n),
                                std::to_string(t.PassMaxElevation[i]), std::to_string(t.CrossingLongitude[i]),
                                DirectionLetter(t, n)}));
    }
    return lines;
}

bool StateShowable(const orbit::SatelliteState& s)
{
    // Only the three double fields are checked, since the integer fields are always finite.
    return std::isfinite(s.Radius) && std::isfinite(s.Range) && std::isfinite(s.RangeRate);
}

std::string StateLine(const std::string& name, const orbit::SatelliteState& s)
{
    return Fields({PlainText(name), std::to_string(s.OrbitNumber), Fixed(s.Radius, 3), std::to_string(s.SubLatitude),
                   std::to_string(s.SubLongitude), std::to_string(s.Azimuth), std::to_string(s.Elevation),
                   Fixed(s.Range, 3), Fixed(s.RangeRate, 4)});
}

std::string EphemerisNameLine(const std::string& name)
{
    return PlainText(name);
}

std::string NextLine(const std::string& name, const std::string& nextPass)
{
    return Fields({PlainText(name), nextPass});
}

std::string UnusableElementsText(const std::string& name)
{
    return "The elements of " + PlainText(name) + " cannot be used";
}

std::string NoOrbitText(const std::string& name)
{
    return "The orbit of " + PlainText(name) + " lies inside the Earth or beyond escape at that time";
}

}  // namespace listings
