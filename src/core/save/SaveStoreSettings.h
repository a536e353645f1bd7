#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quelvar {

// The secrets of the save store: every save file of every build is encrypted
// with them, so they never change once files exist. Never log them.
struct SaveStoreSettings {
    // Where the shipped settings live, under the read-only data folder.
    static constexpr const char* DEFAULT_FILE = "settings/save_store.json";

    std::string PassPhrase;
    std::string Salt;

    // Reads {"strPassword": ..., "strSalt": ...}; logs an error naming the file
    // and the field, and gives none, when the file or a field is unusable.
    static std::optional<SaveStoreSettings> ReadFile(const std::filesystem::path& file);
    // The shipped settings file.
    static std::optional<SaveStoreSettings> ReadDefault();
};

} // namespace quelvar
