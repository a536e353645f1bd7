#pragma once

#include "platform/assets/bundles/AssetBundle.h"
#include "platform/assets/bundles/AsyncOperation.h"
#include "platform/assets/bundles/SpriteAtlas.h"
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Trackable.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/RoutineHandle.h"
#include "platform/render/Sprite.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quelvar::platform {

class IRenderer;

// The engine's loadable asset bundles: loads bundle files in the background,
// unloads them with or without the objects loaded from them, releases the
// objects nobody holds any more, and passes on requests for late-bound sprite
// atlases. Textures load through its renderer. Main thread only; the loads
// run as routines of the current engine.
class AssetBundles : public Trackable {
public:
    using AtlasCallback = std::function<void(const std::shared_ptr<SpriteAtlas>& atlas)>;
    using AtlasRequestHandler = Delegate<void(const std::string& tag, const AtlasCallback& callback)>;

    explicit AssetBundles(IRenderer& renderer);
    ~AssetBundles() override;
    AssetBundles(const AssetBundles&) = delete;
    AssetBundles& operator=(const AssetBundles&) = delete;

    // The installed system (see ScopedMainBundles); until one is installed,
    // one over a headless renderer.
    static AssetBundles& Main();

    // Completes in a later frame with the bundle, or none (and an error naming
    // the file) when the file is missing, malformed or already loaded.
    AsyncOperation<Weak<AssetBundle>> LoadFromFileAsync(std::filesystem::path file);
    std::vector<AssetBundle*> LoadedBundles() const;
    // Frees the bundle. Its loaded objects are destroyed with it, or kept for
    // their holders until a release finds them unheld.
    void Unload(AssetBundle& bundle, bool unloadAllLoadedObjects);
    // In a later frame, frees every kept object of an unloaded bundle that no
    // one else holds.
    RoutineHandle UnloadUnusedAssetsAsync();
    // Objects of unloaded bundles still kept.
    size_t KeptAssetCount() const { return _keptAssets.size(); }

    // The engine asks for a late-bound atlas by its tag, handing over what to
    // call with it; every handler hears of it.
    void RequestAtlas(const std::string& tag, const AtlasCallback& callback);
    void AddAtlasRequestedHandler(AtlasRequestHandler handler);
    void RemoveAtlasRequestedHandler(const AtlasRequestHandler& handler);

    TextureId LoadTexture(const std::filesystem::path& file);

    // The atlases of a bundle file as a load reads them, without loading it; none when the
    // file is unusable. Every fault is logged as a load logs it.
    static std::optional<std::vector<AssetBundle::AtlasEntry>>
    ReadManifest(const std::filesystem::path& file);

private:
    std::unique_ptr<AssetBundle> Read(const std::filesystem::path& file);

    IRenderer& _renderer;
    std::vector<std::unique_ptr<AssetBundle>> _bundles;
    std::vector<std::shared_ptr<BundleAsset>> _keptAssets;
    std::vector<AtlasRequestHandler> _atlasRequestedHandlers;
};

// Makes a system the main one for as long as it lives, then puts back the one before.
class ScopedMainBundles {
public:
    explicit ScopedMainBundles(AssetBundles& bundles);
    ~ScopedMainBundles();
    ScopedMainBundles(const ScopedMainBundles&) = delete;
    ScopedMainBundles& operator=(const ScopedMainBundles&) = delete;

private:
    AssetBundles* _previous;
};

} // namespace quelvar::platform
