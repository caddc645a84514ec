/*
 * Chooses the folder the program works in from the command line and prepares it. TakeFolderOption
 * fills a FolderChoice while the arguments are scanned. OpenProgramFolder maps that choice to the
 * working folder, the per-user folder from UserDataFolder, or the named one. For the per-user kind
 * it can make the folder and copy in each of kSharedFiles it lacks from the folder
 * ShareFolderBeside gives, and every kind ends with a check that the path is an existing folder.
 */
#include "settings/program_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "settings/safe_file.h"

namespace settings {

const char* const kSharedFiles[3] = {"Default.kep", "alert.wav", "fin.wav"};

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramName = "zenitrak";
// A shared file larger than this is not one of the program's and is not copied.
constexpr std::uintmax_t kMaxSharedFileBytes = 16u << 20;

// The path with empty and "." parts dropped and ".." taken back where it can be; "/" or "."
// when nothing is left. A home folder is taken this way before ".local/share" is added.
std::string Tidy(const std::string& path)
{
    const bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Using "<=" makes the text after the last '/' a part too. Example: "/home/u/../v/./" gives
    // "/home/v", "/../a" gives "/a" because ".." above the root is dropped, and "../a" stays
    // "../a".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..") parts.pop_back();
            else if (!absolute) parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string tidy = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) tidy += (i == 0 ? "" : "/") + parts[i];
    return tidy.empty() ? "." : tidy;
}

bool IsFolder(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Copies the file unless the target exists; a missing or oversized source is left out.
std::string CopyIfMissing(const std::string& from, const std::string& to)
{
    std::error_code ec;
    // A target that exists, or whose existence cannot be told, is never overwritten, so a file the
    // user changed stays as it is.
    if (fs::exists(to, ec) || ec) return {};
    const std::uintmax_t size = fs::file_size(from, ec);
    if (ec || size > kMaxSharedFileBytes) return {};
    const std::optional<std::string> contents = ReadWholeFile(from);
    if (!contents) return {};
    // Only a failed write is an error; every skipped source gives an empty result.
    if (!WriteFileSafely(to, *contents)) return "cannot write " + to;
    return {};
}

}  // namespace

bool TakeFolderOption(const std::vector<std::string>& args, std::size_t& i, FolderChoice& choice, std::string& error)
{
    const std::string& arg = args[i];
    if (arg != "--user-folder" && arg != "--folder") return false;
    // Any second folder option lands here, since the first already moved Kind off Working. The
    // result is still true, so the caller must look at error and not only at the result.
    if (choice.Kind != FolderKind::Working) {
        error = "give either --user-folder or --folder, and only once";
        return true;
    }
    if (arg == "--user-folder") {
        choice.Kind = FolderKind::User;
        return true;
    }
    // An empty next argument counts as missing, and Kind then stays Working.
    if (i + 1 == args.size() || args[i + 1].empty()) {
        error = "option --folder needs a folder";
        return true;
    }
    choice.Kind = FolderKind::Named;
    choice.Named = args[++i];
    return true;
}

std::string UserDataFolder(const char* xdgDataHome, const char* home)
{
    std::string data;
    if (xdgDataHome && *xdgDataHome) data = xdgDataHome;
    else data = Tidy(home && *home ? home : "/") + "/.local/share";
    return data + "/" + kProgramName;
}

std::string UserDataFolder()
{
    return UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string ShareFolderBeside(const std::string& executableFolder)
{
    // Example: "/usr/bin" gives "/usr/bin/../share/zenitrak", tidied to "/usr/share/zenitrak".
    return Tidy(executableFolder + "/../share/" + kProgramName);
}

ProgramFolder OpenProgramFolder(const FolderChoice& choice, const std::string& workingFolder,
                                const std::string& userFolder, const std::string& shareFolder, bool makeUserFolder)
{
    ProgramFolder folder;
    switch (choice.Kind) {
    case FolderKind::Working: folder.Path = workingFolder; break;
    case FolderKind::User: folder.Path = userFolder; break;
    case FolderKind::Named: folder.Path = choice.Named; break;
    }
    if (choice.Kind == FolderKind::User && makeUserFolder) {
        std::error_code ec;
        // create_directories reports no error when the folder already exists, so this runs on
        // every start.
        fs::create_directories(folder.Path, ec);
        if (ec) {
            folder.Error = "cannot make the folder " + folder.Path + ": " + ec.message();
            return folder;
        }
        for (const char* name : kSharedFiles) {
            // The first failed copy stops the loop and leaves its message in Error; a skipped file
            // leaves Error empty.
            folder.Error = CopyIfMissing(JoinPath(shareFolder, name), JoinPath(folder.Path, name));
            if (!folder.Error.empty()) return folder;
        }
    }
    // Every kind reaches this check, so a missing working or named folder is reported as well.
    if (!IsFolder(folder.Path)) {
        std::error_code ec;
        folder.Error = fs::exists(folder.Path, ec) ? folder.Path + " is not a folder"
                                                   : "the folder " + folder.Path + " does not exist";
    }
    return folder;
}

}  // namespace settings
