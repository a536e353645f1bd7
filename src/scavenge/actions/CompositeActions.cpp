/*
 * Runs or stops lists of other actions through their public calls, so each listed action applies
 * its own delay. Entries are weak, and those whose action is gone are passed over.
 */
#include "scavenge/actions/CompositeActions.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace quelvar {

bool InvokeEach(const std::vector<platform::Weak<EventAction>>& actions, const EventActionArgs* args) {
    if (actions.empty()) {
        platform::Log::Error("No actions defined.");
        return false;
    }
    // A copy: an invoked action may change the list it came from.
    const auto listed = actions;
    for (const auto& entry : listed)
        if (auto* action = entry.Get()) action->Invoke(args);
    return true;
}

void InvokeActionsAction::Act(const EventActionArgs* args) {
    if (Actions.empty()) {
        platform::Log::Error("No actions defined.");
        return;
    }
    // With Chance 0.25, a draw of 0.25 passes and 0.3 doesn't.
    if (Chance >= platform::Random::Value()) InvokeEach(Actions, args);
}

void InvokeRandomActionAction::Act(const EventActionArgs* args) {
    if (Actions.empty()) {
        platform::Log::Error("No actions defined.");
        return;
    }
    const size_t index =
        PickRandom ? static_cast<size_t>(platform::Random::Range(0, static_cast<int>(Actions.size()))) : 0;
    // Copied before the erase and invoked last, since the invoked action may change this list.
    const auto picked = Actions[index];
    if (RemoveAfterUse) Actions.erase(Actions.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* action = picked.Get()) action->Invoke(args);
}

void PropertyChangeAction::Act(const EventActionArgs* args) {
    InvokeEach(Actions, args);
}

void PropertyChangeAction::CustomUpdate() {
    if (!FireActions) return;
    // Cleared before acting, so an action that sets it again gets another run next update; calling
    // ActGuarded directly also bypasses OneTime.
    FireActions = false;
    ActGuarded(nullptr);
}

void StopActionAction::Act(const EventActionArgs* args) {
    for (const auto& entry : Actions)
        if (auto* action = entry.Get()) action->InvokeStop(args);
}

} // namespace quelvar
