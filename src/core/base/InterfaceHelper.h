#pragma once

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Find.h"
#include "platform/scene/TypeName.h"

#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace quelvar {

// Finds the loaded components that implement one of the game's interfaces,
// through a table of the component types registered for each interface.
class InterfaceHelper {
public:
    template <typename Interface, typename Implementation> static void Register() {
        static_assert(std::is_base_of_v<Interface, Implementation>,
                      "the component must implement the interface");
        static_assert(std::is_base_of_v<platform::Component, Implementation>,
                      "implementations are components");
        Table()[typeid(Interface)].push_back([](bool firstOnly) {
            std::vector<platform::Component*> found;
            if (firstOnly) {
                if (auto* first = platform::FindFirst<Implementation>()) found.push_back(first);
            } else {
                for (auto* component : platform::FindAll<Implementation>())
                    found.push_back(component);
            }
            return found;
        });
    }

    // For each type registered for T, in registration order, its live
    // components (only the first with firstOnly). None, after an error, when
    // no type is registered for T.
    template <typename T> static std::optional<std::vector<T*>> FindObjects(bool firstOnly) {
        const auto entry = Table().find(typeid(T));
        if (entry == Table().end()) {
            platform::Log::Error("No descendants found for type " + platform::TypeName(typeid(T)));
            return std::nullopt;
        }
        std::vector<T*> objects;
        for (const auto& find : entry->second) {
            for (auto* component : find(firstOnly))
                objects.push_back(dynamic_cast<T*>(component));
        }
        return objects;
    }

    // The first of FindObjects with firstOnly, or none.
    template <typename T> static T* FindObject() {
        const auto objects = FindObjects<T>(true);
        return objects && !objects->empty() ? objects->front() : nullptr;
    }

private:
    using Finder = std::function<std::vector<platform::Component*>(bool firstOnly)>;

    static std::map<std::type_index, std::vector<Finder>>& Table() {
        static std::map<std::type_index, std::vector<Finder>> table;
        return table;
    }
};

namespace SceneObjectExtensions {

// Forward to InterfaceHelper; the object is not consulted.
template <typename T> T* FindInterfaceObject(const platform::SceneObject& /*object*/) {
    return InterfaceHelper::FindObject<T>();
}
template <typename T>
std::optional<std::vector<T*>> FindInterfaceObjects(const platform::SceneObject& /*object*/, bool firstOnly) {
    return InterfaceHelper::FindObjects<T>(firstOnly);
}

} // namespace SceneObjectExtensions

} // namespace quelvar
