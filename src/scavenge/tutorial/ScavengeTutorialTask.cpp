/*
 * Holds what the tutorial tasks share: the start rewinds the hints, each update may announce the
 * next one, and InvokeSuccess reports the end. An override of TaskStart or TaskUpdate must call
 * the version here, or its hints stop working.
 */
#include "scavenge/tutorial/ScavengeTutorialTask.h"

#include "platform/loop/Engine.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/actor/ScavengePlayersManager.h"
#include "scavenge/run/ScavengeManager.h"

namespace quelvar {

void ScavengeTutorialTask::TaskStart(ScavengeManager*, HintAnnouncer* announcer) {
    _hintAnnouncer = announcer;
    _counter = 0;
    _hintIndex = 0;
    SendEvent(TutorialTaskEvents::Started);
}

void ScavengeTutorialTask::TaskUpdate() {
    if (_hintIndex >= Hints.size()) return;
    _counter += static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
    const auto& hint = Hints[_hintIndex];
    // Times count from the previous hint: with 2 and 3 seconds, the hints come just after 2 and 5.
    // An update announces at most one.
    if (_counter <= hint.Time) return;
    if (auto* announcer = _hintAnnouncer.Get()) announcer->Announce(hint);
    ++_hintIndex;
    // The excess carries over to the next hint.
    _counter -= hint.Time;
}

void ScavengeTutorialTask::InvokeSuccess() {
    OnSuccess.Invoke();
    SendEvent(TutorialTaskEvents::Finished);
}

PlayerController* ScavengeTutorialTask::Avatar(ScavengeManager* manager) {
    auto* players = manager ? manager->PlayersManager() : nullptr;
    return players ? players->PlayerController() : nullptr;
}

} // namespace quelvar
