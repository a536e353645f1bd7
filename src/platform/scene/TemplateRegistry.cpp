/*
 * Finds a named factory, makes an empty root in a scene or under a parent object, and lets the
 * factory fill it. Both Instantiate overloads end in Build, which brackets the factory with the
 * lifecycle's BeginBuild and EndBuild.
 */
#include "platform/scene/TemplateRegistry.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentLifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace quelvar::platform {

TemplateRegistry::TemplateRegistry(ComponentLifecycle& lifecycle) : _lifecycle(lifecycle) {}

void TemplateRegistry::Register(std::string name, TemplateFactory factory) {
    // emplace would silently keep the earlier factory, so a duplicate is turned away here.
    if (Contains(name)) throw EngineException(Log::Format("Template '{0}' is registered already", name));
    _factories.emplace(std::move(name), std::move(factory));
}

bool TemplateRegistry::Contains(std::string_view name) const {
    return _factories.contains(name);
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, Scene& scene) {
    // Looked up before the object is made, so an unknown name leaves no empty root in the scene.
    const auto& factory = Factory(name);
    return Build(factory, scene.CreateObject(std::string(name)));
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, SceneObject& parent) {
    const auto& factory = Factory(name);
    return Build(factory, parent.CreateChild(std::string(name)));
}

const TemplateFactory& TemplateRegistry::Factory(std::string_view name) const {
    auto found = _factories.find(name);
    if (found == _factories.end())
        throw EngineException(Log::Format("Template '{0}' is not registered", name));
    return found->second;
}

SceneObject& TemplateRegistry::Build(const TemplateFactory& factory, SceneObject& root) {
    _lifecycle.BeginBuild();
    try {
        factory(root);
    } catch (...) {
        // The new components have run no hook yet, so the tree goes without any.
        _lifecycle.DestroyNow(root);
        // Paired with BeginBuild on the failure path too, after the tree is gone.
        _lifecycle.EndBuild();
        throw;
    }
    _lifecycle.EndBuild();
    return root;
}

} // namespace quelvar::platform
