/*
 * Points the predictor at its program folder unless the working folder was chosen. It opens the
 * named folder without making the user's folder, then fills in the settings and element paths that
 * are still empty.
 */
#include "elements/element_file.h"
#include "settings/safe_file.h"
#include "settings/settings_files.h"
#include "predict/predict_options.h"

namespace predict {

std::string UseProgramFolder(Options& options)
{
    if (options.Folder.Kind == settings::FolderKind::Working) return {};
    const settings::ProgramFolder folder =
        settings::OpenProgramFolder(options.Folder, ".", settings::UserDataFolder(), {}, /*makeUserFolder=*/false);
    if (!folder.Error.empty()) return folder.Error;
    // Paths given on the command line are kept; only empty ones get the folder's file.
    if (options.SettingsPath.empty()) options.SettingsPath = settings::JoinPath(folder.Path, settings::kSettingsFileName);
    if (options.ElementsPath.empty()) options.ElementsPath = settings::JoinPath(folder.Path, elements::kDefaultElementFileName);
    return {};
}

}  // namespace predict
