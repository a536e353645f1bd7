#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quelvar::platform::files {

// One game per data folder: two would write each other's saves over. The lock
// is "<folder>/.lock", held while this object lives and let go by the system
// when the process ends, however it ends.
class DataFolderLock {
public:
    // The lock, or none with the cause in `error` (another game holds it, or
    // the folder cannot be opened).
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd;
};

} // namespace quelvar::platform::files
