/*
 * Forwards an invoke to a weakly held animator, playing a state or setting a trigger; the event's
 * args are ignored, and nothing happens once the animator is gone.
 */
#include "scavenge/actions/AnimationActions.h"

#include "platform/animation/Animator.h"

namespace quelvar {

void AnimationAction::Act(const EventActionArgs*) {
    auto* animator = Animation.Get();
    if (!animator) return;
    animator->Play(AnimatonName.empty() ? animator->DefaultStateName() : AnimatonName);
}

void AnimatorAction::Act(const EventActionArgs*) {
    if (auto* animator = Animator.Get()) animator->Play(AnimatorBlockToPlay);
}

void AnimatorTriggerAction::Act(const EventActionArgs*) {
    if (auto* animator = Animator.Get()) animator->SetTrigger(TriggerPlay);
}

} // namespace quelvar
