/*
 * Formats the downlink-transmitter texts: one transmitter's table cells and their screen-reader
 * and tab-separated forms, the lines reporting a fetch of the transmitter list, and messages about
 * where a satellite's downlink comes from and about the picks file. Descriptions, modes, uuids and
 * names go through PlainText, and frequencies print in MHz with four decimals via Mhz.
 * TransmitterRow is the source for both TransmitterRowDescription and TransmitterLine.
 * TransmitterRowDescription reads the "-" markers that TransmitterRow writes, so the two must
 * agree on that marker.
 */
#include "listings/transmitter_lines.h"

#include <cstdio>

#include "listings/predict_lines.h"
#include "listings/update_lines.h"
#include "orbit/plain_numbers.h"
#include "settings/station_control_files.h"

namespace listings {

namespace {

std::string Mhz(std::int64_t hz)
{
    char text[32];
    const orbit::PlainNumbers plain;
    // Hz are divided by 1e6 and shown to four decimals: 137100000 gives "137.1000", and 1698000000
    // gives "1698.0000".
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(hz) / 1e6);
    return text;
}

std::string OrDash(const std::string& text)
{
    // An empty field shows "-", which also serves as the "none" mark that
    // TransmitterRowDescription tests for.
    return text.empty() ? std::string("-") : PlainText(text);
}

std::string Quoted(const std::string& text)
{
    return "\"" + PlainText(text) + "\"";
}

}  // namespace

TransmitterCells TransmitterRow(const elements::Transmitter& t, bool picked)
{
    TransmitterCells cells;
    cells.Picked = picked ? "picked" : "-";
    cells.Description = OrDash(t.Description);
    cells.Mode = OrDash(t.Mode);
    // A missing low downlink counts as 0 Hz, which prints "0.0000 MHz".
    const std::int64_t low = t.DownlinkLow.value_or(0);
    // A band is shown only when a high edge exists, exceeds the low one, and DownlinkHz does not
    // give the low edge. For low 435000000 and high 438000000 this prints "435.0000-438.0000 MHz";
    // otherwise the low edge is shown alone.
    if (t.DownlinkHigh && *t.DownlinkHigh > low && elements::DownlinkHz(t) != low)
        cells.Downlink = Mhz(low) + "-" + Mhz(*t.DownlinkHigh) + " MHz";
    else
        cells.Downlink = Mhz(low) + " MHz";
    cells.Invert = t.Invert ? "inverted" : "-";
    cells.Uuid = PlainText(t.Uuid);
    return cells;
}

std::vector<std::string> TransmitterCaptions()
{
    return {"Picked", "Description", "Mode", "Downlink", "Invert", "UUID"};
}

std::string TransmitterRowDescription(const TransmitterCells& cells)
{
    // "picked, " leads only when Picked is not "-", and Invert "-" reads "not inverted". Both
    // tests depend on the exact markers TransmitterRow sets.
    return std::string(cells.Picked == "-" ? "" : "picked, ") + cells.Description + ", mode " + cells.Mode + ", " +
           cells.Downlink + ", " + (cells.Invert == "-" ? "not inverted" : "inverted");
}

std::string TransmitterLine(const std::string& name, long catalogue, const TransmitterCells& cells)
{
    // The cells are joined as they are, since TransmitterRow already passed its text fields
    // through PlainText, and only the name is cleaned here.
    return PlainText(name) + "\t" + std::to_string(catalogue) + "\t" + cells.Picked + "\t" + cells.Description + "\t" +
           cells.Mode + "\t" + cells.Downlink + "\t" + cells.Invert + "\t" + cells.Uuid;
}

std::vector<std::string> TransmitterUpdateLines(const network::TransmitterReport& report, const std::string& forceHint)
{
    // The source's line always comes first and is built by SourceLine from the singular and plural
    // word forms.
    std::vector<std::string> lines{SourceLine(report.Source, forceHint, {"transmitter", "transmitters", "transmitter"})};
    const std::string file = settings::kTransmittersFileName;
    switch (report.Outcome) {
    case network::TransmitterOutcome::Written:
        // The count chooses the word: 1 gives "1 transmitter", and 12 gives "12 transmitters".
        lines.push_back("Kept " + std::to_string(report.Offered) + (report.Offered == 1 ? " transmitter" : " transmitters") +
                        " (active, alive, with a downlink) in " + file);
        break;
    case network::TransmitterOutcome::NotAsked: lines.push_back(file + " is as it was"); break;
    case network::TransmitterOutcome::Kept: lines.push_back(file + " is kept as it was"); break;
    case network::TransmitterOutcome::WriteFailed:
        lines.push_back("Cannot write " + file + ": " + PlainText(report.Reason) + "; it is kept as it was");
        break;
    }
    // A stamps-file error is reported after the outcome line, whatever the outcome was.
    if (!report.StampsError.empty())
        lines.push_back(std::string("Cannot write ") + settings::kTransmitterStampsFileName + ": " + PlainText(report.StampsError));
    return lines;
}

std::string ChosenDownlinkText(const std::string& name, const elements::ChosenDownlink& chosen)
{
    // With no frequency (zero or negative) the source is never named, even when a transmitter is
    // picked.
    if (chosen.Hz <= 0) return PlainText(name) + ": no downlink frequency is known";
    // A picked transmitter is named by its quoted description; otherwise the downlinks file is
    // given as the source.
    const std::string from = chosen.Picked ? "the picked transmitter " + Quoted(chosen.Picked->Description)
                                           : std::string(settings::kDownlinksFileName);
    return PlainText(name) + ": " + Mhz(chosen.Hz) + " MHz from " + from;
}

std::string RetiredDownlinkText(const std::string& name, std::int64_t hz)
{
    return PlainText(name) + ": its built-in downlink " + Mhz(hz) + " MHz is retired and no longer transmits";
}

std::string LostPickText(const std::string& name, const std::string& uuid)
{
    return "The transmitter picked for " + PlainText(name) + " (" + PlainText(uuid) + ") is no longer offered; " +
           settings::kDownlinksFileName + " gives its downlink";
}

std::string PicksUnchangeableText(const elements::DownlinkPicking& picking)
{
    const std::string file = settings::kTransmitterPicksFileName;
    // A picks file that cannot be read is checked first, so only one reason is returned even when
    // bad lines were also counted.
    if (!picking.PicksProblem.empty()) return "the picks are not changed while " + file + " cannot be read";
    if (picking.BadPickLines > 0)
        return "the picks are not changed while " + file + " has " + std::to_string(picking.BadPickLines) +
               (picking.BadPickLines == 1 ? " line" : " lines") + " that cannot be read: mend or remove " +
               (picking.BadPickLines == 1 ? "it" : "them") + " first";
    return {};
}

std::vector<std::string> PickingProblemTexts(const elements::DownlinkPicking& picking)
{
    std::vector<std::string> texts;
    const std::string picks = settings::kTransmitterPicksFileName;
    // Unlike PicksUnchangeableText, this collects every problem, giving up to three texts in a
    // fixed order.
    if (!picking.PicksProblem.empty()) texts.push_back("Cannot read " + picks + ": " + PlainText(picking.PicksProblem));
    if (picking.BadPickLines > 0)
        texts.push_back(picks + ": " + std::to_string(picking.BadPickLines) +
                        (picking.BadPickLines == 1 ? " line is" : " lines are") +
                        " not a catalogue number, a blank and a uuid, and skipped");
    if (!picking.KeptProblem.empty())
        texts.push_back(std::string(settings::kTransmittersFileName) + " is not used: " + PlainText(picking.KeptProblem));
    return texts;
}

std::string NoTransmittersText(const std::string& name)
{
    return "No active, alive transmitter with a downlink is known for " + PlainText(name);
}

std::string NoKeptTransmittersText(const std::string& hint)
{
    // The hint is inserted unchanged, for example as a command-line flag or a button name.
    return "No transmitters are kept yet: " + hint;
}

std::string PickedText(const std::string& name, const elements::Transmitter& t)
{
    // The frequency shown is the one DownlinkHz picks for the transmitter, which may differ from
    // the raw low edge shown in its row.
    return PlainText(name) + " follows the transmitter " + Quoted(t.Description) + " (" + Mhz(elements::DownlinkHz(t)) +
           " MHz, " + PlainText(t.Uuid) + ")";
}

std::string PickedOverTypedText(const std::string& name, const elements::Transmitter& t)
{
    return PlainText(name) + " follows the picked transmitter " + Quoted(t.Description) + " (" +
           Mhz(elements::DownlinkHz(t)) + " MHz), not the downlink typed here";
}

std::string UnpickedText(const std::string& name)
{
    return PlainText(name) + " follows " + settings::kDownlinksFileName + " again";
}

}  // namespace listings
