/*
 * Carries an invoke to Act, either at once or through a routine that waits out the drawn delay,
 * and does the same for stopping. Immediate and delayed acts pass through one guard against
 * re-entry, while stops go straight to Stop. A routine takes its own copy of the args, because the
 * caller's may be gone by the time it resumes.
 */
#include "scavenge/actions/EventAction.h"

#include "core/hubs/IActorBrain.h"
#include "core/random/WaitForSecondsPool.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace quelvar {

EventActionArgs::EventActionArgs(platform::SceneObject* object, IActorBrain* actor)
    : _object(object), _actor(Track(actor)) {}

platform::Weak<platform::Component> EventActionArgs::Track(IActorBrain* actor) {
    return dynamic_cast<platform::Component*>(actor);
}

IActorBrain* EventActionArgs::Brain(const platform::Weak<platform::Component>& component) {
    return dynamic_cast<IActorBrain*>(component.Get());
}

std::optional<float> EventAction::DrawnDelay(FloatOptionalRange& delay) {
    if (delay.Evaluate() > 0) return delay.Evaluate();
    return std::nullopt;
}

std::optional<EventActionArgs> EventAction::CopyOf(const EventActionArgs* args) {
    return args ? std::optional(*args) : std::nullopt;
}

void EventAction::Invoke(const EventActionArgs* args) {
    if (OneTime && _called) return;
    // Set before the delay, so a one-time action is used up even while it waits or when an
    // inactive object drops the act.
    _called = true;
    if (const auto delay = DrawnDelay(NewDelay)) {
        // Routines can't run on an inactive object, and deactivation would end the wait anyway.
        if (Object().ActiveInHierarchy()) StartRoutine(DelayedAct(*delay, CopyOf(args)));
        return;
    }
    ActGuarded(args);
}

void EventAction::ActGuarded(const EventActionArgs* args) {
    // When two actions invoke each other, the first is entered again with its count at 1 and is
    // turned away here.
    if (_acting > 0) {
        platform::Log::Error("{0} invokes itself while it acts. Circular reference.", Describe());
        return;
    }
    ActingScope acting(*this);
    Act(args);
}

void EventAction::MigrateLegacy(float& legacy, FloatOptionalRange& replacement) {
    if (std::isnan(legacy)) return;
    replacement = FloatOptionalRange::FromValue(legacy);
    legacy = NOT_A_NUMBER;
}

platform::Routine EventAction::DelayedAct(float delay, std::optional<EventActionArgs> args) {
    auto& clock = platform::Engine::Current().Clock();
    float remaining = delay;
    // The first step runs inside the invoke and counts that frame's time.
    while (remaining > 0) {
        // A delay of 0.05 with frames of 0.02 leaves 0.03, 0.01 and then less than 0, so the act
        // comes three frames after the invoke.
        remaining -= static_cast<float>(DelayUseUnscaledTime ? clock.RealDeltaTime() : clock.DeltaTime());
        co_await platform::NextFrame();
    }
    ActGuarded(ArgsOf(args));
}

void StopableEventAction::InvokeStop(const EventActionArgs* args) {
    if (const auto delay = DrawnDelay(NewDelayStop)) {
        if (Object().ActiveInHierarchy()) StartRoutine(DelayedStop(*delay, CopyOf(args)));
        return;
    }
    Stop(args);
}

platform::Routine StopableEventAction::DelayedStop(float delay, std::optional<EventActionArgs> args) {
    auto wait = WaitForSecondsPool::New(delay);
    co_await *wait;
    // Returned to the pool under the same delay, and only once the wait is over.
    WaitForSecondsPool::Store(std::move(wait), delay);
    Stop(ArgsOf(args));
}

} // namespace quelvar
