#pragma once

#include "platform/assets/bundles/AsyncOperation.h"
#include "platform/assets/bundles/BundleAsset.h"
#include "platform/lifetime/Trackable.h"
#include "platform/render/Geometry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

class AssetBundles;

// A loaded bundle file: a JSON manifest of sprite atlases, each a PNG beside
// it with named sprite rectangles:
// {"Atlases": [{"Name": "CommonAtlas", "Texture": "common_atlases.low.png",
//               "Sprites": [{"Name": "icon", "X": 0, "Y": 0, "Width": 32, "Height": 32}]}]}
// Its objects load on request, each once; the bundle system owns it.
class AssetBundle : public Trackable {
public:
    using Assets = std::vector<std::shared_ptr<BundleAsset>>;

    struct AtlasEntry {
        std::string Name;
        std::filesystem::path Texture;
        std::map<std::string, Rect, std::less<>> Sprites;
    };

    AssetBundle(AssetBundles& system, std::filesystem::path file, std::vector<AtlasEntry> atlases);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The bundle's file name ("common_atlases.low").
    std::string Name() const { return _file.filename().string(); }
    const std::filesystem::path& File() const { return _file; }
    std::vector<std::string> AssetNames() const;

    // Both complete in a later frame; an object asked for again is the same object.
    AsyncOperation<Assets> LoadAllAssetsAsync();
    // Every object that loading the named one produced; none for a name it does not hold.
    AsyncOperation<Assets> LoadAssetAsync(std::string name);

private:
    friend class AssetBundles;

    std::shared_ptr<BundleAsset> Load(const AtlasEntry& entry);
    // The objects loaded so far, which the bundle lets go of.
    Assets TakeLoaded();
    void DestroyLoaded();

    AssetBundles& _system;
    std::filesystem::path _file;
    std::vector<AtlasEntry> _atlases;
    std::map<std::string, std::shared_ptr<BundleAsset>, std::less<>> _loaded;
};

} // namespace quelvar::platform
