#pragma once

#include "platform/assets/DataAsset.h"

#include <string>

namespace quelvar {

// The game's version numbers, formatted for display.
class GameVersion : public platform::DataAsset {
public:
    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    int Build = 0;
    std::string BuildName;

    // The build name, a line break, then "major.minor.patch Build build".
    std::string GetReadableVersion() const;
    // "major.minor.patch".
    std::string GetBundleVersion() const;
    std::string GetBuildNumber() const { return std::to_string(Build); }

    void Load(platform::AssetReader& reader) override;
};

} // namespace quelvar
