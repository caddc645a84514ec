#pragma once
// The commands at AOS and LOS as the main window runs them: the settings kept in
// "PassCommands.cfg", the "Pass Commands..." dialog, and the runs of each tick with their log.
// StationPlan.cfg decides which passes the commands run for; the transmitter picked, or else
// Downlinks.cfg, gives {downlink}.
// Nothing here holds the one-second tick: a command that cannot start and a log that cannot be
// written are told in notices that do not wait for the user.
#include <QString>

#include "display/pass_commands.h"
#include "display/tracker.h"
#include "settings/pass_command_file.h"
#include "widgets/pass_commands_dialog.h"

class QWidget;

namespace widgets {

class PassCommandRuns final {
public:
    PassCommandRuns(display::Tracker& tracker, settings::Notifier& notifier) : tracker_(tracker), notifier_(notifier) {}

    // Reads "PassCommands.cfg" (the defaults, off, when it is missing or cannot be read).
    void Load();
    // The dialog over `parent`; its settings, once accepted, are kept and written.
    void Edit(QWidget* parent);
    // Starts the commands due at this tick and logs them; a command that cannot start is told once.
    void Tick();
    const settings::PassCommandSettings& settings() const { return settings_; }

private:
    std::string FilePath(const char* name) const;
    // The station's plan and downlinks, read again once a minute so edits reach the commands.
    void ReadStation();

    display::Tracker& tracker_;
    settings::Notifier& notifier_;
    settings::PassCommandSettings settings_;
    DetachedStarter starter_;
    display::PassCommandRunner runner_{starter_};
    display::PassCommandStation station_;
    orbit::UtMinute stationRead_ = -1;
};

}  // namespace widgets
