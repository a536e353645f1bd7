/*
 * Runs a layered state machine whose states fire timed events. Setters and Play only store values
 * and requests; Update acts on them, layer by layer: first a requested play, then the search for a
 * transition, then the passing of time, which fires events. Parameters are shared by all layers
 * and stored as floats by name, with the declared kind checked on access. The running layers point
 * into the stored controller, so the two are rebuilt together.
 */
#include "platform/animation/Animator.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

#include <algorithm>

namespace quelvar::platform {

namespace {

// Returned by reference when a layer has no state, so it has to outlive the call.
const std::string NO_STATE;

std::string_view KindName(AnimatorParameterKind kind) {
    switch (kind) {
    case AnimatorParameterKind::Bool:
        return "bool";
    case AnimatorParameterKind::Int:
        return "int";
    case AnimatorParameterKind::Trigger:
        return "trigger";
    case AnimatorParameterKind::Float:
        return "float";
    }
    return "";
}

} // namespace

Animator::Animator(AnimatorController controller) {
    SetController(std::move(controller));
}

void Animator::SetController(AnimatorController controller) {
    // Stored before the loops below, because the layer states keep pointers into this member.
    // Changing its layers or states later without rebuilding would leave them dangling.
    _controller = std::move(controller);
    _values.clear();
    _layers.clear();
    for (const auto& parameter : _controller.Parameters)
        _values[parameter.Name] = parameter.Default;
    for (const auto& layer : _controller.Layers) {
        LayerState state;
        state.Layer = &layer;
        // Without a named default the first state is used. An empty layer or an unknown default
        // gives null, and the layer then idles until a Play names a state it has.
        state.Current.State = layer.DefaultState.empty()
                                  ? (layer.States.empty() ? nullptr : &layer.States.front())
                                  : FindState(layer, layer.DefaultState);
        _layers.push_back(state);
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* stored = FindParameter(name, AnimatorParameterKind::Bool)) *stored = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const float* stored = FindParameter(name, AnimatorParameterKind::Bool);
    return stored && *stored != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    // The shared float storage holds whole numbers exactly up to 16777216; larger ones may be
    // rounded.
    if (float* stored = FindParameter(name, AnimatorParameterKind::Int)) *stored = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const float* stored = FindParameter(name, AnimatorParameterKind::Int);
    return stored ? static_cast<int>(*stored) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* stored = FindParameter(name, AnimatorParameterKind::Float)) *stored = value;
}

float Animator::GetFloat(std::string_view name) const {
    const float* stored = FindParameter(name, AnimatorParameterKind::Float);
    return stored ? *stored : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (float* stored = FindParameter(name, AnimatorParameterKind::Trigger)) *stored = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (float* stored = FindParameter(name, AnimatorParameterKind::Trigger)) *stored = 0;
}

void Animator::Play(std::string_view state, int layer) {
    if (layer < 0 || layer >= LayerCount()) {
        Log::Warning("{0} has no layer {1}", Describe(), layer);
        return;
    }
    // Only noted here, so the current state's name doesn't change until Update. A second Play
    // before then replaces the first, and the state's name is looked up only there.
    _layers[static_cast<size_t>(layer)].PendingPlay = std::string(state);
}

const std::string& Animator::CurrentStateName(int layer) const {
    const LayerState* state = Layer(layer);
    return state && state->Current.State ? state->Current.State->Name : NO_STATE;
}

std::string Animator::DefaultStateName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_controller.Layers.size())) return {};
    const auto& authored = _controller.Layers[static_cast<size_t>(layer)];
    if (!authored.DefaultState.empty()) return authored.DefaultState;
    return authored.States.empty() ? std::string() : authored.States.front().Name;
}

std::vector<std::string> Animator::CurrentClipNames(int layer) const {
    const LayerState* state = Layer(layer);
    if (!state || !state->Current.State || !state->Current.State->Clip) return {};
    return {*state->Current.State->Clip};
}

float Animator::NormalizedTime(int layer) const {
    const LayerState* state = Layer(layer);
    return state && state->Current.State ? Normalized(state->Current) : 0;
}

bool Animator::IsInTransition(int layer) const {
    const LayerState* state = Layer(layer);
    return state && state->Next.has_value();
}

void Animator::Update() {
    const auto seconds = static_cast<float>(Engine::Current().Clock().DeltaTime());
    for (LayerState& layer : _layers) {
        if (layer.PendingPlay) {
            // Cleared before the lookup, so an unknown name is warned about once and the running
            // state carries on.
            const std::string name = *std::exchange(layer.PendingPlay, std::nullopt);
            if (const AnimatorState* state = FindState(*layer.Layer, name)) {
                // Starts the state over even when it is already playing, and drops a running
                // transition.
                layer.Current = Playing{state};
                layer.Next.reset();
            } else {
                Log::Warning("{0} has no state {1}", Describe(), name);
            }
        }
        if (!layer.Current.State) continue;
        // A running transition isn't interrupted by another one; only Play cuts it short. At most
        // one starts per layer in an Update, and what it starts also advances in this same Update.
        if (!layer.Next) StartTransitions(layer);

        // Events call component methods while the layers are being walked, so such a method must
        // not call SetController, which rebuilds them. A Play from an event is only noted.
        Advance(layer.Current, seconds);
        if (layer.Next) {
            // Both states advance during a transition, so both fire their events. With a duration
            // of 0.25 and frames of 0.1 the third Update completes it, and the target becomes
            // current at 0.3, not at its start.
            Advance(*layer.Next, seconds);
            layer.TransitionElapsed += seconds;
            if (layer.TransitionElapsed >= layer.TransitionDuration) {
                layer.Current = *layer.Next;
                layer.Next.reset();
            }
        }
    }
}

const AnimatorState* Animator::FindState(const AnimatorLayer& layer, std::string_view name) const {
    const auto found = std::find_if(layer.States.begin(), layer.States.end(),
                                    [name](const AnimatorState& state) { return state.Name == name; });
    return found == layer.States.end() ? nullptr : &*found;
}

float* Animator::FindParameter(std::string_view name, AnimatorParameterKind kind) {
    // The const_cast is valid because this overload runs on a non-const animator.
    return const_cast<float*>(std::as_const(*this).FindParameter(name, kind));
}

const float* Animator::FindParameter(std::string_view name, AnimatorParameterKind kind) const {
    const auto declared =
        std::find_if(_controller.Parameters.begin(), _controller.Parameters.end(),
                     [&](const AnimatorParameter& parameter) { return parameter.Name == name; });
    if (declared == _controller.Parameters.end() || declared->Kind != kind) {
        Log::Warning("{0} has no {1} parameter {2}", Describe(), KindName(kind), name);
        return nullptr;
    }
    // SetController gave each declared parameter a value, so the find can't miss here.
    return &_values.find(name)->second;
}

const Animator::LayerState* Animator::Layer(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    return &_layers[static_cast<size_t>(layer)];
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const auto found = _values.find(condition.Parameter);
    // An undeclared parameter fails the condition without a warning, even for IfNot, so its
    // transition can't start.
    if (found == _values.end()) return false;
    const float value = found->second;
    const auto threshold = static_cast<float>(condition.Threshold);
    switch (condition.Mode) {
    case ConditionMode::If:
        return value != 0;
    case ConditionMode::IfNot:
        return value == 0;
    case ConditionMode::Equals:
        return value == threshold;
    case ConditionMode::NotEqual:
        return value != threshold;
    case ConditionMode::Greater:
        return value > threshold;
    case ConditionMode::Less:
        return value < threshold;
    }
    return false;
}

bool Animator::MayStart(const AnimatorTransition& transition, const Playing& from) const {
    // The exit time is a fraction of the state's duration, compared with the time reached before
    // this Update advances it. A transition with neither exit time nor conditions may start at
    // once, since all_of is true for an empty list.
    if (transition.ExitTime && Normalized(from) < *transition.ExitTime) return false;
    return std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

void Animator::StartTransitions(LayerState& layer) {
    // Transitions from any state are looked at first, then the state's own, each in authored order.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : layer.Layer->Transitions) {
            // An empty From matches any state except the target itself; otherwise a condition that
            // stays true would restart the target again and again. A transition that names its
            // From may lead back to the same state.
            const bool matches = fromAny
                                     ? transition.From.empty() && transition.To != layer.Current.State->Name
                                     : transition.From == layer.Current.State->Name;
            // The first match ends the search, so authored order is the priority.
            if (matches && MayStart(transition, layer.Current)) return Enter(layer, transition);
        }
    }
}

void Animator::Enter(LayerState& layer, const AnimatorTransition& transition) {
    const AnimatorState* target = FindState(*layer.Layer, transition.To);
    if (!target) {
        Log::Warning("{0} has no state {1}", Describe(), transition.To);
        return;
    }
    // Starting a transition uses up the triggers it tested, while those of transitions that didn't
    // start stay set. As layers share the values, a later layer no longer sees a trigger used up
    // here. This comes after the target check, so an unknown target uses up none.
    for (const AnimatorCondition& condition : transition.Conditions) {
        const auto declared = std::find_if(
            _controller.Parameters.begin(), _controller.Parameters.end(),
            [&](const AnimatorParameter& parameter) { return parameter.Name == condition.Parameter; });
        if (declared != _controller.Parameters.end() && declared->Kind == AnimatorParameterKind::Trigger)
            _values[condition.Parameter] = 0;
    }
    // Switches at once, without a phase in which two states run.
    if (transition.Duration <= 0) {
        layer.Current = Playing{target};
        return;
    }
    layer.Next = Playing{target};
    layer.TransitionElapsed = 0;
    layer.TransitionDuration = transition.Duration;
}

void Animator::Advance(Playing& playing, float seconds) {
    const AnimatorState& state = *playing.State;
    // Fires the events from `from` (included only at the start of a cycle) up to `to`.
    auto fire = [&state](float from, float to, bool includeFrom) {
        for (const AnimationEvent& event : state.Events) {
            if ((event.Time() > from || (includeFrom && event.Time() == from)) && event.Time() <= to)
                event.Fire();
        }
    };
    // True only on the first advance, so an event at time 0 fires once at the start and not again
    // in the next frame.
    bool cycleStart = std::exchange(playing.Fresh, false);
    // Besides playing once, this branch keeps a duration of 0 out of the loop below, which would
    // never end.
    if (!state.Loop || state.Duration <= 0) {
        // With duration 1, time 0.9 and a step of 0.3, events after 0.9 up to 1 fire and the time
        // becomes 1.2. From then on the range is empty, so nothing fires again.
        fire(playing.Time, std::min(playing.Time + seconds, state.Duration), cycleStart);
        playing.Time += seconds;
        return;
    }
    float time = playing.Time;
    float left = seconds;
    // A long frame may cover several cycles, and each fires its events. With duration 1, time 0.8
    // and a step of 1.5, it fires after 0.8 to 1, then 0 to 1, then 0 to 0.3, and stops at 0.3.
    // Landing exactly on the end wraps to 0 and fires the events there in the same call.
    while (time + left >= state.Duration) {
        fire(time, state.Duration, cycleStart);
        left -= state.Duration - time;
        time = 0;
        cycleStart = true;
    }
    fire(time, time + left, cycleStart);
    playing.Time = time + left;
}

float Animator::Normalized(const Playing& playing) {
    // A looping state stays below 1, while one that plays once grows past it: time 3 of duration 2
    // gives 1.5. A state without duration counts as finished, so exit times up to 1 pass at once.
    return playing.State->Duration > 0 ? playing.Time / playing.State->Duration : 1;
}

} // namespace quelvar::platform
