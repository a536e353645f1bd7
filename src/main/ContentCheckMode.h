#pragma once

#include "ContentCheckReport.h"

#include <filesystem>
#include <iosfwd>

namespace quelvar {

// Loads the folder's assets with every game type, as the game does, and runs
// the authoring checks over its graphs.
ContentCheckReport CheckContentFolder(const std::filesystem::path& assetsFolder);

// Everything the game reads from its content folder, read as the game reads it: the data
// assets and pack lists with their graphs, the files beside them, the scene settings as the
// scenes ask for them, the names the game looks up, and the data that would stop a run.
ContentCheckReport CheckGameContent(const std::filesystem::path& contentDir);

// The game's --check-content: checks contentDir, writes every report to out and
// answers the exit status (1 when anything is in error).
int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out);

} // namespace quelvar
