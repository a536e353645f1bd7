#pragma once

#include <filesystem>
#include <string>

namespace quelvar::platform {

// Protected storage for secrets: a file "credentials" in the writable data
// folder that only the owner may read or write, or memory alone for a
// headless run. Values are never logged. Main thread only.
class CredentialStore {
public:
    static constexpr const char* FILE_NAME = "credentials";

    // An empty text when there is no such value (or the file is unreadable).
    static std::string Get(const std::string& name);
    // An empty value removes the name. False (and logged) when the file could not be written.
    static bool Set(const std::string& name, const std::string& value);

    static std::filesystem::path FilePath();

    // Keeps values in memory only, starting empty; the file is neither read nor written.
    static void UseMemory(bool inMemory);
};

} // namespace quelvar::platform
