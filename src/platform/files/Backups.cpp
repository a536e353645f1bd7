/*
 * Sets a file aside under a time-stamped name in its own folder, then prunes the older backups of
 * that file. KeepBackup picks a free name, moves or copies the file to it and, once that has
 * worked, lists the backups by name prefix and removes from the front of the sorted list. No state
 * is kept between calls: the names in the folder are the record.
 */
#include "platform/files/Backups.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace quelvar::platform::files {

namespace fs = std::filesystem;

namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Two backups in one second get "-2", "-3"..., which sort after the first.
fs::path FreeBackupName(const fs::path& path) {
    const auto base = path.string() + BACKUP_MARK + UtcStamp();
    fs::path candidate = base;
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    for (int number = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++number)
        candidate = base + "-" + std::to_string(number);
    return candidate;
}

// Backups of the file, oldest first: their stamps sort as their names do.
std::vector<fs::path> BackupsOf(const fs::path& path) {
    std::vector<fs::path> found;
    const auto prefix = path.filename().string() + BACKUP_MARK;
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(prefix)) found.push_back(entry->path());
    }
    std::ranges::sort(found);
    return found;
}

void RemoveOldBackups(const fs::path& path) {
    auto backups = BackupsOf(path);
    // With a limit of 3, a fourth backup makes this run once and remove the first in the list. The
    // entry is erased from the list even when its file can't be removed, so the loop ends.
    while (backups.size() > static_cast<size_t>(MAX_BACKUPS_PER_FILE)) {
        std::error_code error;
        if (fs::remove(backups.front(), error))
            Log::Info("Removed the oldest backup {0}", backups.front().string());
        else
            Log::Error("Can't remove the old backup {0}: {1}", backups.front().string(), error.message());
        backups.erase(backups.begin());
    }
}

} // namespace

std::optional<fs::path> KeepBackup(const fs::path& path, BackupMode mode, std::string& error) {
    const auto backup = FreeBackupName(path);
    std::error_code failure;
    if (mode == BackupMode::Move)
        fs::rename(path, backup, failure);
    else
        fs::copy_file(path, backup, fs::copy_options::none, failure);
    if (failure) {
        error = failure.message();
        return std::nullopt;
    }
    // Pruning waits until the new backup exists, so a failed move or copy costs no older one.
    RemoveOldBackups(path);
    return backup;
}

} // namespace quelvar::platform::files
