/*
 * Writes the schedule of the chosen sets' coming passes for other programs to read. ComingSpan
 * takes the present minute from the model's computer clock and refuses a span that would run past
 * the calendar; RunPlan uses it too. RunSchedule then schedules the passes over o.Days days with
 * the lowest maximum elevation. Unusable sets are reported and skipped, and the result is written
 * to standard output in the chosen format.
 */
#include "predict/predict_schedule.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "display/coming_schedule.h"
#include "listings/clock_texts.h"
#include "listings/predict_lines.h"
#include "listings/schedule.h"
#include "orbit/sky_position.h"
#include "predict/predict_messages.h"

namespace predict {

std::string ComingSpan(const orbit::OrbitalModel& model, const Options& o, orbit::UtMinute& now)
{
    const orbit::UtSecond instant = model.computerClock().Now();
    // The check covers one day more than the span itself, so --days 7 tests 8 days from the
    // present reading.
    if (!orbit::DaysWithinCalendar(orbit::ReadingOf(instant), o.Days + 1)) return listings::kCalendarEndText;
    // Seconds are turned into a whole UT minute, and `now` is written only when the span fits.
    now = instant / 60;
    return {};
}

int RunSchedule(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    orbit::UtMinute now = 0;
    const std::string span = ComingSpan(model, o, now);
    if (!span.empty()) return Fail(span);
    const display::ComingSchedule schedule = display::ScheduleComingPasses(model, slots, now, o.Days, o.MinElevation);
    for (const std::string& name : schedule.Unusable) Note(listings::UnusableElementsText(name));
    if (schedule.Computed == 0) return Fail("no set could be computed");
    const listings::ScheduleFormat format =
        listings::ScheduleFormatNamed(o.Format, "tsv").value_or(listings::ScheduleFormat::Table);
    const std::string text = listings::ScheduleText(schedule.Passes, format, now);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        return Fail(std::string("cannot write the output: ") + std::strerror(errno));
    return 0;
}

}  // namespace predict
