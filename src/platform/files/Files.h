#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar::platform::files {

// Far above any save or content file, far below what would exhaust memory.
inline constexpr std::uintmax_t MAX_READ_BYTES = std::uintmax_t(64) << 20;

// The whole of a regular file as bytes, or none with the cause in `error`
// ("No such file or directory", "not a regular file", "larger than 64 MB").
// Devices, pipes and folders are refused unread, so none can hang or flood a read.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error);
// The same for callers that need no cause.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes to a temporary file beside the target, flushes it to disk and renames
// it over the target, so a failure at any point leaves the old file whole.
// Returns false (and logs) on failure, also for more than MAX_READ_BYTES.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// False when the file is missing; a check that fails for another cause (a
// folder that may not be entered) is logged with it and answers false too.
bool Exists(const std::filesystem::path& path);
// True when the file is gone afterwards.
bool Delete(const std::filesystem::path& path);
bool CreateFolders(const std::filesystem::path& path);

// Deletes the temporary files that writes of a process now gone left in the
// folder or any folder below it (a write killed midway). A folder that can't be listed is logged with its
// cause.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

} // namespace quelvar::platform::files
