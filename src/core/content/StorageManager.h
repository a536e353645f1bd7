#pragma once

#include "core/content/LoadAssetRequest.h"
#include "core/content/LoadAssetsRequest.h"
#include "core/content/UnloadRequest.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/assets/bundles/SpriteAtlas.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// The asset-bundle storage of the process: which bundles are loaded, in all
// and per scene, the requests that load and unload them, and the binding of
// the sprite atlases the engine asks for to the atlases those loads bring
// in. All its state is process-wide; the component on the game manager's
// object runs the requests' routines.
class StorageManager : public platform::Component {
public:
    static constexpr double MAX_WAIT_TIME_FOR_ATLAS_REQUEST = 2;

    // The storage manager that runs the requests, or none.
    static StorageManager* Instance() { return _instance.Get(); }

    template <typename T>
    static std::shared_ptr<LoadAssetsRequest<T>> CreateLoadAssetsRequest(const std::string& directory,
                                                                         std::string bundleName) {
        Initialize();
        auto request = std::make_shared<LoadAssetsRequest<T>>(Owner(), directory, std::move(bundleName));
        AttachLoadHandlers(*request);
        return request;
    }
    template <typename T>
    static std::shared_ptr<LoadAssetRequest<T>>
    CreateLoadAssetRequest(const std::string& directory, std::string bundleName, std::string assetName) {
        Initialize();
        auto request = std::make_shared<LoadAssetRequest<T>>(Owner(), directory, std::move(bundleName),
                                                             std::move(assetName));
        AttachLoadHandlers(*request);
        return request;
    }

    // Nothing to unload before any bundle was recorded; throws EngineException
    // for a scene without recorded bundles once some were.
    static std::shared_ptr<UnloadRequest> CreateUnloadSceneBundlesRequest(std::string_view sceneName,
                                                                          bool unloadAllUnusedObjects,
                                                                          bool unloadAllUnusedAssets);
    static std::shared_ptr<UnloadRequest> CreateUnloadAllAssetBundlesRequest(bool unloadAllUnusedObjects,
                                                                             bool unloadAllUnusedAssets);
    static std::shared_ptr<UnloadRequest>
    CreateUnloadAssetBundlesRequest(std::vector<platform::Weak<platform::AssetBundle>> bundles,
                                    bool unloadAllUnusedObjects, bool unloadAllUnusedAssets);
    static std::shared_ptr<UnloadRequest>
    CreateUnloadAssetRequest(platform::Weak<platform::AssetBundle> bundle, bool unloadAllUnusedObjects,
                             bool unloadAllUnusedAssets);

    static bool IsBundleLoaded(std::string_view bundleName) {
        return GetLoadedAssetBundle(bundleName) != nullptr;
    }
    static platform::AssetBundle* GetLoadedAssetBundle(std::string_view bundleName);

    // The scene a transition loads, and the one it leaves: a scene of the
    // scavenge phase or the tutorial ("Scav", "Tut" in its name) counts as "Scavenge_start".
    static void SetCurrentLoadingInfo(std::optional<std::string> sceneToLoad,
                                      std::optional<std::string> sceneToLeave);
    static const std::optional<std::string>& CurrentlyLoadedSceneName();
    static const std::optional<std::string>& CurrentlyUnloadedSceneName();
    static void SetCurrentlyLoadedSceneName(std::optional<std::string> name);
    static void SetCurrentlyUnloadedSceneName(std::optional<std::string> name);

    // Registers the atlas-request handler once.
    static void Initialize();
    static void OnAssetBundleLoaded(platform::AssetBundle* bundle);
    static void OnAssetsLoaded(const platform::AssetBundle::Assets& assets);
    static void OnAssetBundlesUnloaded(const std::vector<std::string>& bundleNames);

    // No atlas request and no loaded atlas waits (also before any bundle request).
    static bool AreAllAtlasesAssigned();
    // Waits until the loaded atlases match the requests in number, or 2 s of
    // real time, then hands each requested atlas to its request and forgets the rest.
    static platform::Routine AssignSpriteAtlases();

    // Forgets every table, as at the start of the process.
    static void ResetState();

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override;

private:
    static platform::Weak<platform::Component> Owner();
    static void AttachLoadHandlers(LoadRequest& request);
    static std::shared_ptr<UnloadRequest>
    CreateUnloadRequest(std::vector<platform::Weak<platform::AssetBundle>> bundles, bool logEachName,
                        bool unloadAllUnusedObjects, bool unloadAllUnusedAssets);
    static void OnAtlasRequested(const std::string& tag,
                                 const platform::AssetBundles::AtlasCallback& callback);
    // The scene a bundle belongs to: the named one, else the active scene.
    static std::string SceneOr(const std::optional<std::string>& scene);

    inline static platform::Weak<StorageManager> _instance;
};

} // namespace quelvar
