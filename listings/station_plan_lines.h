#pragma once
// The station's plan as text: the lines of `zenitrak-predict plan` (a table, JSON lines or an
// iCalendar file of the chosen passes), the reason a pass was dropped, and what is told of
// StationPlan.cfg.
#include <string>
#include <vector>

#include "listings/print_sink.h"
#include "listings/schedule.h"
#include "planning/station_plan.h"
#include "settings/station_plan_file.h"

namespace listings {

// The plan and the passes it judged (MakePlan's candidates, and the same passes as the schedule
// records them, in the same order).
struct PlanView {
    const std::vector<planning::CandidatePass>& Candidates;
    const std::vector<ScheduledPass>& Scheduled;
    const std::vector<planning::PlannedPass>& Plan;
};

// "below minimum", "below mask", "overlaps NOAA 19 2025-12-28T09:37:00Z" (the winner's name and
// AOS against the mask); empty for a chosen pass.
std::string PlanReason(const PlanView& view, const planning::PlannedPass& pass);

// The table: a heading, then a line a pass in order of AOS: "chosen" or "dropped", AOS, LOS,
// highest elevation, priority, name and, for a dropped pass, its reason in brackets.
std::vector<std::string> PlanTextLines(const PlanView& view);
// The plan on paper, from the lines PlanTextLines gives (the window's list): the title "Station
// Plan", then the lines in a small type so a long reason fits across the page; each further page
// starts with the title and " (continued)" and the heading line again.
void PrintStationPlan(PrintSink& sink, const std::vector<std::string>& lines);
inline constexpr const char* kStationPlanTitle = "Station Plan";

// One JSON object: name, catalog, aos, aos_azimuth, los, los_azimuth, max_elevation, priority,
// chosen and, when not chosen, reason.
std::string PlanJsonLine(const PlanView& view, const planning::PlannedPass& pass);
// The chosen passes as ScheduleIcs writes a schedule, with the plan's AOS and LOS.
std::string PlanIcs(const PlanView& view, orbit::UtMinute stamp);

// The CSV header "name,catalog,aos,aos_azimuth,los,los_azimuth,max_elevation,priority,chosen,
// reason" and one record a pass with the JSON line's values ("true"/"false", the reason empty
// for a chosen pass).
std::string PlanCsvHeader();
std::string PlanCsvLine(const PlanView& view, const planning::PlannedPass& pass);
// The whole plan: the table or JSON a line a pass ended by LF; CSV the header and a record a
// pass, each ended by CR LF; iCalendar as PlanIcs writes it.
std::string PlanText(const PlanView& view, ScheduleFormat format, orbit::UtMinute stamp);

// "Cannot read StationPlan.cfg: <reason>; the defaults are used".
std::string StationPlanUnreadableText(const std::string& reason);
// "StationPlan.cfg, line 3: <why>, the default is kept: "<line>"", one a bad line.
std::vector<std::string> BadStationPlanLinesTexts(const std::vector<settings::BadPlanLine>& lines);

}  // namespace listings
