#pragma once

#include "core/content/AssetBundleData.h"

#include <string>
#include <vector>

namespace quelvar {

// A named group of asset bundles; only its sprite atlases are loaded.
struct ContentPack {
    std::string Name;
    // A disabled pack is skipped.
    bool Enabled = true;
    std::vector<AssetBundleData> Events;
    std::vector<AssetBundleData> Decks;
    std::vector<AssetBundleData> SpriteAtlases;

    ContentPack() = default;
    ContentPack(std::string name, bool enabled) : Name(std::move(name)), Enabled(enabled) {}
    // Reads "Name", "Enabled" and the three bundle lists under their names.
    static ContentPack Read(platform::AssetReader& reader);
};

} // namespace quelvar
