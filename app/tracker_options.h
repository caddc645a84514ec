#pragma once
// The command line of the tracker: which folder it keeps its files in.
#include <string>
#include <vector>

#include "settings/program_folder.h"

namespace app {

struct TrackerOptions {
    bool Help = false;
    settings::FolderChoice Folder;
    std::string Error;   // one line telling what was wrong; empty when the options are good
};

// The arguments after the program name, the toolkit's own already taken out; --help anywhere
// wins.
TrackerOptions ParseTrackerOptions(const std::vector<std::string>& args);

extern const char* const kTrackerUsage;

}  // namespace app
