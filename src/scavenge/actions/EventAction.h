#pragma once

#include "core/base/TZBehaviour.h"
#include "core/random/FloatOptionalRange.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/SceneObject.h"

#include <limits>
#include <optional>

namespace quelvar {

class IActorBrain;

// What an invoke tells an action of its event. Made anew for every invoke;
// delayed acts keep a copy, so everything is held weakly.
class EventActionArgs {
public:
    EventActionArgs() = default;
    EventActionArgs(platform::SceneObject* object, IActorBrain* actor);

    platform::SceneObject* Object() const { return _object.Get(); }
    IActorBrain* Actor() const { return Brain(_actor); }
    IActorBrain* Target() const { return Brain(_target); }
    void SetObject(platform::SceneObject* object) { _object = object; }
    void SetActor(IActorBrain* actor) { _actor = Track(actor); }
    void SetTarget(IActorBrain* target) { _target = Track(target); }

private:
    static platform::Weak<platform::Component> Track(IActorBrain* actor);
    static IActorBrain* Brain(const platform::Weak<platform::Component>& component);

    platform::Weak<platform::SceneObject> _object;
    platform::Weak<platform::Component> _actor;
    platform::Weak<platform::Component> _target;
};

// A scene component that does one thing when invoked, at most once when
// OneTime, after its delay. A disabled action still acts; its pending effects
// end with the component or its object's deactivation.
class EventAction : public TZBehaviour {
public:
    static constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

    bool OneTime = false;
    // Legacy delay; holds NaN once the component's values are loaded.
    float Delay = -1;
    FloatOptionalRange NewDelay;
    bool DelayUseUnscaledTime = false;

    // The only way an action starts; args may be none.
    void Invoke(const EventActionArgs* args);
    void Invoke(const EventActionArgs& args) { Invoke(&args); }
    // For scene wiring.
    void ForceInvoke() { Invoke(nullptr); }

    bool Called() const { return _called; }

    // After the component's values are read: each legacy field that holds a
    // number becomes the constant of its new field and turns to NaN.
    virtual void OnAfterLoad() { MigrateLegacy(Delay, NewDelay); }

protected:
    virtual void Act(const EventActionArgs* args) = 0;

    // Act, unless this action is already acting further up the call chain:
    // actions that invoke each other in a circle would never return.
    void ActGuarded(const EventActionArgs* args);
    // Marks the action as acting for the scope's life, for work that runs outside Act.
    class ActingScope {
    public:
        explicit ActingScope(EventAction& action) : _depth(action._acting) { ++_depth; }
        ~ActingScope() { --_depth; }
        ActingScope(const ActingScope&) = delete;
        ActingScope& operator=(const ActingScope&) = delete;

    private:
        int& _depth;
    };
    static void MigrateLegacy(float& legacy, FloatOptionalRange& replacement);
    // A positive first reading is read again: that second reading is the wait.
    static std::optional<float> DrawnDelay(FloatOptionalRange& delay);
    static std::optional<EventActionArgs> CopyOf(const EventActionArgs* args);
    static const EventActionArgs* ArgsOf(const std::optional<EventActionArgs>& args) {
        return args ? &*args : nullptr;
    }

private:
    platform::Routine DelayedAct(float delay, std::optional<EventActionArgs> args);

    bool _called = false;
    int _acting = 0;
};

// An action that can also be stopped, after its own stop delay.
class StopableEventAction : public EventAction {
public:
    float DelayStop = -1;
    FloatOptionalRange NewDelayStop;

    void InvokeStop(const EventActionArgs* args);

    void OnAfterLoad() override {
        MigrateLegacy(DelayStop, NewDelayStop);
        EventAction::OnAfterLoad();
    }

protected:
    virtual void Stop(const EventActionArgs* args) = 0;

private:
    platform::Routine DelayedStop(float delay, std::optional<EventActionArgs> args);
};

} // namespace quelvar
