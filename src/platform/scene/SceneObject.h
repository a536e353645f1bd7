#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quelvar::platform {

class Scene;

// A node of a scene: a name, a parent and children, an active flag, and the
// components it owns. Made by Scene::CreateObject, CreateChild or a template.
class SceneObject : public Trackable {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Scene& OwningScene() const { return *_scene; }
    SceneObject* Parent() const { return _parent; }
    std::vector<SceneObject*> Children() const;
    SceneObject& CreateChild(std::string name);
    // Moves this object under another one (none: to the roots of its scene),
    // running the hooks its change of activation calls for. Throws
    // EngineException when the parent lies below this object or either is being destroyed.
    // Keeping the world placement rewrites the local transform to match the new parent.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = false);

    platform::Transform& Transform() { return _transform; }
    const platform::Transform& Transform() const { return _transform; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // The physics layer, 0 to 31; throws EngineException outside.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every parent active, and not being destroyed.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Moves this object's whole tree into the persistent scene, which no scene
    // load unloads.
    void MarkPersistent();

    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    std::vector<Component*> Components() const;
    template <typename T> T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }
    // Searches this object and then its descendants, depth first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive, [&found](Component& component) {
            found = dynamic_cast<T*>(&component);
            return found != nullptr;
        });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
            return false;
        });
        return found;
    }

    // Visits the components of this object and its descendants depth first,
    // skipping objects inactive in the hierarchy unless asked; stops and
    // returns true as soon as the visitor does.
    bool VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visitor) const;

private:
    friend class Scene;
    friend class Component;
    friend class ComponentLifecycle;
    friend void Destroy(SceneObject& object);

    SceneObject(Scene& scene, SceneObject* parent, std::string name);
    static std::unique_ptr<SceneObject> Make(Scene& scene, SceneObject* parent, std::string name);

    ComponentLifecycle& Lifecycle() const;
    void Attach(std::unique_ptr<Component> component);
    void ThrowIfDying(const char* action) const;
    std::unique_ptr<SceneObject> TakeFromOwner();
    // This object and its descendants, parents before children.
    std::vector<SceneObject*> Tree();
    void Free(const Component& component);

    Scene* _scene;
    SceneObject* _parent;
    std::string _name;
    platform::Transform _transform{*this};
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _dying = false;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// Destroys the object with its children and components at the end of the
// frame; it reads as alive until then.
void Destroy(SceneObject& object);

} // namespace quelvar::platform
