/*
 * Fires an animator trigger whenever game time reaches a stored due time. The first update only
 * finds the animator and draws the first due time, so nothing fires before one interval has
 * passed; later updates compare the clock and call Trigger.
 */
#include "station/visuals/VisitorAnimationTrigger.h"

#include "platform/animation/Animator.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

namespace {

double Now() {
    return platform::Engine::Current().Clock().GameTime();
}

} // namespace

void VisitorAnimationTrigger::CustomUpdate() {
    if (!_started) {
        _started = true;
        _animator = Object().GetComponent<platform::Animator>();
        ScheduleNextTrigger();
        return;
    }
    if (Now() >= _nextTriggerTime) Trigger(0);
}

void VisitorAnimationTrigger::Trigger(int triggerIndex) {
    // Drawn before the checks, so a missing animator or name waits a full interval instead of
    // retrying on each update.
    ScheduleNextTrigger();
    auto* animator = _animator.Get();
    if (triggerIndex < 0 || static_cast<size_t>(triggerIndex) >= AnimationTriggerNames.size() || !animator)
        return;
    animator->SetTrigger(AnimationTriggerNames[static_cast<size_t>(triggerIndex)]);
}

void VisitorAnimationTrigger::RandomTrigger() {
    Trigger(_random->Range(0, static_cast<int>(AnimationTriggerNames.size())));
}

void VisitorAnimationTrigger::ScheduleNextTrigger() {
    // With the default interval, a call at game time 100 sets a due time between 105 and 112.
    _nextTriggerTime = Now() + _random->Range(MinTriggerInterval, MaxTriggerInterval);
}

} // namespace quelvar
