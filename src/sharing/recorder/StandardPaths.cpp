/*
 * Resolves the folder that RecorderBase::Init falls back on when no save folder has been set.
 */
#include "sharing/recorder/StandardPaths.h"

#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"

namespace quelvar::sharing {

std::filesystem::path GifsDataDirectory() {
    auto folder = platform::files::WritableDataFolder() / "GIFs";
    platform::files::CreateFolders(folder);
    return folder;
}

} // namespace quelvar::sharing
