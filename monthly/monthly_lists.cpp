/*
 * Implements the monthly lists' menu command, dialog handlers and compile on the orbital model
 * held by the context. OpenFor and Open reset the settings for a new dialog and record the present
 * month and year. The Set handlers then change settings_ one field at a time, and Compile reads
 * them all. Compile moves the model's clock day by day from the span's start, scans each day and
 * sends its row to the screen, the printer or a text gathered for a file. Abort, and any Compile
 * that gets past the calendar check, end by resetting the clock and marking the map for a redraw.
 */
#include "monthly/monthly_lists.h"

#include <algorithm>
#include <vector>

#include "listings/clock_texts.h"
#include "listings/day_listing.h"
#include "listings/list_text.h"
#include "orbit/calendar.h"
#include "settings/safe_file.h"

namespace monthly {

namespace {

// Compared with >=, so a set inclined exactly 30 degrees is accepted.
constexpr float kPolarInclination = 30.0f;   // degrees; lower sets are refused

// Narrows to the 16-bit fields of MonthlySettings.
std::int16_t Int16(int value)
{
    return static_cast<std::int16_t>(value);
}

}  // namespace

// Adds the months with one wrap into the next year, which covers a start month plus up to 4
// months. The end is the day before the start day in the end month: 2026-11-15 for 2 months gives
// endMonth 13, so 2027-01, and End is 2027-01-14. A start on day 1 gives day 0, the last day of
// the month before.
DaySpan CompileSpan(int year, int month, int day, int duration)
{
    int endMonth = month + duration;
    int endYear = year;
    if (endMonth > 12) {
        endMonth -= 12;
        endYear += 1;
    }
    return {orbit::DayNumber(year, month, day), orbit::DayNumber(endYear, endMonth, day - 1)};
}

std::string MonthlyLists::SelectedName() const
{
    const orbit::OrbitalModel& model = context_.model;
    return model.SelectedSet().Name;
}

bool MonthlyLists::OpenFor(int destination)
{
    // Each menu choice resets the date format; the destination is kept for Title and Compile.
    settings_.MonthlyDateFormat = 2;
    settings_.MonthlyDestination = Int16(destination);
    const orbit::OrbitalModel& model = context_.model;
    // With no selected set the satellite counts as not polar and is refused too.
    const bool polar = model.HasSelectedSet() && model.SelectedSet().Inclination >= kPolarInclination;
    if (!polar) context_.notifier.Stop(listings::kMonthlyRefusalTitle, listings::kMonthlyRefusalText);
    return polar;
}

MonthlyLists::Opening MonthlyLists::Open()
{
    const orbit::LocalDateTime today = context_.model.Now();
    settings_.StartDay = Int16(today.Day);
    settings_.StartMonth = Int16(today.Month);
    settings_.Year = Int16(today.Year);
    // From here presentYear_ is nonzero, which lets SetStartMonth move earlier months into the
    // next year.
    presentYear_ = today.Year;
    presentMonth_ = today.Month;
    settings_.Duration = 1;
    settings_.PassesPerDay = 4;
    settings_.NSCodes = 0;
    settings_.ShowElevation = 0;
    // MonthIndex is 0-based for the dialog's month buttons, while StartMonth holds 1..12.
    return {Title(), today.Month - 1, today.Day, today.Year};
}

std::string MonthlyLists::Title() const
{
    return listings::MonthlyDialogTitle(SelectedName(), settings_.MonthlyDestination);
}

int MonthlyLists::SetStartMonth(int monthIndex)
{
    settings_.StartMonth = Int16(monthIndex + 1);
    // Before Open the year is left as it was. With August 2026 as the present month, index 2
    // (March) gives StartMonth 3, before 8, so 2027; August itself stays 2026.
    if (presentYear_ != 0)
        settings_.Year = Int16(settings_.StartMonth < presentMonth_ ? presentYear_ + 1 : presentYear_);
    return settings_.Year;
}

void MonthlyLists::SetStartDay(int day)
{
    settings_.StartDay = Int16(day);
}

int MonthlyLists::SetDurationMonths(int months)
{
    settings_.Duration = Int16(months);
    // Spans of two months or more always start on day 1; a single month keeps the chosen day.
    if (months >= 2) settings_.StartDay = 1;
    return settings_.StartDay;
}

void MonthlyLists::SetNorthSouthCodes(bool shown)
{
    settings_.NSCodes = Int16(shown ? 1 : 0);
}

void MonthlyLists::SetElevationsShown(bool shown)
{
    settings_.ShowElevation = Int16(shown ? 1 : 0);
}

void MonthlyLists::SetDateFormat(int format)
{
    settings_.MonthlyDateFormat = Int16(format);
}

void MonthlyLists::Abort()
{
    context_.model.ResetClock();
    if (context_.MarkMapForRedraw) context_.MarkMapForRedraw();
}

CompileResult MonthlyLists::Compile(int startDay, bool sixPasses, const CompileTargets& targets)
{
    orbit::OrbitalModel& model = context_.model;
    MonthlySettings& s = settings_;
    CompileResult result;

    // The day from the dialog's label replaces the stored start day before the span is worked out.
    s.StartDay = Int16(startDay);
    const DaySpan span = CompileSpan(s.Year, s.StartMonth, s.StartDay, s.Duration);
    // The check comes before the clock is moved, so a refusal leaves nothing to reset.
    if (span.End > orbit::DayNumber(orbit::kLastCalendarYear, 12, 31)) {
        context_.notifier.Stop(listings::kMonthlyFileTitle, listings::kCalendarEndText);
        result.Refused = true;
        return result;
    }
    orbit::ComputeInstant& instant = model.computeInstant();
    // The compute instant and the model's clock date are both put on the first day; the loop reads
    // the clock's date fields to name each row.
    instant.InstantDayNumber = span.Start;
    model.SetClockDate(instant.InstantDayNumber);
    s.PassesPerDay = sixPasses ? 6 : 4;

    const listings::MonthlyHeading heading{SelectedName(),
                                           context_.station.LatitudeText,
                                           context_.station.LongitudeText,
                                           listings::ZoneText(model.zoneSettings()),
                                           context_.station.StationName,
                                           listings::MonthlyPeriodText(span.Start, span.End)};
    const listings::StationTexts station = listings::StationTextsOf(context_.station);
    const int destination = s.MonthlyDestination;
    std::vector<std::string> fileLines;
    // Screen lines go to AddLine as they come, printer lines straight to the sink, and file lines
    // are gathered for one write at the end. When the target's callback or sink is not set, the
    // line is dropped.
    const auto output = [&](const std::string& line) {
        switch (destination) {
        case listings::kToScreen:
            if (targets.AddLine) targets.AddLine(line);
            break;
        case listings::kToPrinter:
            if (targets.Printer) listings::PrintMonthlyLine(*targets.Printer, line);
            break;
        default:
            fileLines.push_back(line);
            break;
        }
    };
    switch (destination) {
    case listings::kToScreen:
        if (targets.ShowList) targets.ShowList();
        for (const std::string& line : listings::MonthlyScreenHeader(heading)) output(line);
        break;
    case listings::kToPrinter:
        if (targets.Printer) {
            listings::SetDayPageFooter(*targets.Printer, station, model.Now());
            listings::PrintMonthlyHeader(*targets.Printer, heading, s.NSCodes);
        }
        break;
    default:
        // Assigning, not appending, is sound here because fileLines is still empty.
        fileLines = listings::MonthlyFileHeader(heading, s.NSCodes);
        break;
    }

    const ScanChoices choices{s.NSCodes, s.ShowElevation, s.PassesPerDay};
    const orbit::ClockState& clock = model.clockState();
    // The loop runs from Start through End, so it makes days + 1 rows and the last Progress call
    // has Day one past Days.
    const int days = std::max(1, span.End - span.Start);
    listings::MonthlyEntries SelectedPassText;
    PassEntries passTexts;
    int k = 1;
    // A do-while, so at least the first day is always compiled.
    do {
        if (targets.Progress) targets.Progress({k, days});
        const std::string date = listings::MonthlyDateText(s.MonthlyDateFormat, clock.ClockYear, clock.ClockMonth,
                                                           clock.ClockDay);
        // The pass table's CarriedElevation is left as the last minute set it, so each day's first
        // minute is compared with the previous day's last.
        ScanDayMonthly(model, choices, passTexts, SelectedPassText);
        // An empty line goes before the row of each first of the month, including the first row
        // when the span starts on day 1.
        if (clock.ClockDay == 1) output("");
        output(listings::MonthlyRow(date, SelectedPassText, s.PassesPerDay));
        if (destination == listings::kToScreen && targets.LetEventsRun) targets.LetEventsRun();
        // Day + 1 past the month's end is taken by DayNumber as the first of the next month; the
        // loop stops once the new day passes End.
        instant.InstantDayNumber = orbit::DayNumber(clock.ClockYear, clock.ClockMonth, clock.ClockDay + 1);
        model.SetClockDate(instant.InstantDayNumber);
        ++k;
    } while (instant.InstantDayNumber <= span.End);
    // k was incremented once past the last row, so k - 1 is the number of rows.
    result.Days = k - 1;

    if (destination == listings::kToPrinter && targets.Printer) targets.Printer->EndJob();
    if (destination == listings::kToFile) {
        for (std::string& line : listings::MonthlyFileFooter(station.StationName, listings::LongDateText(model.Now())))
            fileLines.push_back(std::move(line));
        const std::string text = listings::MonthlyFileText(fileLines);
        if (targets.FileText) {
            *targets.FileText = text;
            // The command line's text counts as written; no file is made and no message is shown.
            result.Written = true;
        } else {
            // The file goes in the start-up folder, named from the selected set.
            result.FilePath = settings::JoinPath(context_.startupFolder, listings::MonthlyFileName(heading.Name));
            const settings::WriteResult written = settings::WriteFileSafely(result.FilePath, text);
            result.Written = written.Written;
            result.Reason = written.Reason;
        }
    }
    // The clock goes back to now before any message, which the window keeps ticking under.
    model.ResetClock();
    if (context_.MarkMapForRedraw) context_.MarkMapForRedraw();
    // Only a file that Compile wrote itself is reported, after the clock has been reset.
    if (destination == listings::kToFile && !targets.FileText) {
        if (result.Written)
            context_.notifier.Information(listings::kMonthlyFileTitle, listings::MonthlyFileWrittenText(result.FilePath));
        else
            context_.notifier.Stop(listings::kMonthlyFileTitle, listings::MonthlyFileFailedText(result.FilePath, result.Reason));
    }
    return result;
}

}  // namespace monthly
