#pragma once
// zenitrak-predict update: fetches the element sources and writes the element file, politely
// (each source at most once in 2 hours; one that answered other than 200 only with --force).
#include <string>
#include <vector>

#include "orbit/clock.h"

namespace predict {

// Whether the arguments name the command update.
bool IsUpdateCommand(const std::vector<std::string>& args);
// Runs it, the sources' stamps going by `clock`; the exit status (0, or 2 when a source failed
// or the file was not written).
int RunUpdateCommand(const std::vector<std::string>& args, const orbit::Clock& clock);

}  // namespace predict
