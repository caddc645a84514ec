#pragma once
// Whole-file reads and crash-safe writes. A write goes to a new file beside the old one, is
// flushed to the disk and then renamed over the old one, so a crash or a full disk leaves either
// the old file or the new one, never a half-written one.
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces the file's contents; false when the new contents could not be written, in which
// case the old file is left as it was.
bool WriteFileSafely(const std::string& path, std::string_view contents);
// The same, telling in `reason` why a write failed ("Permission denied").
bool WriteFileSafely(const std::string& path, std::string_view contents, std::string& reason);
// The start-up folder joined with a file name by the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& fileName);

}  // namespace settings
