/*
 * Runs the typed AOS and LOS commands for the passes of the covered sets and logs what was run.
 * Tick decides whether commands may run at all. It rebuilds the cached pass list when the covered
 * slots, the sets or plan key, or the half-day window change, then hands the list to RunDue.
 * RunDue picks the commands whose due second lies between the last call and now, splits the line
 * with SplitCommandWords, fills the arguments with ExpandPlaceholders and starts the program
 * through the ProcessStarter. done_ remembers each attempted command so it is tried once, and
 * lastSecond_ links successive calls so seconds skipped while ticks were held are still covered.
 */
#include "display/pass_commands.h"

#include <algorithm>

#include "display/coming_schedule.h"
#include "display/station_plan_run.h"
#include "listings/pass_command_lines.h"
#include "orbit/calendar.h"
#include "orbit/sky_position.h"

namespace display {

namespace {

// Minutes in a day: the pass cache reaches a day ahead and is renewed after half of it, and
// remembered commands older than two days are dropped.
constexpr orbit::UtMinute kDay = 1440;

}  // namespace

// One log line per run, in the order of `runs`; the start text combines the minute and second the
// command was started with the second it was due.
settings::WriteResult AppendPassCommandLog(const std::string& path, const std::vector<PassCommandRun>& runs)
{
    std::vector<std::string> lines;
    for (const PassCommandRun& run : runs)
        lines.push_back(listings::PassCommandLogLine(listings::PassCommandStartText(run.StartedAt, run.StartedSecond, run.When),
                                                     run.Event, run.Name, run.Words, run.Started, run.Error));
    return settings::AppendPassCommandLogLines(path, lines);
}

bool SplitCommandWords(const std::string& line, std::vector<std::string>& words, std::string& error)
{
    words.clear();
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == ' ' || ch == '\t') {
            // Only the first blank of a run pushes a word, because inWord is cleared here.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else if (ch == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string::npos) {
                error = "a ' is not closed";
                return false;
            }
            word += line.substr(i + 1, close - i - 1);
            inWord = true;
            // Leaves i on the closing quote, so the loop's ++i steps past it.
            i = close;
        } else if (ch == '"') {
            inWord = true;
            // Stops with i on the closing quote, which the outer ++i then skips.
            for (++i;; ++i) {
                if (i >= line.size()) {
                    error = "a \" is not closed";
                    return false;
                }
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                word += line[i];
            }
        } else if (ch == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else {
            word += ch;
            inWord = true;
        }
    }
    // A line of blanks, or an empty line, gives no words and still returns true.
    if (inWord) words.push_back(word);
    return true;
}

// The quote error comes first. A blank line is no command and passes. A line starting with "" or
// '' splits into words but has an empty program word.
std::string CommandLineProblem(const std::string& line)
{
    std::vector<std::string> words;
    std::string error;
    if (!SplitCommandWords(line, words, error)) return error;
    if (line.find_first_not_of(" \t") == std::string::npos) return {};
    if (words.empty() || words.front().empty()) return "it names no program";
    return {};
}

// Minutes become seconds at the start of the minute: an AOS minute of 1000 is due at second 60000.
CommandPass PlainCommandPass(const listings::ScheduledPass& pass)
{
    return {pass, pass.Aos * 60, pass.Los * 60};
}

std::vector<std::string> ExpandPlaceholders(const std::vector<std::string>& words, const CommandPass& command,
                                            std::int64_t downlinkHz)
{
    const listings::ScheduledPass& pass = command.Pass;
    const std::pair<const char*, std::string> values[] = {
        {"{name}", pass.Name},
        {"{aos}", listings::IsoTime(pass.Aos)},
        {"{los}", listings::IsoTime(pass.Los)},
        {"{maxel}", std::to_string(pass.MaxElevation)},
        {"{direction}", listings::DirectionLetter(pass)},
        {"{catalog}", pass.Catalog},
        {"{downlink}", std::to_string(downlinkHz)},
        {"{aosaz}", std::to_string(pass.AosAzimuth)},
        {"{losaz}", std::to_string(pass.LosAzimuth)},
        {"{duration}", std::to_string(command.LosDue - command.AosDue)}};
    // Word 0, the program, is copied unchanged; expansion starts at word 1.
    std::vector<std::string> out = words;
    for (std::size_t i = 1; i < out.size(); ++i) {
        // One pass over the argument's placeholders, so a value holding "{los}" is not replaced again.
        std::string result;
        const std::string& arg = out[i];
        // At each position the keys are tried in table order, and text matching no key, a lone
        // brace included, is copied one character at a time. Example: {name}_{maxel} with name ISS
        // and 45 degrees gives ISS_45.
        for (std::size_t at = 0; at < arg.size();) {
            bool replaced = false;
            for (const auto& [key, value] : values) {
                const std::string k = key;
                if (arg.compare(at, k.size(), k) == 0) {
                    result += value;
                    at += k.size();
                    replaced = true;
                    break;
                }
            }
            if (!replaced) result += arg[at++];
        }
        out[i] = result;
    }
    return out;
}

// The time bar's minute counts as the clock's when it is within one minute of the computer clock:
// at clock minute 1000, bar minutes 999 to 1001 pass.
bool AtComputerClock(const Tracker& tracker)
{
    if (tracker.state.RunMode != kRealTime) return false;
    const orbit::ClockState& c = tracker.model.clockState();
    const orbit::UtMinute bar =
        orbit::UtMinuteOf(orbit::DayNumber(c.ClockYear, c.ClockMonth, c.ClockDay), c.ClockHour, c.ClockMinute);
    const orbit::UtMinute now = tracker.clock.Now() / 60;
    return bar >= now - 1 && bar <= now + 1;
}

orbit::UtSecond TimeBarSecond(const Tracker& tracker)
{
    // Otherwise the time bar's minute, read from ClockDayNumber, at second 0.
    if (AtComputerClock(tracker)) return tracker.clock.Now();
    const orbit::ClockState& c = tracker.model.clockState();
    return orbit::UtSecondOf(c.ClockDayNumber, c.ClockHour, c.ClockMinute, 0);
}

// With AllShown off, only the selected set, or nothing when none is selected. With it on, each
// button whose flag is exactly 1, that is not empty and whose slot is loaded, each slot once, in
// button order.
std::vector<int> CoveredSlots(const Tracker& tracker, const settings::PassCommandSettings& settings)
{
    const int count = tracker.model.setTable().Count;
    std::vector<int> slots;
    if (!settings.AllShown) {
        if (tracker.model.HasSelectedSet()) slots.push_back(tracker.model.SelectedSlot());
        return slots;
    }
    for (int button = 0; button < kSatelliteButtons; ++button) {
        const int slot = tracker.buttons.Slot(button);
        if (tracker.buttons.Shown(button) == 1 && !tracker.buttons.IsEmpty(button) && slot >= 1 && slot <= count &&
            std::find(slots.begin(), slots.end(), slot) == slots.end())
            slots.push_back(slot);
    }
    return slots;
}

// Takes any flag of 1 or more and keeps every button's slot as it is, with no range, emptiness or
// duplicate check.
std::vector<int> PlanSlots(const Tracker& tracker)
{
    std::vector<int> slots;
    for (int button = 0; button < kSatelliteButtons; ++button)
        if (tracker.buttons.Shown(button) >= 1) slots.push_back(tracker.buttons.Slot(button));
    return slots;
}

namespace {

// The chosen passes of the sets of `slots` in the plan of those of `planSlots`, with the plan's
// AOS, LOS and azimuths and its lead and lag.
std::vector<CommandPass> ChosenPasses(const orbit::OrbitalModel& model, const std::vector<int>& slots,
                                      const std::vector<int>& planSlots, orbit::UtMinute now,
                                      const settings::StationPlanSettings& rules)
{
    std::vector<CommandPass> chosen;
    for (const ChosenPlanPass& planned : ChosenPlanPasses(model, slots, planSlots, now, 1, rules)) {
        // The due seconds come from the plan's recording start and end, so they include the lead
        // and lag. The pass's AOS, LOS and azimuths are then overwritten with the plan's, so
        // placeholders show the plan's values.
        CommandPass pass{planned.Pass, planning::RecordingStart(planned.Planned, rules),
                         planning::RecordingEnd(planned.Planned, rules)};
        pass.Pass.Aos = planned.Planned.Aos;
        pass.Pass.Los = planned.Planned.Los;
        pass.Pass.AosAzimuth = planned.Planned.AosAzimuth;
        pass.Pass.LosAzimuth = planned.Planned.LosAzimuth;
        chosen.push_back(std::move(pass));
    }
    return chosen;
}

}  // namespace

std::vector<PassCommandRun> PassCommandRunner::Tick(const settings::PassCommandSettings& settings, bool realTime,
                                                    const orbit::OrbitalModel& model, const orbit::Clock& clock,
                                                    const std::vector<int>& slots, const PassCommandStation& station)
{
    if (!settings.Enabled || !realTime || (settings.AosCommand.empty() && settings.LosCommand.empty())) {
        // What goes by while the commands are off or the time is stepped is not run late.
        lastSecond_ = -1;
        return {};
    }
    const orbit::UtMinute now = clock.Now() / 60;
    // The station and the sets as they are now (and the plan and the sets it judges): a new
    // station, or another element file in the same slots, has its passes found again.
    std::string sets = PassInputsKey(model, slots);
    // The plan's settings text and the key of the sets it judges are added, so a changed plan also
    // renews the cache.
    if (station.Plan.On) sets += settings::FormatStationPlan(station.Plan) + PassInputsKey(model, station.PlanSlots);
    // Renewed when the slots or key change, when now reaches passesUntil_ (its initial -1 forces
    // the first search), or when the clock has gone back more than a day. Example: a search at
    // minute 1000 sets 1720; the list is kept for minutes 1000 to 1719 and renewed once now is
    // 1720 or more, or below 280.
    if (slots != passSlots_ || sets != passSets_ || now >= passesUntil_ || now < passesUntil_ - kDay) {
        passSets_ = sets;
        passes_.clear();
        if (station.Plan.On) {
            passes_ = ChosenPasses(model, slots, station.PlanSlots, now, station.Plan);
        } else {
            std::vector<std::string> unusable;
            std::vector<int> loaded;
            // Without the plan, slots outside the loaded range are dropped before the search.
            for (const int slot : slots)
                if (slot >= 1 && slot <= model.setTable().Count) loaded.push_back(slot);
            ForEachComingPass(model, loaded, now, 1, unusable, [this](const orbit::SetAtStation&, listings::ScheduledPass&& pass) {
                passes_.push_back(PlainCommandPass(pass));
            });
        }
        passSlots_ = slots;
        passesUntil_ = now + kDay / 2;
    }
    return RunDue(settings, now, passes_, orbit::SecondOfDay(clock.Now()) % 60, station);
}

std::vector<PassCommandRun> PassCommandRunner::RunDue(const settings::PassCommandSettings& settings, orbit::UtMinute now,
                                                      const std::vector<CommandPass>& passes, int second,
                                                      const PassCommandStation& station)
{
    const orbit::UtSecond at = now * 60 + std::clamp(second, 0, 59);
    // Seconds after the last call and before this minute went by without a call.
    const orbit::UtSecond missedFrom = lastSecond_ >= 0 && lastSecond_ < at ? std::min(lastSecond_ + 1, now * 60) : now * 60;
    lastSecond_ = at;
    const auto due = [&](const CommandPass& pass, bool aos) {
        const orbit::UtSecond when = aos ? pass.AosDue : pass.LosDue;
        if (when < missedFrom || when > at) return false;
        // Due in this minute: always run. Otherwise it was missed: an AOS runs only while its LOS
        // is still ahead, a LOS only within 900 seconds. A LOS due at 59000 is refused at 60005,
        // being 1005 seconds late.
        if (when >= now * 60) return true;
        return aos ? at < pass.LosDue : at - when <= kLateLosMinutes * 60;
    };
    std::vector<PassCommandRun> runs;
    for (const CommandPass& command : passes) {
        const listings::ScheduledPass& pass = command.Pass;
        for (const bool aos : {true, false}) {
            const orbit::UtSecond when = aos ? command.AosDue : command.LosDue;
            const std::string& line = aos ? settings.AosCommand : settings.LosCommand;
            if (line.empty() || !due(command, aos)) continue;
            // The key holds catalogue, name, event and due second. It is inserted before the start
            // is tried, so a failed command is not tried again either.
            const std::string key = pass.Catalog + " " + pass.Name + (aos ? " AOS " : " LOS ") + std::to_string(when);
            if (!done_.insert(key).second) continue;
            PassCommandRun run;
            run.When = when;
            run.StartedAt = now;
            run.StartedSecond = second;
            run.Event = aos ? "AOS" : "LOS";
            run.Name = pass.Name;
            std::vector<std::string> words;
            // A split failure carries its own reason; only an empty word list gets the
            // empty-command reason.
            if (!SplitCommandWords(line, words, run.Error) || words.empty()) {
                if (run.Error.empty()) run.Error = "the command is empty";
            } else {
                const std::int64_t downlinkHz =
                    elements::ChooseDownlink(pass.Name, pass.Catalog, station.Downlinks, station.Picking).Hz;
                run.Words = ExpandPlaceholders(words, command, downlinkHz);
                // Every word after the program is passed as one argument.
                const std::vector<std::string> arguments(run.Words.begin() + 1, run.Words.end());
                run.Started = starter_.Start(run.Words.front(), arguments, run.Error);
            }
            // True only the first time this exact line fails, across every pass, so each failure
            // is told once.
            if (!run.Started) run.FirstFailure = failuresTold_.insert(line).second;
            runs.push_back(run);
        }
    }
    // What lies two days back cannot come again.
    for (auto it = done_.begin(); it != done_.end();) {
        // The due second is the key's last word. Entries due more than two days before this minute
        // are erased: at minute 5000 the cutoff is second 127200.
        const orbit::UtSecond when = std::stoll(it->substr(it->rfind(' ') + 1));
        it = when < (now - 2 * kDay) * 60 ? done_.erase(it) : std::next(it);
    }
    return runs;
}

}  // namespace display
