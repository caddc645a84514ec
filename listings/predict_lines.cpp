#include "listings/predict_lines.h"
#include "listings/pass_texts.h"
#include "orbit/plain_numbers.h"

#include <cmath>
#include <cstdio>

namespace listings {

namespace {

std::string Fixed(double value, int decimals)
{
    char text[64];
    const orbit::PlainNumbers plain;
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Fields(std::initializer_list<std::string> fields)
{
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty()) line += '\t';
        line += field;
    }
    return line;
}

}  // namespace

std::string Shown(std::string_view text)
{
    std::string shown(text);
    for (char& ch : shown) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < 32 || code == 127) ch = '?';
    }
    return shown;
}

std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;   // the allowed range of the second byte
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        bool wellFormed = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const unsigned char next = byte(i + k);
            wellFormed = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        }
        if (wellFormed) {
            valid.append(text.substr(i, length));
            i += length;
        } else {
            valid += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return valid;
}

std::string PlainText(std::string_view text)
{
    return ValidUtf8(Shown(text));
}

void ShowTextsPlainly(orbit::SetTable& sets, settings::StationSettings& station)
{
    for (int slot = 1; slot <= sets.Count && slot <= orbit::kLastSlot; ++slot) {
        sets[slot].Name = PlainText(sets[slot].Name);
        sets[slot].CatalogNumber = PlainText(sets[slot].CatalogNumber);
    }
    station.StationName = PlainText(station.StationName);
}

std::vector<std::string> PassLines(const std::string& name, const orbit::DayPassTable& t)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= t.PassCount && n <= orbit::kMaxPasses; ++n) {
        const auto i = static_cast<std::size_t>(n);
        lines.push_back(Fields({Shown(name), std::to_string(n), AosText(t, n), LosText(t, n),
                                std::to_string(t.PassMaxElevation[i]), std::to_string(t.CrossingLongitude[i]),
                                DirectionLetter(t, n)}));
    }
    return lines;
}

bool StateShowable(const orbit::SatelliteState& s)
{
    return std::isfinite(s.Radius) && std::isfinite(s.Range) && std::isfinite(s.RangeRate);
}

std::string StateLine(const std::string& name, const orbit::SatelliteState& s)
{
    return Fields({Shown(name), std::to_string(s.OrbitNumber), Fixed(s.Radius, 3), std::to_string(s.SubLatitude),
                   std::to_string(s.SubLongitude), std::to_string(s.Azimuth), std::to_string(s.Elevation),
                   Fixed(s.Range, 3), Fixed(s.RangeRate, 4)});
}

std::string EphemerisNameLine(const std::string& name)
{
    return Shown(name);
}

std::string NextLine(const std::string& name, const std::string& nextPass)
{
    return Fields({Shown(name), nextPass});
}

std::string UnusableElementsText(const std::string& name)
{
    return "The elements of " + Shown(name) + " cannot be used";
}

std::string NoOrbitText(const std::string& name)
{
    return "The orbit of " + Shown(name) + " lies inside the Earth or beyond escape at that time";
}

}  // namespace listings
