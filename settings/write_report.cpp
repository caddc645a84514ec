/*
 * Builds the messages for the tracker's files that could not be written or read and hands them to
 * the Notifier. WriteReport keeps the set of paths whose write failure has already been told.
 */
#include "settings/write_report.h"

namespace settings {

std::string WriteFailureText(const std::string& path, const std::string& reason)
{
    return "Could not write " + FileNameOf(path) + ": " + reason;
}

bool WriteReport::Written(const std::string& path, const WriteResult& result, bool asNotice)
{
    if (result) {
        told_.erase(path);
        return true;
    }
    // insert reports a path as new only the first time, so repeated failures of one file bring one
    // message until a success erases it.
    if (told_.insert(path).second) {
        if (asNotice) notifier_.Notice("Could not write " + FileNameOf(path), WriteFailureText(path, result.Reason));
        else notifier_.Stop("Could not write " + FileNameOf(path), WriteFailureText(path, result.Reason));
    }
    return false;
}

void WriteReport::KeptDamaged(const std::string& path, const std::string& copy, const std::string& reason)
{
    // Unlike write failures, read failures are told at every call, with no check against told_.
    const std::string name = FileNameOf(path);
    notifier_.Information("Could not read " + name, name + " could not be read (" + reason + "); it is kept as " +
                                                        FileNameOf(copy) + " and " + name +
                                                        " starts again from the defaults.");
}

void WriteReport::NotKept(const std::string& path, const std::string& reason)
{
    const std::string name = FileNameOf(path);
    notifier_.Information("Could not read " + name,
                          name + " could not be read, nor kept aside (" + reason + "); the defaults are used.");
}

}  // namespace settings
