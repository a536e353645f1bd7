#pragma once

#include "graph/runtime/SceneService.h"

namespace quelvar {

class ChoiceCardController;
class QuelvarEvent;
class SurvivalEvent;

// What event graphs and event canvases need of the survival scene's event manager.
class IEventManagerService {
public:
    static constexpr std::string_view MANAGER_NAME = "survival event manager";

    virtual ~IEventManagerService() = default;

    // The event the manager runs; one still READY is run one step first.
    virtual QuelvarEvent* RuntimeEvent() = 0;
    // The card the event window kept at the last end of day, or none.
    virtual ChoiceCardController* GetPlayerChoice() = 0;
    // Asks the event window for the yes and no cards and logs the choice.
    virtual void DisplayChoiceContent() = 0;
    // Every active deck moves the event's entry to the list of its current state.
    virtual void UpdateEventInDecks(SurvivalEvent& survivalEvent) = 0;
};

// The survival scene's manager installs itself here for as long as it lives.
using EventManagerService = SceneService<IEventManagerService>;

} // namespace quelvar
