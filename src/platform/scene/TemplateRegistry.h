#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quelvar::platform {

class ComponentLifecycle;
class Scene;
class SceneObject;

// Fills a template's root object with its children and components.
using TemplateFactory = std::function<void(SceneObject& root)>;

// Named factories that build object trees. An instance is a new root object
// named after the template; its components run Awake and OnEnable once the
// factory has returned.
class TemplateRegistry {
public:
    explicit TemplateRegistry(ComponentLifecycle& lifecycle);

    // Throws EngineException when the name is taken.
    void Register(std::string name, TemplateFactory factory);
    bool Contains(std::string_view name) const;

    // Throw EngineException for an unknown name. A factory that throws leaves
    // nothing behind, and its error reaches the caller.
    SceneObject& Instantiate(std::string_view name, Scene& scene);
    SceneObject& Instantiate(std::string_view name, SceneObject& parent);

private:
    const TemplateFactory& Factory(std::string_view name) const;
    SceneObject& Build(const TemplateFactory& factory, SceneObject& root);

    ComponentLifecycle& _lifecycle;
    std::map<std::string, TemplateFactory, std::less<>> _factories;
};

} // namespace quelvar::platform
