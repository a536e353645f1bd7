#pragma once

#include "core/content/Request.h"
#include "platform/loop/Awaitables.h"

#include <memory>
#include <string>

namespace quelvar {

// Loads a bundle and then the one object of type T with the given name.
template <typename T> class LoadAssetRequest : public LoadRequest {
public:
    LoadAssetRequest(platform::Weak<platform::Component> owner, const std::string& directory,
                     std::string bundleName, std::string assetName)
        : LoadRequest(std::move(owner), directory, std::move(bundleName)), _assetName(std::move(assetName)) {}

    // None when the bundle holds no such object of type T.
    const std::shared_ptr<T>& Asset() const { return _asset; }

protected:
    platform::Routine Run() override {
        return RunShared(std::static_pointer_cast<LoadAssetRequest>(shared_from_this()));
    }

private:
    static platform::Routine RunShared(std::shared_ptr<LoadAssetRequest> self) {
        co_await self->Owner().StartRoutine(LoadAssetBundle(self));
        const auto load = self->RequireBundle().LoadAssetAsync(self->_assetName);
        co_await load.Handle();
        self->_asset = load.Result().empty() ? nullptr : std::dynamic_pointer_cast<T>(load.Result().front());
        self->AssetsLoaded.Invoke(load.Result());
        self->SetIsDone(true);
        co_await platform::NextFrame();
    }

    std::string _assetName;
    std::shared_ptr<T> _asset;
};

} // namespace quelvar
