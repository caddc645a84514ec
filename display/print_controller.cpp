/*
 * Prints the view that the display state's PrintView selects through the print sink, setting the
 * day-page footer first and always ending the job. The selected-satellite pass list and the
 * all-satellites view scan the model again for the list day, which moves its instant. The
 * ephemeris reuses the steps of the last day scan and resets PrintView. ShownSlots supplies the
 * sets for the all-satellites view.
 */
#include "display/print_controller.h"

#include "display/display_controller.h"
#include "listings/clock_texts.h"
#include "listings/day_listing.h"
#include "listings/keplers.h"
#include "listings/list_text.h"
#include "listings/pass_lists.h"
#include "listings/pass_texts.h"
#include "listings/print_views.h"
#include "listings/station_plan_lines.h"

namespace display {

// In button order. A slot carried by two buttons appears twice, and sets whose inclination
// ListRefused rejects are left out.
std::vector<int> ShownSlots(const Tracker& tracker)
{
    std::vector<int> sets;
    const int count = tracker.model.setTable().Count;
    for (int b = 0; b < kSatelliteButtons; ++b) {
        const int slot = tracker.buttons.Slot(b);
        if (tracker.buttons.Shown(b) >= 1 && slot >= 1 && slot <= count &&
            !listings::ListRefused(tracker.model.setTable()[slot].Inclination))
            sets.push_back(slot);
    }
    return sets;
}

void PrintController::Print(listings::PrintSink& sink, const PrintInputs& inputs)
{
    orbit::OrbitalModel& model = tracker_.model;
    const orbit::LocalDateTime now = model.Now();
    // ListDay 1 adds 0 days and gives today; 0 gives yesterday.
    const orbit::LocalDateTime listDate = orbit::AddDays(now, inputs.ListDay - 1);
    const std::string zone = listings::ZoneText(model.zoneSettings());
    const listings::PrintHeading heading{listings::LongDateText(listDate),
                                         listings::printout::DayLabel(inputs.ListDay), zone};
    const orbit::ElementSet& selected = model.SelectedSet();
    std::int16_t hour = 0;
    listings::SetDayPageFooter(sink, listings::StationTextsOf(tracker_.settings()), now);

    switch (tracker_.state.PrintView) {
    case listings::kPrintPassList:
        // The satellite the real-time display left set up: the selected one.
        model.SetInstantFromDate(listDate);
        // Scans the selected set over the list day just set; `hour` starts at 0.
        model.ScanDay(hour);
        listings::PrintPassList(sink, selected.Name, heading, model.dayPassTable(), tracker_.state.PassDetails == 1);
        break;
    case listings::kPrintEphemeris: {
        const orbit::DayPassTable& table = model.dayPassTable();
        std::vector<orbit::EphemerisStep> steps;
        // The steps are 1-based and capped at both the table's count and kMaxEphemerisLines.
        for (int k = 1; k <= table.EphemerisStepCount && k <= orbit::kMaxEphemerisLines; ++k)
            steps.push_back(table.EphemerisSteps[static_cast<std::size_t>(k)]);
        listings::PrintEphemeris(sink, selected.Name,
                                 listings::LongDateText(orbit::AddDays(now, inputs.EphemerisDay)), zone,
                                 steps);
        // Only the ephemeris resets the view, so the next Print prints nothing until a view is
        // chosen again.
        tracker_.state.PrintView = listings::kPrintNothing;
        break;
    }
    case listings::kPrintElements:
        listings::PrintElements(sink, selected, listings::ClockDayCount(model.clockState()));
        break;
    case listings::kPrintAllSatellites:
        listings::PrintAllSatellitesHeading(sink, heading);
        for (const int slot : ShownSlots(tracker_)) {
            const orbit::DayPassTable& passes = model.PassesOfDay(slot, listDate);
            // The name is read after PassesOfDay for this slot, so it is the name of the satellite
            // just computed.
            listings::PrintAllSatellitesBlock(sink, model.currentSatellite().SatName, zone, passes,
                                              tracker_.settings().MinimumElevation, tracker_.state.PassDetails == 1);
        }
        break;
    case listings::kPrintTimeList:
        listings::PrintDayPage(sink, heading.DateText, listings::StationTextsOf(tracker_.settings()),
                               inputs.TimeListLines, inputs.TimeListDetails);
        break;
    case listings::kPrintStationPlan:
        // The station plan reuses TimeListLines, which then holds the plan's lines.
        listings::PrintStationPlan(sink, listings::LinesOf(inputs.TimeListLines));
        break;
    default:
        break;
    }
    // Reached by every view, the default included, so each Print ends a job.
    sink.EndJob();
}

}  // namespace display
