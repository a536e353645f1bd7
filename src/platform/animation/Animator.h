#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// Plays an animator controller on its object, moved on by game time in the
// update pass. Switching a state, setting a parameter or a trigger takes
// effect at the next update, so a routine that asks in the same frame still
// sees what was playing. Unknown names are warnings.
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller);

    // Plays another controller from its default states, its parameters at their defaults.
    void SetController(AnimatorController controller);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to the state from its start, cutting any transition short.
    void Play(std::string_view state, int layer = 0);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // The state playing (the one being left, during a transition).
    const std::string& CurrentStateName(int layer = 0) const;
    // The state the layer starts in; the empty name for a layer without states.
    std::string DefaultStateName(int layer = 0) const;
    // The clips of the current state; none when it has no clip.
    std::vector<std::string> CurrentClipNames(int layer = 0) const;
    // Seconds into the current state over its duration (1 for a state of no duration).
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

protected:
    void Update() override;

private:
    struct Playing {
        const AnimatorState* State = nullptr;
        float Time = 0;
        // Not moved on yet: events at its very start are still due.
        bool Fresh = true;
    };
    struct LayerState {
        const AnimatorLayer* Layer = nullptr;
        Playing Current;
        std::optional<Playing> Next;
        float TransitionElapsed = 0;
        float TransitionDuration = 0;
        std::optional<std::string> PendingPlay;
    };

    const AnimatorState* FindState(const AnimatorLayer& layer, std::string_view name) const;
    float* FindParameter(std::string_view name, AnimatorParameterKind kind);
    const float* FindParameter(std::string_view name, AnimatorParameterKind kind) const;
    const LayerState* Layer(int layer) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool MayStart(const AnimatorTransition& transition, const Playing& from) const;
    void StartTransitions(LayerState& layer);
    void Enter(LayerState& layer, const AnimatorTransition& transition);
    // Moves the state on by the time given, firing the events passed on the way.
    static void Advance(Playing& playing, float seconds);
    static float Normalized(const Playing& playing);

    AnimatorController _controller;
    // Every kind as a float: bools and triggers 0 or 1, ints exact.
    std::map<std::string, float, std::less<>> _values;
    std::vector<LayerState> _layers;
};

} // namespace quelvar::platform
