#include <algorithm>
#include <cmath>
#include <cstdio>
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

// Appends to a fixed buffer without allocating; used to build ephemeris lines.
class LineBuilder {
public:
    void Text(const char* text, int length)
    {
        const int room = static_cast<int>(sizeof buffer_) - 1 - length_;
        const int n = std::min(length, room);
        std::memcpy(buffer_ + length_, text, static_cast<std::size_t>(n));
        length_ += n;
    }
    void Text(const char* text) { Text(text, static_cast<int>(std::strlen(text))); }
    // The value right-aligned in width characters; a longer text loses its leftmost characters.
    void RightAligned(long value, int width)
    {
        char digits[32];
        const int n = std::snprintf(digits, sizeof digits, "%ld", value);
        for (int i = n; i < width; ++i) Text(" ", 1);
        Text(digits + std::max(0, n - width), std::min(n, width));
    }
    void Number(long value)
    {
        char digits[32];
        Text(digits, std::snprintf(digits, sizeof digits, "%ld", value));
    }
    void Format(const char* format, double value)
    {
        char text[64];
        const int n = std::snprintf(text, sizeof text, format, value);
        Text(text, std::min(n, static_cast<int>(sizeof text) - 1));
    }
    const char* data() const { return buffer_; }
    std::size_t size() const { return static_cast<std::size_t>(length_); }

private:
    char buffer_[128];
    int length_ = 0;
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
    const long phase = SaturatingInt32(std::floor(s.MeanAnomalyNow * 128.0 / constants_.Pi));
    const long range = SaturatingInt32(RoundNearest(s.Range));
    const double rangeRate = RoundNearest(s.RangeRate * 10.0) / 10.0;
    const long altitude = SaturatingInt32(RoundNearest(s.Radius - constants_.EarthRadius));

    LineBuilder b;
    if (s.OrbitNumber != passes_.LastOrbitShown) {
        passes_.LastOrbitShown = s.OrbitNumber;
        b.RightAligned(s.OrbitNumber, 6);
        b.Text("  ");
    } else {
        b.Text("        ");
    }
    char time[16];
    b.Text(time, TimeTextInto(time, zone_, utHour, instant_.InstantMinute));
    b.RightAligned(phase, 7);
    b.RightAligned(range, 8);
    b.Text("  ");
    b.RightAligned(s.Elevation, 2);
    b.RightAligned(s.Azimuth, 5);
    // Range rate with the pattern "   0.0;  -0.0".
    if (rangeRate < 0) b.Format("  -%.1f", -rangeRate);
    else b.Format("   %.1f", rangeRate);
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

    int passCount = 0;
    int lineCount = 0;
    int stepsInPass = 0;
    int lastCrossing = 0;
    int previousSubLatitude = -1;
    char time[16];

    for (; hour <= 23; ++hour) {
        const int u = hour + toUt;
        int minute = firstMinute;
        firstMinute = 0;
        for (; minute <= 59; minute += step) {
            instant_.InstantMinute = static_cast<std::int16_t>(minute);
            instant_.InstantFraction = static_cast<float>((u + minute / 60.0) / 24.0);
            Propagate();
            LookAngles();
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
                    t.LosText[n].assign(time, static_cast<std::size_t>(TimeTextInto(time, zone_, u, minute)));
                    // PassCount holds the previous step's elevation here.
                    if (s.Elevation > t.PassCount) t.PassMaxElevation[n] = static_cast<std::int16_t>(s.Elevation);
                }
            } else {
                stepsInPass = 0;
            }
            t.PassCount = static_cast<std::int16_t>(s.Elevation);
            previousSubLatitude = s.SubLatitude;
        }
        instant_.InstantMinute = SaturatingInt16(minute);
    }

    t.PassCount = static_cast<std::int16_t>(std::min(passCount, kMaxPasses));
    if (makeLines) t.EphemerisLineCount = static_cast<std::int16_t>(std::min(lineCount, kMaxEphemerisLines));
}

}  // namespace orbit
