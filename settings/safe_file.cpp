/*
 * Reads whole files within limits and replaces files through a temporary made beside them.
 * ReadFile opens without blocking, refuses anything but a regular file of at most kMaxReadBytes,
 * reads to the end and drops a leading byte-order mark; ReadWholeFile and ReadSmallFile build on
 * it. WriteFileSafely makes a temporary, copies the old permissions, writes, flushes, renames it
 * over the target and flushes the folder. CreateTemporaryBeside and CommitTemporary split that
 * same sequence for a caller that fills the file itself, and IsTemporaryOf recognises the shared
 * name pattern so leftovers can be removed.
 */
#include "settings/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>

namespace settings {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A temporary file is named "<file>.tmp-" and six letters or digits.
constexpr std::string_view kTemporaryMark = ".tmp-";
// Six of the 62 characters in kLetters give 62^6, about 5.7e10, names for each file.
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string SystemReason(int error)
{
    return std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // A negative descriptor stands for none and is never closed; copying is deleted so each
    // descriptor is closed once.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        // write may take fewer bytes than offered, so the loop sends the rest; an interrupted call
        // is retried.
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

std::string TemporaryName(const std::string& path)
{
    // Each thread has its own engine, seeded once from random_device, so threads never share its
    // state.
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name = path + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += kLetters[pick(random)];
    return name;
}

bool IsTemporaryOf(const std::string& entry, const std::string& fileName)
{
    const std::string prefix = fileName + std::string(kTemporaryMark);
    // For "a.cfg": "a.cfg.tmp-AB12cd" matches, "a.cfg.tmp-AB12c" is one letter short, and
    // "a.cfg.tmp-AB12c!" holds a character outside kLetters.
    if (entry.size() != prefix.size() + kTemporaryLetters || entry.compare(0, prefix.size(), prefix) != 0) return false;
    return entry.find_first_not_of(kLetters, prefix.size()) == std::string::npos;
}

std::string FolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, so "." keeps open and folder listing on the current folder.
    return folder.empty() ? std::string(".") : folder.string();
}

// The rename reaches the disk only with the folder; a folder that cannot be flushed (some file
// systems refuse it) still holds the new file.
void SyncFolder(const std::string& path)
{
    const Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result of fsync is ignored, because the rename has already happened.
    if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace

FileRead ReadFile(const std::string& path)
{
    FileRead result;
    const auto refuse = [&result](std::string reason) {
        result.State = FileRead::Status::Unreadable;
        result.Reason = std::move(reason);
        return result;
    };
    // Non-blocking, so that a named pipe without a writer cannot hold the opening up.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int error = errno;
        // A missing file or folder leaves State at Missing but still sets Reason; any other
        // failure makes it Unreadable.
        if (error == ENOENT || error == ENOTDIR) {
            result.Reason = SystemReason(error);
            return result;
        }
        return refuse(SystemReason(error));
    }
    struct stat info {};
    // The checks use fstat on the opened descriptor, so they describe the file that is then read.
    if (::fstat(file.get(), &info) != 0) return refuse(SystemReason(errno));
    if (S_ISDIR(info.st_mode)) return refuse("it is a folder");
    if (!S_ISREG(info.st_mode)) return refuse("it is not a regular file");
    const std::string tooLarge = "it is larger than " + std::to_string(kMaxReadBytes / (1024 * 1024)) + " MB";
    // The size is checked before any buffer is made, so an oversized file takes no memory.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadBytes) return refuse(tooLarge);

    // The file may grow while it is read: one byte more than the limit tells.
    std::string contents(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        // The buffer is one byte larger than the reported size, so an unchanged file ends with a
        // zero read and never gets here; only a file that grew does. Example: st_size 100 gives
        // 101 bytes, and once all 101 fill, the buffer grows to min(101*2+4096, kMaxReadBytes+1),
        // which is 4298.
        if (used == contents.size()) {
            if (contents.size() > kMaxReadBytes) return refuse(tooLarge);
            contents.resize(std::min(contents.size() * 2 + 4096, kMaxReadBytes + 1));
        }
        const ssize_t n = ::read(file.get(), contents.data() + used, contents.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(SystemReason(errno));
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > kMaxReadBytes) return refuse(tooLarge);
    contents.resize(used);
    if (contents.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) contents.erase(0, kByteOrderMark.size());
    result.State = FileRead::Status::Read;
    result.Contents = std::move(contents);
    return result;
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // "a\r\nb\n" gives "a" and "b": a final line end adds no empty line, while "a\n\nb" keeps
        // the empty middle one, and an empty text gives none. Only one CR before each LF is
        // removed.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    FileRead read = ReadFile(path);
    if (read.State != FileRead::Status::Read) return std::nullopt;
    return std::move(read.Contents);
}

namespace {

// Why no temporary could be made beside `path`: the system's reason, except that a folder that
// exists but takes no new files (such as /proc) is not said to be missing.
std::string CreateFailure(const std::string& path, int error)
{
    std::error_code ec;
    // Writing under /proc, for example, fails with ENOENT although the folder exists; this case is
    // named instead of a missing folder.
    if (error == ENOENT && std::filesystem::is_directory(FolderOf(path), ec))
        return "its folder " + FolderOf(path) + " does not take new files";
    return SystemReason(error);
}

// A new temporary beside `path` opened for writing, created with the mode wanted so that the
// umask is applied by the system and never read; -1 with `error` set when none can be made.
int OpenTemporary(const std::string& path, std::string& temporary, int& error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryName(path);
        // O_EXCL fails on any existing name, a symbolic link included, so an existing file is
        // never opened. Only EEXIST leads to another name, for up to 100 tries.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

// A regular file's permissions are kept by its replacement.
int KeepMode(int fd, const std::string& path)
{
    struct stat old {};
    // stat follows a link, so a link to a regular file gives its target's mode; masking with 07777
    // also keeps the set-id and sticky bits. With no old regular file nothing is changed, and the
    // file keeps 0666 less the umask.
    if (::stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return 0;
    return ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
}

}  // namespace

WriteResult WriteFileSafely(const std::string& path, std::string_view contents)
{
    const auto failed = [](int error) { return WriteResult{false, SystemReason(error)}; };
    struct stat old {};
    // A folder, or a link to one, is refused before any temporary is made.
    if (::stat(path.c_str(), &old) == 0 && S_ISDIR(old.st_mode)) return failed(EISDIR);

    std::string temporary;
    int error = 0;
    const int fd = OpenTemporary(path, temporary, error);
    if (fd < 0) return WriteResult{false, CreateFailure(path, error)};

    error = KeepMode(fd, path);
    // Each step runs only while error is 0, so the first failure is the one reported. The fsync
    // comes before the rename, so the renamed file already holds its data.
    if (error == 0) error = WriteAll(fd, contents);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // Close always runs, but its error counts only when nothing failed before.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failed(error);
    }
    SyncFolder(path);
    return WriteResult{true, {}};
}

std::string OutputTargetProblem(const std::string& path)
{
    struct stat info {};
    // lstat looks at the name itself, not at what a link points to. Any failure, such as no file
    // of that name, gives an empty result and leaves the outcome to the write.
    if (::lstat(path.c_str(), &info) != 0) return {};
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (S_ISFIFO(info.st_mode)) return "it is a named pipe";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device";
    if (S_ISSOCK(info.st_mode)) return "it is a socket";
    return "it is not a regular file";
}

WriteResult WriteOutputFile(const std::string& path, std::string_view contents)
{
    const std::string problem = OutputTargetProblem(path);
    if (!problem.empty()) return WriteResult{false, problem};
    RemoveStaleTemporaries(path);
    return WriteFileSafely(path, contents);
}

std::string CreateTemporaryBeside(const std::string& path, std::string& reason)
{
    std::string temporary;
    int error = 0;
    const int fd = OpenTemporary(path, temporary, error);
    if (fd < 0) {
        reason = CreateFailure(path, error);
        return {};
    }
    // The mode is copied now, so the file keeps its permissions when CommitTemporary renames it;
    // the caller reopens the returned name to fill it.
    error = KeepMode(fd, path);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        reason = SystemReason(error);
        return {};
    }
    return temporary;
}

WriteResult CommitTemporary(const std::string& temporary, const std::string& path)
{
    int error = 0;
    // The temporary is opened only to flush what the caller wrote. Without O_CREAT, a temporary
    // that has gone fails here.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (fd >= 0 && ::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return WriteResult{false, SystemReason(error)};
    }
    SyncFolder(path);
    return WriteResult{true, {}};
}

void RemoveStaleTemporaries(const std::string& path)
{
    const std::string fileName = FileNameOf(path);
    std::error_code ec;
    std::filesystem::directory_iterator entries(FolderOf(path), std::filesystem::directory_options::skip_permission_denied,
                                                ec);
    if (ec) return;
    for (const auto& entry : entries) {
        if (!IsTemporaryOf(entry.path().filename().string(), fileName)) continue;
        // Only a plain file of that name is one of ours; a link or a folder is left alone.
        std::error_code statusError;
        // symlink_status does not follow the entry, so a link with a matching name is kept; a
        // failed removal is ignored.
        if (entry.symlink_status(statusError).type() != std::filesystem::file_type::regular) continue;
        std::filesystem::remove(entry.path(), statusError);
    }
}

void RemoveStaleTemporariesIn(const std::string& folder, bool (*isProgramFile)(const std::string& fileName))
{
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder, std::filesystem::directory_options::skip_permission_denied, ec);
    if (ec) return;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        const std::size_t mark = name.rfind(kTemporaryMark);
        // rfind takes the last ".tmp-", and a name that starts with it has no file name before it.
        // "March.lst.tmp-Ab3dE9" gives "March.lst", which isProgramFile then judges.
        if (mark == std::string::npos || mark == 0) continue;
        const std::string fileName = name.substr(0, mark);
        if (!isProgramFile(fileName) || !IsTemporaryOf(name, fileName)) continue;
        std::error_code statusError;
        if (entry.symlink_status(statusError).type() != std::filesystem::file_type::regular) continue;
        std::filesystem::remove(entry.path(), statusError);
    }
}

bool HoldsControlCharacter(std::string_view text)
{
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) return true;
    return false;
}

std::string JoinPath(const std::string& folder, const std::string& fileName)
{
    // With the / operator, an absolute fileName replaces folder entirely; "dir" and "x" give
    // "dir/x".
    return (std::filesystem::path(folder) / fileName).string();
}

std::string FileNameOf(const std::string& path)
{
    // "/a/b.ini" gives "b.ini"; a path ending in '/' gives an empty name.
    return std::filesystem::path(path).filename().string();
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes)
{
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
    // A missing path makes file_size fail, so it gives nothing before ReadWholeFile makes its own
    // checks.
    if (ec || bytes > maxBytes) return std::nullopt;
    return ReadWholeFile(path);
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(" \t\r\n", start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        // Runs of separators leave no empty words. The views point into text, so text must outlive
        // them: "portrait  15.0\r\n" gives "portrait" and "15.0".
        if (stop > start) words.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return words;
}

}  // namespace settings
