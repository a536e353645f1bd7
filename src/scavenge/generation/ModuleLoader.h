#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vector.h"

#include <functional>
#include <string>

namespace quelvar {

namespace platform {
class Scene;
}
class Module;

// Loads one module scene additively, places its roots and runs its module's Load.
class ModuleLoader {
public:
    using Callback = std::function<void(ModuleLoader&, Module*)>;
    // Frames a load may take before it counts as failed.
    static constexpr int MAX_LOAD_FRAMES = 600;

    explicit ModuleLoader(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    // A scene that cannot load, does not finish or has no module is logged and
    // reported as failed: the callback then gets no module.
    platform::Routine Load(platform::Vector3 position, Callback callback = {});

    const std::string& SceneName() const { return _sceneName; }
    Module* GetModule() const { return _module.Get(); }
    bool IsLoaded() const { return _isLoaded; }
    bool Failed() const { return _failed; }
    // Loaded or failed.
    bool IsDone() const { return _isLoaded || _failed; }
    platform::Scene* Scene() const { return _scene.Get(); }

private:
    void Fail(const std::string& reason);

    std::string _sceneName;
    platform::Weak<Module> _module;
    platform::Weak<platform::Scene> _scene;
    bool _isLoaded = false;
    bool _failed = false;
};

} // namespace quelvar
