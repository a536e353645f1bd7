#pragma once

#include "core/events/GenericEvent.h"
#include "core/hubs/EventSource.h"
#include "scavenge/tutorial/HintAnnouncer.h"

#include <vector>

namespace quelvar {

class PlayerController;
class ScavengeManager;

// One step of the tutorial: waits for one thing the player must do and shows
// its hints meanwhile. Its success starts the next task before Finished is raised.
class ScavengeTutorialTask
    : public EventSource<ScavengeTutorialTask, EventHubArgument<TutorialTaskEvents>, TutorialTaskEvents> {
public:
    GenericEvent<> OnSuccess;
    std::vector<ScavengeTutorialHint> Hints;

    virtual void TaskStart(ScavengeManager* manager, HintAnnouncer* announcer);
    virtual void TaskUpdate();
    void InvokeSuccess();

protected:
    // The avatar of the manager's players, or none.
    static PlayerController* Avatar(ScavengeManager* manager);

private:
    platform::Weak<HintAnnouncer> _hintAnnouncer;
    float _counter = 0;
    size_t _hintIndex = 0;
};

} // namespace quelvar
