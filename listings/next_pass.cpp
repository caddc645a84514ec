/*
 * Joins the AOS and LOS minutes of the pass that next.First points to, followed by the zone label.
 */
#include "listings/next_pass.h"

#include "listings/clock_texts.h"
#include "listings/pass_texts.h"

namespace listings {

std::string NextPassText(const orbit::NextPasses& next, const orbit::ZoneSettings& zone)
{
    const auto f = static_cast<std::size_t>(next.First);
    return MinuteText(next.Aos[f]) + " to " + MinuteText(next.Los[f]) + listings::ZoneText(zone);
}

}  // namespace listings
