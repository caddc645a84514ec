/*
 * Runs the transmitters command and supplies the downlinks that state and track use.
 * TakeTransmitterSwitch and TakeTransmitterOption fill Options, and CheckTransmitterOptions
 * rejects misplaced or clashing options. RunTransmitters may first fetch the list into the
 * settings folder, then loads the picking (kept transmitters and picks) from that folder, and
 * either unpicks, picks, or lists the offered transmitters per set. WithPickedDownlinks loads the
 * same picking to lay picked frequencies over the Downlinks.cfg table. Every file is found in the
 * folder of the settings file, and messages go through Note and Fail while list lines go to
 * stdout.
 */
#include "predict/predict_transmitters.h"

#include <cstdio>
#include <optional>

#include "elements/alpha5.h"
#include "elements/transmitters.h"
#include "listings/transmitter_lines.h"
#include "network/transmitter_update.h"
#include "predict/predict_commands.h"
#include "predict/predict_messages.h"
#include "settings/safe_file.h"
#include "settings/transmitter_picks.h"

namespace predict {

namespace {

// Passed to NoKeptTransmittersText when the kept transmitters file is missing.
constexpr const char* kFetchHint = "fetch the SatNOGS DB list with zenitrak-predict transmitters --update";

void PrintLine(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

// An empty optional when CatalogueNumber gives none for the set's catalogue field; Unpick skips
// such sets and RunTransmitters offers them nothing.
std::optional<long> CatalogueOf(const orbit::OrbitalModel& model, int slot)
{
    return elements::CatalogueNumber(model.setTable()[slot].CatalogNumber);
}

std::string Folder(const Options& o)
{
    return FolderOf(o.SettingsPath);
}

// Asks (or reads) the source; false when it failed. The lines go to stderr: stdout is the list's.
bool Fetch(const Options& o, const orbit::OrbitalModel& model)
{
    // Source keeps the request's default unless --source named one; the output and stamps files
    // both live in the settings folder.
    network::TransmitterRequest request;
    if (!o.TransmitterSource.empty()) request.Source = o.TransmitterSource;
    request.OutputPath = settings::JoinPath(Folder(o), settings::kTransmittersFileName);
    request.StampsPath = settings::JoinPath(Folder(o), settings::kTransmitterStampsFileName);
    request.Force = o.ForceFetch;
    // The stamps are judged by the model's clock, so a fixed --now clock also governs whether a
    // source is asked again.
    request.Now = orbit::UnixSeconds(model.computerClock().Now());
    network::CurlFetcher fetcher;
    const network::TransmitterReport report = network::UpdateTransmitters(request, fetcher);
    for (const std::string& line : listings::TransmitterUpdateLines(report, listings::kTransmittersForceHint)) Note(line);
    // On failure RunTransmitters returns kFailed before loading any picking.
    return !report.Failed();
}

// Finds the kept transmitter with the --pick uuid; with duplicates the last one wins, since the
// loop keeps overwriting. Only the first slot whose catalogue equals the transmitter's takes the
// pick, which saves the whole picks map and prints one line. For example, with slots for NOAA 19
// and the ISS and a uuid of catalogue 25544, only the ISS slot matches.
int Pick(const orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots, elements::DownlinkPicking& picking)
{
    const elements::Transmitter* picked = nullptr;
    for (const elements::Transmitter& t : picking.Kept)
        if (t.Uuid == o.Pick) picked = &t;
    if (!picked) return Fail("no active, alive transmitter with a downlink has the uuid \"" + o.Pick + "\" in " +
                             settings::kTransmittersFileName);
    for (const int slot : slots) {
        if (CatalogueOf(model, slot) != picked->Catalogue) continue;
        // Keyed by catalogue number, so this replaces any earlier pick for the same satellite.
        picking.Picks[*picked->Catalogue] = picked->Uuid;
        const std::string path = settings::JoinPath(Folder(o), settings::kTransmitterPicksFileName);
        const settings::WriteResult written = settings::SaveTransmitterPicks(path, picking.Picks);
        if (!written) return Fail("cannot write " + path + ": " + written.Reason);
        PrintLine(listings::PickedText(model.setTable()[slot].Name, *picked));
        return 0;
    }
    // Reached when the uuid exists but belongs to no set among the slots.
    return Fail("the transmitter \"" + o.Pick + "\" is of catalogue number " + std::to_string(*picked->Catalogue) +
                ", which no set of the command has");
}

// Erases the pick of every slot that has a catalogue number and writes the picks file even when
// nothing was erased. It then prints an unpicked line for every slot, including those without a
// number.
int Unpick(const orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots, elements::DownlinkPicking& picking)
{
    for (const int slot : slots)
        if (const std::optional<long> number = CatalogueOf(model, slot)) picking.Picks.erase(*number);
    const std::string path = settings::JoinPath(Folder(o), settings::kTransmitterPicksFileName);
    const settings::WriteResult written = settings::SaveTransmitterPicks(path, picking.Picks);
    if (!written) return Fail("cannot write " + path + ": " + written.Reason);
    for (const int slot : slots) PrintLine(listings::UnpickedText(model.setTable()[slot].Name));
    return 0;
}

}  // namespace

bool TakeTransmitterSwitch(const std::string& arg, Options& o)
{
    if (arg == "--update") o.UpdateTransmitters = true;
    else if (arg == "--force") o.ForceFetch = true;
    else if (arg == "--unpick") o.Unpick = true;
    else return false;
    return true;
}

bool TakeTransmitterOption(const std::string& option, const std::string& value, Options& o, std::string& error)
{
    if (option == "--source") {
        // The value is stored even when an error is set; the caller judges by `error`. Only a web
        // source is checked for address problems, so a file name passes here.
        if (value.empty()) error = "option --source needs an address or a file name";
        else if (network::IsWebSource(value) && !network::SourceAddressProblem(value).empty())
            error = "cannot use the source " + value + ": " + network::SourceAddressProblem(value);
        o.TransmitterSource = value;
    } else if (option == "--pick") {
        if (!settings::IsPickableUuid(value)) error = "--pick \"" + value + "\" is not a transmitter's uuid";
        o.Pick = value;
    } else {
        return false;
    }
    return true;
}

std::string CheckTransmitterOptions(const Options& o, const std::set<std::string>& given, const std::string& command)
{
    // The first of these options, in this order, that the current command does not use is the one
    // reported.
    for (const char* option : {"--update", "--source", "--force", "--pick", "--unpick"})
        if (given.count(option) && !CommandUses(o.Action, option))
            return std::string("option ") + option + " does not belong to the command " + command;
    // The pairing rules below apply only to the transmitters command itself.
    if (o.Action != Command::Transmitters) return {};
    if (given.count("--update") && given.count("--source")) return "options --update and --source cannot both be given";
    // --force only changes a fetch, so it is refused without one.
    if (given.count("--force") && !given.count("--update") && !given.count("--source"))
        return "option --force needs --update or --source";
    if (given.count("--pick") && given.count("--unpick")) return "options --pick and --unpick cannot both be given";
    // Without --sat the slots would be every loaded set, so every pick among them would be
    // cleared.
    if (given.count("--unpick") && o.Names.empty()) return "option --unpick needs --sat NAME";
    return {};
}

settings::DownlinkTable WithPickedDownlinks(settings::DownlinkTable table, const orbit::OrbitalModel& model,
                                            const std::vector<int>& slots, const Options& o)
{
    const elements::DownlinkPicking picking = elements::LoadDownlinkPicking(Folder(o));
    // The kept list matters only once something is picked.
    if (!picking.Picks.empty() || !picking.PicksProblem.empty() || picking.BadPickLines > 0)
        for (const std::string& text : listings::PickingProblemTexts(picking)) Note("warning: " + text);
    // track uses a downlink only to tune the radio.
    const bool downlinkUsed = o.Action == Command::State || !o.Rig.empty();
    // Every choice is made against the unchanged file table, not against the table already
    // rewritten by table.Set for earlier slots.
    const settings::DownlinkTable fileTable = table;
    for (const int slot : slots) {
        const orbit::ElementSet& set = model.setTable()[slot];
        const elements::ChosenDownlink chosen = elements::ChooseDownlink(set.Name, set.CatalogNumber, fileTable, picking);
        if (!chosen.LostPick.empty()) Note("warning: " + listings::LostPickText(set.Name, chosen.LostPick));
        // Only a picked downlink replaces the name's line; otherwise the Downlinks.cfg value
        // stays.
        if (chosen.Picked) table.Set(set.Name, chosen.Hz);
        if (downlinkUsed && elements::IsRetiredDownlink(set.Name, chosen))
            Note("warning: " + listings::RetiredDownlinkText(set.Name, chosen.Hz));
    }
    return table;
}

// The fetch comes first, so the listing and the pick both read the fresh kept file.
int RunTransmitters(const orbit::OrbitalModel& model, const Options& o, const std::vector<int>& slots)
{
    if ((o.UpdateTransmitters || !o.TransmitterSource.empty()) && !Fetch(o, model)) return kFailed;
    elements::DownlinkPicking picking = elements::LoadDownlinkPicking(Folder(o));
    for (const std::string& text : listings::PickingProblemTexts(picking)) Note("warning: " + text);
    const std::string unchangeable = listings::PicksUnchangeableText(picking);
    // Picking and unpicking are refused when the picks cannot be changed, but listing still goes
    // on.
    if (!unchangeable.empty() && (!o.Pick.empty() || o.Unpick)) return Fail(unchangeable);
    // Unpick runs before the kept file is checked, so picks can be cleared without a kept list.
    if (o.Unpick) return Unpick(model, o, slots, picking);
    const settings::FileRead kept = settings::ReadFile(settings::JoinPath(Folder(o), settings::kTransmittersFileName));
    if (kept.State == settings::FileRead::Status::Missing) return Fail(listings::NoKeptTransmittersText(kFetchHint));
    // A kept file that cannot be used ends with kFailed and adds no further message here.
    if (!picking.KeptProblem.empty()) return kFailed;
    if (!o.Pick.empty()) return Pick(model, o, slots, picking);
    for (const int slot : slots) {
        const std::string& name = model.setTable()[slot].Name;
        const std::optional<long> number = CatalogueOf(model, slot);
        const std::vector<elements::Transmitter> offered =
            number ? elements::OfferedFor(*number, picking.Kept) : std::vector<elements::Transmitter>{};
        // The no-transmitters note appears only for sets named with --sat, so a listing of every
        // loaded set stays quiet for sets without any.
        if (offered.empty() && !o.Names.empty()) Note(listings::NoTransmittersText(name));
        const auto pick = number ? picking.Picks.find(*number) : picking.Picks.end();
        for (const elements::Transmitter& t : offered)
            PrintLine(listings::TransmitterLine(name, *number, listings::TransmitterRow(t, pick != picking.Picks.end() && pick->second == t.Uuid)));
    }
    return 0;
}

}  // namespace predict
