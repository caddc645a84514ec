/*
 * Writes the --pdf printed form of the passlist, timelist, keplers and ephemeris views.
 * RunPrintedView warns when timelist has to drop sets, then opens one PDF through WritePrintedPdf
 * and sets its footer. Inside the print callback it sends the action to a helper that prints each
 * chosen set. Each helper returns how many sets it printed, and that count, together with the
 * write result, gives the exit status. Pass lists and ephemerides print one section per set, while
 * the time list merges every set into a single sorted day page.
 */
#include "predict/predict_printed.h"
#include "predict/predict_lists.h"

#include <cstdio>
#include <string>

#include "listings/clock_texts.h"
#include "listings/day_listing.h"
#include "listings/keplers.h"
#include "listings/list_text.h"
#include "listings/pass_lists.h"
#include "listings/pass_texts.h"
#include "listings/predict_lines.h"
#include "listings/print_views.h"
#include "orbit/calendar.h"
#include "predict/predict_listing.h"
#include "predict/predict_messages.h"

namespace predict {

namespace {

// This has the same value as kNothingListed, so only the line on stderr tells a write failure
// apart from an empty result.
constexpr int kWriteFailed = 2;
constexpr int kNothingListed = 2;
// The time list takes at most as many sets as the tracker has satellite buttons.
constexpr std::size_t kTimeListSets = settings::kSatelliteButtons;

// The tracker's list day of a date: 0 yesterday, 1 today, 2 tomorrow, further days beyond.
int ListDayOf(const orbit::OrbitalModel& model, const orbit::LocalDateTime& date)
{
    // The difference in day numbers plus one: today gives 1, and a date three days ahead gives 4.
    const orbit::LocalDateTime today = model.Now();
    return static_cast<int>(orbit::DayNumber(date.Year, date.Month, date.Day) -
                            orbit::DayNumber(today.Year, today.Month, today.Day)) + 1;
}

int PassLists(listings::PrintSink& sink, orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    const orbit::LocalDateTime date = ListDate(model, o);
    const listings::PrintHeading heading{listings::LongDateText(date), listings::printout::DayLabel(ListDayOf(model, date)),
                                         listings::ZoneText(model.zoneSettings())};
    int printed = 0;
    for (const int slot : slots) {
        // A set that SelectListed refuses is skipped and not counted.
        if (!SelectListed(model, slot)) continue;
        listings::PrintPassList(sink, model.setTable()[slot].Name, heading, model.PassesOfDay(slot, date), o.PassDetails);
        ++printed;
    }
    return printed;
}

int TimeList(listings::PrintSink& sink, orbit::OrbitalModel& model, const settings::StationSettings& settings,
             const Options& o, std::vector<int> slots)
{
    // The slots are taken by value, so trimming them leaves the caller's list alone;
    // RunPrintedView has already reported the cut.
    if (slots.size() > kTimeListSets) slots.resize(kTimeListSets);   // told by the caller
    const orbit::LocalDateTime date = ListDate(model, o);
    listings::ListContext context;
    context.ListDate = date;
    context.ZoneText = listings::ZoneText(model.zoneSettings());
    context.MinimumElevation = settings.MinimumElevation;
    context.PassDetails = o.PassDetails;
    // Lines from every set are gathered here so that they can be sorted together onto one page.
    std::vector<listings::PrintedPass> lines;
    int listed = 0;
    for (const int slot : slots) {
        if (!SelectListed(model, slot)) continue;
        const listings::TimeLines set = listings::BuildTimeLines(model.PassesOfDay(slot, date), model.setTable()[slot].Name, context);
        lines.insert(lines.end(), set.PrintForm.begin(), set.PrintForm.end());
        ++listed;
    }
    // Without this sort, the page would show the sets one after another instead of in a single
    // merged order.
    listings::SortListLines(lines);
    listings::PrintDayPage(sink, listings::LongDateText(date), listings::StationTextsOf(settings), lines, o.PassDetails);
    return listed;
}

int Ephemerides(listings::PrintSink& sink, orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    const orbit::LocalDateTime date = ListDate(model, o);
    const std::string zone = listings::ZoneText(model.zoneSettings());
    int printed = 0;
    for (const int slot : slots) {
        // The set must be selected before it is set up; a failed set-up is reported and not
        // counted.
        model.Select(slot);
        model.SetUpSatellite(slot);
        if (!model.SetUpSucceeded()) {
            Note(listings::UnusableElementsText(model.setTable()[slot].Name));
            continue;
        }
        // The scan starts from the chosen date and then from --from-hour within that day.
        model.SetInstantFromDate(date);
        auto hour = static_cast<std::int16_t>(o.FromHour);
        model.ScanDay(hour);
        const orbit::DayPassTable& table = model.dayPassTable();
        std::vector<orbit::EphemerisStep> steps;
        // Steps are read from index 1 and are capped both by the table's count and by
        // kMaxEphemerisLines.
        for (int k = 1; k <= table.EphemerisStepCount && k <= orbit::kMaxEphemerisLines; ++k)
            steps.push_back(table.EphemerisSteps[static_cast<std::size_t>(k)]);
        listings::PrintEphemeris(sink, model.setTable()[slot].Name, listings::LongDateText(date), zone, steps);
        ++printed;
    }
    return printed;
}

// Gives the PDF document's title for each action; ephemeris and any other action share the
// default.
std::string DocumentName(Command action)
{
    switch (action) {
    case Command::PassList: return "Pass list";
    case Command::TimeList: return "List by time";
    case Command::Keplers: return "Keplerian elements";
    default: return "Ephemeris";
    }
}

}  // namespace

int RunPrintedView(orbit::OrbitalModel& model, const settings::StationSettings& settings, const Options& options,
                   const std::vector<int>& slots)
{
    if (options.Action == Command::TimeList && slots.size() > kTimeListSets)
        Note("timelist lists the first " + std::to_string(kTimeListSets) + " sets and leaves out " +
             std::to_string(slots.size() - kTimeListSets) + " more");
    // Set inside the print callback through its reference capture, and read after WritePrintedPdf
    // returns.
    int printed = 0;
    const std::string error = WritePrintedPdf(options.PdfPath, DocumentName(options.Action), FolderOf(options.SettingsPath),
                                              [&](listings::PrintSink& sink) {
        listings::SetDayPageFooter(sink, listings::StationTextsOf(settings), model.Now());
        switch (options.Action) {
        case Command::PassList: printed = PassLists(sink, model, options, slots); break;
        case Command::TimeList: printed = TimeList(sink, model, settings, options, slots); break;
        // Elements are printed for every slot without a set-up check, so every slot counts as
        // printed.
        case Command::Keplers:
            for (const int slot : slots)
                listings::PrintElements(sink, model.setTable()[slot], listings::ClockDayCount(model.clockState()));
            printed = static_cast<int>(slots.size());
            break;
        default: printed = Ephemerides(sink, model, options, slots); break;
        }
    });
    if (!error.empty()) {
        Note(error);
        return kWriteFailed;
    }
    // Succeeds only when at least one set was printed; otherwise the status is 2.
    return printed > 0 ? 0 : kNothingListed;
}

}  // namespace predict
