#pragma once
// Commands at AOS and LOS: a program and its arguments started at the real AOS and LOS minute of
// the passes of the covered sets, only while the display runs at the computer clock. A command is
// never handed to a shell.
//
// The typed line is split into words: blanks and tabs separate words; "double quotes" keep blanks
// in a word, and inside them \" and \\ stand for " and \; 'single quotes' keep everything up to
// the next ' as it is; outside quotes a backslash keeps the next character as it is. The first
// word is the program, the others its arguments. In the arguments {name}, {aos}, {los} (UT as
// 2025-12-28T14:50:00Z), {maxel}, {direction} and {catalog} are replaced by the pass's values,
// each argument on its own, so a name with blanks or quotes stays one argument.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "display/tracker.h"
#include "listings/schedule.h"
#include "orbit/clock.h"
#include "orbit/orbital_model.h"
#include "settings/pass_command_file.h"
#include "settings/safe_file.h"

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

// The words with the placeholders of the arguments (not of the program) replaced.
std::vector<std::string> ExpandPlaceholders(const std::vector<std::string>& words, const listings::ScheduledPass& pass);

// Starts a program without waiting for it; false, with the reason, when it cannot start.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool Start(const std::string& program, const std::vector<std::string>& arguments, std::string& error) = 0;
};

// One command the runner started or tried to start.
struct PassCommandRun {
    orbit::UtMinute When{};         // the pass's AOS or LOS minute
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
// The sets the commands cover: the selected one, or those of every button shown.
std::vector<int> CoveredSlots(const Tracker& tracker, const settings::PassCommandSettings& settings);

class PassCommandRunner {
public:
    explicit PassCommandRunner(ProcessStarter& starter) : starter_(starter) {}

    // One call a tick. `realTime`: the run mode is real time and the time bar at the computer
    // clock; otherwise nothing runs. The passes of `slots` are found with the model's state put back
    // afterwards (the display's model is left as it is) for the day ahead and kept until half of it has gone or
    // the sets change. Each command runs once, in the minute of its AOS or LOS; one whose minute
    // went by while the ticks were held runs late (see RunDue), but not one that went by while
    // the commands were off or the time not real.
    std::vector<PassCommandRun> Tick(const settings::PassCommandSettings& settings, bool realTime, const orbit::OrbitalModel& model,
                                     const orbit::Clock& clock, const std::vector<int>& slots);

    // The commands due at `now` (`second` into that minute) among `passes`, each once; the part of
    // Tick after the passes are known. A command whose minute lies between the minute of the last
    // call and `now` (the ticks were held) still runs: an AOS command while its pass lasts, a LOS
    // command up to kLateLosMinutes after the LOS.
    std::vector<PassCommandRun> RunDue(const settings::PassCommandSettings& settings, orbit::UtMinute now,
                                       const std::vector<listings::ScheduledPass>& passes, int second = 0);
    static constexpr orbit::UtMinute kLateLosMinutes = 15;

private:
    ProcessStarter& starter_;
    std::set<std::string> done_;             // "catalogue event minute"
    std::set<std::string> failuresTold_;     // command lines whose failure was told
    std::vector<listings::ScheduledPass> passes_;
    std::vector<int> passSlots_;
    std::string passSets_;
    orbit::UtMinute passesUntil_ = -1;
    orbit::UtMinute lastMinute_ = -1;     // the minute of the last RunDue; -1 before the first
};

}  // namespace display
