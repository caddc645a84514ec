#pragma once
// The command line of zenitrak-predict: what to compute, read and checked before any file is
// opened.
#include <optional>
#include <string>
#include <vector>

#include "orbit/clock.h"

namespace predict {

enum class Command { Passes, Ephemeris, State, Next, Listing };

struct Options {
    bool Help = false;
    std::string SettingsPath = "ZeniTrak.cfg";
    std::string ElementsPath = "Default.kep";
    bool AllSets = false;                      // --all: every set, whatever the set filter says
    std::vector<std::string> Names;            // --sat: only these sets; empty = all loaded
    std::optional<orbit::LocalDateTime> Now;   // --now: the computer clock's local time

    Command Action = Command::Passes;
    std::optional<orbit::LocalDateTime> Date;  // passes, ephemeris: the local date (time unused)
    int FromHour = 0;                          // ephemeris: first hour of the scan
    orbit::LocalDateTime At;                   // state: the UT instant
    int Days = 0;                              // listing: 7 or 14
    std::string OutputPath;                    // listing: the text file; empty = standard output
    std::string PdfPath;                       // listing: the printed form as a PDF file
};

// Either the options or one line telling what was wrong.
struct ParsedOptions {
    Options Values;
    std::string Error;
};

// The arguments after the program name. --help anywhere among the options wins over a missing
// command, but not over an option that came before it and was wrong.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// Strict readers of the texts the options take; years 1901..2099, real calendar dates.
std::optional<orbit::LocalDateTime> ParseDate(const std::string& text);       // YYYY-MM-DD
std::optional<orbit::LocalDateTime> ParseMinuteTime(const std::string& text); // YYYY-MM-DD hh:mm
std::optional<orbit::LocalDateTime> ParseSecondTime(const std::string& text); // YYYY-MM-DD hh:mm:ss

extern const char* const kUsage;

}  // namespace predict
