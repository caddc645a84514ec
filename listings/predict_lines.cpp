#include "listings/predict_lines.h"
#include "listings/pass_texts.h"

#include <cmath>
#include <cstdio>

namespace listings {

namespace {

std::string Fixed(double value, int decimals)
{
    char text[64];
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

}  // namespace listings
