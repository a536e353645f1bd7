#pragma once

#include "platform/animation/AnimationEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar::platform {

enum class AnimatorParameterKind { Bool, Int, Trigger, Float };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterKind Kind = AnimatorParameterKind::Bool;
    // For a bool, 0 or 1.
    float Default = 0;
};

// If and IfNot test a bool or a trigger; the others compare an int or a float with Threshold.
enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    int Threshold = 0;
};

struct AnimatorTransition {
    // Empty: from any state (but never into the state it is in).
    std::string From;
    std::string To;
    // All must hold; the triggers among them are used up when it starts.
    std::vector<AnimatorCondition> Conditions;
    // The part of From's duration that must have played first (1 = its end).
    std::optional<float> ExitTime;
    // Seconds the blend into To takes; 0 switches at once.
    float Duration = 0;
};

struct AnimatorState {
    std::string Name;
    // Seconds of its clip.
    float Duration = 0;
    // A state may play no clip.
    std::optional<std::string> Clip;
    bool Loop = false;
    std::vector<AnimationEvent> Events;
};

struct AnimatorLayer {
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    // The state it starts in; the first state when empty.
    std::string DefaultState;
};

// What an animator plays: its parameters and, per layer, states and transitions.
struct AnimatorController {
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;
};

} // namespace quelvar::platform
