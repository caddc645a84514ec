/*
 * Runs the tracker's monthly list compiler for one set without its dialog. RunMonthly selects and
 * sets up the slot. It opens MonthlyLists with a KeptMessage notifier that turns a refusal into
 * one line. It then replays the options as the dialog's controls would set them, compiles into a
 * string and writes that to a file or standard output.
 */
#include "predict/predict_monthly.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "listings/monthly_lines.h"
#include "monthly/monthly_lists.h"
#include "settings/notifier.h"
#include "settings/safe_file.h"

namespace predict {

namespace {

// Keeps the refusal so it can be told on one line.
class KeptMessage final : public settings::Notifier {
public:
    // Both kinds of notice are kept alike, and a later notice replaces an earlier one.
    void Information(const std::string& title, const std::string& text) override { Keep(title, text); }
    void Stop(const std::string& title, const std::string& text) override { Keep(title, text); }
    std::string Line;

private:
    // The title, then the text's lines joined by blanks.
    void Keep(const std::string& title, const std::string& text)
    {
        Line = title + ":";
        std::string word;
        // The appended newline flushes the last piece; for example title "T" and text "a\r\n\nb"
        // give "T: a b", since empty pieces add nothing.
        for (const char ch : text + "\n") {
            if (ch == '\r' || ch == '\n') {
                if (!word.empty()) Line += " " + word;
                word.clear();
            } else {
                word += ch;
            }
        }
    }
};

std::string SetNames(const orbit::OrbitalModel& model, const std::vector<int>& slots)
{
    std::string names;
    // For example, sets named A and B give "A", "B".
    for (const int slot : slots) names += (names.empty() ? "\"" : ", \"") + model.setTable()[slot].Name + "\"";
    return names;
}

}  // namespace

std::string RunMonthly(orbit::OrbitalModel& model, const settings::StationSettings& station, const Options& o,
                       const std::vector<int>& slots)
{
    // Zero slots also land here, with an empty list of names.
    if (slots.size() != 1)
        return "the command monthly takes exactly one set; choose one of " + SetNames(model, slots) + " with --sat";
    const int slot = slots.front();
    model.Select(slot);
    model.SetUpSatellite(slot);

    KeptMessage message;
    monthly::MonthlyLists lists({model, station, message, ".", {}});
    if (!lists.OpenFor(listings::kToFile)) return message.Line;

    // The dialog's opening state, then the choices as the dialog's controls make them.
    const monthly::MonthlyLists::Opening opening = lists.Open();
    int day = opening.Day;
    if (o.From) {
        // --from's month counts from 1, while the start month is passed counting from 0.
        lists.SetStartMonth(o.From->Month - 1);
        lists.settings().Year = static_cast<std::int16_t>(o.From->Year);
    }
    // The duration is set after the start month and year; its returned day is then replaced by the
    // --from day when one was given.
    day = lists.SetDurationMonths(o.Months);
    if (o.From) day = o.From->Day;
    lists.SetNorthSouthCodes(o.NSCodes);
    lists.SetElevationsShown(o.ShowElevation);
    lists.SetDateFormat(o.DateFormat);

    std::string text;
    monthly::CompileTargets targets;
    targets.FileText = &text;
    // Six passes per day only when --passes is 6; a refused compile reports the notifier's kept
    // line.
    if (lists.Compile(day, o.PassesPerDay == 6, targets).Refused) return message.Line;

    // No output path, or "-", writes to standard output instead.
    if (!o.OutputPath.empty() && o.OutputPath != kStandardOutput) {
        const settings::WriteResult written = settings::WriteOutputFile(o.OutputPath, text);
        if (!written) return "cannot write " + o.OutputPath + ": " + written.Reason;
        return {};
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return std::string("cannot write the output: ") + std::strerror(errno);
    return {};
}

}  // namespace predict
