/*
 * Prints the station's plan, or the Coming Passes list, of the chosen slots, starting from the
 * model's present instant. RunPlan merges StationPlan.cfg with the command-line overrides, checks
 * that the requested days stay within the calendar, and runs the plan over the slots. It then
 * either writes the printed form to a PDF or writes the text form to standard output in the chosen
 * format. RunComing follows the same route without the calendar check and prints the list's lines
 * as they are. Sets that cannot be set up are reported, and a run where no set was computed fails.
 */
#include "predict/predict_plan.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "display/coming_passes.h"
#include "display/station_plan_run.h"
#include "listings/clock_texts.h"
#include "listings/day_listing.h"
#include "listings/predict_lines.h"
#include "listings/schedule.h"
#include "listings/station_plan_lines.h"
#include "orbit/sky_position.h"
#include "planning/station_plan.h"
#include "predict/predict_listing.h"
#include "predict/predict_messages.h"
#include "predict/predict_schedule.h"
#include "settings/station_plan_file.h"

namespace predict {

int RunPlan(orbit::OrbitalModel& model, const settings::StationSettings& station, const Options& o,
            const std::vector<int>& slots)
{
    // The plan file is read first, so its warnings come before anything the plan run reports.
    const settings::StationPlanSettings rules = StationPlanOf(o);
    // ComingSpan fills this only when the span fits; on an error the function returns before the
    // value is used.
    orbit::UtMinute now = 0;
    const std::string span = ComingSpan(model, o, now);
    if (!span.empty()) return Fail(span);
    const display::StationPlanRun run = display::PlanComingPasses(model, slots, now, o.Days, rules);
    for (const std::string& name : run.Unusable) Note(listings::UnusableElementsText(name));
    // A plan in which no set was computed is never printed, not even as an empty table.
    if (run.Computed == 0) return Fail("no set could be computed");

    const listings::PlanView view = run.View();
    // With --pdf, the printed form replaces the text output, and --format plays no part.
    if (!o.PdfPath.empty()) {
        const std::vector<std::string> lines = listings::PlanTextLines(view);
        // The settings file's folder is passed on because the page set-up is read from beside the
        // settings file.
        const std::string error = WritePrintedPdf(o.PdfPath, listings::kStationPlanTitle, FolderOf(o.SettingsPath),
                                                  [&](listings::PrintSink& sink) {
            listings::SetDayPageFooter(sink, listings::StationTextsOf(station), model.Now());
            listings::PrintStationPlan(sink, lines);
        });
        // A failed PDF write is reported with its own line and gives kFailed, without going
        // through Fail.
        if (error.empty()) return 0;
        Note(error);
        return kFailed;
    }
    // A format name that ScheduleFormatNamed does not accept falls back to the table.
    const listings::ScheduleFormat format =
        listings::ScheduleFormatNamed(o.Format, "text").value_or(listings::ScheduleFormat::Table);
    const std::string text = listings::PlanText(view, format, now);
    // A short write counts as failure, and errno's text explains it.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        return Fail(std::string("cannot write the output: ") + std::strerror(errno));
    return 0;
}

int RunComing(orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    // The list starts from the model's computer clock, which is either the computer's time or the
    // instant given by --now.
    const display::ComingPasses coming =
        display::ComingPassesFrom(model, slots, model.computerClock().Now(), StationPlanOf(o));
    for (const std::string& name : coming.Run.Unusable) Note(listings::UnusableElementsText(name));
    if (coming.Run.Computed == 0) return Fail("no set could be computed");
    std::string text;
    // Every line ends with a newline, and the whole list goes out in one write, so a short count
    // means the output was cut.
    for (const std::string& line : coming.Lines) text += line + "\n";
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        return Fail(std::string("cannot write the output: ") + std::strerror(errno));
    return 0;
}

}  // namespace predict
