/*
 * Links the window's tracker to the station's rotator and radio, and to the sky plot over the map.
 * The constructor reads the control settings, the downlink table and the transmitter picks, makes
 * two Hamlib sockets, and builds a StationSession through ApplySettings; each change of settings
 * closes the sockets and makes a new session. Tick, once a second, times out waiting replies,
 * refreshes the range-rate and downlink labels and any visible sky plot, then runs Control, which
 * plans a pass with Plan and hands due updates to the session. The session reports back through
 * the SessionEvents overrides, whose notes feed the status line. The selected and plotted
 * satellites each keep their own FollowedSet cache, rebuilt by SetOf.
 */
#include "widgets/station_control.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "display/display_state.h"
#include "display/pass_commands.h"
#include "display/station_plan_run.h"
#include "orbit/pass_search.h"
#include "orbit/calendar.h"
#include "listings/pass_texts.h"
#include "listings/sky_plot.h"
#include "listings/station_control_lines.h"
#include "listings/transmitter_lines.h"
#include "station_control/hamlib_protocol.h"
#include "widgets/hamlib_socket.h"
#include "widgets/map_panels.h"
#include "widgets/sky_plot_view.h"
#include "widgets/station_control_dialog.h"
#include "widgets/transmitters_dialog.h"

namespace widgets {

namespace {

constexpr const char* kTitle = "Station Control";

// Turns a UT minute into the zone's clock text: minute of day 1385 gives hour 23 and minute 5.
std::string TimeOfMinute(const orbit::OrbitalModel& model, std::int64_t utMinute)
{
    const int m = orbit::MinuteOfDay(utMinute);
    return listings::TimeText(model.zoneSettings(), m / 60, m % 60);
}

QLabel* RowLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so names and values are never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The label's text; its accessible name says what the value is.
void SetText(QLabel* label, const std::string& text, const char* caption = nullptr)
{
    const QString shown = QString::fromStdString(text);
    // The text is set only when it changes, so a label refreshed every second is not repainted
    // with the same text. The accessible name is set on each call, with the caption in front when
    // one is given.
    if (label->text() != shown) label->setText(shown);
    label->setAccessibleName(caption ? QLatin1String(caption) + QLatin1Char(' ') + shown : shown);
}

}  // namespace

StationControl::StationControl(display::Tracker& tracker, QWidget* mapView, QObject* parent)
    : QObject(parent), tracker_(tracker), mapView_(mapView)
{
    settings_ = settings::LoadStationControl(settings::JoinPath(tracker_.startupFolder, settings::kStationControlFileName));
    settings::DownlinksRead read = settings::LoadDownlinks(settings::JoinPath(tracker_.startupFolder, settings::kDownlinksFileName));
    downlinks_ = read.Table;
    // An unreadable table and each bad line each add one line to the problem text. The status line
    // shows it once AddTrackingColumns has made that line.
    if (!read.Problem.empty()) downlinksProblem_ = listings::DownlinksUnreadableText(read.Problem);
    for (const std::string& text : listings::BadDownlinkLinesTexts(read.BadLines))
        downlinksProblem_ += (downlinksProblem_.empty() ? "" : "\n") + text;
    // Problems with the picks are added after the downlink problems.
    LoadPicking();

    rotator_ = new HamlibSocket(this);
    rig_ = new HamlibSocket(this);
    // A child of the map view, so it is drawn over the map and placed in the map's coordinates.
    skyPlot_ = new SkyPlotView(mapView_);
    // Both sockets must exist first, because ApplySettings closes them and hands them to the new
    // session.
    ApplySettings();
}

StationControl::~StationControl()
{
    // The window's shared state may be gone already: closing drops every reply still to come.
    rotator_->Close();
    rig_->Close();
}

void StationControl::AddTrackingColumns(QGridLayout& grid, int firstColumn)
{
    QWidget* panel = grid.parentWidget();
    // The captions fill row 0 of two columns, which share the spare width equally through stretch
    // 1.
    for (const auto& [column, caption] : {std::pair{0, "Range rate"}, std::pair{1, "Downlink"}}) {
        QLabel* label = RowLabel(column == 0 ? "Label_8" : "Label_9", panel);
        label->setText(QLatin1String(caption));
        label->setFont(panel->font());
        grid.addWidget(label, 0, firstColumn + column);
        grid.setColumnStretch(firstColumn + column, 1);
    }
    rangeRate_ = RowLabel("RangeRate", panel);
    downlink_ = RowLabel("Downlink", panel);
    grid.addWidget(rangeRate_, 1, firstColumn);
    grid.addWidget(downlink_, 1, firstColumn + 1);
    // Room for the longest values: an L-band downlink, a range rate of two digits.
    const QFontMetrics metrics(panel->font());
    grid.setColumnMinimumWidth(firstColumn, metrics.horizontalAdvance(QStringLiteral("-00.000 km/s")) + 4);
    grid.setColumnMinimumWidth(firstColumn + 1, metrics.horizontalAdvance(QStringLiteral("0000.0000 MHz")) + 4);
    skyPlotButton_ = new QPushButton(QStringLiteral("Sky\nP&lot"), panel);
    skyPlotButton_->setObjectName(QStringLiteral("SkyPlotButton"));
    skyPlotButton_->setAccessibleName(QStringLiteral("Sky plot of the selected satellite's pass"));
    skyPlotButton_->setFocusPolicy(Qt::NoFocus);
    // The button ignores height hints so it fills both grid rows it spans; its width fits "Plot"
    // plus 12 pixels.
    skyPlotButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    skyPlotButton_->setFixedWidth(skyPlotButton_->fontMetrics().horizontalAdvance(QStringLiteral("Plot")) + 12);
    connect(skyPlotButton_, &QPushButton::clicked, this, &StationControl::SkyPlot_Click);
    grid.addWidget(skyPlotButton_, 0, firstColumn + 2, 2, 1);

    // The status line belongs to the map view, not the panel. It stays hidden until SetStatus gets
    // text, and starts by showing the downlink problems.
    status_ = RowLabel("StationStatus", mapView_);
    status_->setAutoFillBackground(true);
    status_->setStyleSheet(QStringLiteral("background: white; color: #a00000; padding: 1px 4px"));
    status_->hide();
    SetStatus(downlinksProblem_);
}

const station_control::FollowedSet* StationControl::SetOf(std::unique_ptr<station_control::FollowedSet>& cache, int slot)
{
    const orbit::OrbitalModel& model = tracker_.model;
    // Only slots 1 to Count are accepted; any other slot gives nothing.
    if (!orbit::SetTable::ValidSlot(slot) || slot < 1 || slot > model.setTable().Count) return nullptr;
    // The cache is rebuilt when it is empty or no longer matches the model and slot.
    if (!cache || !cache->Matches(model, slot)) {
        cache = std::make_unique<station_control::FollowedSet>(model, slot);
        // Only a rebuild of selected_ bumps selectedMade_. Control compares that count with
        // followedMade_ to see that its plan is out of date.
        if (&cache == &selected_) ++selectedMade_;
    }
    // A rebuilt set that is not usable stays cached but is returned as null.
    return cache->Usable() ? cache.get() : nullptr;
}

bool StationControl::AwaitingReplies() const
{
    return rotator_->Busy() || rig_->Busy();
}

orbit::UtSecond StationControl::TimeBarSecond() const
{
    return display::TimeBarSecond(tracker_);
}

void StationControl::Tick()
{
    rotator_->CheckTimeout();
    rig_->CheckTimeout();
    ShowDoppler();
    // The plot is recomputed only while it is shown, so its present place keeps moving.
    if (skyPlot_->isVisible()) ShowSkyPlotNow();
    // Control runs after the sockets' timeouts have been checked.
    Control();
}

void StationControl::ShowDoppler()
{
    // There is nothing to show before AddTrackingColumns has made the labels.
    if (!rangeRate_) return;
    const station_control::FollowedSet* selected = SetOf(selected_, tracker_.model.SelectedSlot());
    if (!selected) {
        // With no usable selected set, both labels get the texts for a NaN rate and a 0 Hz
        // downlink.
        SetText(rangeRate_, listings::RangeRateText(NAN), "Range rate");
        SetText(downlink_, listings::DownlinkText(0, NAN), "Downlink heard");
        return;
    }
    const orbit::SkyPosition place = orbit::ObserveAt(selected->set(), TimeBarSecond());
    // A position that is not usable passes NaN on to both texts.
    const double rate = place.Usable ? place.RangeRate : NAN;
    SetText(rangeRate_, listings::RangeRateText(rate), "Range rate");
    const orbit::ElementSet& set = tracker_.model.setTable()[tracker_.model.SelectedSlot()];
    // The downlink is chosen again each tick, so a changed pick or table shows at once.
    const elements::ChosenDownlink chosen = elements::ChooseDownlink(set.Name, set.CatalogNumber, downlinks_, picking_);
    SetText(downlink_, listings::DownlinkText(chosen.Hz, rate, elements::IsRetiredDownlink(set.Name, chosen)),
            "Downlink heard");
}

void StationControl::FillStatus(listings::StationStatus& status) const
{
    // Device states are filled in only when control is enabled and a session exists.
    status.ControlRuns = settings_.Enabled && session_;
    if (!status.ControlRuns) return;
    for (const station_control::Device device : {station_control::Device::Rotator, station_control::Device::Rig}) {
        const bool rotator = device == station_control::Device::Rotator;
        listings::DeviceStatus& shown = rotator ? status.Rotator : status.Rig;
        // Driven means the endpoint text parses. RetryAt is set only for a lost device.
        shown.Driven = settings::ParseEndpoint(rotator ? settings_.Rotator : settings_.Rig).has_value();
        shown.Connected = (rotator ? rotator_ : rig_)->Connected();
        shown.Off = session_->Off(device);
        if (session_->Lost(device)) shown.RetryAt = session_->RetryAt(device);
    }
    if (const std::optional<station_control::Pointing>& reading = session_->LastReading())
        status.RotatorPosition = std::make_pair(reading->Azimuth, reading->Elevation);
}

void StationControl::SetStatus(const std::string& text)
{
    if (!status_) return;
    SetText(status_, text);
    status_->setVisible(!text.empty());
    status_->adjustSize();
    // Sized to its text, pinned 4 pixels from the map's lower-left corner, and raised over its
    // siblings.
    status_->move(4, mapView_->height() - status_->height() - 4);
    status_->raise();
}

const std::string& StationControl::EndpointOf(station_control::Device device) const
{
    return device == station_control::Device::Rotator ? settings_.Rotator : settings_.Rig;
}

std::vector<std::string> StationControl::DeviceNotes(orbit::UtSecond now) const
{
    std::vector<std::string> notes;
    for (const station_control::Device device : {station_control::Device::Rotator, station_control::Device::Rig}) {
        const bool rotator = device == station_control::Device::Rotator;
        // For each device, off takes precedence over lost. A lost device's note carries the reason
        // kept by DeviceLost and the seconds until its retry, or 0 when no retry time is known.
        if (session_->Off(device)) {
            notes.push_back(listings::DeviceOffText(rotator));
        } else if (session_->Lost(device)) {
            notes.push_back(listings::DeviceRetryText(listings::DeviceCaption(rotator), EndpointOf(device),
                                                      lostReason_[rotator ? 0 : 1],
                                                      session_->RetryAt(device).value_or(now) - now));
        }
    }
    // The latest note from Tell is added while its ten seconds last.
    if (now < noteUntil_) notes.push_back(note_);
    return notes;
}

void StationControl::ShowControlStatus(const std::string& name, orbit::UtSecond now)
{
    std::vector<std::string> parts;
    bool following = false;
    // The session counts as following when at least one device is usable and not lost. Only then,
    // and only when the session knows the phase at now, does the line start with the wait for AOS
    // or the following text.
    for (const station_control::Device device : {station_control::Device::Rotator, station_control::Device::Rig})
        following = following || (session_->Usable(device) && !session_->Lost(device));
    const std::optional<station_control::Phase> phase = session_->PhaseAt(now);
    if (following && phase)
        parts.push_back(*phase == station_control::Phase::Waiting ? listings::NextPassWaitText(name, followedAos_)
                                                                  : listings::FollowingText(name));
    const std::vector<std::string> notes = DeviceNotes(now);
    parts.insert(parts.end(), notes.begin(), notes.end());
    SetStatus(listings::StatusLine(parts));
}

void StationControl::Tell(const std::string& text)
{
    note_ = text;
    // A later note replaces the earlier one and restarts the clock: told at second 1000, it shows
    // through second 1009.
    noteUntil_ = TimeBarSecond() + 10;
}

void StationControl::CommandFailed(station_control::Device device, const std::string& command, const std::string& reason)
{
    const bool rotator = device == station_control::Device::Rotator;
    Tell(listings::CommandFailedText(listings::DeviceCaption(rotator), EndpointOf(device), command, reason));
}

void StationControl::DeviceTurnedOff(station_control::Device device)
{
    const std::string text = listings::DeviceOffText(device == station_control::Device::Rotator);
    // The off device's note reaches the status line at once, and the notifier tells the user too.
    SetStatus(listings::StatusLine(DeviceNotes(TimeBarSecond())));
    tracker_.notifier.Information(kTitle, text);
}

void StationControl::DeviceLost(station_control::Device device, const std::string& reason, int /*retrySeconds*/)
{
    // Only the reason is kept, at index 0 for the rotator and 1 for the radio; DeviceNotes pairs
    // it with the session's retry time.
    lostReason_[device == station_control::Device::Rotator ? 0 : 1] = reason;
}

void StationControl::DeviceBack(station_control::Device device)
{
    const bool rotator = device == station_control::Device::Rotator;
    Tell(listings::DeviceBackText(listings::DeviceCaption(rotator), EndpointOf(device)));
}

void StationControl::PointingLate(orbit::UtSecond due, orbit::UtSecond at)
{
    // The lateness, in seconds, is the difference between the two instants.
    Tell(listings::PointingLateText(at - due));
}

void StationControl::ApplySettings()
{
    // Closing drops the commands still waiting, so no reply reaches the session made next.
    rotator_->Close();
    rig_->Close();
    // An endpoint that does not parse leaves that device out of the follow settings, and leaves
    // its socket without a new endpoint.
    const std::optional<settings::Endpoint> rotator = settings::ParseEndpoint(settings_.Rotator);
    const std::optional<settings::Endpoint> rig = settings::ParseEndpoint(settings_.Rig);
    if (rotator) rotator_->SetEndpoint(*rotator);
    if (rig) rig_->SetEndpoint(*rig);
    station_control::FollowSettings follow;
    follow.Rotator = rotator.has_value();
    follow.Rig = rig.has_value();
    follow.ThresholdDegrees = settings_.ThresholdDegrees;
    follow.IntervalSeconds = settings_.IntervalSeconds;
    follow.Park = {settings_.ParkAzimuth, settings_.ParkElevation};
    // The session reports back to this object through its SessionEvents base.
    station_control::SessionEvents& told = *this;
    session_ = std::make_unique<station_control::StationSession>(follow, rotator_, rig_, told);
    // The session's clock is the time bar.
    session_->FollowClock([this] { return TimeBarSecond(); });
    // selectedMade_ counts up from 0, so -1 never equals it and the next Control plans afresh.
    followedMade_ = -1;
    SetStatus(downlinksProblem_);
}

void StationControl::Plan(const station_control::FollowedSet& followed, orbit::UtSecond now)
{
    // Any pass being followed is stopped first; followedMade_ records which built set this plan
    // belongs to.
    session_->Stop();
    followedMade_ = selectedMade_;
    // With the station's plan on, only a pass it chooses among those of the shown satellites.
    const settings::StationPlanSettings rules =
        settings::LoadStationPlan(settings::JoinPath(tracker_.startupFolder, settings::kStationPlanFileName)).Plan;
    // The plan file is read again on each plan. When the plan yields spans, they limit the passes
    // NextFollowedPass may take.
    const std::optional<std::vector<station_control::ChosenSpan>> chosen =
        display::ChosenSpansOf(tracker_.model, display::PlanSlots(tracker_), tracker_.model.SelectedSlot(), now / 60, rules);
    const std::optional<station_control::FollowedPass> pass =
        station_control::NextFollowedPass(followed.set(), now, chosen ? &*chosen : nullptr);
    if (!pass) {
        // The minute that found no pass is remembered, so Control tries again only once a minute.
        unplannedMinute_ = now / 60;
        SetStatus(listings::NoPassText(followed.name()));
        return;
    }
    unplannedMinute_ = -1;
    session_->Follow(followed.set(), *pass, now, DownlinkHz(tracker_.model.SelectedSlot()));
    // Kept for the status line's wait for AOS.
    followedAos_ = TimeOfMinute(tracker_.model, pass->AosMinute);
}

void StationControl::Control()
{
    // Each early exit stops the session and clears unplannedMinute_, so the next tick that gets
    // through plans at once.
    if (!settings_.Enabled) {
        session_->Stop();
        unplannedMinute_ = -1;
        return;
    }
    if (session_->AllOff()) {
        session_->Stop();
        unplannedMinute_ = -1;
        SetStatus(listings::StatusLine(DeviceNotes(TimeBarSecond())));
        return;
    }
    if (!display::AtComputerClock(tracker_)) {
        session_->Stop();
        unplannedMinute_ = -1;
        SetStatus(listings::WaitingForRealTimeText());
        return;
    }
    // The session works at the computer clock's now, which the time bar is following at this
    // point.
    const orbit::UtSecond now = tracker_.clock.Now();
    const station_control::FollowedSet* followed = SetOf(selected_, tracker_.model.SelectedSlot());
    if (!followed) {
        session_->Stop();
        unplannedMinute_ = -1;
        return;
    }
    // A new selection, new elements or a new station plan again; so does the end of a pass, once
    // its LOS is over.
    const bool samePlan = followedMade_ == selectedMade_;
    // For example, a parked session on the same plan waits until now passes the pass's LOS; the
    // first second after it, a new plan is made.
    if (!session_->Following() || !samePlan || session_->Parked()) {
        if (session_->Parked() && samePlan && now <= session_->pass().Span.Los) return;
        // Without a pass to follow the plan is made again once a minute, not at every tick.
        if (!session_->Following() && samePlan && now / 60 == unplannedMinute_) return;
        Plan(*followed, now);
        // A plan that finds nothing leaves the session stopped, so no update is sent.
        if (!session_->Following()) return;
    }
    // An update still waiting for its replies is not followed by another: the next one is made
    // at the present instant, told as late.
    const std::optional<orbit::UtSecond> next = session_->NextUpdate();
    if (next && now >= *next) session_->Update(followed->set(), now);
    // The status line is refreshed on every tick while a pass is followed.
    ShowControlStatus(followed->name(), now);
}

void StationControl::m_stationctl_Click()
{
    const int slot = tracker_.model.SelectedSlot();
    // The dialog opens even with no valid selection; it then gets an empty name and no downlink.
    const bool valid = orbit::SetTable::ValidSlot(slot) && slot >= 1 && slot <= tracker_.model.setTable().Count;
    const std::string name = valid ? tracker_.model.setTable()[slot].Name : std::string();
    std::optional<elements::Transmitter> picked;
    if (valid) picked = elements::ChooseDownlink(name, tracker_.model.setTable()[slot].CatalogNumber, downlinks_, picking_).Picked;
    StationControlDialog dialog(settings_, name, valid ? downlinks_.For(name) : std::nullopt, picked, mapView_->window());
    if (dialog.exec() != QDialog::Accepted) return;
    settings_ = dialog.Settings();
    const std::string controlPath = settings::JoinPath(tracker_.startupFolder, settings::kStationControlFileName);
    (void)tracker_.writeReport.Written(controlPath, settings::SaveStationControl(controlPath, settings_));
    // The downlink is saved only when the dialog's value differs from the table's, and saving it
    // clears the problem text.
    if (valid && dialog.DownlinkHz() != downlinks_.For(name)) {
        downlinks_.Set(name, dialog.DownlinkHz());
        const std::string path = settings::JoinPath(tracker_.startupFolder, settings::kDownlinksFileName);
        (void)tracker_.writeReport.Written(path, settings::SaveDownlinks(path, downlinks_));
        downlinksProblem_.clear();
    }
    // The new settings close the sockets and rebuild the session; then the Doppler line shows the
    // new downlink.
    ApplySettings();
    ShowDoppler();
}

std::int64_t StationControl::DownlinkHz(int slot) const
{
    // Callers pass the selected slot after SetOf has accepted it.
    const orbit::ElementSet& set = tracker_.model.setTable()[slot];
    return elements::ChooseDownlink(set.Name, set.CatalogNumber, downlinks_, picking_).Hz;
}

void StationControl::LoadPicking()
{
    picking_ = elements::LoadDownlinkPicking(tracker_.startupFolder);
    // A problem is added only when its text is not already there, so repeated loads do not repeat
    // it. Texts are never removed here.
    for (const std::string& text : listings::PickingProblemTexts(picking_))
        if (downlinksProblem_.find(text) == std::string::npos) downlinksProblem_ += (downlinksProblem_.empty() ? "" : "\n") + text;
}

void StationControl::m_transmitters_Click()
{
    const int slot = tracker_.model.SelectedSlot();
    if (!orbit::SetTable::ValidSlot(slot) || slot < 1 || slot > tracker_.model.setTable().Count) return;
    const orbit::ElementSet& set = tracker_.model.setTable()[slot];
    TransmittersDialog dialog(tracker_.startupFolder, network::kSatnogsTransmitters, set.Name, set.CatalogNumber, downlinks_,
                              tracker_.model.computerClock(), mapView_->window());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Picks are written only for an accepted dialog that names a catalogue entry. An empty picked
    // id removes that satellite's pick; any other id sets it.
    if (accepted && dialog.Catalogue()) {
        const elements::DownlinkPicking picking = elements::LoadDownlinkPicking(tracker_.startupFolder);
        const std::string unchangeable = listings::PicksUnchangeableText(picking);
        // When the picks cannot be changed, the notifier shows why and nothing is written.
        if (!unchangeable.empty()) {
            tracker_.notifier.Stop(listings::kTransmittersTitle, unchangeable);
        } else {
            settings::TransmitterPicks picks = picking.Picks;
            if (dialog.PickedUuid().empty()) picks.erase(*dialog.Catalogue());
            else picks[*dialog.Catalogue()] = dialog.PickedUuid();
            const std::string path = settings::JoinPath(tracker_.startupFolder, settings::kTransmitterPicksFileName);
            (void)tracker_.writeReport.Written(path, settings::SaveTransmitterPicks(path, picks));
        }
    }
    // A fetch changes the kept list even when the dialog is cancelled.
    LoadPicking();
    // The next Control plans again, so the new pick's downlink is followed.
    followedMade_ = -1;
    SetStatus(downlinksProblem_);
    ShowDoppler();
}

void StationControl::SkyPlot_Click()
{
    ShowSkyPlotFrom(TimeBarSecond() / 60);
}

void StationControl::ShowSkyPlotFrom(std::int64_t from)
{
    const int slot = tracker_.model.SelectedSlot();
    const station_control::FollowedSet* plotted = SetOf(plotted_, slot);
    if (!plotted) return;
    // Searches the two days (2 × 1440 minutes) after `from`. The first pass found is plotted; with
    // none, the user is told.
    const std::vector<orbit::Pass> passes = orbit::PassesBetween(plotted->set(), from, from + 2 * 1440);
    if (passes.empty()) {
        tracker_.notifier.Information(kTitle, listings::NoPassText(plotted->name()));
        return;
    }
    ShowSkyPlotOf(slot, passes.front().Aos, passes.front().Los);
}

void StationControl::ShowSkyPlotOf(int slot, std::int64_t aosMinute, std::int64_t losMinute)
{
    plotPass_ = std::make_pair(aosMinute, losMinute);
    plotSlot_ = slot;
    ShowSkyPlotNow();
    // Placed 4 pixels in from the map's top-right corner, but never left of its left edge.
    skyPlot_->move(std::max(0, mapView_->width() - skyPlot_->width() - 4), 4);
    skyPlot_->show();
    skyPlot_->raise();
}

void StationControl::FollowPassList(QListWidget& list)
{
    // On the press: the click that follows closes the list.
    connect(&list, &QListWidget::itemPressed, this, &StationControl::PassList_Click);
}

void StationControl::PassList_Click(QListWidgetItem* item)
{
    // Only a line that lists a pass carries it; headings and the lists of other views carry none.
    if (!item) return;
    const QVariant slot = item->data(MapPanels::kPassSlotRole);
    if (!slot.isValid()) return;
    ShowSkyPlotOf(slot.toInt(), item->data(MapPanels::kPassAosRole).toLongLong(),
                  item->data(MapPanels::kPassLosRole).toLongLong());
}

void StationControl::ShowSkyPlotNow()
{
    // The plotted_ cache is kept apart from selected_, so plotting any slot neither bumps
    // selectedMade_ nor replaces the Doppler line's set.
    const station_control::FollowedSet* plotted = plotPass_ ? SetOf(plotted_, plotSlot_) : nullptr;
    if (!plotted) return;
    const std::vector<orbit::TrackPoint> track = orbit::PassTrack(plotted->set(), plotPass_->first, plotPass_->second);
    if (track.empty()) return;
    std::optional<orbit::SkyPosition> place;
    const orbit::UtSecond at = TimeBarSecond();
    // The present place is shown only from the first second of the AOS minute to the last second
    // of the LOS minute: minutes 100 to 110 give seconds 6000 to 6659.
    if (at >= plotPass_->first * 60 && at <= plotPass_->second * 60 + 59) place = orbit::ObserveAt(plotted->set(), at);
    skyPlot_->SetPlot(listings::MakeSkyPlot(tracker_.model.zoneSettings(), plotted->name(), track, place));
}

void StationControl::HideSkyPlot()
{
    skyPlot_->hide();
}

}  // namespace widgets
