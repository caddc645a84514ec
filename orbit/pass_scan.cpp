#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "orbit/calendar.h"
#include "orbit/numeric.h"
#include "orbit/orbital_model.h"

namespace orbit {

namespace {

int Sign(int v)
{
    return (v > 0) - (v < 0);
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
    // The time text "hh:mm" of the display time.
    void Time(const ZoneSettings& zone, int utHour, int minute) { end_ += TimeTextInto(end_, zone, utHour, minute); }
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
    const char* data() const { return buffer_; }
    std::size_t size() const { return std::min<std::size_t>(static_cast<std::size_t>(end_ - buffer_), 127); }

private:
    static constexpr int kLongDigits = 24;           // "-9223372036854775808"
    static constexpr int kDoubleFixedDigits = 330;   // -1.8e308 in fixed notation with one decimal

    char buffer_[192];
    char* end_ = buffer_;
};

}  // namespace

DayPassTable::DayPassTable()
{
    // Lines are rewritten in place at every scan; reserving once keeps the scans allocation-free.
    for (std::string& line : EphemerisLines) line.reserve(96);
}

void DayPassTable::ClearPassTimes()
{
    for (std::string& t : AosText) t.clear();
    for (std::string& t : LosText) t.clear();
}

void OrbitalModel::EphemerisLine(int line, int utHour)
{
    if (line < 0 || line > kMaxEphemerisLines) return;
    const SatelliteState& s = state_;
    const std::int32_t phase = SaturatingInt32(std::floor(s.MeanAnomalyNow * 128.0 / constants_.Pi));
    const std::int32_t range = SaturatingInt32(RoundNearest(s.Range));
    const double rangeRateTenths = RoundNearest(s.RangeRate * 10.0);
    const std::int32_t altitude = SaturatingInt32(RoundNearest(s.Radius - constants_.EarthRadius));

    LineBuilder b;
    if (s.OrbitNumber != passes_.LastOrbitShown) {
        passes_.LastOrbitShown = s.OrbitNumber;
        b.RightAligned(s.OrbitNumber, 6);
        b.Text("  ");
    } else {
        b.Text("        ");
    }
    b.Time(zone_, utHour, instant_.InstantMinute);
    b.RightAligned(phase, 7);
    b.RightAligned(range, 8);
    b.Text("  ");
    b.RightAligned(s.Elevation, 2);
    b.RightAligned(s.Azimuth, 5);
    // Range rate with the pattern "   0.0;  -0.0", from the tenths: below zero exactly when
    // tenths / 10 is.
    if (rangeRateTenths < 0) {
        b.Text("  -");
        b.Tenths(-rangeRateTenths);
    } else {
        b.Text("   ");
        b.Tenths(rangeRateTenths);
    }
    b.Text("  ");
    if (altitude >= 0) b.Text(" ");
    b.Number(altitude);
    b.RightAligned(s.SubLatitude, 6);
    b.RightAligned(360 - s.SubLongitude, 6);   // west longitude 1..360
    passes_.EphemerisLines[static_cast<std::size_t>(line)].assign(b.data(), b.size());
}

void OrbitalModel::ScanDay(std::int16_t& hour)
{
    Scan(hour, 0, true);
}

void OrbitalModel::ScanFrom(std::int16_t& hour, std::int16_t& minute)
{
    Scan(hour, minute, false);
    minute = 0;
    instant_.InstantDay = static_cast<std::int16_t>(instant_.InstantDay + 1);
    instant_.InstantDayNumber = DayNumber(instant_.InstantYear, instant_.InstantMonth, instant_.InstantDay);
}

void OrbitalModel::Scan(std::int16_t& hour, int firstMinute, bool makeLines)
{
    DayPassTable& t = passes_;
    const int toUt = zone_.DisplayToUt();
    // A set with a negative mean motion would give a step of zero or less and never finish.
    const int step = std::max<int>(1, currentSatellite_.ScanStepMinutes);
    const int stationLatitude = WholeDegrees(station_.StationLatitude);
    // Propagate and LookAngles are taken inline below; LookAngles' test of the selection is
    // made once, as nothing in the loop changes it.
    const bool lookAngles = HasSelectedSet();

    int passCount = 0;
    int lineCount = 0;
    int stepsInPass = 0;
    int lastCrossing = 0;
    int previousSubLatitude = -1;
    // The LOS of a recorded pass is its last in-pass step; its text is written once, when the
    // pass or the scan ends.
    int losHour = 0;
    int losMinute = 0;
    char time[16];
    const auto writeLos = [&] {
        t.LosText[static_cast<std::size_t>(passCount)].assign(
            time, static_cast<std::size_t>(TimeTextInto(time, zone_, losHour, losMinute)));
    };

    for (; hour <= 23; ++hour) {
        const int u = hour + toUt;
        int minute = firstMinute;
        firstMinute = 0;
        for (; minute <= 59; minute += step) {
            instant_.InstantMinute = static_cast<std::int16_t>(minute);
            instant_.InstantFraction = static_cast<float>((u + minute / 60.0) / 24.0);
            PropagateState(currentSatellite_, instant_, constants_, state_);
            if (lookAngles) ComputeLookAngles(station_, state_);
            const SatelliteState& s = state_;

            // The last south-to-north equator crossing; the first step counts as one when it is
            // at or north of the equator, because the previous latitude starts at -1.
            if (Sign(s.SubLatitude) != Sign(previousSubLatitude) && s.SubLatitude >= 0) lastCrossing = s.SubLongitude;

            if (s.Elevation > 0) {
                ++stepsInPass;
                ++lineCount;
                if (makeLines) {
                    if (lineCount <= kMaxEphemerisLines) EphemerisLine(lineCount, u);
                    ++t.VisibleSteps;
                }
                if (stepsInPass == 1) {
                    ++passCount;
                    if (passCount <= kMaxPasses) {
                        const auto n = static_cast<std::size_t>(passCount);
                        t.AosText[n].assign(time, static_cast<std::size_t>(TimeTextInto(time, zone_, u, minute)));
                        t.CrossingLongitude[n] = static_cast<std::int16_t>(lastCrossing);
                        t.PassDirection[n] = s.SubLatitude > stationLatitude ? "S" : "N";
                    }
                }
                if (passCount <= kMaxPasses) {
                    const auto n = static_cast<std::size_t>(passCount);
                    losHour = u;
                    losMinute = minute;
                    // PassCount holds the previous step's elevation here.
                    if (s.Elevation > t.PassCount) t.PassMaxElevation[n] = static_cast<std::int16_t>(s.Elevation);
                }
            } else {
                if (stepsInPass > 0 && passCount <= kMaxPasses) writeLos();
                stepsInPass = 0;
            }
            t.PassCount = static_cast<std::int16_t>(s.Elevation);
            previousSubLatitude = s.SubLatitude;
        }
        instant_.InstantMinute = SaturatingInt16(minute);
    }
    if (stepsInPass > 0 && passCount <= kMaxPasses) writeLos();

    t.PassCount = static_cast<std::int16_t>(std::min(passCount, kMaxPasses));
    if (makeLines) t.EphemerisLineCount = static_cast<std::int16_t>(std::min(lineCount, kMaxEphemerisLines));
}

}  // namespace orbit
