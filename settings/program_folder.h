#pragma once
// The folder in which the tracker keeps its files (the settings file, the window state file,
// the default element file and the sounds) and from which zenitrak-predict reads them:
//   no option        the working folder;
//   --user-folder    the per-user data folder, $XDG_DATA_HOME/zenitrak or ~/.local/share/zenitrak;
//   --folder DIR     the folder DIR.
// The tracker makes the per-user folder on its first start there and gives it the sample
// element file and the sounds installed under <prefix>/share/zenitrak.
#include <string>
#include <vector>

namespace settings {

enum class FolderKind { Working, User, Named };

struct FolderChoice {
    FolderKind Kind = FolderKind::Working;
    std::string Named;   // FolderKind::Named: the folder as given
};

// Reads a folder option at args[i]: false when args[i] is none. When it is one, i moves past its
// value and error tells what was wrong (a missing value, or both options given).
bool TakeFolderOption(const std::vector<std::string>& args, std::size_t& i, FolderChoice& choice, std::string& error);

// The per-user data folder from the two variables (null when unset): XDG_DATA_HOME as it
// stands when it is set and not empty, else HOME (tidied; "/" when unset or empty) with
// "/.local/share"; then "/zenitrak".
std::string UserDataFolder(const char* xdgDataHome, const char* home);
// The same from this process's environment.
std::string UserDataFolder();

// The files a new per-user folder is given from the installed share folder.
extern const char* const kSharedFiles[3];

// The installed share folder of a program in executableFolder: <prefix>/share/zenitrak beside
// <prefix>/bin.
std::string ShareFolderBeside(const std::string& executableFolder);

struct ProgramFolder {
    std::string Path;    // the folder chosen
    std::string Error;   // empty when it can be used
};

// The folder of the choice; userFolder is the per-user data folder. With makeUserFolder (the
// tracker) the per-user folder is made when missing and given each shared file it lacks;
// without it (the predictor) nothing is written. Any folder that then does not exist is an
// error.
ProgramFolder OpenProgramFolder(const FolderChoice& choice, const std::string& workingFolder,
                                const std::string& userFolder, const std::string& shareFolder, bool makeUserFolder);

}  // namespace settings
