#pragma once
// "E&xport..." without its dialogs: what the export dialog offers for a view (the satellites on
// the buttons, those the view lists checked, the days and the lowest maximum elevation), the
// text written for the user's choices (what `zenitrak-predict schedule` or, for the station
// plan, `plan` writes from the time bar's instant) and the crash-safe write of the file.
#include <optional>
#include <string>
#include <vector>

#include "display/tracker.h"
#include "listings/export_texts.h"

namespace display {

struct ExportSatellite {
    int Slot{};
    std::string Name;
    bool Checked = false;
};

struct ExportOffer {
    std::vector<ExportSatellite> Satellites;   // the sets on the buttons, once each, in slot order
    int Days = 1;                              // 1..14
    int MinElevation = 0;                      // 0..90, the station's minimum
    bool Plan = false;                         // the plan's own minimums may be kept
    orbit::LocalDateTime Start;                // the time bar's instant, UT
};

struct ExportChoices {
    listings::ScheduleFormat Format = listings::ScheduleFormat::Csv;
    std::vector<int> Slots;                    // the chosen sets
    int Days = 1;
    // The lowest maximum elevation; for the plan, none keeps StationPlan.cfg's minimums.
    std::optional<int> MinElevation;
};

// The text, or the message that tells why there is none.
struct ExportText {
    std::string Text;
    std::string Problem;
};

class ExportController {
public:
    explicit ExportController(Tracker& tracker) : tracker_(tracker) {}

    ExportOffer Offer(listings::ExportView view) const;
    // The schedule of the chosen sets (in slot order) from the time bar's instant, or for the
    // station plan the plan by StationPlan.cfg in the start-up folder.
    ExportText Text(listings::ExportView view, const ExportChoices& choices) const;
    // Writes the text crash-safe to `path`; its problem or a failed write is told in one message
    // and leaves an older file as it was. Returns whether the file was written.
    bool Write(const ExportText& text, const std::string& path);

private:
    orbit::UtMinute Start() const;
    Tracker& tracker_;
};

}  // namespace display
