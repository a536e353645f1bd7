/*
 * Publishes this component as the current level manager and collects, in visiting order, the
 * managers that GetManager later searches.
 */
#include "core/base/LevelManager.h"

#include "platform/scene/SceneObject.h"

namespace quelvar {

void LevelManager::Awake() {
    _instance = this;
    Object().VisitComponents(false, [this](platform::Component& component) {
        if (dynamic_cast<IBaseManager*>(&component)) _managers.emplace_back(component);
        return false;
    });
}

} // namespace quelvar
