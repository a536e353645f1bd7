/*
 * Runs a list of actions repeatedly from a routine that wakes once a frame. Act starts the routine
 * and keeps its handle in _act, Stop ends it through that handle, and Repeat measures time and
 * calls InvokeActions when an interval has passed.
 */
#include "scavenge/actions/RepeatAction.h"

#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <limits>

namespace quelvar {

void RepeatAction::OnAfterLoad() {
    MigrateLegacy(Interval, NewInterval);
    MigrateLegacy(Duration, NewDuration);
    MigrateLegacy(DelayStop, NewDelayStop);
    MigrateLegacy(Delay, NewDelay);
}

void RepeatAction::Act(const EventActionArgs* args) {
    // The old routine ends before the active check, so an Act on an inactive object still stops a
    // running repetition.
    if (_act) StopRoutine(_act);
    if (!Object().ActiveInHierarchy()) return;
    // The routine outlives this call, so it gets its own copy of the arguments.
    _act = StartRoutine(Repeat(CopyOf(args)));
}

void RepeatAction::Stop(const EventActionArgs*) {
    if (_act) StopRoutine(_act);
    _act = {};
}

platform::Routine RepeatAction::Repeat(std::optional<EventActionArgs> args) {
    constexpr float UNTIL_STOPPED = std::numeric_limits<float>::max();
    float elapsed = 0;
    float interval = std::max(0.0f, NewInterval.Evaluate());
    // Starting "an interval ago" makes the first repetition immediate.
    float sinceLast = interval;
    while (true) {
        const float reading = NewDuration.Evaluate();
        // Checked before invoking and evaluated anew each frame: a reading of 2 ends the routine
        // once elapsed reaches 2.
        if ((reading > 0 ? reading : UNTIL_STOPPED) <= elapsed) co_return;
        if (sinceLast >= interval) {
            // Subtracting keeps the remainder: at interval 0.5, a sinceLast of 0.6 leaves 0.1
            // towards the next repetition.
            sinceLast -= interval;
            InvokeActions(ArgsOf(args));
            interval = std::max(0.0f, NewInterval.Evaluate());
        }
        co_await platform::NextFrame();
        const auto frame = static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
        elapsed += frame;
        sinceLast += frame;
    }
}

void RepeatAction::InvokeActions(const EventActionArgs* args) {
    // Restarting from inside a repetition would end the routine that runs this call.
    ActingScope acting(*this);
    for (const auto& entry : Actions) {
        auto* action = entry.Get();
        if (!action) continue;
        // Catches only a direct self-reference; the remaining actions still run.
        if (action == this) {
            platform::Log::Error("RepeatAction set to repeat itself. Circular reference.");
            continue;
        }
        action->Invoke(args);
    }
}

} // namespace quelvar
