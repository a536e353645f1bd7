/*
 * Unloads a list of weakly held bundles one by one and reports the names of those it unloaded. Run
 * passes a shared pointer to the request into the coroutine, which does the unloading, may wait
 * for a sweep of unused assets, raises the event and then marks the request done. A request over
 * no bundles takes a shortcut that only marks it done.
 */
#include "core/content/UnloadRequest.h"

#include "platform/assets/bundles/AssetBundles.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"

namespace quelvar {

std::shared_ptr<UnloadRequest> UnloadRequest::NothingToUnload(platform::Weak<platform::Component> owner) {
    auto request = std::make_shared<UnloadRequest>(
        std::move(owner), std::vector<platform::Weak<platform::AssetBundle>>{}, false, false, false);
    request->_nothingToUnload = true;
    return request;
}

UnloadRequest::UnloadRequest(platform::Weak<platform::Component> owner,
                             std::vector<platform::Weak<platform::AssetBundle>> bundles, bool logEachName,
                             bool unloadAllUnusedObjects, bool unloadAllUnusedAssets)
    : Request(std::move(owner)), _assetBundlesToUnload(std::move(bundles)), _logEachName(logEachName),
      _unloadAllUnusedObjects(unloadAllUnusedObjects), _unloadAllUnusedAssets(unloadAllUnusedAssets) {
    if (unloadAllUnusedObjects && unloadAllUnusedAssets) {
        platform::Log::Info(
            "Releasing unreferenced assets is needless here: the unloaded bundles destroy their "
            "objects themselves.");
    }
}

platform::Routine UnloadRequest::Run() {
    // The coroutine's frame holds this shared pointer, so the request stays alive across the waits
    // even if the caller drops it. The request must already be owned by a shared_ptr.
    return RunShared(std::static_pointer_cast<UnloadRequest>(shared_from_this()));
}

platform::Routine UnloadRequest::RunShared(std::shared_ptr<UnloadRequest> self) {
    if (self->_nothingToUnload) {
        self->SetIsDone(true);
        co_return;
    }
    std::vector<std::string> unloaded;
    for (const auto& bundle : self->_assetBundlesToUnload) {
        if (!bundle) continue;
        unloaded.push_back(bundle->Name());
        if (self->_logEachName) platform::Log::Info(bundle->Name());
        platform::AssetBundles::Main().Unload(*bundle, self->_unloadAllUnusedObjects);
    }
    if (self->_unloadAllUnusedAssets) co_await platform::AssetBundles::Main().UnloadUnusedAssetsAsync();
    // Handlers get the names before the request counts as done; bundles that were already gone are
    // not in the list.
    self->AssetBundleUnloaded.Invoke(unloaded);
    self->SetIsDone(true);
    co_await platform::NextFrame();
}

} // namespace quelvar
