/*
 * Starts a storage request's routine on its owner and supplies the bundle step that loads share. A
 * load routine awaits LoadAssetBundle first, and RequireBundle then gives it the bundle or throws.
 * The bundle is held weakly, so it can be gone by the time it is needed.
 */
#include "core/content/Request.h"

#include "core/content/StorageManager.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/errors/EngineException.h"
#include "platform/loop/Awaitables.h"

#include <filesystem>

namespace quelvar {

platform::RoutineHandle Request::StartRequest() {
    if (!_started) {
        _started = true;
        _routine = Owner().StartRoutine(Run());
    }
    return _routine;
}

platform::Component& Request::Owner() const {
    if (!_owner) throw platform::EngineException("The storage manager that runs this request is gone");
    return *_owner;
}

// Members initialise in declared order, path before name, so the path reads bundleName before it
// is moved from. Swapping the two fields in the class would break this.
LoadRequest::LoadRequest(platform::Weak<platform::Component> owner, const std::string& directory,
                         std::string bundleName)
    : Request(std::move(owner)), _assetBundlePath((std::filesystem::path(directory) / bundleName).string()),
      _assetBundleName(std::move(bundleName)) {}

platform::Routine LoadRequest::LoadAssetBundle(std::shared_ptr<LoadRequest> self) {
    // A bundle already in the table raises no AssetBundleLoaded, so the storage does not record it
    // again.
    if (auto* recorded = StorageManager::GetLoadedAssetBundle(self->_assetBundleName)) {
        self->_loadedAssetBundle = recorded;
    } else {
        const auto load = platform::AssetBundles::Main().LoadFromFileAsync(self->_assetBundlePath);
        co_await load.Handle();
        self->AssetBundleLoaded.Invoke(load.Result().Get());
        self->_loadedAssetBundle = load.Result();
    }
    co_await platform::NextFrame();
}

platform::AssetBundle& LoadRequest::RequireBundle() const {
    if (!_loadedAssetBundle)
        throw platform::EngineException("The asset bundle " + _assetBundlePath + " is not loaded");
    return *_loadedAssetBundle;
}

} // namespace quelvar
