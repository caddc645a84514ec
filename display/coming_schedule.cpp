/*
 * Walks the sets of the given slots in order, makes each ready at the station and hands every pass
 * in a window of whole days to a callback. ScheduleComingPasses uses that walk to keep the passes
 * that reach a lowest maximum elevation and order them by AOS. PassInputsKey turns the station's
 * place and each slot's set identity into one text that callers can compare to tell when passes
 * computed earlier may no longer hold.
 */
#include "display/coming_schedule.h"

#include <algorithm>

#include "orbit/pass_search.h"

namespace display {

int ForEachComingPass(const orbit::OrbitalModel& model, const std::vector<int>& slots, orbit::UtMinute now, int days,
                      std::vector<std::string>& unusable,
                      const std::function<void(const orbit::SetAtStation&, listings::ScheduledPass&&)>& take)
{
    int computed = 0;
    // The window's end is `days` whole days of 1,440 minutes after `now`: two days from minute
    // 1,000 ends at 3,880; the product is taken in UtMinute's type.
    const orbit::UtMinute end = now + static_cast<orbit::UtMinute>(days) * 1440;
    for (const int slot : slots) {
        const orbit::ElementSet& elements = model.setTable()[slot];
        const orbit::SetAtStation set = orbit::PrepareSet(elements, model.station());
        // A set that cannot be prepared is named in `unusable` and left out of the returned count.
        if (!set.Usable) {
            unusable.push_back(elements.Name);
            continue;
        }
        ++computed;
        for (listings::ScheduledPass& pass : listings::NamedPasses(elements, orbit::PassesBetween(set, now, end)))
            take(set, std::move(pass));
    }
    return computed;
}

std::string PassInputsKey(const orbit::OrbitalModel& model, const std::vector<int>& slots)
{
    const orbit::Station& place = model.station();
    std::string key = std::to_string(place.StationLatitude) + " " + std::to_string(place.StationLongitude) + " " +
                      std::to_string(place.StationHeight) + "\n";
    for (const int slot : slots) {
        key += std::to_string(slot);
        // A slot outside 1..Count still adds its number with no set details, so a change in the
        // slot list still changes the key.
        if (slot >= 1 && slot <= model.setTable().Count) {
            const orbit::ElementSet& set = model.setTable()[slot];
            key += " " + set.Name + "\n" + set.CatalogNumber + " " + std::to_string(set.Epoch);
        }
        key += "\n";
    }
    return key;
}

ComingSchedule ScheduleComingPasses(const orbit::OrbitalModel& model, const std::vector<int>& slots,
                                    orbit::UtMinute now, int days, int minElevation)
{
    ComingSchedule schedule;
    schedule.Computed = ForEachComingPass(model, slots, now, days, schedule.Unusable,
                                          [&](const orbit::SetAtStation&, listings::ScheduledPass&& pass) {
                                              // The elevation test is made as each pass arrives,
                                              // so passes below `minElevation` are never stored; a
                                              // maximum equal to it is kept.
                                              if (pass.MaxElevation >= minElevation) schedule.Passes.push_back(std::move(pass));
                                          });
    // Passes arrive slot by slot, so the stable sort leaves passes with the same AOS in slot
    // order.
    std::stable_sort(schedule.Passes.begin(), schedule.Passes.end(),
                     [](const listings::ScheduledPass& a, const listings::ScheduledPass& b) { return a.Aos < b.Aos; });
    return schedule;
}

}  // namespace display
