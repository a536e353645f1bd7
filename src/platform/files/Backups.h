#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quelvar::platform::files {

// A file the game could not use is kept beside itself as
// "NAME.unread-YYYYMMDD-HHMMSS" (UTC) instead of being written over.
inline constexpr const char* BACKUP_MARK = ".unread-";
inline constexpr int MAX_BACKUPS_PER_FILE = 3;

enum class BackupMode {
    Move, // the file leaves its name: nothing reads it again
    Copy, // the file stays and is read as before
};

// Keeps the file under a new backup name and removes the oldest backups
// beyond MAX_BACKUPS_PER_FILE (logged). Returns the backup's path, or none
// with the cause in `error`.
std::optional<std::filesystem::path> KeepBackup(const std::filesystem::path& path, BackupMode mode,
                                                std::string& error);

} // namespace quelvar::platform::files
