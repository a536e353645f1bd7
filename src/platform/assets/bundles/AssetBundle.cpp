/*
 * Turns a bundle's atlas entries into sprite atlases on request, one frame later. Both
 * asynchronous calls start a LoadLater routine and return the operation it will complete. The work
 * itself goes through Load, which keeps each atlas in _loaded by name. TakeLoaded empties that
 * store when the objects are to be kept elsewhere or destroyed.
 */
#include "platform/assets/bundles/AssetBundle.h"

#include "platform/assets/bundles/AssetBundles.h"
#include "platform/assets/bundles/SpriteAtlas.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"

namespace quelvar::platform {

namespace {

// Loads in the next frame, as long as the bundle is still there.
Routine LoadLater(Weak<AssetBundle> bundle, std::function<AssetBundle::Assets(AssetBundle&)> load,
                  AsyncOperation<AssetBundle::Assets> operation) {
    co_await NextFrame();
    // The bundle may have been unloaded during the wait, so it is checked only now. The operation
    // completes either way, with an empty list when the bundle is gone, so nobody waits on it for
    // ever.
    operation.Complete(bundle ? load(*bundle) : AssetBundle::Assets{});
}

} // namespace

AssetBundle::AssetBundle(AssetBundles& system, std::filesystem::path file, std::vector<AtlasEntry> atlases)
    : _system(system), _file(std::move(file)), _atlases(std::move(atlases)) {}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& atlas : _atlases)
        names.push_back(atlas.Name);
    return names;
}

AsyncOperation<AssetBundle::Assets> AssetBundle::LoadAllAssetsAsync() {
    AsyncOperation<Assets> operation;
    Engine::Current().Routines().Start(LoadLater(
        Weak<AssetBundle>(this),
        [](AssetBundle& bundle) {
            Assets assets;
            for (const auto& atlas : bundle._atlases)
                assets.push_back(bundle.Load(atlas));
            return assets;
        },
        operation));
    return operation;
}

AsyncOperation<AssetBundle::Assets> AssetBundle::LoadAssetAsync(std::string name) {
    AsyncOperation<Assets> operation;
    Engine::Current().Routines().Start(LoadLater(
        Weak<AssetBundle>(this),
        [name = std::move(name)](AssetBundle& bundle) {
            for (const auto& atlas : bundle._atlases) {
                if (atlas.Name == name) return Assets{bundle.Load(atlas)};
            }
            // An unknown name is not reported; the operation completes with an empty list.
            return Assets{};
        },
        operation));
    return operation;
}

std::shared_ptr<BundleAsset> AssetBundle::Load(const AtlasEntry& entry) {
    // The reference is to the slot in the map, made empty on first use and filled in place, so a
    // later request skips the texture load. Entries of the same name share a slot and get the same
    // object.
    auto& loaded = _loaded[entry.Name];
    if (!loaded)
        loaded = std::make_shared<SpriteAtlas>(entry.Name, _system.LoadTexture(entry.Texture), entry.Sprites);
    return loaded;
}

AssetBundle::Assets AssetBundle::TakeLoaded() {
    Assets assets;
    for (auto& [name, asset] : _loaded)
        assets.push_back(std::move(asset));
    _loaded.clear();
    return assets;
}

// Other holders may still share these objects, so dropping the bundle's pointers would not end
// them; each is told to Destroy.
void AssetBundle::DestroyLoaded() {
    for (const auto& asset : TakeLoaded())
        asset->Destroy();
}

} // namespace quelvar::platform
