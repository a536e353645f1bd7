/*
 * Holds the paths of the two data folders in one shared record guarded by a mutex, so they can be
 * set and read from different threads. The setters store a path; the writable one is resolved
 * against the environment and created at the time it is asked for, the read-only one is returned
 * as stored.
 */
#include "platform/files/DataFolders.h"

#include "platform/log/Log.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace quelvar::platform::files {

namespace fs = std::filesystem;

namespace {

constexpr const char* PRODUCT_FOLDER = "Quelvar";
constexpr const char* DEFAULT_READ_ONLY_FOLDER = "content";

struct Folders {
    std::mutex Mutex;
    fs::path Writable;
    fs::path ReadOnly = DEFAULT_READ_ONLY_FOLDER;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
Folders& TheFolders() {
    static Folders folders;
    return folders;
}

fs::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

fs::path HomeFolder() {
    if (auto home = Environment("HOME"); !home.empty()) return home;
    // The user database stands in when HOME is unset or empty.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return fs::current_path();
}

fs::path ResolveWritable(const fs::path& chosen) {
    if (!chosen.empty()) return chosen;
    // A variable set to nothing gives an empty path and so counts as unset.
    if (auto folder = Environment("QUELVAR_DATA_DIR"); !folder.empty()) return folder;
    // The base-directory rules say a relative XDG_DATA_HOME is to be ignored.
    if (auto data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / PRODUCT_FOLDER;
    return HomeFolder() / ".local" / "share" / PRODUCT_FOLDER;
}

} // namespace

void SetWritableDataFolder(fs::path folder) {
    auto& folders = TheFolders();
    std::lock_guard lock(folders.Mutex);
    folders.Writable = std::move(folder);
}

fs::path WritableDataFolder() {
    auto& folders = TheFolders();
    std::lock_guard lock(folders.Mutex);
    // Resolved anew on each call and not stored, so Writable stays empty until a folder is chosen.
    auto folder = ResolveWritable(folders.Writable);
    std::error_code error;
    fs::create_directories(folder, error);
    // Finding something other than a folder at the path need not set an error by itself, so one is
    // supplied for the log.
    if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
    if (error) Log::Error("Can't create the data folder {0}: {1}", folder.string(), error.message());
    return folder;
}

void SetReadOnlyDataFolder(fs::path folder) {
    auto& folders = TheFolders();
    std::lock_guard lock(folders.Mutex);
    folders.ReadOnly = folder.empty() ? fs::path(DEFAULT_READ_ONLY_FOLDER) : std::move(folder);
}

fs::path ReadOnlyDataFolder() {
    auto& folders = TheFolders();
    std::lock_guard lock(folders.Mutex);
    return folders.ReadOnly;
}

} // namespace quelvar::platform::files
