#pragma once
// Runs zenitrak-predict as a process, as a script would, with its working folder set and both
// outputs captured; and splits its output into lines and fields.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test_support {

struct Result {
    bool Exited = false;   // false when the process died of a signal
    int Status = -1;
    std::string Out, Err;
};

inline std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    if (start < text.size()) parts.push_back(text.substr(start));
    return parts;
}

// Standard error without the warnings state and track give of the retired built-in downlinks
// (NOAA 15, 18 and 19 of the sample sets), for the tests of other matters.
inline std::string WithoutRetiredDownlinkWarnings(const std::string& err)
{
    std::string kept;
    for (const std::string& line : Split(err, '\n'))
        if (line.find(": its built-in downlink ") == std::string::npos || line.find(" is retired ") == std::string::npos)
            kept += line + "\n";
    return kept;
}

// Runs the predictor with its working folder set to `folder`, capturing both outputs; with
// `standardOutput`, its standard output goes to that existing file (a device) instead.
inline Result RunPredictor(const std::string& folder, const std::vector<std::string>& args,
                           const std::string& standardOutput = {})
{
    TempFolder capture;
    const std::string out = capture.File("stdout"), err = capture.File("stderr");
    std::vector<std::string> words{ZENITRAK_PREDICT};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int o = standardOutput.empty() ? open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                                             : open(standardOutput.c_str(), O_WRONLY);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (o < 0 || e < 0 || chdir(folder.c_str()) != 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Result r;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return r;
    r.Exited = WIFEXITED(status);
    r.Status = r.Exited ? WEXITSTATUS(status) : -1;
    r.Out = capture.Read("stdout");
    r.Err = capture.Read("stderr");
    return r;
}

}  // namespace test_support
