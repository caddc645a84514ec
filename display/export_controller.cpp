/*
 * Builds the export dialog's offer and the exported text from the model's clock, then writes the
 * file. Offer gathers the sets on the buttons and checks the ones the view lists. Text turns the
 * user's choices into a station plan or a pass schedule that starts at the clock's minute. Write
 * shows the problem that Text returned, or writes the text and reports a failed write, through the
 * tracker's notifier.
 */
#include "display/export_controller.h"

#include <algorithm>

#include "display/coming_schedule.h"
#include "display/satellite_buttons.h"
#include "display/station_plan_run.h"
#include "listings/clock_texts.h"
#include "listings/station_plan_lines.h"
#include "orbit/calendar.h"

namespace display {

namespace {

// The pass list lists only the selected satellite; every other view lists the satellites drawn on
// the buttons.
bool ListsShownSatellites(listings::ExportView view)
{
    return view != listings::ExportView::PassList;
}

// Only the seven- and fourteen-day listings preset a longer span; every other view starts at one
// day.
int DefaultDays(listings::ExportView view)
{
    switch (view) {
    case listings::ExportView::SevenDayListing: return 7;
    case listings::ExportView::FourteenDayListing: return 14;
    default: return 1;
    }
}

}  // namespace

orbit::UtMinute ExportController::Start() const
{
    const orbit::ClockState& c = tracker_.model.clockState();
    return orbit::UtMinuteOf(c.ClockDayNumber, c.ClockHour, c.ClockMinute);
}

ExportOffer ExportController::Offer(listings::ExportView view) const
{
    ExportOffer offer;
    const orbit::OrbitalModel& model = tracker_.model;
    const int count = model.setTable().Count;
    std::vector<int> slots;
    std::vector<int> listed;
    for (int button = 0; button < kSatelliteButtons; ++button) {
        const int slot = tracker_.buttons.Slot(button);
        // A button with no slot, or with a slot beyond the loaded sets, adds nothing.
        if (slot < 1 || slot > count) continue;
        slots.push_back(slot);
        if (ListsShownSatellites(view) ? tracker_.buttons.Shown(button) >= 1 : slot == model.SelectedSlot())
            listed.push_back(slot);
    }
    // The selected satellite's list lists it even when it is on no button.
    if (!ListsShownSatellites(view) && model.SelectedSlot() >= 1 && model.SelectedSlot() <= count) {
        slots.push_back(model.SelectedSlot());
        listed.push_back(model.SelectedSlot());
    }
    // A set on two buttons, or one that is both on a button and selected, would appear twice;
    // sorting and then unique leaves each slot once.
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    for (const int slot : slots)
        offer.Satellites.push_back(
            {slot, model.setTable()[slot].Name, std::find(listed.begin(), listed.end(), slot) != listed.end()});
    offer.Days = DefaultDays(view);
    // The stored minimum is clamped, so the dialog never starts outside 0..90.
    offer.MinElevation = std::clamp<int>(tracker_.settings().MinimumElevation, 0, 90);
    offer.Plan = view == listings::ExportView::StationPlan;
    const orbit::ClockState& c = model.clockState();
    offer.Start = orbit::LocalDateTime{c.ClockYear, c.ClockMonth, c.ClockDay, c.ClockHour, c.ClockMinute, 0};
    return offer;
}

ExportText ExportController::Text(listings::ExportView view, const ExportChoices& choices) const
{
    ExportText out;
    if (choices.Slots.empty()) {
        out.Problem = listings::ExportNothingChosenText();
        return out;
    }
    const orbit::ClockState& c = tracker_.model.clockState();
    // The calendar check covers days + 1 from the clock's date, so a 14-day export needs 15 days
    // within the calendar.
    const int days = std::clamp(choices.Days, 1, 14);
    if (!orbit::DaysWithinCalendar(orbit::LocalDateTime{c.ClockYear, c.ClockMonth, c.ClockDay, 0, 0, 0}, days + 1)) {
        out.Problem = listings::kCalendarEndText;
        return out;
    }
    std::vector<int> slots = choices.Slots;
    std::sort(slots.begin(), slots.end());
    const orbit::UtMinute now = Start();
    if (view == listings::ExportView::StationPlan) {
        settings::StationPlanSettings rules =
            settings::LoadStationPlan(settings::JoinPath(tracker_.startupFolder, settings::kStationPlanFileName)).Plan;
        // A chosen minimum replaces every rule's minimum; without one, the file's own minimums
        // stay.
        if (choices.MinElevation) rules.SetEveryMinimum(*choices.MinElevation);
        const StationPlanRun run = PlanComingPasses(tracker_.model, slots, now, days, rules);
        if (run.Computed == 0) out.Problem = listings::ExportNothingComputedText();
        else out.Text = listings::PlanText(run.View(), choices.Format, now);
        return out;
    }
    const ComingSchedule schedule =
        ScheduleComingPasses(tracker_.model, slots, now, days, choices.MinElevation.value_or(0));
    if (schedule.Computed == 0) out.Problem = listings::ExportNothingComputedText();
    else out.Text = listings::ScheduleText(schedule.Passes, choices.Format, now);
    return out;
}

bool ExportController::Write(const ExportText& text, const std::string& path)
{
    // Text's problem is told here, so a caller can pass Text's result straight in without checking
    // it first.
    if (!text.Problem.empty()) {
        tracker_.notifier.Stop(listings::kExportTitle, text.Problem);
        return false;
    }
    const settings::WriteResult written = settings::WriteFileSafely(path, text.Text);
    // The write result tests true on success; otherwise its Reason goes into the single message.
    if (written) return true;
    tracker_.notifier.Stop(listings::kExportTitle, listings::ExportFileFailure(path, written.Reason));
    return false;
}

}  // namespace display
