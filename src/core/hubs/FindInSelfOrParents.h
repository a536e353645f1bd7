#pragma once

#include "platform/scene/SceneObject.h"

namespace quelvar {

// The first T on the object or, failing that, on its ancestors, closest first.
template <typename T> T* FindInSelfOrParents(const platform::SceneObject& object) {
    for (const platform::SceneObject* current = &object; current != nullptr; current = current->Parent())
        if (auto* found = current->GetComponent<T>()) return found;
    return nullptr;
}

} // namespace quelvar
