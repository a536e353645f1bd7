/*
 * Drives component hooks from creation to destruction, with flags on the component recording how
 * far it has come. Wake runs Awake once and goes on to Enable, which makes the component live and
 * queues its Start; RunStarts then sets the flag that RunUpdateHook asks for. Destruction is
 * queued as weak handles and carried out by RunDestruction, which runs a target's closing hooks
 * before freeing it. A flag changes before its hook is called, so a hook that calls back in here
 * meets the new state.
 */
#include "platform/scene/ComponentLifecycle.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/scene/SceneObject.h"

#include <utility>

namespace quelvar::platform {

namespace {

// Hooks may add, move or destroy objects; walks go over a snapshot of weak handles.
std::vector<Weak<SceneObject>> TreeSnapshot(const std::vector<SceneObject*>& tree) {
    return {tree.begin(), tree.end()};
}

std::vector<Weak<Component>> ComponentSnapshot(const SceneObject& object) {
    const auto components = object.Components();
    return {components.begin(), components.end()};
}

} // namespace

ComponentLifecycle::ComponentLifecycle(RoutineScheduler& routines) : _routines(routines) {}

void ComponentLifecycle::BeginBuild() {
    ++_buildDepth;
}

void ComponentLifecycle::EndBuild() {
    if (--_buildDepth > 0) return;
    // Taken out first, because a hook run by Wake may open a build of its own and fill the list
    // again during this loop.
    const auto built = std::exchange(_awaitingBuild, {});
    for (const auto& handle : built) {
        if (auto* component = handle.Get()) {
            component->_awaitingBuild = false;
            Wake(*component);
        }
    }
}

void ComponentLifecycle::Added(Component& component) {
    _components.emplace_back(component);
    if (_buildDepth > 0) {
        // Keeps Activated from waking the component early when the builder switches its object on
        // before the build ends.
        component._awaitingBuild = true;
        _awaitingBuild.emplace_back(component);
        return;
    }
    Wake(component);
}

void ComponentLifecycle::Activated(SceneObject& object) {
    for (const auto& objectHandle : TreeSnapshot(object.Tree())) {
        auto* current = objectHandle.Get();
        // Tested per object: a child switched off itself stays asleep, and an earlier hook may
        // have switched this one off again.
        if (!current || !current->ActiveInHierarchy()) continue;
        for (const auto& handle : ComponentSnapshot(*current)) {
            auto* component = handle.Get();
            if (component && !component->_awaitingBuild) Wake(*component);
        }
    }
}

void ComponentLifecycle::Deactivated(SceneObject& object) {
    for (const auto& objectHandle : TreeSnapshot(object.Tree())) {
        auto* current = objectHandle.Get();
        if (!current || current->ActiveInHierarchy()) continue;
        for (const auto& handle : ComponentSnapshot(*current)) {
            if (auto* component = handle.Get()) {
                // Done for components that are not live too, since a disabled component can still
                // have routines running.
                _routines.StopOwnedBy(*component);
                Disable(*component);
            }
        }
    }
}

void ComponentLifecycle::Enable(Component& component) {
    // Wake comes here straight after Awake, so a component that disables itself in Awake gets no
    // OnEnable.
    if (!component._enabled || component._live || component._destroying || !component._awoken ||
        !component._object->ActiveInHierarchy())
        return;
    component._live = true;
    // Disabling and enabling again before the first Start queues the component twice; RunStarts
    // drops the second entry because _started is set by then.
    if (!component._started) _awaitingStart.emplace_back(component);
    Call(component, &Component::OnEnable, "OnEnable");
}

void ComponentLifecycle::Disable(Component& component) {
    if (!component._live) return;
    component._live = false;
    Call(component, &Component::OnDisable, "OnDisable");
}

void ComponentLifecycle::QueueDestroy(SceneObject& object) {
    _toDestroy.emplace_back(Weak<SceneObject>(object));
}

void ComponentLifecycle::QueueDestroy(Component& component) {
    _toDestroy.emplace_back(Weak<Component>(component));
}

void ComponentLifecycle::TearDown(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> objects;
    for (auto* root : roots)
        for (auto* object : root->Tree())
            objects.push_back(object);
    std::vector<Component*> components;
    for (auto* object : objects) {
        // Marked before any hook of the teardown runs, so hooks can no longer move these objects
        // or add children or components to them.
        object->_dying = true;
        for (auto* component : object->Components())
            components.push_back(component);
    }
    TearDownComponents(components);
}

void ComponentLifecycle::DestroyNow(SceneObject& object) {
    TearDown({&object});
    object.TakeFromOwner().reset();
}

void ComponentLifecycle::TearDownComponents(const std::vector<Component*>& components) {
    // Nothing is freed until every hook of the teardown has run, so the raw
    // pointers stay good.
    for (auto* component : components) {
        component->_destroying = true;
        _routines.StopOwnedBy(*component);
    }
    // OnDisable runs for the whole set before the first OnDestroy: for A and B the order is A off,
    // B off, A destroyed, B destroyed.
    for (auto* component : components)
        Disable(*component);
    for (auto* component : components)
        if (component->_awoken) Call(*component, &Component::OnDestroy, "OnDestroy");
}

void ComponentLifecycle::RunStarts() {
    const auto starting = std::exchange(_awaitingStart, {});
    for (const auto& handle : starting) {
        auto* component = handle.Get();
        // A component disabled since it was queued loses its place here; Enable queues it again
        // later.
        if (!component || !component->_live || component->_started) continue;
        component->_started = true;
        Call(*component, &Component::Start, "Start");
    }
}

void ComponentLifecycle::RunFixedUpdates() {
    RunUpdateHook(&Component::FixedUpdate, "FixedUpdate");
}

void ComponentLifecycle::RunUpdates() {
    RunUpdateHook(&Component::Update, "Update");
}

void ComponentLifecycle::RunUpdateHook(Hook hook, std::string_view hookName) {
    // Components added during the pass wait for their Start.
    const size_t count = _components.size();
    // Goes by index because a hook that adds a component may reallocate _components.
    for (size_t i = 0; i < count; ++i) {
        auto* component = _components[i].Get();
        if (component && component->_live && component->_started) Call(*component, hook, hookName);
    }
}

void ComponentLifecycle::RunDestruction() {
    // Hooks may queue more while a batch runs; that lands in the emptied list and is handled by
    // the next round of this same call.
    while (!_toDestroy.empty()) {
        const auto batch = std::exchange(_toDestroy, {});
        for (const auto& target : batch) {
            if (const auto* objectHandle = std::get_if<Weak<SceneObject>>(&target)) {
                auto* object = objectHandle->Get();
                if (object && !object->_dying) DestroyNow(*object);
            } else {
                auto* component = std::get<Weak<Component>>(target).Get();
                if (!component || component->_destroying) continue;
                TearDownComponents({component});
                component->_object->Free(*component);
            }
        }
    }
    // Dead handles are dropped only after the queue is drained, and the rest keep their order,
    // which is the update order.
    std::erase_if(_components, [](const Weak<Component>& handle) { return !handle.IsAlive(); });
}

void ComponentLifecycle::Wake(Component& component) {
    if (component._destroying || !component._object->ActiveInHierarchy()) return;
    if (!component._awoken) {
        component._awoken = true;
        Call(component, &Component::Awake, "Awake");
    }
    Enable(component);
}

void ComponentLifecycle::Call(Component& component, Hook hook, std::string_view hookName) {
    // The flag set before the call stays set after an exception, so a throwing Awake is not
    // retried and the component still goes on to OnEnable.
    try {
        (component.*hook)();
    } catch (...) {
        Log::Error("Exception in {0} of {1}: {2}", hookName, component.Describe(),
                   MessageOf(std::current_exception()));
    }
}

} // namespace quelvar::platform
