#pragma once

#include "core/base/LevelManager.h"
#include "core/base/ManagerNotFoundException.h"
#include "platform/scene/Component.h"

#include <typeinfo>

namespace quelvar {

// A scene component that reaches the scene-level managers through the level manager.
class ManagedComponent : public platform::Component {
public:
    // Throws ManagerNotFoundException when there is no level manager or it has no T.
    template <typename T> T& GetManager() {
        auto* levelManager = LevelManager::Instance();
        if (!levelManager) throw ManagerNotFoundException(typeid(T), this);
        return levelManager->GetManager<T>();
    }
};

} // namespace quelvar
