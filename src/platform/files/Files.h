#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar::platform::files {

// The whole file as bytes, or none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes to a temporary file beside the target, flushes it to disk and renames
// it over the target, so a failure at any point leaves the old file whole.
// Returns false (and logs) on failure.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

bool Exists(const std::filesystem::path& path);
// True when the file is gone afterwards.
bool Delete(const std::filesystem::path& path);
bool CreateFolders(const std::filesystem::path& path);

} // namespace quelvar::platform::files
