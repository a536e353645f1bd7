#pragma once

#include "platform/log/Log.h"
#include "platform/loop/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeName.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace quelvar {

// The type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

namespace ComponentExtensions {

// Calls the action once after `time` seconds of game time, in a routine that
// belongs to the component and ends with it.
platform::RoutineHandle Invoke(platform::Component& component, std::function<void()> action, double time);

// The T on the component's object; none, after an error, when there is none.
template <typename T> T* GetRequiredComponent(const platform::Component& component) {
    auto* found = component.Object().GetComponent<T>();
    if (!found) platform::Log::Error("Missing component: {0}", ShortTypeName(typeid(T)));
    return found;
}

} // namespace ComponentExtensions

namespace SceneObjectExtensions {

// The T on the object; none, after an error naming T in full, when there is none.
template <typename T> T* GetRequiredComponent(const platform::SceneObject& object) {
    auto* found = object.GetComponent<T>();
    if (!found) platform::Log::Error("Missing component: " + platform::TypeName(typeid(T)));
    return found;
}

} // namespace SceneObjectExtensions

} // namespace quelvar
