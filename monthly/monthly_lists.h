#pragma once
// The monthly A.O.S. lists without widgets: the submenu's command, the dialog's handlers and the
// compile of one to four months of the selected satellite's best passes, to the list window
// over the map, the printer or a file in the start-up folder.
#include <cstdint>
#include <functional>
#include <string>

#include "listings/monthly_lines.h"
#include "listings/print_sink.h"
#include "monthly/monthly_scan.h"
#include "orbit/orbital_model.h"
#include "settings/notifier.h"
#include "settings/settings_files.h"

namespace monthly {

// What a compile works on; the main window builds it from its tracker.
struct MonthlyContext {
    orbit::OrbitalModel& model;
    const settings::StationSettings& station;   // the latitude and longitude as typed
    settings::Notifier& notifier;
    std::string startupFolder;
    std::function<void()> MarkMapForRedraw;     // the map redraws completely at the next tick
};

// The settings of one compile.
struct MonthlySettings {
    std::int16_t MonthlyDestination = listings::kToScreen;   // 0 screen, 1 printer, 2 file
    std::int16_t MonthlyDateFormat = 2;   // 0 "2001/04/25" .. 3 "25 April", 4 no date
    std::int16_t NSCodes = 0;
    std::int16_t ShowElevation = 0;
    std::int16_t PassesPerDay = 4;        // 4 or 6
    std::int16_t StartMonth = 1;          // 1..12
    std::int16_t StartDay = 1;            // 1..31; a day past the month's end counts on
    std::int16_t Year = 2000;             // the computer clock's year when the dialog opened
    std::int16_t Duration = 1;            // months, 1..4
};

// First and last day counts of a compile: from the start date up to the day before the same
// day `duration` months later (day 0 being the last day of the month before).
struct DaySpan {
    std::int32_t Start{};
    std::int32_t End{};
};
DaySpan CompileSpan(int year, int month, int day, int duration);

// The compile's progress before the scan of day k (1..).
struct DayProgress {
    int Day{};
    int Days{};          // end - start
};

// Where the compile's output goes besides the file, and how it reports its days.
struct CompileTargets {
    // Screen: show the list window emptied, placed and sized for the settings; then one call per line.
    std::function<void()> ShowList;
    std::function<void(const std::string&)> AddLine;
    // Printer: the job's sink (the header, the rows, then the end of the job).
    listings::PrintSink* Printer = nullptr;
    // Before each day's scan.
    std::function<void(const DayProgress&)> Progress;
    // Screen: after each row, to let the main window repaint.
    std::function<void()> LetEventsRun;
    // File: when set, the file's text goes here instead of into the start-up folder, and no
    // message is shown (the command line writes it where it is asked to).
    std::string* FileText = nullptr;
};

struct CompileResult {
    std::string FilePath;   // file: the file written or attempted
    bool Written = false;   // file: the file was written
    std::string Reason;     // file: why it was not
    int Days = 0;           // rows compiled
    bool Refused = false;   // the span runs past 31 December 2099: nothing compiled, the refusal told
};

class MonthlyLists {
public:
    explicit MonthlyLists(MonthlyContext context) : context_(std::move(context)) {}

    // A "&Monthly Lists" item (0 screen, 1 printer, 2 file). True when the dialog is to open;
    // a set inclined below 30 degrees is refused with a message instead.
    bool OpenFor(int destination);

    // What the dialog shows when it opens.
    struct Opening {
        std::string Title;
        int MonthIndex{};   // the checked month 0..11
        int Day{};          // the scroll bar and the day label
        int Year{};         // the year the list compiles
    };
    // Today's date from the computer clock; duration 1, four passes, no letters, no elevations.
    Opening Open();
    // The dialog's title for the set selected now.
    std::string Title() const;
    // A month earlier than the present one is that month of the next year; returns the year
    // the list compiles.
    int SetStartMonth(int monthIndex);   // 0..11
    void SetStartDay(int day);
    // A span of `months` months; returns the day the scroll bar and label are to show (1 for
    // two months or more, else as it was).
    int SetDurationMonths(int months);
    void SetNorthSouthCodes(bool shown);
    void SetElevationsShown(bool shown);
    void SetDateFormat(int format);
    // "&Abort": the clock back to the computer clock and a full redraw, without compiling.
    void Abort();
    // "&OK": the compile from the day shown in the day label, with six passes a day when x6
    // is chosen. Ends with the clock back on the computer clock and a full redraw.
    CompileResult Compile(int startDay, bool sixPasses, const CompileTargets& targets);

    MonthlySettings& settings() { return settings_; }
    const MonthlySettings& settings() const { return settings_; }
    // The name of the selected set; empty when the selection is no loaded set.
    std::string SelectedName() const;

private:
    MonthlyContext context_;
    MonthlySettings settings_;
    // The present month and year as the dialog opened; 0 before.
    int presentYear_ = 0;
    int presentMonth_ = 0;
};

}  // namespace monthly
