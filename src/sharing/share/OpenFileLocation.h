#pragma once

#include <filesystem>

namespace quelvar {

// Shows a saved file to the player. On the desktop the file's folder (or the
// folder itself) goes to the platform's opener; a failure to open is ignored.
class OpenFileLocation {
public:
    static void Open(const std::filesystem::path& path);
};

} // namespace quelvar
