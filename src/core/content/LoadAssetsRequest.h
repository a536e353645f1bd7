/*
 * Collects a bundle's whole content as typed pointers, on top of the shared bundle-loading step.
 * The routine awaits the bundle, then its objects, casts them, tells the subscribers and only then
 * marks the request done.
 */
#pragma once

#include "core/content/Request.h"
#include "platform/errors/EngineException.h"
#include "platform/loop/Awaitables.h"

#include <memory>
#include <vector>

namespace quelvar {

// Loads a bundle and then every object in it, each of type T.
template <typename T> class LoadAssetsRequest : public LoadRequest {
public:
    using LoadRequest::LoadRequest;

    const std::vector<std::shared_ptr<T>>& AllAssets() const { return _allAssets; }

protected:
    platform::Routine Run() override {
        return RunShared(std::static_pointer_cast<LoadAssetsRequest>(shared_from_this()));
    }

private:
    // The shared pointer parameter lives in the coroutine frame, so the request outlasts its
    // creator's reference while the routine is suspended.
    static platform::Routine RunShared(std::shared_ptr<LoadAssetsRequest> self) {
        co_await self->Owner().StartRoutine(LoadAssetBundle(self));
        const auto load = self->RequireBundle().LoadAllAssetsAsync();
        co_await load.Handle();
        self->_allAssets.clear();
        for (const auto& asset : load.Result()) {
            auto typed = std::dynamic_pointer_cast<T>(asset);
            // One object of another type fails the whole request: neither AssetsLoaded nor the
            // done flag is reached.
            if (!typed)
                throw platform::EngineException("Asset " + asset->Name() + " is not of the type asked for");
            self->_allAssets.push_back(std::move(typed));
        }
        if (self->AssetsLoaded.SubscribersCount() > 0) self->AssetsLoaded.Invoke(load.Result());
        // Set after the event, so code polling IsDone finds the handlers already run.
        self->SetIsDone(true);
        co_await platform::NextFrame();
    }

    std::vector<std::shared_ptr<T>> _allAssets;
};

} // namespace quelvar
