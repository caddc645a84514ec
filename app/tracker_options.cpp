/*
 * Turns the tracker's arguments into options in two passes: the first looks for --help or -h
 * anywhere and returns at once with only Help set, so a bad argument beside it is never reported;
 * the second hands the arguments to the folder option reader.
 */
#include "app/tracker_options.h"

namespace app {

const char* const kTrackerUsage =
    "usage: zenitrak [--user-folder | --folder DIR]\n"
    "The satellite tracker. It keeps its files (ZeniTrak.cfg, Zenitrak.ini, Default.kep and the\n"
    "sounds alert.wav and fin.wav) in one folder:\n"
    "  (no option)       the working folder\n"
    "  --user-folder     the per-user data folder, $XDG_DATA_HOME/zenitrak or\n"
    "                    ~/.local/share/zenitrak; made on the first start there and given the\n"
    "                    installed sample element file and sounds (the menu entry starts it so)\n"
    "  --folder DIR      the folder DIR, which must exist\n"
    "  --help            this text\n";

TrackerOptions ParseTrackerOptions(const std::vector<std::string>& args)
{
    TrackerOptions o;
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            o.Help = true;
            return o;
        }
    // The loop stops once Error is set, so at most one argument is ever named in the error text.
    for (std::size_t i = 0; i < args.size() && o.Error.empty(); ++i)
        if (!settings::TakeFolderOption(args, i, o.Folder, o.Error))
            o.Error = "unknown argument \"" + args[i] + "\" (see --help)";
    return o;
}

}  // namespace app
