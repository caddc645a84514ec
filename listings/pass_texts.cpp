#include "listings/pass_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace listings {

namespace {

// A number as printf's "%02ld" writes it: at least two characters, a single digit with a
// leading zero; returns the length (at most 20).
int TwoDigitsAtLeast(char* out, long value)
{
    if (value >= 0 && value <= 9) {
        out[0] = '0';
        out[1] = static_cast<char>('0' + value);
        return 2;
    }
    return static_cast<int>(std::to_chars(out, out + 20, value).ptr - out);
}

// ClockTime into a buffer of at least 16 characters; returns the length.
int ClockTimeInto(char* out, long hour, int minute)
{
    if (hour >= 0 && hour <= 99 && minute >= 0 && minute <= 99) {   // the usual "hh:mm"
        out[0] = static_cast<char>('0' + hour / 10);
        out[1] = static_cast<char>('0' + hour % 10);
        out[2] = ':';
        out[3] = static_cast<char>('0' + minute / 10);
        out[4] = static_cast<char>('0' + minute % 10);
        return 5;
    }
    char text[48];
    int n = TwoDigitsAtLeast(text, hour);
    text[n++] = ':';
    n += TwoDigitsAtLeast(text + n, minute);
    n = std::min(n, 15);
    std::memcpy(out, text, static_cast<std::size_t>(n));
    return n;
}

// Builds an ephemeris line in a buffer long enough for any line (at most 136 characters with
// nonsense values), so that no write needs a bounds check. Numbers come out as printf's "%ld"
// and "%.1f" write them, without a format string; the line keeps its first 127 characters.
class LineBuilder {
public:
    template <std::size_t N>
    void Text(const char (&text)[N])
    {
        std::memcpy(end_, text, N - 1);
        end_ += N - 1;
    }
    void Time(long hour, int minute) { end_ += ClockTimeInto(end_, hour, minute); }
    // The value right-aligned in width (at most 8) characters; a longer text keeps its
    // rightmost width characters. Written from the right: blanks first, then the digits and
    // the sign as far as they fit.
    void RightAligned(std::int32_t value, int width)
    {
        char* const field = end_;
        end_ += width;
        std::memcpy(field, "        ", 8);
        char* p = end_;
        std::uint32_t rest = value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
        do {
            *--p = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0 && p != field);
        if (value < 0 && p != field) *--p = '-';
    }
    void Number(std::int64_t value) { end_ = std::to_chars(end_, end_ + kLongDigits, value).ptr; }
    // A whole number of tenths as "%.1f" writes tenths / 10, cut to 60 characters as the
    // 64-character field with its three leading characters always cut it.
    void Tenths(double tenths)
    {
        if (tenths >= 0 && tenths < 1e15 && !std::signbit(tenths)) {
            // Below 1e14 the double nearest to tenths / 10 is within 0.01 of it, so printf's
            // rounding to one decimal gives back the same digits.
            const auto whole = static_cast<std::int64_t>(tenths);
            Number(whole / 10);
            *end_++ = '.';
            *end_++ = static_cast<char>('0' + whole % 10);
            return;
        }
        char text[kDoubleFixedDigits];
        const auto n = std::to_chars(text, text + sizeof text, tenths / 10.0, std::chars_format::fixed, 1).ptr - text;
        const auto kept = std::min<std::ptrdiff_t>(n, 60);
        std::memcpy(end_, text, static_cast<std::size_t>(kept));
        end_ += kept;
    }
    std::string Line() const
    {
        return std::string(buffer_, std::min<std::size_t>(static_cast<std::size_t>(end_ - buffer_), 127));
    }

private:
    static constexpr int kLongDigits = 24;           // "-9223372036854775808"
    static constexpr int kDoubleFixedDigits = 330;   // -1.8e308 in fixed notation with one decimal

    char buffer_[192];
    char* end_ = buffer_;
};

bool ValidPass(int pass)
{
    return pass >= 0 && pass <= orbit::kMaxPasses;
}

// Minutes of a time text "hh:mm" read as 60 x hours + minutes; a time not written is 00:00.
int Minutes(std::int16_t minuteOfDay)
{
    return minuteOfDay == orbit::kNoTime ? 0 : minuteOfDay;
}

}  // namespace

std::string ClockTime(long hour, int minute)
{
    char text[16];
    return std::string(text, static_cast<std::size_t>(ClockTimeInto(text, hour, minute)));
}

std::string TimeText(const orbit::ZoneSettings& zone, int utHour, int minute)
{
    return ClockTime(static_cast<long>(utHour) + static_cast<long>(zone.Offset()) * zone.LocalTimeMode, minute);
}

std::string MinuteText(std::int16_t minuteOfDay)
{
    if (minuteOfDay == orbit::kNoTime) return {};
    // The LOS of a pass that ends on the next day.
    if (minuteOfDay >= 1440) minuteOfDay = static_cast<std::int16_t>(minuteOfDay - 1440);
    return ClockTime(minuteOfDay / 60, minuteOfDay % 60);
}

std::string AosText(const orbit::DayPassTable& table, int pass)
{
    return ValidPass(pass) ? MinuteText(table.AosMinute[static_cast<std::size_t>(pass)]) : std::string();
}

std::string LosText(const orbit::DayPassTable& table, int pass)
{
    return ValidPass(pass) ? MinuteText(table.LosMinute[static_cast<std::size_t>(pass)]) : std::string();
}

std::string DirectionLetter(orbit::PassDirection direction)
{
    switch (direction) {
    case orbit::PassDirection::Southbound: return "S";
    case orbit::PassDirection::Northbound: return "N";
    case orbit::PassDirection::None: break;
    }
    return {};
}

std::string DirectionLetter(const orbit::DayPassTable& table, int pass)
{
    return ValidPass(pass) ? DirectionLetter(table.Direction[static_cast<std::size_t>(pass)]) : std::string();
}

int PassDurationMinutes(const orbit::DayPassTable& table, int pass)
{
    if (!ValidPass(pass)) return 0;
    const auto i = static_cast<std::size_t>(pass);
    return Minutes(table.LosMinute[i]) - Minutes(table.AosMinute[i]);
}

std::string EphemerisLineText(const orbit::EphemerisStep& s)
{
    LineBuilder b;
    if (s.ShowsOrbit) {
        b.RightAligned(s.OrbitNumber, 6);
        b.Text("  ");
    } else {
        b.Text("        ");
    }
    b.Time(s.Hour, s.Minute);
    b.RightAligned(s.Phase, 7);
    b.RightAligned(s.Range, 8);
    b.Text("  ");
    b.RightAligned(s.Elevation, 2);
    b.RightAligned(s.Azimuth, 5);
    // Range rate with the pattern "   0.0;  -0.0", from the tenths: below zero exactly when
    // tenths / 10 is.
    if (s.RangeRateTenths < 0) {
        b.Text("  -");
        b.Tenths(-s.RangeRateTenths);
    } else {
        b.Text("   ");
        b.Tenths(s.RangeRateTenths);
    }
    b.Text("  ");
    if (s.Altitude >= 0) b.Text(" ");
    b.Number(s.Altitude);
    b.RightAligned(s.SubLatitude, 6);
    b.RightAligned(s.WestLongitude, 6);
    return b.Line();
}

std::string EphemerisLineText(const orbit::DayPassTable& table, int line)
{
    if (line < 0 || line > orbit::kMaxEphemerisLines) return {};
    return EphemerisLineText(table.EphemerisSteps[static_cast<std::size_t>(line)]);
}

}  // namespace listings
