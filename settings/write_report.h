#pragma once
// Telling the user of the tracker's own files that could not be written or read. A file that
// cannot be written is told once, not at every write: a folder where nothing can be written
// would otherwise bring a message with every click. The tracker keeps running on the values it
// holds in memory.
#include <set>
#include <string>

#include "settings/notifier.h"
#include "settings/safe_file.h"

namespace settings {

// "Could not write ZeniTrak.cfg: <reason>", with the file's own name.
std::string WriteFailureText(const std::string& path, const std::string& reason);

class WriteReport {
public:
    explicit WriteReport(Notifier& notifier) : notifier_(notifier) {}

    // The outcome of a write of `path`: a failure is told unless it was told already; a success
    // makes the next failure of that file told again. Returns whether the file was written.
    // With `asNotice` the failure is told as a notice that does not hold the program (a write
    // made by the one-second tick).
    bool Written(const std::string& path, const WriteResult& result, bool asNotice = false);
    // An existing file that could not be read (for `reason`) was kept under `copy` before the
    // defaults replaced it; tells the user, naming both files.
    void KeptDamaged(const std::string& path, const std::string& copy, const std::string& reason);
    // An existing file that could not be read could not be kept either; tells the user why.
    void NotKept(const std::string& path, const std::string& reason);

private:
    Notifier& notifier_;
    std::set<std::string> told_;
};

}  // namespace settings
