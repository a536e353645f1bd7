/*
 * Keeps a second process out of a data folder through a non-blocking flock on a file inside it.
 * The open descriptor is the lock, and closing it lets go.
 */
#include "platform/files/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace quelvar::platform::files {

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    const auto path = folder / ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "can't open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The text is built before close, which may change errno.
        error = errno == EWOULDBLOCK ? "another game is using the data folder " + folder.string()
                                     : "can't lock " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

// Leaves -1 behind, so the moved-from object closes nothing and the descriptor has one owner.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

} // namespace quelvar::platform::files
