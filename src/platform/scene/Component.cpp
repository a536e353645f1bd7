/*
 * Connects a component to its object's lifecycle, which carries out enabling, routines and
 * destruction. The methods here check the component's own state, then pass the work on through
 * Lifecycle.
 */
#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/scene/ComponentLifecycle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeName.h"

#include <typeinfo>

namespace quelvar::platform {

void Component::SetEnabled(bool enabled) {
    // Setting the same value again returns early, so the lifecycle hears only of real changes.
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake the flag alone decides whether OnEnable follows it.
    if (!_awoken || _awaitingBuild) return;
    if (enabled)
        Lifecycle().Enable(*this);
    else
        Lifecycle().Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own enabled flag isn't checked, so a disabled one on an active object can
    // still start routines. A refused start gives an empty handle.
    if (_destroying || !_object->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '{0}' is inactive", _object->Name());
        return {};
    }
    return Lifecycle().Routines().Start(std::move(routine), *this, Describe());
}

void Component::StopRoutine(const RoutineHandle& routine) {
    Lifecycle().Routines().Stop(routine);
}

void Component::StopAllRoutines() {
    Lifecycle().Routines().StopOwnedBy(*this);
}

std::string Component::TypeName() const {
    return platform::TypeName(typeid(*this));
}

std::string Component::Describe() const {
    return TypeName() + " on '" + _object->Name() + "'";
}

ComponentLifecycle& Component::Lifecycle() const {
    return _object->Lifecycle();
}

void Destroy(Component& component) {
    // Only queues the component; this call doesn't delete it.
    component.Lifecycle().QueueDestroy(component);
}

} // namespace quelvar::platform
