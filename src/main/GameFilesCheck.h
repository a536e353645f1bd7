#pragma once

#include "ContentCheckReport.h"

#include "platform/audio/SoundTable.h"

#include <filesystem>
#include <set>
#include <string>

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// What the files beside the data assets give the rest of the check.
struct GameFiles {
    // Every picture of the atlases the enabled packs load.
    std::set<std::string, std::less<>> SpriteNames;
    platform::SoundTable Sounds;
};

// Reads every file the game reads beside its data assets, through the game's own readers:
// the pack list's atlas manifests and their pictures, the terms, the scene settings files, the
// sound table and each sound it names, and the settings. What a reader logs is a finding.
// The database holds the content's assets; the terms are loaded into the game's localisation.
GameFiles CheckGameFiles(const std::filesystem::path& contentDir, const platform::AssetDatabase& database,
                         ContentCheckReport& report);

} // namespace quelvar
