#pragma once

#include "scavenge/actions/EventAction.h"

#include <string>

namespace quelvar {

namespace platform {
class Animator;
}

// Plays the named state, or the animator's default one when no name is given.
class AnimationAction : public EventAction {
public:
    platform::Weak<platform::Animator> Animation;
    std::string AnimatonName;

protected:
    void Act(const EventActionArgs* args) override;
};

class AnimatorAction : public EventAction {
public:
    platform::Weak<platform::Animator> Animator;
    std::string AnimatorBlockToPlay;

protected:
    void Act(const EventActionArgs* args) override;
};

class AnimatorTriggerAction : public EventAction {
public:
    platform::Weak<platform::Animator> Animator;
    std::string TriggerPlay;

protected:
    void Act(const EventActionArgs* args) override;
};

} // namespace quelvar
