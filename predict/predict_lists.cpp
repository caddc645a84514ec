/*
 * Prints the tracker's pass list, list by time and Keplerian elements of the chosen slots to
 * standard output. RunListCommand dispatches on the command. The two pass commands build one
 * context of list date, zone and minimum elevation. Then, for each slot, they select and set up
 * the set through SelectListed, rescan the model's day pass table for the list date and turn that
 * table into lines. The model holds one selected set and one day table, so each slot must be
 * selected and scanned before its lines are built.
 */
#include "predict/predict_lists.h"

#include <cstdio>
#include <string>

#include "listings/clock_texts.h"
#include "listings/keplers.h"
#include "listings/pass_lists.h"
#include "settings/settings_files.h"
#include "predict/predict_messages.h"

namespace predict {

namespace {

// The list by time covers the satellite buttons, twelve at most.
constexpr std::size_t kTimeListSets = settings::kSatelliteButtons;

void PrintLine(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

listings::ListContext Context(const orbit::OrbitalModel& model, const settings::StationSettings& settings,
                              const Options& o)
{
    listings::ListContext context;
    context.ListDate = ListDate(model, o);
    context.ZoneText = listings::ZoneText(model.zoneSettings());
    context.MinimumElevation = settings.MinimumElevation;
    context.PassDetails = o.PassDetails;
    return context;
}

// Moves the model's instant to the list date and scans the day from hour 0 into the model's day
// pass table, which the block and line builders then read.
void ScanListDay(orbit::OrbitalModel& model, const listings::ListContext& context)
{
    model.SetInstantFromDate(context.ListDate);
    std::int16_t hour = 0;
    model.ScanDay(hour);
}

int PassList(orbit::OrbitalModel& model, const settings::StationSettings& settings, const Options& o,
             const std::vector<int>& slots)
{
    const listings::ListContext context = Context(model, settings, o);
    int listed = 0;
    for (const int slot : slots) {
        // A refused set is skipped and not counted, so a run where every set is refused returns
        // kFailed.
        if (!SelectListed(model, slot)) continue;
        ScanListDay(model, context);
        orbit::DayPassTable& table = model.dayPassTable();
        const listings::PassBlock block = listings::BuildPassBlock(table, model.setTable()[slot].Name, context);
        // The pass count becomes the number listed, as in the tracker's lists.
        table.SetListedCount(block.Listed);
        for (const std::string& line : block.Lines) PrintLine(line);
        PrintLine(listings::DashLine());
        ++listed;
    }
    // Exit status 0 when at least one set was printed, else kFailed.
    return listed > 0 ? 0 : kFailed;
}

int TimeList(orbit::OrbitalModel& model, const settings::StationSettings& settings, const Options& o,
             std::vector<int> slots)
{
    // With twelve buttons, for example, 15 slots give a note that 3 more are left out, and only
    // the first 12 slots are kept.
    if (slots.size() > kTimeListSets) {
        Note("timelist lists the first " + std::to_string(kTimeListSets) + " sets and leaves out " +
             std::to_string(slots.size() - kTimeListSets) + " more");
        slots.resize(kTimeListSets);
    }
    const listings::ListContext context = Context(model, settings, o);
    std::vector<std::string> lines;
    int listed = 0;
    for (const int slot : slots) {
        if (!SelectListed(model, slot)) continue;
        ScanListDay(model, context);
        const listings::TimeLines set = listings::BuildTimeLines(model.dayPassTable(), model.setTable()[slot].Name, context);
        lines.insert(lines.end(), set.Shown.begin(), set.Shown.end());
        ++listed;
    }
    // The lines of all sets are gathered first and sorted together, so the output follows the sort
    // order rather than set by set.
    listings::SortListLines(lines);
    for (const std::string& line : lines) PrintLine(line);
    return listed > 0 ? 0 : kFailed;
}

int Keplers(orbit::OrbitalModel& model, const std::vector<int>& slots)
{
    for (const int slot : slots) {
        // Keplers neither selects nor scans: it reads each set's elements directly and returns 0
        // even for an empty slot list.
        const orbit::ElementSet& set = model.setTable()[slot];
        PrintLine(set.Name);
        for (const std::string& line : listings::BuildKeplerLines(set, listings::ClockDayCount(model.clockState())))
            PrintLine(line);
    }
    return 0;
}

}  // namespace

bool SelectListed(orbit::OrbitalModel& model, int slot)
{
    // Select comes before SetUpSatellite, as in the tracker's lists; the refusal test then reads
    // the set's inclination.
    model.Select(slot);
    model.SetUpSatellite(slot);
    const orbit::ElementSet& set = model.setTable()[slot];
    if (!listings::ListRefused(set.Inclination)) return true;
    Note(listings::RefusalLine(set.Name));
    return false;
}

orbit::LocalDateTime ListDate(const orbit::OrbitalModel& model, const Options& o)
{
    orbit::LocalDateTime day = model.Now();
    // Only year, month and day come from --date; the time of day stays that of the model's clock.
    if (o.Date) day.Year = o.Date->Year, day.Month = o.Date->Month, day.Day = o.Date->Day;
    return day;
}

int RunListCommand(orbit::OrbitalModel& model, const settings::StationSettings& settings, const Options& options,
                   const std::vector<int>& slots)
{
    switch (options.Action) {
    case Command::PassList: return PassList(model, settings, options, slots);
    case Command::TimeList: return TimeList(model, settings, options, slots);
    case Command::Keplers: return Keplers(model, slots);
    // Any other command yields kFailed.
    default: return kFailed;
    }
}

}  // namespace predict
