#pragma once
// The texts of the time bar, the computer-clock frame and the zone labels of the list headings.
#include <array>
#include <string>
#include <string_view>

#include "orbit/time_zones.h"

namespace listings {

// The refusal of a span that runs past the calendar's last day.
inline constexpr const char* kCalendarEndText = "Dates after December 31, 2099 cannot be computed.";

// The texts the time bar and the computer-clock frame show.
struct ClockTexts {
    std::array<std::string, 5> Ep;    // year, month, day, hour, minute
    std::string Label1 = "Time";      // zone name in local mode
    std::string Label2;               // the computer's time "hh:mm:ss"
};

// The texts of what the clock shows; all fields empty before the clock was first shown.
ClockTexts ClockTextsOf(const orbit::ShownClock& shown);

// A zone name of 3 to 6 characters in parentheses, padded to 8: "  (BST) ".
std::string ZoneLabel(std::string_view name);
// The generic zone names: entry i is " UT" followed by i - 11 as "+00;-00", for i = 0..22;
// entries 23 and 24 are empty.
std::array<std::string, 25> GenericZoneNames();
// The name the clock frame shows for a zone: a named zone where there is one, otherwise the
// generic name without blanks once FillZoneNames ran, otherwise nothing.
std::string ZoneName(const orbit::NamedZone& zone);
// The same for the zone of the settings.
std::string ZoneName(const orbit::ZoneSettings& zone);
// The zone label of the list headings: "   (UT) ", or the label of the zone the clock last
// showed in local time ("  (BST) ").
std::string ZoneText(const orbit::ZoneSettings& zone);

}  // namespace listings
