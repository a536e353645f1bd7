#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"

#include <vector>

namespace quelvar::platform {

// The first component of type T on an active object, searching the loaded
// scenes in load order and then the persistent scene, each depth first; none
// when there is no such component.
template <typename T> T* FindFirst() {
    T* found = nullptr;
    SceneManager::Instance().VisitActiveComponents([&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found != nullptr;
    });
    return found;
}

// Every component of type T on an active object, in the order FindFirst searches.
template <typename T> std::vector<T*> FindAll() {
    std::vector<T*> found;
    SceneManager::Instance().VisitActiveComponents([&found](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        return false;
    });
    return found;
}

} // namespace quelvar::platform
