#pragma once

#include "core/content/Request.h"

#include <string>
#include <vector>

namespace quelvar {

// Unloads bundles, optionally with the objects loaded from them, and
// optionally releases every unreferenced object afterwards.
class UnloadRequest : public Request {
public:
    // Over no bundles at all: it only completes.
    static std::shared_ptr<UnloadRequest> NothingToUnload(platform::Weak<platform::Component> owner);
    // logEachName: the name of every bundle is logged as it goes.
    UnloadRequest(platform::Weak<platform::Component> owner,
                  std::vector<platform::Weak<platform::AssetBundle>> bundles, bool logEachName,
                  bool unloadAllUnusedObjects, bool unloadAllUnusedAssets);

    // Raised with the names of the bundles unloaded.
    GenericEvent<const std::vector<std::string>&> AssetBundleUnloaded;

protected:
    platform::Routine Run() override;

private:
    static platform::Routine RunShared(std::shared_ptr<UnloadRequest> self);

    std::vector<platform::Weak<platform::AssetBundle>> _assetBundlesToUnload;
    bool _logEachName = false;
    bool _unloadAllUnusedObjects = false;
    bool _unloadAllUnusedAssets = false;
    bool _nothingToUnload = false;
};

} // namespace quelvar
