#include "predict/predict_schedule.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "listings/clock_texts.h"
#include "listings/predict_lines.h"
#include "listings/schedule.h"
#include "orbit/sky_position.h"
#include "predict/predict_messages.h"

namespace predict {

std::string ComingSpan(const orbit::OrbitalModel& model, const Options& o, orbit::UtMinute& now)
{
    // Now in UT, from the station's reading of the computer clock as the model turns it.
    if (!orbit::DaysWithinCalendar(orbit::AddHours(model.Now(), -model.zoneSettings().Offset()), o.Days + 1))
        return listings::kCalendarEndText;
    now = orbit::UtSecondOf(model, model.Now()) / 60;
    return {};
}

std::string ForComingPasses(const orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots,
                            orbit::UtMinute& now, const ComingPass& onPass)
{
    const std::string span = ComingSpan(model, o, now);
    if (!span.empty()) return span;
    const orbit::UtMinute end = now + static_cast<orbit::UtMinute>(o.Days) * 1440;
    int computed = 0;
    for (const int slot : slots) {
        const orbit::ElementSet& elements = model.setTable()[slot];
        const orbit::SetAtStation set = orbit::PrepareSet(elements, model.station());
        if (!set.Usable) {
            Note(listings::UnusableElementsText(elements.Name));
            continue;
        }
        ++computed;
        for (listings::ScheduledPass& pass : listings::NamedPasses(elements, orbit::PassesBetween(set, now, end)))
            onPass(set, std::move(pass));
    }
    return computed == 0 ? "no set could be computed" : std::string();
}

int RunSchedule(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    std::vector<listings::ScheduledPass> passes;
    orbit::UtMinute now = 0;
    const std::string error = ForComingPasses(model, o, slots, now, [&](const orbit::SetAtStation&, listings::ScheduledPass&& pass) {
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
