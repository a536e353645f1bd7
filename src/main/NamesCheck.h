#pragma once

#include "ContentCheckReport.h"
#include "GameFilesCheck.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// A picture name the content's assets read, with where they read it.
struct PictureRead {
    std::string File;
    std::string Guid;
    std::string Field;
    std::string Name;
};

// Names the game looks up: each picture read is in an atlas, each term has a text in every
// language, each sound event and bus the content names is in the sound table, and each asset of
// a kind the registries hold is in one (else a saved record naming it is lost).
void CheckNames(const std::filesystem::path& contentDir, const platform::AssetDatabase& database,
                const GameFiles& files, const std::vector<PictureRead>& pictures, ContentCheckReport& report);

} // namespace quelvar
