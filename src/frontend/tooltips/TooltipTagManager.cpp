/*
 * Keeps one manager reachable through a static weak reference and resets the shared filter
 * whenever a manager awakes. The first to awake, or to be found by a lookup, holds the reference
 * until its teardown.
 */
#include "frontend/tooltips/TooltipTagManager.h"

#include "frontend/tooltips/TooltipTagData.h"
#include "platform/log/Log.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

TooltipTagManager* TooltipTagManager::Instance() {
    // Serves callers that come before the manager's own awake.
    if (!_instance) _instance = platform::FindFirst<TooltipTagManager>();
    if (!_instance) platform::Log::Error(NO_MANAGER_ERROR);
    return _instance.Get();
}

void TooltipTagManager::CustomAwake() {
    if (!_instance) {
        _instance = this;
    } else if (_instance.Get() != this) {
        platform::Log::Info("Duplicate instance of TooltipTagManager detected! Removing {0}",
                            Object().Name());
        platform::Destroy(*this);
    }
    // A duplicate still resets: the filter belongs to the scene start, not to the manager.
    if (_tagData) _tagData->ResetTags();
}

void TooltipTagManager::CustomTeardown() {
    // A duplicate going down must not clear the reference to the manager that stays.
    if (_instance.Get() == this) _instance.Reset();
}

} // namespace quelvar
