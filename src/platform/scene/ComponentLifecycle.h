#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <variant>
#include <vector>

namespace quelvar::platform {

class RoutineScheduler;
class SceneObject;

// Calls the component hooks at the moments the engine promises: creation,
// activation, start, updates, deferred destruction and teardown. A hook that
// throws is logged with its object and component type; the caller goes on.
class ComponentLifecycle {
public:
    explicit ComponentLifecycle(RoutineScheduler& routines);
    ComponentLifecycle(const ComponentLifecycle&) = delete;
    ComponentLifecycle& operator=(const ComponentLifecycle&) = delete;

    RoutineScheduler& Routines() const { return _routines; }

    // While a build is open (a scene builder, a template), components created
    // wait for their Awake and OnEnable until the outermost build ends, so that
    // the builder can set them up and wire them first.
    void BeginBuild();
    void EndBuild();

    void Added(Component& component);
    void Activated(SceneObject& object);
    void Deactivated(SceneObject& object);
    void Enable(Component& component);
    void Disable(Component& component);

    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    // Runs OnDisable and OnDestroy for the trees and stops their routines; the
    // caller frees them afterwards.
    void TearDown(const std::vector<SceneObject*>& roots);
    // Tears the tree down and frees it at once.
    void DestroyNow(SceneObject& object);

    // The frame loop's passes.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    // Destroys what was queued, including what the teardown itself queues.
    void RunDestruction();

private:
    using Hook = void (Component::*)();

    void Wake(Component& component);
    void TearDownComponents(const std::vector<Component*>& components);
    void RunUpdateHook(Hook hook, std::string_view hookName);
    void Call(Component& component, Hook hook, std::string_view hookName);

    RoutineScheduler& _routines;
    int _buildDepth = 0;
    std::vector<Weak<Component>> _awaitingBuild;
    std::vector<Weak<Component>> _components;
    std::vector<Weak<Component>> _awaitingStart;
    std::vector<std::variant<Weak<SceneObject>, Weak<Component>>> _toDestroy;
};

} // namespace quelvar::platform
