#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"

#include <string>

namespace quelvar::platform {

class ComponentLifecycle;
class SceneObject;

// Base of every scene component; its object owns it. Its hooks run:
// - Awake once, when it is created on an object active in the hierarchy, or
//   when the object first becomes so; for a scene builder or a template, after
//   the builder has returned;
// - OnEnable after Awake, and whenever it becomes active and enabled again;
// - Start once, before its first Update and FixedUpdate, in the first frame
//   that begins after it was enabled;
// - Update and FixedUpdate while it is active and enabled;
// - OnDisable when it stops being active and enabled;
// - OnDestroy at its destruction (also at scene unload), when Awake has run.
class Component : public Trackable {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and enabled hooks have run.
    bool IsActiveAndEnabled() const { return _live; }

    // Runs the routine at once up to its first wait; it then belongs to this
    // component and ends when the component is destroyed or its object
    // deactivated (disabling the component does not end it). On an inactive
    // object the routine is not started: an error is logged and the handle is none.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine; routines awaiting it never go on.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    std::string TypeName() const;
    // "Type on 'object name'", for logs.
    std::string Describe() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class ComponentLifecycle;
    friend class SceneObject;
    friend void Destroy(Component& component);

    ComponentLifecycle& Lifecycle() const;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;
    bool _started = false;
    bool _awaitingBuild = false;
    bool _destroying = false;
};

// Destroys the component at the end of the frame; it reads as alive until then.
void Destroy(Component& component);

} // namespace quelvar::platform
