#pragma once

#include <filesystem>
#include <string>

namespace quelvar {

// Shows a saved file to the player. On the desktop the file's folder (or the
// folder itself) goes to the platform's opener; a failure to open is ignored.
class OpenFileLocation {
public:
    static void Open(const std::filesystem::path& path);
    // The file itself with the system's program for it; the text names nothing here.
    static void OpenInExternalApp(const std::string& text, const std::filesystem::path& path);
};

} // namespace quelvar
