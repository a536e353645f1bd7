#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"
#include "platform/render/Color.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class AssetDatabase;
class Component;
} // namespace platform

// The component's type name without its namespace, as scene files write it.
std::string ShortTypeName(const platform::Component& component);

// An operation of a component wired in a scene file: {object, component, operation}.
struct WiredCall {
    platform::Weak<platform::Component> Target;
    std::string Operation;

    // Logs an operation the component type does not offer.
    void Invoke() const;
};

// What a component's settings reader sees: its settings (reports name the
// file, the object's path and "Type.field"), references to objects of the
// same file by path, to data assets by guid, to templates by name, and wired
// calls. Object references bind once the whole file is built.
class SceneComponentReader {
public:
    SceneComponentReader(platform::AssetReader& settings, platform::SceneObject& object,
                         const platform::AssetDatabase& assets)
        : _settings(settings), _object(object), _assets(assets) {}

    platform::AssetReader& Settings() { return _settings; }
    platform::SceneObject& Object() { return _object; }
    const platform::AssetDatabase& Assets() const { return _assets; }

    template <typename T> T Optional(std::string_view field, T fallback = T{}) {
        return _settings.Optional<T>(field, std::move(fallback));
    }
    platform::Vector3 Vector(std::string_view field, platform::Vector3 fallback = {});
    platform::Vector2 Vector2(std::string_view field, platform::Vector2 fallback = {});
    // Four values from 0 to 255.
    platform::Color Colour(std::string_view field, platform::Color fallback);
    // An enumeration stored by name; an unknown one is reported.
    template <typename E>
    E Enum(std::string_view field, E fallback, std::optional<E> (*named)(std::string_view)) {
        const auto* value = _settings.Field(field);
        if (!value) return fallback;
        if (value->is_string()) {
            if (auto found = named(value->get<std::string>())) return *found;
        }
        _settings.Error(field, "is not one of its enumeration's names");
        return fallback;
    }

    // The object at the path, from the file's roots ("Ship/Slot0/Walls").
    void ObjectRef(std::string_view field, platform::Weak<platform::SceneObject>& target);
    template <typename T> void ComponentRef(std::string_view field, platform::Weak<T>& target) {
        DeferPath(std::string(field), ReadPath(field), [&target](platform::SceneObject* object) {
            target = object ? object->GetComponent<T>() : nullptr;
            return target.Get() != nullptr;
        });
    }
    template <typename T>
    void ComponentRefList(std::string_view field, std::vector<platform::Weak<T>>& target) {
        const auto paths = ReadPathList(field);
        target.assign(paths.size(), {});
        for (size_t i = 0; i < paths.size(); ++i)
            DeferPath(platform::AssetReader::IndexedField(field, i), paths[i],
                      [&target, i](platform::SceneObject* object) {
                          target[i] = object ? object->GetComponent<T>() : nullptr;
                          return target[i].Get() != nullptr;
                      });
    }
    // A data asset by guid, resolved at once.
    template <typename T> T* Asset(std::string_view field) {
        return dynamic_cast<T*>(
            FindAsset(field, [](platform::DataAsset* asset) { return dynamic_cast<T*>(asset) != nullptr; }));
    }
    template <typename T> std::vector<T*> AssetList(std::string_view field) {
        std::vector<T*> found;
        for (const auto& guid : _settings.Optional<std::vector<std::string>>(field)) {
            auto* asset = dynamic_cast<T*>(FindGuid(field, guid));
            if (!asset && !guid.empty())
                _settings.Error(field, "'" + guid + "' is no asset of the right type");
            found.push_back(asset);
        }
        return found;
    }
    // A template by name; an unregistered name is reported.
    std::string Template(std::string_view field);
    std::vector<std::string> TemplateList(std::string_view field);
    // Bound in place once the file is built, so the list must not move until then.
    void WiredCalls(std::string_view field, std::vector<WiredCall>& calls);

    // Binds every object reference; a path that leads nowhere, or to an object
    // without the component asked for, is reported.
    using Binder = std::function<bool(platform::SceneObject*)>;
    struct PendingPath {
        std::string Field;
        std::string Path;
        Binder Bind;
        platform::AssetReader* Settings;
    };
    std::vector<PendingPath>& Pending() { return *_pending; }
    void SetPending(std::vector<PendingPath>& pending) { _pending = &pending; }

private:
    std::string ReadPath(std::string_view field);
    std::vector<std::string> ReadPathList(std::string_view field);
    void DeferPath(std::string field, std::string path, Binder bind);
    platform::DataAsset* FindAsset(std::string_view field,
                                   const std::function<bool(platform::DataAsset*)>& fits);
    platform::DataAsset* FindGuid(std::string_view field, const std::string& guid);

    platform::AssetReader& _settings;
    platform::SceneObject& _object;
    const platform::AssetDatabase& _assets;
    std::vector<PendingPath>* _pending = nullptr;
};

// Adds one component type's component to an object and reads its settings.
using SceneComponentFactory = std::function<void(SceneComponentReader&)>;
// Runs one named operation of a component.
using SceneOperation = std::function<void(platform::Component&)>;

// The component types scene files may name, by type name, and the
// operations wired calls may name.
class SceneComponents {
public:
    static SceneComponents& Instance();

    // Throws EngineException when the name is taken.
    void Register(std::string typeName, SceneComponentFactory factory);
    void RegisterOperation(std::string typeName, std::string operation, SceneOperation run);
    const SceneComponentFactory* Find(std::string_view typeName) const;
    const SceneOperation* FindOperation(std::string_view typeName, std::string_view operation) const;
    bool Contains(std::string_view typeName) const { return Find(typeName) != nullptr; }

private:
    std::map<std::string, SceneComponentFactory, std::less<>> _factories;
    std::map<std::string, SceneOperation, std::less<>> _operations;
};

} // namespace quelvar
