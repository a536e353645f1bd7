/*
 * Owns a scene's root objects and hands them over when they move. New roots come from
 * CreateObject, while Adopt and Release pass an existing root between owners without destroying
 * it; neither updates the object's own scene pointer, which is left to the caller.
 */
#include "platform/scene/Scene.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace quelvar::platform {

Scene::Scene(SceneManager& manager, std::string name, bool persistent)
    : _manager(manager), _name(std::move(name)), _persistent(persistent) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
    if (_unloading)
        throw EngineException(
            Log::Format("Cannot create '{0}' in scene '{1}': it is being unloaded", name, _name));
    _roots.push_back(SceneObject::Make(*this, nullptr, std::move(name)));
    return *_roots.back();
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

ComponentLifecycle& Scene::Lifecycle() const {
    return _manager._lifecycle;
}

void Scene::Adopt(std::unique_ptr<SceneObject> root) {
    _roots.push_back(std::move(root));
}

// The object must be one of this scene's roots, since the search result is used as found.
std::unique_ptr<SceneObject> Scene::Release(const SceneObject& root) {
    auto found = std::find_if(_roots.begin(), _roots.end(),
                              [&root](const auto& owned) { return owned.get() == &root; });
    // Moved out before the erase, which would otherwise destroy the object and its children.
    auto released = std::move(*found);
    _roots.erase(found);
    return released;
}

} // namespace quelvar::platform
