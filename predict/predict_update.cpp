/*
 * Runs update apart from the other commands: IsUpdateCommand spots it in the raw arguments before
 * the general option parser is used. ParseUpdate fills UpdateOptions. RunUpdateCommand then works
 * out the folder holding the sources list and the stamps file, builds an UpdateRequest and hands
 * it with a curl fetcher to network::UpdateElements. Each line of the report goes to stdout when
 * it tells a success, or through Note when it tells a failure, and a failed report gives kFailed.
 */
#include "predict/predict_update.h"

#include <cstdio>
#include <filesystem>

#include "elements/element_file.h"
#include "listings/update_lines.h"
#include "network/element_update.h"
#include "settings/element_sources.h"
#include "settings/program_folder.h"
#include "settings/safe_file.h"
#include "predict/predict_commands.h"
#include "predict/predict_messages.h"
#include "predict/predict_options.h"

namespace predict {

namespace {


// An empty Sources means the sources file is read; an empty OutputPath means the default element
// file in the folder, and "-" means standard output.
struct UpdateOptions {
    std::vector<std::string> Sources;
    std::string OutputPath;
    bool Force = false;
    settings::FolderChoice Folder;
    std::string SettingsPath;   // --settings: the sources and stamps are kept beside it
};

// The options of update, or an error line.
std::string ParseUpdate(const std::vector<std::string>& args, UpdateOptions& o)
{
    // A second "update" falls through to the unexpected-argument error; `output` catches --output
    // given twice.
    bool command = false, output = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "update" && !command) {
            command = true;
            continue;
        }
        if (arg == "--force") {
            o.Force = true;
            continue;
        }
        std::string folderError;
        // TakeFolderOption may advance i past its own value.
        if (settings::TakeFolderOption(args, i, o.Folder, folderError)) {
            if (!folderError.empty()) return folderError;
            continue;
        }
        if (UpdateTakesValue(arg) && CommandUses(*FindCommand("update"), arg)) {
            if (i + 1 == args.size()) return "option " + arg + " needs a value";
            const std::string& value = args[++i];
            if (value.empty()) return "option " + arg + (arg == "--source" ? " needs an address" : " needs a file name");
            if (arg == "--source") {
                const std::string problem = network::SourceAddressProblem(value);
                if (!problem.empty()) return "cannot use the source " + value + ": " + problem;
                // A source named twice is asked once.
                bool named = false;
                for (const std::string& source : o.Sources) named = named || source == value;
                if (!named) o.Sources.push_back(value);
            } else if (arg == "--settings") {
                if (!o.SettingsPath.empty()) return "option --settings is given twice";
                o.SettingsPath = value;
            } else {
                // Any other valued option that update uses is stored as the output path.
                if (output) return "option --output is given twice";
                output = true;
                o.OutputPath = value;
            }
            continue;
        }
        // A leading dash marks an unknown option; anything else is a stray word.
        if (!arg.empty() && arg[0] == '-') return "option " + arg + " does not belong to the command update";
        return "unexpected argument \"" + arg + "\" after the command update";
    }
    return {};
}

}  // namespace

// "--help" or "-h" before the command gives false, so the usage is shown instead. The value of a
// valued option is skipped, so in "--settings update" the word is a file name and not the command.
// The first other plain word names a different command.
bool IsUpdateCommand(const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return false;
        if (arg == "update") return true;
        // The values of the options that take one are no command.
        if (UpdateTakesValue(arg))
            ++i;
        else if (!arg.empty() && arg[0] != '-')
            return false;
    }
    return false;
}

int RunUpdateCommand(const std::vector<std::string>& args, const orbit::Clock& clock)
{
    UpdateOptions o;
    const std::string error = ParseUpdate(args, o);
    if (!error.empty()) return Fail(error);

    // The folder is the parent of --settings, or "." for a bare name: "conf/zt.cfg" gives "conf",
    // while "zt.cfg" gives "" and so ".". Otherwise it is a chosen program folder, opened without
    // creating the user folder, or the working folder.
    std::string folder = ".";
    if (!o.SettingsPath.empty()) {
        folder = std::filesystem::path(o.SettingsPath).parent_path().string();
        if (folder.empty()) folder = ".";
    } else if (o.Folder.Kind != settings::FolderKind::Working) {
        const settings::ProgramFolder chosen =
            settings::OpenProgramFolder(o.Folder, ".", settings::UserDataFolder(), {}, /*makeUserFolder=*/false);
        if (!chosen.Error.empty()) return Fail(chosen.Error);
        folder = chosen.Path;
    }
    // "-" writes the merged sets to standard output; any other name must be a regular file or new.
    const bool toStandardOutput = o.OutputPath == kStandardOutput;
    if (!o.OutputPath.empty() && !toStandardOutput) {
        const std::string problem = settings::OutputTargetProblem(o.OutputPath);
        if (!problem.empty())
            return Fail("cannot write " + o.OutputPath + ": " + problem + " (a regular file or a new name is written)");
    }
    network::UpdateRequest request;
    request.Force = o.Force;
    request.Now = orbit::UnixSeconds(clock.Now());
    request.StampsPath = settings::JoinPath(folder, settings::kSourceStampsFileName);
    // For standard output the request gets an empty path.
    request.OutputPath = toStandardOutput   ? std::string()
                         : o.OutputPath.empty() ? settings::JoinPath(folder, elements::kDefaultElementFileName)
                                                : o.OutputPath;
    request.Sources = o.Sources;
    // The sources file is read only when no --source was given; an unreadable file and an empty
    // list both stop the command.
    if (request.Sources.empty()) {
        const std::string sourcesPath = settings::JoinPath(folder, settings::kElementSourcesFileName);
        std::string why;
        request.Sources = settings::ReadElementSources(sourcesPath, &why);
        if (!why.empty()) return Fail("cannot read " + std::string(settings::kElementSourcesFileName) + ": " + why);
        if (request.Sources.empty()) return Fail(std::string(settings::kElementSourcesFileName) + " names no source");
    }

    network::CurlFetcher fetcher;
    const network::UpdateReport report = network::UpdateElements(request, fetcher);
    // A line per source, then the outcome (and a stamps file that could not be written): the
    // lines of what went well on stdout, those of failures on stderr.
    const std::vector<std::string> lines = listings::UpdateLines(report, "--force");
    const bool keptOrNotWritten =
        report.Outcome == network::UpdateOutcome::OldKept || report.Outcome == network::UpdateOutcome::WriteFailed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool failed = i < report.Sources.size() ? network::SourceFailed(report.Sources[i].State)
                                                      : i > report.Sources.size() || keptOrNotWritten;
        if (failed) Note(lines[i]);
        else std::printf("%s\n", lines[i].c_str());
    }
    // A failed flush, for example on a full disk, is reported even when the update succeeded.
    if (std::fflush(stdout) != 0) return Fail("cannot write the output");
    return report.Failed() ? kFailed : 0;
}

}  // namespace predict
