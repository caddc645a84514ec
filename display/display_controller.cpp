#include "display/display_controller.h"

#include <algorithm>
#include <cmath>

#include "display/map_projection.h"
#include "display/pass_alerts.h"
#include "settings/safe_file.h"
#include "listings/next_pass.h"
#include "orbit/calendar.h"
#include "orbit/numeric.h"

namespace display {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kTrackStepsPerOrbit = 50;   // of two minutes: one track "orbit" is 100 minutes

// Characters of a UTF-8 text: every byte that does not continue a character.
int Utf8Length(const std::string& text)
{
    int count = 0;
    for (const char ch : text) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return count;
}

// The time-bar instant as a day fraction, computed and kept in single precision.
float ClockFraction(const orbit::ClockState& c)
{
    return (static_cast<float>(c.ClockMinute) / 60.0f + static_cast<float>(c.ClockHour)) / 24.0f;
}

// One carry each of the minute into the hour and of the hour into the day, in the direction of
// a step: forward past 59 and 23, backward below 0. True when the day changed.
bool CarryMinuteAndHour(orbit::ClockState& c, bool forward)
{
    const auto change = [](std::int16_t& field, int amount) { field = static_cast<std::int16_t>(field + amount); };
    bool dayChanged = false;
    if (forward) {
        if (c.ClockMinute > 59) {
            change(c.ClockMinute, -60);
            change(c.ClockHour, 1);
        }
        if (c.ClockHour > 23) {
            change(c.ClockHour, -24);
            change(c.ClockDay, 1);
            dayChanged = true;
        }
    } else {
        if (c.ClockMinute < 0) {
            change(c.ClockMinute, 60);
            change(c.ClockHour, -1);
        }
        if (c.ClockHour < 0) {
            change(c.ClockHour, 24);
            change(c.ClockDay, -1);
            dayChanged = true;
        }
    }
    return dayChanged;
}

std::int16_t ToTwips(int pixels)
{
    return orbit::SaturatingInt16(static_cast<double>(pixels) * kTwipsPerPixel);
}

}  // namespace

DisplayController::DisplayController(Tracker& tracker, SoundPlayer& sound)
    : tracker_(tracker),
      clock_(tracker.clock),
      notifier_(tracker.notifier),
      sound_(sound),
      settings_(tracker.settingsFile),
      model_(tracker.model),
      library_(tracker.library),
      state_(tracker.state)
{
    captions_.fill(kEmptyButtonCaption);
    captions_[kShowAllButton] = kShowAllCaption;
    faces_[kShowAllButton].Colour = colours::kBlack;
}


StartOutput DisplayController::Form_Load()
{
    StartOutput out;
    state_.TrackOrbits = 0;

    const settings::WindowStateRead saved = settings::ReadWindowStateFile(tracker_.WindowStatePath());
    if (saved.PositionRead)
        out.WindowPosition = ScenePoint{saved.State.WindowLeft / kTwipsPerPixel, saved.State.WindowTop / kTwipsPerPixel};
    for (std::size_t i = 0; i < kSatelliteButtons; ++i) state_.ButtonShown[i] = saved.State.ButtonShown[i];
    if (saved.Complete) {
        state_.AlertsOn = saved.State.AlertsOn;
        m_orbit_Click(saved.State.TrackOrbits);
        if (saved.State.SunShown == 1) {
            m_sun_Click();
            state_.SunShown = 1;
        }
        if (saved.State.MoonShown == 1) {
            m_moon_Click();
            state_.MoonShown = 1;
        }
        if (saved.State.TimeBarLocal == 1) model_.TimeBarLocal = 1;
    }

    model_.InitModel();
    state_.FootprintsShown = 1;
    state_.ButtonShown[0] = 1;
    ShowMapPicture();

    Reset_Click();

    model_.setTable().Count = 0;
    const elements::LoadResult loaded = library_.LoadElementFile();
    state_.TimerOn = !loaded.TimerOff;
    // The loader may have used slot 0 as scratch; the Sun goes back there.
    if (state_.SunShown == 1) model_.SetUpSun();
    if (loaded.TimerOff) out.OpenLoadingPanel = true;
    else library_.FillSetList();
    // "24 hours" takes the selected satellite's revolutions, known only now.
    if (state_.TrackMenuIndex == 4) ApplyTrackIndex();

    model_.FillZoneNames();
    return out;
}

void DisplayController::Form_Activate()
{
    const orbit::SetTable& sets = model_.setTable();
    for (std::size_t i = 0; i < kSatelliteButtons; ++i) {
        const int slot = settings_.settings().ButtonSet[i];
        if (slot > 0 && slot <= sets.Count) captions_[i] = sets[slot].Name;
    }
    state_.RunMode = kRealTime;
    RedrawDisplay();
    state_.LastElevation = -99;
}

void DisplayController::timer1_timer()
{
    const orbit::LocalDateTime now = clock_.Now();
    pcClock_ = orbit::ClockTimeText(now);
    if (now.Second >= 0 && now.Second <= 3) {
        if (model_.AdvanceClockMinute(state_.MinuteTicked)) state_.MapUpToDate = 0;
        state_.MinuteTicked = 1;
    } else {
        state_.MinuteTicked = 0;
    }

    orbit::ClockState& c = model_.clockState();
    model_.computeInstant().InstantDayNumber = orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay);
    if (state_.MapUpToDate == 0 || state_.RunMode != kRealTime) {
        RedrawDisplay();
        const int slot = model_.SelectedSlot;
        const std::string name = orbit::SetTable::ValidSlot(slot) ? model_.setTable()[slot].Name : std::string();
        nextAos_ = "Next " + name + " pass from " + listings::NextPassText(model_);
    }
    state_.MapUpToDate = 1;

    // The run modes step the minute by up to five; a minute past either end of the hour is
    // carried as one minute (10:62 becomes 11:00).
    if (c.ClockMinute > 59) {
        c.ClockMinute = 0;
        ++c.ClockHour;
    }
    if (c.ClockMinute < 0) {
        c.ClockMinute = 59;
        --c.ClockHour;
    }
    bool dayChanged = false;
    if (c.ClockHour > 23) {
        c.ClockHour = static_cast<std::int16_t>(c.ClockHour - 24);
        ++c.ClockDay;
        dayChanged = true;
    }
    if (c.ClockHour < 0) {
        c.ClockHour = static_cast<std::int16_t>(c.ClockHour + 24);
        --c.ClockDay;
        dayChanged = true;
    }
    // Past a month's end the date is put back on the calendar at once, so the time bar never
    // shows a day 32 or a day 0.
    if (dayChanged) PutClockDateOnCalendar();
    model_.ShowClock();
}

void DisplayController::RedrawDisplay()
{
    RedrawOutput out;
    const orbit::Station& station = model_.station();
    const int x = StationMapX(orbit::WholeDegrees(station.StationLongitude), settings_.settings().MapCentre);
    const int y = Pixel(MapY(orbit::WholeDegrees(station.StationLatitude)));
    out.Scene.Items.push_back(StationCross{{x, y}});
    out.StationName = settings_.settings().StationName;
    out.StationLabelAt = {x + 8, y - 6};
    out.StationLabelWidth = 6 * Utf8Length(out.StationName) + 12;

    // The pass test compares the elevation of the previous redraw's computation with the one
    // before it.
    const int elevation = model_.satelliteState().Elevation;
    const PassSound sound = PassTest(state_.AlertsOn, elevation, state_.LastElevation);
    if (sound != PassSound::None) sound_.Play(PassSoundFile(sound));
    state_.LastElevation = elevation;
    DrawAllObjects(out);

    const ShownState& s = state_.Shown;
    const int slot = model_.SelectedSlot;
    const bool valid = orbit::SetTable::ValidSlot(slot);
    out.Labelx[0] = valid ? model_.setTable()[slot].Name : std::string();
    out.Labelx[1] = std::to_string(s.ShownOrbit);
    out.Labelx[2] = valid ? model_.setTable()[slot].CatalogNumber : std::string();
    out.Labelx[3] = orbit::BlankSigned(s.ShownLatitude) + "\u00B0";
    out.Labelx[4] = orbit::BlankSigned(360 - s.ShownLongitude) + "\u00B0 W";
    out.Labelx[5] = orbit::BlankSigned(s.ShownElevation) + "\u00B0";
    out.Labelx[6] = orbit::BlankSigned(s.ShownAzimuth) + "\u00B0";
    out.Labelx[7] = orbit::BlankSigned(s.ShownRange) + " km";

    static constexpr int kRunModeMinutes[] = {-5, -1, 0, 1, 5};
    if (state_.RunMode >= 0 && state_.RunMode <= 4) {
        orbit::ClockState& c = model_.clockState();
        c.ClockMinute = static_cast<std::int16_t>(c.ClockMinute + kRunModeMinutes[state_.RunMode]);
    }
    redraw_ = std::move(out);
    ++redrawCount_;
}

void DisplayController::PutClockDateOnCalendar()
{
    orbit::ClockState& c = model_.clockState();
    c.ClockDayNumber = orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay);
    model_.DateFromDayNumber(c.ClockDayNumber);
}

void DisplayController::ComputeShownState()
{
    model_.computeInstant().InstantFraction = ClockFraction(model_.clockState());
    model_.Propagate();
    model_.LookAngles();
    const orbit::SatelliteState& s = model_.satelliteState();
    state_.Shown = {s.SubLongitude, s.SubLatitude, s.Azimuth, s.Elevation,
                    orbit::SaturatingInt32(std::nearbyint(s.Range)), s.OrbitNumber};
}

void DisplayController::DrawAllObjects(RedrawOutput& out)
{
    MapScene& scene = out.Scene;
    const ShownState& s = state_.Shown;
    if (state_.SunShown == 1) {
        model_.SelectSatellite(orbit::kSunSlot);
        ComputeShownState();
        DrawObject(scene, s.ShownLongitude, s.ShownLatitude, MarkerStyle::Sun, true);
    }
    if (state_.MoonShown == 1) {
        model_.SelectSatellite(orbit::kMoonSlot);
        ComputeShownState();
        DrawObject(scene, s.ShownLongitude, s.ShownLatitude, MarkerStyle::Moon, true);
    }
    const auto style = static_cast<MarkerStyle>(settings_.settings().MarkerStyle);
    for (std::size_t i = 0; i < kSatelliteButtons; ++i) {
        const int slot = settings_.settings().ButtonSet[i];
        if (state_.ButtonShown[i] == 1) {
            model_.SelectSatellite(slot);
            ComputeShownState();
            DrawObject(scene, s.ShownLongitude, s.ShownLatitude, style, false);
            const bool selected = slot == model_.SelectedSlot;
            out.Buttons[i] = selected ? ButtonLook::ShownSelected : ButtonLook::Shown;
            faces_[i] = {true, selected ? colours::kRed : colours::kBlack};
        } else if (state_.ButtonShown[i] == 0) {
            out.Buttons[i] = slot == 0 ? ButtonLook::HiddenEmpty : ButtonLook::Hidden;
            faces_[i] = {false, slot == 0 ? kEmptyButtonGrey : colours::kBlack};
        } else {
            out.Buttons[i] = ButtonLook::Unchanged;
        }
    }
    // The selected satellite last, over the others, whether or not a button shows it.
    model_.SelectSatellite(model_.SelectedSlot);
    ComputeShownState();
    DrawObject(scene, s.ShownLongitude, s.ShownLatitude, style, true);
}

void DisplayController::DrawObject(MapScene& scene, int longitude, int latitude, MarkerStyle style, bool selected)
{
    DrawMarker(scene, longitude, latitude, style, selected);
    if (state_.FootprintsShown == 1) DrawFootprint(scene, longitude, latitude, style, selected);
}

void DisplayController::DrawMarker(MapScene& scene, int longitude, int latitude, MarkerStyle style, bool selected)
{
    const int x = Pixel(MapX(longitude, settings_.settings().MapCentre));
    const int y = Pixel(MapY(latitude));
    const int styleNumber = static_cast<int>(style);
    // A marker style the settings file invents draws no marker, only the name.
    if (styleNumber >= 0 && styleNumber <= 3) scene.Items.push_back(Marker{style, selected, {x, y}});
    scene.Items.push_back(Label{{x + 16, y - 7}, model_.currentSatellite().SatName, colours::kYellow});
    if ((style == MarkerStyle::Circle || style == MarkerStyle::Icon) && state_.TrackOrbits > 0) DrawGroundTrack(scene);
}

void DisplayController::DrawFootprint(MapScene& scene, int longitude, int latitude, MarkerStyle style, bool selected)
{
    Path outline = FootprintOutline(longitude, latitude, model_.satelliteState().Radius,
                                    model_.constants().EarthRadius, settings_.settings().MapCentre);
    switch (style) {
    case MarkerStyle::Sun: outline.Colour = colours::kSunFootprint; break;
    case MarkerStyle::Moon: outline.Colour = colours::kMoonFootprint; break;
    default:
        outline.Colour = selected ? colours::kSelectedFootprint : colours::kFootprint;
        outline.Dotted = !selected;
        break;
    }
    scene.Items.push_back(std::move(outline));
}

void DisplayController::DrawGroundTrack(MapScene& scene)
{
    orbit::SatelliteState& s = model_.satelliteState();
    const int keptElevation = s.Elevation;
    const int hour = model_.clockState().ClockHour;
    int minute = model_.clockState().ClockMinute;
    const int centre = settings_.settings().MapCentre;
    const auto pointAt = [&](int m) {
        model_.computeInstant().InstantFraction = static_cast<float>((m / 60.0 + hour) / 24.0);
        model_.Propagate();
        model_.LookAngles();
        return ScenePoint{Pixel(MapX(s.SubLongitude, centre)), Pixel(MapY(s.SubLatitude))};
    };

    Path track{colours::kTrack, true, {}};
    ScenePoint previous = pointAt(minute);
    track.Start(previous);
    const int steps = state_.TrackOrbits * kTrackStepsPerOrbit;
    for (int i = 0; i < steps; ++i) {
        minute += 2;
        const ScenePoint p = pointAt(minute);
        if (EdgeJump(p.X, previous.X)) track.Start(p);
        else track.LineTo(p);
        previous = p;
    }
    scene.Items.push_back(std::move(track));
    s.Elevation = keptElevation;
}

Path FootprintOutline(int longitude, int latitude, double radiusKm, double earthRadiusKm, int mapCentre)
{
    const double beta = orbit::ArcCos(earthRadiusKm / radiusKm);
    const double lambda = orbit::ToRadians(longitude);
    const double phi = orbit::ToRadians(latitude);
    const double sinBeta = std::sin(beta), cosBeta = std::cos(beta);
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);

    Path outline;
    int previousX = 0;
    constexpr int kPoints = 40;   // 41 points; the last closes the outline on the first
    for (int n = 0; n <= kPoints; ++n) {
        // The last point is the first again, so the outline closes exactly.
        const double t = (n % kPoints) * (2.0 * orbit::kPi / kPoints);
        const double x = sinBeta * std::cos(t);
        const double y = sinBeta * std::sin(t);
        const double z = cosBeta;
        const double z1 = z * cosPhi - x * sinPhi;
        const double x1 = z * sinPhi + x * cosPhi;
        const double y1 = y;
        const double z2 = z1 * cosLambda - y1 * sinLambda;
        const double y2 = z1 * sinLambda + y1 * cosLambda;
        const double x2 = x1;
        const ScenePoint p{Pixel(MapX(orbit::WholeDegrees(orbit::ArcTan2(y2, z2)), mapCentre)),
                           Pixel(MapY(orbit::WholeDegrees(orbit::ArcSin(x2))))};
        if (n == 0 || EdgeJump(p.X, previousX)) outline.Start(p);
        else outline.LineTo(p);
        previousX = p.X;
    }
    return outline;
}

void DisplayController::m_sun_Click()
{
    model_.SetUpSun();
    state_.MapUpToDate = 0;
    state_.SunShown = static_cast<std::int16_t>(1 - state_.SunShown);
}

void DisplayController::m_moon_Click()
{
    model_.SetUpMoon();
    state_.MapUpToDate = 0;
    state_.MoonShown = static_cast<std::int16_t>(1 - state_.MoonShown);
}

void DisplayController::m_hide_Click()
{
    state_.MapUpToDate = 0;
    state_.FootprintsShown = static_cast<std::int16_t>(1 - state_.FootprintsShown);
}

void DisplayController::m_orbit_Click(int index)
{
    // A hand-edited window state file may hold any number; only the five choices exist.
    if (index < 0 || index > 4) index = 0;
    state_.TrackMenuIndex = static_cast<std::int16_t>(index);
    state_.MapUpToDate = 0;
    ApplyTrackIndex();
}

void DisplayController::ApplyTrackIndex()
{
    state_.TrackOrbits = state_.TrackMenuIndex;
    if (state_.TrackMenuIndex != 4) return;
    // "24 hours": the selected satellite's whole revolutions per day.
    const int slot = model_.SelectedSlot;
    const double revolutions = orbit::SetTable::ValidSlot(slot) ? model_.setTable()[slot].MeanMotion : 0.0;
    state_.TrackOrbits = orbit::SaturatingInt16(std::trunc(revolutions));
}

void DisplayController::m_swmap_Click()
{
    settings::StationSettings& s = settings_.settings();
    s.ReliefMap = static_cast<std::int16_t>(1 - s.ReliefMap);
    settings_.WriteStationSettings();
    ShowMapPicture();
    state_.MapUpToDate = 0;
}

void DisplayController::ShowMapPicture()
{
    const int picture = MapPicture(settings_.settings().MapCentre, settings_.settings().ReliefMap);
    if (picture != 0) state_.MapPicture = picture;
}

bool DisplayController::m_exit_Click(int windowLeftPixels, int windowTopPixels)
{
    settings::WindowState w;
    w.WindowLeft = ToTwips(windowLeftPixels);
    w.WindowTop = ToTwips(windowTopPixels);
    for (std::size_t i = 0; i < kSatelliteButtons; ++i) w.ButtonShown[i] = state_.ButtonShown[i];
    w.TimeBarLocal = model_.TimeBarLocal;
    w.AlertsOn = state_.AlertsOn;
    w.SunShown = state_.SunShown;
    w.MoonShown = state_.MoonShown;
    // The menu index is stored, so that "24 hours" comes back as "24 hours".
    w.TrackOrbits = state_.TrackMenuIndex;
    return settings::WriteWindowStateFile(tracker_.WindowStatePath(), w);
}

// ---------------------------------------------------------------------------------------------
// The time bar

std::optional<OrbitStep> OrbitStepOf(double meanMotion)
{
    // Halves round away from zero, so 0.5 revolutions a day still make one whole revolution.
    if (!(meanMotion >= 0.5)) return std::nullopt;
    const double whole = std::round(meanMotion);
    const double hours = std::trunc(24.0 / whole);
    const double minutes = std::round((24.0 / meanMotion - hours) * 60.0);
    return OrbitStep{static_cast<int>(hours), static_cast<int>(minutes)};
}

void DisplayController::Spin1_UpClick(int index)
{
    Spin(index, 1);
}

void DisplayController::Spin1_DownClick(int index)
{
    Spin(index, -1);
}

void DisplayController::Spin(int index, int direction)
{
    std::optional<OrbitStep> orbitStep;
    if (index == 5) {
        const int slot = model_.SelectedSlot;
        orbitStep = OrbitStepOf(orbit::SetTable::ValidSlot(slot) ? model_.setTable()[slot].MeanMotion : 0.0);
        // Without a whole revolution a day (an empty slot among them) there is no orbit step.
        if (!orbitStep) return;
    }
    state_.MapUpToDate = 0;

    orbit::ClockState& c = model_.clockState();
    const auto add = [direction](std::int16_t& field, int amount) {
        field = static_cast<std::int16_t>(field + direction * amount);
    };
    switch (index) {
    case 0: add(c.ClockYear, 1); break;
    case 1: add(c.ClockMonth, 1); break;
    case 2: add(c.ClockDay, 1); break;
    case 3: add(c.ClockHour, 1); break;
    case 4: add(c.ClockMinute, 1); break;
    case 5:
        add(c.ClockMinute, orbitStep->Minutes);
        add(c.ClockHour, orbitStep->Hours);
        break;
    default: break;
    }

    // One carry each, in the direction of the step only.
    CarryMinuteAndHour(c, direction > 0);
    if (direction > 0 && c.ClockMonth > 12) {
        c.ClockMonth = 1;
        add(c.ClockYear, 1);   // one year up
    }
    if (direction < 0 && c.ClockMonth < 1) {
        c.ClockMonth = 12;
        add(c.ClockYear, 1);   // one year down: the step's direction is negative
    }
    // A day 0 or past the month's end goes back on the calendar.
    PutClockDateOnCalendar();
    model_.ShowClock();
}

void DisplayController::Epoch_n_Click(int index)
{
    // The clock stays in UT; the next tick shows it in the other zone.
    if (index != 6) return;
    model_.TimeBarLocal = model_.TimeBarLocal == 1 ? std::int16_t{0} : std::int16_t{1};
}

void DisplayController::OnOff_Click(int index)
{
    if (index < kFastBackward || index > kFastForward) return;
    state_.RunButton = static_cast<std::int16_t>(index);
    state_.RunMode = static_cast<std::int16_t>(index);
    clscr();
    if (index == kRealTime) state_.MapUpToDate = 0;
}

void DisplayController::Reset_Click()
{
    model_.ResetClock();
    state_.MapUpToDate = 0;
    OnOff_Click(kRealTime);
}

void DisplayController::getaos_Click(int index)
{
    if (index != 0 && index != 1) return;
    const bool forward = index == 1;
    int previous = model_.satelliteState().Elevation;
    const double lastElevation = state_.LastElevation;
    state_.MapUpToDate = 0;
    state_.LastElevation = -99;
    clscr();

    const orbit::ClockState startClock = model_.clockState();
    const orbit::ComputeInstant startInstant = model_.computeInstant();
    const orbit::SatelliteState startState = model_.satelliteState();
    for (int step = 0; step < kAosSearchMinutes; ++step) {
        if (AosSearchStep(forward, previous)) {
            const orbit::SatelliteState& s = model_.satelliteState();
            state_.Shown.ShownLongitude = s.SubLongitude;
            state_.Shown.ShownLatitude = s.SubLatitude;
            return;
        }
    }
    // No rise within the bound: everything as it was before the search, so that the pass
    // alerts do not take the return for a rise either.
    model_.clockState() = startClock;
    model_.computeInstant() = startInstant;
    model_.satelliteState() = startState;
    state_.LastElevation = lastElevation;
    notifier_.Information("AOS search",
                          "No pass of " + model_.currentSatellite().SatName + " was found within two days.");
}

bool DisplayController::AosSearchStep(bool forward, int& previousElevation)
{
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    orbit::ClockState& c = model_.clockState();
    c.ClockMinute = static_cast<std::int16_t>(c.ClockMinute + (forward ? 1 : -1));
    model_.computeInstant().InstantFraction = ClockFraction(c);
    model_.Propagate();
    model_.LookAngles();
    const int elevation = model_.satelliteState().Elevation;
    const bool found = sign(elevation) != sign(previousElevation) && (forward ? elevation > 0 : elevation < 0);
    previousElevation = elevation;

    if (CarryMinuteAndHour(c, forward)) {
        model_.computeInstant().InstantDayNumber = orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay);
        // The date goes back on the calendar at once (the instant is the same), as in the tick.
        PutClockDateOnCalendar();
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// The satellite buttons and the map's keys

void DisplayController::clscr()
{
    if (panelCloser_) panelCloser_();
}

void DisplayController::QuickSat_Click(int index)
{
    if (index < 0 || index > kShowAllButton) return;
    clscr();
    const auto i = static_cast<std::size_t>(index);
    if (captions_[i] == kEmptyButtonCaption) return;
    settings::StationSettings& s = settings_.settings();
    if (index < kSatelliteButtons && s.ButtonSet[i] != 0) {
        // The selected satellite is always drawn; its button cannot hide it.
        if (s.ButtonSet[i] == model_.SelectedSlot) {
            faces_[i].Bold = true;
        } else {
            state_.ButtonShown[i] = static_cast<std::int16_t>(1 - state_.ButtonShown[i]);
            faces_[i].Bold = state_.ButtonShown[i] == 1;
        }
    }
    if (index == kShowAllButton) {
        for (std::size_t b = 0; b < captions_.size(); ++b)
            if (captions_[b] != kEmptyButtonCaption) state_.ButtonShown[b] = 1;
    }
    state_.MapUpToDate = 0;
}

void DisplayController::QuickSat_DblClick(int index)
{
    if (index < 0 || index > kShowAllButton) return;
    const auto i = static_cast<std::size_t>(index);
    if (captions_[i] == kEmptyButtonCaption) return;
    for (std::size_t b = 0; b < kSatelliteButtons; ++b) {
        state_.ButtonShown[b] = 0;
        faces_[b].Bold = false;
    }
    const settings::StationSettings& s = settings_.settings();
    if (index < kSatelliteButtons && s.ButtonSet[i] > 0) {
        model_.SelectedSlot = s.ButtonSet[i];
        faces_[i] = {true, colours::kRed};
        state_.ButtonShown[i] = 1;
    }
    // The pass list and the elements panel, when they exist, are shown again here for the new
    // selection.
    state_.MapUpToDate = 0;
}

void DisplayController::Map_KeyPress(int keyAscii)
{
    constexpr int kEsc = 27;
    switch (keyAscii) {
    case kEsc:
        clscr();
        state_.PrintView = 0;
        break;
    case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8':
        QuickSat_Click(keyAscii - '1');
        break;
    case '<': case ',': getaos_Click(0); break;
    case '>': case '.': getaos_Click(1); break;
    case 'B': case 'b': OnOff_Click(state_.RunButton == kBackward ? kFastBackward : kBackward); break;
    case 'F': case 'f': OnOff_Click(state_.RunButton == kForward ? kFastForward : kForward); break;
    case 'H': Spin1_UpClick(3); break;
    case 'h': Spin1_DownClick(3); break;
    case 'O': Spin1_UpClick(5); break;
    case 'o': Spin1_DownClick(5); break;
    case 'R': case 'r': Reset_Click(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Sound alerts, element files and the buttons' satellites

void DisplayController::m_alert_Click()
{
    state_.AlertsOn = static_cast<std::int16_t>(1 - state_.AlertsOn);
}

void DisplayController::Filexx_Click(const std::string& folder, const std::string& fileName)
{
    state_.TimerOn = true;
    library_.ElementFilePath = settings::JoinPath(folder, fileName);
    orbit::SetTable& sets = model_.setTable();
    for (int slot = 1; slot <= sets.Count; ++slot) sets[slot].Name.clear();
    sets.Count = 0;
    const elements::LoadResult loaded = library_.LoadElementFile();
    if (loaded.TimerOff) state_.TimerOn = false;
    // The loader may have used slot 0 as scratch; the Sun goes back there.
    if (state_.SunShown == 1) model_.SetUpSun();
    library_.FillSetList();
    if (sets.Count > 0) state_.SaveItemShown = true;
    model_.SelectSatellite(1);
    state_.MapUpToDate = 0;
}

template <typename Rule>
auto DisplayController::WithButtons(Rule rule)
{
    std::array<std::string, elements::kButtonCount> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = captions_[i];
    auto result = rule(elements::Buttons{settings_.settings().ButtonSet, captions});
    for (std::size_t i = 0; i < captions.size(); ++i) captions_[i] = captions[i];
    return result;
}

elements::InstallResult DisplayController::KepList_Click(int line)
{
    const elements::InstallResult result = WithButtons([&](elements::Buttons buttons) {
        return elements::InstallSet(model_.setTable(), library_.SetOrder(), line, buttons, model_.SelectedSlot);
    });
    if (result.WriteSettings) settings_.WriteStationSettings();
    state_.MapUpToDate = 0;
    return result;
}

std::vector<std::string> DisplayController::RemovalNames() const
{
    std::array<std::string, elements::kButtonCount> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = captions_[i];
    return elements::RemovalList(captions);
}

bool DisplayController::deltlist_Click(int line)
{
    const elements::RemoveResult result =
        WithButtons([&](elements::Buttons buttons) { return elements::RemoveSatellite(line, buttons); });
    if (!result.Removed) return false;
    for (int j = std::max(line, 0); j < kSatelliteButtons; ++j)
        faces_[static_cast<std::size_t>(j)] = {false, colours::kBlack};
    settings_.WriteStationSettings();
    QuickSat_DblClick(0);
    return true;
}

void DisplayController::m_save_Click()
{
    WithButtons([&](elements::Buttons buttons) {
        elements::ResetButtonsForSave(model_.setTable(), buttons, model_.SelectedSlot);
        return 0;
    });
    for (std::size_t i = 0; i < kSatelliteButtons; ++i) faces_[i] = {false, kEmptyButtonGrey};
    faces_[0] = {true, colours::kRed};
    if (!library_.SaveDefaultElementFile())
        notifier_.Information("Save default Element set",
                              "The default element file could not be written; the old one is kept.");
    settings_.WriteStationSettings();
    state_.SaveItemShown = false;
    state_.MapUpToDate = 0;
}

}  // namespace display
