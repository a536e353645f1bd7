/*
 * The first menu to wake takes the shared instance and persists; while it lives, a later one logs
 * an error and destroys itself.
 */
#include "frontend/PauseMenu.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void PauseMenu::Awake() {
    if (!_instance) {
        _instance = this;
        Object().MarkPersistent();
        return;
    }
    platform::Log::Error("Other pause menu on scene");
    platform::Destroy(*this);
}

} // namespace quelvar
