/*
 * Turns a judged station plan into text: a fixed-width table, printed pages, JSON lines, CSV
 * records or an iCalendar file of the chosen passes, plus messages about StationPlan.cfg. Each
 * form walks view.Plan in order and finds a pass's candidate by index into Candidates (and into
 * Scheduled for iCalendar). The lookups use .at, so an index out of range throws std::out_of_range
 * instead of reading past the vector. PlanReason is shared by the table, JSON and CSV forms, so a
 * dropped pass gives the same reason in each. PlanText chooses the form.
 */
#include "listings/station_plan_lines.h"

#include <cstdio>

#include "listings/predict_lines.h"
#include "listings/print_views.h"
#include "orbit/plain_numbers.h"

namespace listings {

namespace {

// %g prints the shortest form: 2.0 gives "2", 0.5 gives "0.5", and 0.00001 gives "1e-05". The same
// text appears in the table, JSON and CSV.
std::string PriorityText(double priority)
{
    const orbit::PlainNumbers plain;
    char text[32];
    std::snprintf(text, sizeof text, "%g", priority);
    return text;
}

std::string Padded(std::string text, std::size_t width)
{
    // Pads with blanks to the width but never truncates. "dropped" padded to 9 gives "dropped  ",
    // while a longer text passes unchanged and shifts the later columns.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

std::string PlanReason(const PlanView& view, const planning::PlannedPass& pass)
{
    switch (pass.Outcome) {
    case planning::Verdict::Chosen: return {};
    case planning::Verdict::BelowMinimum: return "below minimum";
    case planning::Verdict::BelowMask: return "below mask";
    // Only Overlaps falls through to the lookup below, which needs the winning pass.
    case planning::Verdict::Overlaps: break;
    }
    // OverlapsWith indexes into Plan, and that pass's Candidate indexes into Candidates. The
    // reason names the winner's name and its AOS, not the dropped pass's own.
    const planning::PlannedPass& winner = view.Plan.at(pass.OverlapsWith);
    return "overlaps " + PlainText(view.Candidates.at(winner.Candidate).Name) + " " + IsoTime(winner.Aos);
}

std::vector<std::string> PlanTextLines(const PlanView& view)
{
    std::vector<std::string> lines;
    lines.push_back("         AOS                   LOS                   Max  Priority  Satellite");
    for (const planning::PlannedPass& p : view.Plan) {
        const bool chosen = p.Outcome == planning::Verdict::Chosen;
        std::string line = Padded(chosen ? "chosen" : "dropped", 9) + IsoTime(p.Aos) + "  " + IsoTime(p.Los) + "  ";
        char elevation[16];
        // Elevation is right-aligned in two places, followed by the UTF-8 bytes of the degree
        // sign, so 7 gives " 7°".
        std::snprintf(elevation, sizeof elevation, "%2d\xC2\xB0", view.Candidates.at(p.Candidate).MaxElevation);
        line += std::string(elevation) + "  " + Padded(PriorityText(p.Priority), 8) + "  " +
                PlainText(view.Candidates.at(p.Candidate).Name);
        // Only a dropped pass gets its reason in brackets, because PlanReason is empty for a
        // chosen one.
        if (!chosen) line += " (" + PlanReason(view, p) + ")";
        lines.push_back(std::move(line));
    }
    return lines;
}

void PrintStationPlan(PrintSink& sink, const std::vector<std::string>& lines)
{
    constexpr int kTitlePoints = 10;
    constexpr int kLinePoints = 7;
    // The heading prints the title in 10-point type with EmphasisA, then a blank line. It then
    // switches to 7-point type and repeats lines.front(), the column heading, so each page has
    // both.
    const auto heading = [&](bool continued) {
        sink.FontSize(kTitlePoints);
        sink.EmphasisA(true);
        sink.Text(std::string(kStationPlanTitle) + (continued ? kContinued : ""));
        sink.EmphasisA(false);
        sink.EndLine();
        sink.EndLine();
        sink.FontSize(kLinePoints);
        // Empty lines give only the title, since there is no column heading to repeat.
        if (lines.empty()) return;
        sink.Text(lines.front());
        sink.EndLine();
    };
    heading(false);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The space check runs before each pass line. When no lines are left, a new page starts
        // with the title marked continued and the column heading again.
        if (sink.LinesLeft() < 1) {
            sink.NewPage();
            heading(true);
        }
        sink.Text(lines[i]);
        sink.EndLine();
    }
}

std::string PlanJsonLine(const PlanView& view, const planning::PlannedPass& p)
{
    const planning::CandidatePass& c = view.Candidates.at(p.Candidate);
    const bool chosen = p.Outcome == planning::Verdict::Chosen;
    std::string line = "{\"name\":" + JsonText(c.Name) + ",\"catalog\":" + JsonNumber(c.Catalog) + ",\"aos\":\"" +
                       IsoTime(p.Aos) + "\",\"aos_azimuth\":" + std::to_string(p.AosAzimuth) + ",\"los\":\"" +
                       IsoTime(p.Los) + "\",\"los_azimuth\":" + std::to_string(p.LosAzimuth) +
                       ",\"max_elevation\":" + std::to_string(c.MaxElevation) +
                       ",\"priority\":" + PriorityText(p.Priority) + ",\"chosen\":" + (chosen ? "true" : "false");
    // The "reason" key appears only on dropped passes, so the object's set of keys differs between
    // chosen and dropped passes.
    if (!chosen) line += ",\"reason\":" + JsonText(PlanReason(view, p));
    return line + "}";
}

std::string PlanIcs(const PlanView& view, orbit::UtMinute stamp)
{
    std::vector<ScheduledPass> chosen;
    for (const planning::PlannedPass& p : view.Plan) {
        if (p.Outcome != planning::Verdict::Chosen) continue;
        // The schedule's record for the candidate is copied, then its AOS, LOS and azimuths are
        // overwritten with the plan's, because the plan may trim a pass. Each line makes two
        // assignments with the comma operator.
        ScheduledPass s = view.Scheduled.at(p.Candidate);
        s.Aos = p.Aos, s.AosAzimuth = p.AosAzimuth;
        s.Los = p.Los, s.LosAzimuth = p.LosAzimuth;
        chosen.push_back(std::move(s));
    }
    return ScheduleIcs(chosen, stamp);
}

std::string PlanCsvHeader()
{
    return "name,catalog,aos,aos_azimuth,los,los_azimuth,max_elevation,priority,chosen,reason";
}

std::string PlanCsvLine(const PlanView& view, const planning::PlannedPass& p)
{
    const planning::CandidatePass& c = view.Candidates.at(p.Candidate);
    const bool chosen = p.Outcome == planning::Verdict::Chosen;
    // The reason field of a chosen pass is CsvField of an empty string, so every record has ten
    // fields.
    return CsvField(c.Name) + "," + CsvField(c.Catalog) + "," + IsoTime(p.Aos) + "," + std::to_string(p.AosAzimuth) +
           "," + IsoTime(p.Los) + "," + std::to_string(p.LosAzimuth) + "," + std::to_string(c.MaxElevation) + "," +
           PriorityText(p.Priority) + "," + (chosen ? "true" : "false") + "," + CsvField(PlanReason(view, p));
}

std::string PlanText(const PlanView& view, ScheduleFormat format, orbit::UtMinute stamp)
{
    // Ics and Table are handled first, Csv adds a header and CR LF ends, and any other format
    // falls to JSON lines ended by LF.
    if (format == ScheduleFormat::Ics) return PlanIcs(view, stamp);
    std::string text;
    if (format == ScheduleFormat::Table) {
        for (const std::string& line : PlanTextLines(view)) text += line + "\n";
        return text;
    }
    if (format == ScheduleFormat::Csv) text += PlanCsvHeader() + "\r\n";
    for (const planning::PlannedPass& pass : view.Plan)
        text += format == ScheduleFormat::Csv ? PlanCsvLine(view, pass) + "\r\n" : PlanJsonLine(view, pass) + "\n";
    return text;
}

std::string StationPlanUnreadableText(const std::string& reason)
{
    return std::string("Cannot read ") + settings::kStationPlanFileName + ": " + PlainText(reason) +
           "; the defaults are used";
}

std::vector<std::string> BadStationPlanLinesTexts(const std::vector<settings::BadPlanLine>& lines)
{
    constexpr std::size_t kLongestQuoted = 60;
    std::vector<std::string> texts;
    // Unlike the downlinks messages, every bad plan line gets its own text. Each is quoted cut to
    // 60 characters plus "...".
    for (const settings::BadPlanLine& bad : lines) {
        const std::string quoted = bad.Text.size() > kLongestQuoted ? bad.Text.substr(0, kLongestQuoted) + "..." : bad.Text;
        texts.push_back(std::string(settings::kStationPlanFileName) + ", line " + std::to_string(bad.Number) + ": " +
                        PlainText(bad.Why) + ", so the line is skipped and the default kept: \"" + PlainText(quoted) +
                        "\"");
    }
    return texts;
}

}  // namespace listings
