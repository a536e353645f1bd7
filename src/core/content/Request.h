#pragma once

#include "core/events/GenericEvent.h"
#include "platform/assets/bundles/AssetBundle.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace quelvar {

// A piece of bundle storage work whose routine runs on its owner, the game
// manager's StorageManager. Held by shared pointer: its routine keeps it.
class Request : public std::enable_shared_from_this<Request> {
public:
    explicit Request(platform::Weak<platform::Component> owner) : _owner(std::move(owner)) {}
    virtual ~Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    bool IsDone() const { return _isDone; }
    void SetIsDone(bool done) { _isDone = done; }

    // Starts the routine on the owner once and hands out its handle; a second
    // call gives the same handle. Throws EngineException when the owner is gone.
    platform::RoutineHandle StartRequest();

protected:
    virtual platform::Routine Run() = 0;
    platform::Component& Owner() const;

private:
    platform::RoutineHandle _routine;
    bool _started = false;
    bool _isDone = false;
    platform::Weak<platform::Component> _owner;
};

// The first steps of every load: the bundle, loaded from its file unless it
// is loaded already.
class LoadRequest : public Request {
public:
    using Assets = platform::AssetBundle::Assets;

    LoadRequest(platform::Weak<platform::Component> owner, const std::string& directory,
                std::string bundleName);

    // Raised with a bundle this request loaded from its file (none when the file could not be loaded).
    GenericEvent<platform::AssetBundle*> AssetBundleLoaded;
    // Raised with every object the request loaded.
    GenericEvent<const Assets&> AssetsLoaded;

    platform::AssetBundle* LoadedAssetBundle() const { return _loadedAssetBundle.Get(); }

protected:
    // Takes the bundle from the storage's table, or loads it and raises
    // AssetBundleLoaded; then waits a frame.
    static platform::Routine LoadAssetBundle(std::shared_ptr<LoadRequest> self);
    // The loaded bundle; throws EngineException when there is none.
    platform::AssetBundle& RequireBundle() const;

    std::string _assetBundlePath;
    std::string _assetBundleName;

private:
    platform::Weak<platform::AssetBundle> _loadedAssetBundle;
};

} // namespace quelvar
