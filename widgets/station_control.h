#pragma once
// The station's hardware in the window: the tracking panel's row with the selected satellite's
// range rate, its Doppler-corrected downlink and the state of the rotator and radio control;
// "AOS/LOS > Station Control..." and its files; the rotator and the radio driven through
// Hamlib's daemons on asynchronous sockets while the time bar follows the computer clock; and
// the sky plot of the selected satellite's pass over the map.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "display/tracker.h"
#include "elements/transmitters.h"
#include "listings/operator_view.h"
#include "orbit/sky_position.h"
#include "settings/station_control_files.h"
#include "station_control/followed_set.h"
#include "station_control/station_session.h"

class QGridLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace widgets {

class HamlibSocket;
class SkyPlotView;

class StationControl final : public QObject, private station_control::SessionEvents {
    Q_OBJECT
public:
    // `mapView`: the widget the sky plot is shown over.
    StationControl(display::Tracker& tracker, QWidget* mapView, QObject* parent = nullptr);
    ~StationControl() override;

    // The tracking panel's columns from `firstColumn` on: range rate and downlink (captions in
    // row 0, values in row 1) and the "Sky Plot" button; and the status line over the map's foot.
    void AddTrackingColumns(QGridLayout& grid, int firstColumn);
    // One call a second, after the window's tick: the Doppler line, the devices, the sky plot.
    void Tick();
    // "Station Control...": the dialog; its settings written to "StationControl.cfg" and the
    // downlink of the selected satellite to "Downlinks.cfg".
    void m_stationctl_Click();
    // "Downlink Transmitters...": the SatNOGS DB's transmitters of the selected satellite; the
    // one picked written to "DownlinkPicks.cfg", its downlink followed from then on.
    void m_transmitters_Click();
    // "Sky Plot": the selected satellite's pass under way at the time bar's instant, or its next.
    void SkyPlot_Click();
    void HideSkyPlot();
    // A click on a pass of the selected satellite's pass list ("aos_los") shows that pass's sky
    // plot: the pass the line carries (MapPanels::kPassRoles), not its text.
    void FollowPassList(QListWidget& list);

    // The rotator's and radio's part of the station status strip.
    void FillStatus(listings::StationStatus& status) const;

    SkyPlotView* skyPlot() const { return skyPlot_; }
    // Whether a command sent to the rotator or the radio still waits for its reply.
    bool AwaitingReplies() const;
    const settings::StationControlSettings& settings() const { return settings_; }
    const settings::DownlinkTable& downlinks() const { return downlinks_; }

private:
    // The set in `slot` on a model of its own in `cache`, made again only when the set, the
    // station or the zone changed; nothing when it cannot be set up. The display's model is
    // left as it is.
    const station_control::FollowedSet* SetOf(std::unique_ptr<station_control::FollowedSet>& cache, int slot);
    void ShowDoppler();
    // The downlink the set in `slot` is followed on: its picked transmitter's, or Downlinks.cfg's.
    std::int64_t DownlinkHz(int slot) const;
    void LoadPicking();
    void ShowSkyPlotNow();
    // Shows the plot of the selected satellite's first pass whose LOS is at or after `from`.
    void ShowSkyPlotFrom(std::int64_t fromMinute);
    // Shows the plot of the pass of `slot` from `aosMinute` to `losMinute` (UT minutes).
    void ShowSkyPlotOf(int slot, std::int64_t aosMinute, std::int64_t losMinute);
    void PassList_Click(QListWidgetItem* item);
    void Control();
    void Plan(const station_control::FollowedSet& followed, orbit::UtSecond now);
    void ApplySettings();
    void SetStatus(const std::string& text);
    // The status line of control under way: what it follows, how the devices stand and the latest
    // event of the last ten seconds.
    void ShowControlStatus(const std::string& name, orbit::UtSecond now);
    std::vector<std::string> DeviceNotes(orbit::UtSecond now) const;
    const std::string& EndpointOf(station_control::Device device) const;
    void Tell(const std::string& text);
    void CommandFailed(station_control::Device device, const std::string& command, const std::string& reason) override;
    void DeviceTurnedOff(station_control::Device device) override;
    void DeviceLost(station_control::Device device, const std::string& reason, int retrySeconds) override;
    void DeviceBack(station_control::Device device) override;
    void PointingLate(orbit::UtSecond due, orbit::UtSecond at) override;
    // The UT second of the time bar: the computer clock's when it follows it.
    orbit::UtSecond TimeBarSecond() const;

    display::Tracker& tracker_;
    QWidget* mapView_;
    settings::StationControlSettings settings_;
    settings::DownlinkTable downlinks_;
    std::string downlinksProblem_;
    elements::DownlinkPicking picking_;   // the picked transmitters and the kept list
    // The selected satellite's model (Doppler line, station control) and the plotted one's.
    std::unique_ptr<station_control::FollowedSet> selected_, plotted_;

    HamlibSocket* rotator_ = nullptr;
    HamlibSocket* rig_ = nullptr;
    std::unique_ptr<station_control::StationSession> session_;
    int selectedMade_ = 0;   // counts the followed sets made for the selection
    int followedMade_ = -1;  // the one the session's pass was planned on
    orbit::UtMinute unplannedMinute_ = -1;   // the minute a plan last found no pass to follow
    std::string followedAos_;   // display time
    std::string lostReason_[2];   // why the rotator's and the radio's links broke
    std::string note_;            // the latest event, shown until noteUntil_
    orbit::UtSecond noteUntil_ = 0;

    std::optional<std::pair<std::int64_t, std::int64_t>> plotPass_;   // UT minutes of the plotted pass
    int plotSlot_ = 0;

    QLabel* rangeRate_ = nullptr;
    QLabel* downlink_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* skyPlotButton_ = nullptr;
    SkyPlotView* skyPlot_ = nullptr;
};

}  // namespace widgets
