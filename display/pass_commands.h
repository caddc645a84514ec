#pragma once
// Commands at AOS and LOS: a program and its arguments started at the real AOS and LOS minute of
// the passes of the covered sets, only while the display runs at the computer clock. A command is
// never handed to a shell.
//
// The typed line is split into words: blanks and tabs separate words; "double quotes" keep blanks
// in a word, and inside them \" and \\ stand for " and \; 'single quotes' keep everything up to
// the next ' as it is; outside quotes a backslash keeps the next character as it is. The first
// word is the program, the others its arguments. In the arguments {name}, {aos}, {los} (UT as
// 2025-12-28T14:50:00Z), {maxel}, {direction}, {catalog}, {downlink} (Hz, as the satellite is
// followed: the transmitter picked, else Downlinks.cfg; 0 when none is known),
// {aosaz} and {losaz} (whole degrees) and {duration} (the seconds from the AOS command to the LOS
// command) are replaced by the pass's values, each argument on its own, so a name with blanks or
// quotes stays one argument.
//
// With the station's plan on (StationPlan.cfg), the commands run only for the passes the plan
// chooses among those of the shown satellites, at the plan's AOS less the lead and LOS plus the
// lag; their {aos}, {los} and azimuths are the plan's (against the horizon mask). With the plan
// off they run for every pass, at its AOS and LOS minute.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "display/tracker.h"
#include "elements/transmitters.h"
#include "listings/schedule.h"
#include "orbit/clock.h"
#include "orbit/orbital_model.h"
#include "settings/pass_command_file.h"
#include "settings/safe_file.h"
#include "settings/station_control_files.h"
#include "settings/station_plan_file.h"

namespace display {

struct PassCommandRun;

// Appends the runs' lines to "PassCommands.log" (settings/pass_command_file.h).
settings::WriteResult AppendPassCommandLog(const std::string& path, const std::vector<PassCommandRun>& runs);

// The words of a typed command line; false, with the reason, for an unclosed quote.
bool SplitCommandWords(const std::string& line, std::vector<std::string>& words, std::string& error);

// The check of a typed line made when the dialog's OK is pressed: an empty reason when the line
// is empty (no command) or splits into words with a program first; otherwise why it cannot run
// ("a \" is not closed", "it names no program").
std::string CommandLineProblem(const std::string& line);

// A pass as its commands see it: the pass (with the plan's AOS, LOS and azimuths when the plan
// chose it) and the UT seconds its AOS and LOS commands are due.
struct CommandPass {
    listings::ScheduledPass Pass;
    orbit::UtSecond AosDue{}, LosDue{};
};

// A pass followed without the plan: its commands due at the start of its AOS and LOS minutes.
CommandPass PlainCommandPass(const listings::ScheduledPass& pass);

// The words with the placeholders of the arguments (not of the program) replaced; `downlinkHz`
// is the pass's downlink, 0 when none is known.
std::vector<std::string> ExpandPlaceholders(const std::vector<std::string>& words, const CommandPass& pass,
                                            std::int64_t downlinkHz);

// Starts a program without waiting for it; false, with the reason, when it cannot start.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool Start(const std::string& program, const std::vector<std::string>& arguments, std::string& error) = 0;
};

// One command the runner started or tried to start.
struct PassCommandRun {
    orbit::UtSecond When{};         // the second the command was due: the AOS or LOS, with the plan's lead or lag
    orbit::UtMinute StartedAt{};    // the minute the command was started (or refused), UT
    int StartedSecond = 0;             // and its second: a command held back starts late
    std::string Event;                 // "AOS" or "LOS"
    std::string Name;
    std::vector<std::string> Words;    // program and expanded arguments
    bool Started = false;
    std::string Error;
    bool FirstFailure = false;         // the first failure of this command line: to be told
};

// Real time: the run mode is real time and the time bar within a minute of the computer clock.
bool AtComputerClock(const Tracker& tracker);
// The UT second of the time bar: the computer clock's when it follows it, else its minute.
orbit::UtSecond TimeBarSecond(const Tracker& tracker);
// The sets the commands cover: the selected one, or those of every button shown.
std::vector<int> CoveredSlots(const Tracker& tracker, const settings::PassCommandSettings& settings);

// The sets the station's plan judges: those of every button shown, as the Station Plan list has them.
std::vector<int> PlanSlots(const Tracker& tracker);

// What the station knows beside the commands: its plan and the downlinks.
struct PassCommandStation {
    PassCommandStation() { Plan.On = false; }   // without a plan the commands run for every pass
    settings::StationPlanSettings Plan;
    std::vector<int> PlanSlots;   // the sets the plan judges (the shown ones); the commands run for those it chooses
    settings::DownlinkTable Downlinks = settings::DownlinkTable::Defaults();
    elements::DownlinkPicking Picking;   // the transmitters picked, before the table's lines
};

class PassCommandRunner {
public:
    explicit PassCommandRunner(ProcessStarter& starter) : starter_(starter) {}

    // One call a tick. `realTime`: the run mode is real time and the time bar at the computer
    // clock; otherwise nothing runs. The passes of `slots` are found with the model's state put back
    // afterwards (the display's model is left as it is) for the day ahead and kept until half of it has gone or
    // the sets change. Each command runs once, in the minute of its AOS or LOS; one whose minute
    // went by while the ticks were held runs late (see RunDue), but not one that went by while
    // the commands were off or the time not real. With `station.Plan` on, only the passes of
    // `slots` the plan chooses among those of `station.PlanSlots` run, with its lead and lag.
    std::vector<PassCommandRun> Tick(const settings::PassCommandSettings& settings, bool realTime, const orbit::OrbitalModel& model,
                                     const orbit::Clock& clock, const std::vector<int>& slots,
                                     const PassCommandStation& station = {});

    // The commands due at `now` (`second` into that minute) among `passes`, each once; the part of
    // Tick after the passes are known. A command is due from its second on; one whose second lies
    // between the last call and this minute (the ticks were held) still runs: an AOS command
    // until its LOS command is due, a LOS command up to kLateLosMinutes after it was due.
    std::vector<PassCommandRun> RunDue(const settings::PassCommandSettings& settings, orbit::UtMinute now,
                                       const std::vector<CommandPass>& passes, int second = 0,
                                       const PassCommandStation& station = {});
    static constexpr orbit::UtMinute kLateLosMinutes = 15;

private:
    ProcessStarter& starter_;
    std::set<std::string> done_;             // "catalogue event minute"
    std::set<std::string> failuresTold_;     // command lines whose failure was told
    std::vector<CommandPass> passes_;
    std::vector<int> passSlots_;
    std::string passSets_;
    orbit::UtMinute passesUntil_ = -1;
    orbit::UtSecond lastSecond_ = -1;     // the second of the last RunDue; -1 before the first
};

}  // namespace display
