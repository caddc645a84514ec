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

void PassCommandRuns::Tick()
{
    const std::vector<display::PassCommandRun> runs =
        runner_.Tick(settings_, display::AtComputerClock(tracker_), tracker_.model, tracker_.clock,
                     display::CoveredSlots(tracker_, settings_));
    if (runs.empty()) return;
    const std::string log = FilePath(settings::kPassCommandsLog);
    (void)tracker_.writeReport.Written(log, display::AppendPassCommandLog(log, runs), /*asNotice=*/true);
    for (const display::PassCommandRun& run : runs)
        if (run.FirstFailure)
            notifier_.Notice(display::kWindowCaption, listings::PassCommandFailureText(run.Event, run.Error));
}

}  // namespace widgets
