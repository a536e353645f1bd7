#include "frontend/console/ConsoleGameManager.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void ConsoleGameManager::Awake() {
    if (_alreadyInitialized && _instance) {
        platform::Destroy(Object());
        return;
    }
    _alreadyInitialized = true;
    Object().MarkPersistent();
    _instance = this;
}

void ConsoleGameManager::OnDestroy() {
    // A later engine (tests make one each) starts over.
    if (_instance.Get() == this) _alreadyInitialized = false;
}

} // namespace quelvar
