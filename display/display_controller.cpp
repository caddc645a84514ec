#include "display/display_controller.h"

#include "listings/clock_texts.h"

#include <algorithm>
#include <cmath>

#include "display/element_age.h"
#include "display/map_projection.h"
#include "display/twips.h"
#include "display/pass_alerts.h"
#include "settings/safe_file.h"
#include "listings/list_text.h"
#include "listings/update_lines.h"
#include "listings/next_pass.h"
#include "listings/text_print_sink.h"
#include "listings/predict_lines.h"
#include "orbit/calendar.h"
#include "orbit/numeric.h"

namespace display {

namespace {

std::int16_t ToTwips(int pixels)
{
    return orbit::SaturatingInt16(static_cast<double>(pixels) * kTwipsPerPixel);
}

}  // namespace

std::string LeftOutOfButtonsText(const elements::MultiInstallResult& result)
{
    const auto satellites = [](int n) { return std::to_string(n) + (n == 1 ? " satellite" : " satellites"); };
    return satellites(result.Installed) + (result.Installed == 1 ? " was" : " were") + " put on the buttons; " +
           satellites(result.LeftOut) + " found no free button.";
}

DisplayController::DisplayController(Tracker& tracker)
    : tracker_(tracker),
      notifier_(tracker.notifier),
      settings_(tracker.settingsFile),
      model_(tracker.model),
      library_(tracker.library),
      state_(tracker.state),
      buttons_(tracker.buttons),
      timeBar_(tracker),
      sceneBuilder_(tracker, tracker.buttons)
{
}


StartOutput DisplayController::Start()
{
    StartOutput out;
    state_.TrackOrbits = 0;
    tracker_.RemoveStaleTemporaries();

    const settings::WindowStateRead saved = settings::ReadWindowStateFile(tracker_.WindowStatePath(), &tracker_.writeReport);
    if (saved.PositionRead)
        out.WindowPosition = ScenePoint{saved.State.WindowLeft / kTwipsPerPixel, saved.State.WindowTop / kTwipsPerPixel};
    for (int i = 0; i < kSatelliteButtons; ++i) buttons_.SetShown(i, saved.State.ButtonShown[static_cast<std::size_t>(i)]);
    if (saved.Complete) {
        state_.AlertsOn = saved.State.AlertsOn;
        state_.UpdateWhenDue = saved.State.UpdateWhenDue;
        state_.PassDetails = saved.State.PassDetails;
        SetGroundTracks(static_cast<GroundTracks>(saved.State.TrackOrbits));
        if (saved.State.SunShown == 1) {
            ToggleSun();
            state_.SetSunShown(true);
        }
        if (saved.State.MoonShown == 1) {
            ToggleMoon();
            state_.SetMoonShown(true);
        }
        if (saved.State.TimeBarLocal == 1) model_.TimeBarLocal = true;
    }

    model_.InitModel();
    state_.SetFootprintsShown(true);
    buttons_.SetShown(0, 1);
    ShowMapPicture();

    ResetTime();
    // The Moon's place depends on the clock's century, known only now.
    if (state_.MoonShown()) model_.SetUpMoon();

    model_.setTable().Count = 0;
    const elements::LoadResult loaded = library_.LoadElementFile();
    TellLeftOut(loaded);
    if (loaded.WriteSettings) tracker_.WriteSettings();
    state_.TimerOn = !loaded.TimerOff;
    // The loader may have used slot 0 as scratch; the Sun goes back there.
    if (state_.SunShown()) model_.SetUpSun();
    if (loaded.TimerOff) out.OpenLoadingPanel = true;
    else library_.FillSetList();
    ShowLoadedButtons();
    // "24 hours" takes the selected satellite's revolutions, known only now.
    if (state_.TrackMenuIndex == 4) ApplyTrackIndex();

    model_.FillZoneNames();
    ShowPcClock();
    return out;
}

void DisplayController::ShowPcClock()
{
    pcClock_ = listings::ClockTimeText(model_.Now());
}

void DisplayController::Activate()
{
    buttons_.RefreshCaptions(model_.setTable());
    state_.RunMode = kRealTime;
    RedrawDisplay();
    state_.LastElevation = -99;
}

void DisplayController::Tick()
{
    const orbit::UtSecond now = tracker_.clock.Now();
    if (lastTick_ && now - *lastTick_ > 2) ResumeTick(*lastTick_);
    lastTick_ = now;
    pcClock_ = listings::ClockTimeText(model_.Now());
    // Zones differ from UT by whole hours: the second of the minute is the same in each.
    if (orbit::SecondOfDay(now) % 60 <= 3) {
        if (model_.AdvanceClockMinute(state_.MinuteTicked)) state_.MarkMapForRedraw();
        state_.MinuteTicked = true;
    } else {
        state_.MinuteTicked = false;
    }
    HoldAtCalendarEnd();

    if (!state_.MapUpToDate() || state_.RunMode != kRealTime) {
        RedrawDisplay();
        nextAos_ = "Next " + model_.SelectedSet().Name + " pass from " + listings::NextPassText(model_.FindNextPasses(), model_.zoneSettings());
    }
    state_.MarkMapDrawn();
    timeBar_.AfterTick();
    HoldAtCalendarEnd();
}

void DisplayController::HoldAtCalendarEnd()
{
    // Told in a box that does not hold the clock; real time at the end is held without a word.
    if (timeBar_.HoldAtCalendarEnd()) notifier_.Notice("RANGE ERROR", listings::kCalendarEndText);
}

void DisplayController::RedrawDisplay()
{
    // The map and the panel show the time bar's instant, whatever day a list or a search left the
    // model's instant on.
    const orbit::ClockState& c = model_.clockState();
    model_.computeInstant().InstantDayNumber = orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay);
    RedrawOutput out;
    sceneBuilder_.AddStation(out.Scene);
    const auto& cross = std::get<StationCross>(out.Scene.Items.back());
    out.StationName = settings_.settings().StationName;
    out.StationLabelAt = {cross.At.X + 8, cross.At.Y - 6};
    out.StationLabelWidth = 6 * listings::CharacterCount(out.StationName) + 12;

    // The pass test compares the elevation of the previous redraw's computation with the one
    // before it.
    const int elevation = model_.satelliteState().Elevation;
    out.Sound = PassTest(state_.AlertsOn, elevation, state_.LastElevation);
    state_.LastElevation = elevation;
    sceneBuilder_.AddObjects(out.Scene);

    const ShownState& s = state_.Shown;
    const orbit::ElementSet& selected = model_.SelectedSet();
    out.Labelx[0] = selected.Name;
    out.Labelx[1] = std::to_string(s.ShownOrbit);
    out.Labelx[2] = selected.CatalogNumber;
    out.Labelx[3] = listings::BlankSigned(s.ShownLatitude) + "\u00B0";
    out.Labelx[4] = listings::BlankSigned(360 - s.ShownLongitude) + "\u00B0 W";
    out.Labelx[5] = listings::BlankSigned(s.ShownElevation) + "\u00B0";
    out.Labelx[6] = listings::BlankSigned(s.ShownAzimuth) + "\u00B0";
    out.Labelx[7] = listings::BlankSigned(s.ShownRange) + " km";
    // The last set-up was the selected satellite's, at the shown instant: without it, or
    // without an orbit then, there are no values to show.
    if (!model_.OrbitHoldsNow())
        for (const std::size_t i : {1, 3, 4, 5, 6, 7}) out.Labelx[i].clear();
    redraw_ = std::move(out);
    ++redrawCount_;
}

void DisplayController::ToggleSun()
{
    model_.SetUpSun();
    state_.SetSunShown(!state_.SunShown());
}

void DisplayController::ToggleMoon()
{
    model_.SetUpMoon();
    state_.SetMoonShown(!state_.MoonShown());
}

void DisplayController::ToggleFootprints()
{
    state_.SetFootprintsShown(!state_.FootprintsShown());
}

void DisplayController::SetGroundTracks(GroundTracks tracks)
{
    // A hand-edited window state file may hold any number; only the five choices exist.
    int index = static_cast<int>(tracks);
    if (index < 0 || index > 4) index = 0;
    state_.TrackMenuIndex = static_cast<std::int16_t>(index);
    state_.MarkMapForRedraw();
    ApplyTrackIndex();
}

void DisplayController::ApplyTrackIndex()
{
    state_.TrackOrbits = state_.TrackMenuIndex;
    if (state_.TrackMenuIndex != 4) return;
    // "24 hours": the selected satellite's whole revolutions per day.
    state_.TrackOrbits = orbit::SaturatingInt16(std::trunc(model_.SelectedSet().MeanMotion));
}

void DisplayController::ToggleReliefMap()
{
    settings::StationSettings& s = settings_.settings();
    s.ReliefMap = static_cast<std::int16_t>(1 - s.ReliefMap);
    tracker_.WriteSettings();
    ShowMapPicture();
    state_.MarkMapForRedraw();
}

void DisplayController::ShowMapPicture()
{
    const int picture = MapPicture(settings_.settings().MapCentre, settings_.settings().ReliefMap);
    if (picture != 0) state_.MapPicture = picture;
}

bool DisplayController::WriteWindowState(int windowLeftPixels, int windowTopPixels)
{
    settings::WindowState w;
    w.WindowLeft = ToTwips(windowLeftPixels);
    w.WindowTop = ToTwips(windowTopPixels);
    for (int i = 0; i < kSatelliteButtons; ++i) w.ButtonShown[static_cast<std::size_t>(i)] = buttons_.Shown(i);
    w.TimeBarLocal = model_.TimeBarLocal ? 1 : 0;
    w.AlertsOn = state_.AlertsOn;
    w.UpdateWhenDue = state_.UpdateWhenDue;
    w.PassDetails = state_.PassDetails;
    w.SunShown = state_.SunShown() ? 1 : 0;
    w.MoonShown = state_.MoonShown() ? 1 : 0;
    // The menu index is stored, so that "24 hours" comes back as "24 hours".
    w.TrackOrbits = state_.TrackMenuIndex;
    return tracker_.writeReport.Written(tracker_.WindowStatePath(),
                                        settings::WriteWindowStateFile(tracker_.WindowStatePath(), w));
}

// ---------------------------------------------------------------------------------------------
// The time bar

void DisplayController::StepTimeBar(TimeBarStep what, StepDirection direction)
{
    if (!timeBar_.Step(what, direction)) notifier_.Stop("RANGE ERROR", listings::kCalendarEndText);
}


void DisplayController::SwitchTimeBarZone()
{
    timeBar_.SwitchZone();
}

void DisplayController::SetRunMode(RunModes mode)
{
    if (timeBar_.SetRunMode(mode)) ClosePanels();
}

void DisplayController::ResetTime()
{
    timeBar_.Reset();
    lastTick_ = tracker_.clock.Now();
    state_.TimerOn = true;
    ClosePanels();
}

void DisplayController::ResumeTick(orbit::UtSecond since)
{
    if (state_.RunMode != kRealTime) return;
    const orbit::UtSecond now = tracker_.clock.Now();
    // The minutes begun since (instants count up from day 0, so whole minutes are a division).
    const std::int64_t began = now / 60 - since / 60;
    if (began <= 0) return;
    constexpr std::int64_t kWeek = 7 * 1440;
    if (began > kWeek) model_.ResetClock();
    else
        for (std::int64_t m = 0; m < began; ++m) model_.AdvanceClockMinute(0);
    // The minute begun is counted: the ticks of its first seconds do not add it again.
    state_.MinuteTicked = orbit::SecondOfDay(now) % 60 <= 3;
    state_.MarkMapForRedraw();
}

void DisplayController::SearchAos(AosSearch which)
{
    ClosePanels();
    if (!timeBar_.SearchAos(which))
        notifier_.Information("AOS search",
                              "No pass of " + model_.currentSatellite().SatName + " was found within two days.");
}

// ---------------------------------------------------------------------------------------------
// The satellite buttons and the map's keys

void DisplayController::ClosePanels()
{
    if (panelCloser_) panelCloser_();
}

void DisplayController::ToggleSatelliteShown(int button)
{
    if (button < 0 || button >= kSatelliteButtons) return;
    ClosePanels();
    if (buttons_.IsEmpty(button)) return;
    if (buttons_.Slot(button) != 0) {
        // The selected satellite is always drawn; its button cannot hide it.
        if (buttons_.Slot(button) == model_.SelectedSlot()) {
            buttons_.SetBold(button, true);
        } else {
            buttons_.SetShown(button, static_cast<std::int16_t>(1 - buttons_.Shown(button)));
            buttons_.SetBold(button, buttons_.Shown(button) == 1);
        }
    }
    state_.MarkMapForRedraw();
}

void DisplayController::ShowAll()
{
    ClosePanels();
    for (int b = 0; b <= kShowAllButton; ++b)
        if (!buttons_.IsEmpty(b)) buttons_.SetShown(b, 1);
    state_.MarkMapForRedraw();
}

void DisplayController::SelectOnly(int button)
{
    if (button < 0 || button > kShowAllButton) return;
    if (buttons_.IsEmpty(button)) return;
    for (int b = 0; b < kSatelliteButtons; ++b) {
        buttons_.SetShown(b, 0);
        buttons_.SetBold(b, false);
    }
    if (button < kSatelliteButtons && buttons_.Slot(button) > 0) {
        model_.Select(buttons_.Slot(button));
        buttons_.SetFace(button, {true, colours::kRed});
        buttons_.SetShown(button, 1);
    }
    // The pass list and the elements panel, when they exist, are shown again here for the new
    // selection.
    state_.MarkMapForRedraw();
}

void DisplayController::PressMapKey(int keyAscii)
{
    constexpr int kEsc = 27;
    switch (keyAscii) {
    case kEsc:
        ClosePanels();
        state_.PrintView = 0;
        break;
    case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8':
        ToggleSatelliteShown(keyAscii - '1');
        break;
    case '<': case ',': SearchAos(AosSearch::Previous); break;
    case '>': case '.': SearchAos(AosSearch::Next); break;
    case 'B': case 'b': SetRunMode(state_.RunButton == kBackward ? kFastBackward : kBackward); break;
    case 'F': case 'f': SetRunMode(state_.RunButton == kForward ? kFastForward : kForward); break;
    case 'H': StepTimeBar(TimeBarStep::Hour, StepDirection::Up); break;
    case 'h': StepTimeBar(TimeBarStep::Hour, StepDirection::Down); break;
    case 'O': StepTimeBar(TimeBarStep::Orbit, StepDirection::Up); break;
    case 'o': StepTimeBar(TimeBarStep::Orbit, StepDirection::Down); break;
    case 'R': case 'r': ResetTime(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Sound alerts, element files and the buttons' satellites

void DisplayController::ToggleAlerts()
{
    state_.AlertsOn = static_cast<std::int16_t>(1 - state_.AlertsOn);
}

void DisplayController::LoadElementFile(const std::string& folder, const std::string& fileName)
{
    orbit::SetTable& sets = model_.setTable();
    // What the load may have to put back, and what the buttons and the selection carry.
    const orbit::SetTable before = sets;
    const std::string beforePath = library_.ElementFilePath;
    const std::array<std::int16_t, kSatelliteButtons + 1> beforeSlots = settings_.settings().ButtonSet;
    const auto carried = elements::CarriedSets(before, buttons_.ForRules());
    const elements::SetIdentity selected = elements::IdentityOf(before, model_.SelectedSlot());
    const int selectedBefore = model_.SelectedSlot();

    library_.ElementFilePath = settings::JoinPath(folder, fileName);
    for (int slot = 1; slot <= sets.Count; ++slot) sets[slot].Name.clear();
    sets.Count = 0;
    const elements::LoadResult loaded = library_.LoadElementFile();
    TellLeftOut(loaded);
    if (loaded.TimerOff && before.Count > 0) {
        // A file without sets (told by the load) changes nothing: the sets, their file, the
        // buttons, the selection and the timer stay as they were.
        sets = before;
        library_.ElementFilePath = beforePath;
        settings_.settings().ButtonSet = beforeSlots;
        model_.Select(selectedBefore);
        if (state_.SunShown()) model_.SetUpSun();
        model_.SetUpSatellite(selectedBefore);
        state_.MarkMapForRedraw();
        return;
    }
    state_.TimerOn = !loaded.TimerOff;
    bool writeSettings = loaded.WriteSettings;
    if (!loaded.TimerOff) {
        // Each button keeps the satellite it showed, and the selection follows its satellite.
        settings_.settings().ButtonSet = beforeSlots;
        const int found = elements::SlotOfSet(sets, selected);
        const int fallback = model_.HasSelectedSet() ? model_.SelectedSlot() : 1;
        writeSettings = elements::KeepCarriedSets(sets, carried, fallback, buttons_.ForRules()) || writeSettings;
        if (found != 0) {
            model_.Select(found);
        } else {
            // The selected satellite is gone: the first button that carries one is selected.
            int first = fallback;
            for (int b = kSatelliteButtons - 1; b >= 0; --b)
                if (buttons_.Slot(b) != 0) first = buttons_.Slot(b);
            model_.Select(first);
        }
    }
    if (writeSettings) tracker_.WriteSettings();
    // The loader may have used slot 0 as scratch; the Sun goes back there.
    if (state_.SunShown()) model_.SetUpSun();
    library_.FillSetList();
    // The built-in set that stands in for a file without sets is never saved as the default.
    if (sets.Count > 0 && !loaded.TimerOff) state_.SaveItemShown = true;
    model_.SetUpSatellite(1);
    ShowLoadedButtons();
    state_.MarkMapForRedraw();
}

void DisplayController::TellLeftOut(const elements::LoadResult& loaded)
{
    if (loaded.RecordsLeftOut()) {
        const elements::NoElementsMessage message = elements::MakeRecordsLeftOutMessage(
            library_.ElementFilePath, loaded.RecordsWithoutTleForm, loaded.UnusableRecords);
        tracker_.notifier.Information(message.Title, message.Text);
    }
    if (loaded.LeftOut <= 0) return;
    const elements::NoElementsMessage message = elements::MakeLeftOutMessage(library_.ElementFilePath, loaded.LeftOut);
    tracker_.notifier.Information(message.Title, message.Text);
}

void DisplayController::ShowLoadedButtons()
{
    buttons_.RefreshCaptions(model_.setTable(), /*emptyOthers=*/true);
    for (int i = 0; i < kSatelliteButtons; ++i) {
        if (buttons_.IsEmpty(i)) buttons_.SetFace(i, {false, kEmptyButtonGrey});
        else if (buttons_.Slot(i) == model_.SelectedSlot()) buttons_.SetFace(i, {buttons_.Shown(i) == 1, colours::kRed});
        else buttons_.SetFace(i, {buttons_.Shown(i) == 1, colours::kBlack});
    }
}

elements::InstallResult DisplayController::InstallSet(int line)
{
    const elements::InstallResult result =
        elements::InstallSet(model_.setTable(), library_.SetOrder(), line, buttons_.ForRules());
    if (result.Select) model_.Select(*result.Select);
    if (result.WriteSettings) tracker_.WriteSettings();
    state_.MarkMapForRedraw();
    return result;
}

std::vector<InstallLine> DisplayController::InstallListLines() const
{
    std::vector<InstallLine> lines;
    const std::vector<int>& order = library_.SetOrder();
    for (std::size_t line = 1; line < order.size(); ++line) {
        const orbit::ElementSet& set = model_.setTable()[order[line]];
        const double days = SetAgeDays(model_, order[line]);
        lines.push_back({set.Name, set.CatalogNumber, listings::InstallListDetail(set.CatalogNumber, days),
                         listings::InstallListDescription(set.CatalogNumber, days)});
    }
    return lines;
}

elements::MultiInstallResult DisplayController::InstallSets(const std::vector<int>& lines)
{
    const elements::MultiInstallResult result =
        elements::InstallSets(model_.setTable(), library_.SetOrder(), lines, buttons_.ForRules());
    if (result.Installed > 0) {
        tracker_.WriteSettings();
        ShowLoadedButtons();
    }
    state_.MarkMapForRedraw();
    return result;
}

std::vector<std::string> DisplayController::RemovalNames() const
{
    return elements::RemovalList(buttons_.Captions());
}

bool DisplayController::RemoveSatellite(int line)
{
    const elements::RemoveResult result = elements::RemoveSatellite(line, buttons_.ForRules());
    if (!result.Removed) return false;
    for (int j = std::max(line, 0); j < kSatelliteButtons; ++j) buttons_.SetFace(j, {false, colours::kBlack});
    tracker_.WriteSettings();
    SelectOnly(0);
    return true;
}

void DisplayController::SaveDefaultElementSet()
{
    model_.Select(elements::ResetButtonsForSave(model_.setTable(), buttons_.ForRules()));
    for (int i = 0; i < kSatelliteButtons; ++i) buttons_.SetFace(i, {false, kEmptyButtonGrey});
    buttons_.SetFace(0, {true, colours::kRed});
    const elements::SaveResult saved = library_.SaveDefaultElementFile();
    if (!saved) {
        const elements::NoElementsMessage message = elements::MakeSaveFailureMessage(saved, library_.ElementFilePath);
        notifier_.Information(message.Title, message.Text);
    }
    if (saved.LeftOut > 0)
        notifier_.Information("Save default Element set", listings::LeftOutText(saved.LeftOut, elements::kDefaultElementFileName));
    tracker_.WriteSettings();
    state_.SaveItemShown = false;
    // The set on button 0 becomes the selected satellite, as a double-click on it makes it: the
    // save leaves no slot selected, and slot 0 is the Sun's.
    SelectOnly(0);
    state_.MarkMapForRedraw();
}

std::string DisplayController::ButtonWarning(int button) const
{
    if (button < 0 || button >= kSatelliteButtons) return {};
    const int slot = buttons_.Slot(button);
    if (slot < 1 || slot > model_.setTable().Count || model_.ElementsUsable(slot)) return {};
    return listings::UnusableElementsText(model_.setTable()[slot].Name);
}

}  // namespace display
