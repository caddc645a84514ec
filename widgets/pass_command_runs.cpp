/*
 * Runs the commands at AOS and LOS on each tick and keeps their settings in files of the startup
 * folder. Load reads the settings, and Edit replaces and writes them once the dialog is accepted.
 * Tick gives the runner the settings, clocks, model, covered slots and station data, then appends
 * any runs to the log and tells first failures.
 */
#include "widgets/pass_command_runs.h"

#include "display/display_controller.h"
#include "listings/pass_command_lines.h"

namespace widgets {

std::string PassCommandRuns::FilePath(const char* name) const
{
    return settings::JoinPath(tracker_.startupFolder, name);
}

void PassCommandRuns::Load()
{
    settings_ = settings::LoadPassCommands(FilePath(settings::kPassCommandsFile));
}

void PassCommandRuns::Edit(QWidget* parent)
{
    PassCommandsDialog dialog(settings_, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    settings_ = dialog.Settings();
    const std::string path = FilePath(settings::kPassCommandsFile);
    (void)tracker_.writeReport.Written(path, settings::SavePassCommands(path, settings_));
}

void PassCommandRuns::ReadStation()
{
    const orbit::UtMinute now = tracker_.clock.Now() / 60;
    // The station files are read at most once per clock minute; the starting -1 makes the first
    // call read them.
    if (now == stationRead_) return;
    stationRead_ = now;
    // What cannot be read is told where the files are edited and listed; here the defaults serve.
    station_.Plan = settings::LoadStationPlan(FilePath(settings::kStationPlanFileName)).Plan;
    station_.Downlinks = settings::LoadDownlinks(FilePath(settings::kDownlinksFileName)).Table;
    station_.Picking = elements::LoadDownlinkPicking(tracker_.startupFolder);
}

void PassCommandRuns::Tick()
{
    if (settings_.Enabled) ReadStation();
    station_.PlanSlots = display::PlanSlots(tracker_);
    const std::vector<display::PassCommandRun> runs =
        runner_.Tick(settings_, display::AtComputerClock(tracker_), tracker_.model, tracker_.clock,
                     display::CoveredSlots(tracker_, settings_), station_);
    if (runs.empty()) return;
    const std::string log = FilePath(settings::kPassCommandsLog);
    (void)tracker_.writeReport.Written(log, display::AppendPassCommandLog(log, runs), /*asNotice=*/true);
    // Only runs marked FirstFailure raise a notice; the log above gets every run.
    for (const display::PassCommandRun& run : runs)
        if (run.FirstFailure)
            notifier_.Notice(display::kWindowCaption, listings::PassCommandFailureText(run.Event, run.Error));
}

}  // namespace widgets
