#include "widgets/station_control.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "display/display_state.h"
#include "display/pass_commands.h"
#include "listings/schedule.h"
#include "orbit/calendar.h"
#include "listings/pass_texts.h"
#include "listings/sky_plot.h"
#include "listings/station_control_lines.h"
#include "station_control/hamlib_protocol.h"
#include "widgets/hamlib_socket.h"
#include "widgets/sky_plot_view.h"
#include "widgets/station_control_dialog.h"

namespace widgets {

namespace {

constexpr const char* kTitle = "Station Control";

std::string TimeOfMinute(const orbit::OrbitalModel& model, std::int64_t utMinute)
{
    const std::int64_t m = ((utMinute % 1440) + 1440) % 1440;
    return listings::TimeText(model.zoneSettings(), static_cast<int>(m / 60), static_cast<int>(m % 60));
}

QLabel* RowLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The label's text; its accessible name says what the value is.
void SetText(QLabel* label, const std::string& text, const char* caption = nullptr)
{
    const QString shown = QString::fromStdString(text);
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
    if (!read.Problem.empty()) downlinksProblem_ = listings::DownlinksUnreadableText(read.Problem);
    for (const std::string& text : listings::BadDownlinkLinesTexts(read.BadLines))
        downlinksProblem_ += (downlinksProblem_.empty() ? "" : "\n") + text;

    rotator_ = new HamlibSocket(this);
    rig_ = new HamlibSocket(this);
    connect(rotator_, &HamlibSocket::replied, this, [this](const QString& command, const station_control::Reply& reply) {
        rotatorHealth_.Succeeded();
        if (command == QLatin1String(station_control::kPositionQuery))
            readback_ = station_control::Pointing{reply.Azimuth, reply.Elevation};
    });
    connect(rig_, &HamlibSocket::replied, this, [this] { rigHealth_.Succeeded(); });
    connect(rotator_, &HamlibSocket::failed, this, [this](const QString& reason) { DeviceFailed(true, reason); });
    connect(rig_, &HamlibSocket::failed, this, [this](const QString& reason) { DeviceFailed(false, reason); });
    skyPlot_ = new SkyPlotView(mapView_);
    ApplySettings();
}

StationControl::~StationControl()
{
    // The window's shared state may be gone already: nothing the sockets say reaches it now.
    rotator_->disconnect(this);
    rig_->disconnect(this);
    rotator_->Close();
    rig_->Close();
}

void StationControl::AddTrackingColumns(QGridLayout& grid, int firstColumn)
{
    QWidget* panel = grid.parentWidget();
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
    skyPlotButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    skyPlotButton_->setFixedWidth(skyPlotButton_->fontMetrics().horizontalAdvance(QStringLiteral("Plot")) + 12);
    connect(skyPlotButton_, &QPushButton::clicked, this, &StationControl::SkyPlot_Click);
    grid.addWidget(skyPlotButton_, 0, firstColumn + 2, 2, 1);

    status_ = RowLabel("StationStatus", mapView_);
    status_->setAutoFillBackground(true);
    status_->setStyleSheet(QStringLiteral("background: white; color: #a00000; padding: 1px 4px"));
    status_->hide();
    SetStatus(downlinksProblem_);
}

bool StationControl::SetUpCopy(int slot)
{
    if (!orbit::SetTable::ValidSlot(slot) || slot > tracker_.model.setTable().Count) return false;
    copy_ = std::make_unique<orbit::OrbitalModel>(tracker_.model);
    copy_->Select(slot);
    return copy_->SetUpSatellite(slot) && copy_->SetUpSucceeded();
}

orbit::UtSecond StationControl::TimeBarSecond() const
{
    if (display::AtComputerClock(tracker_)) return orbit::UtSecondOf(tracker_.model, tracker_.model.Now());
    const orbit::ClockState& c = tracker_.model.clockState();
    return orbit::UtSecondOf(c.ClockDayNumber, c.ClockHour, c.ClockMinute, 0);
}

void StationControl::Tick()
{
    rotator_->CheckTimeout();
    rig_->CheckTimeout();
    ShowDoppler();
    if (skyPlot_->isVisible()) ShowSkyPlotNow();
    Control();
}

void StationControl::ShowDoppler()
{
    if (!rangeRate_) return;
    const int slot = tracker_.model.SelectedSlot();
    if (!SetUpCopy(slot)) {
        SetText(rangeRate_, listings::RangeRateText(NAN), "Range rate");
        SetText(downlink_, listings::DownlinkText(0, NAN), "Downlink heard");
        return;
    }
    const orbit::SkyPosition place = orbit::ObserveAt(*copy_, TimeBarSecond());
    const double rate = place.Usable ? place.RangeRate : NAN;
    SetText(rangeRate_, listings::RangeRateText(rate), "Range rate");
    SetText(downlink_, listings::DownlinkText(downlinks_.For(copy_->setTable()[slot].Name).value_or(0), rate),
            "Downlink heard");
}

void StationControl::SetStatus(const std::string& text)
{
    if (!status_) return;
    SetText(status_, text);
    status_->setVisible(!text.empty());
    status_->adjustSize();
    status_->move(4, mapView_->height() - status_->height() - 4);
    status_->raise();
}

void StationControl::DeviceFailed(bool rotator, const QString& reason)
{
    station_control::DeviceHealth& health = rotator ? rotatorHealth_ : rigHealth_;
    const std::string caption = rotator ? "Rotator" : "Radio";
    const std::string address = rotator ? settings_.Rotator : settings_.Rig;
    if (health.Failed()) {
        SetStatus(listings::DeviceOffText(caption));
        tracker_.notifier.Information(kTitle, listings::DeviceOffText(caption));
        (rotator ? rotator_ : rig_)->Close();
    } else if (!health.Off()) {
        SetStatus(listings::DeviceProblemText(caption, address, reason.toStdString()));
    }
    if (rotator) readback_.reset();
}

void StationControl::ApplySettings()
{
    rotator_->Close();
    rig_->Close();
    if (const auto e = settings::ParseEndpoint(settings_.Rotator)) rotator_->SetEndpoint(*e);
    if (const auto e = settings::ParseEndpoint(settings_.Rig)) rig_->SetEndpoint(*e);
    rotatorHealth_.Reset();
    rigHealth_.Reset();
    follower_.reset();
    readback_.reset();
    nextUpdate_ = 0;
    SetStatus(downlinksProblem_);
}

void StationControl::Plan(int slot, orbit::UtSecond now)
{
    follower_.reset();
    followedSlot_ = slot;
    if (!SetUpCopy(slot)) return;
    followedName_ = copy_->setTable()[slot].Name;
    for (const listings::ScheduledPass& pass : listings::FindPasses(*copy_, slot, now / 60, now / 60 + 2 * 1440)) {
        const orbit::PassSpan span = orbit::RefinePass(*copy_, pass.Aos, pass.Los);
        if (span.Los <= now) continue;
        station_control::FollowSettings follow;
        follow.Rotator = settings::ParseEndpoint(settings_.Rotator).has_value() && !rotatorHealth_.Off();
        follow.Rig = settings::ParseEndpoint(settings_.Rig).has_value() && !rigHealth_.Off();
        follow.ThresholdDegrees = settings_.ThresholdDegrees;
        follow.IntervalSeconds = settings_.IntervalSeconds;
        follow.Park = {settings_.ParkAzimuth, settings_.ParkElevation};
        follow.DownlinkHz = downlinks_.For(followedName_).value_or(0);
        follower_.emplace(follow, span, station_control::RotatorAzimuths(station_control::PassAhead(*copy_, span, now)));
        followedAos_ = TimeOfMinute(*copy_, pass.Aos);
        nextUpdate_ = now;
        return;
    }
    SetStatus(listings::NoPassText(followedName_));
}

void StationControl::Control()
{
    const bool rotatorOn = settings::ParseEndpoint(settings_.Rotator) && !rotatorHealth_.Off();
    const bool rigOn = settings::ParseEndpoint(settings_.Rig) && !rigHealth_.Off();
    if (!settings_.Enabled || (!rotatorOn && !rigOn)) {
        follower_.reset();
        return;
    }
    if (!display::AtComputerClock(tracker_)) {
        follower_.reset();
        SetStatus(listings::WaitingForRealTimeText());
        return;
    }
    const orbit::UtSecond now = orbit::UtSecondOf(tracker_.model, tracker_.model.Now());
    const int slot = tracker_.model.SelectedSlot();
    if (!follower_ || followedSlot_ != slot || follower_->Parked()) {
        if (follower_ && follower_->Parked() && followedSlot_ == slot && now <= follower_->span().Los) return;
        Plan(slot, now);
        if (!follower_) return;
    }
    if (now < nextUpdate_) return;
    // A connection still busy with the last update's commands is not sent more.
    if (rotator_->Waiting() || rig_->Waiting()) return;

    if (!SetUpCopy(slot)) return;
    const orbit::SkyPosition place = orbit::ObserveAt(*copy_, now);
    const station_control::Step step = follower_->Update(now, place, readback_);
    if (step.phase == station_control::Phase::Waiting) SetStatus(listings::NextPassWaitText(followedName_, followedAos_));
    else SetStatus(listings::FollowingText(followedName_));
    if (step.TuneHz && rigOn) rig_->Send(station_control::FrequencyCommand(*step.TuneHz));
    if (step.Point && rotatorOn) rotator_->Send(station_control::PointCommand(step.Point->Azimuth, step.Point->Elevation));
    const bool active = step.phase == station_control::Phase::PrePositioning || step.phase == station_control::Phase::Tracking;
    if (active && rotatorOn) rotator_->Send(station_control::kPositionQuery);
    const std::optional<orbit::UtSecond> next = follower_->NextUpdate(now);
    nextUpdate_ = next ? *next : now + 1;
}

void StationControl::m_stationctl_Click()
{
    const int slot = tracker_.model.SelectedSlot();
    const bool valid = orbit::SetTable::ValidSlot(slot) && slot >= 1 && slot <= tracker_.model.setTable().Count;
    const std::string name = valid ? tracker_.model.setTable()[slot].Name : std::string();
    StationControlDialog dialog(settings_, name, valid ? downlinks_.For(name) : std::nullopt, mapView_->window());
    if (dialog.exec() != QDialog::Accepted) return;
    settings_ = dialog.Settings();
    const std::string controlPath = settings::JoinPath(tracker_.startupFolder, settings::kStationControlFileName);
    (void)tracker_.writeReport.Written(controlPath, settings::SaveStationControl(controlPath, settings_));
    if (valid && dialog.DownlinkHz() != downlinks_.For(name)) {
        downlinks_.Set(name, dialog.DownlinkHz());
        const std::string path = settings::JoinPath(tracker_.startupFolder, settings::kDownlinksFileName);
        (void)tracker_.writeReport.Written(path, settings::SaveDownlinks(path, downlinks_));
        downlinksProblem_.clear();
    }
    ApplySettings();
    ShowDoppler();
}

void StationControl::SkyPlot_Click()
{
    ShowSkyPlotFrom(TimeBarSecond() / 60);
}

void StationControl::ShowSkyPlotFrom(std::int64_t from)
{
    const int slot = tracker_.model.SelectedSlot();
    if (!SetUpCopy(slot)) return;
    const std::string name = copy_->setTable()[slot].Name;
    const std::vector<listings::ScheduledPass> passes = listings::FindPasses(*copy_, slot, from, from + 2 * 1440);
    if (passes.empty()) {
        tracker_.notifier.Information(kTitle, listings::NoPassText(name));
        return;
    }
    plotPass_ = std::make_pair(passes.front().Aos, passes.front().Los);
    plotSlot_ = slot;
    ShowSkyPlotNow();
    skyPlot_->move(std::max(0, mapView_->width() - skyPlot_->width() - 4), 4);
    skyPlot_->show();
    skyPlot_->raise();
}

void StationControl::FollowPassList(QListWidget& list, const display::ListController& lists)
{
    lists_ = &lists;
    // On the press: the click that follows closes the list and forgets which list it was.
    connect(&list, &QListWidget::itemPressed, this, &StationControl::PassList_Click);
}

void StationControl::PassList_Click(QListWidgetItem* item)
{
    // Only the selected satellite's list (what Print would print: 1); its pass lines start with
    // the AOS "hh:mm" in the display time.
    constexpr int kSelectedSatelliteList = 1;
    if (!item || !lists_ || tracker_.state.PrintView != kSelectedSatelliteList) return;
    const QString line = item->text().trimmed();
    if (line.size() < 5 || line[2] != QLatin1Char(':') || !line[0].isDigit() || !line[1].isDigit() ||
        !line[3].isDigit() || !line[4].isDigit())
        return;
    const int hour = line.left(2).toInt(), minute = line.mid(3, 2).toInt();
    const orbit::LocalDateTime date = lists_->ListDate(tracker_.state.ListDay);
    const int utHour = hour + tracker_.model.zoneSettings().DisplayToUt();
    ShowSkyPlotFrom(orbit::UtSecondOf(orbit::DayNumber(date.Year, date.Month, date.Day), utHour, minute, 0) / 60);
}

void StationControl::ShowSkyPlotNow()
{
    if (!plotPass_ || !SetUpCopy(plotSlot_)) return;
    const std::vector<orbit::TrackPoint> track = orbit::PassTrack(*copy_, plotPass_->first, plotPass_->second);
    if (track.empty()) return;
    std::optional<orbit::SkyPosition> place;
    const orbit::UtSecond at = TimeBarSecond();
    if (at >= plotPass_->first * 60 && at <= plotPass_->second * 60 + 59) place = orbit::ObserveAt(*copy_, at);
    skyPlot_->SetPlot(listings::MakeSkyPlot(*copy_, copy_->setTable()[plotSlot_].Name, track, place));
}

void StationControl::HideSkyPlot()
{
    skyPlot_->hide();
}

}  // namespace widgets
