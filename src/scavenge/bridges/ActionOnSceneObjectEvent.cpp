/*
 * Raises start and enable as events that invoke the actions when they equal Event; the header's
 * other hooks go through the same Raise.
 */
#include "scavenge/bridges/ActionOnSceneObjectEvent.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void ActionOnSceneObjectEvent::CustomStart() {
    Raise(SceneObjectEvents::Started);
    _hasStarted = true;
    Raise(SceneObjectEvents::StartedOrEnabled);
}

void ActionOnSceneObjectEvent::OnEnable() {
    Raise(SceneObjectEvents::Enabled);
    // An enable before the start raises only Enabled, so StartedOrEnabled comes once for the first
    // start, not twice.
    if (_hasStarted) Raise(SceneObjectEvents::StartedOrEnabled);
}

void ActionOnSceneObjectEvent::Raise(SceneObjectEvents event) {
    if (event != Event) return;
    for (const auto& entry : Actions) {
        auto* action = entry.Get();
        if (!action) {
            platform::Log::Error("Action is null in ActionOnSceneObjectEvent: {0}.", Object().Name());
            continue;
        }
        const EventActionArgs args(&Object(), nullptr);
        action->Invoke(args);
    }
}

} // namespace quelvar
