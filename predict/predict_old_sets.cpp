/*
 * Warns on standard error of each chosen set whose epoch lies too many days from the day the
 * command predicts for. PredictedDay turns the command and its time options into a day number with
 * a fraction of a day. WarnOfOldSets compares that number with each set's epoch.
 */
#include "predict/predict_old_sets.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "listings/update_lines.h"
#include "orbit/calendar.h"
#include "predict/predict_messages.h"

namespace predict {

namespace {

// The day predicted for as a day number with its fraction; nothing for the commands that
// predict nothing.
std::optional<double> PredictedDay(const orbit::OrbitalModel& model, const Options& o)
{
    const orbit::LocalDateTime now = model.Now();
    const auto day = [](const orbit::LocalDateTime& t, double hours) {
        return static_cast<double>(orbit::DayNumber(t.Year, t.Month, t.Day)) + hours / 24.0;
    };
    switch (o.Action) {
    case Command::Keplers: return std::nullopt;
    // State uses its --at hour and minute, while the date-only commands below take noon of their
    // day.
    case Command::State: return day(o.At, o.At.Hour + o.At.Minute / 60.0);
    case Command::Passes:
    case Command::Ephemeris:
    case Command::PassList:
    case Command::TimeList: return o.Date ? day(*o.Date, 12.0) : day(now, 12.0);
    case Command::Monthly: return o.From ? day(*o.From, 12.0) : day(now, 12.0);
    case Command::Track:
        // A rehearsal follows the pass of its simulated clock.
        if (o.SimulateFrom) return day(*o.SimulateFrom, o.SimulateFrom->Hour + o.SimulateFrom->Minute / 60.0);
        return day(now, now.Hour + now.Minute / 60.0);
    // Skyplot takes noon of a --date day, but the clock's time of day when no date is given.
    case Command::Skyplot: return o.Date ? day(*o.Date, 12.0) : day(now, now.Hour + now.Minute / 60.0);
    default: return day(now, now.Hour + now.Minute / 60.0);
    }
}

}  // namespace

void WarnOfOldSets(const orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    const std::optional<double> predicted = PredictedDay(model, o);
    if (!predicted) return;
    for (const int slot : slots) {
        const orbit::ElementSet& set = model.setTable()[slot];
        // Epoch day 1.0 is January 1 at 0 h, hence the minus one; for example, epoch day 32.5
        // gives January 1's day number plus 31.5, noon on February 1.
        const double epoch = static_cast<double>(orbit::DayNumber(set.EpochYear, 1, 1)) + set.EpochDay - 1.0;
        const double days = *predicted - epoch;
        // The absolute difference makes a set dated after the predicted day warn as well.
        if (std::fabs(days) > listings::kOldSetDays)
            Note(listings::OldSetWarning(set.Name, days));
    }
}

}  // namespace predict
