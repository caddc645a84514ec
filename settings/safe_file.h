#pragma once
// Whole-file reads and crash-safe writes. A write goes to a new file beside the old one, is
// flushed to the disk and then renamed over the old one, so a crash or a full disk leaves either
// the old file or the new one, never a half-written one.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

namespace settings {

// No file the tracker reads comes near this size (500 element sets are about 85 KB).
inline constexpr std::size_t kMaxReadBytes = 8u * 1024u * 1024u;

// What a read gave.
struct FileRead {
    enum class Status {
        Read,        // Contents holds the file's bytes
        Missing,     // nothing of that name exists (or its folder does not)
        Unreadable,  // it exists but cannot be read: Reason tells why
    };
    Status State = Status::Missing;
    std::string Contents;
    std::string Reason;   // the system's reason, or why the file is refused
};

// Reads a regular file of at most kMaxReadBytes without ever waiting on the opening (a named
// pipe or a device is refused, not read). A UTF-8 byte-order mark at the start is skipped.
FileRead ReadFile(const std::string& path);
// The file's bytes as ReadFile gives them, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The lines of a text split at LF, each without a CR that ends it.
std::vector<std::string> TextLines(const std::string& text);
// The file's bytes when it is a readable file of at most `maxBytes` (the small one-line files of
// the window's size and the page set-up); nothing otherwise.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes);
// The words of a text, parted by blanks, tabs and line ends.
std::vector<std::string_view> Words(std::string_view text);

// The outcome of a write; Reason is the system's reason of a failure.
struct [[nodiscard]] WriteResult {
    bool Written = false;
    std::string Reason;
    explicit operator bool() const { return Written; }
};

// Replaces the file's contents; the old file is left as it was when the new contents could not
// be written. A file that is replaced keeps its permissions; a new one gets 0666 less the
// umask. A symbolic link is replaced by a regular file, not written through.
[[nodiscard]] WriteResult WriteFileSafely(const std::string& path, std::string_view contents);

// Removes the temporary files that writes of `path` killed half-way left beside it.
void RemoveStaleTemporaries(const std::string& path);
// The same for every file of `folder` whose name `isProgramFile` accepts (files named by a
// pattern, such as the monthly lists).
void RemoveStaleTemporariesIn(const std::string& folder, bool (*isProgramFile)(const std::string& fileName));

// Empty when a file the user named for output may be written: a regular file, or a name where
// nothing stands yet. Otherwise why not ("it is a symbolic link", "it is a named pipe", ...):
// such a target is never replaced.
std::string OutputTargetProblem(const std::string& path);
// WriteFileSafely for a file the user named: refuses what OutputTargetProblem refuses, and
// first removes the stale temporaries of earlier writes of it.
[[nodiscard]] WriteResult WriteOutputFile(const std::string& path, std::string_view contents);

// For a writer that cannot hand over its contents in one piece (a printer): a new empty file
// beside `path`, named as WriteFileSafely names its temporaries. Empty, with `reason`, when
// it cannot be made.
std::string CreateTemporaryBeside(const std::string& path, std::string& reason);
// Flushes a finished temporary to the disk and renames it over `path`; the temporary is
// removed when that fails.
[[nodiscard]] WriteResult CommitTemporary(const std::string& temporary, const std::string& path);

// Whether a text holds a control character (below 32, or DEL): such a text cannot stand as one
// field of a line in the program's files.
bool HoldsControlCharacter(std::string_view text);

// The start-up folder joined with a file name by the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& fileName);
// The last part of a path: the file's own name.
std::string FileNameOf(const std::string& path);

}  // namespace settings
