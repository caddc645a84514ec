#include "predict/predict_schedule.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "listings/clock_texts.h"
#include "listings/predict_lines.h"
#include "listings/schedule.h"
#include "predict/predict_messages.h"

namespace predict {

std::string ForComingPasses(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots,
                            listings::UtMinute& now, const std::function<void(listings::ScheduledPass&&)>& onPass)
{
    // Now in UT, from the station's reading of the computer clock as the model turns it.
    model.SetInstantFromDate(model.Now());
    if (!orbit::DaysWithinCalendar(orbit::AddHours(model.Now(), -model.zoneSettings().Offset()), o.Days + 1))
        return listings::kCalendarEndText;
    const orbit::ComputeInstant& instant = model.computeInstant();
    now = listings::MinuteOf(instant.InstantDayNumber, instant.InstantHour, instant.InstantMinute);
    const listings::UtMinute end = now + static_cast<listings::UtMinute>(o.Days) * 1440;
    int computed = 0;
    for (const int slot : slots) {
        model.Select(slot);
        model.SetUpSatellite(slot);
        if (!model.SetUpSucceeded()) {
            Note(listings::UnusableElementsText(model.setTable()[slot].Name));
            continue;
        }
        ++computed;
        for (listings::ScheduledPass& pass : listings::FindPasses(model, slot, now, end)) onPass(std::move(pass));
    }
    return computed == 0 ? "no set could be computed" : std::string();
}

int RunSchedule(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    std::vector<listings::ScheduledPass> passes;
    listings::UtMinute now = 0;
    const std::string error = ForComingPasses(model, o, slots, now, [&](listings::ScheduledPass&& pass) {
        if (pass.MaxElevation >= o.MinElevation) passes.push_back(std::move(pass));
    });
    if (!error.empty()) return Fail(error);
    std::stable_sort(passes.begin(), passes.end(),
                     [](const listings::ScheduledPass& a, const listings::ScheduledPass& b) { return a.Aos < b.Aos; });

    std::string text;
    if (o.Format == "ics") {
        text = listings::ScheduleIcs(passes, now);
    } else {
        for (const listings::ScheduledPass& pass : passes)
            text += (o.Format == "json" ? listings::ScheduleJsonLine(pass) : listings::ScheduleTsvLine(pass)) + "\n";
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        std::fprintf(stderr, "zenitrak-predict: cannot write the output: %s\n", std::strerror(errno));
        return 2;
    }
    return 0;
}

}  // namespace predict
