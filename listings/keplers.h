#pragma once
// The Keplerian elements of one set as the elements window shows them and the printout prints
// them: eleven labelled values with their number formats, and the date of the set.
#include <string>
#include <vector>

#include "orbit/element_set.h"
#include "orbit/time_zones.h"

namespace listings {

// One element: its label ("Designation") and its formatted value, angles with "°" after them.
struct KeplerElement {
    std::string Label;
    std::string Value;
};

// Designation, Epoch, Drag, Revolutions, Inclination, R.A.A.N., Eccentricity, Arg of Perigee,
// Mean Anomaly, Mean Motion and Semi major axis, in that order.
std::vector<KeplerElement> KeplerElements(const orbit::ElementSet& set);

// The semi-major axis in whole kilometres: 331.25 x (1440 / mean motion)^(2/3), halves to the
// even neighbour (1440 / mean motion is the period in minutes).
double SemiMajorAxisKm(double meanMotion);
// "7203 km"; " km" when the mean motion gives no orbit (0, negative, not a number).
std::string SemiMajorAxisText(double meanMotion);

// The time-bar clock's instant (UT) as a day count with the day's fraction, the count of DayNumber.
double ClockDayCount(const orbit::ClockState& clock);

// The set's epoch in full and its age at the UT day count `atDay`: {"Epoch (UT)",
// "2026-08-16 10:12:33"} and {"Age", "120.4 days"} (a negative age when the epoch lies after
// that instant). An epoch outside the calendar's years gives "unknown" for both.
std::vector<KeplerElement> KeplerEpochElements(const orbit::ElementSet& set, double atDay);

// The column (counting from 1) at which the window's values start.
inline constexpr int kKeplerValueColumn = 20;

// The window's lines: two empty lines, the eleven elements (a blank, the label, the value at
// column 20), an empty line and " Element set dated" with the set's month and day, then the
// epoch in full and the set's age at the UT day count `atDay`.
std::vector<std::string> BuildKeplerLines(const orbit::ElementSet& set, double atDay);

}  // namespace listings
