#pragma once

#include "platform/lifetime/Trackable.h"

#include <memory>
#include <string>
#include <vector>

namespace quelvar::platform {

class ComponentLifecycle;
class SceneManager;
class SceneObject;

// A loaded scene and its root objects; the scene manager owns it. Keep a
// Weak<Scene> to ask later whether it still exists.
class Scene : public Trackable {
public:
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // From the moment its builder returns (its Awake hooks see it loaded) until
    // its unload begins.
    bool IsLoaded() const { return _loaded; }
    bool IsPersistent() const { return _persistent; }

    // Throws EngineException while the scene is being unloaded.
    SceneObject& CreateObject(std::string name);
    std::vector<SceneObject*> Roots() const;

private:
    friend class SceneManager;
    friend class SceneObject;

    Scene(SceneManager& manager, std::string name, bool persistent);

    ComponentLifecycle& Lifecycle() const;
    void Adopt(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> Release(const SceneObject& root);

    SceneManager& _manager;
    std::string _name;
    bool _persistent;
    bool _loaded = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

} // namespace quelvar::platform
