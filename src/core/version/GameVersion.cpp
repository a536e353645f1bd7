/*
 * Loads the version fields from an asset, with the four numbers required and the build name
 * optional, and formats them as text.
 */
#include "core/version/GameVersion.h"

#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

namespace quelvar {

std::string GameVersion::GetReadableVersion() const {
    // Version 1.4.2 with build 87 and the name Beta gives "Beta", then "1.4.2 Build 87" below it.
    return fmt::format("{0}\n{1}.{2}.{3} Build {4}", BuildName, Major, Minor, Patch, Build);
}

std::string GameVersion::GetBundleVersion() const {
    return fmt::format("{0}.{1}.{2}", Major, Minor, Patch);
}

void GameVersion::Load(platform::AssetReader& reader) {
    Major = reader.Required<int>("Major");
    Minor = reader.Required<int>("Minor");
    Patch = reader.Required<int>("Patch");
    Build = reader.Required<int>("Build");
    BuildName = reader.Optional<std::string>("BuildName");
}

} // namespace quelvar
