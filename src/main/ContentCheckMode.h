#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace quelvar {

// What the content check found in one folder of assets: the load's reports
// and the graphs' authoring messages, each naming its file.
struct ContentCheckReport {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    std::vector<std::string> Infos;
};

// Loads the folder's assets with every game type, as the game does, and runs
// the authoring checks over its graphs.
ContentCheckReport CheckContentFolder(const std::filesystem::path& assetsFolder);

// The game's --check-content: checks contentDir/assets, writes every report to
// out and answers the exit status (1 when anything is in error).
int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out);

} // namespace quelvar
