#include "monthly/monthly_scan.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "listings/pass_texts.h"
#include "orbit/model_constants.h"

namespace monthly {

int ScanDayMonthly(orbit::OrbitalModel& model, const ScanChoices& choices, PassEntries& passTexts,
                   listings::MonthlyEntries& SelectedPassText)
{
    orbit::DayPassTable& t = model.dayPassTable();
    t.ClearPassTimes();
    for (std::string& text : passTexts) text.clear();
    t.PassMaxElevation.fill(0);
    for (std::string& text : SelectedPassText) text.clear();

    const orbit::ZoneSettings& zone = model.zoneSettings();
    // The first UT hour of the list's day.
    const int h0 = zone.LocalTimeMode == 1 ? -zone.Offset() : 0;
    const int stationLatitude = orbit::WholeDegrees(model.station().StationLatitude);
    orbit::ComputeInstant& instant = model.computeInstant();
    const orbit::SatelliteState& s = model.satelliteState();

    // Minutes that cannot be in a pass are left out; the day's last minute, whose elevation the
    // next day's first minute compares with, is always taken.
    orbit::MinuteSkipper skipper(model.scanMethod, model.HasSelectedSet(), model.currentSatellite(), model.station(),
                                 model.constants(), 1, orbit::EquatorWatch::None);
    int np = 0;   // passes found, recorded up to kMaxPasses
    int c = 0;    // minutes in the current pass
    for (int h = h0; h <= h0 + 23; ++h) {
        for (int m = 0; m <= 59; ++m) {
            if (skipper.Skips(h * 60 + m, h == h0 + 23 && m == 59)) continue;
            instant.InstantFraction = static_cast<float>((h + m / 60.0) / 24.0);
            model.Propagate();
            model.LookAngles();
            if (s.Elevation > 0) {
                ++c;
                if (c == 1) {
                    ++np;
                    if (np <= orbit::kMaxPasses) {
                        std::string& aos = passTexts[static_cast<std::size_t>(np)];
                        aos = listings::TimeText(zone, h, m);
                        // The satellite rises north of the station on a southbound pass.
                        if (choices.NSCodes == 1) aos += s.SubLatitude > stationLatitude ? 'S' : 'N';
                    }
                }
                if (np <= orbit::kMaxPasses && s.Elevation > t.CarriedElevation)
                    t.PassMaxElevation[static_cast<std::size_t>(np)] = static_cast<std::int16_t>(s.Elevation);
            } else {
                c = 0;
            }
            t.CarriedElevation = static_cast<std::int16_t>(s.Elevation);
            skipper.Taken(h * 60 + m, s);
        }
    }
    np = std::min(np, orbit::kMaxPasses);
    ChoosePasses(passTexts, t, np, choices, SelectedPassText);
    return np;
}

void ChoosePasses(PassEntries& passTexts, orbit::DayPassTable& table, int passCount, const ScanChoices& choices,
                  listings::MonthlyEntries& SelectedPassText)
{
    const int np = std::clamp(passCount, 0, orbit::kMaxPasses);
    const int perDay = std::clamp<int>(choices.PassesPerDay, 1, static_cast<int>(SelectedPassText.size()) - 1);
    auto& elevation = table.PassMaxElevation;
    const auto at = [](int i) { return static_cast<std::size_t>(i); };

    // Four a day: a pass with the same highest elevation as the pass two later loses it.
    if (choices.PassesPerDay == 4)
        for (int k = 1; k <= np - 2; ++k)
            if (elevation[at(k)] == elevation[at(k + 2)]) elevation[at(k)] = 0;

    // The perDay-th highest value, equal values counted separately; none on a shorter day.
    int threshold = 0;
    const bool shortDay = np < perDay;
    if (!shortDay) {
        std::vector<int> sorted(elevation.begin() + 1, elevation.begin() + 1 + np);
        std::sort(sorted.begin(), sorted.end(), std::greater<int>());
        threshold = sorted[at(perDay - 1)];
    }

    int j = 1;
    for (int i = 1; i <= np && j <= perDay; ++i) {
        std::string& text = passTexts[at(i)];
        if (choices.ShowElevation == 1) text = listings::WithMonthlyElevation(text, elevation[at(i)]);
        if (shortDay || elevation[at(i)] >= threshold) SelectedPassText[at(j++)] = text;
    }
}

}  // namespace monthly
