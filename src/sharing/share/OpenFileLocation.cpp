/*
 * Passes a saved file, or the folder holding it, to the platform's opener.
 */
#include "sharing/share/OpenFileLocation.h"

#include "platform/app/App.h"

namespace quelvar {

void OpenFileLocation::Open(const std::filesystem::path& path) {
    std::error_code ignored;
    // With the error code overload a failed check does not throw; it counts as "not a directory",
    // so the parent folder is opened.
    const auto folder = std::filesystem::is_directory(path, ignored) ? path : path.parent_path();
    platform::App::OpenUrl(folder.string());
}

void OpenFileLocation::OpenInExternalApp(const std::string&, const std::filesystem::path& path) {
    platform::App::OpenUrl(path.string());
}

} // namespace quelvar
