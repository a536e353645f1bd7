/*
 * Reads whole files with a size limit and replaces files in one step, so readers see the old
 * content or the new and no mixture. A write goes to a temporary file whose name carries the
 * writer's process id, is flushed, and is then renamed over the target. RemoveStaleTemporaryFiles
 * later parses that same name to find leftovers whose writer has ended, so TemporaryPathBeside and
 * TemporaryFileWriter must change together.
 */
#include "platform/files/Files.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelvar::platform::files {

namespace fs = std::filesystem;

namespace {

std::string Cause(int error) {
    return std::strerror(error);
}

std::string SizeLimitText() {
    return "larger than " + std::to_string(MAX_READ_BYTES >> 20) + " MB";
}

// Reads what an open regular file holds, up to the limit.
std::optional<std::string> ReadAll(int fd, std::string& error) {
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const auto count = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it delivered anything, so it is tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = Cause(errno);
            return std::nullopt;
        }
        // Zero means the end of the file; an empty file therefore gives an empty string, not none.
        if (count == 0) return bytes;
        // The file may have grown since it was measured.
        if (bytes.size() + static_cast<size_t>(count) > MAX_READ_BYTES) {
            error = SizeLimitText();
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::string& error) {
    // Non-blocking, so that opening a pipe with no writer does not wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Cause(errno);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat status {};
    // Asks the open descriptor and not the path, so the file checked is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        error = Cause(errno);
    } else if (!S_ISREG(status.st_mode)) {
        error = "not a regular file";
    } else if (static_cast<std::uintmax_t>(status.st_size) > MAX_READ_BYTES) {
        error = SizeLimitText();
    } else {
        bytes = ReadAll(fd, error);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::string ignored;
    return ReadFile(path, ignored);
}

namespace {

constexpr std::string_view TEMPORARY_MARK = ".tmp";

// Unique among the writers of this process and of any other, so two writes of
// the same file never share a temporary file: "NAME.tmpPID-COUNT".
fs::path TemporaryPathBeside(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    // The first write of "save.dat" by process 1234 goes to "save.dat.tmp1234-0", the next write
    // of any file to a name ending in "-1".
    auto name = path.filename().string() + std::string(TEMPORARY_MARK) + std::to_string(::getpid()) + "-" +
                std::to_string(counter++);
    return path.parent_path() / name;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id when the name is one of our temporary files.
std::optional<pid_t> TemporaryFileWriter(std::string_view name) {
    // Searches from the end, since the target's own name may contain the mark: "a.tmp.tmp12-0"
    // still gives 12. A name that begins with its last mark has no target name before it and is
    // refused.
    const auto mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const auto suffix = name.substr(mark + TEMPORARY_MARK.size());
    const auto dash = suffix.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto pid = suffix.substr(0, dash);
    // Both parts must be plain digits, so "a.tmp12-3.bak" is left alone. At most 9 digits keeps
    // the id at 999999999 or below, which fits pid_t and keeps stol from throwing.
    if (!AllDigits(pid) || !AllDigits(suffix.substr(dash + 1)) || pid.size() > 9) return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool ProcessIsGone(pid_t pid) {
    // Signal 0 delivers nothing and just tests for the process. A refusal for lack of permission
    // means that it exists, so ESRCH alone counts as gone.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself survive a power cut; a failure here loses nothing.
void SyncFolderOf(const fs::path& path) {
    // A bare file name has an empty parent path, which can't be opened, so the working folder is
    // named instead.
    const auto folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool WriteFileReplacing(const fs::path& path, std::string_view bytes) {
    // A file the reader would refuse must not take the place of one it reads.
    if (bytes.size() > MAX_READ_BYTES) {
        Log::Error("Can't write {0}: {1}", path.string(), SizeLimitText());
        return false;
    }
    const auto temporary = TemporaryPathBeside(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Can't write {0}: {1}", path.string(), std::strerror(errno));
        return false;
    }
    int error = 0;
    // The flush must come before the rename, or a power cut could leave the target's name on data
    // that had not reached the disk.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    // The first failure is the one reported, so later steps record theirs while error is still 0.
    // After any failure the rename is skipped and the target stays untouched.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        Log::Error("Can't write {0}: {1}", path.string(), std::strerror(error));
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    const auto status = fs::status(path, error);
    // A missing name, or a parent that is a file, is an ordinary "no" and is not logged.
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        Log::Error("Can't look for {0}: {1}", path.string(), error.message());
    return fs::exists(status);
}

bool Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    // Looks again instead of using the result of remove, which is false for a file that was
    // already missing.
    return !Exists(path);
}

bool CreateFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The check decides, so a folder that was there before counts as success.
    return fs::is_directory(path, error);
}

void RemoveStaleTemporaryFiles(const fs::path& folder) {
    std::error_code error;
    // Its subfolders too: the recorder writes its raw frames in one of its own.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    if (error) {
        Log::Error("Can't open the data folder {0}: {1}", folder.string(), error.message());
        return;
    }
    for (const fs::recursive_directory_iterator end; entry != end; entry.increment(error)) {
        const auto writer = TemporaryFileWriter(entry->path().filename().string());
        std::error_code ignored;
        // Files of a running process are kept, this one's included, since a write may still be
        // under way.
        if (!writer || !entry->is_regular_file(ignored) || !ProcessIsGone(*writer)) continue;
        if (fs::remove(entry->path(), ignored))
            Log::Info("Removed the stale temporary file {0}", entry->path().string());
        else
            Log::Error("Can't remove the stale temporary file {0}: {1}", entry->path().string(),
                       ignored.message());
    }
    // A failed increment turns the iterator into the end, so the loop stops and its cause is still
    // here to log.
    if (error) Log::Error("Can't list the data folder {0}: {1}", folder.string(), error.message());
}

} // namespace quelvar::platform::files
