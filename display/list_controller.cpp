#include "display/list_controller.h"

#include "display/display_controller.h"
#include "display/list_geometry.h"
#include "display/pass_commands.h"
#include "display/station_plan_run.h"
#include "listings/clock_texts.h"
#include "listings/ephemeris_pages.h"
#include "listings/keplers.h"
#include "listings/list_text.h"
#include "listings/print_views.h"
#include "orbit/calendar.h"
#include "orbit/numeric.h"

namespace display {

namespace {

// The set on a button; an empty set for a slot outside the table.
const orbit::ElementSet& SetOf(const orbit::OrbitalModel& model, int slot)
{
    static const orbit::ElementSet kNoSet;
    return orbit::SetTable::ValidSlot(slot) ? model.setTable()[slot] : kNoSet;
}

}  // namespace

ListController::ListController(Tracker& tracker)
    : tracker_(tracker), model_(tracker.model), state_(tracker.state)
{
}

orbit::LocalDateTime ListController::ListDate(int listDay) const
{
    return orbit::AddDays(model_.Now(), listDay - 1);
}

listings::ListContext ListController::Context() const
{
    listings::ListContext context;
    context.ListDate = ListDate(state_.ListDay);
    context.ZoneText = listings::ZoneText(model_.zoneSettings());
    context.MinimumElevation = tracker_.settings().MinimumElevation;
    context.PassDetails = state_.PassDetails == 1;
    return context;
}

void ListController::SelectDay(ListDayChoice choice)
{
    // Yesterday, today and tomorrow are the offsets 0, 1 and 2 from yesterday.
    int day = static_cast<int>(choice);
    if (choice == ListDayChoice::TimeBarDate) {
        const orbit::ClockState& c = model_.clockState();
        const orbit::ComputeInstant& i = model_.computeInstant();
        day = orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay) -
              orbit::DayNumber(i.InstantYear, i.InstantMonth, i.InstantDay) + 1;
    }
    state_.ListDay = orbit::SaturatingInt16(day);
}

bool ListController::Refuse(const std::string& title)
{
    // The selected satellite's list; the lists of every shown satellite leave such sets out.
    if (!listings::ListRefused(model_.SelectedSet().Inclination)) return false;
    tracker_.notifier.Stop(title, listings::RefusalText());
    // Print stays off: there is no list to print.
    state_.PrintView = listings::kPrintNothing;
    return true;
}

bool ListController::LeftOut(int slot) const
{
    return slot >= 1 && slot <= model_.setTable().Count && listings::ListRefused(SetOf(model_, slot).Inclination);
}

void ListController::Busy(bool on)
{
    if (busy_) busy_(on);
}

void ListController::Pump()
{
    if (pump_) pump_();
}

// ---------------------------------------------------------------------------------------------
// The pass lists

void ListController::SetInstantToToday()
{
    model_.SetInstantFromDate(model_.Now());
}

void ListController::ChooseAllSatellitesPrint()
{
    state_.PrintView = listings::kPrintAllSatellites;
}

ListOutput ListController::ShowPassList(ListDayChoice day)
{
    ListOutput out;
    if (Refuse(listings::RefusalTitleSelected())) {
        out.Refused = true;
        return out;
    }
    SelectDay(day);
    // The selected satellite is set up here rather than taken as the last redraw left it: a list
    // of every satellite, or a double-click on a button, may have set up another one since.
    model_.PassesOfDay(model_.SelectedSlot(), ListDate(state_.ListDay));
    orbit::DayPassTable& table = model_.dayPassTable();
    listings::PassBlock block = listings::BuildPassBlock(table, model_.SelectedSet().Name, Context());
    // Each pass line's pass, in UT minutes since day 0: the table's minutes are of the list's day
    // in the lists' time.
    const orbit::LocalDateTime date = ListDate(state_.ListDay);
    const std::int64_t dayStart = std::int64_t{orbit::DayNumber(date.Year, date.Month, date.Day)} * 1440 +
                                  60 * model_.zoneSettings().DisplayToUt();
    for (const int pass : block.Passes) {
        const auto i = static_cast<std::size_t>(pass);
        if (pass < 1 || table.AosMinute[i] == orbit::kNoTime || table.LosMinute[i] == orbit::kNoTime) {
            out.Passes.emplace_back();
            continue;
        }
        const std::int64_t aos = dayStart + table.AosMinute[i];
        std::int64_t los = dayStart + table.LosMinute[i];
        if (los < aos) los += 1440;   // under way at midnight
        out.Passes.push_back(ListedPass{model_.SelectedSlot(), aos, los});
    }
    // The pass count becomes the number of passes listed, as the lists have always left it.
    table.SetListedCount(block.Listed);
    out.Show = true;
    out.Lines = std::move(block.Lines);
    out.Lines.push_back(listings::DashLine());
    out.HeightTwips = PassListHeightTwips(block.Listed);
    state_.PrintView = listings::kPrintPassList;
    return out;
}

ListOutput ListController::ShowAllSatellitesList(ListDayChoice day)
{
    ListOutput out;
    out.Clear = true;
    SelectDay(day);
    Busy(true);
    out.Show = true;
    out.HeightTwips = kAllSatellitesListHeightTwips;
    const orbit::LocalDateTime date = ListDate(state_.ListDay);
    const listings::ListContext context = Context();
    for (int button = 0; button < kSatelliteButtons; ++button) {
        // A hidden button too puts the instant on the list's day: the last one decides where
        // the list leaves it.
        model_.SetInstantFromDate(date);
        if (tracker_.buttons.Shown(button) < 1) continue;
        const int slot = tracker_.buttons.Slot(button);
        if (LeftOut(slot)) continue;
        orbit::DayPassTable& table = model_.dayPassTable();
        model_.PassesOfDay(slot, date);
        listings::PassBlock block = listings::BuildPassBlock(table, SetOf(model_, slot).Name, context);
        table.SetListedCount(block.Listed);
        out.Lines.insert(out.Lines.end(), block.Lines.begin(), block.Lines.end());
        out.Lines.push_back(listings::DashLine());
        out.Lines.emplace_back(" ");
        Pump();
    }
    Busy(false);
    // Print keeps printing all selected satellites, as the submenu set it when it opened.
    return out;
}

ListOutput ListController::ShowTimeList(ListDayChoice day)
{
    ListOutput out;
    SelectDay(day);
    Busy(true);
    out.Clear = true;
    out.Show = true;
    printForm_.clear();
    const orbit::LocalDateTime date = ListDate(state_.ListDay);
    const listings::ListContext context = Context();
    printFormDetails_ = context.PassDetails;
    for (int button = 0; button < kSatelliteButtons; ++button) {
        // A hidden button too puts the instant on the list's day: the last one decides where
        // the list leaves it.
        model_.SetInstantFromDate(date);
        if (tracker_.buttons.Shown(button) < 1) continue;
        const int slot = tracker_.buttons.Slot(button);
        if (LeftOut(slot)) continue;
        model_.PassesOfDay(slot, date);
        listings::TimeLines lines = listings::BuildTimeLines(model_.dayPassTable(), SetOf(model_, slot).Name, context);
        out.Lines.insert(out.Lines.end(), lines.Shown.begin(), lines.Shown.end());
        printForm_.insert(printForm_.end(), lines.PrintForm.begin(), lines.PrintForm.end());
        Pump();
    }
    listings::SortListLines(out.Lines);
    listings::SortListLines(printForm_);
    out.HeightTwips = TimeListHeightTwips(static_cast<int>(out.Lines.size()));
    Busy(false);
    state_.PrintView = listings::kPrintTimeList;
    return out;
}

ListOutput ListController::ShowStationPlan()
{
    const std::string path = settings::JoinPath(tracker_.startupFolder, settings::kStationPlanFileName);
    const settings::StationPlanRead read = settings::LoadStationPlan(path);
    std::string problems = read.Problem.empty() ? std::string() : listings::StationPlanUnreadableText(read.Problem);
    for (const std::string& text : listings::BadStationPlanLinesTexts(read.BadLines))
        problems += (problems.empty() ? "" : "\n") + text;
    if (!problems.empty()) tracker_.notifier.Information("Station Plan", problems);
    const std::vector<int> slots = PlanSlots(tracker_);
    const orbit::ClockState& c = model_.clockState();
    const orbit::UtMinute now = orbit::UtMinuteOf(c.ClockDayNumber, c.ClockHour, c.ClockMinute);
    Busy(true);
    const StationPlanRun run = PlanComingPasses(model_, slots, now, 1, read.Plan);
    Busy(false);
    ListOutput out;
    out.Clear = true;
    out.Show = true;
    out.Lines = listings::PlanTextLines(run.View());
    out.HeightTwips = TimeListHeightTwips(static_cast<int>(out.Lines.size()));
    printForm_.clear();
    for (const std::string& line : out.Lines) printForm_.push_back({line, {}});
    printFormDetails_ = false;
    state_.PrintView = listings::kPrintStationPlan;
    return out;
}

void ListController::ClearPrintView()
{
    state_.PrintView = listings::kPrintNothing;
}

// ---------------------------------------------------------------------------------------------
// The elements window

KeplerOutput ListController::ShowKeplers()
{
    if (panelCloser_) panelCloser_();
    const orbit::ElementSet& set = model_.SelectedSet();
    KeplerOutput out;
    out.Name = set.Name;
    out.Lines = listings::BuildKeplerLines(set, listings::ClockDayCount(model_.clockState()));
    state_.PrintView = listings::kPrintElements;
    return out;
}

// ---------------------------------------------------------------------------------------------
// The day's ephemeris

void ListController::ChooseEphemerisPrint()
{
    model_.dayPassTable().EphemerisStepCount = 0;
    state_.PrintView = listings::kPrintEphemeris;
}

EphemerisOutput ListController::ShowEphemeris(EphemerisDayChoice day)
{
    state_.ListDay = 1;
    model_.SetInstantFromDate(model_.Now());
    orbit::ComputeInstant& instant = model_.computeInstant();
    std::int16_t hour = 0;
    int minute = 0;
    state_.EphemerisDay = 0;
    const orbit::ZoneSettings& zone = model_.zoneSettings();
    switch (day) {
    case EphemerisDayChoice::FromTimeBarHour:
        hour = model_.clockState().ClockHour;
        if (zone.LocalTimeMode) {
            // The lists count local hours: the time bar's UT minute read on the local clock.
            hour = static_cast<std::int16_t>(((hour + zone.Offset()) % 24 + 24) % 24);
            minute = model_.clockState().ClockMinute;
        }
        break;
    case EphemerisDayChoice::Yesterday:
        --instant.InstantDayNumber;
        state_.EphemerisDay = -1;
        break;
    case EphemerisDayChoice::Tomorrow:
        ++instant.InstantDayNumber;
        state_.EphemerisDay = 1;
        break;
    case EphemerisDayChoice::Today:
    default: break;
    }

    // As the pass list does, the ephemeris sets the selected satellite up itself.
    model_.SetUpSatellite(model_.SelectedSlot());
    const std::string& name = model_.currentSatellite().SatName;
    EphemerisOutput out;
    out.NewHeadings = true;
    out.Header = listings::EphemerisHeader(listings::ZoneText(model_.zoneSettings()));
    out.Title = name;
    out.DateText = listings::LongDateText(orbit::AddDays(model_.Now(), state_.EphemerisDay));

    orbit::DayPassTable& table = model_.dayPassTable();
    table.VisibleSteps = 0;
    ephemerisShown_ = 0;
    model_.ScanDay(hour, minute);
    out.Message = listings::NoPassesMessage(name);
    out.NewPage = true;
    if (table.VisibleSteps != 0) out.Page = listings::NextEphemerisPage(table, ephemerisShown_);
    else out.ShowMessage = true;
    return out;
}

EphemerisOutput ListController::NextEphemerisPage()
{
    EphemerisOutput out;
    const orbit::DayPassTable& table = model_.dayPassTable();
    if (listings::EphemerisFinished(table, ephemerisShown_)) {
        ClearPrintView();
        out.Close = true;
        return out;
    }
    out.NewPage = true;
    out.Page = listings::NextEphemerisPage(table, ephemerisShown_);
    return out;
}

}  // namespace display
